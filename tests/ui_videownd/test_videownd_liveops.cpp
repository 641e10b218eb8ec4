// What the live view and the operator do with live windows on real streams:
// the view options, the rights check, the combined preview, snapshots,
// local recordings, fish-eye modes and saving the windows as a task.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "FakeDevices.h"
#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "WndFixture.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "components/Task/Task.h"
#include "tests/fakes/RecordAccessFake.h"
#include "tests/fakes/TestLog.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSaveVideoTaskDlg.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/RealWndInfo.h"

using namespace Wyn;
using playertest::Near;
using playertest::Sample;
using playertest::WaitFor;

namespace {

const char* const kRed = "1000001$1$0$0";
const char* const kBlue = "1000001$1$0$1";

class LiveOps : public vwtest::LiveFixture {
protected:
    void SetUp() override
    {
        LiveFixture::SetUp();
        if (HasFatalFailure())
            return;
        const std::pair<const char*, const char*> cams[] = {{kRed, "red"}, {kBlue, "blue"}};
        for (const auto& c : cams)
            ASSERT_TRUE(vwtest::ServeColour(c.first, std::string("ops_") + c.second, c.second));
        ASSERT_EQ(wnd->SetSplitNum(4), 0);
        ASSERT_TRUE(out.isValid());
    }
    // Pixels near white in the top left corner of a window.
    // White pixels in the top right corner of window w (the frame rate's), or in its top left
    // (the recording mark's) when left is set.
    int WhiteInCorner(int w, bool left = false)
    {
        QRect r;
        wnd->GetWndRect(w, &r, nullptr);
        const QPoint corner = left ? r.topLeft() : r.topRight() - QPoint(69, 0);
        const QImage shot = wnd->grab(QRect(corner, QSize(70, 26))).toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += Near(shot.pixelColor(x, y), Qt::white, 60) ? 1 : 0;
        return n;
    }

    QTemporaryDir out;
};

} // namespace

TEST_F(LiveOps, OptionsAreKeptWithTheWindowsOpenedAfterThem)
{
    vwtest::FakeDevices devices;
    devices.multicast[kRed] = {"239.1.2.3", 36000};
    wnd->SetDeviceInfoComponent(&devices);
    ASSERT_EQ(wnd->SetMultiCastEnable(true), 0);
    ASSERT_EQ(wnd->SetInstantPlayback(true), 0);
    ASSERT_EQ(wnd->SetPlaybackTime(30), 0);
    ASSERT_EQ(wnd->SetPlayMode(4), 0);
    ASSERT_EQ(wnd->SetDelayTime(800), 0);
    // The SDK asks for multicast streams only in a client session, which this
    // entity is not: the window then opens as unicast.
    const testkit::OwnLogFolder logFolder("test_videownd_liveops");
    const testkit::LogMark mark;
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_TRUE(WaitFor([&] { return comptest::FileTransit::LiveOpenOf(kRed).count == 1; }));
    EXPECT_FALSE(comptest::FileTransit::LiveOpenOf(kRed).multicast);
    EXPECT_TRUE(mark.Since().contains("multicast open of 1000001$1$0$0 refused (-1): opened as unicast"));
    RealWndInfo r = Record(0);
    EXPECT_TRUE(r.bMultiCast);
    EXPECT_EQ(r.strMultiCastIp, "239.1.2.3");
    EXPECT_EQ(r.nMultiCastPort, 36000);
    EXPECT_TRUE(r.bInstantPlayback);
    EXPECT_EQ(r.nPlaybackTime, 30);
    EXPECT_EQ(r.nPlayMode, 4);
    EXPECT_EQ(r.nDelayTime, 800);

    // later switches change what the next opening takes; the delay reaches the open window at once
    wnd->SetMultiCastEnable(false);
    wnd->SetInstantPlayback(false);
    ASSERT_EQ(wnd->OpenVideo(kBlue, 1, 1, 1, 0), 0);
    ASSERT_EQ(wnd->SetDelayTime(300), 0);
    EXPECT_TRUE(Record(0).bMultiCast);
    EXPECT_EQ(Record(1).nDelayTime, 300);
    EXPECT_EQ(Record(2).nDelayTime, 0);
    EXPECT_FALSE(Record(1).bMultiCast);
    EXPECT_TRUE(Record(1).strMultiCastIp.isEmpty());
    EXPECT_FALSE(Record(1).bInstantPlayback);

    // values out of range change nothing
    struct Case {
        const char* what;
        int rc;
    } cases[] = {
        {"play mode 0", wnd->SetPlayMode(0)},       {"play mode 5", wnd->SetPlayMode(5)},
        {"delay -1", wnd->SetDelayTime(-1)},        {"delay 10.001 s", wnd->SetDelayTime(10001)},
        {"connect type 3", wnd->SetConnectType(3)}, {"playback 0 s", wnd->SetPlaybackTime(0)},
        {"empty folder", wnd->SetRecordPath("")},   {"blank folder", wnd->SetRecordPath("  ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rc, -1) << c.what;
    EXPECT_EQ(wnd->PlayMode(), 4);
    EXPECT_EQ(wnd->DelayTime(), 300);
    EXPECT_EQ(wnd->ConnectType(), 1);
    EXPECT_EQ(wnd->PlaybackTime(), 30);
    EXPECT_TRUE(wnd->RecordPath().isEmpty());
    ASSERT_EQ(wnd->SetRecordPath(out.path()), 0);
    EXPECT_EQ(wnd->SetRecordPath(""), -1);
    EXPECT_EQ(wnd->RecordPath(), out.path());
}

TEST_F(LiveOps, ConnectTypeReachesTheOpenRequestAndPlayModeTheWindowsPlayers)
{
    // connect type: what the next opening asks the transit module for
    const struct {
        int connectType;
        const char* camera;
    } transports[] = {{0, kRed}, {1, kBlue}, {0, kBlue}};
    for (const auto& t : transports) {
        ASSERT_EQ(wnd->SetConnectType(t.connectType), 0);
        int trans = -1, media = -1;
        live.GetDefaultMediaTran(&trans, &media);
        EXPECT_EQ(trans, t.connectType);
        EXPECT_EQ(media, 3);
        const int before = comptest::FileTransit::LiveOpenOf(t.camera).count;
        ASSERT_EQ(wnd->OpenVideo(t.camera, 1, 1, 0, 0), 0);
        ASSERT_TRUE(WaitFor([&] { return comptest::FileTransit::LiveOpenOf(t.camera).count == before + 1; }));
        const comptest::LiveOpenSeen seen = comptest::FileTransit::LiveOpenOf(t.camera);
        EXPECT_EQ(seen.transType, t.connectType) << t.camera;
        EXPECT_EQ(seen.mediaType, 3);
        EXPECT_FALSE(seen.multicast);
    }
    ASSERT_TRUE(Shows(0, QColor(0, 0, 255)));

    // play mode: the buffering of every playing window's player, and of the next one opened
    auto portDelay = [&](int w) {
        PlayerAX* player = render.GetPortPlayer(Record(w).nPort);
        return player ? player->PlayDelay() : -1;
    };
    ASSERT_EQ(wnd->SetDelayTime(700), 0);
    const struct {
        int mode, delay;
    } modes[] = {{1, 0}, {2, QRealMonitorWnd::kSmoothDelayMs}, {3, QRealMonitorWnd::kPoiseDelayMs}, {4, 700}, {1, 0}};
    for (const auto& m : modes) {
        ASSERT_EQ(wnd->SetPlayMode(m.mode), 0);
        EXPECT_EQ(portDelay(0), m.delay) << "mode " << m.mode;
        EXPECT_EQ(Record(0).nDelayTime, m.delay);
        EXPECT_EQ(Record(0).nPlayMode, m.mode);
    }
    // the delay time counts in mode 4 only
    ASSERT_EQ(wnd->SetDelayTime(1200), 0);
    EXPECT_EQ(portDelay(0), 0);
    ASSERT_EQ(wnd->SetPlayMode(4), 0);
    EXPECT_EQ(portDelay(0), 1200);
    ASSERT_EQ(wnd->SetDelayTime(0), 0);
    EXPECT_EQ(portDelay(0), 0);
    ASSERT_EQ(wnd->SetDelayTime(1500), 0);
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 1, 0), 0);
    EXPECT_EQ(portDelay(1), 1500);
    EXPECT_EQ(Record(1).nDelayTime, 1500);
    // a buffered window still shows its camera, later
    EXPECT_TRUE(Shows(1, QColor(255, 0, 0)));
}

TEST_F(LiveOps, ErrorInfoPutsTheFailureCodeIntoTheWindowText)
{
    comptest::FileTransit::RefuseNext(kRed, 1000427);
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_TRUE(WaitFor([&] { return Record(0).nVideoState == RealWndInfo::VideoFailed; }));
    EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "video request failed");

    wnd->SetShowErrorInfo(true);
    comptest::FileTransit::RefuseNext(kRed, 1000427);
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_TRUE(WaitFor([&] { return wnd->SmartWnd()->Cell(0)->Text() == "video request failed(1000427)"; }))
        << wnd->SmartWnd()->Cell(0)->Text().toStdString();
}

// The frame rate stands in the top right corner, clear of the recording mark in the top left.
TEST_F(LiveOps, FpsIsDrawnInTheCornerOfPlayingWindowsOnlyWhileSwitchedOn)
{
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_TRUE(Shows(0, QColor(255, 0, 0)));
    EXPECT_EQ(WhiteInCorner(0), 0);
    wnd->SetShowFps(true);
    ASSERT_TRUE(WaitFor([&] { return WhiteInCorner(0) > 10; }));
    EXPECT_EQ(WhiteInCorner(0, true), 0); // the recording mark's corner stays free
    EXPECT_EQ(WhiteInCorner(1), 0);       // an idle window draws no rate
    wnd->SetShowFps(false);
    EXPECT_TRUE(WaitFor([&] { return WhiteInCorner(0) == 0; }));
}

// A playing window's title is its channel's name in the organisation, in the bottom left corner.
TEST_F(LiveOps, APlayingWindowShowsItsChannelsNameAsItsTitle)
{
    vwtest::FakeDevices devices;
    devices.names[kRed] = "Gate North";
    wnd->SetDeviceInfoComponent(&devices);
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->OpenVideo(kBlue, 1, 1, 1, 0), 0); // no name in the organisation: its id
    ASSERT_TRUE(Shows(0, QColor(255, 0, 0)));
    EXPECT_EQ(Record(0).strTitle, QStringLiteral("Gate North"));
    EXPECT_EQ(Record(1).strTitle, QString::fromLatin1(kBlue));
    auto whiteInTitle = [&](int w) {
        QRect r;
        wnd->GetWndRect(w, &r, nullptr);
        const QImage shot = wnd->grab(QRect(r.left(), r.bottom() - 22, 120, 22)).toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += Near(shot.pixelColor(x, y), Qt::white, 60) ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(WaitFor([&] { return whiteInTitle(0) > 10; }));
    EXPECT_EQ(whiteInTitle(2), 0); // an idle window has no title
    ASSERT_EQ(wnd->CloseVideoByWnd(0), 0);
    EXPECT_TRUE(Record(0).strTitle.isEmpty());
}

TEST_F(LiveOps, AClosedWindowKeepsItsLastPictureOnlyWhenAsked)
{
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->OpenVideo(kBlue, 1, 1, 1, 0), 0);
    ASSERT_TRUE(Shows(0, QColor(255, 0, 0)));
    ASSERT_TRUE(Shows(1, QColor(0, 0, 255)));
    ASSERT_EQ(wnd->CloseVideoByWnd(0), 0);
    EXPECT_TRUE(Shows(0, Qt::black));

    wnd->SetShowLastFrame(true);
    ASSERT_EQ(wnd->CloseVideoByWnd(1), 0);
    EXPECT_EQ(Record(1).nLiveSession, 0);
    EXPECT_TRUE(Near(CellColour(1), QColor(0, 0, 255))) << CellColour(1).name().toStdString();
    // the next opening draws over it
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 1, 0), 0);
    EXPECT_TRUE(Shows(1, QColor(255, 0, 0)));
}

TEST_F(LiveOps, RightsCheckRefusesAChannelWithoutLiveRight)
{
    vwtest::FakeDevices devices;
    devices.rights[kBlue] = 2; // playback only
    ASSERT_EQ(wnd->SetDeviceInfoComponent(&devices), 0);
    QSignalSpy results(wnd, &QRealMonitorWnd::sgnRealStreamResult);

    EXPECT_EQ(wnd->OpenVideo(kBlue, 1, 1, 1, 1), -1);
    EXPECT_EQ(wnd->SmartWnd()->Cell(1)->Text(), "No device right");
    EXPECT_TRUE(Record(1).strCameraId.isEmpty());
    EXPECT_EQ(Record(1).nLiveSession, 0);
    EXPECT_FALSE(wnd->IsAnyWndPlaying());

    // without the check flag the server decides; a channel with the right opens with it
    ASSERT_EQ(wnd->OpenVideo(kBlue, 1, 1, 1, 0), 0);
    EXPECT_TRUE(Shows(1, QColor(0, 0, 255)));
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 1), 0);
    EXPECT_TRUE(Shows(0, QColor(255, 0, 0)));

    // a right withdrawn while the window played: reopening with the check closes it
    ASSERT_EQ(wnd->CloseAllVideo(1), 0);
    devices.rights[kRed] = 0;
    ASSERT_EQ(wnd->ReOpenAllVideo(1), 0);
    EXPECT_EQ(wnd->SmartWnd()->Cell(0)->Text(), "No device right");
    EXPECT_EQ(Record(0).nLiveSession, 0);
    EXPECT_EQ(Record(1).nLiveSession, 0);
    EXPECT_EQ(wnd->SmartWnd()->Cell(1)->Text(), "No device right");
}

TEST_F(LiveOps, CombinedPreviewOpensInOneWindowAndReopensAsSuch)
{
    ASSERT_EQ(wnd->OpenVideoEx("1000001", 4, 1, 1, 2, 0), 0);
    RealWndInfo r = Record(2);
    EXPECT_EQ(r.strCameraId, kBlue);
    EXPECT_TRUE(r.bMultiPreview);
    EXPECT_EQ(r.nPreviewSplit, 4);
    EXPECT_EQ(r.nPreviewFirst, 1);
    EXPECT_TRUE(Shows(2, QColor(0, 0, 255)));
    QStringList channels;
    EXPECT_EQ(wnd->GetPlayingChannels(&channels, true), 0); // combined pictures are not channels

    ASSERT_EQ(wnd->CloseAllVideo(0), 0);
    EXPECT_TRUE(Record(2).bMultiPreview);
    ASSERT_EQ(wnd->ReOpenAllVideo(0), 0);
    EXPECT_TRUE(Record(2).bMultiPreview);
    EXPECT_GT(Record(2).nLiveSession, 0);
    EXPECT_TRUE(Shows(2, QColor(0, 0, 255)));

    // an ordinary opening in the window ends the combined preview
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 2, 0), 0);
    EXPECT_FALSE(Record(2).bMultiPreview);

    EXPECT_EQ(wnd->OpenVideoEx("1000001", 4, 0, 1, 70, 0), -7001);
    EXPECT_EQ(wnd->OpenVideoEx("", 4, 0, 1, 0, 0), -1);
    EXPECT_EQ(wnd->OpenVideoEx("1000001$1", 4, 0, 1, 0, 0), -1);
    EXPECT_EQ(wnd->OpenVideoEx("1000001", 0, 0, 1, 0, 0), -1);
}

TEST_F(LiveOps, SnapshotWritesTheWindowsPictureUnderACleanedChannelName)
{
    vwtest::FakeDevices devices;
    devices.names[kRed] = "Gate 1/../x:y";
    wnd->SetDeviceInfoComponent(&devices);
    ASSERT_EQ(wnd->SetRecordPath(out.path()), 0);

    EXPECT_EQ(wnd->CapturePicture(0), -1); // nothing plays
    EXPECT_EQ(wnd->CapturePicture(65), -1);
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_TRUE(Shows(0, QColor(255, 0, 0)));
    wnd->SelectWnd(0);
    QSignalSpy notices(wnd, &QRealMonitorWnd::sgnshowNotify);
    ASSERT_EQ(wnd->CapturePicture(-1), 0);
    const QFileInfo file(wnd->LastSnapshotPath());
    EXPECT_EQ(file.absolutePath(), QDir(out.path()).absolutePath());
    EXPECT_TRUE(file.fileName().startsWith("Gate 1_._x_y_")) << file.fileName().toStdString();
    EXPECT_TRUE(file.fileName().endsWith(".jpg"));
    const QImage picture(file.filePath());
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(Near(picture.pixelColor(picture.width() / 4, picture.height() / 2), QColor(255, 0, 0)));
    ASSERT_EQ(notices.count(), 1);
    EXPECT_TRUE(notices.at(0).at(0).toString().contains(file.fileName()));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(LiveOps, LocalRecordingWritesTheStreamUntilStoppedOrItsTimeIsUp)
{
    vwtest::FakeDevices devices;
    devices.names[kRed] = "Lobby/Cam";
    wnd->SetDeviceInfoComponent(&devices);
    ASSERT_EQ(wnd->SetRecordPath(out.path()), 0);
    QSignalSpy notices(wnd, &QRealMonitorWnd::sgnshowNotify);

    EXPECT_EQ(wnd->SwitchLocalRecord(0), -1); // nothing plays
    EXPECT_EQ(wnd->SwitchLocalRecord(65), -1);
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_TRUE(Shows(0, QColor(255, 0, 0)));
    ASSERT_EQ(wnd->SwitchLocalRecord(0), 0);
    EXPECT_TRUE(Record(0).bRecording);
    EXPECT_EQ(Record(0).strRecordMode, "1"); // the window's own file: the first recording
    EXPECT_GT(Record(0).nRecordStart, 0);
    EXPECT_FALSE(Record(0).bRecording2);
    EXPECT_EQ(notices.last().at(0).toString(), "Record start!");
    EXPECT_EQ(notices.last().at(1).toInt(), int(Wyn::QNotifyDlg::NoticeInformation)); // a success, no warning
    const QString path = wnd->RecordFilePath(0);
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(out.path()).absolutePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Lobby_Cam_")) << path.toStdString();
    EXPECT_TRUE(path.endsWith(".zav"));
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(path).size() > 188 * 20; }));
    ASSERT_EQ(wnd->SwitchLocalRecord(0), 0);
    EXPECT_FALSE(Record(0).bRecording);
    EXPECT_EQ(notices.last().at(0).toString(), "Record stop!");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(1), QByteArray(1, '\x47')); // the stream's own transport packets
    const qint64 size = f.size();
    EXPECT_GT(Record(0).nLiveSession, 0); // the live picture goes on

    // with a length the recording ends by itself
    wnd->SetRecordMaxTime(1);
    ASSERT_EQ(wnd->SwitchLocalRecord(0), 0);
    ASSERT_TRUE(WaitFor([&] { return !Record(0).bRecording; }));
    EXPECT_EQ(notices.last().at(0).toString(), "Record is Finished");
    wnd->SetRecordMaxTime(0);

    // closing the window ends its recording
    ASSERT_EQ(wnd->SwitchLocalRecord(0), 0);
    const QString third = wnd->RecordFilePath(0);
    ASSERT_FALSE(third.isEmpty());
    ASSERT_EQ(wnd->CloseVideoByWnd(0), 0);
    EXPECT_TRUE(wnd->RecordFilePath(0).isEmpty());
    EXPECT_EQ(QFileInfo(path).size(), size);

    // a folder that cannot be made fails cleanly
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->SetRecordPath("/proc/none/here"), 0);
    EXPECT_EQ(wnd->SwitchLocalRecord(0), -1);
    EXPECT_EQ(notices.last().at(0).toString(), "Start Record Failed");
    EXPECT_FALSE(Record(0).bRecording);
}

namespace {

// A talk component that answers at once and writes down what it was asked.
class FakeTalk : public ITalkStreamComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(ITalkStreamListener* l, int) override
    {
        listener = l;
        return 0;
    }
    int DeleteListen(ITalkStreamListener* l, int) override
    {
        if (listener == l)
            listener = nullptr;
        return 0;
    }
    int RunStatus() override { return status; }
    void GetTalkCamID(std::string& id) override { id = talking; }
    void GetDefaultMediaTran(int* type, int* bits, int* rate) override
    {
        *type = TALK_AUDIO_AMR;
        *bits = 16;
        *rate = 8000;
    }
    void SetDefaultMediaTran(int, int, int, int) override {}
    void SetAutoAdjust(bool) override {}
    int StartTalk(const char* id, int, Pavo::fPavoMediaDataCallBack, void*, int state) override
    {
        calls.push_back("start " + std::string(id) + " " + std::to_string(state));
        if (refuse)
            return refuse;
        status = TALK_TALKING;
        talking = id;
        return ++session;
    }
    int StopTalk(const char* id, int) override
    {
        calls.push_back("stop " + std::string(id));
        status = TALK_IDLE;
        talking.clear();
        return session;
    }
    fTalkAudioCallback GetSdkAudioCallback() override
    {
        return [](const char*, int, void*) {};
    }
    void* GetSdkAudioUser() override { return this; }
    void ClearBroadCastCam() override {}
    void AddBroadCastCam(const char*, int) override {}
    int StartBroadCast(Pavo::fPavoMediaDataCallBack, void*, int) override { return -1; }
    int StopBroadCast() override { return -1; }

    ITalkStreamListener* listener = nullptr;
    int status = TALK_IDLE;
    int session = 40;
    int refuse = 0;
    std::string talking;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(LiveOps, TalkFromAWindowFollowsTheTalkComponentsReports)
{
    FakeTalk talk;
    ASSERT_EQ(wnd->SetTalkStreamComponent(&talk), 0);
    ASSERT_NE(talk.listener, nullptr);
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->OpenVideo(kBlue, 1, 1, 1, 0), 0);
    ASSERT_TRUE(Shows(0, QColor(255, 0, 0)));
    ASSERT_TRUE(Shows(1, QColor(0, 0, 255)));
    QSignalSpy notices(wnd, &QRealMonitorWnd::sgnshowNotify);

    ASSERT_EQ(wnd->SoundBtnClicked(0), 0);
    EXPECT_TRUE(Record(0).bTalkOn);
    EXPECT_EQ(Record(0).nTalkSession, 41);
    EXPECT_GT(Record(0).nTalkPort, 0);
    EXPECT_EQ(talk.calls, (std::vector<std::string>{"start 1000001 0"}));
    // one talk at a time
    EXPECT_EQ(wnd->SoundBtnClicked(1), -1);
    EXPECT_EQ(notices.last().at(0).toString(), "Talk is in use");
    // the second click ends it
    ASSERT_EQ(wnd->SoundBtnClicked(0), 0);
    EXPECT_FALSE(Record(0).bTalkOn);
    EXPECT_EQ(Record(0).nTalkPort, 0);
    EXPECT_EQ(talk.calls.back(), "stop 1000001");

    // a refusal reported later, from the component's thread, ends the window's talk
    ASSERT_EQ(wnd->SoundBtnClicked(0), 0);
    QSignalSpy started(wnd, &QRealMonitorWnd::sgnStartTalkResult);
    std::thread([&] { talk.listener->OnStartTalkResult(1000427, "1000001", 42, 0, 0, 0, 0); }).join();
    ASSERT_TRUE(started.wait(2000));
    EXPECT_EQ(started.at(0).at(0).toInt(), 1000427);
    EXPECT_EQ(started.at(0).at(1).toString(), "1000001");
    EXPECT_FALSE(Record(0).bTalkOn);
    EXPECT_EQ(notices.last().at(0).toString(), "Start talk failed");

    // so does a broken talk stream; the component is told to stop
    talk.status = TALK_IDLE;
    ASSERT_EQ(wnd->SoundBtnClicked(0), 0);
    QSignalSpy broke(wnd, &QRealMonitorWnd::sgnTalkStreamException);
    std::thread([&] { talk.listener->OnTalkException(-1, 43, "1000001", 0); }).join();
    ASSERT_TRUE(broke.wait(2000));
    EXPECT_FALSE(Record(0).bTalkOn);
    EXPECT_EQ(talk.calls.back(), "stop 1000001");
    EXPECT_EQ(notices.last().at(0).toString(), "Talk is interrupted");

    // closing the window ends its talk; a refused start leaves the window as it was
    ASSERT_EQ(wnd->SoundBtnClicked(0), 0);
    ASSERT_EQ(wnd->CloseVideoByWnd(0), 0);
    EXPECT_EQ(talk.calls.back(), "stop 1000001");
    talk.refuse = -7002;
    EXPECT_EQ(wnd->SoundBtnClicked(1), -1);
    EXPECT_FALSE(Record(1).bTalkOn);
    EXPECT_EQ(notices.last().at(0).toString(), "Start talk failed");
    wnd->UnInit();
    EXPECT_EQ(talk.listener, nullptr);
}

TEST_F(LiveOps, TalkNeedsATalkComponentAndAShownVideo)
{
    EXPECT_EQ(wnd->SoundBtnClicked(70), -7001);
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_TRUE(Shows(0, QColor(255, 0, 0)));
    EXPECT_EQ(wnd->SoundBtnClicked(0), -1);
    EXPECT_FALSE(Record(0).bTalkOn);
    EXPECT_EQ(wnd->SetTalkStreamComponent(nullptr), -1);
}

TEST_F(LiveOps, FisheyeModesFollowTheWindowAndTheClickedQuadrant)
{
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    EXPECT_EQ(wnd->FisheyeControl(0, 1, 1, 2, 4), -1); // not a fish-eye window
    QSignalSpy modes(wnd, &QRealMonitorWnd::sgnFisheyeModeChanged);
    ASSERT_EQ(wnd->SetWndFisheye(true, 0), 0);
    EXPECT_EQ(Record(0).nCameraFun, 1);
    ASSERT_EQ(wnd->FisheyeControl(0, 1, 2, 4, 4), 0);
    EXPECT_EQ(Record(0).nFishFitMode, 2);
    EXPECT_EQ(Record(0).nFishDisplayMode, 4);
    ASSERT_EQ(modes.count(), 2);
    EXPECT_EQ(modes.at(1), (QList<QVariant>{0, 2, 4}));
    ASSERT_EQ(wnd->FisheyeControl(0, 3, 2, 4, 1), 0); // same modes: no signal
    EXPECT_EQ(modes.count(), 2);

    QRect r;
    wnd->GetWndRect(0, &r, nullptr);
    const struct {
        QPoint at;
        int quadrant;
    } clicks[] = {
        {{10, 10}, 1}, {{r.width() - 10, 10}, 2}, {{10, r.height() - 10}, 3}, {{r.width() - 10, r.height() - 10}, 4}};
    for (const auto& c : clicks) {
        QTest::mouseClick(wnd->SmartWnd(), Qt::LeftButton, Qt::NoModifier, r.topLeft() + c.at);
        EXPECT_EQ(wnd->GetFisheyeQuadrant(4, 0), c.quadrant) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(wnd->GetFisheyeQuadrant(2, 0), 0);
    }
    ASSERT_EQ(wnd->SetWndFisheye(false, 0), 0);
    EXPECT_FALSE(Record(0).bFishRender);
    EXPECT_EQ(Record(0).nCameraFun, 1) << "switching the rendering off keeps the window's kind";
    EXPECT_EQ(wnd->FisheyeControl(0, 1, 1, 2, 4), -1) << "no control without rendering";
    EXPECT_EQ(wnd->SetWndFisheye(true, 70), -7001);
}

// The window's camera-function kind comes from its channel at opening.
TEST_F(LiveOps, OpeningTakesTheCameraFunctionKindOfTheChannel)
{
    const struct {
        int cameraType;
        const char* functions;
        int kind;
    } rows[] = {
        {1, "", 0},        {0, "ptz", 0},      {2, "preset,PTZ", 0}, {1, "fisheye", 0},
        {0, "fisheye", 1}, {3, "Fish-Eye", 1}, {0, "focus", 2},      {2, "zoom,focus", 2},
        {0, "", 3},        {2, "", 3},         {3, "audio", 3},
    };
    vwtest::FakeDevices devices;
    wnd->SetDeviceInfoComponent(&devices);
    for (const auto& r : rows) {
        devices.kinds[kRed] = {r.cameraType, r.functions};
        ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
        EXPECT_EQ(Record(0).nCameraFun, r.kind) << r.cameraType << " \"" << r.functions << "\"";
    }

    // a PTZ window keeps its kind when a fish-eye rendering is switched off
    devices.kinds[kRed] = {1, ""};
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->SetWndFisheye(false, 0), 0);
    EXPECT_EQ(Record(0).nCameraFun, 0);
}

TEST_F(LiveOps, SavedWindowsBecomeTheTaskRealMonitorInfo)
{
    const QByteArray path = QDir(out.path()).filePath("real.xml").toLocal8Bit();
    EXPECT_EQ(wnd->SaveRealMonitorInfo(path.constData()), -7001);
    vwtest::FakeDevices devices;
    devices.names[kRed] = "Door";
    wnd->SetDeviceInfoComponent(&devices);
    Task task(nullptr, false);
    ASSERT_EQ(wnd->SetTaskComponent(&task), 0);
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_EQ(wnd->OpenVideo(kBlue, 2, 1, 2, 0), 0);
    ASSERT_EQ(wnd->SaveRealMonitorInfo(path.constData()), 0);
    // the stream types as the grid knows them (1 main, 2 assist), the channel's name as text
    std::ifstream in(path.constData());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                          "<MonitorScheme>\n"
                          "    <Tasks idCreator=\"1\">\n"
                          "        <Task id=\"1\" name=\"RealMonitorInfo\" windows=\"4\" right=\"0\">\n"
                          "            <Window wndNO=\"1\">\n"
                          "                <Channel id=\"1000001$1$0$0\" subStream=\"1\" timeSpan=\"15\""
                          " presetPos=\"0\" rotateDegree=\"0\" text=\"Door\" nodeType=\"0\" />\n"
                          "            </Window>\n"
                          "            <Window wndNO=\"2\" />\n"
                          "            <Window wndNO=\"3\">\n"
                          "                <Channel id=\"1000001$1$0$1\" subStream=\"2\" timeSpan=\"15\""
                          " presetPos=\"0\" rotateDegree=\"0\" text=\"1000001$1$0$1\" nodeType=\"0\" />\n"
                          "            </Window>\n"
                          "            <Window wndNO=\"4\" />\n"
                          "        </Task>\n"
                          "    </Tasks>\n"
                          "</MonitorScheme>\n");
    EXPECT_EQ(wnd->SaveRealMonitorInfo(nullptr), -1);
}

TEST_F(LiveOps, BuildVideoTaskAddsTheOpenWindowsUnderTheTypedName)
{
    EXPECT_EQ(wnd->BuildVideoTask(), -7001);
    // The task list goes to the platform once per task saved.
    struct Uploads : Task {
        using Task::Task;
        int SaveTaskToServer() override
        {
            ++count;
            return Task::SaveTaskToServer();
        }
        int count = 0;
    } task(nullptr, false);
    ASSERT_EQ(wnd->SetTaskComponent(&task), 0);
    EXPECT_EQ(wnd->BuildVideoTask(), -1); // nothing plays
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 1, 0), 0);

    // Frameless, the name dialog draws its own title on its band at the top.
    QStringList captions;
    const auto answer = [&captions](const QString& name, bool accept) {
        QTimer::singleShot(0, [&captions, name, accept] {
            auto* dialog = qobject_cast<QSaveVideoTaskDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
            for (const QLabel* l : dialog->findChildren<QLabel*>())
                if (l->isVisible() && l->mapTo(dialog, QPoint(0, 0)).y() < 26 &&
                    l->width() >= l->fontMetrics().horizontalAdvance(l->text()))
                    captions << l->text();
            dialog->SetTextValue(name);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answer("Lobby", false);
    EXPECT_EQ(wnd->BuildVideoTask(), -1);
    EXPECT_EQ(captions, QStringList({"Save Video Task"}));
    std::map<int, std::string> tasks;
    task.GetTaskList(tasks);
    EXPECT_TRUE(tasks.empty());
    EXPECT_EQ(task.count, 0);

    answer("Lobby", true);
    ASSERT_EQ(wnd->BuildVideoTask(), 0);
    EXPECT_EQ(task.count, 1);
    task.GetTaskList(tasks);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks.begin()->second, "Lobby");
    Task_Info saved;
    ASSERT_EQ(task.LoadTaskToInfoListEx(tasks.begin()->first, saved), 0);
    ASSERT_EQ(saved.windows.size(), 4u);
    auto second = std::next(saved.windows.begin());
    ASSERT_EQ(second->channels.size(), 1u);
    EXPECT_EQ(second->channels.front().channelId, kRed);
    EXPECT_TRUE(saved.windows.front().channels.empty());

    // the same name again is the task component's refusal
    QSignalSpy notices(wnd, &QRealMonitorWnd::sgnshowNotify);
    answer("Lobby", true);
    EXPECT_LT(wnd->BuildVideoTask(), 0);
    EXPECT_EQ(notices.last().at(0).toString(), "Save task failed");
    EXPECT_EQ(task.count, 1);
}

// The component reports a recording's end; the window stops it, which
// changes the table the report was looked up in.
TEST_F(LiveOps, ARecordingEndedByTheComponentStopsItsWindowOnce)
{
    static RecordAccessFake records; // outlives the window, which drops its listener last
    ASSERT_EQ(wnd->SetRecordComponent(&records), 0);
    ASSERT_EQ(wnd->SetRecordPath(out.path()), 0);
    ASSERT_EQ(wnd->OpenVideo(kRed, 1, 1, 0, 0), 0);
    ASSERT_TRUE(Shows(0, QColor(255, 0, 0)));
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    ASSERT_EQ(wnd->SwitchLocalRecord(0), 0);
    // The component's catalogued recording is the window's second recording.
    ASSERT_TRUE(Record(0).bRecording2);
    EXPECT_FALSE(Record(0).bRecording);
    EXPECT_EQ(Record(0).strRecordMode, "2");
    EXPECT_GE(Record(0).nRecordStart2, before);
    EXPECT_EQ(Record(0).nRecordStart, 0);
    ASSERT_TRUE(records.listener);
    QSignalSpy notices(wnd, &QRealMonitorWnd::sgnshowNotify);
    Record_Result_t ended;
    ended.sessionId = 41;
    ended.result = 1;
    std::thread([&] { records.listener->OnRecordResult(41, &ended); }).join();
    ASSERT_TRUE(WaitFor([&] { return !Record(0).Recording(); }));
    EXPECT_TRUE(Record(0).strRecordMode.isEmpty());
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.last().at(0).toString(), "Record can not be Written,Please check Disk");
    EXPECT_GT(Record(0).nLiveSession, 0);
}
