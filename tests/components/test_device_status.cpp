// The device-information engine's session, talk, alarm, door and link
// tables, fed the SDK's records by hand, with no organisation loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "components/DeviceInfo/CDeviceInfo.h"
#include "qbx/DStr.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/PavoRecordsBay.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRecordsPec.h"
#include "sdk/Src/PavoRecordsPtz.h"

namespace {

using Notes = std::vector<std::string>;

class Notices final : public Wyn::IDeviceInfoListener {
public:
    int OnStatusChange(const char* id, int nodeType, int status) override
    {
        return Note("status " + std::string(id) + " " + std::to_string(nodeType) + " " + std::to_string(status));
    }
    int OnStatusChangeFromPcs(const char*, int, int) override { return 0; }
    int OnGroupChange(int, const char*) override { return 0; }
    int OnDeviceChange(int, const char*, const char*, const char*, const char*) override { return 0; }
    int OnDeviceDeleteBatch(const char*) override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnUserDelete(int) override { return 0; }
    int OnBayBatDevStatus() override { return 0; }
    int OnLinkResourceChange(const char* id) override { return Note(std::string("link ") + (id ? id : "(all)")); }

    Notes Until(const std::string& last)
    {
        std::unique_lock<std::mutex> g(m_lock);
        m_cv.wait_for(g, std::chrono::seconds(10),
                      [&] { return std::find(m_notes.begin(), m_notes.end(), last) != m_notes.end(); });
        Notes out;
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
    Notes m_notes;
};

class DeviceStatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = new Wyn::CDeviceInfo();
        ASSERT_EQ(0, engine->Start());
        ASSERT_EQ(0, engine->AddListen(&notes));
    }
    void TearDown() override
    {
        engine->UnInit();
        engine->release();
    }

    template <class R>
    void Feed(R& r)
    {
        Wyn::CDeviceInfo::PavoCallback(0, &r, engine);
    }
    // What the engine told about the action: a device notice follows it and,
    // the queue keeping order, ends what belongs to the action.
    Notes Told(const std::function<void()>& action)
    {
        action();
        Pavo::DevStatusNotifyMsg marker;
        qbx::DStr::strcpy_x(marker.szDeviceId, sizeof marker.szDeviceId, "marker");
        marker.nStatus = 1;
        Feed(marker);
        Notes got = notes.Until("status marker 1 1");
        EXPECT_FALSE(got.empty());
        if (!got.empty())
            got.pop_back();
        return got;
    }
    int Flags(const char* id)
    {
        int f = -1;
        return engine->GetChnlStatus(id, &f) == 0 ? f : -1;
    }

    template <class R>
    void Open(int session, const char* camera, int result = 0)
    {
        R r;
        r.nSessionId = session;
        qbx::DStr::strcpy_x(r.szCameraId, sizeof r.szCameraId, camera);
        r.nResult = result;
        Feed(r);
    }
    void OpenVideo(int session, const char* camera, int outOfOrg = 0)
    {
        Pavo::OpenVideoExMsg r;
        r.nSessionId = session;
        qbx::DStr::strcpy_x(r.szCameraId, sizeof r.szCameraId, camera);
        r.bOutOfOrg = outOfOrg;
        Feed(r);
    }
    template <class R>
    void Close(int session)
    {
        R r;
        r.nSessionId = session;
        Feed(r);
    }
    void Talk(int cmd, int session, const char* target, int type = 1)
    {
        if (cmd == Pavo::PAVO_CMD_START_TALK_EX) {
            Pavo::StartTalkExMsg r;
            r.nSessionId = session;
            qbx::DStr::strcpy_x(r.szCameraId, sizeof r.szCameraId, target);
            r.nTalkType = type;
            Feed(r);
        } else if (cmd == Pavo::PAVO_CMD_STOP_TALK_EX) {
            Pavo::StopTalkExMsg r;
            r.nSessionId = session;
            r.nTalkType = type;
            Feed(r);
        } else {
            Pavo::TalkExpctionMsg r;
            qbx::DStr::strcpy_x(r.szCameraId, sizeof r.szCameraId, target);
            r.nTalkType = type;
            Feed(r);
        }
    }
    void Disconnect(int session, int kind)
    {
        Pavo::VideoRtspDisconnectMsg r;
        r.nSessionId = session;
        r.nSessionKind = kind;
        Feed(r);
    }
    void Alarm(const char* channel, int type, int state, int kind = Pavo::PAVO_KIND_NOTIFY)
    {
        Pavo::ADSReportAlarmMsg r;
        qbx::DStr::strcpy_x(r.szSourceId, sizeof r.szSourceId, channel);
        r.nAlarmType = type;
        r.nStatus = state;
        r.nKind = kind;
        Feed(r);
    }
    int TalkState(const char* id, int in = 1)
    {
        int s = in;
        return engine->GetDevTalkStatusEx(id, &s) == 0 ? s : -1;
    }

    Wyn::CDeviceInfo* engine = nullptr;
    Notices notes;
};

// Live and picture sessions share one count; each open and close tells the
// camera with status 0; the flags follow the table of counts.
TEST_F(DeviceStatusTest, LiveAndPictureSessionsAreCounted)
{
    EXPECT_EQ(Notes({"status A 2 0", "status A 2 0"}), Told([&] {
                  OpenVideo(1, "A");
                  OpenVideo(2, "A");
              }));
    EXPECT_EQ(0x2, Flags("A"));
    EXPECT_EQ(Notes({"status A 2 0"}), Told([&] { Close<Pavo::CloseVideoExMsg>(1); }));
    EXPECT_EQ(0x2, Flags("A"));
    EXPECT_EQ(Notes({"status A 2 0"}), Told([&] { Close<Pavo::CloseVideoExMsg>(2); }));
    EXPECT_EQ(0, Flags("A"));
    // The session is gone: a second close tells nothing.
    EXPECT_EQ(Notes(), Told([&] { Close<Pavo::CloseVideoExMsg>(2); }));

    // Picture session and live session on one camera: the live one closed
    // first, the count reaches 0 on the picture close, which clears only 0x20.
    Told([&] {
        OpenVideo(3, "B");
        Open<Pavo::StartPicMonitorExMsg>(4, "B");
    });
    EXPECT_EQ(0x22, Flags("B"));
    Told([&] { Close<Pavo::CloseVideoExMsg>(3); });
    EXPECT_EQ(0x22, Flags("B"));
    EXPECT_EQ(Notes({"status B 2 0"}), Told([&] { Close<Pavo::StopPicMonitorExMsg>(4); }));
    EXPECT_EQ(0x2, Flags("B"));

    // Out of the organisation, a failed open, a camera id with '#': the first
    // two leave no trace, the last is kept up to the '#'.
    EXPECT_EQ(Notes({"status C$1$0$1 2 0"}), Told([&] {
                  OpenVideo(5, "X", 1);
                  Open<Pavo::OpenVideoExMsg>(6, "Y", 9);
                  OpenVideo(7, "C$1$0$1#1");
              }));
    EXPECT_EQ(-1, Flags("X"));
    EXPECT_EQ(-1, Flags("Y"));
    EXPECT_EQ(0x2, Flags("C$1$0$1"));
}

TEST_F(DeviceStatusTest, PlaybackSessionsAndExceptions)
{
    Told([&] {
        Open<Pavo::StartPbByFileExMsg>(10, "P");
        Open<Pavo::StartPbByTimeExMsg>(11, "P");
    });
    EXPECT_EQ(0x4, Flags("P"));
    EXPECT_EQ(Notes({"status P 2 0"}), Told([&] { Close<Pavo::StopPlaybackExMsg>(10); }));
    EXPECT_EQ(0x4, Flags("P"));
    // The stream exception names its session by the record's sequence.
    EXPECT_EQ(Notes({"status P 2 0"}), Told([&] {
                  Pavo::SSExpctionMsg r;
                  r.nSequence = 11;
                  Feed(r);
              }));
    EXPECT_EQ(0, Flags("P"));
    EXPECT_EQ(Notes(), Told([&] { Close<Pavo::StopPlaybackExMsg>(11); }));

    // A video exception ends every live session of its camera, one notice.
    auto exception = [&](const char* camera) {
        Pavo::VideoExpctionMsg r;
        qbx::DStr::strcpy_x(r.szCameraId, sizeof r.szCameraId, camera);
        Feed(r);
    };
    Told([&] {
        OpenVideo(12, "V");
        OpenVideo(13, "V");
        OpenVideo(14, "V2");
    });
    EXPECT_EQ(Notes({"status V 2 0"}), Told([&] { exception("V"); }));
    EXPECT_EQ(0, Flags("V"));
    EXPECT_EQ(0x2, Flags("V2"));
    EXPECT_EQ(Notes(), Told([&] { exception("V"); }));
    EXPECT_EQ(Notes(), Told([&] { Close<Pavo::CloseVideoExMsg>(12); }));
}

TEST_F(DeviceStatusTest, RtspDisconnectEndsTheSessionOfItsKind)
{
    Told([&] {
        OpenVideo(20, "L");
        Open<Pavo::StartPbByTimeExMsg>(21, "L");
        Talk(Pavo::PAVO_CMD_START_TALK_EX, 22, "T");
    });
    EXPECT_EQ(0x6, Flags("L"));
    const struct {
        int session, kind;
        Notes told;
        int flags;
    } cases[] = {
        {20, 9, {}, 0x6}, // unknown kind
        {21, 1, {}, 0x6}, // a playback session is not a live one
        {20, 1, {"status L 2 1"}, 0x4},
        {20, 1, {}, 0x4}, // gone
        {21, 2, {"status L 2 1"}, 0x0},
        {22, 3, {"status T 1 1"}, 0x0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.told, Told([&] { Disconnect(c.session, c.kind); })) << c.session << " " << c.kind;
        EXPECT_EQ(c.flags, Flags("L")) << c.session << " " << c.kind;
    }
    EXPECT_EQ(-1, TalkState("T"));
}

TEST_F(DeviceStatusTest, TalkSessionsSetAndEndTheTalkState)
{
    EXPECT_EQ(Notes({"status T 1 1"}), Told([&] { Talk(Pavo::PAVO_CMD_START_TALK_EX, 1, "T"); }));
    EXPECT_EQ(4, TalkState("T"));
    // Only an online device is asked about.
    EXPECT_EQ(-1, TalkState("T", 2));
    int untouched = 2;
    EXPECT_EQ(-1, engine->GetDevTalkStatusEx("T", &untouched));
    EXPECT_EQ(2, untouched);
    EXPECT_EQ(-1, engine->GetDevTalkStatusEx(nullptr, &untouched));
    EXPECT_EQ(-1, engine->GetDevTalkStatusEx("T", nullptr));

    EXPECT_EQ(Notes({"status T 1 1"}), Told([&] { Talk(Pavo::PAVO_CMD_STOP_TALK_EX, 1, ""); }));
    EXPECT_EQ(-1, TalkState("T"));
    EXPECT_EQ(Notes(), Told([&] { Talk(Pavo::PAVO_CMD_STOP_TALK_EX, 1, ""); }));

    // Talk type 2 leaves no trace.
    EXPECT_EQ(Notes(), Told([&] { Talk(Pavo::PAVO_CMD_START_TALK_EX, 2, "U", 2); }));
    EXPECT_EQ(-1, TalkState("U"));
    EXPECT_EQ(Notes(), Told([&] { Disconnect(2, 3); }));

    // An exception ends every talk to its target, one notice each.
    Told([&] {
        Talk(Pavo::PAVO_CMD_START_TALK_EX, 3, "W");
        Talk(Pavo::PAVO_CMD_START_TALK_EX, 4, "W");
        Talk(Pavo::PAVO_CMD_START_TALK_EX, 5, "Z");
    });
    EXPECT_EQ(Notes({"status W 1 1", "status W 1 1"}), Told([&] { Talk(Pavo::PAVO_CMD_TALK_EXPCTION, 0, "W"); }));
    EXPECT_EQ(-1, TalkState("W"));
    EXPECT_EQ(4, TalkState("Z"));
    EXPECT_EQ(Notes(), Told([&] { Talk(Pavo::PAVO_CMD_STOP_TALK_EX, 3, ""); }));
}

// A talk keeps an alarm-host value, clearing only bit 4 when it ends.
TEST_F(DeviceStatusTest, TalkEndKeepsTheRestOfTheDeviceValue)
{
    Pavo::AHostReportMsg host;
    qbx::DStr::strcpy_x(host.deviceId, sizeof host.deviceId, "H");
    host.reportKind = 1;
    host.reportValue = 1;
    EXPECT_EQ(Notes({"status H 1 8"}), Told([&] { Feed(host); }));
    EXPECT_EQ(8, TalkState("H"));
    Told([&] { Talk(Pavo::PAVO_CMD_START_TALK_EX, 1, "H"); });
    EXPECT_EQ(12, TalkState("H"));
    Told([&] { Talk(Pavo::PAVO_CMD_STOP_TALK_EX, 1, ""); });
    EXPECT_EQ(8, TalkState("H"));
}

TEST_F(DeviceStatusTest, AlarmReportsKeepTheAlarmBit)
{
    const char* ch = "9$1$0$1";
    const struct {
        int type, state, kind;
        Notes told;
        int flags;
    } cases[] = {
        {53, 1, Pavo::PAVO_KIND_NOTIFY, {"status 9$1$0$1 2 16"}, 0x10},
        {54, 1, Pavo::PAVO_KIND_NOTIFY, {}, 0x10},   // not an alarm type kept
        {60, 1, Pavo::PAVO_KIND_NOTIFY, {}, 0x10},   // bit already set
        {53, 0, Pavo::PAVO_KIND_NOTIFY, {}, 0x10},   // 60 still active
        {60, 0, Pavo::PAVO_KIND_RESPONSE, {}, 0x10}, // not a notification
        {60, 0, Pavo::PAVO_KIND_NOTIFY, {"status 9$1$0$1 2 0"}, 0x0},
        {89, 1, Pavo::PAVO_KIND_NOTIFY, {"status 9$1$0$1 2 16"}, 0x10},
        {89, 2, Pavo::PAVO_KIND_NOTIFY, {"status 9$1$0$1 2 0"}, 0x0},
        {90, 1, Pavo::PAVO_KIND_NOTIFY, {}, 0x0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.told, Told([&] { Alarm(ch, c.type, c.state, c.kind); })) << c.type << " " << c.state;
        EXPECT_EQ(c.flags, Flags(ch)) << c.type << " " << c.state;
    }
    // The bit stays beside a live session.
    Told([&] {
        Alarm(ch, 81, 1);
        OpenVideo(1, ch);
    });
    EXPECT_EQ(0x12, Flags(ch));
}

TEST_F(DeviceStatusTest, DoorAndZoneReports)
{
    auto door = [&](const char* id, int state) {
        Pavo::DCtrlReportMsg r;
        qbx::DStr::strcpy_x(r.deviceId, sizeof r.deviceId, id);
        r.doorState = state;
        Feed(r);
    };
    EXPECT_EQ(Notes({"status D$7$0$1 2 0"}), Told([&] { door("D$7$0$1", 0); }));
    EXPECT_EQ(0x4, Flags("D$7$0$1"));
    Told([&] { door("D$7$0$1", 1); });
    EXPECT_EQ(0x2, Flags("D$7$0$1"));
    Told([&] { door("D$7$0$2", 1); });
    EXPECT_EQ(0x2, Flags("D$7$0$2"));

    // The door list answer tells each door with its flags, an alarm kept.
    Told([&] { Alarm("D$7$0$2", 65, 1); });
    Pavo::QueryDoorInfoMsg list;
    qbx::DStr::strcpy_x(list.deviceId, sizeof list.deviceId, "D");
    // A third record without a door id (an unused tail) is skipped.
    list.doorData.resize(3);
    qbx::DStr::strcpy_x(list.doorData[0].channelId, 64, "D$7$0$1");
    list.doorData[0].doorStatus = 0;
    qbx::DStr::strcpy_x(list.doorData[1].channelId, 64, "D$7$0$2");
    list.doorData[1].doorStatus = 0;
    EXPECT_EQ(Notes({"status D$7$0$1 2 4", "status D$7$0$2 2 20"}), Told([&] { Feed(list); }));
    EXPECT_EQ(-1, Flags(""));
    list.nResult = 5;
    EXPECT_EQ(Notes(), Told([&] { Feed(list); }));

    auto zone = [&](const char* id, int level, int zoneState, int status) {
        Pavo::AHostReportMsg r;
        qbx::DStr::strcpy_x(r.deviceId, sizeof r.deviceId, id);
        r.reportKind = level;
        r.reportState = zoneState;
        r.reportValue = status;
        Feed(r);
    };
    const struct {
        const char* id;
        int level, zoneState, status;
        Notes told;
        int flags;
    } cases[] = {
        {"H$3$0$1", 2, 1, 0, {"status H$3$0$1 2 2"}, 0x2},
        {"H$3$0$1", 2, 2, 1, {"status H$3$0$1 2 8"}, 0x8},
        // Disarmed by status 2 needs the organisation: unchanged here.
        {"H$3$0$1", 2, 2, 2, {"status H$3$0$1 2 8"}, 0x8},
        {"H$3$0$2", 2, 2, 2, {"status H$3$0$2 2 4"}, 0x4},
        {"H$3$0$3", 2, 2, 7, {"status H$3$0$3 2 0"}, 0x0},
        {"H3", 2, 1, 0, {}, -1},      // a zone id holds '$'
        {"H$3$0$4", 5, 1, 0, {}, -1}, // unknown level
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.told, Told([&] { zone(c.id, c.level, c.zoneState, c.status); })) << c.id << " " << c.status;
        EXPECT_EQ(c.flags, Flags(c.id)) << c.id;
    }
}

TEST_F(DeviceStatusTest, LinkTableFollowsAnswersAndNotices)
{
    auto answer = [&](int cmd, const std::string& xml) {
        if (cmd == Pavo::PAVO_CMD_GET_LINK_RESOURCE) {
            Pavo::GetLinkResourceMsg r;
            r.data.assign(xml.begin(), xml.end());
            r.dataLen = int(xml.size());
            Feed(r);
        } else {
            Pavo::GetLinkChangeResourceMsg r;
            r.data.assign(xml.begin(), xml.end());
            r.dataLen = int(xml.size());
            Feed(r);
        }
    };
    auto links = [&](const char* id) {
        std::vector<std::string> out{"stale"};
        return engine->GetLinkResource(id, &out) == 0 ? out : std::vector<std::string>();
    };
    const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<ResourceBandInfo>\n"
                            "\t<Device id=\"R1\" type=\"1\">\n"
                            "\t\t<link id=\"C1\" type=\"1\" />\n"
                            "\t\t<link id=\"C2\" type=\"1\" />\n"
                            "\t</Device>\n"
                            "\t<Device id=\"R2\" type=\"1\">\n"
                            "\t\t<link id=\"C3\" type=\"1\" />\n"
                            "\t</Device>\n"
                            "\t<Device id=\"R3\" type=\"1\" />\n"
                            "</ResourceBandInfo>\n";
    EXPECT_EQ(Notes({"link (all)"}), Told([&] { answer(Pavo::PAVO_CMD_GET_LINK_RESOURCE, doc); }));
    EXPECT_EQ(Notes({"C1", "C2"}), links("R1"));
    EXPECT_EQ(Notes({"C3"}), links("R2"));
    std::vector<std::string> out{"kept"};
    EXPECT_EQ(-7001, engine->GetLinkResource("R3", &out)); // empty list
    EXPECT_EQ(Notes({"kept"}), out);
    EXPECT_EQ(-7001, engine->GetLinkResource(nullptr, &out));
    EXPECT_EQ(-7001, engine->GetLinkResource("R1", nullptr));

    // A change answer replaces the lists it names, one notice per entry.
    EXPECT_EQ(Notes({"link R2"}), Told([&] {
                  answer(Pavo::PAVO_CMD_GET_LINK_CHANGE_RESOURCE,
                         "<ResourceBandInfo><Device id=\"R2\"><link id=\"C9\"/></Device></ResourceBandInfo>");
              }));
    EXPECT_EQ(Notes({"C9"}), links("R2"));
    EXPECT_EQ(Notes({"C1", "C2"}), links("R1"));

    // A type 3 notice empties the lists of its ids; other types do nothing.
    auto notice = [&](int kind, const char* ids) {
        Pavo::LinkResNotifyMsg r;
        r.linkKind = kind;
        qbx::DStr::strcpy_x(r.linkText, sizeof r.linkText, ids);
        Feed(r);
    };
    EXPECT_EQ(Notes(), Told([&] { notice(1, "R1"); }));
    EXPECT_EQ(Notes({"link R1", "link R4"}), Told([&] { notice(3, "R1,,R4"); }));
    EXPECT_EQ(Notes(), links("R1"));
    EXPECT_EQ(Notes({"C9"}), links("R2"));

    // A whole answer that is no document, or empty, empties the table.
    EXPECT_EQ(Notes({"link (all)"}), Told([&] { answer(Pavo::PAVO_CMD_GET_LINK_RESOURCE, "not <xml"); }));
    EXPECT_EQ(Notes(), links("R2"));
    Told([&] { answer(Pavo::PAVO_CMD_GET_LINK_RESOURCE, doc); });
    EXPECT_EQ(Notes({"link (all)"}), Told([&] { answer(Pavo::PAVO_CMD_GET_LINK_RESOURCE, ""); }));
    EXPECT_EQ(Notes(), links("R1"));
    // The length counts: bytes past it are not read.
    Pavo::GetLinkResourceMsg cut;
    cut.data.assign(doc.begin(), doc.end());
    cut.dataLen = 20;
    EXPECT_EQ(Notes({"link (all)"}), Told([&] { Feed(cut); }));
    EXPECT_EQ(Notes(), links("R1"));
}

// Sessions and talk states go with a device going offline and with the end
// of the connection.
TEST_F(DeviceStatusTest, OfflineDeviceAndClearStatusDropSessions)
{
    Told([&] {
        OpenVideo(1, "77$1$0$1");
        OpenVideo(2, "8$1$0$1");
        Talk(Pavo::PAVO_CMD_START_TALK_EX, 3, "77$8$0$1");
        // Ids that hold "77$" but belong to other devices.
        OpenVideo(4, "177$1$0$1");
        Talk(Pavo::PAVO_CMD_START_TALK_EX, 5, "177$8$0$1");
    });
    Pavo::DevStatusNotifyMsg off;
    qbx::DStr::strcpy_x(off.szDeviceId, sizeof off.szDeviceId, "77");
    off.nStatus = 2;
    EXPECT_EQ(Notes({"status 77 1 2"}), Told([&] { Feed(off); }));
    EXPECT_EQ(-1, Flags("77$1$0$1"));
    EXPECT_EQ(Notes(), Told([&] {
                  Close<Pavo::CloseVideoExMsg>(1);
                  Disconnect(3, 3);
              }));
    EXPECT_EQ(0x2, Flags("8$1$0$1"));
    EXPECT_EQ(0x2, Flags("177$1$0$1"));
    int talk = 1;
    EXPECT_EQ(0, engine->GetDevTalkStatusEx("177$8$0$1", &talk));
    EXPECT_EQ(0x4, talk);
    EXPECT_EQ(Notes({"status 177$1$0$1 2 0"}), Told([&] { Close<Pavo::CloseVideoExMsg>(4); }));

    EXPECT_EQ(0, engine->ClearStatus());
    EXPECT_EQ(-1, Flags("8$1$0$1"));
    EXPECT_EQ(Notes(), Told([&] { Close<Pavo::CloseVideoExMsg>(2); }));
}

// Records not of the kind their command id names, commands not handled and
// failed answers change nothing.
TEST_F(DeviceStatusTest, BadRecordsChangeNothing)
{
    EXPECT_EQ(Notes(), Told([&] {
                  Pavo::CloseVideoMsg wrong(Pavo::PAVO_CMD_OPEN_VIDEO_EX);
                  wrong.nSessionId = 1;
                  Feed(wrong);
                  for (int cmd : {Pavo::PAVO_CMD_AHOST_REPORT, Pavo::PAVO_CMD_PIC_RTP_CLOSE}) {
                      auto* plain = new Pavo::PavoCBMessage(cmd, Pavo::PAVO_KIND_NOTIFY);
                      Wyn::CDeviceInfo::PavoCallback(0, plain, engine);
                      plain->release();
                  }
                  Pavo::QueryDefInfoMsg zones;
                  zones.nResult = 3;
                  Feed(zones);
                  Wyn::CDeviceInfo::PavoCallback(0, nullptr, engine);
              }));
    EXPECT_EQ(-1, Flags(""));
    // Zone lists wait for an organisation.
    Pavo::QueryDefInfoMsg zones;
    qbx::DStr::strcpy_x(zones.deviceId, sizeof zones.deviceId, "H");
    zones.defEntries.resize(1);
    qbx::DStr::strcpy_x(zones.defEntries[0].channelId, 64, "H$3$0$1");
    EXPECT_EQ(Notes(), Told([&] { Feed(zones); }));
    EXPECT_EQ(-1, Flags("H$3$0$1"));
}

// Null listeners are refused, and removing one never added changes nothing:
// the listener that is registered still hears every notice.
TEST_F(DeviceStatusTest, ListenersAreRefusedNullAndRemovedOnlyWhenAdded)
{
    Notices stranger;
    EXPECT_EQ(-7001, engine->AddListen(nullptr));
    EXPECT_EQ(-7001, engine->DeleteListen(nullptr));
    EXPECT_EQ(-7001, engine->DeleteListen(&stranger));
    EXPECT_EQ(-7001, engine->SetIPavoEntity(nullptr));
    EXPECT_EQ(0, engine->NotifyStatusChange("d", 1, 2)) << "the fixture's listener is still there";
    EXPECT_EQ(Notes{"status d 1 2"}, notes.Until("status d 1 2"));
    EXPECT_EQ(0, engine->AddListen(&stranger));
    EXPECT_EQ(0, engine->DeleteListen(&stranger));
    EXPECT_EQ(-7001, engine->DeleteListen(&stranger));
}

// The login hears the organisation answer until it takes its callback back
// with null, which is refused as a bad argument and still forgotten.
TEST_F(DeviceStatusTest, InitCallbackIsRefusedAsNullAndForgotten)
{
    struct Spy : Wyn::IInitCallback {
        int OnInitCallback(int type, int result) override
        {
            calls.push_back(std::to_string(type) + " " + std::to_string(result));
            return 0;
        }
        Notes calls; // written on the engine's thread before the marker's notice
    } spy;
    Pavo::GetGroupMsg failed;
    failed.nSequence = -1;
    failed.nResult = 5;
    EXPECT_EQ(0, engine->SetInitCallback(&spy));
    Told([&] { Feed(failed); });
    EXPECT_EQ(Notes{"2 1"}, spy.calls);
    EXPECT_EQ(-7001, engine->SetInitCallback(nullptr));
    Told([&] { Feed(failed); });
    EXPECT_EQ(Notes{"2 1"}, spy.calls);
}

} // namespace

namespace {

// Without a listener every notifier says so and the state is still kept.
TEST(DeviceInfoNotifiers, WithoutListenerTheyReportItAndStateIsKept)
{
    auto* engine = new Wyn::CDeviceInfo();
    ASSERT_EQ(0, engine->Start());
    EXPECT_EQ(-7001, engine->NotifyStatusChange("d", 1, 2));
    EXPECT_EQ(-7001, engine->NotifyGroupChange(4, ""));
    EXPECT_EQ(-7001, engine->NotifyDeviceChange(0, "001", "d", "", ""));
    EXPECT_EQ(-7001, engine->NotifyGrantChange());
    EXPECT_EQ(-7001, engine->NotifyLinkResourceChange(nullptr));
    Pavo::ChnlStatusNotifyMsg r;
    qbx::DStr::strcpy_x(r.szChannelId, sizeof r.szChannelId, "d$1$0$1");
    r.nStatus = 2;
    Wyn::CDeviceInfo::PavoCallback(0, &r, engine);
    int flags = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine->GetChnlStatus("d$1$0$1", &flags) != 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    EXPECT_EQ(0, engine->GetChnlStatus("d$1$0$1", &flags));

    // One listener: slot 4 then slot 3 for a device change.
    struct Order final : Wyn::IDeviceInfoListener {
        std::vector<std::string> calls;
        int OnDeviceChange(int, const char*, const char* id, const char*, const char*) override
        {
            calls.push_back(std::string("change ") + id);
            return 0;
        }
        int OnDeviceChangeEx(int, const char*, const char* id, const char*) override
        {
            calls.push_back(std::string("changeEx ") + id);
            return 0;
        }
    } order;
    ASSERT_EQ(0, engine->AddListen(&order));
    EXPECT_EQ(0, engine->NotifyDeviceChange(0, "001", "d", "", ""));
    EXPECT_EQ((std::vector<std::string>{"change d", "changeEx d"}), order.calls);
    EXPECT_EQ(-7001, engine->DeleteListen(nullptr));
    EXPECT_EQ(0, engine->DeleteListen(&order));
    EXPECT_EQ(-7001, engine->DeleteListen(&order));
    engine->UnInit();
    engine->release();
}

// Function modules that note who registered with them.
struct ChainModule : Pavo::IPavoFuncBase {
    ChainModule(int t, Notes* n) : type(t), notes(n) {}
    int GetModuleType() override { return type; }
    int AddCallbackInfo(Pavo::PavoCallback, void*) override
    {
        notes->push_back("add " + std::to_string(type));
        return 0;
    }
    int DelCallbackInfo(Pavo::PavoCallback, void*) override
    {
        notes->push_back("del " + std::to_string(type));
        return 0;
    }
    int type;
    Notes* notes;
};

// An entity that hands out a module for every type but the missing ones.
struct ChainEntity : Pavo::IPavoEntity {
    ChainEntity(std::vector<int> missing, Notes* notes) : gaps(std::move(missing))
    {
        for (int t : {1, 2, 3, 4, 5, 7, 8, 11})
            modules.emplace_back(t, notes);
    }
    int32_t Init() override { return 0; }
    int32_t UnInit() override { return 0; }
    Pavo::IPavoFuncBase* GetFuncMdl(int32_t type) override
    {
        if (std::find(gaps.begin(), gaps.end(), type) != gaps.end())
            return nullptr;
        for (ChainModule& m : modules)
            if (m.type == type)
                return &m;
        return nullptr;
    }
    int32_t SetInitOptions(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    void SetIgnoreOrgChange(bool) override {}
    int32_t SetDevInfoCompress(int32_t) override { return 0; }
    void SetPlainLoginAllowed(bool) override {}
    int32_t GetSequence() override { return 0; }
    std::vector<int> gaps;
    std::vector<ChainModule> modules;
};

TEST(DeviceInfoChannels, AChannelBelongsToTheDeviceOfItsIdOnly)
{
    const struct {
        const char* channel;
        const char* device;
        bool mine;
    } cases[] = {
        {"12$1$0$0", "12", true}, {"112$1$0$0", "12", false}, {"120$1$0$0", "12", false}, {"1$1$0$0", "12", false},
        {"12$1$0", "12", false},  {"12", "12", false},        {"a$b$1$0$1", "a", false},  {"a$b$1$0$1", "a$b", true},
        {"12$1$0$0", "", false},  {"x12$1$0$0", "12", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mine, Wyn::CDeviceInfo::IsChannelOf(c.channel, c.device)) << c.channel << " of " << c.device;
}

// Only the commands the engine handles are copied and queued.
TEST(DeviceInfoQueue, CommandsWithoutHandlerAreNeverQueued)
{
    auto* engine = new Wyn::CDeviceInfo(); // not started: what the callback queues stays there
    for (int cmd : {int(Pavo::PAVO_CMD_GET_DEVICE_LIST), 9999, 0}) {
        auto* plain = new Pavo::PavoCBMessage(cmd, Pavo::PAVO_KIND_NOTIFY);
        EXPECT_EQ(0, Wyn::CDeviceInfo::PavoCallback(0, plain, engine));
        plain->release();
    }
    EXPECT_EQ(0u, engine->QueueSize());
    Pavo::PicRtpCloseMsg closed;
    Pavo::GetGroupMsg group;
    EXPECT_EQ(0, Wyn::CDeviceInfo::PavoCallback(0, &closed, engine));
    EXPECT_EQ(0, Wyn::CDeviceInfo::PavoCallback(0, &group, engine));
    EXPECT_EQ(2u, engine->QueueSize());
    engine->release();
}

TEST(DeviceInfoModules, RegistrationStopsAtTheFirstMissingModule)
{
    struct Case {
        std::vector<int> missing;
        int result;
        Notes registered;
        bool running;
    };
    const Notes all = {"add 1", "add 3", "add 2", "add 4", "add 5", "add 11", "add 8", "add 7"};
    const Case cases[] = {
        {{}, 0, all, true},
        {{8}, -7003, {"add 1", "add 3", "add 2", "add 4", "add 5", "add 11"}, false},
        {{7}, -1, {all.begin(), all.end() - 1}, false},
        {{1}, -7003, {}, false},
        {{4, 7}, -7003, {"add 1", "add 3", "add 2"}, false},
    };
    for (const Case& c : cases) {
        Notes notes;
        ChainEntity entity(c.missing, &notes);
        auto* engine = new Wyn::CDeviceInfo();
        EXPECT_EQ(c.result, engine->SetIPavoEntity(&entity));
        EXPECT_EQ(c.registered, notes);
        EXPECT_EQ(c.running, engine->IsRunning());
        // UnInit takes the callback back from exactly the modules that had it.
        notes.clear();
        EXPECT_EQ(0, engine->UnInit());
        Notes removed;
        for (const std::string& n : c.registered)
            removed.push_back("del " + n.substr(4));
        std::sort(removed.begin(), removed.end());
        std::sort(notes.begin(), notes.end());
        EXPECT_EQ(removed, notes);
        engine->release();
    }
    auto* engine = new Wyn::CDeviceInfo();
    EXPECT_EQ(-7001, engine->SetIPavoEntity(nullptr));
    EXPECT_FALSE(engine->IsRunning());
    engine->release();
}

} // namespace
