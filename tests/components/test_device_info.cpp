// Rights of the channels of the demo organisation as the device-information
// component answers them after a login to tolva-sim, and its status cache.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "components/TreeDataManager/TreeSharedState.h"
#include "components/DeviceInfo/CDeviceInfo.h"
#include "hub/ClientInfo.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Module/PESClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/IPavoPec.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRecordsPec.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include "tests/components/LoginSimFixture.h"

namespace logintest {
namespace {

TEST_F(LoginSimFixture, ChannelRightsAfterLogin)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Wyn::TreeShared::Parser() && std::chrono::steady_clock::now() < end)
        tree->WaitIdle(100);
    // Rights "1111111111111111" on every video channel: the sixteen low right bits.
    struct Case {
        const char* channel;
        int right, unitType;
        bool has;
    } cases[] = {
        {"1000001$1$0$1", 0x1, 1, true},    {"1000001$1$0$1", 0x2, 1, true},
        {"1000001$1$0$1", 0x4000, 1, true}, {"1000001$1$0$1", 0x8, 1, false},
        {"1000001$1$0$1", 0x10, 1, true},   {"1000001$1$0$1", 0x10000, 1, false},
        {"1000001$1$0$1", 0x1, 3, false},   {"1000001$3$0$1", 0x40, 3, false},
        {"1000006$3$0$1", 0x40, 3, true}, // the alarm host's zones carry rights too
        {"9999999$1$0$1", 0x1, 1, false},   {"", 0x1, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.has, device->IsRight(c.channel, c.right, c.unitType)) << c.channel << " " << c.right;
    EXPECT_FALSE(device->IsRight(nullptr, 0x1, 1));
    // Device rights are asked with kind 8 only.
    EXPECT_TRUE(device->IsDeviceRight("1000001", 0x1, 8));
    for (int kind : {0, 1, 7, 9, -8})
        EXPECT_FALSE(device->IsDeviceRight("1000001", 0x1, kind)) << kind;
    EXPECT_FALSE(device->IsDeviceRight("9999999", 0x1, 8));
    int flags = 0;
    EXPECT_EQ(-1, device->GetChnlStatus("9999999$1$0$1", &flags));
}

} // namespace
} // namespace logintest

namespace logintest {
namespace {

// Every status notice the component gives, in order.
class StatusNotes final : public Wyn::IDeviceInfoListener {
public:
    int OnStatusChange(const char* id, int nodeType, int status) override
    {
        return Note("status " + std::string(id) + " " + std::to_string(nodeType) + " " + std::to_string(status));
    }
    int OnStatusChangeFromPcs(const char* id, int nodeType, int status) override
    {
        return Note("pcs " + std::string(id) + " " + std::to_string(nodeType) + " " + std::to_string(status));
    }
    int OnGroupChange(int, const char*) override { return 0; }
    int OnDeviceChange(int, const char*, const char*, const char*, const char*) override { return 0; }
    int OnDeviceDeleteBatch(const char*) override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnUserDelete(int) override { return 0; }
    int OnBayBatDevStatus() override { return 0; }
    int OnLinkResourceChange(const char* id) override { return Note(std::string("link ") + (id ? id : "(all)")); }

    // Waits for a notice with that text; the notices up to and with it.
    std::vector<std::string> Until(const std::string& last, int timeoutMs)
    {
        std::unique_lock<std::mutex> g(m_lock);
        m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs),
                      [&] { return std::find(m_notes.begin(), m_notes.end(), last) != m_notes.end(); });
        std::vector<std::string> out;
        out.swap(m_notes);
        return out;
    }

private:
    int Note(const std::string& text)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_notes.push_back(text);
        m_cv.notify_all();
        return 0;
    }
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<std::string> m_notes;
};

// Channel and device status reports into the cache: flags kept per channel,
// one notice per change, a device going offline purging its channels.
TEST_F(LoginSimFixture, StatusReportsIntoTheChannelCache)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    StatusNotes notes;
    ASSERT_EQ(0, device->AddListen(&notes));
    Wyn::CDeviceInfo* engine = device->Engine();
    auto channel = [&](const char* id, int status, int result = 0) {
        Pavo::ChnlStatusNotifyMsg r;
        qbx::DStr::strcpy_x(r.szChannelId, sizeof r.szChannelId, id);
        r.nStatus = status;
        r.nResult = result;
        Wyn::CDeviceInfo::PavoCallback(0, &r, engine);
    };
    auto dev = [&](const char* id, int status, int source = 1) {
        Pavo::DevStatusNotifyMsg r;
        qbx::DStr::strcpy_x(r.szDeviceId, sizeof r.szDeviceId, id);
        r.nStatus = uint8_t(status);
        r.nReporter = source;
        Wyn::CDeviceInfo::PavoCallback(0, &r, engine);
    };
    auto flags = [&](const char* id) {
        int f = -1;
        return device->GetChnlStatus(id, &f) == 0 ? f : -1;
    };
    // A marker after each case: the queue keeps the order, so what comes
    // before the marker is all the case gave.
    auto marked = [&](const std::function<void()>& action) {
        action();
        dev("marker", 1);
        std::vector<std::string> got = notes.Until("status marker 1 1", 10000);
        EXPECT_FALSE(got.empty());
        if (!got.empty())
            got.pop_back();
        return got;
    };
    using Notes = std::vector<std::string>;

    // Nothing is known of a channel before a report.
    EXPECT_EQ(-1, flags("1000001$1$0$1"));
    EXPECT_EQ(Notes({"status 1000001$1$0$1 2 8"}), marked([&] { channel("1000001$1$0$1", 2); }));
    EXPECT_EQ(8, flags("1000001$1$0$1"));
    // Offline twice: the second changes nothing and tells nothing.
    EXPECT_EQ(Notes(), marked([&] { channel("1000001$1$0$1", 2); }));
    // A failed report is ignored.
    EXPECT_EQ(Notes(), marked([&] { channel("1000001$1$0$1", 1, 7); }));
    EXPECT_EQ(Notes({"status 1000001$1$0$1 2 0"}), marked([&] { channel("1000001$1$0$1", 1); }));
    EXPECT_EQ(0, flags("1000001$1$0$1"));
    // Online for a channel never reported: an entry without flags, no notice.
    EXPECT_EQ(Notes(), marked([&] { channel("1000001$1$0$2", 1); }));
    EXPECT_EQ(0, flags("1000001$1$0$2"));
    // A camera id from a record ends at its first '#'.
    EXPECT_EQ(Notes({"status 1000001$1$0$3 2 8"}), marked([&] { channel("1000001$1$0$3#2", 2); }));
    EXPECT_EQ(8, flags("1000001$1$0$3"));
    EXPECT_EQ(-1, flags("1000001$1$0$3#2"));

    // A device going offline drops the entries of its own channels only.
    marked([&] {
        channel("12$1$0$0", 2);
        channel("112$1$0$0", 2);
        channel("120$1$0$0", 2);
    });
    EXPECT_EQ(Notes({"status 12 1 2"}), marked([&] { dev("12", 2); }));
    const struct {
        const char* channel;
        int flags;
    } after[] = {{"12$1$0$0", -1}, {"112$1$0$0", 8}, {"120$1$0$0", 8}, {"1000001$1$0$3", 8}};
    for (const auto& c : after)
        EXPECT_EQ(c.flags, flags(c.channel)) << c.channel;
    // A device online keeps its channels; the peripheral server's report is
    // told apart; a report without a device id tells nothing.
    EXPECT_EQ(Notes({"status 120 1 1"}), marked([&] { dev("120", 1); }));
    EXPECT_EQ(8, flags("120$1$0$0"));
    EXPECT_EQ(Notes({"pcs 1000001 1 2", "status 1000001 1 2"}), marked([&] { dev("1000001", 2, 2); }));
    EXPECT_EQ(-1, flags("1000001$1$0$3"));
    EXPECT_EQ(Notes(), marked([&] { dev("", 2); }));

    // The connection's end empties the cache.
    EXPECT_EQ(0, device->ClearStatus());
    EXPECT_EQ(-1, flags("120$1$0$0"));
    EXPECT_EQ(0, device->DeleteListen(&notes));
}

} // namespace
} // namespace logintest

namespace logintest {
namespace {

// Alarm-host states against the demo organisation's host 1000006 (zones
// 1000006$3$0$1..3), and the store's offline status in the notices.
TEST_F(LoginSimFixture, AlarmHostZonesAndStoreStatus)
{
    ASSERT_NO_FATAL_FAILURE(LogInWithOrganisation());
    StatusNotes notes;
    ASSERT_EQ(0, device->AddListen(&notes));
    Wyn::CDeviceInfo* engine = device->Engine();
    auto feed = [&](Pavo::PavoCBMessage& r) { Wyn::CDeviceInfo::PavoCallback(0, &r, engine); };
    auto marked = [&](const std::function<void()>& action) {
        action();
        Pavo::DevStatusNotifyMsg marker;
        qbx::DStr::strcpy_x(marker.szDeviceId, sizeof marker.szDeviceId, "marker");
        marker.nStatus = 1;
        feed(marker);
        std::vector<std::string> got = notes.Until("status marker 1 1", 10000);
        EXPECT_FALSE(got.empty());
        if (!got.empty())
            got.pop_back();
        return got;
    };
    auto flags = [&](const char* id) {
        int f = -1;
        return device->GetChnlStatus(id, &f) == 0 ? f : -1;
    };
    auto host = [&](int level, const char* id, int zoneState, int status) {
        Pavo::AHostReportMsg r;
        qbx::DStr::strcpy_x(r.deviceId, sizeof r.deviceId, id);
        r.reportKind = level;
        r.reportState = zoneState;
        r.reportValue = status;
        feed(r);
    };
    using Notes = std::vector<std::string>;

    // The zone list: bypass over armed over disarmed; alarm types kept.
    Pavo::QueryDefInfoMsg list;
    qbx::DStr::strcpy_x(list.deviceId, sizeof list.deviceId, "1000006");
    list.defEntries.resize(3);
    const struct {
        const char* id;
        int type1, type2, armed, bypass;
    } zones[] = {{"1000006$3$0$1", 0, 0, 1, 0}, {"1000006$3$0$2", 0, 0, 1, 1}, {"1000006$3$0$3", 0, 62, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        qbx::DStr::strcpy_x(list.defEntries[i].channelId, 64, zones[i].id);
        list.defEntries[i].defValue = zones[i].type1;
        list.defEntries[i].defSpecial = zones[i].type2;
        list.defEntries[i].armState = uint8_t(zones[i].armed);
        list.defEntries[i].bypassState = uint8_t(zones[i].bypass);
    }
    EXPECT_EQ(Notes({"status 1000006 1 8", "status 1000006$3$0$1 2 2", "status 1000006 1 8", "status 1000006$3$0$2 2 8",
                     "status 1000006 1 16", "status 1000006$3$0$3 2 20"}),
              marked([&] { feed(list); }));
    int state = 1;
    EXPECT_EQ(0, device->GetDeviceStatus("1000006", &state));
    EXPECT_EQ(16, state);

    // The host armed: every zone takes the zone value but the bypassed one;
    // the alarm bit stays.
    EXPECT_EQ(Notes({"status 1000006 1 8"}), marked([&] { host(1, "1000006", 0, 1); }));
    const struct {
        const char* id;
        int armed, disarmed;
    } after[] = {{"1000006$3$0$1", 2, 4}, {"1000006$3$0$2", 8, 8}, {"1000006$3$0$3", 0x12, 0x14}};
    for (const auto& a : after)
        EXPECT_EQ(a.armed, flags(a.id)) << a.id;
    EXPECT_EQ(Notes({"status 1000006 1 16"}), marked([&] { host(1, "1000006", 0, 2); }));
    for (const auto& a : after)
        EXPECT_EQ(a.disarmed, flags(a.id)) << a.id;
    // A zone disarmed by status 2 follows its host's value.
    EXPECT_EQ(Notes({"status 1000006$3$0$1 2 4"}), marked([&] { host(2, "1000006$3$0$1", 2, 2); }));
    marked([&] {
        host(1, "1000006", 0, 1);
        host(2, "1000006$3$0$1", 2, 1);
    });
    EXPECT_EQ(8, flags("1000006$3$0$1"));
    EXPECT_EQ(Notes({"status 1000006$3$0$1 2 2"}), marked([&] { host(2, "1000006$3$0$1", 2, 2); }));

    // A talk to the offline device 1000008 is told as offline (2).
    EXPECT_EQ(Notes({"status 1000008 1 2"}), marked([&] {
                  Pavo::StartTalkExMsg r;
                  r.nSessionId = 40;
                  qbx::DStr::strcpy_x(r.szCameraId, sizeof r.szCameraId, "1000008");
                  feed(r);
              }));
    // The peripheral server's offline report purges the host's zones and alarms.
    EXPECT_EQ(Notes({"status 1000006 1 2"}), marked([&] {
                  Pavo::PecDevStatusNotifyMsg r;
                  qbx::DStr::strcpy_x(r.deviceId, sizeof r.deviceId, "1000006");
                  r.devStatus = 2;
                  feed(r);
              }));
    EXPECT_EQ(-1, flags("1000006$3$0$3"));
    EXPECT_EQ(Notes({"status 1000006 1 1"}), marked([&] {
                  Pavo::PecDevStatusNotifyMsg r;
                  qbx::DStr::strcpy_x(r.deviceId, sizeof r.deviceId, "1000006");
                  r.devStatus = 1;
                  feed(r);
              }));
    // Zone reports come back without the old alarm.
    marked([&] { host(2, "1000006$3$0$3", 1, 0); });
    EXPECT_EQ(2, flags("1000006$3$0$3"));

    // The linked resources asked of the simulator through the SDK.
    auto* pec = dynamic_cast<Pavo::IPavoPec*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_PEC));
    ASSERT_NE(nullptr, pec);
    ASSERT_GT(pec->GetLinkResource(), 0);
    EXPECT_EQ(Notes({"link (all)"}), notes.Until("link (all)", 10000));
    std::vector<std::string> linked;
    EXPECT_EQ(0, device->GetLinkResource("1000006$3$0$1", &linked));
    EXPECT_EQ(Notes({"1000001$1$0$1", "1000001$1$0$2"}), linked);
    EXPECT_EQ(0, device->GetLinkResource("1000006$3$0$2", &linked));
    EXPECT_EQ(Notes({"1000007$1$0$1"}), linked);
    EXPECT_EQ(-7001, device->GetLinkResource("1000006$3$0$3", &linked));
    EXPECT_EQ(0, device->DeleteListen(&notes));
}

} // namespace
} // namespace logintest

namespace logintest {
namespace {

// Organisation lookups of the component against the demo organisation, in
// the client's records.
// Organisation change notices in the order the listeners hear them.
class OrgNotes final : public Wyn::IDeviceInfoListener {
public:
    int OnGroupChange(int kind, const char* dep) override { return Note("group " + std::to_string(kind) + " " + dep); }
    int OnDeviceChange(int kind, const char* dep, const char* id, const char* name, const char* channels) override
    {
        return Note("device " + std::to_string(kind) + " " + dep + " " + id + " [" + name + "] " + channels);
    }
    int OnDeviceChangeEx(int kind, const char*, const char* id, const char*) override
    {
        return Note("deviceEx " + std::to_string(kind) + " " + id);
    }
    int OnDeviceDeleteBatch(const char* names) override { return Note(std::string("batch [") + names + "]"); }
    int OnUserDelete(int type) override { return Note("user " + std::to_string(type)); }

    std::vector<std::string> Take(size_t count)
    {
        std::unique_lock<std::mutex> g(m_lock);
        m_cv.wait_for(g, std::chrono::seconds(10), [&] { return m_notes.size() >= count; });
        std::vector<std::string> out;
        out.swap(m_notes);
        return out;
    }

private:
    int Note(const std::string& text)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_notes.push_back(text);
        m_cv.notify_all();
        return 0;
    }
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<std::string> m_notes;
};

// A deletion notice carries the names and channels read from the store while
// the callback ran; department and user notices go out by their change type.
TEST_F(LoginSimFixture, OrganisationChangeNoticesReachTheListeners)
{
    ASSERT_NO_FATAL_FAILURE(LogInWithOrganisation());
    OrgNotes notes;
    ASSERT_EQ(0, device->AddListen(&notes));
    Wyn::CDeviceInfo* engine = device->Engine();
    auto notice = [&](int type, const char* text, bool reloaded = false) {
        Pavo::OrgChangeMsg r;
        r.changeKind = type;
        r.reloaded = reloaded ? 1 : 0;
        qbx::DStr::strcpy_x(r.changeText, sizeof r.changeText, text);
        return Wyn::CDeviceInfo::PavoCallback(0, &r, engine);
    };

    Wyn::DeviceInfo info;
    ASSERT_EQ(0, device->GetDeviceInfo("1000001", &info));
    ASSERT_FALSE(info.strName.empty());
    std::string channels;
    const int count = device->GetChnlCount("1000001", 1, 0);
    ASSERT_GT(count, 1);
    for (int pos = 0; pos < count; ++pos) {
        Wyn::EncChannelInfo ch;
        ASSERT_EQ(0, device->GetChnlInfoByIndexEx("1000001", 1, 0, pos, &ch));
        channels += (channels.empty() ? "" : ",") + ch.strChannelId;
    }
    EXPECT_EQ(0, notice(3, "1000001$001001,nodollar"));
    const std::vector<std::string> got = notes.Take(3);
    ASSERT_EQ(3u, got.size());
    // The encoder channels come first, in their unit's order.
    EXPECT_EQ(0u, got[0].find("device 1 001001 1000001 [" + info.strName + "] " + channels)) << got[0];
    EXPECT_EQ("deviceEx 1 1000001", got[1]);
    EXPECT_EQ("batch [" + info.strName + "]", got[2]);

    // Two devices deleted at once: each its own name and channels, then one batch with both names.
    Wyn::DeviceInfo second;
    ASSERT_EQ(0, device->GetDeviceInfo("1000002", &second));
    EXPECT_EQ(0, notice(3, "1000001$001001,1000002$001001"));
    const std::vector<std::string> two = notes.Take(5);
    ASSERT_EQ(5u, two.size());
    EXPECT_EQ(0u, two[0].find("device 1 001001 1000001 [" + info.strName + "] " + channels)) << two[0];
    EXPECT_EQ("deviceEx 1 1000001", two[1]);
    EXPECT_EQ(0u, two[2].find("device 1 001001 1000002 [" + second.strName + "] 1000002$1$0$1")) << two[2];
    EXPECT_EQ("deviceEx 1 1000002", two[3]);
    EXPECT_EQ("batch [" + info.strName + "," + second.strName + "]", two[4]);

    // A modified device: its department code ends at the next "$"; without one it is empty.
    EXPECT_EQ(0, notice(2, "1000007$001002$moved,1000008$001002001"));
    EXPECT_EQ((std::vector<std::string>{"device 2 001002 1000007 [] ", "deviceEx 2 1000007", "device 2  1000008 [] ",
                                        "deviceEx 2 1000008"}),
              notes.Take(4));

    EXPECT_EQ(0, notice(6, "001001002,001009"));
    EXPECT_EQ((std::vector<std::string>{"group 1 001001002", "group 1 001009"}), notes.Take(2));
    EXPECT_EQ(0, notice(5, "001001", true));
    EXPECT_EQ(0, notice(12, ""));
    EXPECT_EQ((std::vector<std::string>{"group 3 001001", "user 12"}), notes.Take(2));
    EXPECT_EQ(0, device->DeleteListen(&notes));
}

// Which devices and channels a tree of a kind may show, by the rights of the demo site.
// Without an organisation there is nothing to collect deleted devices from:
// the notice is refused, not read through a missing store.
TEST(DeviceInfoEngine, ADeletionNoticeBeforeTheOrganisationIsRefused)
{
    Wyn::CDeviceInfo* engine = new Wyn::CDeviceInfo();
    Pavo::OrgChangeMsg r;
    r.changeKind = 3;
    qbx::DStr::strcpy_x(r.changeText, sizeof r.changeText, "1000001$001001");
    EXPECT_EQ(Wyn::COMP_BAD_ARGUMENT, Wyn::CDeviceInfo::PavoCallback(0, &r, engine));
    r.changeKind = 2;
    EXPECT_EQ(0, Wyn::CDeviceInfo::PavoCallback(0, &r, engine));
    engine->UnInit();
    engine->release();
}

TEST_F(LoginSimFixture, TreeRightsFollowTheTreeKindAndTheShowMask)
{
    {
        // Without the device information only the types that ask it are refused.
        Wyn::CTreeDataManager alone;
        EXPECT_TRUE(alone.IsChannelHasRight("1000001$1$0$1", 37, 1));
        EXPECT_FALSE(alone.IsChannelHasRight("1000001$1$0$1", 44, 1));
        EXPECT_TRUE(alone.IsChannelHasRight("1000001$1$0$1", 44, 12));
    }
    ASSERT_NO_FATAL_FAILURE(LogInWithOrganisation());
    // "1000001$1$0$1" holds rights 0x1, 0x2, 0x10 and 0x4000 but not 0x8; "1000006$3$0$1" 0x40.
    struct ChannelCase {
        const char* id;
        int type, kind;
        bool shown;
    } channels[] = {
        {"1000001$1$0$1", 37, 0, true},   {"1000001$1$0$1", 44, 0, false},  {"1000001$1$0$1", 44, 1, true},
        {"1000001$1$0$1", 45, 2, true},   {"1000001$1$0$1", 46, 6, true},   {"1000001$1$0$1", 44, 3, true},
        {"1000001$1$0$1", 44, 15, false}, {"1000001$1$0$1", 44, 16, false}, {"1000001$1$0$1", 44, 20, false},
        {"9999999$1$0$1", 44, 3, false},  {"1000006$3$0$1", 35, 1, true},   {"1000001$3$0$1", 35, 1, false},
        {"9999999$1$0$1", 37, 1, true},   {"9999999$1$0$1", 44, 12, true},
    };
    for (const ChannelCase& c : channels)
        EXPECT_EQ(c.shown, tree->IsChannelHasRight(c.id, c.type, c.kind)) << c.id << " " << c.type << " " << c.kind;

    struct DeviceCase {
        int mask1, kind;
        const char* id;
        bool shown;
    } devices[] = {
        {0x4, 1, "1000001", true},   // encoder channels with live view
        {0x4, 15, "1000001", false}, // kind 15 asks no encoder right; no alarm input right, no output
        {0x0, 1, "1000001", false},  // channels not shown
        {0x0, 12, "1000001", true},  // kind 12 shows every device
        {0x0, 1, "1000006", true},   // the alarm host's zone carries the alarm-input right
        {0x20, 1, "1000006", true},  // outputs shown: its siren
        {0x40, 1, "1000006", false}, // another section shown, neither inputs nor outputs
        {0x4, 1, "9999999", false},
    };
    for (const DeviceCase& c : devices) {
        tree->GetHistory(c.mask1, 0, c.kind);
        EXPECT_EQ(c.shown, tree->IsDeviceHasRight(c.id, c.kind)) << c.id << " " << c.mask1 << " " << c.kind;
    }
}

// A device whose only channels are TV-wall inputs has nothing a tree of the
// TV wall's kind (5) shows: no rule admits devices by their TV-wall inputs.
TEST_F(LoginSimFixture, TvWallInputsAloneAdmitNoDevice)
{
    const char* source = std::getenv("TOLVA_SOURCE_DIR");
    ASSERT_NE(nullptr, source);
    std::ifstream in(std::string(source) + "/resources/demo/org.xml", std::ios::binary);
    std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string dep = "<Department coding=\"001003001\"";
    ASSERT_NE(std::string::npos, org.find(dep));
    org.insert(org.find('>', org.find(dep)) + 1, "<Device id=\"1000099\"/>");
    ASSERT_NE(std::string::npos, org.find("</Devices>"));
    org.insert(org.find("</Devices>"),
               "<Device id=\"1000099\" type=\"131073\" name=\"Wall Inputs\" manufacturer=\"Tolva\" ip=\"127.0.0.1\" "
               "port=\"37790\" user=\"admin\" status=\"1\" unitnum=\"1\" rights=\"1111111111111111\">"
               "<UnitNodes type=\"5\" index=\"0\"><Channel id=\"1000099$5$0$1\" name=\"Wall In 1\" status=\"1\" "
               "rights=\"1111111111111111\"/></UnitNodes></Device>");
    const std::string path = ::testing::TempDir() + "tvwall-inputs-org.xml";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << org;
    }
    ASSERT_NO_FATAL_FAILURE(StartAll({"--org", path}));
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!device->IsGroupLoaded() && std::chrono::steady_clock::now() < end)
        tree->WaitIdle(100);
    ASSERT_EQ(1, device->IsGroupLoaded());
    ASSERT_EQ(5, device->GetUnitTypeOfChnl("1000099$5$0$1"));
    for (int mask1 : {0x800, 0x800 | 0x4 | 0x2}) {
        tree->GetHistory(mask1, 0, 5);
        EXPECT_FALSE(tree->IsDeviceHasRight("1000099", 5)) << mask1;
    }
    std::remove(path.c_str());
}

TEST_F(LoginSimFixture, OrganisationLookupsFillTheClientRecords)
{
    ASSERT_NO_FATAL_FAILURE(LogInWithOrganisation());

    Wyn::DepInfo dep;
    ASSERT_EQ(0, device->GetRootDepInfo(&dep));
    EXPECT_EQ("001", dep.strCoding);
    EXPECT_EQ("Tolva Demo Group", dep.strName);
    ASSERT_EQ(0, device->GetSubDepInfo("001001", 1, &dep));
    EXPECT_EQ("001001002", dep.strCoding);
    EXPECT_EQ("Server Room", dep.strName);
    EXPECT_EQ(-1, device->GetDepInfo("009", &dep));
    std::string text;
    ASSERT_EQ(0, device->GetParentDepCode("001001001", &text));
    EXPECT_EQ("001001", text);
    EXPECT_EQ(2, device->GetDepChildCount("001001", 0));
    EXPECT_EQ(2, device->GetDepChildCount("001001", 1));
    ASSERT_EQ(0, device->GetDepChildId("001001", 0, 0, &text));
    EXPECT_EQ("1000002", text);
    char mark = 9;
    ASSERT_EQ(0, device->GetDepMark("001", &mark));
    EXPECT_EQ(1, mark);
    ASSERT_EQ(0, device->GetDepMark("001001", &mark));
    EXPECT_EQ(0, mark);

    Wyn::DeviceInfo dev;
    ASSERT_EQ(0, device->GetDeviceInfo("1000001", &dev));
    EXPECT_EQ("HQ Roof Encoder", dev.strName);
    EXPECT_EQ(1, dev.nType); // "65537": class 1, sub-type 1
    EXPECT_EQ(37777, dev.nPort);
    EXPECT_EQ("admin", dev.strUser);
    ASSERT_EQ(0, device->GetChnlDeviceInfo("1000005$7$0$2", &dev));
    EXPECT_EQ("Lobby Door Controller", dev.strName);
    EXPECT_EQ(-1, device->GetChnlDeviceInfo("no-such", &dev));

    // Each kind's own fields; a record of another kind than the channel is refused.
    Wyn::EncChannelInfo enc;
    ASSERT_EQ(0, device->GetChnlInfo("1000002$1$0$1", &enc));
    EXPECT_EQ("Reception Dome", enc.strName);
    EXPECT_EQ(2, enc.nCameraType); // "3"
    EXPECT_EQ("ptz", enc.strCameraFunctions);
    EXPECT_EQ(1, enc.nChannelIndex);
    EXPECT_EQ("1000002", enc.strDeviceId);
    Wyn::DecChannelInfo dec;
    ASSERT_EQ(0, device->GetChnlInfo("1000003$2$0$1", &dec));
    EXPECT_EQ(16, dec.nMaxSplitScreen);
    EXPECT_EQ(-1, device->GetChnlInfo("1000003$2$0$1", &enc));
    EXPECT_EQ(-1, device->GetChnlInfo("1000002$1$0$1", &dec));
    Wyn::DoorCtrlChannelInfo door;
    ASSERT_EQ(0, device->GetChnlInfo("1000005$7$0$2", &door));
    EXPECT_EQ("steel", door.strDoorType);
    EXPECT_EQ(7, door.GetUnitType());
    Wyn::AlarmInChannelInfo alarm;
    ASSERT_EQ(0, device->GetChnlInfo("1000001$3$0$1", &alarm));
    EXPECT_EQ(1, alarm.nAlarmType);
    EXPECT_EQ(2, alarm.nAlarmLevel);
    EXPECT_TRUE(alarm.mapSort.empty());
    Wyn::ChannelInfo base;
    ASSERT_EQ(0, device->GetChnlBaseInfo("1000003$2$0$2", &base));
    EXPECT_EQ("Wall Output 2", base.strName);
    for (const char* bad : {"", "garbage", "1000001$1$0$9"})
        EXPECT_EQ(-1, device->GetChnlBaseInfo(bad, &base)) << bad;
    std::string channelName, deviceName;
    ASSERT_EQ(0, device->GetChnlAndDevName("1000005$7$0$1", &channelName, &deviceName));
    EXPECT_EQ("Lobby Front Door", channelName);
    EXPECT_EQ("Lobby Door Controller", deviceName);

    ASSERT_EQ(0, device->GetChnlInfoByIndex("1000001", 1, 0, 3, &enc));
    EXPECT_EQ("Roof South", enc.strName);
    ASSERT_EQ(0, device->GetChnlInfoByIndexEx("1000001", 1, 0, 0, &enc));
    EXPECT_EQ("Roof North", enc.strName);
    EXPECT_EQ(-1, device->GetChnlInfoByIndex("1000001", 3, 0, 1, &enc));

    EXPECT_EQ(4, device->GetDevChnlTotal("1000001", 1));
    EXPECT_EQ(4, device->GetDevChnlNumTotal("1000001", 1));
    EXPECT_EQ(0, device->GetDevChnlTotal("no-such", 1));
    EXPECT_EQ(2, device->GetUnitTypeOfChnl("1000003$2$0$1"));
    EXPECT_EQ(2, device->GetUnitAttr("1000002", 1, 0)); // its "streamType"
    int value = 0;
    ASSERT_EQ(0, device->GetDoorUnitParam("1000005", 0, &value));
    EXPECT_EQ(1, value);
    ASSERT_EQ(0, device->GetCameraType("1000002$1$0$1", &value));
    EXPECT_EQ(2, value);
    EXPECT_EQ(-1, device->GetCameraType("1000003$2$0$1", &value));
    EXPECT_TRUE(device->IsExist("1000001", 1));
    EXPECT_TRUE(device->IsIdInDep(nullptr, "001002", false));
    EXPECT_TRUE(device->IsIdInDep(nullptr, "1000001$1$0$4", false));
    EXPECT_FALSE(device->IsIdInDep(nullptr, "no-such", false));
    EXPECT_FALSE(device->IsIdInDep(nullptr, nullptr, false));
    EXPECT_FALSE(device->HasSecondDepartmentTree()) << "the demo organisation has one root";
    EXPECT_EQ(0, device->LockGroup());
    EXPECT_EQ(0, device->UnlockGroup());
}

} // namespace
} // namespace logintest

namespace logintest {
namespace {

// An alarm host reported online is asked for its zones through the
// peripheral server; the simulator's answer sets their states (zone 1
// armed, zones 2 and 9 bypassed, each with an alarm type).
class PecSimFixture : public LoginSimFixture {
protected:
    void SetUp() override { Pavo::RegisterServerMgrModule(); }
    void TearDown() override
    {
        LoginSimFixture::TearDown();
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_SERVER_MGR, nullptr);
    }
};

// An organisation with a second root department beside the first is told as
// such once loaded; before any organisation there is none.
TEST_F(LoginSimFixture, ASecondRootDepartmentIsToldOnceLoaded)
{
    std::ifstream in(simtest::demoOrg());
    std::stringstream text;
    text << in.rdbuf();
    std::string org = text.str();
    const std::string devices = "  <Devices";
    org.insert(org.find(devices), "  <Department coding=\"777\" name=\"Second Tree\" deptype=\"1\"/>\n");
    const std::string path = std::string(::testing::TempDir()) + "/second-root-org.xml";
    std::ofstream(path) << org;
    ASSERT_NO_FATAL_FAILURE(StartAll({"--org", path}));
    EXPECT_FALSE(device->HasSecondDepartmentTree());
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!device->IsGroupLoaded() && std::chrono::steady_clock::now() < end)
        tree->WaitIdle(100);
    ASSERT_EQ(1, device->IsGroupLoaded());
    EXPECT_TRUE(device->HasSecondDepartmentTree());
    std::remove(path.c_str());
}

TEST_F(PecSimFixture, AnAlarmHostOnlineIsAskedForItsZones)
{
    ASSERT_NO_FATAL_FAILURE(LogInWithOrganisation());
    // The zones are asked of the peripheral server, which logs in on its own time.
    auto* impl = dynamic_cast<Pavo::PavoEntityImpl*>(entity);
    ASSERT_NE(nullptr, impl);
    auto* mgr = dynamic_cast<Pavo::ServerMgrMdl*>(impl->GetServerModule(Pavo::PAVO_MDL_SERVER_MGR));
    ASSERT_NE(nullptr, mgr);
    const auto pesEnd = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto pesIn = [&] {
        qbx::DRef<Pavo::ServerClientMdl> m = mgr->PesModuleOf("pes-01");
        auto* pes = dynamic_cast<Pavo::PESClientMdl*>(m.get());
        return pes && pes->IsLoggedIn();
    };
    while (!pesIn() && std::chrono::steady_clock::now() < pesEnd)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(pesIn());
    StatusNotes notes;
    ASSERT_EQ(0, device->AddListen(&notes));
    Pavo::PecDevStatusNotifyMsg online;
    qbx::DStr::strcpy_x(online.deviceId, sizeof online.deviceId, "1000006");
    online.devStatus = 1;
    Wyn::CDeviceInfo::PavoCallback(0, &online, device->Engine());
    // The online notice, then per zone the host value and the zone's flags.
    // The simulator's third zone is no channel of the organisation: its id
    // stays as sent. The list's empty tail record changes nothing (a marker
    // queued after the answer shows that nothing followed).
    std::vector<std::string> got = notes.Until("status 1000006$9 2 24", 20000);
    Pavo::DevStatusNotifyMsg marker;
    qbx::DStr::strcpy_x(marker.szDeviceId, sizeof marker.szDeviceId, "marker");
    marker.nStatus = 1;
    Wyn::CDeviceInfo::PavoCallback(0, &marker, device->Engine());
    for (const std::string& n : notes.Until("status marker 1 1", 10000))
        got.push_back(n);
    EXPECT_EQ((std::vector<std::string>{"status 1000006 1 1", "status 1000006 1 8", "status 1000006$3$0$1 2 18",
                                        "status 1000006 1 16", "status 1000006$3$0$2 2 24", "status 1000006 1 8",
                                        "status 1000006$9 2 24", "status marker 1 1"}),
              got);
    int host = 1;
    EXPECT_EQ(0, device->GetDeviceStatus("1000006", &host));
    EXPECT_EQ(8, host);
    int flags = -1;
    EXPECT_EQ(0, device->GetChnlStatus("1000006$3$0$1", &flags));
    EXPECT_EQ(0x12, flags);
    EXPECT_EQ(0, device->DeleteListen(&notes));
}

// An alarm host reported online before the organisation arrived is asked for its
// zones once, right after the organisation answer.
TEST_F(PecSimFixture, AnAlarmHostOnlineBeforeTheOrganisationIsAskedOnceAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    StatusNotes notes;
    ASSERT_EQ(0, device->AddListen(&notes));
    Pavo::PecDevStatusNotifyMsg online;
    qbx::DStr::strcpy_x(online.deviceId, sizeof online.deviceId, "1000006");
    online.devStatus = 1;
    ASSERT_EQ(0, device->IsGroupLoaded());
    Wyn::CDeviceInfo::PavoCallback(0, &online, device->Engine());
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    // The zone answer ends with the simulator's third zone; a marker queued after it
    // shows whether a second answer followed.
    std::vector<std::string> got = notes.Until("status 1000006$9 2 24", 30000);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Pavo::DevStatusNotifyMsg marker;
    qbx::DStr::strcpy_x(marker.szDeviceId, sizeof marker.szDeviceId, "marker");
    marker.nStatus = 1;
    Wyn::CDeviceInfo::PavoCallback(0, &marker, device->Engine());
    for (const std::string& n : notes.Until("status marker 1 1", 10000))
        got.push_back(n);
    EXPECT_EQ(1, std::count(got.begin(), got.end(), std::string("status 1000006$9 2 24")))
        << ::testing::PrintToString(got);
    EXPECT_EQ(1, std::count(got.begin(), got.end(), std::string("status 1000006$3$0$1 2 18")))
        << ::testing::PrintToString(got);
    EXPECT_EQ(0, device->DeleteListen(&notes));
}

} // namespace
} // namespace logintest

namespace logintest {
namespace {

// A cleared client record: empty texts, zero numbers, the web port 80.
TEST(ClientRecord, ClearingEmptiesEveryFieldAndKeepsPort80)
{
    Wyn::ClientInfo info;
    std::memset(static_cast<void*>(&info), 'x', sizeof info);
    info.Clear();
    for (const char* text :
         {info.szUserName, info.szPassword, info.szUserType, info.szServerIp, info.szLocalIp, info.szPlatformVersion})
        EXPECT_STREQ("", text);
    EXPECT_EQ(0, info.nUserId);
    EXPECT_EQ(0, info.nLevel);
    EXPECT_EQ(0, info.nHideRecord);
    EXPECT_EQ(80, info.nWebPort);
    for (int part : info.stLoginTime)
        EXPECT_EQ(0, part);
    EXPECT_EQ(0, info.userKind);
}

} // namespace
} // namespace logintest
