// The playback window grid on recordings played by the components' file transit module.
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "FileTransit.h"
#include "TcpSink.h"
#include "PlayerTestKit.h"
#include "WndFixture.h"
#include "components/IvsDraw/CIvsDraw.h"
#include "components/Playback/Playback.h"
#include "components/Render/Render.h"
#include "components/Task/TVMatrixTask.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/PictureLook.h"
#include "tests/fakes/SkinWorkFolder.h"
#include "ui/VideoWnd/QPBRClickAction.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/ITimePlayBackWndOwner.h"
#include "ui/VideoWnd/QPBBtnMgr.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"

using namespace Wyn;
using playertest::Near;
using playertest::Sample;
using playertest::WaitFor;

namespace {

const int64_t T0 = 1735700000;

class TimePlayWnd : public vwtest::PlaybackFixture {
protected:
    void SetUp() override
    {
        PlaybackFixture::SetUp();
        if (HasFatalFailure())
            return;
        const std::string red = comptest::MakeTs("pb_red_2s", "red", "red", 2.0);
        const std::string blue = comptest::MakeTs("pb_blue_2s", "blue", "blue", 2.0);
        ASSERT_FALSE(red.empty() || blue.empty());
        comptest::FileTransit::SetSource("cam-red", {red, 2.0, T0, T0 + 2});
        comptest::FileTransit::SetSource("cam-blue", {blue, 2.0, T0, T0 + 2});
        wnd = new QTimePlayBackWnd(nullptr, 36);
        wnd->resize(640, 240);
        wnd->show();
        ASSERT_EQ(wnd->Init(&playback, &render), 0);
        ASSERT_EQ(wnd->SetSplitNum(4), 0);
        for (int i = 0; i < 2; ++i) {
            BaseWndInfo info;
            info.strChannelId = i == 0 ? "cam-red" : "cam-blue";
            info.nRecordSource = PLAYBACK_SOURCE_CENTRE;
            ASSERT_EQ(wnd->SetWndInfo(i, info), 0);
        }
    }
    bool Shows(int w, const QColor& colour)
    {
        return WaitFor([&] {
            QRect r;
            wnd->GetWndRect(w, &r, nullptr);
            return Near(Sample(wnd, (r.center().x()) / double(wnd->width() - 1),
                               (r.center().y() + 20) / double(wnd->height() - 1)),
                        colour);
        });
    }
};

} // namespace

TEST_F(TimePlayWnd, PlaysEachWindowsRecordingAndSteersIt)
{
    ASSERT_EQ(wnd->StartSinglePlay(0, T0, T0 + 2, 0), 0);
    ASSERT_EQ(wnd->StartSinglePlay(1, T0, T0 + 2, 0), 0);
    EXPECT_TRUE(Shows(0, QColor(255, 0, 0)));
    EXPECT_TRUE(Shows(1, QColor(0, 0, 255)));
    EXPECT_EQ(Record(0).nPlayState, 1);
    EXPECT_GE(Record(0).nSessionId, 0);
    EXPECT_GT(Record(0).nPort, 0);
    playertest::SaveScreen(wnd, "ui_videownd", "playback_2_of_4");

    struct Step {
        const char* what;
        std::function<int()> call;
        int result, state;
    };
    const Step steps[] = {
        {"pause", [&] { return wnd->PausePlay(0); }, 0, 2},
        {"pause again", [&] { return wnd->PausePlay(0); }, -1, 2},
        {"resume", [&] { return wnd->ResumePlay(0); }, 0, 1},
        {"resume playing", [&] { return wnd->ResumePlay(0); }, -1, 1},
        {"one frame", [&] { return wnd->PlayOneFrame(0); }, 0, 3},
        {"resume stepping", [&] { return wnd->ResumePlay(0); }, 0, 1},
        {"double speed", [&] { return wnd->SetPlaySpeed(0, 2048); }, 0, 1},
        {"speed too high", [&] { return wnd->SetPlaySpeed(0, 32768); }, -1, 1},
        {"speed zero", [&] { return wnd->SetPlaySpeed(0, 0); }, -1, 1},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.call(), s.result) << s.what;
        EXPECT_EQ(Record(0).nPlayState, s.state) << s.what;
    }
    EXPECT_EQ(Record(0).nSpeed, 2048);

    EXPECT_EQ(wnd->SetVolume(0, 5), 0);
    EXPECT_EQ(Record(0).nVolume, 65535);
    EXPECT_EQ(wnd->SetVolume(0, 6), -1);
    EXPECT_EQ(wnd->AudioSwitch(37, true), -1);
    EXPECT_EQ(wnd->AudioSwitch(2, true), 0); // idle window: nothing to sound

    // stopping keeps the sound wish and volume for the next play and resets the speed
    EXPECT_EQ(wnd->StopSinglePlay(0), 0);
    const BaseWndInfo stopped = Record(0);
    EXPECT_EQ(stopped.nPlayState, 0);
    EXPECT_EQ(stopped.nSessionId, -1);
    EXPECT_EQ(stopped.nPort, 0);
    EXPECT_EQ(stopped.nSpeed, 1024);
    EXPECT_EQ(stopped.nPendingVolume, 65535);
    EXPECT_EQ(stopped.strChannelId, "cam-red");
    EXPECT_EQ(wnd->StopSinglePlay(1, true), 0);
    EXPECT_EQ(wnd->SmartWnd()->Cell(1)->Text(), "No right to playback");
    EXPECT_EQ(wnd->PausePlay(0), -1);
}

TEST_F(TimePlayWnd, TheEndOfTheRecordingFinishesTheWindow)
{
    QSignalSpy finished(wnd, &QTimePlayBackWnd::sgnPlayFinish);
    ASSERT_EQ(wnd->StartSinglePlay(1, T0, T0 + 2, 0), 0);
    ASSERT_TRUE(WaitFor([&] { return finished.count() == 1; }, 15000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 1);
    EXPECT_EQ(Record(1).nPlayState, 0);
}

// With the owner's bridge connected the streams report through it, and its
// end of the last file finishes the window.
TEST_F(TimePlayWnd, TheOwnersBridgeCarriesTheStreamsReports)
{
    QObject other;
    EXPECT_EQ(wnd->ConnectLastPlaybackOver(nullptr), -1);
    EXPECT_EQ(wnd->ConnectLastPlaybackOver(&other), -1);
    QPlayBackListener bridge;
    ASSERT_EQ(playback.AddListen(&bridge, 0), 0);
    ASSERT_EQ(wnd->ConnectLastPlaybackOver(&bridge), 0);
    QSignalSpy states(&bridge, &QPlayBackListener::SgnOnStreamRunState);
    QSignalSpy over(&bridge, &QPlayBackListener::SgnLastPlaybackOver);
    QSignalSpy finished(wnd, &QTimePlayBackWnd::sgnPlayFinish);
    ASSERT_EQ(wnd->StartSinglePlay(1, T0, T0 + 2, 0), 0);
    const int id = Record(1).nSessionId;
    ASSERT_TRUE(WaitFor([&] { return finished.count() == 1; }, 15000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 1);
    EXPECT_EQ(Record(1).nPlayState, 0);
    ASSERT_GE(over.count(), 1);
    EXPECT_EQ(over.at(0).at(0).value<uint32_t>(), uint32_t(id));
    ASSERT_GE(states.count(), 1);
    for (const QList<QVariant>& s : states) {
        EXPECT_EQ(s.at(2).value<uint32_t>(), uint32_t(id));
        EXPECT_EQ(s.at(4).value<IPlaybackListener*>(), static_cast<IPlaybackListener*>(&bridge));
    }
    wnd->UnInit();
    playback.DeleteListen(&bridge);
}

// The owner runs the title buttons: the window is clicked first, then the button's operation.
TEST_F(TimePlayWnd, TitleButtonsCallTheOwner)
{
    struct Owner : ITimePlayBackWndOwner {
        QStringList calls;
        void OnWndClick(int w, int x, int y) override
        {
            calls << QStringLiteral("click %1 %2 %3").arg(w).arg(x).arg(y);
        }
        void SnapFocusWnd() override { calls << "snap"; }
        void ShowDownloadByDlg(int w) override { calls << QStringLiteral("download %1").arg(w); }
        void OpenTagDlg(int w) override { calls << QStringLiteral("tag %1").arg(w); }
        void OpenTagMgrDlg() override { calls << "tags"; }
        void OnBackBtnClicked() override { calls << "reverse"; }
        void StopWnd(int w) override { calls << QStringLiteral("stop %1").arg(w); }
    } owner;
    wnd->SetOwner(&owner);
    QSignalSpy reported(wnd, &QTimePlayBackWnd::sgnWndBtnClicked);
    QSignalSpy clicked(wnd, &QTimePlayBackWnd::sgnWndClick);
    QRect r;
    wnd->GetWndRect(2, &r, nullptr);
    QMouseEvent move(QEvent::MouseMove, r.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(wnd->SmartWnd(), &move);
    ASSERT_EQ(wnd->GetMouseInWnd(), 2);
    const struct {
        int button;
        const char* call;
    } cases[] = {{QPBBtnMgr::BtnClose, "stop 2"},   {1, "snap"}, {2, "download 2"}, {3, "tag 2"}, {4, "tags"},
                 {QPBBtnMgr::BtnReverse, "reverse"}};
    for (const auto& c : cases) {
        owner.calls.clear();
        auto* button = qobject_cast<QPushButton*>(wnd->TitleBar()->Button(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        wnd->TitleBar()->SetButtonEnabled(c.button, true);
        button->click();
        EXPECT_EQ(owner.calls, (QStringList{"click 2 0 0", c.call})) << c.button;
        EXPECT_EQ(wnd->SmartWnd()->GetFocusWnd(), 2);
    }
    EXPECT_EQ(reported.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
    wnd->SetOwner(nullptr);
}

TEST_F(TimePlayWnd, BadWindowsAndChannelsFailCleanly)
{
    EXPECT_EQ(wnd->StartSinglePlay(36, T0, T0 + 2, 0), -7001);
    EXPECT_EQ(wnd->StartSinglePlay(2, T0, T0 + 2, 0), -1); // no channel in the window
    EXPECT_EQ(wnd->StartSinglePlay(0, T0 + 2, T0, 0), -1); // empty range
    BaseWndInfo info;
    info.strChannelId = "cam-red";
    EXPECT_EQ(wnd->PausePlay(40), -7001);
    EXPECT_EQ(wnd->SetTitleBtnEnabled(6, true), -1);
    EXPECT_EQ(wnd->SetTitleBtnEnabled(5, false), 0);
    EXPECT_EQ(wnd->SetSplitNum(64), -1); // more windows than records

    QTimePlayBackWnd bare(nullptr, 4);
    EXPECT_EQ(bare.Init(nullptr, &render), -1);
    EXPECT_EQ(bare.SetWndInfo(0, info), 0);
    EXPECT_EQ(bare.StartSinglePlay(0, T0, T0 + 2, 0), -1);
}

TEST_F(TimePlayWnd, TitleButtonsFocusTheirWindowAndReportTheButton)
{
    QSignalSpy clicked(wnd, &QTimePlayBackWnd::sgnWndBtnClicked);
    QSignalSpy focus(wnd, &QTimePlayBackWnd::sgnWndClick);
    QRect r;
    wnd->GetWndRect(3, &r, nullptr);
    QTest::mouseMove(wnd->SmartWnd(), r.center());
    QMouseEvent move(QEvent::MouseMove, r.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(wnd->SmartWnd(), &move);
    ASSERT_EQ(wnd->GetMouseInWnd(), 3);
    ASSERT_TRUE(wnd->TitleBar()->isVisible());
    EXPECT_EQ(wnd->TitleBar()->geometry().top(), r.top() + 2);
    auto* reverse = qobject_cast<QPushButton*>(wnd->TitleBar()->Button(QPBBtnMgr::BtnReverse));
    ASSERT_NE(reverse, nullptr);
    reverse->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0), (QList<QVariant>{3, int(QPBBtnMgr::BtnReverse)}));
    EXPECT_EQ(wnd->SmartWnd()->GetFocusWnd(), 3);
    EXPECT_EQ(focus.count(), 1);
}

// A playback window's title buttons draw their pictures from the skin on the window's dark ground.
class TitleBarLook : public ::testing::Test, protected testkit::SkinWorkFolder {
protected:
    static void SetUpTestSuite() { playertest::EnsureApp(); }
    void SetUp() override { EnterWith(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin")); }
    void TearDown() override { Leave(); }
};

TEST_F(TitleBarLook, EveryButtonDrawsItsPicture)
{
    QWidget ground;
    ground.setStyleSheet(QStringLiteral("background-color: #1e232c;"));
    auto* bar = new QPBBtnMgr(&ground);
    ground.resize(200, 30);
    bar->setGeometry(0, 0, 200, 30);
    ground.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ground));
    const QImage shot = ground.grab().toImage();
    QList<QImage> pictures;
    for (int i = 0; i < QPBBtnMgr::BtnCount; ++i) {
        QWidget* button = bar->Button(i);
        ASSERT_NE(button, nullptr) << i;
        ASSERT_TRUE(button->isVisible()) << i;
        const QImage drawn = shot.copy(QRect(button->mapTo(&ground, QPoint(0, 0)), button->size()));
        EXPECT_GT(looktest::DrawnPixels(drawn), 10) << button->objectName().toStdString();
        // A picture of its own: buttons drawn alike show none.
        for (int j = 0; j < pictures.size(); ++j)
            EXPECT_NE(pictures[j], drawn) << button->objectName().toStdString() << " looks like button " << j;
        pictures << drawn;
    }
}

TEST_F(TimePlayWnd, HoverPreviewPlaysARowsRecordingInAnotherGridsCell)
{
    QSmartWnd preview;
    preview.resize(270, 180);
    preview.SetWndNum(1);
    preview.SetSplitNum(1);
    preview.show();
    const auto previewShows = [&](const QColor& colour) {
        return WaitFor([&] { return Near(Sample(&preview, 0.5, 0.5), colour); });
    };
    ASSERT_EQ(wnd->PlayBackPreview(T0, 0, preview.GetWndHandle(0)), 0);
    EXPECT_TRUE(wnd->IsPreviewing());
    EXPECT_TRUE(previewShows(QColor(255, 0, 0)));
    EXPECT_EQ(Record(0).nPlayState, 0); // the window itself does not play

    // a second preview replaces the first
    ASSERT_EQ(wnd->PlayBackPreview(T0, 1, preview.GetWndHandle(0)), 0);
    EXPECT_TRUE(previewShows(QColor(0, 0, 255)));
    wnd->CloseBackPreview();
    EXPECT_FALSE(wnd->IsPreviewing());
    wnd->CloseBackPreview();

    EXPECT_EQ(wnd->PlayBackPreview(T0, 40, preview.GetWndHandle(0)), -7001);
    EXPECT_EQ(wnd->PlayBackPreview(T0, 0, nullptr), -1);
    EXPECT_EQ(wnd->PlayBackPreview(T0, 2, preview.GetWndHandle(0)), -1); // no channel
    EXPECT_FALSE(wnd->IsPreviewing());
}

namespace {

// Decoder devices with their addresses.
class Decoders : public DeviceInfoFake {
public:
    std::map<std::string, std::string> ips{{"dec-1", "127.0.0.1"}, {"dec-noip", ""}};
    int GetDeviceInfo(const char* id, DeviceInfo* out) override
    {
        auto it = ips.find(id);
        if (it == ips.end())
            return -1;
        out->strDeviceId = id;
        out->strIp = it->second;
        return 0;
    }
};

// The TV-wall task component with what decoders are told recorded instead of sent.
class PlayPorts : public TVMatrixTask {
public:
    struct Told {
        std::string device;
        int port;
        float speed;
    };
    std::vector<Told> told;
    int result = 0;
    int SetPlayPort(const char* device, int port, float speed) override
    {
        told.push_back({device, port, speed});
        return result;
    }
};

} // namespace

TEST_F(TimePlayWnd, AWindowSentToATvWallStreamsToTheDecoderUntilStopped)
{
    const std::string longRed = comptest::MakeTs("pb_red_8s", "red", "red", 8.0);
    ASSERT_FALSE(longRed.empty());
    comptest::FileTransit::SetSource("cam-long", {longRed, 8.0, T0, T0 + 8});
    BaseWndInfo info;
    info.strChannelId = "cam-long";
    info.nRecordSource = PLAYBACK_SOURCE_CENTRE;
    ASSERT_EQ(wnd->SetWndInfo(0, info), 0);
    Decoders decoders;
    PlayPorts tvWall;
    comptest::TcpSink decoder;
    ASSERT_GT(decoder.Port(), 0);

    EXPECT_EQ(wnd->SendToMatrix(0, "dec-1", "dec-1$2$0$1", decoder.Port()), -1) << "no components";
    ASSERT_EQ(wnd->Init(&playback, &render, nullptr, &decoders, &tvWall), 0);
    EXPECT_EQ(wnd->SendToMatrix(0, "dec-1", "dec-1$2$0$1", decoder.Port()), -1) << "the window plays nothing";
    ASSERT_EQ(wnd->StartSinglePlay(0, T0, T0 + 8, 0), 0);
    ASSERT_TRUE(Shows(0, QColor(255, 0, 0)));

    const struct {
        const char* device;
        const char* channel;
        int forward;
        int rc;
    } refused[] = {{"dec-9", "dec-9$2$0$1", decoder.Port(), -1}, // unknown decoder
                   {"dec-noip", "dec-noip$2$0$1", decoder.Port(), -1},
                   {"", "dec-1$2$0$1", decoder.Port(), -1},
                   {"dec-1", "", decoder.Port(), -1},
                   {"dec-1", "dec-1$2$0$1", 0, -1},
                   {"dec-1", "dec-1$2$0$1", 65536, -1}};
    for (const auto& r : refused)
        EXPECT_EQ(wnd->SendToMatrix(0, r.device, r.channel, r.forward), r.rc) << r.device << " " << r.forward;
    EXPECT_EQ(wnd->SendToMatrix(40, "dec-1", "dec-1$2$0$1", decoder.Port()), -7001);
    EXPECT_FALSE(Record(0).bOnMatrix);
    EXPECT_TRUE(tvWall.told.empty());

    // sent: the decoder is told its port at normal speed and receives the window's stream (TS packets)
    ASSERT_EQ(wnd->SendToMatrix(0, "dec-1", "dec-1$2$0$1", decoder.Port()), 0);
    BaseWndInfo r = Record(0);
    EXPECT_TRUE(r.bOnMatrix);
    EXPECT_EQ(r.strMatrixDevice, "dec-1");
    EXPECT_EQ(r.strMatrixChannel, "dec-1$2$0$1");
    EXPECT_EQ(r.nMatrixForward, decoder.Port());
    ASSERT_EQ(tvWall.told.size(), 1u);
    EXPECT_EQ(tvWall.told[0].device, "dec-1");
    EXPECT_EQ(tvWall.told[0].port, decoder.Port());
    EXPECT_FLOAT_EQ(tvWall.told[0].speed, 1.0f);
    ASSERT_TRUE(WaitFor([&] { return decoder.Received().size() >= 188 * 20; }));
    EXPECT_EQ(decoder.Received()[0], 0x47);

    // the window's speed follows to the decoder
    ASSERT_EQ(wnd->SetPlaySpeed(0, 2048), 0);
    ASSERT_EQ(tvWall.told.size(), 2u);
    EXPECT_FLOAT_EQ(tvWall.told[1].speed, 2.0f);

    // the decoder hangs up: the grid reports the window's port with -1
    QSignalSpy ended(wnd, &QTimePlayBackWnd::sgnNotifyMatrixRet);
    decoder.Hangup();
    ASSERT_TRUE(WaitFor([&] { return ended.count() == 1; }));
    EXPECT_EQ(ended.at(0).at(0).toInt(), Record(0).nPort);
    EXPECT_EQ(ended.at(0).at(1).toInt(), -1);

    // sent again elsewhere, then stopping the window ends the TV-wall playback and clears its fields
    comptest::TcpSink other;
    ASSERT_EQ(wnd->SendToMatrix(0, "dec-1", "dec-1$2$0$2", other.Port()), 0);
    EXPECT_EQ(Record(0).strMatrixChannel, "dec-1$2$0$2");
    EXPECT_FLOAT_EQ(tvWall.told.back().speed, 2.0f);
    ASSERT_TRUE(WaitFor([&] { return !other.Received().empty(); }));
    ASSERT_EQ(wnd->StopSinglePlay(0), 0);
    r = Record(0);
    EXPECT_FALSE(r.bOnMatrix);
    EXPECT_TRUE(r.strMatrixDevice.isEmpty());
    EXPECT_EQ(r.nMatrixForward, 0);
    EXPECT_EQ(wnd->StopMatrixPlayback(0), -1) << "on no TV wall";
    const size_t got = other.Received().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(other.Received().size(), got) << "nothing more after the stop";
    EXPECT_EQ(ended.count(), 1) << "a stop of our own is not reported";

    // a decoder that cannot be told its port: nothing is sent
    ASSERT_EQ(wnd->StartSinglePlay(0, T0, T0 + 8, 0), 0);
    tvWall.result = -1;
    comptest::TcpSink third;
    EXPECT_EQ(wnd->SendToMatrix(0, "dec-1", "dec-1$2$0$3", third.Port()), -1);
    EXPECT_FALSE(Record(0).bOnMatrix);
    tvWall.result = 0;
}

TEST_F(TimePlayWnd, TheMenuAsksToSendAPlayingWindowToATvWall)
{
    auto* action = new QPBRClickAction(wnd, wnd);
    auto entry = [&](int w) -> QAction* {
        for (QAction* a : action->BuildMenu(w)->actions())
            if (a->data().toInt() == QPBRClickAction::CmdMatrix)
                return a;
        return nullptr;
    };
    EXPECT_EQ(entry(0), nullptr) << "no TV-wall component";
    Decoders decoders;
    PlayPorts tvWall;
    ASSERT_EQ(wnd->Init(&playback, &render, nullptr, &decoders, &tvWall), 0);
    ASSERT_NE(entry(0), nullptr);
    EXPECT_EQ(entry(0)->text(), "Send To TV Wall");
    EXPECT_FALSE(entry(0)->isEnabled()) << "the window plays nothing";
    EXPECT_EQ(wnd->RequestPlaybackMatrix(0), -1);

    QSignalSpy asked(wnd, &QTimePlayBackWnd::sgnPlaybackMatrix);
    ASSERT_EQ(wnd->StartSinglePlay(1, T0, T0 + 2, 0), 0);
    ASSERT_EQ(wnd->SetFocusWnd(1), 0);
    ASSERT_TRUE(entry(1)->isEnabled());
    action->ExecCommand(entry(1));
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toInt(), 1);

    comptest::TcpSink decoder;
    ASSERT_EQ(wnd->SendToMatrix(1, "dec-1", "dec-1$2$0$1", decoder.Port()), 0);
    EXPECT_EQ(entry(1)->text(), "Stop TV Wall");
    EXPECT_TRUE(entry(1)->isEnabled());
    ASSERT_EQ(wnd->StopSinglePlay(1), 0);
}

namespace {

// Device types by channel id: "cam-blue" is on an analyser (type 405), "cam-red" on an encoder.
class ChannelTypes : public DeviceInfoFake {
public:
    std::map<std::string, int> types{{"cam-blue", 405}, {"cam-red", 1}};
    int GetDevIdOfChnl(const std::string& channelId, std::string* devId) override
    {
        *devId = channelId;
        return types.count(channelId) ? 0 : -1;
    }
    int GetDeviceInfo(const char* devId, DeviceInfo* out) override
    {
        auto it = types.find(devId);
        if (it == types.end())
            return -1;
        out->nType = it->second;
        return 0;
    }
};

// Stream record of kind 5: one red line across the middle of the picture.
const unsigned char kRedLine[] = {
    0x01, 0x00, 0x00, 0x00, // tag 1: rule
    0x18, 0x00, 0x00, 0x00, // body of 24 bytes
    0x07, 0x00, 0x00, 0x00, // rule id 7
    0x01, 0x00, 0x00, 0x00, // kind 1: line
    0xFF, 0x00, 0x00, 0x00, // colour 0x000000FF: red
    0x02, 0x00, 0x00, 0x00, // two points
    0x00, 0x00, 0x00, 0x10, // (0, 4096)
    0x00, 0x20, 0x00, 0x10, // (8192, 4096)
};

} // namespace

// A window playing a channel of an intelligent device draws the recording's
// rules over its picture until it stops; other windows bind nothing.
TEST_F(TimePlayWnd, IntelligentDeviceRecordingsDrawTheirOverlay)
{
    CIvsDraw ivs;
    ChannelTypes devices;
    EXPECT_EQ(wnd->SetIvsDraw(nullptr), -1);
    ASSERT_EQ(wnd->Init(&playback, &render, nullptr, &devices), 0);
    ASSERT_EQ(wnd->SetIvsDraw(&ivs), 0);
    const std::string blue = comptest::MakeTs("pb_blue_8s", "blue", "blue", 8.0);
    ASSERT_FALSE(blue.empty());
    comptest::FileTransit::SetSource("cam-blue", {blue, 8.0, T0, T0 + 8});
    ASSERT_EQ(wnd->StartSinglePlay(0, T0, T0 + 2, 0), 0);
    ASSERT_EQ(wnd->StartSinglePlay(1, T0, T0 + 8, 0), 0);
    ASSERT_TRUE(Shows(1, QColor(0, 0, 255)));
    ASSERT_EQ(wnd->PausePlay(1), 0);

    const int plainPort = Record(0).nPort, port = Record(1).nPort;
    ASSERT_GT(plainPort, 0);
    EXPECT_FALSE(wnd->HasIvsOverlay(0));
    EXPECT_EQ(ivs.GetPortContext(plainPort), nullptr) << "an encoder's window binds nothing";
    ASSERT_TRUE(wnd->HasIvsOverlay(1));
    ASSERT_NE(ivs.GetPortContext(port), nullptr);
    EXPECT_EQ(ivs.GetPortContext(port)->deviceType, 405);

    std::vector<char> record(kRedLine, kRedLine + sizeof kRedLine);
    ivs.GetIvsDataCallback()(record.data(), 5, long(record.size()), long(record.size()), nullptr,
                             ivs.GetPortContext(port));
    QWidget* surface = wnd->SmartWnd()->GetWndHandle(1);
    const int w = surface->width(), h = surface->height();
    ASSERT_GT(w, 100);
    auto cell = [&] {
        surface->update();
        QTest::qWait(20);
        return surface->grab().toImage();
    };
    ASSERT_TRUE(WaitFor([&] { return Near(cell().pixelColor(w / 2, h / 2), QColor(255, 0, 0)); }))
        << cell().pixelColor(w / 2, h / 2).name().toStdString();
    const QImage shot = cell();
    EXPECT_TRUE(Near(shot.pixelColor(w / 10, h / 2), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(shot.pixelColor(w / 2, h / 4), QColor(0, 0, 255))) << "only the line is red";
    playertest::SaveScreen(wnd, "ui_videownd", "playback_overlay");

    // stopping unbinds the port; the next stream of the window binds its own
    ASSERT_EQ(wnd->StopSinglePlay(1), 0);
    EXPECT_EQ(ivs.GetPortContext(port), nullptr);
    EXPECT_FALSE(wnd->HasIvsOverlay(1));
    ASSERT_EQ(wnd->StartSinglePlay(1, T0, T0 + 8, 0), 0);
    const int next = Record(1).nPort;
    EXPECT_TRUE(wnd->HasIvsOverlay(1));
    EXPECT_NE(ivs.GetPortContext(next), nullptr);
    wnd->UnInit();
    EXPECT_EQ(ivs.GetPortContext(next), nullptr);
}
