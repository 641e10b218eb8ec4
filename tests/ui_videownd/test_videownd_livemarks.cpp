// Live-window services the live view drives: the task's pause marks, sharing a
// window's channel, refreshing the windows of a modified device, the PTZ button.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "FakeDevices.h"
#include "PlayerTestKit.h"
#include "WndFixture.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/VideoWnd/QPtzBtnMgr.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/VideoWnd/ISnapPic.h"

using namespace Wyn;
using playertest::WaitFor;

namespace {

const char* const kRed = "1000001$1$0$0";
const char* const kBlue = "1000001$1$0$1";
const char* const kOther = "1000002$1$0$0";

class LiveMarks : public vwtest::LiveFixture {
protected:
    void SetUp() override
    {
        LiveFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(vwtest::ServeColour(kRed, "marks_red", "red"));
        ASSERT_TRUE(vwtest::ServeColour(kBlue, "marks_blue", "blue"));
        ASSERT_TRUE(vwtest::ServeColour(kOther, "marks_green", "green"));
        ASSERT_EQ(wnd->SetSplitNum(4), 0);
        wnd->SetDeviceInfoComponent(&devices);
    }
    void OpenShown(const char* camera, int w)
    {
        ASSERT_EQ(wnd->OpenVideo(camera, 1, 1, w, 0), 0);
        ASSERT_TRUE(WaitFor([&] { return Record(w).nVideoState == RealWndInfo::VideoShown; })) << camera;
    }

    vwtest::FakeDevices devices;
};

class NullSnap : public ISnapPic {
public:
    void Release() override {}
    void SetShowSnapDialog(bool) override {}
    void SetMultiCaptureParam(int, int) override {}
    void SetPicPath(QString) override {}
    void SetPicFormat(int) override {}
    int SetFtpPath(QString) override { return 0; }
    int SetFtpUser(QString) override { return 0; }
    int SetFtpPassword(QString) override { return 0; }
    int SingleCapPic(SnapPicInfo, int) override { return -1; }
    int MultiCapPic(SnapPicInfo, int) override { return -1; }
    QMetaObject::Connection ConnectUploadPicInfo(QObject*, std::function<void(QString)>, Qt::ConnectionType) override
    {
        return {};
    }
};

} // namespace

TEST_F(LiveMarks, TaskPauseMarksEveryWindowAndOneWindowIsPausedOnlyWhileATaskRuns)
{
    ASSERT_EQ(wnd->SetWndTaskPause(true), 0);
    for (int w = 0; w < 64; ++w)
        ASSERT_TRUE(Record(w).bTaskPause) << w;
    ASSERT_EQ(wnd->SetWndTaskPause(false), 0);
    EXPECT_FALSE(Record(63).bTaskPause);

    QSignalSpy paused(wnd, &QRealMonitorWnd::sgnPauseTaskChanged);
    EXPECT_EQ(wnd->PauseWndTask(1, true), -1); // no task runs
    EXPECT_FALSE(Record(1).bTaskPause);

    wnd->SetTaskRunning(true);
    wnd->SelectWnd(3);
    const struct {
        int window, reported;
        bool pause;
        int rc;
    } rows[] = {{1, 1, true, 0}, {-1, 3, true, 0}, {1, 1, false, 0}, {64, -1, true, -7001}, {-2, -1, true, -7001}};
    for (const auto& r : rows) {
        const int before = paused.count();
        EXPECT_EQ(wnd->PauseWndTask(r.window, r.pause), r.rc) << r.window;
        if (r.rc != 0) {
            EXPECT_EQ(paused.count(), before) << r.window;
            continue;
        }
        ASSERT_EQ(paused.count(), before + 1) << r.window;
        EXPECT_EQ(paused.last().at(0).toInt(), r.reported);
        EXPECT_EQ(paused.last().at(1).toBool(), r.pause);
        EXPECT_EQ(Record(r.reported).bTaskPause, r.pause);
    }
}

TEST_F(LiveMarks, SharingAShownWindowHandsTheReceiverOneRecordOfItsChannel)
{
    // no video, and a shown video without anybody to take the offer
    EXPECT_EQ(wnd->ShareWndVideo(0), -1);
    OpenShown(kBlue, 2);
    EXPECT_EQ(wnd->ShareWndVideo(2), -1);
    EXPECT_EQ(wnd->ShareWndVideo(64), -7001);

    std::vector<std::string> ids;
    int counts = 0;
    QObject receiver;
    QObject::connect(wnd, &QRealMonitorWnd::sgnOpenShareVideoDlg, &receiver,
                     [&](Pavo::ShareVideoInfo* info, int count) {
                         counts += count;
                         ids.emplace_back(info[0].channelId);
                         delete[] info;
                     });
    EXPECT_EQ(wnd->ShareWndVideo(2), 0);
    wnd->SelectWnd(2);
    EXPECT_EQ(wnd->ShareWndVideo(-1), 0);
    EXPECT_EQ(counts, 2);
    EXPECT_EQ(ids, (std::vector<std::string>{kBlue, kBlue}));
    EXPECT_EQ(wnd->ShareWndVideo(1), -1);
}

TEST_F(LiveMarks, RefreshingAModifiedDeviceRereadsTheCameraFunctionOfItsWindowsOnly)
{
    devices.kinds[kRed] = {0, ""};
    devices.kinds[kBlue] = {0, ""};
    devices.kinds[kOther] = {0, ""};
    OpenShown(kRed, 0);
    OpenShown(kBlue, 1);
    OpenShown(kOther, 2);
    devices.kinds[kRed] = {1, ""};
    devices.kinds[kBlue] = {0, "focus"};
    devices.kinds[kOther] = {1, ""};

    EXPECT_EQ(wnd->RefreshDeviceWnds(QString(), 2), -1);
    EXPECT_EQ(wnd->RefreshDeviceWnds("1000001", 1), 0); // only modifications refresh
    EXPECT_EQ(Record(0).nCameraFun, 3);

    EXPECT_EQ(wnd->RefreshDeviceWnds("1000001", 2), 2);
    EXPECT_EQ(Record(0).nCameraFun, 0);
    EXPECT_EQ(Record(1).nCameraFun, 2);
    EXPECT_EQ(Record(2).nCameraFun, 3); // another device
    EXPECT_EQ(wnd->RefreshDeviceWnds("1000009", 2), 0);
}

TEST_F(LiveMarks, ComponentSettersRefuseNull)
{
    NullSnap snap;
    EXPECT_EQ(wnd->SetSnapPic(nullptr), -1);
    EXPECT_EQ(wnd->SnapPic(), nullptr);
    EXPECT_EQ(wnd->SetSnapPic(&snap), 0);
    EXPECT_EQ(wnd->SnapPic(), &snap);
    EXPECT_EQ(wnd->SetRecordComponent(nullptr), -1);
    EXPECT_EQ(wnd->RecordComponent(), nullptr);
}

TEST_F(LiveMarks, PtzButtonShowsOverAShownPtzCameraAndSwitchesItsMousePtz)
{
    EXPECT_EQ(wnd->CreatePtzBtnMgr(), 0);
    EXPECT_EQ(wnd->CreatePtzBtnMgr(), -1);
    QPtzBtnMgr* bar = wnd->PtzBtnMgr();
    ASSERT_NE(bar, nullptr);
    devices.kinds[kRed] = {1, ""};
    devices.kinds[kBlue] = {0, "focus"};
    OpenShown(kRed, 0);
    OpenShown(kBlue, 1);

    const struct {
        bool show;
        int wnd;
        bool visible;
    } rows[] = {{false, 0, false}, {true, 0, true}, {true, 1, false}, {true, 3, false}, {true, 0, true}};
    for (const auto& r : rows) {
        wnd->SetPtzBtnShow(r.show);
        emit wnd->SmartWnd()->sgnMouseIn(r.wnd);
        EXPECT_EQ(bar->isVisible(), r.visible) << r.show << " " << r.wnd;
    }
    QRect cell;
    wnd->GetWndRect(0, &cell, nullptr);
    EXPECT_TRUE(cell.contains(bar->geometry()));

    QTest::mouseClick(bar->Button(), Qt::LeftButton);
    EXPECT_TRUE(Record(0).bMouseSimulate);
    EXPECT_TRUE(wnd->SmartWnd()->CellMousePtz(0));
    QTest::mouseClick(bar->Button(), Qt::LeftButton);
    EXPECT_FALSE(Record(0).bMouseSimulate);

    wnd->SetPtzBtnShow(false);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(LiveMarks, MovingACameraByMouseStopsTheAutomaticRun)
{
    QSignalSpy stop(wnd, &QRealMonitorWnd::sgnStopAuto);
    emit wnd->SmartWnd()->sgnPtzMouseDirect(0, QSmartWnd::PtzLeft, 3);
    EXPECT_EQ(stop.count(), 1);
    emit wnd->SmartWnd()->sgnPtzMouseStop(0);
    EXPECT_EQ(stop.count(), 1);
}
