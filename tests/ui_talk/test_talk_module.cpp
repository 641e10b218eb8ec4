// The talk module with one device: the refusals of a start, the start results
// (delivered on another thread, as the talk component does), stop, exception
// and time-out, and the status line.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>

#include "TalkModuleFixture.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace talktest {
namespace {

using Wyn::QTalkMonitorCtrl;

TEST_F(TalkModule, RefusalsOfAStart)
{
    TalkMode({{"D1", 1}, {"D2", 0}, {"D3", 1}, {"D4", 1}});
    org.rights.erase("D3$1$0$1");
    org.channels.erase("D4"); // no video channel: no right check
    org.rights.erase("D4$1$0$1");
    const struct {
        const char* select; // nullptr: nothing selected
        int status;
        std::string talking;
        bool soundOpen;
        int dialog;
        int rc;
        QString box; // empty: no message
    } cases[] = {
        {nullptr, Wyn::TALK_IDLE, "", false, 1, -1, "Please Select one device!"},
        {"D2", Wyn::TALK_IDLE, "", false, 1, -1, "Device is offline!"},
        {"D1", Wyn::TALK_TALKING, "D9", false, 1, -2, "Other device is soundtalking!"},
        {"D1", Wyn::TALK_TALKING, "D1", false, 1, -2, "Device is soundtalking!"},
        {"D1", Wyn::TALK_BROADCASTING, "", false, 1, -1, "Client is broadcasting, can not talk!"},
        {"D3", Wyn::TALK_IDLE, "", false, 1, -1, "Device have not talk right!"},
        {"D1", Wyn::TALK_IDLE, "", true, 1, -1, "Audio is open,can't open soundtalk!"},
        {"D1", Wyn::TALK_IDLE, "", false, 0, -1, ""},
        {"D4", Wyn::TALK_IDLE, "", false, 1, 0, ""},
        {"D1", Wyn::TALK_IDLE, "", false, 1, 0, ""}, // session 0 is a session
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select ? c.select : "none");
        TalkTree(module.get())->TreeCtrl()->setCurrentIndex(QModelIndex());
        if (c.select)
            Select(c.select);
        talk.status = c.status;
        talk.camera = c.talking;
        talk.starts.clear();
        talk.session = c.select && std::string(c.select) == "D1" && c.rc == 0 ? 0 : 7;
        dialogResult = c.dialog;
        boxes.clear();
        int port = 0;
        if (c.soundOpen) {
            ASSERT_EQ(0, render.AllocPort(1, &port, 0, 0, 0));
            render.OpenSound(port);
        }
        EXPECT_EQ(c.rc, module->StartTalkWithSelection());
        EXPECT_EQ(c.box.isEmpty() ? QStringList() : QStringList{c.box}, boxes);
        EXPECT_EQ(c.rc == 0 ? 1u : 0u, talk.starts.size());
        if (port) {
            render.CloseSound(port, false);
            render.FreePort(port, nullptr);
        }
        if (c.rc == 0) {
            EXPECT_EQ(Wyn::TalkModuleProbe::State(*module).CallbackState(), talk.lastState);
            module->StopCurrentTalk(); // releases the talk's port
        }
        talk.status = Wyn::TALK_IDLE;
    }
}

// A talk whose port or microphone cannot be set up is no talk: it is stopped
// at once, said so, every port it took is freed once, and the device's
// answers to its start and stop tell nothing more.
TEST_F(TalkModule, FailedMicrophoneStopsTheTalkAndFreesItsPort)
{
    TalkMode({{"D1", 1}});
    const struct {
        const char* name;
        bool failAlloc, failBind, failMic, failCallback;
    } cases[] = {
        {"set up", false, false, false, false},         {"no port", true, false, false, false},
        {"not bound", false, true, false, false},       {"no microphone", false, false, true, false},
        {"capture not fed", false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool fails = c.failAlloc || c.failBind || c.failMic || c.failCallback;
        render.failAlloc = c.failAlloc;
        render.failBind = c.failBind;
        mic.fail = c.failMic;
        render.failCallback = c.failCallback;
        render.allocated.clear();
        render.freed.clear();
        talk.starts.clear();
        talk.stops.clear();
        Select("D1");
        QSignalSpy notices(module.get(), &QTalkMonitorCtrl::sgnShowNotifyDlg);
        QSignalSpy lines(module.get(), &QTalkMonitorCtrl::sgnShowResult);
        EXPECT_EQ(fails ? -1 : 0, module->StartTalkWithSelection());
        EXPECT_EQ(1u, talk.starts.size());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        render.failAlloc = render.failBind = mic.fail = render.failCallback = false;
        if (!fails) {
            EXPECT_EQ(0, notices.count());
            EXPECT_TRUE(talk.stops.empty());
            module->StopCurrentTalk();
            EXPECT_EQ(render.allocated, render.freed);
            talk.status = Wyn::TALK_IDLE;
            continue;
        }
        ASSERT_EQ(1, notices.count());
        EXPECT_EQ("Fail to open the microphone!", notices[0][0].toString());
        EXPECT_EQ(std::vector<std::string>({"D1"}), talk.stops);
        EXPECT_EQ(render.allocated, render.freed);
        // The component is still talking until the stop is answered: the status line says free.
        auto statusLine = [&] { return Wyn::TalkModuleProbe::StatusLine(*module).toStdString(); };
        EXPECT_TRUE(WaitUntil([&] { return statusLine() == "Soundtalk is free now"; })) << statusLine();
        module->RefreshTalkStatus();
        EXPECT_EQ("Soundtalk is free now", statusLine());

        const int state = Wyn::TalkModuleProbe::State(*module).CallbackState();
        talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) {
            l->OnStartTalkResult(0, "D1", talk.session, 3, 16, 8000, state);
        });
        talk.status = Wyn::TALK_IDLE;
        talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) { l->OnStopTalkResult(0, "D1", state); });
        // Both answers are handled on the interface thread, in turn: a later notice would follow them.
        bool handled = false;
        QMetaObject::invokeMethod(module.get(), [&] { handled = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(WaitUntil([&] { return handled; }));
        EXPECT_EQ(1, notices.count()) << notices.last()[0].toString().toStdString();
        for (const QList<QVariant>& line : lines)
            EXPECT_EQ("Soundtalk is free now", line[0].toString());
        EXPECT_EQ("Soundtalk is free now", statusLine());
        EXPECT_EQ(render.allocated, render.freed);
    }
}

// A talk restarted with the device's recommended format says so too when its microphone fails.
TEST_F(TalkModule, RestartWithAFailedMicrophoneIsReported)
{
    TalkMode({{"D1", 1}});
    module->SetAutoAdjustTalk(true);
    Select("D1");
    render.allocated.clear();
    render.freed.clear();
    ASSERT_EQ(0, module->StartTalkWithSelection());
    talk.status = Wyn::TALK_IDLE; // the component drops the refused talk
    mic.fail = true;
    QSignalSpy notices(module.get(), &QTalkMonitorCtrl::sgnShowNotifyDlg);
    talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) {
        l->OnStartTalkResult(17, "D1", talk.session, 2, 16, 16000, Wyn::TalkModuleProbe::State(*module).CallbackState());
    });
    ASSERT_TRUE(WaitUntil([&] { return notices.count() == 1; }));
    EXPECT_EQ("Fail to open the microphone!", notices[0][0].toString());
    EXPECT_EQ(2u, talk.starts.size());
    // The restarted talk is stopped again, its port freed.
    EXPECT_EQ(std::vector<std::string>({"D1"}), talk.stops);
    mic.fail = false;
    EXPECT_EQ(render.allocated, render.freed);
    talk.status = Wyn::TALK_IDLE;
}

// The hub's device notices: a changed talking device that is now offline has
// its talk stopped and its port freed (online it talks on, status 4 refreshes
// the status line); a device gone offline has its playing windows closed.
TEST_F(TalkModule, DeviceNoticesStopTheTalkAndCloseTheDevicesWindows)
{
    TalkMode({{"D1", 1}, {"D2", 1}});
    const std::string ts = comptest::MakeTs("talk_notices_grey", "gray", "gray", 2.0);
    ASSERT_FALSE(ts.empty()) << "ffmpeg";
    comptest::FileTransit::SetSource("D1$1$0$1", {ts, 2.0});
    comptest::FileTransit::SetSource("D2$1$0$1", {ts, 2.0});
    Wyn::QRealMonitorWnd* wnd = BroadcastWnd(module.get());
    ASSERT_EQ(0, wnd->SetSplitNum(4));
    ASSERT_EQ(0, wnd->OpenVideo("D1$1$0$1", 1, 1, 0, 0));
    ASSERT_EQ(0, wnd->OpenVideo("D2$1$0$1", 1, 1, 1, 0));
    auto playing = [&](int w) {
        Wyn::RealWndInfo info;
        return wnd->GetWndInfo(w, &info) == 0 && info.nVideoState == Wyn::RealWndInfo::VideoShown;
    };
    ASSERT_TRUE(WaitUntil([&] { return playing(0) && playing(1); }, 20000));

    Select("D1");
    render.allocated.clear();
    ASSERT_EQ(0, module->StartTalkWithSelection());
    ASSERT_EQ(1u, render.allocated.size());
    const int talkPort = render.allocated[0];
    render.freed.clear();
    // Another device, or the talking one still online: the talk runs on.
    EXPECT_EQ(0, module->OnDeviceChange("D2", 2));
    EXPECT_EQ(0, module->OnDeviceChange("D1", 2));
    EXPECT_TRUE(talk.stops.empty());
    // Status 4: the status line is read again.
    org.statuses["D1"] = 4;
    EXPECT_EQ(0, module->OnDeviceChange("D1", 2));
    EXPECT_NE(std::string::npos, Wyn::TalkModuleProbe::StatusLine(*module).toStdString().find("Device 1"));
    EXPECT_TRUE(talk.stops.empty());
    // Offline (2): stopped, its port freed.
    org.statuses["D1"] = 2;
    EXPECT_EQ(0, module->OnDeviceChange("D1", 2));
    EXPECT_EQ(std::vector<std::string>({"D1"}), talk.stops);
    EXPECT_EQ(std::vector<int>({talkPort}), render.freed);
    talk.status = Wyn::TALK_IDLE;

    // A status notice of another node type changes nothing.
    EXPECT_EQ(0, module->OnDevStatusChange("D1", 2, 0));
    EXPECT_TRUE(playing(0));
    // The offline device's playing window closes; the other device's plays on.
    EXPECT_EQ(0, module->OnDevStatusChange("D1", 1, 0));
    Wyn::RealWndInfo closed;
    ASSERT_EQ(0, wnd->GetWndInfo(0, &closed));
    EXPECT_EQ(QString(), closed.strCameraId);
    EXPECT_TRUE(playing(1));
    EXPECT_EQ(std::vector<std::string>({"D1"}), talk.stops);
    comptest::FileTransit::ClearSources();
}

// A device changed (operation 2) whose channel has a new multicast group has
// its multicast windows opened again; an unchanged group and another device's
// window are left playing.
TEST_F(TalkModule, ANewMulticastGroupOpensTheDevicesWindowsAgain)
{
    TalkMode({{"D1", 1}, {"D2", 1}});
    const std::string ts = comptest::MakeTs("talk_notices_grey", "gray", "gray", 2.0);
    ASSERT_FALSE(ts.empty()) << "ffmpeg";
    comptest::FileTransit::SetSource("D1$1$0$1", {ts, 2.0});
    comptest::FileTransit::SetSource("D2$1$0$1", {ts, 2.0});
    org.multicast["D1$1$0$1"] = {"239.1.1.1", 5000};
    org.multicast["D2$1$0$1"] = {"239.1.1.2", 5002};
    org.liveRights = {"D1$1$0$1", "D2$1$0$1"};
    ASSERT_EQ(0, module->SetMultiCast(true));
    Wyn::QRealMonitorWnd* wnd = BroadcastWnd(module.get());
    ASSERT_EQ(0, wnd->SetSplitNum(4));
    ASSERT_EQ(0, wnd->OpenVideo("D1$1$0$1", 1, 1, 0, 0));
    ASSERT_EQ(0, wnd->OpenVideo("D2$1$0$1", 1, 1, 1, 0));
    auto info = [&](int w) {
        Wyn::RealWndInfo i;
        wnd->GetWndInfo(w, &i);
        return i;
    };
    ASSERT_TRUE(WaitUntil([&] {
        return info(0).nVideoState == Wyn::RealWndInfo::VideoShown &&
               info(1).nVideoState == Wyn::RealWndInfo::VideoShown;
    }, 20000));
    ASSERT_EQ(1, comptest::FileTransit::LiveOpenOf("D1$1$0$1").count);
    ASSERT_TRUE(info(0).bMultiCast);
    EXPECT_EQ(QStringLiteral("239.1.1.1"), info(0).strMultiCastIp);

    const int firstSession = info(0).nLiveSession, otherSession = info(1).nLiveSession;

    EXPECT_EQ(0, module->OnDeviceChange("D1", 2));
    EXPECT_EQ(firstSession, info(0).nLiveSession) << "same group";
    EXPECT_EQ(1, comptest::FileTransit::LiveOpenOf("D1$1$0$1").count) << "same group";
    org.multicast["D1$1$0$1"] = {"239.1.1.9", 5000};
    EXPECT_EQ(0, module->OnDeviceChange("D1", 2));
    EXPECT_NE(firstSession, info(0).nLiveSession);
    // The open request reaches the platform on the SDK's own thread.
    EXPECT_TRUE(WaitUntil([&] { return comptest::FileTransit::LiveOpenOf("D1$1$0$1").count == 2; }))
        << comptest::FileTransit::LiveOpenOf("D1$1$0$1").count;
    EXPECT_EQ(QStringLiteral("D1$1$0$1"), info(0).strCameraId);
    EXPECT_EQ(QStringLiteral("239.1.1.9"), info(0).strMultiCastIp);
    EXPECT_EQ(otherSession, info(1).nLiveSession);
    EXPECT_EQ(1, comptest::FileTransit::LiveOpenOf("D2$1$0$1").count);
    EXPECT_EQ(Wyn::RealWndInfo::VideoShown, info(1).nVideoState);
    comptest::FileTransit::ClearSources();
}

// A change of rights stops the talk; the component answers the stop later,
// and only then does the talk start again, checking the talk right anew.
TEST_F(TalkModule, ARightsChangeStartsTheTalkAgainOnceItsStopIsAnswered)
{
    TalkMode({{"D1", 1}});
    Select("D1");
    ASSERT_EQ(0, module->StartTalkWithSelection());
    const int state = Wyn::TalkModuleProbe::State(*module).CallbackState();
    auto stopAnswered = [&] {
        talk.status = Wyn::TALK_IDLE;
        talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) { l->OnStopTalkResult(0, "D1", state); });
    };
    EXPECT_EQ(0, module->OnGrantChange());
    EXPECT_EQ(std::vector<std::string>({"D1"}), talk.stops);
    EXPECT_EQ(std::vector<std::string>({"D1"}), talk.starts) << "not while the stop is on its way";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    stopAnswered();
    ASSERT_TRUE(WaitUntil([&] { return talk.starts.size() == 2; }));
    EXPECT_EQ("D1", talk.starts[1]);
    EXPECT_EQ(Wyn::TALK_TALKING, talk.status);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // The talk right was taken: the new start is refused as any start is.
    org.rights.erase("D1$1$0$1");
    EXPECT_EQ(0, module->OnGrantChange());
    stopAnswered();
    ASSERT_TRUE(WaitUntil([&] { return !boxes.isEmpty(); }));
    EXPECT_EQ(QStringList({"Device have not talk right!"}), boxes);
    EXPECT_EQ(2u, talk.starts.size());
    EXPECT_EQ(Wyn::TALK_IDLE, talk.status);
}

// A change of rights closes the video of both windows and opens it again with the
// rights as they are now: a channel still allowed plays in a new stream, one whose
// right was taken stays closed and says so.
TEST_F(TalkModule, ARightsChangeOpensTheVideoOfBothWindowsAgainWithTheRightsNow)
{
    TalkMode({{"D1", 1}, {"D2", 1}});
    const std::string ts = comptest::MakeTs("talk_rights_grey", "gray", "gray", 2.0);
    ASSERT_FALSE(ts.empty()) << "ffmpeg";
    comptest::FileTransit::SetSource("D1$1$0$1", {ts, 2.0});
    comptest::FileTransit::SetSource("D2$1$0$1", {ts, 2.0});
    org.liveRights = {"D1$1$0$1", "D2$1$0$1"};
    Wyn::QRealMonitorWnd* talkWnd = TalkWnd(module.get());
    Wyn::QRealMonitorWnd* castWnd = BroadcastWnd(module.get());
    ASSERT_TRUE(talkWnd && castWnd);
    ASSERT_EQ(0, castWnd->SetSplitNum(4));
    ASSERT_EQ(0, talkWnd->OpenVideo("D1$1$0$1", 1, 1, 0, 0));
    ASSERT_EQ(0, castWnd->OpenVideo("D1$1$0$1", 1, 1, 0, 0));
    ASSERT_EQ(0, castWnd->OpenVideo("D2$1$0$1", 1, 1, 1, 0));
    const auto info = [](Wyn::QRealMonitorWnd* w, int i) {
        Wyn::RealWndInfo r;
        w->GetWndInfo(i, &r);
        return r;
    };
    const auto shown = [&](Wyn::QRealMonitorWnd* w, int i) {
        return info(w, i).nVideoState == Wyn::RealWndInfo::VideoShown;
    };
    ASSERT_TRUE(WaitUntil([&] { return shown(talkWnd, 0) && shown(castWnd, 0) && shown(castWnd, 1); }, 20000));
    ASSERT_EQ(2, comptest::FileTransit::LiveOpenOf("D1$1$0$1").count);
    ASSERT_EQ(1, comptest::FileTransit::LiveOpenOf("D2$1$0$1").count);
    const int talkSession = info(talkWnd, 0).nLiveSession, castSession = info(castWnd, 0).nLiveSession;

    org.liveRights.erase("D2$1$0$1");
    EXPECT_EQ(0, module->OnGrantChange());
    EXPECT_NE(talkSession, info(talkWnd, 0).nLiveSession);
    EXPECT_NE(castSession, info(castWnd, 0).nLiveSession);
    EXPECT_TRUE(WaitUntil([&] { return comptest::FileTransit::LiveOpenOf("D1$1$0$1").count == 4; }))
        << comptest::FileTransit::LiveOpenOf("D1$1$0$1").count;
    EXPECT_TRUE(WaitUntil([&] { return shown(talkWnd, 0) && shown(castWnd, 0); }, 20000));
    EXPECT_EQ(0, info(castWnd, 1).nLiveSession);
    EXPECT_EQ(QStringLiteral("No device right"), castWnd->SmartWnd()->Cell(1)->Text());
    EXPECT_EQ(1, comptest::FileTransit::LiveOpenOf("D2$1$0$1").count);
    comptest::FileTransit::ClearSources();
}

TEST_F(TalkModule, ButtonPressWithNothingSelectedKeepsTheFreeLine)
{
    TalkMode({{"D1", 1}});
    Bar(module.get())->m_pSoundTalkBtn->click();
    EXPECT_EQ(QStringList{"Please Select one device!"}, boxes);
    EXPECT_EQ("Soundtalk is free now", ResultLabel(module.get())->toolTip());
    EXPECT_FALSE(Bar(module.get())->m_pSoundTalkBtn->isChecked());
}

TEST_F(TalkModule, StartResultsAndTheirNotices)
{
    TalkMode({{"D1", 1}});
    const QString five = "Fail to open SoundTalk\nWrong Paramete,  Commendatory Parameter\nSampling Frequency:  "
                         "16000\nSampling Bits:  16\nAudio Format:  ";
    const struct {
        int result;
        bool autoAdjust;
        int type, rate;
        QString notice; // empty: no notice (restarted)
        int restarts;
    } cases[] = {
        {17, false, 101, 16000, five + "G722", 0},
        {17, false, 7, 16000, five, 0},
        {17, true, 2, 16000, "", 1},
        // A recommended format the dialog does not offer is not used.
        {17, true, 99, 16000, five, 0},
        {17, true, 2, 44100,
         "Fail to open SoundTalk\nWrong Paramete,  Commendatory Parameter\nSampling Frequency:  44100\nSampling "
         "Bits:  16\nAudio Format:  G711a",
         0},
        {1000427, false, 1, 8000, "Fail to open SoundTalk!\nDevice is SoundTalking", 0},
        {5, false, 1, 8000, "Fail to open SoundTalk!\nError Code:  5.", 0},
        {0, false, 1, 8000, "Succeed to open SoundTalk", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        Select("D1");
        module->SetAutoAdjustTalk(c.autoAdjust);
        talk.status = Wyn::TALK_IDLE;
        ASSERT_EQ(0, module->StartTalkWithSelection());
        talk.starts.clear();
        talk.defaults.clear();
        QSignalSpy notices(module.get(), &QTalkMonitorCtrl::sgnShowNotifyDlg);
        if (c.result != 0)
            talk.status = Wyn::TALK_IDLE; // the component drops a refused talk
        talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) {
            l->OnStartTalkResult(c.result, "D1", talk.session, c.type, 16, c.rate, Wyn::TalkModuleProbe::State(*module).CallbackState());
        });
        if (c.notice.isEmpty()) {
            ASSERT_TRUE(WaitUntil([&] { return talk.starts.size() == 1; }));
            ASSERT_EQ(1u, talk.defaults.size());
            EXPECT_EQ(c.type, talk.defaults[0].type);
            EXPECT_EQ(c.rate, talk.defaults[0].rate);
            EXPECT_EQ(0, notices.count());
        } else {
            ASSERT_TRUE(WaitUntil([&] { return notices.count() == 1; }));
            EXPECT_EQ(c.notice, notices[0][0].toString());
            EXPECT_TRUE(talk.starts.empty());
            EXPECT_EQ(c.result == 0, Bar(module.get())->m_pSoundTalkBtn->isChecked());
        }
        if (c.result == 0) {
            EXPECT_EQ("Device IP:10.0.0.1   Device Name:Device 1       SoundTalking", ResultLabel(module.get())->toolTip());
        } else if (!c.notice.isEmpty()) {
            EXPECT_EQ("Soundtalk is free now", ResultLabel(module.get())->toolTip());
        }
        module->StopCurrentTalk();
        talk.status = Wyn::TALK_IDLE;
    }
}

TEST_F(TalkModule, StopExceptionAndTimeOut)
{
    TalkMode({{"D1", 1}});
    Select("D1");
    Bar(module.get())->m_pSoundTalkBtn->click();
    ASSERT_EQ(1u, talk.starts.size());
    EXPECT_EQ("Device IP:10.0.0.1   Device Name:Device 1    is request SoundTalk", ResultLabel(module.get())->toolTip());
    EXPECT_TRUE(Wyn::TalkModuleProbe::State(*module).IsTalkRequestPending());
    QSignalSpy notices(module.get(), &QTalkMonitorCtrl::sgnShowNotifyDlg);
    talk.FromComponentThread(
        [&](Wyn::ITalkStreamListener* l) { l->OnStartTalkResult(0, "D1", 7, 1, 8, 8000, Wyn::TalkModuleProbe::State(*module).CallbackState()); });
    ASSERT_TRUE(WaitUntil([&] { return notices.count() == 1; }));
    EXPECT_FALSE(Wyn::TalkModuleProbe::State(*module).IsTalkRequestPending());

    // The stop: the button asks, the result answers.
    Bar(module.get())->m_pSoundTalkBtn->click();
    ASSERT_EQ(std::vector<std::string>{"D1"}, talk.stops);
    talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) { l->OnStopTalkResult(0, "D1", 0); });
    ASSERT_TRUE(WaitUntil([&] { return notices.count() == 2; }));
    EXPECT_EQ("Succeed to close SoundTalk", notices[1][0].toString());
    EXPECT_FALSE(Bar(module.get())->m_pSoundTalkBtn->isChecked());
    EXPECT_EQ("Soundtalk is free now", ResultLabel(module.get())->toolTip());

    // An exception while talking.
    Bar(module.get())->SetTalkChecked(true);
    talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) { l->OnTalkException(-1, 7, "D1", 0); });
    ASSERT_TRUE(WaitUntil([&] { return notices.count() == 3; }));
    EXPECT_EQ("Talk Exception", notices[2][0].toString());
    EXPECT_FALSE(Bar(module.get())->m_pSoundTalkBtn->isChecked());

    // A time-out while broadcasting still resets the talk button.
    talk.status = Wyn::TALK_BROADCASTING;
    Bar(module.get())->SetTalkChecked(true);
    talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) { l->OnTalkTimeout(0, "D1", 0); });
    ASSERT_TRUE(WaitUntil([&] { return notices.count() == 4; }));
    EXPECT_EQ("Opening SoundTalk is timeout", notices[3][0].toString());
    EXPECT_FALSE(Bar(module.get())->m_pSoundTalkBtn->isChecked());
    talk.status = Wyn::TALK_IDLE;
}

TEST_F(TalkModule, TalkTreeMenu)
{
    TalkMode({{"D1", 1}, {"D2", 0}});
    QStringList shown;
    Wyn::TalkModuleProbe::Prompts(*module).SetMenuRunner([&](QMenu* menu) {
        for (QAction* a : menu->actions())
            shown << QStringLiteral("%1:%2").arg(a->text()).arg(a->isEnabled());
    });
    const struct {
        const char* item;
        int status;
        QStringList entries;
    } cases[] = {
        {"D1", Wyn::TALK_IDLE, {"Open SoundTalk:1", "Close SoundTalk:0"}},
        {"D1", Wyn::TALK_TALKING, {"Open SoundTalk:0", "Close SoundTalk:1"}},
        {"D2", Wyn::TALK_IDLE, {"Open SoundTalk:0", "Close SoundTalk:0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        talk.status = c.status;
        talk.camera = "D1";
        shown.clear();
        module->OnTalkTreeItemRClicked(TalkTree(module.get())->FindItem(c.item), TalkTree(module.get()));
        EXPECT_EQ(c.entries, shown);
    }
    // From the menu while a talk runs: the request is not left pending.
    Select("D1");
    talk.status = Wyn::TALK_TALKING;
    module->OnMenuStartTalk();
    EXPECT_FALSE(Wyn::TalkModuleProbe::State(*module).IsTalkRequestPending());
    EXPECT_EQ(QStringList{"Device is soundtalking!"}, boxes);
    talk.status = Wyn::TALK_IDLE;
}

TEST_F(TalkModule, BadInputIsHandled)
{
    TalkMode({{"D1", 1}});
    QSignalSpy notices(module.get(), &QTalkMonitorCtrl::sgnShowNotifyDlg);
    // A result for an unknown session and a device outside the organisation.
    talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) {
        l->OnStartTalkResult(0, "NOPE", 12345, 1, 8, 8000, Wyn::TalkModuleProbe::State(*module).CallbackState());
        l->OnStopTalkResult(0, "NOPE", 0);
        l->OnTalkException(3, 999, "NOPE", 0);
    });
    ASSERT_TRUE(WaitUntil([&] { return notices.count() >= 1; }));
    EXPECT_EQ("Succeed to open SoundTalk", notices[0][0].toString());
    EXPECT_EQ(-1, module->OnDeviceChange("NOPE", 3));
    EXPECT_EQ(0, module->OnDeviceChange("NOPE", 1));
    EXPECT_EQ(0, module->OnDevStatusChange("NOPE", 1, 2));
}

TEST_F(TalkModule, SettingsAndTexts)
{
    EXPECT_EQ(1, Wyn::TalkModuleProbe::State(*module).StreamTypeInUse());
    module->SetStreamType(3);
    EXPECT_EQ(3, Wyn::TalkModuleProbe::State(*module).StreamTypeInUse());
    module->SetAutoAdapt(true);
    EXPECT_EQ(1, Wyn::TalkModuleProbe::State(*module).StreamTypeInUse());
    module->SetAutoAdjustTalk(true);
    EXPECT_TRUE(talk.autoAdjust);
    EXPECT_EQ(0, module->SetMultiCast(true));
    const struct {
        int code;
        const char* text;
    } types[] = {{1, "DVR"},      {12, "SMART_IPC"},    {14, "SMART_NVR"}, {408, "IVS_B"},
                 {407, "IVS_PC"}, {504, "INCORPORATE"}, {9, ""},           {409, ""}};
    for (const auto& t : types)
        EXPECT_EQ(QString(t.text), QTalkMonitorCtrl::GetDevTypeText(t.code)) << t.code;
    EXPECT_EQ("G722", QTalkMonitorCtrl::GetAudioTypeText(101));
    EXPECT_EQ("", QTalkMonitorCtrl::GetAudioTypeText(7));
}

TEST_F(TalkModule, BaseSettingsFromTheSettingsFile)
{
    const QString path = QDir::current().filePath("talk_config.xml");
    const struct {
        const char* text; // nullptr: no file
        int rc, streamType;
    } cases[] = {
        {nullptr, -1, 1},
        {"<Other><StreamType>3</StreamType></Other>", 0, 1},
        {"<BaseSettingInfo><StreamType>3</StreamType><AutoAdapt>0</AutoAdapt></BaseSettingInfo>", 0, 3},
        {"<BaseSettingInfo><StreamType>3</StreamType><AutoAdapt>5</AutoAdapt></BaseSettingInfo>", 0, 1},
        // The walk stops once both were seen: later repeats are not read.
        {"<BaseSettingInfo><StreamType>3</StreamType><AutoAdapt>0</AutoAdapt><StreamType>2</StreamType>"
         "</BaseSettingInfo>",
         0, 3},
        {"<BaseSettingInfo><AutoAdapt>0</AutoAdapt><StreamType>3</StreamType><AutoAdapt>1</AutoAdapt>"
         "</BaseSettingInfo>",
         0, 3},
        // A repeat before the pair is complete is read.
        {"<BaseSettingInfo><StreamType>2</StreamType><StreamType>3</StreamType><AutoAdapt>0</AutoAdapt>"
         "</BaseSettingInfo>",
         0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "none");
        QFile::remove(path);
        if (c.text) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
        }
        Wyn::QTalkMonitorCtrl fresh;
        EXPECT_EQ(c.rc, fresh.LoadBaseSettings(path));
        EXPECT_EQ(c.streamType, Wyn::TalkModuleProbe::State(fresh).StreamTypeInUse());
    }
    QFile::remove(path);
    EXPECT_EQ(-1, module->LoadBaseSettings(QString()));
}

// A module that goes without UnInitModule takes its listener off the talk
// component, which would deliver to it otherwise.
TEST_F(TalkModule, AModuleThatGoesTakesItsListenerOffTheComponent)
{
    ASSERT_NE(nullptr, talk.listener);
    module.reset();
    EXPECT_EQ(nullptr, talk.listener);
}

} // namespace
} // namespace talktest
