// The face-detection live view: its face button, and face alarms that reach
// the face pop-up while other alarms go to the module.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "FaceAlarmMaker.h"
#include "RealMonitorTestEnv.h"
#include "ShareFakes.h"
#include "ui/RealMonitor/QRealMonitorIVSF.h"
#include "ui/RealMonitor/QRealMonitorIVSTOOL.h"
#include "ui/RealMonitor/face/CFaceListDlg.h"
#include "ui/RealMonitor/face/CIvsFDlg.h"
#include "ui/RealMonitor/face/CMatchListDlg.h"
#include "ui/RealMonitor/face/QMatchItemView.h"
#include "ui/RealMonitor/face/QMatchView.h"

using Wyn::QRealMonitorIVSF;

namespace {

char* copyOf(const QByteArray& b)
{
    char* p = new char[size_t(b.size())];
    memcpy(p, b.constData(), size_t(b.size()));
    return p;
}

TEST(FaceDetectionLive, FaceButtonSitsInTheBarAndOpensThePopup)
{
    QRealMonitorIVSF live;
    live.resize(1022, 747);
    live.InitVideoWnd(nullptr, 1, nullptr, 0);
    live.InitIvsLayout();
    live.show();
    ASSERT_NE(nullptr, live.ToolBar());
    EXPECT_TRUE(live.ToolBar()->m_btnFaceDection->isVisible());
    EXPECT_FALSE(live.ToolBar()->m_btnCheckLock->isVisible());
    EXPECT_EQ(QSize(38, 38), live.ToolBar()->size());
    // One pixel lower than the speed dome's.
    EXPECT_EQ(live.height() - 10, live.ToolBar()->geometry().bottom());
    EXPECT_FALSE(live.FacePopup()->isVisible());
    QTest::mouseClick(live.ToolBar()->m_btnFaceDection, Qt::LeftButton);
    EXPECT_TRUE(live.FacePopup()->isVisible());
}

TEST(FaceDetectionLive, FaceAlarmsReachThePopupOthersTheModule)
{
    QRealMonitorIVSF live;
    live.InitVideoWnd(nullptr, 1, nullptr, 0);
    rmtest::FaceAlarm alarm;
    alarm.face = rmtest::SolidJpeg(QColor(230, 40, 40));
    const QByteArray data = alarm.AlarmData(), pic = alarm.PicData();
    EXPECT_EQ(0, live.OnAlarmIvsNotify(QStringLiteral("17$1$0$2"), 579, 279, QStringLiteral("Gate"),
                                       QStringLiteral("Gate device"), 1399366987, QStringLiteral("face"), copyOf(data),
                                       data.size(), copyOf(pic), pic.size()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return live.FacePopup()->FaceList()->Waiting().size() == 1; }, 5000));
    // Empty picture data still reaches the pop-up, and is released.
    EXPECT_EQ(0, live.OnAlarmIvsNotify(QStringLiteral("17$1$0$2"), 579, 279, {}, {}, 0, {}, copyOf(data), data.size(),
                                       nullptr, 0));
    // Another alarm type is the module's.
    EXPECT_EQ(0, live.OnAlarmIvsNotify(QStringLiteral("17$1$0$2"), 12, 0, {}, {}, 0, {}, copyOf(data), data.size(),
                                       copyOf(pic), pic.size()));
    EXPECT_EQ(0, live.SetTaskRunning(true));
}

// A match names the device and the channel as the organisation does where it
// knows the camera, and as the alarm does where it does not.
TEST(FaceDetectionLive, AMatchShowsTheOrganisationsNamesOfAKnownCamera)
{
    QRealMonitorIVSF live;
    live.InitVideoWnd(nullptr, 1, nullptr, 0);
    sharetest::FakeDeviceInfo devices;
    devices.devices["17"] = {"Gate recorder", 6};
    devices.channelNames["17$1$0$2"] = "North gate";
    ASSERT_EQ(0, live.SetDeviceInfoComponent(&devices));
    rmtest::FaceAlarm alarm;
    alarm.face = rmtest::SolidJpeg(QColor(230, 40, 40));
    rmtest::Candidate candidate;
    candidate.name = "Lin Mei";
    candidate.similarity = 87;
    candidate.picture = rmtest::SolidJpeg(QColor(40, 40, 230));
    alarm.candidates << candidate;
    const QByteArray data = alarm.AlarmData(), pic = alarm.PicData();
    const struct {
        const char* camera;
        const char* device;
        const char* channel;
    } cases[] = {
        {"17$1$0$2", "Gate recorder", "North gate"},
        {"99$1$0$1", "Device 99", "Channel 1"},
    };
    Wyn::QMatchView* view = live.FacePopup()->MatchList()->View();
    for (const auto& c : cases) {
        const int before = view->Items().size();
        EXPECT_EQ(0, live.OnAlarmIvsNotify(QLatin1String(c.camera), 579, 279, QStringLiteral("Channel 1"),
                                           QStringLiteral("Device ") + QString::fromLatin1(c.camera).section('$', 0, 0),
                                           1399366987, QStringLiteral("face"), copyOf(data), data.size(), copyOf(pic),
                                           pic.size()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->WaitingCount() == 1; }, 5000)) << c.camera;
        view->OnUpdateTimerOut();
        ASSERT_EQ(before + 1, view->Items().size()) << c.camera;
        Wyn::QMatchItemView* item = view->Items().first();
        EXPECT_EQ(std::string(c.device), item->Info(9)->text().toStdString()) << c.camera;
        EXPECT_EQ(std::string(c.channel), item->Info(11)->text().toStdString()) << c.camera;
    }
}

} // namespace
