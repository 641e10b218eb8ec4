// Fish-eye and focus pages, the menu and assistant-point dialogs and the
// auxiliary-function buttons.
#include <gtest/gtest.h>

#include <thread>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "PtzFakes.h"
#include "ui/Ptz/QAssistantCmdDlg.h"
#include "ui/Ptz/QFishEyeCtrl.h"
#include "ui/Ptz/QFocusControlCtrl.h"
#include "ui/Ptz/QPtzAssisFuncDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/Ptz/QPtzListener.h"
#include "ui/Ptz/QPtzMenuDlg.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QPushButtonEx.h"

using namespace Wyn;

namespace {

const char* const kCam = "dev1$1$0$1";

QString Cam(const char* fmt)
{
    return QString::fromLatin1(fmt).arg(QLatin1String(kCam));
}

TEST(FishEyePage, ButtonsReportPressAndRelease)
{
    QFishEyeCtrl page;
    page.show();
    QSignalSpy spy(&page, &QFishEyeCtrl::FisheyeControlCmd);
    page.m_btnPTZSlider->setValue(5);
    QTest::mousePress(page.m_btnLeft, Qt::LeftButton);
    ASSERT_EQ(spy.size(), 1);
    QTest::mouseRelease(page.m_btnLeft, Qt::LeftButton);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy[0][0].value<Fisheye_FuncBtnType>(), FISHEYE_BTN_LEFT);
    EXPECT_EQ(spy[0][1].toInt(), 5);
    EXPECT_EQ(spy[1][0].value<Fisheye_FuncBtnType>(), FISHEYE_BTN_RELEASE);
    EXPECT_EQ(spy[1][1].toInt(), 5);
    const struct {
        QPushButtonEx* button;
        Fisheye_FuncBtnType type;
    } buttons[] = {{page.m_btnUp, FISHEYE_BTN_UP},       {page.m_btnDown, FISHEYE_BTN_DOWN},
                   {page.m_btnRight, FISHEYE_BTN_RIGHT}, {page.m_btnAdd, FISHEYE_BTN_ADD},
                   {page.m_btnDec, FISHEYE_BTN_DEC},     {page.m_btnS, FISHEYE_BTN_S},
                   {page.m_btnN, FISHEYE_BTN_N}};
    for (const auto& b : buttons) {
        spy.clear();
        QTest::mousePress(b.button, Qt::LeftButton);
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy[0][0].value<Fisheye_FuncBtnType>(), b.type);
        QTest::mouseRelease(b.button, Qt::LeftButton);
    }
    EXPECT_EQ(page.GetPanelHeight(), 230);
}

TEST(FishEyePage, ModesEnableTheControls)
{
    QFishEyeCtrl page;
    const struct {
        int display, quadrant;
        bool enabled;
    } cases[] = {{4, 1, false}, {4, 2, true}, {3, 0, true}, {2, 0, true}, {1, 0, false}};
    for (const auto& c : cases) {
        page.ShowFisheyeMode(0, c.display, c.quadrant);
        EXPECT_EQ(page.m_btnUp->isEnabled(), c.enabled) << c.display << "/" << c.quadrant;
        EXPECT_EQ(page.m_btnPTZSlider->isEnabled(), c.enabled);
    }
}

TEST(FishEyePage, FailedAnswersShowANotice)
{
    ptztest::FakePtz ptz;
    QFishEyeCtrl page;
    ASSERT_EQ(page.SetPtzComponent(nullptr), -1);
    ASSERT_EQ(page.SetPtzComponent(&ptz), 0);
    ASSERT_EQ(ptz.listeners.size(), 1u);
    IPtzListener* l = ptz.listeners[0];
    std::thread([l] {
        l->OnFishEyeSetInfoResult(true, "");
        l->OnFishEyeControlResult(false, "no lens");
    }).join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.NotifyDlg() != nullptr; }, 3000));
    EXPECT_EQ(page.NotifyDlg()->Notices(), QStringList{"FishEye control failed!"});
    EXPECT_EQ(page.ReleasePtzComponent(), 0);
    EXPECT_EQ(ptz.calls, QStringList{"DelListener(1)"});
    EXPECT_EQ(page.Listener(), nullptr);
}

class FocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        page.SetPtzComponent(&ptz);
        page.SetCameraId(kCam);
        page.show();
    }
    ptztest::FakePtz ptz;
    QFocusControlCtrl page;
};

TEST_F(FocusTest, StepButtonsWrapAndSendAbsoluteValues)
{
    struct Case {
        QPushButton* button;
        int zoom, focus;
        const char* call;
        int zoomAfter, focusAfter;
    } const cases[] = {
        {page.m_btnZoomAdd, 100, 40, "FocusControl(%1,0,0.00,0.40)", 0, 40},
        {page.m_btnZoomAdd, 50, 40, "FocusControl(%1,0,0.55,0.40)", 55, 40},
        {page.m_btnZoomDec, 0, 40, "FocusControl(%1,0,1.00,0.40)", 100, 40},
        {page.m_btnFocusDec, 30, 0, "FocusControl(%1,0,0.30,1.00)", 30, 100},
        {page.m_btnFocusAdd, 30, 100, "FocusControl(%1,0,0.30,0.00)", 30, 0},
        {page.m_btnAutoFocus, 30, 20, "FocusControl(%1,2,0.50,0.50)", 30, 20},
        {page.m_btnRest, 30, 20, "FocusControl(%1,0,0.00,0.00)", 30, 20},
    };
    for (const Case& c : cases) {
        page.OnQueryFocusStatue(QString::fromLatin1(kCam), c.zoom / 100.0f, c.focus / 100.0f, 0);
        ASSERT_TRUE(c.button->isEnabled());
        ptz.Clear();
        c.button->click();
        EXPECT_EQ(ptz.calls, QStringList{Cam(c.call)}) << c.call;
        EXPECT_EQ(page.m_slideZoom->value(), c.zoomAfter) << c.call;
        EXPECT_EQ(page.m_slideFocus->value(), c.focusAfter) << c.call;
        EXPECT_TRUE(page.IsBusy());
        EXPECT_FALSE(c.button->isEnabled()) << "busy until the camera reports idle";
    }
}

TEST_F(FocusTest, SliderMovesSendBothValues)
{
    page.OnQueryFocusStatue(QString::fromLatin1(kCam), 0.5f, 0.1f, 0);
    ptz.Clear();
    page.m_slideFocus->setValue(37);
    EXPECT_EQ(ptz.calls, QStringList{Cam("FocusControl(%1,0,0.50,0.37)")});
    EXPECT_TRUE(page.m_slideZoom->isEnabled()) << "the sliders stay usable";
}

TEST_F(FocusTest, StatusAnswersDriveTheBusyState)
{
    page.m_btnRest->click();
    ASSERT_TRUE(page.IsBusy());
    page.OnQueryFocusStatue(QStringLiteral("other$1$0$1"), 0.9f, 0.9f, 0);
    EXPECT_TRUE(page.IsBusy()) << "another camera's answer is ignored";
    page.OnQueryFocusStatue(QString::fromLatin1(kCam), 0.257f, 0.5f, 1);
    EXPECT_EQ(page.m_slideZoom->value(), 25);
    EXPECT_EQ(page.m_slideFocus->value(), 50);
    EXPECT_TRUE(page.IsBusy());
    EXPECT_FALSE(page.m_btnRest->isEnabled());
    page.OnQueryFocusStatue(QString::fromLatin1(kCam), 0.3f, 0.5f, 0);
    EXPECT_FALSE(page.IsBusy());
    EXPECT_TRUE(page.m_btnRest->isEnabled());
    // The answer comes through the page's bridge from the component's thread.
    page.m_btnRest->click();
    IPtzListener* l = ptz.listeners.at(0);
    std::thread([l] { l->OnQueryFocusStatueResult(kCam, 0.8f, 0.2f, 0); }).join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.IsBusy(); }, 3000));
    EXPECT_EQ(page.m_slideZoom->value(), 80);
    // A new camera ends the busy state; the refresh asks for the status.
    page.m_btnRest->click();
    page.SetCameraId("dev2$1$0$1");
    EXPECT_FALSE(page.IsBusy());
    ptz.Clear();
    page.RefreshFocusState();
    EXPECT_EQ(ptz.calls, QStringList{"QueryFocusStatus(dev2$1$0$1)"});
}

class AuxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.SetPtzComponent(&ptz, &log);
        play.SetWnd(0, QString::fromLatin1(kCam), 3);
        panel.show();
        ASSERT_EQ(panel.OnClick(0, -1, -1, &play), 0);
        ptz.Clear();
        log.records.clear();
    }
    ptztest::FakePtz ptz;
    ptztest::FakeOprLog log;
    ptztest::TestPlayWnd play;
    QPtzCtrl panel;
};

TEST_F(AuxTest, MenuDialogKeyboardNeedsAnOpenMenu)
{
    QPtzMenuDlg* menu = panel.GetPtzMenuDlg();
    menu->HandlePtzCommand(42, 0, 0);
    EXPECT_TRUE(ptz.calls.isEmpty());
    menu->HandlePtzCommand(45, 0, 0);
    EXPECT_EQ(menu->m_btnPtzMenuOpen->text(), QStringLiteral("Close Ptz Menu"));
    for (int code : {40, 41, 42, 43, 44, 39})
        menu->HandlePtzCommand(code, 0, 0);
    menu->HandlePtzCommand(46, 0, 0);
    EXPECT_EQ(ptz.calls, (QStringList{Cam("EnablePtzMenu(%1,1)"), Cam("MovePtzMenu(%1,3)"), Cam("MovePtzMenu(%1,4)"),
                                      Cam("MovePtzMenu(%1,1)"), Cam("MovePtzMenu(%1,2)"), Cam("OpenPtzMenuItem(%1)"),
                                      Cam("EnablePtzMenu(%1,0)")}));
    EXPECT_EQ(log.records.size(), 7u);
    ptz.Clear();
    menu->show();
    menu->m_btnPtzMenuCanCle->click();
    EXPECT_TRUE(ptz.calls.isEmpty()) << "cancel with the menu closed sends nothing";
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(AuxTest, AssistantPointToggles)
{
    QAssistantCmdDlg* dlg = panel.GetAssistantCmdDlg();
    dlg->show();
    dlg->m_leAssisCmd->setText(QStringLiteral("12"));
    dlg->m_btnOpenAssPoint->click();
    EXPECT_EQ(dlg->m_btnOpenAssPoint->text(), QStringLiteral("Close Assist Point"));
    QTest::keyClick(dlg->m_leAssisCmd, Qt::Key_Return);
    EXPECT_EQ(dlg->m_btnOpenAssPoint->text(), QStringLiteral("Open Assist Point"));
    dlg->m_leAssisCmd->setText(QStringLiteral("abc"));
    dlg->m_btnOpenAssPoint->click();
    EXPECT_EQ(ptz.calls, (QStringList{Cam("ControlAssisentPoint(%1,1,12)"), Cam("ControlAssisentPoint(%1,0,12)"),
                                      Cam("ControlAssisentPoint(%1,1,0)")}));
    EXPECT_EQ(log.Texts(),
              (QStringList{"Ptz Open Assistant Point", "Ptz Close Assistant Point", "Ptz Open Assistant Point"}));
    QTest::keyClick(dlg->m_leAssisCmd, Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(AuxTest, InfraredFlagFlipsEvenWithoutComponent)
{
    QPtzCtrl bare;
    bare.Form()->m_btnInfrared->setEnabled(true);
    bare.AssisFuncDlg()->OnBnClickedAssisDlgBtnInfrared();
    EXPECT_TRUE(bare.AssisFuncDlg()->InfraredOn());
    panel.AssisFuncDlg()->OnBnClickedAssisDlgBtnInfrared();
    panel.AssisFuncDlg()->OnBnClickedAssisDlgBtnInfrared();
    EXPECT_EQ(ptz.calls, (QStringList{Cam("EnableInfrared(%1,1)"), Cam("EnableInfrared(%1,0)")}));
}

TEST_F(AuxTest, OtherVendorsDevicesHaveNoAuxiliaryButtons)
{
    play.SetWnd(1, QStringLiteral("dev9$1$0$1"), 3, 2);
    panel.OnClick(1, -1, -1, &play);
    EXPECT_FALSE(panel.Form()->m_btnLight->isEnabled());
    EXPECT_FALSE(panel.Form()->m_btnInfrared->isEnabled());
    EXPECT_TRUE(panel.Form()->m_btnAutoRotate->isEnabled());
    panel.OnClick(0, -1, -1, &play);
    EXPECT_TRUE(panel.Form()->m_btnLight->isEnabled());
}

} // namespace

namespace {

TEST(PtzLifetime, DestroyedWidgetsLeaveTheComponent)
{
    ptztest::FakePtz ptz;
    {
        QPtzCtrl panel;
        panel.SetPtzComponent(&ptz, nullptr);
        QFishEyeCtrl fisheye;
        fisheye.SetPtzComponent(&ptz);
        QFocusControlCtrl focus;
        focus.SetPtzComponent(&ptz);
        focus.ReleasePtzComponent();
    }
    EXPECT_EQ(ptz.calls, (QStringList{"DelListener(3)", "DelListener(2)", "DelListener(1)"}));
}

} // namespace
