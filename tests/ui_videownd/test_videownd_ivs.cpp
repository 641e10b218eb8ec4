// The live window's intelligent-video side on a real stream: rules, a tracked
// object and people counts drawn from hand-written stream records, refused
// records, alarm rules, target tracking by range and the tracking flag.
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "WndFixture.h"
#include "components/IvsDraw/CIvsDraw.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoIntelligent.h"
#include "ui/VideoWnd/QRMRClickAction.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/TestLog.h"

using namespace Wyn;
using playertest::Near;
using playertest::WaitFor;

namespace {

const char* const kCamera = "1000405$1$0$0";         // on a people-counting analyser (type 405)
const char* const kPlainCamera = "1000001$1$0$0";    // on an encoder (type 1)
const char* const kAnalyserCamera = "1000406$1$0$0"; // on an analyser without people counting (type 406)

// Device types by device id; channels belong to the device before the first '$'.
class TypeTable : public DeviceInfoFake {
public:
    std::map<std::string, int> types{{"1000405", 405}, {"1000001", 1}, {"1000406", 406}};
    bool IsRight(const char*, int, int) override { return true; }
    int GetDeviceInfo(const char* devId, DeviceInfo* out) override
    {
        auto it = types.find(devId);
        if (it == types.end())
            return -1;
        out->nType = it->second;
        return 0;
    }
    int GetDevIdOfChnl(const std::string& channelId, std::string* devId) override
    {
        *devId = channelId.substr(0, channelId.find('$'));
        return types.count(*devId) ? 0 : -1;
    }
    int GetChnlDeviceInfo(const char* channelId, DeviceInfo* out) override
    {
        std::string dev;
        return GetDevIdOfChnl(channelId, &dev) == 0 ? GetDeviceInfo(dev.c_str(), out) : -1;
    }
    int IsGroupLoaded() override { return 1; }
};

// The SDK's intelligent-video module as far as tracking goes: records each request.
struct TrackCall {
    std::string camera;
    int object, left, top, right, bottom;
};
class TrackRecorder : public Pavo::IPavoIntelligent {
public:
    std::vector<TrackCall> calls;
    std::vector<std::string> ruleQueries;
    int GetModuleType() override { return Pavo::PAVO_FUNC_INTELLIGENT; }
    int AddCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
    int DelCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
    int GetIvsRule(const char* cameraId, int) override
    {
        ruleQueries.push_back(cameraId);
        return int(ruleQueries.size());
    }
    int QueryPersonCount(const char*, int, int, int) override { return -1; }
    int QueryPersonCountBypage(const char*, int, int, int) override { return -1; }
    int StopQueryPersonCount(const char*, int) override { return -1; }
    int IntelligentManualTrack(const char* cameraId, int object, int left, int top, int right, int bottom) override
    {
        calls.push_back({cameraId, object, left, top, right, bottom});
        return 1;
    }
    int MasterSlaveIntellManualTrack(const char*, int) override { return -1; }
    int MasterSlaveIntellFixedPointTrack(const char*, int, int) override { return -1; }
};
class TrackEntity : public Pavo::IPavoEntity {
public:
    TrackRecorder* module = nullptr;
    int32_t Init() override { return 0; }
    int32_t UnInit() override { return 0; }
    Pavo::IPavoFuncBase* GetFuncMdl(int32_t type) override
    {
        return type == Pavo::PAVO_FUNC_INTELLIGENT ? module : nullptr;
    }
    int32_t SetInitOptions(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    void SetIgnoreOrgChange(bool) override {}
    int32_t SetDevInfoCompress(int32_t) override { return 0; }
    void SetPlainLoginAllowed(bool) override {}
    int32_t GetSequence() override { return 0; }
};

// Stream record of kind 5: one rule item and one people-count item.
const unsigned char kRuleRecord[] = {
    0x01, 0x00, 0x00, 0x00, // tag 1: rule
    0x18, 0x00, 0x00, 0x00, // body of 24 bytes
    0x07, 0x00, 0x00, 0x00, // rule id 7
    0x01, 0x00, 0x00, 0x00, // kind 1: line
    0xFF, 0x00, 0x00, 0x00, // colour 0x000000FF: red
    0x02, 0x00, 0x00, 0x00, // two points
    0x00, 0x00, 0x00, 0x10, // (0, 4096)
    0x00, 0x20, 0x00, 0x10, // (8192, 4096)
    0x02, 0x00, 0x00, 0x00, // tag 2: people count
    0x08, 0x00, 0x00, 0x00, // body of 8 bytes
    0x03, 0x00, 0x00, 0x00, // 3 in
    0x01, 0x00, 0x00, 0x00, // 1 out
};

// Stream record of kind 6: object 42 in the box (1024, 5120)-(3072, 7168).
const unsigned char kTrackRecord[] = {
    0x01, 0x00, 0x00, 0x00, // one object
    0x2A, 0x00, 0x00, 0x00, // id 42
    0x00, 0x04, 0x00, 0x14, // left 1024, top 5120
    0x00, 0x0C, 0x00, 0x1C, // right 3072, bottom 7168
    0x00, 0x00, 0x00, 0x00, // colour 0: the default (green)
    0x00, 0x00, 0x00, 0x00, // no tail points, reserved
};

QString LogText()
{
    QFile f(QString::fromLocal8Bit(qbx::DPrintLog::instance()->LogPath()));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class IvsLiveWnd : public vwtest::LiveFixture {
protected:
    // A log file of its own: the shared one is rotated under the same name by
    // other test processes, which would drop the lines checked.
    const testkit::OwnLogFolder logFolder{"ui_videownd_ivs"};

    void SetUp() override
    {
        LiveFixture::SetUp();
        if (HasFatalFailure())
            return;
        const std::string ts = comptest::MakeTs("cam_blue", "blue", "blue", 2.0);
        ASSERT_FALSE(ts.empty());
        comptest::FileTransit::SetSource(kCamera, {ts, 2.0});
        comptest::FileTransit::SetSource(kPlainCamera, {ts, 2.0});
        comptest::FileTransit::SetSource(kAnalyserCamera, {ts, 2.0});
        ASSERT_EQ(wnd->SetDeviceInfoComponent(&devices), 0);
        ASSERT_EQ(wnd->SetIvsDrawComponent(&ivs), 0);
    }
    QImage Cell(int w) { return wnd->SmartWnd()->GetWndHandle(w)->grab().toImage(); }
    // Hands a record to the port the way the player's data thread does.
    void Feed(int port, long kind, const unsigned char* bytes, size_t length)
    {
        std::vector<char> copy(bytes, bytes + length);
        ivs.GetIvsDataCallback()(copy.data(), kind, long(length), long(length), nullptr, ivs.GetPortContext(port));
    }
    bool Playing(int w)
    {
        int frame = 0;
        return WaitFor([&] {
            PlayerAX* p = render.GetPortPlayer(Record(w).nPort);
            return p && p->GetPlayInfo4(&frame) == 0 && frame > 0 && Near(Cell(w).pixelColor(5, 100), Qt::blue);
        });
    }
    static bool AnyNear(const QImage& img, const QRect& area, const QColor& colour)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (Near(img.pixelColor(x, y), colour, 40))
                    return true;
        return false;
    }

    TypeTable devices;
    CIvsDraw ivs;
};

} // namespace

TEST_F(IvsLiveWnd, RulesObjectAndPeopleCountsOfStreamRecordsAreDrawn)
{
    ASSERT_EQ(wnd->OpenVideo(kCamera, 1, 1, 0, 0), 0);
    const int port = Record(0).nPort;
    ASSERT_GT(port, 0);
    ASSERT_NE(ivs.GetPortContext(port), nullptr) << "an intelligent device's window binds its port";
    EXPECT_EQ(ivs.GetPortContext(port)->deviceType, 405);
    ASSERT_TRUE(Playing(0));

    Feed(port, 5, kRuleRecord, sizeof kRuleRecord);
    Feed(port, 6, kTrackRecord, sizeof kTrackRecord);
    QWidget* surface = wnd->SmartWnd()->GetWndHandle(0);
    const int w = surface->width(), h = surface->height();
    ASSERT_GT(w, 100);
    // the rule's line across the middle, in the rule's colour
    ASSERT_TRUE(WaitFor([&] { return Near(Cell(0).pixelColor(w / 2, h * 4096 / 8192), Qt::red); }))
        << Cell(0).pixelColor(w / 2, h / 2).name().toStdString();
    QImage shot = Cell(0);
    for (int x : {w / 10, w / 3, w * 9 / 10})
        EXPECT_TRUE(Near(shot.pixelColor(x, h * 4096 / 8192), Qt::red)) << x;
    EXPECT_TRUE(Near(shot.pixelColor(w / 2, h / 4), Qt::blue)) << "only the line is red";
    // the tracked object's box: its left edge is green, its inside shows the picture
    const int left = w * 1024 / 8192, top = h * 5120 / 8192, bottom = h * 7168 / 8192;
    EXPECT_TRUE(Near(shot.pixelColor(left, (top + bottom) / 2), Qt::green));
    EXPECT_TRUE(Near(shot.pixelColor(w * 2048 / 8192, (top + bottom) / 2), Qt::blue));
    // people counts in cyan at the top left: the in line at y 0, the out line at 48/768 of the height
    const int font = std::max(w * 32 / 1024, 10);
    EXPECT_TRUE(AnyNear(shot, QRect(0, 0, w / 2, font), QColor(0, 255, 255)));
    EXPECT_TRUE(AnyNear(shot, QRect(0, h * 48 / 768, w / 2, font), QColor(0, 255, 255)));
    EXPECT_FALSE(AnyNear(shot, QRect(w / 2, 0, w / 2, font), QColor(0, 255, 255)));
    int in = -1, out = -1;
    EXPECT_EQ(ivs.GetPeopleCount(port, &in, &out), 0);
    EXPECT_EQ(in, 3);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(ivs.GetObjectAtPoint(port, w * 2048 / 8192, (top + bottom) / 2), 42);
    EXPECT_EQ(ivs.GetObjectAtPoint(port, w / 2, h / 4), -1);
    playertest::SaveScreen(wnd, "ui_videownd", "ivs_overlay");

    // counts accumulate with every record
    Feed(port, 5, kRuleRecord, sizeof kRuleRecord);
    EXPECT_EQ(ivs.GetPeopleCount(port, &in, &out), 0);
    EXPECT_EQ(in, 6);
    EXPECT_EQ(out, 2);

    // rules hidden: the line goes, the box stays
    ASSERT_EQ(ivs.SetIvsShowFlag(port, 1, 0), 0);
    ASSERT_TRUE(WaitFor([&] { return Near(Cell(0).pixelColor(w / 2, h * 4096 / 8192), Qt::blue); }));
    EXPECT_TRUE(Near(Cell(0).pixelColor(left, (top + bottom) / 2), Qt::green));

    // closing the window unbinds the port
    ASSERT_EQ(wnd->CloseVideoByWnd(0), 0);
    EXPECT_EQ(ivs.GetPortContext(port), nullptr);
}

TEST_F(IvsLiveWnd, TruncatedAndMalformedRecordsAreRefusedWithALogLine)
{
    ASSERT_EQ(wnd->OpenVideo(kCamera, 1, 1, 0, 0), 0);
    const int port = Record(0).nPort;
    ASSERT_TRUE(Playing(0));
    Feed(port, 5, kRuleRecord, sizeof kRuleRecord);
    Feed(port, 6, kTrackRecord, sizeof kTrackRecord);
    QWidget* surface = wnd->SmartWnd()->GetWndHandle(0);
    const int w = surface->width(), h = surface->height();
    const int left = w * 1024 / 8192, mid = h * 6144 / 8192;
    ASSERT_TRUE(WaitFor([&] { return Near(Cell(0).pixelColor(w / 2, h / 2), Qt::red); }));

    // cut inside the object, cut inside the rule, a rule of one point, an item longer than the record
    std::vector<unsigned char> cutTrack(kTrackRecord, kTrackRecord + 14);
    std::vector<unsigned char> cutRule(kRuleRecord, kRuleRecord + 30);
    std::vector<unsigned char> onePoint(kRuleRecord, kRuleRecord + 32);
    onePoint[4] = 0x14;  // body 20
    onePoint[20] = 0x01; // one point
    std::vector<unsigned char> longItem(kRuleRecord, kRuleRecord + sizeof kRuleRecord);
    longItem[4] = 0xFF;
    longItem[7] = 0x7F;
    std::vector<unsigned char> manyObjects(kTrackRecord, kTrackRecord + sizeof kTrackRecord);
    manyObjects[0] = 0x02; // says two, holds one
    const struct {
        long kind;
        std::vector<unsigned char> bytes;
        const char* log;
    } cases[] = {{6, cutTrack, "track data of port %1 refused (14 bytes): truncated"},
                 {6, manyObjects, "track data of port %1 refused (24 bytes): truncated"},
                 {5, cutRule, "rule data of port %1 refused (30 bytes): item runs past the end"},
                 {5, onePoint, "rule data of port %1 refused (32 bytes): bad rule item"},
                 {5, longItem, "rule data of port %1 refused (48 bytes): item runs past the end"}};
    for (const auto& c : cases) {
        Feed(port, c.kind, c.bytes.data(), c.bytes.size());
        EXPECT_TRUE(LogText().contains(QString::fromLatin1(c.log).arg(port))) << c.log;
    }
    // the people-count parse refuses the bad rule records too, and the counts stay
    int in = 0, out = 0;
    EXPECT_EQ(ivs.GetPeopleCount(port, &in, &out), 0);
    EXPECT_EQ(in, 3);
    EXPECT_EQ(out, 1);
    EXPECT_TRUE(LogText().contains("zvconfigsdk"));
    // what was drawn before stays
    wnd->SmartWnd()->GetWndHandle(0)->update();
    QTest::qWait(0);
    const QImage shot = Cell(0);
    EXPECT_TRUE(Near(shot.pixelColor(w / 2, h * 4096 / 8192), Qt::red));
    EXPECT_TRUE(Near(shot.pixelColor(left, mid), Qt::green));
    // a null record or one of no bytes reaches nothing
    ivs.GetIvsDataCallback()(nullptr, 6, 0, 0, nullptr, ivs.GetPortContext(port));
    ivs.GetIvsDataCallback()(nullptr, 6, 10, 10, nullptr, nullptr);
}

struct DrawSeen {
    std::vector<long> sessions;
};
void DrawMark(long session, QPainter* dc, void* user)
{
    static_cast<DrawSeen*>(user)->sessions.push_back(session);
    dc->fillRect(dc->device()->width() - 10, dc->device()->height() - 10, 10, 10, Qt::magenta);
}

TEST_F(IvsLiveWnd, WindowTextAndTheModulesDrawingHook)
{
    DrawSeen seen;
    ASSERT_EQ(wnd->SetDrawCallBack(&DrawMark, &seen), 0);
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    ASSERT_EQ(wnd->OpenVideo(kAnalyserCamera, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->OpenVideo(kPlainCamera, 1, 1, 1, 0), 0);
    const int port = Record(0).nPort;
    ASSERT_NE(ivs.GetPortContext(port), nullptr);
    ASSERT_TRUE(Playing(0));
    ASSERT_TRUE(Playing(1));
    // an analyser without people counts shows the window's text in white at the top left
    ASSERT_EQ(ivs.SetPortText(port, L"Zone A"), 0);
    QWidget* surface = wnd->SmartWnd()->GetWndHandle(0);
    const int w = surface->width(), h = surface->height();
    const int font = std::max(h * 40 / 768, 10);
    ASSERT_TRUE(WaitFor([&] { return AnyNear(Cell(0), QRect(0, 0, w / 2, font), Qt::white); }));
    EXPECT_FALSE(AnyNear(Cell(0), QRect(0, font + 2, w / 2, font), Qt::white));
    // the module's hook draws over both windows with each window's live session
    seen.sessions.clear();
    const QImage a = Cell(0), b = Cell(1);
    EXPECT_TRUE(Near(a.pixelColor(w - 5, h - 5), Qt::magenta));
    EXPECT_TRUE(Near(b.pixelColor(b.width() - 5, b.height() - 5), Qt::magenta));
    EXPECT_NE(std::find(seen.sessions.begin(), seen.sessions.end(), long(Record(0).nLiveSession)), seen.sessions.end());
    EXPECT_NE(std::find(seen.sessions.begin(), seen.sessions.end(), long(Record(1).nLiveSession)), seen.sessions.end());
    // without a hook nothing is drawn over the picture
    ASSERT_EQ(wnd->SetDrawCallBack(nullptr, nullptr), 0);
    EXPECT_TRUE(Near(Cell(1).pixelColor(b.width() - 5, b.height() - 5), Qt::blue));
}

TEST_F(IvsLiveWnd, AlarmRulesReachTheWindowsOfTheirCamera)
{
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    ASSERT_EQ(wnd->OpenVideo(kCamera, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->OpenVideo(kPlainCamera, 1, 1, 1, 0), 0);
    EXPECT_EQ(ivs.GetPortContext(Record(1).nPort), nullptr) << "an encoder's window has no overlay";
    ASSERT_TRUE(Playing(0));

    // alarm 302: the rule item at byte 184 of the alarm data, a vertical line at x = 2048
    std::vector<char> alarm(1200, 0);
    const char name[] = "gate";
    memcpy(&alarm[4], name, sizeof name);
    const unsigned char item[] = {0x01, 0,    0, 0, 0x02, 0,    0, 0,  // kind 1, two points
                                  0x00, 0x08, 0, 0, 0x00, 0x04, 0, 0,  // (2048, 1024)
                                  0x00, 0x08, 0, 0, 0x00, 0x1C, 0, 0}; // (2048, 7168)
    memcpy(&alarm[184], item, sizeof item);
    EXPECT_EQ(wnd->SetIvsInfo(kCamera, 302, 1, "intrusion", alarm.data(), int(alarm.size())), 0);
    QWidget* surface = wnd->SmartWnd()->GetWndHandle(0);
    const int w = surface->width(), h = surface->height();
    EXPECT_TRUE(WaitFor([&] { return Near(Cell(0).pixelColor(w * 2048 / 8192, h / 2), Qt::red); }));

    EXPECT_EQ(wnd->SetIvsInfo(kPlainCamera, 302, 1, "intrusion", alarm.data(), int(alarm.size())), -1);
    EXPECT_EQ(wnd->SetIvsInfo("9999$1$0$0", 302, 1, "", alarm.data(), int(alarm.size())), -1);
    EXPECT_EQ(wnd->SetIvsInfo(kCamera, 302, 1, "", nullptr, 10), -1);
}

// A window of an intelligent device asks the platform for its camera's
// analysis rules once its port is bound; a plain camera's window does not.
TEST_F(IvsLiveWnd, BoundWindowsAskForTheirCamerasRules)
{
    TrackRecorder module;
    TrackEntity sdk;
    sdk.module = &module;
    ASSERT_EQ(wnd->SetPtzAction(&sdk), 0);
    ASSERT_EQ(wnd->OpenVideo(kPlainCamera, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->OpenVideo(kCamera, 1, 1, 1, 0), 0);
    ASSERT_TRUE(WaitFor([&] { return !module.ruleQueries.empty(); }));
    EXPECT_EQ(std::vector<std::string>{kCamera}, module.ruleQueries);
    wnd->UnInit(); // before the module above goes
}

TEST_F(IvsLiveWnd, TrackTargetByRangeConvertsToTheWindowsSpace)
{
    TrackRecorder module;
    TrackEntity sdk;
    EXPECT_EQ(wnd->TrackTargetByRange(0, 10, 10, 20, 20), -1) << "no intelligent-video module";
    sdk.module = nullptr;
    ASSERT_EQ(wnd->SetPtzAction(&sdk), 0);
    EXPECT_EQ(wnd->TrackTargetByRange(0, 10, 10, 20, 20), -1) << "the entity has no intelligent-video module";
    sdk.module = &module;
    ASSERT_EQ(wnd->OpenVideo(kPlainCamera, 1, 1, 0, 0), 0);

    const struct {
        QSize grid;
        int split, window;
        int left, top, right, bottom;
        int result;
        TrackCall sent;
    } cases[] = {
        // one window filling a 640 x 480 grid: x * 8192 / 640, y * 8192 / 480
        {{640, 480}, 1, 0, 100, 60, 300, 240, 0, {kPlainCamera, -1, 1280, 1024, 3840, 4096}},
        {{640, 480}, 1, 0, 0, 0, 639, 479, 0, {kPlainCamera, -1, 0, 0, 8179, 8174}},
        // a right-to-left drag is sent as it is
        {{640, 480}, 1, 0, 300, 240, 100, 60, 0, {kPlainCamera, -1, 3840, 4096, 1280, 1024}},
        // four windows of 320 x 240: the integer part of the quotient
        {{640, 480}, 4, 0, 1, 1, 319, 239, 0, {kPlainCamera, -1, 25, 34, 8166, 8157}},
        {{640, 480}, 4, 0, 160, 120, 161, 121, 0, {kPlainCamera, -1, 4096, 4096, 4121, 4130}},
        // an odd size: 1000 x 750 in one window
        {{1000, 750}, 1, 0, 333, 250, 667, 500, 0, {kPlainCamera, -1, 2727, 2730, 5464, 5461}},
        // refusals: empty rectangles, window 64 and beyond, a window the split does not show
        {{640, 480}, 1, 0, 50, 60, 50, 200, -1, {}},
        {{640, 480}, 1, 0, 50, 60, 200, 60, -1, {}},
        {{640, 480}, 1, 64, 10, 10, 20, 20, -1, {}},
        {{640, 480}, 1, -1, 10, 10, 20, 20, -1, {}},
        {{640, 480}, 1, 5, 10, 10, 20, 20, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grid.width() << "x" << c.grid.height() << " split " << c.split
                                        << " window " << c.window << " (" << c.left << "," << c.top << ")-(" << c.right
                                        << "," << c.bottom << ")");
        wnd->resize(c.grid);
        ASSERT_EQ(wnd->SetSplitNum(c.split), 0);
        QApplication::processEvents();
        QRect cell;
        if (c.result == 0) {
            ASSERT_EQ(wnd->GetWndRect(c.window, &cell, nullptr), 0);
            ASSERT_EQ(cell.size(),
                      QSize(c.grid.width() / (c.split == 4 ? 2 : 1), c.grid.height() / (c.split == 4 ? 2 : 1)));
        }
        module.calls.clear();
        EXPECT_EQ(wnd->TrackTargetByRange(c.window, c.left, c.top, c.right, c.bottom), c.result);
        if (c.result != 0) {
            EXPECT_TRUE(module.calls.empty());
            continue;
        }
        ASSERT_EQ(module.calls.size(), 1u);
        const TrackCall& s = module.calls[0];
        EXPECT_EQ(s.camera, c.sent.camera);
        EXPECT_EQ(s.object, -1);
        EXPECT_EQ(s.left, c.sent.left);
        EXPECT_EQ(s.top, c.sent.top);
        EXPECT_EQ(s.right, c.sent.right);
        EXPECT_EQ(s.bottom, c.sent.bottom);
    }
}

TEST_F(IvsLiveWnd, TrackFlagIsStoredPerWindow)
{
    const struct {
        int window, value, result;
    } cases[] = {{0, 1, 0}, {63, 1, 0}, {5, 0, 0}, {64, 1, -1}, {100, 1, -1}, {-1, 1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(wnd->SetTrackFlag(c.window, c.value), c.result) << c.window;
        if (c.result == 0) {
            EXPECT_EQ(Record(c.window).nTrackFlag, c.value) << c.window;
        }
    }
}

namespace {

QAction* FindEntry(const QMenu* menu, int command)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            if (QAction* sub = FindEntry(a->menu(), command))
                return sub;
        if (!a->isSeparator() && a->data().toInt() == command)
            return a;
    }
    return nullptr;
}

} // namespace

// In follow mode a click on a tracked object sends that object as the
// camera's target; elsewhere, outside follow mode or without overlay nothing.
TEST_F(IvsLiveWnd, AClickInFollowModeMakesTheTrackedObjectTheTarget)
{
    TrackRecorder module;
    TrackEntity sdk;
    sdk.module = &module;
    ASSERT_EQ(wnd->SetPtzAction(&sdk), 0);
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    ASSERT_EQ(wnd->OpenVideo(kCamera, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->OpenVideo(kPlainCamera, 1, 1, 1, 0), 0);
    ASSERT_TRUE(Playing(0));
    ASSERT_TRUE(Playing(1));
    QWidget* surface = wnd->SmartWnd()->GetWndHandle(0);
    const int w = surface->width(), h = surface->height();
    // the picture sits inside the cell's border; clicks count in the picture's pixels
    const QPoint picture0 = surface->mapTo(wnd->SmartWnd(), QPoint(0, 0));
    const QPoint picture1 = wnd->SmartWnd()->GetWndHandle(1)->mapTo(wnd->SmartWnd(), QPoint(0, 0));
    const QPoint inObject(w * 2048 / 8192, h * 6144 / 8192), outside(w / 2, h / 4);
    // The object lives a while after its record: it is fed again before each click.
    auto fresh = [&] {
        return WaitFor([&] {
            Feed(Record(0).nPort, 6, kTrackRecord, sizeof kTrackRecord);
            wnd->SmartWnd()->GetWndHandle(0)->update();
            return Near(Cell(0).pixelColor(w * 1024 / 8192, inObject.y()), Qt::green);
        });
    };
    QWidget* grid = wnd->SmartWnd();
    auto click = [&](const QPoint& picture, const QPoint& at) {
        ASSERT_TRUE(fresh());
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, picture + at);
    };

    click(picture0, inObject);
    EXPECT_TRUE(module.calls.empty()) << "not in follow mode";
    ASSERT_EQ(wnd->SetTrackFlag(0, 1), 0);
    ASSERT_EQ(wnd->SetTrackFlag(1, 1), 0);
    wnd->SetCellPtzState(true, 0); // follow mode also drags out ranges: a plain click still tracks
    click(picture0, outside);
    EXPECT_TRUE(module.calls.empty()) << "no object there";
    click(picture0, inObject);
    ASSERT_EQ(module.calls.size(), 1u);
    EXPECT_EQ(module.calls[0].camera, kCamera);
    EXPECT_EQ(module.calls[0].object, 42);
    EXPECT_EQ(module.calls[0].left, 0);
    EXPECT_EQ(module.calls[0].bottom, 0);
    click(picture1, inObject);
    EXPECT_EQ(module.calls.size(), 1u) << "a plain camera's window has no objects";
    ASSERT_TRUE(fresh());
    EXPECT_EQ(wnd->TrackObjectAt(0, inObject.x(), inObject.y()), 42);
    EXPECT_EQ(wnd->TrackObjectAt(64, 1, 1), -1);
    EXPECT_EQ(wnd->TrackObjectAt(2, 1, 1), -1);
    wnd->UnInit(); // before the module above goes
}

// The overlay's rules and objects switched from the right-click menu of the
// window, as the grid's SetIvsRule / SetIvsObj do; pixels follow.
TEST_F(IvsLiveWnd, TheMenusOverlaySwitchesHideAndShowRulesAndObjects)
{
    TrackRecorder module;
    TrackEntity sdk;
    sdk.module = &module;
    ASSERT_EQ(wnd->SetPtzAction(&sdk), 0);
    auto* action = new QRMRClickAction(wnd, wnd);
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    ASSERT_EQ(wnd->OpenVideo(kCamera, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->OpenVideo(kPlainCamera, 1, 1, 1, 0), 0);
    ASSERT_TRUE(Playing(0));
    ASSERT_TRUE(Playing(1));
    ASSERT_TRUE(WaitFor([&] { return Record(0).nVideoState == RealWndInfo::VideoShown; }));
    const int port = Record(0).nPort;
    QWidget* surface = wnd->SmartWnd()->GetWndHandle(0);
    const int w = surface->width(), h = surface->height();
    const QPoint onLine(w / 2, h * 4096 / 8192), onBox(w * 1024 / 8192, h * 6144 / 8192);
    auto feed = [&] {
        Feed(port, 5, kRuleRecord, sizeof kRuleRecord);
        Feed(port, 6, kTrackRecord, sizeof kTrackRecord);
        surface->update();
    };
    auto shows = [&](const QPoint& p, const QColor& c) {
        return WaitFor([&] {
            feed();
            return Near(Cell(0).pixelColor(p), c);
        });
    };
    ASSERT_TRUE(shows(onLine, Qt::red));
    ASSERT_TRUE(shows(onBox, Qt::green));

    // an intelligent device's shown window offers both switches, checked
    QMenu* menu = action->BuildMenu(0);
    QAction* rule = FindEntry(menu, QRMRClickAction::CmdIvsRule);
    QAction* object = FindEntry(menu, QRMRClickAction::CmdIvsObject);
    ASSERT_TRUE(rule && object);
    EXPECT_EQ(rule->text(), "IVS Rule");
    EXPECT_EQ(object->text(), "IVS Object");
    EXPECT_TRUE(rule->isEnabled() && rule->isChecked());
    EXPECT_TRUE(object->isEnabled() && object->isChecked());
    ASSERT_TRUE(wnd->SelectWnd(0) == 0);

    action->ExecCommand(rule);
    EXPECT_EQ(Record(0).nRuleShown, 0);
    EXPECT_TRUE(shows(onLine, Qt::blue)) << "rules hidden";
    EXPECT_TRUE(shows(onBox, Qt::green)) << "objects stay";
    EXPECT_FALSE(FindEntry(action->BuildMenu(0), QRMRClickAction::CmdIvsRule)->isChecked());

    action->ExecCommand(FindEntry(action->BuildMenu(0), QRMRClickAction::CmdIvsObject));
    EXPECT_EQ(Record(0).nObjShown, 0);
    EXPECT_TRUE(shows(onBox, Qt::blue)) << "objects hidden";

    action->ExecCommand(FindEntry(action->BuildMenu(0), QRMRClickAction::CmdIvsRule));
    EXPECT_TRUE(shows(onLine, Qt::red)) << "rules back";
    EXPECT_TRUE(shows(onBox, Qt::blue));
    EXPECT_EQ(wnd->SetIvsObj(0), 0);
    EXPECT_TRUE(shows(onBox, Qt::green)) << "objects back";

    // a plain camera's window, an idle window and windows outside the grid: nothing to switch
    menu = action->BuildMenu(1);
    EXPECT_FALSE(FindEntry(menu, QRMRClickAction::CmdIvsRule)->isEnabled());
    EXPECT_FALSE(FindEntry(menu, QRMRClickAction::CmdIvsRule)->isCheckable());
    EXPECT_FALSE(FindEntry(action->BuildMenu(2), QRMRClickAction::CmdIvsObject)->isEnabled());
    const struct {
        int window;
        const char* log;
    } refused[] = {{1, "SetIvsRule:nWndIndex(1) has no overlay"},
                   {2, "SetIvsRule:nWndIndex(2) nPlayStatus(0) is not Complete "},
                   {64, "SetIvsRule:64 out of index"}};
    for (const auto& r : refused) {
        EXPECT_EQ(wnd->SetIvsRule(r.window), -1) << r.window;
        EXPECT_TRUE(LogText().contains(r.log)) << r.log;
    }
    EXPECT_EQ(Record(1).nRuleShown, 1);
    wnd->UnInit();
}
