// The map's playback pop-up by itself: speed levels and labels, volume
// positions, error texts, and query results turned into record ranges.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QScreen>
#include <QSlider>
#include <algorithm>
#include <thread>

#include "../fakes/DeviceInfoFake.h"
#include "../ui_alarmmanage/DetailFakes.h"
#include "../ui_ptz/PtzFakes.h"
#include "../ui_query/FakeQueryComponent.h"
#include "tests/fakes/ClientInitStub.h"
#include "components/Query/QueryRecords.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/emap/EmapCommands.h"
#include "ui/emap/QMultiPlaybackCommonctrl.h"
#include "ui/emap/QPlaybackCommonCtrl.h"
#include "ui/VideoWnd/ISnapPic.h"

using namespace Wyn;

namespace {

TEST(EmapPlaybackPopup, SpeedLevelsLabelsAndBack)
{
    const struct {
        int level, speed;
        const char* label;
    } cases[] = {{1, 64, "1/16X"}, {2, 128, "1/8X"}, {3, 256, "1/4X"}, {4, 512, "1/2X"}, {5, 1024, "1X"},
                 {6, 2048, "2X"},  {7, 4096, "4X"},  {8, 8192, "8X"},  {9, 16384, "16X"}};
    for (const auto& c : cases) {
        EXPECT_EQ(QPlaybackCommonCtrl::SpeedFromLevel(c.level), c.speed) << c.level;
        EXPECT_EQ(QPlaybackCommonCtrl::LevelFromSpeed(c.speed), c.level) << c.speed;
        EXPECT_EQ(QPlaybackCommonCtrl::SpeedLabel(c.speed), QLatin1String(c.label));
    }
    EXPECT_EQ(QPlaybackCommonCtrl::SpeedFromLevel(12), 1024);
    EXPECT_EQ(QPlaybackCommonCtrl::SpeedFromLevel(0), 1024);
}

TEST(EmapPlaybackPopup, SliderPresses)
{
    EXPECT_EQ(QPlaybackCommonCtrl::SpeedLevelAt(0, 65, 1, 9), 1);
    EXPECT_EQ(QPlaybackCommonCtrl::SpeedLevelAt(64, 65, 1, 9), 9);
    EXPECT_EQ(QPlaybackCommonCtrl::SpeedLevelAt(65, 65, 1, 9), 9);
    EXPECT_EQ(QPlaybackCommonCtrl::SoundLevelAt(16, 55, 5), 1);
    EXPECT_EQ(QPlaybackCommonCtrl::SoundLevelAt(17, 55, 5), 2);
    // A fraction of exactly one half rounds down.
    EXPECT_EQ(QPlaybackCommonCtrl::SoundLevelAt(1, 10, 5), 0);
    EXPECT_EQ(QPlaybackCommonCtrl::SoundLevelAt(55, 55, 5), 5);
}

TEST(EmapPlaybackPopup, VolumePositions)
{
    EXPECT_EQ(QPlaybackCommonCtrl::VolumeLevel(65535), 5);
    EXPECT_EQ(QPlaybackCommonCtrl::VolumeLevel(13107), 1);
    EXPECT_EQ(QPlaybackCommonCtrl::VolumeLevel(13106), 0);
    EXPECT_EQ(QPlaybackCommonCtrl::VolumeLevel(0), 0);
    EXPECT_EQ(QPlaybackCommonCtrl::VolumeLevel(-1), 0);
}

TEST(EmapPlaybackPopup, ErrorTexts)
{
    EXPECT_EQ(QPlaybackCommonCtrl::QueryErrorText(-7308), QStringLiteral("Query busy"));
    EXPECT_EQ(QPlaybackCommonCtrl::QueryErrorText(-7303), QStringLiteral("No Record"));
    EXPECT_EQ(QPlaybackCommonCtrl::QueryErrorText(-7001), QStringLiteral("Query with invalid parameter"));
    EXPECT_TRUE(QPlaybackCommonCtrl::QueryErrorText(-1).startsWith(QStringLiteral("Query Error Reasson:")));
    EXPECT_EQ(QPlaybackCommonCtrl::PlaybackErrorText(7), QStringLiteral("No right to playback"));
    EXPECT_EQ(QPlaybackCommonCtrl::PlaybackErrorText(316), QStringLiteral("SS service unavaliable"));
    EXPECT_EQ(QPlaybackCommonCtrl::PlaybackErrorText(1000527), QStringLiteral("SS service reconnect"));
    EXPECT_TRUE(QPlaybackCommonCtrl::PlaybackErrorText(99).startsWith(QStringLiteral("Playback Error Reason:")));
}

TEST(EmapPlaybackPopup, FilesClippedToTheQuery)
{
    const int64_t h = 3600, qb = 9 * h, qe = 18 * h;
    const struct {
        int64_t fb, fe;
        bool in;
        int64_t b, e;
    } cases[] = {{8 * h, 10 * h, true, 9 * h, 10 * h},   {19 * h, 20 * h, false, 0, 0},
                 {7 * h, 20 * h, true, 9 * h, 18 * h},   {10 * h, 11 * h, true, 10 * h, 11 * h},
                 {17 * h, 19 * h, true, 17 * h, 18 * h}, {5 * h, 6 * h, false, 0, 0}};
    for (const auto& c : cases) {
        int64_t b = 0, e = 0;
        ASSERT_EQ(QPlaybackCommonCtrl::ClipRange(qb, qe, c.fb, c.fe, &b, &e), c.in) << c.fb;
        if (c.in) {
            EXPECT_EQ(b, c.b);
            EXPECT_EQ(e, c.e);
        }
    }
}

RecordFileItem File(int type, int64_t b, int64_t e)
{
    RecordFileItem f;
    f.byCode = 3;
    f.nValue2 = type;
    f.nBeginTime = uint32_t(b);
    f.nEndTime = uint32_t(e);
    return f;
}

// A snapshot manager whose captures give the result asked for.
struct SnapResult : ISnapPic {
    void Release() override {}
    void SetShowSnapDialog(bool) override {}
    void SetMultiCaptureParam(int, int) override {}
    void SetPicPath(QString) override {}
    void SetPicFormat(int) override {}
    int SetFtpPath(QString) override { return 0; }
    int SetFtpUser(QString) override { return 0; }
    int SetFtpPassword(QString) override { return 0; }
    int SingleCapPic(SnapPicInfo, int) override { return result; }
    int MultiCapPic(SnapPicInfo, int) override { return -1; }
    QMetaObject::Connection ConnectUploadPicInfo(QObject*, std::function<void(QString)>, Qt::ConnectionType) override
    {
        return {};
    }
    int result = 0;
};

// The components of the pop-ups that the tests do not look at.
struct Others {
    char entity = 0;
    querytest::FakeQueryComponent query;
    testkit::ClientInitStub login;
    SnapResult snap;
    int Init(QPlaybackCommonCtrl& popup, IDeviceInfoComponent* org, IPlaybackComponent* playback,
             IRenderComponent* render, IOprLogHandleComponent* log)
    {
        return popup.Init(reinterpret_cast<Pavo::IPavoEntity*>(&entity), org, playback, render, &query, &login, &snap,
                          log);
    }
};

struct PopupFixture : ::testing::Test {
    QPushButton* Button(const char* name)
    {
        auto* b = popup.findChild<QPushButton*>(QLatin1String(name));
        EXPECT_TRUE(b) << name;
        return b;
    }
    int64_t Day(int hour) const { return day + hour * 3600; }
    QueryRecFileSet_t Set(std::vector<RecordFileItem> files, int result = 0)
    {
        QueryRecFileSet_t set;
        set.nBeginTime = Day(9);
        set.nEndTime = Day(18);
        RecordFileList list;
        list.nResult = result;
        qstrncpy(list.szChannelId, "1000001$1$0$1", sizeof list.szChannelId);
        list.items = std::move(files);
        list.nCount = int(list.items.size());
        set.lists.push_back(list);
        set.nListCount = 1;
        return set;
    }
    int64_t day = QDateTime(QDate(2026, 12, 29), QTime(0, 0)).toSecsSinceEpoch();
    QPlaybackCommonCtrl popup{7, nullptr, 10, 20};
};

// The bar's canvas coloured like range pictures at a time of day.
bool RangeAt(QPlaybackProgressBar* bar, int64_t t, QColor colour)
{
    bar->Redraw();
    const QPixmap* canvas = bar->Canvas();
    if (!canvas)
        return false;
    const QImage img = canvas->toImage();
    const int x = bar->XOfTime(QNoDstDateTime::fromTime_t(uint(t)));
    for (int y = 0; y < img.height(); ++y) {
        const QColor c = img.pixelColor(qBound(0, x, img.width() - 1), y);
        if (qAbs(c.red() - colour.red()) < 30 && qAbs(c.green() - colour.green()) < 30 &&
            qAbs(c.blue() - colour.blue()) < 30)
            return true;
    }
    return false;
}

TEST_F(PopupFixture, FormStartsIdle)
{
    popup.resize(302, 340);
    EXPECT_EQ(popup.objectName(), QStringLiteral("QPlaybackCommonCtrl"));
    auto* play = popup.findChild<QPushButton*>(QStringLiteral("m_btnEmapPlay"));
    auto* speed = popup.findChild<QSlider*>(QStringLiteral("m_sliderSpeed"));
    ASSERT_TRUE(play && speed);
    EXPECT_FALSE(play->isEnabled());
    EXPECT_FALSE(speed->isEnabled());
    EXPECT_EQ(speed->value(), 5);
    EXPECT_EQ(popup.findChild<QLabel*>(QStringLiteral("m_labelSpeed"))->text(), QStringLiteral("1X"));
}

TEST_F(PopupFixture, WholeSetOfAChannelDrawnAndKept)
{
    popup.resize(302, 340);
    popup.ProgressBar()->resize(298, 18);
    // Type 12 draws as type 2 (red), type 8 has no picture, the 19:00 file lies outside.
    const QueryRecFileSet_t set = Set(
        {File(1, Day(8), Day(10)), File(12, Day(12), Day(14)), File(8, Day(15), Day(16)), File(1, Day(19), Day(20))});
    popup.OnQueryInfoNotify(&set);
    BaseWndInfo info;
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    EXPECT_EQ(info.mapRecordFiles.size(), 4u);
    EXPECT_EQ(info.nFirstBegin, Day(8));
    EXPECT_EQ(info.nLastEnd, Day(20));
    EXPECT_EQ(popup.FileCounter(), 4);
    QPlaybackProgressBar* bar = popup.ProgressBar();
    EXPECT_TRUE(RangeAt(bar, Day(9) + 1800, Qt::green));
    EXPECT_FALSE(RangeAt(bar, Day(8) + 1800, Qt::green));
    EXPECT_TRUE(RangeAt(bar, Day(13), Qt::red));
    EXPECT_FALSE(RangeAt(bar, Day(19) + 1800, Qt::green));

    // A second set takes new file ids from the same counter.
    const QueryRecFileSet_t again = Set({File(1, Day(10), Day(11))});
    popup.OnQueryInfoNotify(&again);
    EXPECT_EQ(popup.FileCounter(), 5);
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    EXPECT_EQ(info.mapRecordFiles.begin()->first, 4);
    EXPECT_EQ(popup.OnQueryInfo(), -1);
}

TEST_F(PopupFixture, TheLastFilesEndStopsItsWindow)
{
    Others others;
    DeviceInfoFake org;
    alarmtest::PlaybackLog playback;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    ASSERT_EQ(others.Init(popup, &org, &playback, &render, &log), 0);
    BaseWndInfo info;
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    info.nSessionId = 42;
    info.nPlayState = PLAY_PLAYING;
    ASSERT_EQ(popup.PlayWnd()->SetWndInfo(0, info), 0);
    popup.resize(302, 340);
    popup.ProgressBar()->resize(298, 18);
    popup.ProgressBar()->SetCenterTime(QNoDstDateTime::fromTime_t(uint(Day(12))));
    popup.ProgressBar()->AddRecordRange(1, Day(0), Day(23));
    ASSERT_TRUE(RangeAt(popup.ProgressBar(), Day(12), Qt::green));
    QSignalSpy finished(popup.PlayWnd(), &QTimePlayBackWnd::sgnPlayFinish);
    // The component reports through the pop-up's listener, from its own thread.
    auto* bridge = popup.findChild<QPlayBackListener*>();
    ASSERT_TRUE(bridge);
    std::thread([bridge] { bridge->OnLastPlaybackOver(43, 1, 3, bridge); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    EXPECT_EQ(info.nPlayState, 1);
    std::thread([bridge] { bridge->OnLastPlaybackOver(42, 1, 3, bridge); }).join();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished[0][0].toInt(), 0);
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    EXPECT_EQ(info.nPlayState, 0);
    EXPECT_EQ(info.nSessionId, -1);
    EXPECT_EQ(std::count(playback.calls.begin(), playback.calls.end(), "CloseStream"), 1);
    // Nothing plays any more: the bar is cleared and the stop button goes grey.
    auto* stop = popup.findChild<QPushButton*>(QStringLiteral("m_btnStop"));
    ASSERT_TRUE(stop);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !RangeAt(popup.ProgressBar(), Day(12), Qt::green); }, 5000));
    EXPECT_FALSE(stop->isEnabled());
    popup.UnInit();
}

TEST_F(PopupFixture, SnapshotsAreQueuedWithoutANoticeOfTheirResult)
{
    struct Org : DeviceInfoFake {
        int GetChnlDeviceInfo(const char*, DeviceInfo* out) override
        {
            out->strDeviceId = "1000001";
            return 0;
        }
    } org;
    Others others;
    alarmtest::PlaybackLog playback;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    ASSERT_EQ(others.Init(popup, &org, &playback, &render, &log), 0);
    BaseWndInfo info;
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    info.strChannelId = QStringLiteral("1000001$1$0$1");
    info.nPlayState = PLAY_PLAYING;
    info.nPort = 3;
    ASSERT_EQ(popup.PlayWnd()->SetWndInfo(0, info), 0);
    ASSERT_TRUE(popup.NotifyDlg());
    EXPECT_FALSE(popup.NotifyDlg()->isVisible());
    // The capture is only queued: its sequence number comes back, no notice claims a result.
    others.snap.result = 4;
    EXPECT_EQ(popup.Snapshot(0), 4);
    others.snap.result = -1;
    EXPECT_EQ(popup.Snapshot(0), -1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(popup.NotifyDlg()->isVisible());
    // The result handler itself, which nothing in the pop-up calls.
    popup.OnSavePicResult(true);
    EXPECT_TRUE(popup.NotifyDlg()->isVisible());
    EXPECT_TRUE((QStringList{popup.NotifyDlg()->CurrentNotice()} + popup.NotifyDlg()->Notices())
                    .contains(QStringLiteral("Snap pic Succeed")));
    // A success under the neutral title.
    EXPECT_EQ(popup.NotifyDlg()->TitleText(), QStringLiteral("Notice"));
    popup.OnSavePicResult(false);
    EXPECT_TRUE((QStringList{popup.NotifyDlg()->CurrentNotice()} + popup.NotifyDlg()->Notices())
                    .contains(QStringLiteral("Snap pic Failed")));
    popup.UnInit();
}

TEST_F(PopupFixture, TheSoundOfAPlayingWindowComesBackOnAClick)
{
    Others others;
    DeviceInfoFake org;
    alarmtest::PlaybackLog playback;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    ASSERT_EQ(others.Init(popup, &org, &playback, &render, &log), 0);
    BaseWndInfo info;
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    info.nSessionId = 42;
    info.nPlayState = PLAY_PLAYING;
    info.nPort = 3;
    info.bSoundOn = true;
    ASSERT_EQ(popup.PlayWnd()->SetWndInfo(0, info), 0);
    popup.PlayWnd()->SetFocusWnd(0);
    render.calls.clear();
    emit popup.PlayWnd()->sgnWndClick(0, 5, 5);
    EXPECT_NE(std::find(render.calls.begin(), render.calls.end(), "OpenSound"), render.calls.end());
    // A click elsewhere moves the focus there; outside the grid's windows it is ignored.
    const auto focus = [&] {
        int index = -1;
        popup.PlayWnd()->GetFocusWnd(&index, nullptr);
        return index;
    };
    popup.PlayWnd()->SetSplitNum(4);
    emit popup.PlayWnd()->sgnWndClick(2, 5, 5);
    EXPECT_EQ(focus(), 2);
    emit popup.PlayWnd()->sgnWndClick(7, 5, 5);
    EXPECT_EQ(focus(), 2);
    popup.UnInit();
}

TEST_F(PopupFixture, SoundButtonsSwitchTheFocusWindowPlayingOrPaused)
{
    Others others;
    DeviceInfoFake org;
    alarmtest::PlaybackLog playback;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    ASSERT_EQ(others.Init(popup, &org, &playback, &render, &log), 0);
    for (int state : {PLAY_PLAYING, PLAY_PAUSED}) {
        BaseWndInfo info;
        ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
        info.nSessionId = 42;
        info.nPlayState = state;
        info.nPort = 3;
        info.bSoundOn = false;
        ASSERT_EQ(popup.PlayWnd()->SetWndInfo(0, info), 0);
        popup.PlayWnd()->SetFocusWnd(0);
        render.calls.clear();
        emit Button("m_btnCloseAudio")->clicked();
        EXPECT_NE(std::find(render.calls.begin(), render.calls.end(), "OpenSound"), render.calls.end()) << state;
        ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
        EXPECT_TRUE(info.bSoundOn) << state;
        emit Button("m_btnOpenAudio")->clicked();
        ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
        EXPECT_FALSE(info.bSoundOn) << state;
    }
    popup.UnInit();
}

// Platform reactions: a deleted device, a device gone offline and the central server's loss
// stop the windows they concern, each with its text.
TEST_F(PopupFixture, DeletedOrOfflineDevicesAndTheServersLossStopTheirWindows)
{
    struct Org : DeviceInfoFake {
        int GetDeviceStatus(const char* id, int* status) override
        {
            *status = std::string(id) == "1000001" ? offline : 1;
            return 0;
        }
        int offline = 2;
    } org;
    Others others;
    alarmtest::PlaybackLog playback;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    ASSERT_EQ(others.Init(popup, &org, &playback, &render, &log), 0);
    popup.PlayWnd()->SetSplitNum(4);
    struct Window {
        const char* channel;
        int state;
        int source;
    } windows[] = {{"1000001$1$0$1", PLAY_PLAYING, 2},
                   {"1000002$1$0$1", PLAY_PLAYING, 2},
                   {"1000001$1$0$2", PLAY_IDLE, 2},
                   {"1000001$1$0$3", PLAY_PAUSED, 1}};
    const auto place = [&] {
        for (int i = 0; i < 4; ++i) {
            BaseWndInfo info;
            ASSERT_EQ(popup.PlayWnd()->GetWndInfo(i, &info), 0);
            info.strChannelId = QLatin1String(windows[i].channel);
            info.nPlayState = windows[i].state;
            info.nRecordSource = windows[i].source;
            info.nSessionId = 40 + i;
            ASSERT_EQ(popup.PlayWnd()->SetWndInfo(i, info), 0);
            popup.PlayWnd()->SetWndText(i, QString());
        }
    };
    const auto texts = [&] {
        QStringList t;
        for (int i = 0; i < 4; ++i)
            t << popup.PlayWnd()->SmartWnd()->Cell(i)->Text();
        return t;
    };
    const auto state = [&](int i) {
        BaseWndInfo info;
        popup.PlayWnd()->GetWndInfo(i, &info);
        return info.nPlayState;
    };

    place();
    EXPECT_EQ(popup.OnDeviceDelete("1000001", 2), 0); // not a deletion
    EXPECT_EQ(texts(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(popup.OnDeviceDelete("1000001", 1), 0);
    EXPECT_EQ(texts(), (QStringList{"Device Delete", "", "", "Device Delete"}));
    EXPECT_EQ(state(0), PLAY_IDLE);
    EXPECT_EQ(state(1), PLAY_PLAYING);

    // Offline (status 0 or 2) stops only what plays from the device's own storage.
    for (int status : {0, 2}) {
        place();
        org.offline = status;
        EXPECT_EQ(popup.OnDeviceStatusChange("1000001", 2), -1) << status; // not a device node
        EXPECT_EQ(texts(), (QStringList{"", "", "", ""})) << status;
        EXPECT_EQ(popup.OnDeviceStatusChange("1000001", 1), 0) << status;
        EXPECT_EQ(texts(), (QStringList{"Device is offline", "", "", ""})) << status;
        EXPECT_EQ(state(3), PLAY_PAUSED) << status;
    }
    place();
    org.offline = 1;
    EXPECT_EQ(popup.OnDeviceStatusChange("1000001", 1), -1);
    EXPECT_EQ(texts(), (QStringList{"", "", "", ""}));

    place();
    EXPECT_EQ(popup.OnCmsOffline(), 0);
    EXPECT_EQ(texts(), (QStringList{"CMS is offline", "CMS is offline", "CMS is offline", "CMS is offline"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(state(i), PLAY_IDLE) << i;
    popup.UnInit();
}

TEST_F(PopupFixture, FailedQueryAndNullSetKeepTheWindowEmpty)
{
    popup.OnQueryInfoNotify(nullptr);
    EXPECT_EQ(popup.OnQueryInfo(), -1);
    const QueryRecFileSet_t none = Set({}, -7303);
    popup.OnQueryInfoNotify(&none);
    BaseWndInfo info;
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    EXPECT_TRUE(info.mapRecordFiles.empty());
    EXPECT_EQ(popup.FileCounter(), 0);
}

TEST_F(PopupFixture, CloseSignalsOnceWithTheLowWord)
{
    QPlaybackCommonCtrl big((qint64(5) << 32) | 9, nullptr, 0, 0);
    QSignalSpy spy(&big, &QPlaybackCommonCtrl::SgnClosePlayback);
    big.show();
    big.OnClose();
    big.close();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 9);
}

TEST_F(PopupFixture, QueryRequestFromThePageEntry)
{
    EMapOpenRecord entry;
    entry.channelId = "1000001$1$0$1";
    entry.beginTime = "2026-12-29 09:00:00";
    entry.endTime = "2026-12-29 18:00:00";
    entry.source = 3;
    RecordQueryItem condition;
    popup.FillQueryRequest(entry, &condition);
    popup.FillQueryRequest(entry, nullptr);
    EXPECT_STREQ(condition.szChannelId, "1000001$1$0$1");
    EXPECT_EQ(condition.nRecordSource, 3);
    EXPECT_EQ(condition.nRecordType, 0);
    EXPECT_EQ(condition.nBeginTime, Day(9));
    EXPECT_EQ(condition.nEndTime, Day(18));
    // Without its components the pop-up has no subscriber of its own to name.
    EXPECT_EQ(condition.pSubscriber, nullptr);
}

TEST_F(PopupFixture, QueryRequestNamesThePopupsSubscriber)
{
    Others others;
    DeviceInfoFake org;
    alarmtest::PlaybackLog playback;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    ASSERT_EQ(others.Init(popup, &org, &playback, &render, &log), 0);
    EMapOpenRecord entry;
    entry.channelId = "1000001$1$0$1";
    entry.beginTime = "2026-12-29 09:00:00";
    entry.endTime = "2026-12-29 18:00:00";
    RecordQueryItem condition;
    popup.FillQueryRequest(entry, &condition);
    ASSERT_NE(condition.pSubscriber, nullptr);
    // What the engine answers there reaches the pop-up's window.
    QueryRecFileSet_t set = Set({File(1, Day(10), Day(11))});
    condition.pSubscriber->QueryInfoNotify(&set);
    BaseWndInfo info;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return popup.PlayWnd()->GetWndInfo(0, &info) == 0 && info.mapRecordFiles.size() == 1; }, 5000));
    popup.UnInit();
}

// A double-click on the bar inside a record file of the query plays from that time to the
// query's end and starts the position timer; between files it says so; outside the query
// (its end included) and without components it does nothing.
TEST_F(PopupFixture, ADoubleClickOnTheBarPlaysFromThatTime)
{
    EMapOpenRecord entry;
    entry.channelId = "1000001$1$0$1";
    entry.beginTime = "2026-12-29 09:00:00";
    entry.endTime = "2026-12-29 18:00:00";
    const QueryRecFileSet_t set = Set({File(1, Day(8), Day(10)), File(1, Day(12), Day(14))});
    QStringList boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            boxes << box->m_txtMsg->text();
            box->m_btnOk->click();
        }
    });
    answer.start(10);
    const auto jump = [](QPlaybackCommonCtrl& p, int64_t t) {
        emit p.ProgressBar()->doubleclickSignal(p.ProgressBar(), QNoDstDateTime::fromTime_t(uint(t)));
    };

    // Without its components the pop-up does not answer a double-click.
    {
        QPlaybackCommonCtrl bare{8, nullptr, 10, 20};
        RecordQueryItem condition;
        bare.FillQueryRequest(entry, &condition);
        bare.OnQueryInfoNotify(&set);
        jump(bare, Day(11));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    }

    Others others;
    DeviceInfoFake org;
    alarmtest::PlaybackLog playback;
    playback.sessionId = 5;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    ASSERT_EQ(others.Init(popup, &org, &playback, &render, &log), 0);
    RecordQueryItem condition;
    popup.FillQueryRequest(entry, &condition);
    popup.OnQueryInfoNotify(&set);
    const auto window = [&] {
        BaseWndInfo info;
        popup.PlayWnd()->GetWndInfo(0, &info);
        return info;
    };
    ASSERT_EQ(window().nPlayState, PLAY_PLAYING);
    ASSERT_EQ(window().nStreamStart, Day(9));
    ASSERT_FALSE(popup.TimerRunning());

    const struct {
        int64_t at;
        bool plays;
        const char* box;
    } rows[] = {{Day(12), true, nullptr},         {Day(13) + 600, true, nullptr},
                {Day(14), true, nullptr},         {Day(18), false, nullptr},
                {Day(9) - 1, false, nullptr},     {Day(9), true, nullptr},
                {Day(11), false, "No record at this time"}};
    for (const auto& row : rows) {
        boxes.clear();
        const int64_t before = window().nStreamStart;
        jump(popup, row.at);
        EXPECT_EQ(window().nStreamStart, row.plays ? row.at : before) << row.at - day;
        EXPECT_EQ(boxes, row.box ? QStringList{QLatin1String(row.box)} : QStringList()) << row.at - day;
        if (row.plays) {
            EXPECT_EQ(window().nPlayState, PLAY_PLAYING) << row.at - day;
            EXPECT_EQ(window().nQueryEnd, Day(18)) << row.at - day;
            EXPECT_TRUE(popup.TimerRunning()) << row.at - day;
        }
    }
    popup.UnInit();
}

// A playing window 0 on port 3 of session 42, with the focus.
struct PlayingPopup : PopupFixture {
    void SetUp() override
    {
        ASSERT_EQ(others.Init(popup, &org, &playback, &render, &log), 0);
        BaseWndInfo info;
        ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
        info.strChannelId = QStringLiteral("1000001$1$0$1");
        info.nSessionId = 42;
        info.nPlayState = PLAY_PLAYING;
        info.nPort = 3;
        ASSERT_EQ(popup.PlayWnd()->SetWndInfo(0, info), 0);
        popup.PlayWnd()->SetFocusWnd(0);
        render.calls.clear();
    }
    void TearDown() override { popup.UnInit(); }
    void SetState(int state)
    {
        BaseWndInfo info;
        popup.PlayWnd()->GetWndInfo(0, &info);
        info.nPlayState = state;
        popup.PlayWnd()->SetWndInfo(0, info);
    }
    size_t Calls(const char* name) const { return size_t(std::count(render.calls.begin(), render.calls.end(), name)); }
    Others others;
    DeviceInfoFake org;
    alarmtest::PlaybackLog playback;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
};

TEST_F(PlayingPopup, SpeedRefusalsAndLabel)
{
    auto* label = popup.findChild<QLabel*>(QStringLiteral("m_labelSpeed"));
    ASSERT_TRUE(label);
    const struct {
        int level, window, result;
        const char* label;
    } rows[] = {{9, 0, 0, "16X"}, {0, 0, -2, "16X"}, {10, 0, -2, "16X"}, {-1, 0, -2, "16X"},
                {3, 5, -1, "16X"}, {3, -1, -1, "16X"}, {1, 0, 0, "1/16X"}};
    for (const auto& row : rows) {
        EXPECT_EQ(popup.SetSpeed(row.level, row.window), row.result) << row.level << " " << row.window;
        EXPECT_EQ(label->text(), QLatin1String(row.label)) << row.level << " " << row.window;
    }
    BaseWndInfo info;
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    EXPECT_EQ(info.nSpeed, 64);
}

TEST_F(PlayingPopup, VolumeOnlyWhilePlaying)
{
    EXPECT_EQ(popup.OnSliderSound(-1), -2);
    EXPECT_EQ(Calls("SetVolume"), 0u);
    for (int state : {PLAY_IDLE, PLAY_PAUSED, PLAY_STEPPING}) {
        SetState(state);
        EXPECT_EQ(popup.OnSliderSound(3), 0) << state;
        EXPECT_EQ(Calls("SetVolume"), 0u) << state;
    }
    SetState(PLAY_PLAYING);
    EXPECT_EQ(popup.OnSliderSound(3), 0);
    EXPECT_EQ(Calls("SetVolume"), 1u);
    // The grid refuses a level above 5.
    EXPECT_EQ(popup.OnSliderSound(6), -1);
    EXPECT_EQ(Calls("SetVolume"), 1u);
}

TEST_F(PlayingPopup, SoundOnBeforeAStopComesBackWithTheFirstPicture)
{
    BaseWndInfo info;
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    info.bPendingSound = true;
    info.nPendingVolume = 30000;
    ASSERT_EQ(popup.PlayWnd()->SetWndInfo(0, info), 0);
    auto* bridge = popup.findChild<QPlayBackListener*>();
    ASSERT_TRUE(bridge);
    // Another session's first data leaves the window as it is.
    std::thread([bridge] { bridge->OnStreamRunState(0, 82, 41, 1, bridge); }).join();
    QTest::qWait(50);
    EXPECT_EQ(Calls("EnablePortAudio"), 0u);
    std::thread([bridge] { bridge->OnStreamRunState(0, 82, 42, 1, bridge); }).join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Calls("EnablePortAudio") == 1; }, 5000));
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    EXPECT_TRUE(info.bSoundOn);
    EXPECT_FALSE(info.bPendingSound);
    EXPECT_EQ(info.nPendingVolume, -1);
    // Sound on shows the button that turns it off.
    auto* open = popup.findChild<QPushButton*>(QStringLiteral("m_btnOpenAudio"));
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->isHidden());
    // A later first data has no mark left to act on.
    std::thread([bridge] { bridge->OnStreamRunState(0, 82, 42, 1, bridge); }).join();
    QTest::qWait(50);
    EXPECT_EQ(Calls("EnablePortAudio"), 1u);
}

// Play and pause run one toggle; an idle window that cannot start shows "No Record";
// stop and the single frame leave a window without record files alone but for its text.
TEST_F(PlayingPopup, PlayPauseStopAndSingleFrame)
{
    const auto state = [&] {
        BaseWndInfo info;
        popup.PlayWnd()->GetWndInfo(0, &info);
        return info.nPlayState;
    };
    const auto text = [&] { return popup.PlayWnd()->SmartWnd()->Cell(0)->Text(); };
    const auto played = [&](const char* call) {
        return size_t(std::count(playback.calls.begin(), playback.calls.end(), call));
    };
    emit Button("m_btnEmapPause")->clicked();
    EXPECT_EQ(state(), PLAY_PAUSED);
    EXPECT_EQ(played("PauseStream"), 1u);
    emit Button("m_btnEmapPause")->clicked(); // paused: the same toggle resumes
    EXPECT_EQ(state(), PLAY_PLAYING);
    EXPECT_EQ(played("ContinueStream"), 1u);
    emit Button("m_btnEmapPlay")->clicked(); // playing: pauses
    EXPECT_EQ(state(), PLAY_PAUSED);
    emit Button("m_btnEmapPlay")->clicked();
    EXPECT_EQ(state(), PLAY_PLAYING);
    EXPECT_EQ(popup.PlayOrPause(5), -1);

    // No query span: the idle window cannot start.
    SetState(PLAY_IDLE);
    EXPECT_NE(popup.PlayOrPause(0), 0);
    EXPECT_EQ(text(), QStringLiteral("No Record"));
    EXPECT_EQ(state(), PLAY_IDLE);

    // Without record files the frame button does nothing and stop only clears the text.
    SetState(PLAY_PAUSED);
    emit Button("m_btnFrameForward")->clicked();
    EXPECT_EQ(state(), PLAY_PAUSED);
    EXPECT_EQ(Calls("StepPort"), 0u);
    ASSERT_EQ(text(), QStringLiteral("No Record"));
    emit Button("m_btnStop")->clicked();
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(played("CloseStream"), 0u);
}

TEST_F(PopupFixture, LeftDoubleClickMaximisesAndRestores)
{
    popup.show();
    popup.move(40, 30);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    const QRect normal = popup.geometry();
    ASSERT_EQ(normal.size(), QSize(302, 340));
    const QRect area = popup.screen()->availableGeometry();
    QTest::mouseDClick(&popup, Qt::RightButton, Qt::NoModifier, QPoint(100, 10));
    EXPECT_FALSE(popup.IsMaximised());
    EXPECT_EQ(popup.geometry(), normal);
    QTest::mouseDClick(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    EXPECT_TRUE(popup.IsMaximised());
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup.geometry() == area; }, 2000)) << popup.geometry().width();
    // Restored to the place it was made at (10, 20), not where it was dragged.
    QTest::mouseDClick(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    EXPECT_FALSE(popup.IsMaximised());
    const QRect made(10, 20, 302, 340);
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup.geometry() == made; }, 2000)) << popup.geometry().x();
}

} // namespace

namespace {

// The multi-channel pop-up reads its source from "Localcfg.ini" of the working directory.
struct MultiPopup : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }
    void WriteIni(const char* text)
    {
        QFile f(QDir::current().filePath(QStringLiteral("Localcfg.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QTemporaryDir dir;
    QString previous;
};

TEST_F(MultiPopup, SourceFromTheSettings)
{
    const struct {
        const char* ini;
        int source;
        bool centre;
    } cases[] = {{"", 3, true},
                 {"[LinkRecord]\nRecordSource=1\n", 1, false},
                 {"[LinkRecord]\nRecordSource=2\n", 2, false},
                 {"[LinkRecord]\nRecordSource=3\n", 3, true}};
    int n = 0;
    for (const auto& c : cases) {
        // A directory per case: settings files of equal size written within one
        // clock tick look unchanged to the settings cache.
        const QString caseDir = dir.filePath(QString::number(n++));
        ASSERT_TRUE(QDir().mkpath(caseDir));
        QDir::setCurrent(caseDir);
        WriteIni(c.ini);
        QMultiPlaybackCommonctrl popup(3, nullptr);
        EXPECT_EQ(popup.RecordSource(), c.source) << c.ini;
        EXPECT_EQ(popup.CenterButton()->isChecked(), c.centre) << c.ini;
        EXPECT_EQ(popup.DeviceButton()->isChecked(), !c.centre) << c.ini;
        EXPECT_EQ(popup.size(), QSize(511, 397));
    }
}

TEST_F(MultiPopup, EveryRequestOfTheListCountsInTheTitle)
{
    WriteIni("");
    struct Org : DeviceInfoFake {
        int GetChnlInfo(const char* id, ChannelInfo* out, int) override
        {
            out->strName = std::string("Lane ") + id;
            return std::string(id) == "B" ? -1 : 0;
        }
    } org;
    Others others;
    alarmtest::PlaybackLog playback;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    QMultiPlaybackCommonctrl popup(3, nullptr);
    ASSERT_EQ(others.Init(popup, &org, &playback, &render, &log), 0);
    QList<QMultiPlaybackCommonctrl::Request> requests;
    for (const char* id : {"A", "B", "C", "D", "E", "F"}) {
        QMultiPlaybackCommonctrl::Request r;
        r.begin = 1000;
        r.end = 2000;
        r.channel = QString::fromLatin1(id);
        requests << r;
    }
    EXPECT_EQ(popup.QueryAndPlay(requests), 0);
    EXPECT_EQ(popup.TitleText(), QStringLiteral("1:Lane A,3:Lane C,4:Lane D,5:Lane E,6:Lane F"));
    popup.UnInit();
}

TEST_F(MultiPopup, SwitchWithoutComponentsIsUndoneAndNotKept)
{
    WriteIni("");
    QMultiPlaybackCommonctrl popup(3, nullptr);
    // The checked button again: nothing happens.
    popup.CenterButton()->click();
    EXPECT_EQ(popup.RecordSource(), 3);
    // Without a playback component the new query fails: the choice goes back.
    popup.DeviceButton()->click();
    EXPECT_EQ(popup.RecordSource(), 3);
    EXPECT_TRUE(popup.CenterButton()->isChecked());
    QFile f(dir.filePath(QStringLiteral("Localcfg.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("RecordSource"));
    EXPECT_EQ(popup.SetWndCount(0), -1);
    EXPECT_EQ(popup.SetWndCount(1), 0);
    EXPECT_EQ(popup.PlayWnd()->GetSplitNum(), 1);
}

} // namespace

TEST_F(PopupFixture, EveryOneOfTheEightComponentsIsNeeded)
{
    DeviceInfoFake org;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    for (int missing = 0; missing < 8; ++missing) {
        Others others;
        alarmtest::PlaybackLog playback;
        QPlaybackCommonCtrl one(1, nullptr, 0, 0);
        auto pick = [&](int i, auto* real) { return i == missing ? nullptr : real; };
        EXPECT_EQ(one.Init(pick(0, reinterpret_cast<Pavo::IPavoEntity*>(&others.entity)),
                           pick(1, static_cast<IDeviceInfoComponent*>(&org)),
                           pick(2, static_cast<IPlaybackComponent*>(&playback)),
                           pick(3, static_cast<IRenderComponent*>(&render)),
                           pick(4, static_cast<IQueryComponent*>(&others.query)),
                           pick(5, static_cast<IClientInitComponent*>(&others.login)),
                           pick(6, static_cast<ISnapPic*>(&others.snap)),
                           pick(7, static_cast<IOprLogHandleComponent*>(&log))),
                  -1)
            << missing;
        EXPECT_EQ(playback.listener, nullptr) << missing;
    }
}

TEST_F(MultiPopup, RecordsComeThroughThePopupsOwnSubscriber)
{
    WriteIni("");
    DeviceInfoFake org;
    Others others;
    alarmtest::PlaybackLog playback;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    QMultiPlaybackCommonctrl popup(3, nullptr);
    ASSERT_EQ(others.Init(popup, &org, &playback, &render, &log), 0);
    QMultiPlaybackCommonctrl::Request r;
    r.begin = 1000;
    r.end = 9000;
    r.channel = QStringLiteral("1000001$1$0$1");
    ASSERT_EQ(popup.QueryAndPlay({r}), 0);
    ASSERT_EQ(others.query.records.size(), 1u);
    IQuerySubsscriber* subscriber = others.query.records[0][0].pSubscriber;
    ASSERT_NE(subscriber, nullptr);

    // The answer, from the query component's thread, lands in the channel's window.
    auto* set = new QueryRecFileSet_t;
    set->nBeginTime = 1000;
    set->nEndTime = 9000;
    RecordFileList list;
    list.nResult = 0;
    qstrncpy(list.szChannelId, "1000001$1$0$1", sizeof list.szChannelId);
    RecordFileItem f;
    f.byCode = 3;
    f.nValue2 = 1;
    f.nBeginTime = 2000;
    f.nEndTime = 3000;
    list.items.push_back(f);
    list.nCount = 1;
    set->lists.push_back(list);
    set->nListCount = 1;
    std::thread([subscriber, set] { subscriber->QueryInfoNotify(set); }).join();
    delete set;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            BaseWndInfo info;
            return popup.PlayWnd()->GetWndInfo(0, &info) == 0 && info.mapRecordFiles.size() == 1;
        },
        5000));
    // Answered: closing cancels nothing.
    popup.UnInit();
    EXPECT_EQ(others.query.cancels, 0);
}

TEST_F(MultiPopup, ClosingWhileItsQueryRunsCancelsIt)
{
    WriteIni("");
    DeviceInfoFake org;
    Others others;
    alarmtest::PlaybackLog playback;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    auto* popup = new QMultiPlaybackCommonctrl(3, nullptr);
    ASSERT_EQ(others.Init(*popup, &org, &playback, &render, &log), 0);
    QMultiPlaybackCommonctrl::Request r;
    r.begin = 1000;
    r.end = 9000;
    r.channel = QStringLiteral("1000001$1$0$1");
    ASSERT_EQ(popup->QueryAndPlay({r}), 0);
    delete popup;
    EXPECT_EQ(others.query.cancels, 1);
}

TEST_F(PopupFixture, BarOnWhiteWithANarrowPlayMark)
{
    popup.resize(302, 340);
    QPlaybackProgressBar* bar = popup.ProgressBar();
    bar->resize(298, 18);
    bar->SetCenterTime(QNoDstDateTime::fromTime_t(uint(Day(12))));
    ASSERT_TRUE(bar->SetPlayTime(QNoDstDateTime::fromTime_t(uint(Day(12)))));
    bar->Redraw();
    ASSERT_TRUE(bar->Canvas());
    const QImage img = bar->Canvas()->toImage();
    // Around the band the canvas is white.
    int white = 0, clear = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            white += img.pixelColor(x, y) == QColor(Qt::white);
            clear += img.pixelColor(x, y).alpha() == 0;
        }
    EXPECT_GT(white, 0);
    EXPECT_EQ(clear, 0);
    int markColumns = 0;
    for (int x = 0; x < img.width(); ++x) {
        bool mark = false;
        for (int y = 0; y < img.height() && !mark; ++y)
            mark = img.pixelColor(x, y) == QColor(Qt::darkRed);
        markColumns += mark;
    }
    // The mark's outline spans its width and one more pixel: 2 for the width of 1 (3 for the default 2).
    EXPECT_EQ(markColumns, 2);
}

TEST_F(PopupFixture, TheNextFileOfASeriesMarksItsWindow)
{
    Others others;
    DeviceInfoFake org;
    alarmtest::PlaybackLog playback;
    alarmtest::RenderLog render;
    ptztest::FakeOprLog log;
    ASSERT_EQ(others.Init(popup, &org, &playback, &render, &log), 0);
    BaseWndInfo info;
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    info.nSessionId = 42;
    info.nPlayState = PLAY_PAUSED;
    info.nSpeed = 4096;
    ASSERT_EQ(popup.PlayWnd()->SetWndInfo(0, info), 0);
    EXPECT_FALSE(info.bSeriesMark);
    auto* bridge = popup.findChild<QPlayBackListener*>();
    ASSERT_TRUE(bridge);
    const uint64_t begin = (uint64_t(7) << 32) | uint64_t(Day(13));
    std::thread([bridge, begin] { bridge->OnCenterNextFilePlay(42, 43, begin, bridge); }).join();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return popup.PlayWnd()->GetWndInfo(0, &info) == 0 && info.nPlayState == PLAY_PLAYING; }, 5000));
    EXPECT_TRUE(info.bSeriesMark);
    EXPECT_EQ(info.nLastPlayTime, Day(13));
    // A marked window comes back at normal speed however it was left.
    info.nPlayState = PLAY_IDLE;
    ASSERT_EQ(popup.PlayWnd()->SetWndInfo(0, info), 0);
    ASSERT_EQ(popup.PlayWnd()->StopSinglePlay(0), 0);
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    EXPECT_EQ(info.nSpeed, 1024);
    popup.UnInit();
}

TEST_F(PlayingPopup, ALateNextFileLeavesAStoppedOrReplacedWindowAlone)
{
    auto* bridge = popup.findChild<QPlayBackListener*>();
    ASSERT_TRUE(bridge);
    BaseWndInfo info;
    // Another playback's report: the window plays on with its own stream.
    std::thread([bridge] { bridge->OnCenterNextFilePlay(41, 50, 1000, bridge); }).join();
    QTest::qWait(50);
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    EXPECT_FALSE(info.bSeriesMark);
    EXPECT_EQ(Calls("RebindPort"), 0u);
    // Stopped by the operator: the report of its old stream comes too late.
    auto* stop = popup.findChild<QPushButton*>(QStringLiteral("m_btnStop"));
    auto* play = popup.findChild<QPushButton*>(QStringLiteral("m_btnEmapPlay"));
    ASSERT_TRUE(stop && play);
    info.mapRecordFiles[0] = qbx::DRef<RecordfileInfo>(new RecordfileInfo("1000001$1$0$1", 0, 0, nullptr));
    ASSERT_EQ(popup.PlayWnd()->SetWndInfo(0, info), 0);
    stop->setEnabled(true);
    stop->click();
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    ASSERT_EQ(info.nPlayState, PLAY_IDLE);
    std::thread([bridge] { bridge->OnCenterNextFilePlay(42, 43, 1000, bridge); }).join();
    QTest::qWait(50);
    ASSERT_EQ(popup.PlayWnd()->GetWndInfo(0, &info), 0);
    EXPECT_EQ(info.nPlayState, PLAY_IDLE);
    EXPECT_FALSE(info.bSeriesMark);
    EXPECT_EQ(info.nLastPlayTime, 0);
    // Play starts it again.
    EXPECT_FALSE(play->isHidden());
}
