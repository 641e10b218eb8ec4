// The panel and the two pages in the live view's camera-function area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "PtzFakes.h"
#include "ui/Ptz/QFishEyeCtrl.h"
#include "ui/Ptz/QFocusControlCtrl.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "tests/ui_realmonitor/LiveParts.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "tests/ui_realmonitor/LiveViewProbe.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"

using namespace Wyn;

namespace {

TEST(PtzInLiveView, TheAreaHostsThePanelAndItsPages)
{
    ptztest::FakePtz ptz;
    ptztest::FakeOprLog log;
    QRealMonitorCtrl module;
    module.InitVideoWnd(nullptr, 1, nullptr, 0);
    ASSERT_NE(PtzPanelOf(module), nullptr);
    EXPECT_EQ(PtzPanelOf(module), module.findChild<QPtzCtrl*>(QStringLiteral("m_pPtzCtrl")));
    ASSERT_NE(module.findChild<QFishEyeCtrl*>(QStringLiteral("m_pFishEyeCtrl")), nullptr);
    ASSERT_NE(module.findChild<QFocusControlCtrl*>(QStringLiteral("m_pFocusControlCtrl")), nullptr);
    ASSERT_EQ(module.SetPtzComponent(&ptz, &log), 0);
    EXPECT_EQ(ptz.listeners.size(), 3u) << "the panel and both pages listen";
    // The live window steers by mouse simulation with the same component.
    auto* grid = module.findChild<QRealMonitorWnd*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->PtzComponent(), &ptz);
    module.resize(1000, 700);
    module.show();

    // A click on a free window points the panel at it and leaves it disabled.
    module.OnWndClick(2, 10, 10);
    EXPECT_EQ(PtzPanelOf(module)->CurrentWnd(), 2);
    EXPECT_FALSE(PtzPanelOf(module)->isEnabled());
    module.OnNKBPtzOpr(2, 5, 5);
    EXPECT_TRUE(ptz.Commands().isEmpty());

    // The area takes the panel's height, and follows the more-functions area.
    LiveViewProbe::CameraFunArea(module).SwitchCameraFunPage(0);
    QWidget* area = module.findChild<QWidget*>(QStringLiteral("wgtCameraFun"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->maximumHeight(), 235);
    PtzPanelOf(module)->setEnabled(true);
    PtzPanelOf(module)->Form()->btnMoreFun->click();
    EXPECT_EQ(area->maximumHeight(), 340);
    LiveViewProbe::CameraFunArea(module).SwitchCameraFunPage(2);
    EXPECT_EQ(area->maximumHeight(), 135);

    ptz.Clear();
    module.UnInitModule();
    EXPECT_TRUE(ptz.calls.contains(QStringLiteral("DelListener(1)")));
    EXPECT_EQ(grid->PtzComponent(), nullptr) << "the component goes with the login";
}

} // namespace
