// Live windows on real streams: the live-stream and render components with a
// transit module that plays ffmpeg-made camera pictures.
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "FakeDevices.h"
#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "WndFixture.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "sdk/Src/PavoCmdIds.h"
#include "ui/VideoWnd/LiveReconnect.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/RealWndInfo.h"

using namespace Wyn;
using playertest::Near;
using playertest::Sample;
using playertest::WaitFor;

namespace {

struct Camera {
    const char* id;
    const char* colourName;
    QColor colour;
};

const Camera kCameras[] = {{"1000001$1$0$0", "red", QColor(255, 0, 0)},
                           {"1000001$1$0$1", "blue", QColor(0, 0, 255)},
                           {"1000002$1$0$0", "yellow", QColor(255, 255, 0)},
                           {"1000002$1$0$1", "cyan", QColor(0, 255, 255)}};

void Drop(QWidget* grid, QMimeData* mime, const QPoint& pos)
{
    QDragEnterEvent enter(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &enter);
    QDropEvent drop(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &drop);
}

class LiveWnd : public vwtest::LiveFixture {
protected:
    void SetUp() override
    {
        LiveFixture::SetUp();
        if (HasFatalFailure())
            return;
        for (const Camera& c : kCameras)
            ASSERT_TRUE(vwtest::ServeColour(c.id, std::string("cam_") + c.colourName, c.colourName));
    }
};

} // namespace

TEST_F(LiveWnd, FourSplitShowsEachCameraInItsWindowAndADragSwapsTheStreams)
{
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    QSignalSpy first(wnd, &QRealMonitorWnd::sgnRealMonitorFirstStream);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(wnd->OpenVideo(kCameras[i].id, 1, 1, i, 0), 0) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Shows(i, kCameras[i].colour)) << i << " shows " << CellColour(i).name().toStdString();
    ASSERT_TRUE(WaitFor([&] { return first.count() == 4; }));
    EXPECT_EQ(Record(2).nVideoState, RealWndInfo::VideoShown);
    playertest::SaveScreen(wnd, "ui_videownd", "live_4_split");

    std::unique_ptr<QMimeData> mime(wnd->SmartWnd()->CellMimeData(0));
    QRect target;
    wnd->GetWndRect(3, &target, nullptr);
    QSignalSpy changed(wnd, &QRealMonitorWnd::sgnWndChange);
    Drop(wnd->SmartWnd(), mime.get(), target.center());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(Record(0).strCameraId, kCameras[3].id);
    EXPECT_EQ(Record(3).strCameraId, kCameras[0].id);
    EXPECT_EQ(Record(3).nWndIndex, 3);
    EXPECT_TRUE(Shows(0, kCameras[3].colour));
    EXPECT_TRUE(Shows(3, kCameras[0].colour));

    // while a task runs the windows stay where they are
    wnd->SetTaskRunning(true);
    std::unique_ptr<QMimeData> again(wnd->SmartWnd()->CellMimeData(0));
    Drop(wnd->SmartWnd(), again.get(), target.center());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Record(0).strCameraId, kCameras[3].id);
}

TEST_F(LiveWnd, SixteenSplitShowsEveryCamera)
{
    ASSERT_EQ(wnd->SetSplitNum(16), 0);
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(wnd->OpenVideo(kCameras[i % 4].id, 1, 1, i, 0), 0) << i;
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(Shows(i, kCameras[i % 4].colour)) << i << " shows " << CellColour(i).name().toStdString();
    playertest::SaveScreen(wnd, "ui_videownd", "live_16_split");
    QStringList channels;
    EXPECT_EQ(wnd->GetPlayingChannels(&channels, false), 4);
    EXPECT_EQ(wnd->GetPlayingChannels(&channels, true), 16);
}

TEST_F(LiveWnd, CloseReopenAndDeviceOffline)
{
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(wnd->OpenVideo(kCameras[i].id, 1, 1, i, 0), 0);
    ASSERT_TRUE(Shows(1, kCameras[1].colour));

    QSignalSpy closed(wnd, &QRealMonitorWnd::sgnRealStreamCloseResult);
    ASSERT_EQ(wnd->CloseVideoByWnd(1), 0);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0), (QList<QVariant>{QString(kCameras[1].id), 1, 1}));
    EXPECT_TRUE(Record(1).strCameraId.isEmpty());
    EXPECT_EQ(Record(1).nLiveSession, 0);
    EXPECT_TRUE(wnd->IsAnyWndPlaying());

    // closing all keeps the channels for a reopen
    ASSERT_EQ(wnd->CloseAllVideo(0), 0);
    EXPECT_FALSE(wnd->IsAnyWndPlaying());
    EXPECT_EQ(Record(2).strCameraId, kCameras[2].id);
    ASSERT_EQ(wnd->ReOpenAllVideo(1), 0);
    EXPECT_TRUE(Shows(2, kCameras[2].colour));
    EXPECT_EQ(Record(1).nLiveSession, 0);

    // device 1000002 goes offline: its two windows close and say so
    ASSERT_EQ(wnd->OnDeviceOffline("1000002", 0), 0);
    EXPECT_EQ(Record(2).nLiveSession, 0);
    EXPECT_EQ(Record(3).nLiveSession, 0);
    EXPECT_GT(Record(0).nLiveSession, 0);
    EXPECT_EQ(wnd->SmartWnd()->Cell(2)->Text(), "Device is offline");
    ASSERT_EQ(wnd->ReOpenDeviceVideo("1000002"), 0);
    EXPECT_TRUE(Shows(3, kCameras[3].colour));

    // stream switch keeps the former type; a locked window keeps its type
    ASSERT_EQ(wnd->SwitchStreamType(0, 2), 0);
    EXPECT_EQ(Record(0).nStreamType, 2);
    EXPECT_EQ(Record(0).nPrevStreamType, 1);
    wnd->SetInstantPlaybackEnable(true);
    ASSERT_EQ(wnd->OpenVideo(kCameras[0].id, 1, 1, 0, 0), 0);
    EXPECT_EQ(wnd->SwitchStreamType(0, 3), -1);
    EXPECT_EQ(Record(0).nStreamType, 1);
}

TEST_F(LiveWnd, BadWindowsAndRefusedStreamsFailCleanly)
{
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    EXPECT_EQ(wnd->OpenVideo(kCameras[0].id, 1, 1, 64, 0), -7001);
    EXPECT_EQ(wnd->OpenVideo(kCameras[0].id, 1, 1, -5, 0), -7001);
    EXPECT_EQ(wnd->OpenVideo(kCameras[0].id, 0, 1, 0, 0), -1);
    EXPECT_EQ(wnd->OpenVideo("", 1, 1, 0, 0), -1);
    EXPECT_EQ(wnd->CloseVideoByWnd(70), -7001);
    EXPECT_EQ(wnd->SetTrackFlag(64, 1), -1);
    EXPECT_EQ(wnd->SetCellPtzState(true, 4), -1);
    RealWndInfo none;
    EXPECT_EQ(wnd->GetWndInfo(64, &none), -1);
    EXPECT_EQ(none.nWndIndex, -1);

    // a stream the device refuses leaves the window failed, with its channel and a text
    comptest::FileTransit::RefuseNext(kCameras[1].id, 1000427);
    QSignalSpy result(wnd, &QRealMonitorWnd::sgnRealStreamResult);
    ASSERT_EQ(wnd->OpenVideo(kCameras[1].id, 1, 1, 1, 0), 0);
    ASSERT_TRUE(WaitFor([&] { return Record(1).nVideoState == RealWndInfo::VideoFailed; }));
    EXPECT_EQ(Record(1).nLiveSession, 0);
    EXPECT_EQ(Record(1).nPort, 0);
    EXPECT_EQ(Record(1).strCameraId, kCameras[1].id);
    EXPECT_EQ(wnd->SmartWnd()->Cell(1)->Text(), "video request failed");
    ASSERT_EQ(result.count(), 1);
    EXPECT_EQ(result.at(0).at(2).toLongLong(), 1000427);
    EXPECT_FALSE(wnd->IsAnyWndPlaying());

    QRealMonitorWnd bare;
    bare.CreateWnds(4);
    EXPECT_EQ(bare.OpenVideo(kCameras[0].id, 1, 1, 0, 0), -7001);
    EXPECT_EQ(bare.SetStreamComponents(nullptr, &render), -7001);
}

TEST_F(LiveWnd, MouseSimulatedPtzAndRangeFollowTheCamerasWindows)
{
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    ASSERT_EQ(wnd->OpenVideo(kCameras[0].id, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->OpenVideo(kCameras[0].id, 1, 1, 2, 0), 0);
    ASSERT_EQ(wnd->SetPtzMouseSimulate(true, -1, kCameras[0].id), 0);
    EXPECT_TRUE(wnd->SmartWnd()->CellMousePtz(0));
    EXPECT_TRUE(wnd->SmartWnd()->CellMousePtz(2));
    EXPECT_FALSE(wnd->SmartWnd()->CellMousePtz(1));
    EXPECT_EQ(wnd->SetPtzMouseSimulate(true, -1, "unknown"), -1);

    QSignalSpy step(wnd, &QRealMonitorWnd::sgnPtzDirectStep);
    QRect r;
    wnd->GetWndRect(2, &r, nullptr);
    QTest::mousePress(wnd->SmartWnd(), Qt::LeftButton, Qt::NoModifier, r.topLeft() + QPoint(r.width() / 2, 3));
    QTest::mouseRelease(wnd->SmartWnd(), Qt::LeftButton, Qt::NoModifier, r.topLeft() + QPoint(r.width() / 2, 3));
    ASSERT_EQ(step.count(), 1);
    EXPECT_EQ(step.at(0), (QList<QVariant>{2, 8}));

    ASSERT_EQ(wnd->SetPtz3DSite(true, 0, kCameras[0].id), 0);
    EXPECT_TRUE(wnd->SmartWnd()->CellRangeSelect(0));
    EXPECT_FALSE(wnd->SmartWnd()->CellRangeSelect(2));
    // closing the window ends both modes
    wnd->CloseVideoByWnd(0);
    EXPECT_FALSE(wnd->SmartWnd()->CellRangeSelect(0));
    EXPECT_FALSE(wnd->SmartWnd()->CellMousePtz(0));
}

// The waits between reconnect attempts: 1, 2, 4 and 8 s, then every 30 s.
TEST(LiveReconnectWaits, DoubleFromOneSecondUpToEightThenThirty)
{
    const qint64 want[] = {1000, 2000, 4000, 8000, 30000, 30000, 30000};
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(LiveReconnect::DelayMs(n), want[n]) << n;
}

// A window whose stream dropped opens it again by itself on the waits of the
// clock, through refused attempts, until it plays; a window the operator
// closed meanwhile is not opened again.
TEST_F(LiveWnd, ADroppedStreamReopensWithBackOffUntilItPlays)
{
    qint64 now = 0;
    wnd->SetReconnectClock([&now] { return now; });
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    for (int w : {0, 1}) {
        ASSERT_EQ(wnd->OpenVideo(kCameras[w].id, 1, 1, w, 0), 0);
        ASSERT_TRUE(Shows(w, kCameras[w].colour)) << w;
    }
    auto opens = [](int w) { return comptest::FileTransit::LiveOpenOf(kCameras[w].id).count; };
    auto drop = [&](int w) {
        wnd->OnStreamRunState(0, Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT, Record(w).nLiveSession, 0, nullptr);
        ASSERT_TRUE(WaitFor([&] { return wnd->IsReconnecting(w); })) << w;
    };
    drop(0);
    drop(1);
    EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "video disconnected, reconnecting...");
    // The operator closes window 1: it stays closed.
    ASSERT_EQ(wnd->CloseVideoByWnd(1), 0);
    EXPECT_FALSE(wnd->IsReconnecting(1));
    const int before0 = opens(0), before1 = opens(1);
    // Opens reach the device on the transport's thread.
    auto attempts = [&](int n) { return WaitFor([&] { return opens(0) - before0 == n; }); };

    // The first two attempts are refused by the device.
    comptest::FileTransit::RefuseNext(kCameras[0].id, 1000427);
    const struct {
        qint64 at;
        int opens; // attempts made by then
    } steps[] = {{999, 0}, {1000, 1}, {2999, 1}};
    for (const auto& s : steps) {
        now = s.at;
        wnd->RunDueReconnects();
        EXPECT_TRUE(attempts(s.opens)) << s.at << ": " << opens(0) - before0;
    }
    ASSERT_TRUE(WaitFor([&] { return Record(0).nVideoState == RealWndInfo::VideoFailed; }));
    EXPECT_TRUE(wnd->IsReconnecting(0));
    EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "video disconnected, reconnecting...");
    comptest::FileTransit::RefuseNext(kCameras[0].id, 1000427);
    now = 3000;
    wnd->RunDueReconnects();
    EXPECT_TRUE(attempts(2));
    ASSERT_TRUE(WaitFor([&] { return Record(0).nVideoState == RealWndInfo::VideoFailed; }));
    // The third wait is 4 s; that attempt plays.
    now = 6999;
    wnd->RunDueReconnects();
    EXPECT_TRUE(attempts(2));
    now = 7000;
    wnd->RunDueReconnects();
    EXPECT_TRUE(attempts(3));
    ASSERT_TRUE(Shows(0, kCameras[0].colour));
    ASSERT_TRUE(WaitFor([&] { return !wnd->IsReconnecting(0); }));
    EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "");
    // Nothing more is tried, and the closed window was never opened again.
    now = 100000;
    wnd->RunDueReconnects();
    EXPECT_TRUE(attempts(3));
    EXPECT_EQ(opens(1), before1);
    EXPECT_TRUE(Record(1).strCameraId.isEmpty());
}

// A window opened with the rights check whose live right goes while it waits
// to reconnect: its next attempt closes it with the rights text instead of
// opening, and nothing more is tried.
TEST_F(LiveWnd, ADroppedWindowWhoseRightWentIsNotOpenedAgain)
{
    vwtest::FakeDevices devices;
    ASSERT_EQ(wnd->SetDeviceInfoComponent(&devices), 0);
    qint64 now = 0;
    wnd->SetReconnectClock([&now] { return now; });
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    ASSERT_EQ(wnd->OpenVideo(kCameras[0].id, 1, 1, 0, 1), 0);
    ASSERT_TRUE(Shows(0, kCameras[0].colour));
    wnd->OnStreamRunState(0, Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT, Record(0).nLiveSession, 0, nullptr);
    ASSERT_TRUE(WaitFor([&] { return wnd->IsReconnecting(0); }));
    devices.rights[kCameras[0].id] = 2; // playback only
    for (qint64 at : {1000, 100000}) {
        now = at;
        wnd->RunDueReconnects();
        EXPECT_FALSE(wnd->IsReconnecting(0)) << at;
        EXPECT_EQ(Record(0).nLiveSession, 0) << at;
        EXPECT_TRUE(Record(0).strCameraId.isEmpty()) << at;
        EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "No device right") << at;
    }
}

// A reopened stream that drops again before it played keeps the back-off it
// reached: the next attempt waits 2 s after that drop, then 4 s and 8 s, not
// 1 s each time.
TEST_F(LiveWnd, AStreamDroppingAgainBeforeItPlaysKeepsItsBackOff)
{
    qint64 now = 0;
    wnd->SetReconnectClock([&now] { return now; });
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    ASSERT_EQ(wnd->OpenVideo(kCameras[0].id, 1, 1, 0, 0), 0);
    ASSERT_TRUE(Shows(0, kCameras[0].colour));
    auto drop = [&] {
        const int session = Record(0).nLiveSession;
        ASSERT_GT(session, 0);
        wnd->OnStreamRunState(0, Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT, session, 0, nullptr);
        ASSERT_TRUE(WaitFor([&] { return Record(0).nLiveSession == 0 && wnd->IsReconnecting(0); }));
    };
    drop();
    // The opens are taken but the stream never brings a picture.
    comptest::FileTransit::SetSource(kCameras[0].id, {"/nonexistent/stream.ts", 2.0});
    const struct {
        qint64 at;
        bool attempt; // whether an open is made then
    } steps[] = {{999, false},  {1000, true}, {1999, false},  {2999, false}, {3000, true},
                 {6999, false}, {7000, true}, {14999, false}, {15000, true}};
    for (const auto& s : steps) {
        now = s.at;
        wnd->RunDueReconnects();
        EXPECT_EQ(Record(0).nLiveSession > 0, s.attempt) << s.at;
        if (Record(0).nLiveSession > 0)
            drop();
    }
    EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "video disconnected, reconnecting...");
    // Once the camera plays again, the window stops reconnecting.
    ASSERT_TRUE(vwtest::ServeColour(kCameras[0].id, "cam_red", "red"));
    now = 100000;
    wnd->RunDueReconnects();
    ASSERT_TRUE(Shows(0, kCameras[0].colour));
    ASSERT_TRUE(WaitFor([&] { return !wnd->IsReconnecting(0); }));
}

// A server that stops answering keeps its connections open: no drop is told.
// The window whose data stop says it waits once the stall time passed on the
// clock, its frame rate reads 0, and it opens the stream again on the waits of
// a dropped one; the other window plays on untouched. When the server answers
// again the picture comes back by itself.
TEST_F(LiveWnd, AStreamThatStopsBringingDataIsToldAndOpenedAgain)
{
    // The clock stands still while the windows play: every datum is seen at 1000.
    qint64 now = 1000;
    wnd->SetReconnectClock([&now] { return now; });
    ASSERT_EQ(wnd->StallTimeout(), 5000);
    ASSERT_EQ(wnd->SetShowFps(true), 0);
    ASSERT_EQ(wnd->SetSplitNum(4), 0);
    for (int w : {0, 1}) {
        ASSERT_EQ(wnd->OpenVideo(kCameras[w].id, 1, 1, w, 0), 0);
        ASSERT_TRUE(Shows(w, kCameras[w].colour)) << w;
    }
    ASSERT_TRUE(WaitFor([&] { return wnd->ShownFps(0) > 0 && wnd->ShownFps(1) > 0; }));
    auto opens = [](int w) { return comptest::FileTransit::LiveOpenOf(kCameras[w].id).count; };
    const int before0 = opens(0), before1 = opens(1);
    const int session1 = Record(1).nLiveSession;
    auto check = [&](qint64 at) {
        now = at;
        QTest::qWait(100); // the data of the windows that play are seen meanwhile
        wnd->CheckStalls();
        wnd->RunDueReconnects();
    };

    comptest::FileTransit::Freeze(kCameras[0].id, true);
    QTest::qWait(300);
    check(1000);
    check(5999);
    EXPECT_FALSE(wnd->IsStalled(0));
    EXPECT_FALSE(wnd->IsReconnecting(0));
    EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "");
    check(6000);
    EXPECT_TRUE(wnd->IsStalled(0));
    EXPECT_TRUE(wnd->IsReconnecting(0));
    EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "No data, reconnecting...");
    EXPECT_EQ(wnd->ShownFps(0), 0);
    EXPECT_GT(wnd->ShownFps(1), 0);
    playertest::SaveScreen(wnd, "ui_videownd", "live_no_data");
    EXPECT_EQ(opens(0), before0);

    // The attempts follow 1, 2, 4 and 8 s apart; the server takes each but
    // sends nothing, and a reopened stream that brings nothing for the stall
    // time is told again.
    const struct {
        qint64 at;
        int attempts; // made by then
        bool stalled;
    } steps[] = {{6999, 0, true},   {7000, 1, false},  {8999, 1, false}, {9000, 2, false}, {12999, 2, false},
                 {13000, 3, false}, {17999, 3, false}, {18000, 3, true}, {20999, 3, true}, {21000, 4, false}};
    for (const auto& s : steps) {
        check(s.at);
        EXPECT_TRUE(WaitFor([&] { return opens(0) - before0 == s.attempts; })) << s.at << ": " << opens(0) - before0;
        EXPECT_EQ(wnd->IsStalled(0), s.stalled) << s.at;
        EXPECT_TRUE(wnd->IsReconnecting(0)) << s.at;
        if (s.stalled) {
            EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "No data, reconnecting...") << s.at;
        }
    }

    comptest::FileTransit::Freeze(kCameras[0].id, false);
    ASSERT_TRUE(Shows(0, kCameras[0].colour));
    ASSERT_TRUE(WaitFor([&] { return !wnd->IsReconnecting(0); }));
    EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "");
    check(100000);
    EXPECT_EQ(opens(0) - before0, 4);
    EXPECT_FALSE(wnd->IsStalled(0));
    // Window 1 never stalled nor was opened again.
    EXPECT_EQ(opens(1), before1);
    EXPECT_EQ(Record(1).nLiveSession, session1);
    EXPECT_TRUE(Shows(1, kCameras[1].colour));
}

// Data that come back before the attempt end the wait on the same stream.
TEST_F(LiveWnd, DataComingBackBeforeTheAttemptKeepTheStream)
{
    // The clock stands still while the windows play: every datum is seen at 1000.
    qint64 now = 1000;
    wnd->SetReconnectClock([&now] { return now; });
    ASSERT_EQ(wnd->OpenVideo(kCameras[0].id, 1, 1, 0, 0), 0);
    ASSERT_TRUE(Shows(0, kCameras[0].colour));
    const int session = Record(0).nLiveSession;
    const int before = comptest::FileTransit::LiveOpenOf(kCameras[0].id).count;
    comptest::FileTransit::Freeze(kCameras[0].id, true);
    QTest::qWait(300);
    wnd->CheckStalls();
    now = 6000;
    wnd->CheckStalls();
    ASSERT_TRUE(wnd->IsStalled(0));
    EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "No data, reconnecting...");
    comptest::FileTransit::Freeze(kCameras[0].id, false);
    ASSERT_TRUE(WaitFor([&] {
        wnd->CheckStalls();
        return !wnd->IsStalled(0);
    }));
    EXPECT_FALSE(wnd->IsReconnecting(0));
    EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "");
    now = 100000;
    wnd->RunDueReconnects();
    EXPECT_EQ(Record(0).nLiveSession, session);
    EXPECT_EQ(comptest::FileTransit::LiveOpenOf(kCameras[0].id).count, before);
}
