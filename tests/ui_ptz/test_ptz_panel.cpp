// The PTZ panel: every action's component call and log record, held buttons,
// keyboard commands, binding, rights, locks and 3D positioning.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "PtzFakes.h"
#include "../ui_common/KitTestEnv.h"
#include "ui/Ptz/QAssistantCmdDlg.h"
#include "ui/Ptz/QCruiseSetDlg.h"
#include "ui/Ptz/QPtzListener.h"
#include "ui/Ptz/QCruiseTabwndDlg.h"
#include "ui/Ptz/QLineScanTrackDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/Ptz/QPtzMenuDlg.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QSkinCombox.h"

using namespace Wyn;
using ptztest::FakeOprLog;
using ptztest::FakePtz;
using ptztest::TestPlayWnd;

namespace {

const char* const kCam = "dev1$1$0$1";

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel = new QPtzCtrl;
        ASSERT_EQ(panel->SetPtzComponent(&ptz, &log), 0);
        ui = panel->Form();
        panel->resize(215, 369);
        panel->show();
        play.resize(400, 300);
        play.show();
        play.SetWnd(0, QString::fromLatin1(kCam), 3);
    }
    void TearDown() override { delete panel; }

    void Bind(int wnd = 0)
    {
        ASSERT_EQ(panel->OnClick(wnd, -1, -1, &play), 0);
        ptz.Clear();
        log.records.clear();
    }
    QStringList Notices() const { return panel->NotifyDlg() ? panel->NotifyDlg()->Notices() : QStringList(); }
    // The calls of the component, from the listener's own thread.
    void FromComponentThread(const std::function<void(IPtzListener*)>& call)
    {
        ASSERT_FALSE(ptz.listeners.empty());
        IPtzListener* l = ptz.listeners.front();
        std::thread t([&] { call(l); });
        t.join();
    }
    // A marker round trip from the component's thread through the panel's
    // queue: what the component said before has been handled once it is back.
    void MarkerRoundTrip()
    {
        std::atomic<bool> back{false};
        std::thread t([&] {
            QMetaObject::invokeMethod(
                panel, [&] { back = true; }, Qt::QueuedConnection);
        });
        t.join();
        ASSERT_TRUE(QTest::qWaitFor([&] { return back.load(); }, 3000));
    }
    void PressRelease(QWidget* w)
    {
        QTest::mousePress(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
    }

    FakePtz ptz;
    FakeOprLog log;
    TestPlayWnd play;
    QPtzCtrl* panel = nullptr;
    Ui_QPtzCtrl* ui = nullptr;
};

// Records the panel's mode reports (the signal carries a reference, which QSignalSpy cannot hold).
struct ModeReports {
    explicit ModeReports(QPtzCtrl* panel)
    {
        QObject::connect(panel, &QPtzCtrl::sgnPtzStatusEx, [this](Ptz_Cmd_e cmd, int wnd, QString& camera) {
            list.push_back({cmd, wnd, camera});
        });
    }
    struct Report {
        Ptz_Cmd_e cmd;
        int wnd;
        QString camera;
    };
    std::vector<Report> list;
};

QString Cam(const char* fmt)
{
    return QString::fromLatin1(fmt).arg(QLatin1String(kCam));
}

TEST_F(PanelTest, ConstructionGivesTheFormsStartState)
{
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_EQ(panel->objectName(), QStringLiteral("QPtzCtrl"));
    EXPECT_EQ(ui->stkPtzOpt->currentWidget(), ui->pgPrePoint);
    EXPECT_EQ(ui->stkPtzOpt->count(), 11);
    ASSERT_EQ(ui->cmbPtzOptions->count(), 10);
    EXPECT_EQ(ui->cmbPtzOptions->itemText(8), QStringLiteral("line scan"));
    EXPECT_EQ(ui->cmbPtzOptions->itemData(9).toInt(), 9);
    EXPECT_EQ(ui->m_btnPTZSlider->value(), 4);
    EXPECT_FALSE(ui->wgtMoreFun->isVisible());
    EXPECT_TRUE(ui->btnMoreFun->isChecked());
    EXPECT_EQ(ui->m_btnLock->toolTip(), QStringLiteral("tooltip_ptzLock"));
    EXPECT_EQ(panel->GetPanelHeight(), 235);
    EXPECT_EQ(ptz.listeners.size(), 1u);
}

TEST_F(PanelTest, EveryActionSendsItsCommandAndOneLogRecord)
{
    Bind();
    ptz.presets[kCam] = {ptztest::Preset(12, "Door")};
    ptz.cruises[kCam] = {ptztest::Cruise(2, "North", {{12, 10}, {12, 20}})};
    panel->OnQueryPrePoint(&ptz);
    panel->OnQueryCruise(&ptz);
    panel->GetLineScanTrackDlg();
    ui->m_cbTrackNum->setCurrentIndex(1);

    struct Case {
        const char* name;
        std::function<void()> act;
        QStringList calls;
        QStringList logs;
    };
    auto dir = [&](QPushButton* b, int cmd, const char* word) {
        return Case{word,
                    [this, b] { PressRelease(b); },
                    {Cam("SetStep(%1,4)"), Cam("ControlDirection(%1,%2,0)").arg(cmd), Cam("SetStep(%1,4)"),
                     Cam("ControlDirection(%1,%2,1)").arg(cmd)},
                    {QStringLiteral("Ptz Direction Operation:start %1").arg(QLatin1String(word)),
                     QStringLiteral("Ptz Direction Operation:stop %1").arg(QLatin1String(word))}};
    };
    auto lens = [&](QPushButton* b, const char* op, int cmd, const char* what) {
        return Case{
            what,
            [this, b] { PressRelease(b); },
            {Cam("%2(%1,%3,0)").arg(QLatin1String(op)).arg(cmd), Cam("%2(%1,%3,1)").arg(QLatin1String(op)).arg(cmd)},
            {QStringLiteral("start %1").arg(QLatin1String(what)), QStringLiteral("stop %1").arg(QLatin1String(what))}};
    };
    const std::vector<Case> cases = {
        dir(ui->m_btnUp, 1, "up"),
        dir(ui->m_btnDown, 2, "down"),
        dir(ui->m_btnLeft, 3, "left"),
        dir(ui->m_btnRight, 4, "right"),
        dir(ui->m_btnNorthWest, 5, "leftup"),
        dir(ui->m_btnSouthWest, 6, "leftdown"),
        dir(ui->m_btnNorthEast, 7, "rightup"),
        dir(ui->m_btnSouthEast, 8, "rightdown"),
        lens(ui->m_btnScale1, "ChangeZoom", 0, "add zoom"),
        lens(ui->m_btnScale2, "ChangeZoom", 1, "delete zoom"),
        lens(ui->m_btnFocusUp, "ChangeFocus", 0, "add focus"),
        lens(ui->m_btnFocusDown, "ChangeFocus", 1, "delete focus"),
        lens(ui->m_btnApertureUp, "ChangeAperture", 0, "add aperture"),
        lens(ui->m_btnApertureDown, "ChangeAperture", 1, "delete aperture"),
        {"lock", [this] { QTest::mouseClick(ui->m_btnLock, Qt::LeftButton); }, {Cam("SetLock(%1,1,1)")}, {"Ptz Lock"}},
        {"unlock",
         [this] {
             ptz.locked = true;
             QTest::mouseClick(ui->m_btnLock, Qt::LeftButton);
         },
         {Cam("SetLock(%1,2,1)")},
         {"Ptz Unlock"}},
        {"light", [this] { ui->m_btnLight->click(); }, {Cam("EnableLight(%1,1)")}, {"Ptz Enable Light"}},
        {"light off", [this] { ui->m_btnLight->click(); }, {Cam("EnableLight(%1,0)")}, {"Ptz Disable Light"}},
        {"wiper", [this] { ui->m_btnRainBrush->click(); }, {Cam("EnableRainBrush(%1,1)")}, {"Ptz Enable Rain Brush"}},
        {"auto rotate",
         [this] { ui->m_btnAutoRotate->click(); },
         {Cam("AutoRotate(%1,1)")},
         {"Ptz Enable Enable Auto Rotate"}},
        {"infrared",
         [this] { ui->m_btnInfrared->click(); },
         {Cam("EnableInfrared(%1,1)")},
         {"Ptz Enable Enable Infrared"}},
        {"left border", [this] { ui->m_btnSetLeftBorder->click(); }, {Cam("SetBorder(%1,0)")}, {"Ptz Set left Border"}},
        {"right border",
         [this] { ui->m_btnSetRightBorder->click(); },
         {Cam("SetBorder(%1,1)")},
         {"Ptz Set Right Border"}},
        {"line scan", [this] { ui->m_btnAssisStopStart->click(); }, {Cam("ControlLineScan(%1,1)")}, {"Ptz Start Scan"}},
        {"line scan stop",
         [this] { ui->m_btnAssisStopStart->click(); },
         {Cam("ControlLineScan(%1,0)")},
         {"Ptz Stop Scan"}},
        {"record track",
         [this] { panel->LineScanTrackDlg()->StartRecordTrack(); },
         {Cam("RecTrack(%1,1,2)")},
         {"Ptz Start Record Track"}},
        {"stop record",
         [this] { panel->LineScanTrackDlg()->StopRecordTrack(); },
         {Cam("RecTrack(%1,0,2)")},
         {"Ptz Stop Record Track"}},
        {"track", [this] { ui->m_btnAssisStopRun->click(); }, {Cam("EnableTrack(%1,1,2)")}, {"Ptz Enable Track"}},
        {"track stop", [this] { ui->m_btnAssisStopRun->click(); }, {Cam("EnableTrack(%1,0,2)")}, {"Ptz Disable Track"}},
        {"menu open",
         [this] { panel->GetPtzMenuDlg()->m_btnPtzMenuOpen->click(); },
         {Cam("EnablePtzMenu(%1,1)")},
         {"Ptz Open Menu"}},
        {"menu up",
         [this] { panel->GetPtzMenuDlg()->m_btnPtzMenuUp->click(); },
         {Cam("MovePtzMenu(%1,1)")},
         {"Ptz Move Menu Up"}},
        {"menu right",
         [this] { panel->GetPtzMenuDlg()->m_btnPtzMenuRight->click(); },
         {Cam("MovePtzMenu(%1,4)")},
         {"Ptz Move Menu Right"}},
        {"menu enter",
         [this] { panel->GetPtzMenuDlg()->m_btnPtzMenuEnter->click(); },
         {Cam("OpenPtzMenuItem(%1)")},
         {"Ptz Open Menu Item"}},
        {"menu cancel",
         [this] { panel->GetPtzMenuDlg()->m_btnPtzMenuCanCle->click(); },
         {Cam("EnablePtzMenu(%1,0)")},
         {"Ptz Close Menu"}},
        {"assistant point",
         [this] {
             panel->GetAssistantCmdDlg()->m_leAssisCmd->setText(QStringLiteral("12"));
             panel->GetAssistantCmdDlg()->m_btnOpenAssPoint->click();
         },
         {Cam("ControlAssisentPoint(%1,1,12)")},
         {"Ptz Open Assistant Point"}},
        {"step",
         [this] { ui->m_btnPTZSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
         {Cam("SetStep(%1,5)")},
         {"Ptz Set Step"}},
        {"locate preset",
         [this] { panel->PresetPage()->fixButton->click(); },
         {Cam("GotoPrePoint(%1,12,Door)")},
         {"Ptz Goto PrePoint,the name of prepoint is :Door"}},
        {"start cruise",
         [this] { panel->CruisePage()->m_btnCruiseTabWndStart->click(); },
         {Cam("EnableCruise(%1,1,2,1)")},
         {"Ptz Enable Cruise"}},
        {"stop cruise",
         [this] { panel->CruisePage()->m_btnCruiseTabWndStop->click(); },
         {Cam("EnableCruise(%1,0,2,1)")},
         {"Ptz Disabel Cruise"}},
        {"3D on", [this] { QTest::mouseClick(ui->m_btnCenter, Qt::LeftButton); }, {}, {"Ptz 3DSite"}},
        {"mouse simulation on",
         [this] { QTest::mouseClick(ui->m_btnMouse, Qt::LeftButton); },
         {},
         {"Ptz MouseSimulate"}},
    };
    for (const Case& c : cases) {
        ptz.Clear();
        log.records.clear();
        c.act();
        EXPECT_EQ(ptz.Commands(), c.calls) << c.name;
        EXPECT_EQ(log.Texts(), c.logs) << c.name;
        for (const ptztest::LogRecord& r : log.records) {
            EXPECT_EQ(r.type, 4) << c.name;
            EXPECT_EQ(r.camera, QLatin1String(kCam)) << c.name;
            EXPECT_EQ(r.user, -1) << c.name;
        }
    }
}

TEST_F(PanelTest, HeldZoomRepeatsEvery200msWithoutLogRecords)
{
    Bind();
    QTest::mousePress(ui->m_btnScale1, Qt::LeftButton);
    EXPECT_TRUE(panel->HoldTimerActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ptz.calls.size() >= 3; }, 3000));
    QTest::mouseRelease(ui->m_btnScale1, Qt::LeftButton);
    EXPECT_FALSE(panel->HoldTimerActive());
    const QStringList expected{Cam("ChangeZoom(%1,0,0)"), Cam("ChangeZoom(%1,0,0)"), Cam("ChangeZoom(%1,0,0)"),
                               Cam("ChangeZoom(%1,0,1)")};
    EXPECT_EQ(ptz.calls, expected);
    EXPECT_EQ(log.Texts(), (QStringList{"start add zoom", "stop add zoom"}));
}

TEST_F(PanelTest, HeldDirectionRepeatsTheStartWithoutStep)
{
    Bind();
    QTest::mousePress(ui->m_btnRight, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ptz.calls.size() >= 4; }, 3000));
    QTest::mouseRelease(ui->m_btnRight, Qt::LeftButton);
    const QStringList expected{Cam("SetStep(%1,4)"),
                               Cam("ControlDirection(%1,4,0)"),
                               Cam("ControlDirection(%1,4,0)"),
                               Cam("ControlDirection(%1,4,0)"),
                               Cam("SetStep(%1,4)"),
                               Cam("ControlDirection(%1,4,1)")};
    EXPECT_EQ(ptz.calls, expected);
    EXPECT_EQ(log.records.size(), 2u);
}

TEST_F(PanelTest, HeldIrisPulsesStartAndStop)
{
    Bind();
    QTest::mousePress(ui->m_btnApertureUp, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ptz.calls.size() >= 4; }, 3000));
    QTest::mouseRelease(ui->m_btnApertureUp, Qt::LeftButton);
    const QStringList expected{Cam("ChangeAperture(%1,0,0)"), Cam("ChangeAperture(%1,0,0)"),
                               Cam("ChangeAperture(%1,0,1)"), Cam("ChangeAperture(%1,0,0)"),
                               Cam("ChangeAperture(%1,0,1)")};
    EXPECT_EQ(ptz.calls, expected);
    EXPECT_EQ(log.records.size(), 2u);
}

TEST_F(PanelTest, DisablingStopsAHeldCommand)
{
    Bind();
    QTest::mousePress(ui->m_btnUp, Qt::LeftButton);
    ASSERT_TRUE(panel->HoldTimerActive());
    panel->DisablePtzCtrl(true);
    EXPECT_FALSE(panel->HoldTimerActive());
    EXPECT_FALSE(panel->isEnabled());
}

TEST_F(PanelTest, WithoutPtzRightThePanelIsDisabledAndSendsNothing)
{
    ptz.right = -1;
    panel->PresetPage()->AddPrePoint(ptztest::Preset(3, "Gate"));
    EXPECT_EQ(panel->OnClick(0, 10, 10, &play), -1);
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_EQ(ui->m_btnPTZSlider->value(), 4);
    EXPECT_EQ(panel->PresetPage()->StabcomBox->count(), 1) << "the preset list stays";
    ptz.Clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_btnUp,
                                                      ui->m_btnDown,
                                                      ui->m_btnLeft,
                                                      ui->m_btnRight,
                                                      ui->m_btnNorthWest,
                                                      ui->m_btnNorthEast,
                                                      ui->m_btnSouthWest,
                                                      ui->m_btnSouthEast,
                                                      ui->m_btnScale1,
                                                      ui->m_btnScale2,
                                                      ui->m_btnFocusUp,
                                                      ui->m_btnFocusDown,
                                                      ui->m_btnApertureUp,
                                                      ui->m_btnApertureDown,
                                                      ui->m_btnLock,
                                                      ui->m_btnCenter,
                                                      ui->m_btnMouse,
                                                      ui->m_btnLight,
                                                      ui->m_btnRainBrush,
                                                      ui->m_btnAutoRotate,
                                                      ui->m_btnInfrared,
                                                      panel->PresetPage()->fixButton,
                                                      panel->PresetPage()->deleteButton,
                                                      ui->m_btnSetLeftBorder,
                                                      ui->m_btnAssisStopStart,
                                                      panel->CruisePage()->m_btnCruiseTabWndStart})
        QTest::mouseClick(w, Qt::LeftButton);
    for (int code : {0, 2, 8, 12, 17, 34, 45, 50})
        EXPECT_EQ(panel->KeyboardPtzOpr(code, 5, 1), -1) << code;
    QApplication::processEvents();
    EXPECT_EQ(ptz.Commands(), QStringList());
    EXPECT_TRUE(log.records.empty());
}

TEST_F(PanelTest, BindingFollowsTheWindowsState)
{
    struct Case {
        const char* name;
        const char* camera;
        int state;
        int result;
    } const cases[] = {
        {"playing", kCam, 3, 0},
        {"stream obtained", kCam, 2, -1},
        {"failed", kCam, 4, -1},
        {"free window", "", 0, -1},
    };
    for (const Case& c : cases) {
        panel->PresetPage()->AddPrePoint(ptztest::Preset(3, "Gate"));
        play.SetWnd(1, QString::fromLatin1(c.camera), c.state);
        ptz.Clear();
        EXPECT_EQ(panel->OnClick(1, -1, -1, &play), c.result) << c.name;
        EXPECT_EQ(panel->isEnabled(), c.result == 0) << c.name;
        EXPECT_EQ(panel->CurrentWnd(), 1) << c.name;
        if (c.result == 0) {
            EXPECT_TRUE(ptz.calls.contains(Cam("QueryAllPrePoint(%1)"))) << c.name;
            EXPECT_TRUE(ptz.calls.contains(Cam("QueryAllCruise(%1,1)"))) << c.name;
            EXPECT_TRUE(ptz.calls.contains(Cam("SetStep(%1,4)"))) << c.name;
        } else {
            EXPECT_EQ(panel->PresetPage()->StabcomBox->count(), 0) << c.name << ": the lists are cleared";
            EXPECT_FALSE(ptz.calls.contains(Cam("QueryAllPrePoint(%1)"))) << c.name;
        }
    }
}

TEST_F(PanelTest, EachCameraKeepsItsStep)
{
    play.SetWnd(1, QStringLiteral("dev2$1$0$1"), 3);
    Bind(0);
    ui->m_btnPTZSlider->setValue(7);
    panel->OnClick(1, -1, -1, &play);
    EXPECT_EQ(ui->m_btnPTZSlider->value(), 4);
    ptz.Clear();
    panel->OnClick(0, -1, -1, &play);
    EXPECT_EQ(ui->m_btnPTZSlider->value(), 7);
    EXPECT_EQ(ptz.calls.last(), Cam("SetStep(%1,7)"));
    ptz.Clear();
    panel->RestorePtzStep(QStringLiteral("dev2$1$0$1"));
    EXPECT_EQ(ptz.calls.last(), QStringLiteral("SetStep(dev2$1$0$1,4)"));
    EXPECT_EQ(panel->RestorePtzStep(QString()), -1);
}

TEST_F(PanelTest, LockAndTakeOverNotices)
{
    Bind();
    struct Case {
        const char* name;
        std::function<void(IPtzListener*)> call;
        QString notice;
    } const cases[] = {
        {"lock held by u1", [](IPtzListener* l) { l->OnPtzLockResult(1, kCam, "u1", 1001533); },
         QStringLiteral("PTZ lock failed\nReason: PTZ is locked by u1.")},
        {"dms offline", [](IPtzListener* l) { l->OnPtzLockResult(2, kCam, "", 19); },
         QStringLiteral("PTZ unlock failed\nReason: DMS offline.")},
        {"locked", [](IPtzListener* l) { l->OnPtzLockResult(1, kCam, "me", 0); }, QStringLiteral("PTZ lock succeed")},
        {"command refused", [](IPtzListener* l) { l->OnPtzLockByUser(1001524, "u2"); },
         QStringLiteral("PTZ is locked by user: u2")},
        {"preset refused", [](IPtzListener* l) { l->OnPrepointOperResult(kCam, "Door", 12, 1, 1001524, "u3"); },
         QStringLiteral("PTZ is locked by user: u3")},
        {"taken over", [](IPtzListener* l) { l->OnRightGrabed(kCam, "Gate cam", "u4", "5"); },
         QStringLiteral("channels:Gate camptzlocked by user u4")},
        {"cruise db", [](IPtzListener* l) { l->OnCruiseOperResult(kCam, 10, 1000530); },
         QStringLiteral("CMS visit DB failed!")},
        {"locate failed", [](IPtzListener* l) { l->OnPrepointOperResult(kCam, "Door", 12, 1, 5, "u"); },
         QStringLiteral("Locate PrePoint failed")},
    };
    for (const Case& c : cases) {
        FromComponentThread(c.call);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Notices().contains(c.notice); }, 3000))
            << c.name << ": " << Notices().join(QLatin1String(" | ")).toStdString();
    }
    // Answers for another camera are dropped.
    const int before = Notices().size();
    FromComponentThread([](IPtzListener* l) { l->OnPtzLockResult(1, "other$1$0$1", "u9", 1001533); });
    FromComponentThread([](IPtzListener* l) { l->OnRightGrabed("other$1$0$1", "X", "u9", "1"); });
    ASSERT_NO_FATAL_FAILURE(MarkerRoundTrip());
    EXPECT_EQ(Notices().size(), before);
}

TEST_F(PanelTest, LockStateFollowsTheComponent)
{
    ptz.locked = true;
    Bind();
    EXPECT_TRUE(ui->m_btnLock->isChecked());
    EXPECT_EQ(ui->m_btnLock->toolTip(), QStringLiteral("tooltip_ptzUnlock"));
    FromComponentThread([](IPtzListener* l) { l->OnPtzAutoUnlock(kCam); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui->m_btnLock->isChecked(); }, 3000));
    EXPECT_EQ(ui->m_btnLock->toolTip(), QStringLiteral("tooltip_ptzLock"));
}

TEST_F(PanelTest, FailedAddRemovesThePresetAndConfirmedDeleteToo)
{
    Bind();
    panel->PresetPage()->AddPrePoint(ptztest::Preset(4, "Yard"));
    panel->PresetPage()->AddPrePoint(ptztest::Preset(5, "Road"));
    EXPECT_EQ(panel->OnPrepointOperResult(QString::fromLatin1(kCam), QStringLiteral("Yard"), 4, 2, 7, QString()), 0);
    EXPECT_EQ(panel->PresetPage()->FindPrePoint(4, nullptr), -1);
    EXPECT_TRUE(Notices().contains(QStringLiteral("Add PrePoint failed")));
    panel->OnPrepointOperResult(QString::fromLatin1(kCam), QStringLiteral("Road"), 5, 3, 0, QString());
    EXPECT_EQ(panel->PresetPage()->StabcomBox->count(), 0);
    EXPECT_EQ(panel->OnPrepointOperResult(QStringLiteral("x"), QStringLiteral("Road"), 5, 3, 0, QString()), -1);
}

TEST_F(PanelTest, ThreeDPositioningWorkedValues)
{
    // A window 200 x 100 at the top left of the grid.
    play.SetSplitNum(1);
    play.resize(200, 100);
    QRect r;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return play.GetWndRect(0, &r, nullptr) == 0 && r == QRect(0, 0, 200, 100);
        },
        3000))
        << "cell rectangle " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    Bind();
    ModeReports spy(panel);
    QTest::mouseClick(ui->m_btnCenter, Qt::LeftButton);
    ASSERT_EQ(spy.list.size(), 1u);
    EXPECT_EQ(spy.list[0].cmd, PTZ_CMD_3DSITE_ON);
    EXPECT_EQ(spy.list[0].camera, QLatin1String(kCam));
    EXPECT_EQ(spy.list[0].wnd, -1);
    ptz.Clear();
    EXPECT_EQ(panel->OnClick(0, 150, 25, &play), 0);
    EXPECT_TRUE(ptz.calls.contains(Cam("PtzSite(%1,4177,-3932,0,1)"))) << ptz.calls.join(' ').toStdString();
    const struct {
        int x1, y1, x2, y2;
        const char* call;
    } ranges[] = {
        {50, 25, 150, 75, "PtzSite(%1,81,163,4,1)"},
        {150, 25, 50, 75, "PtzSite(%1,81,163,4,1)"},
        {150, 75, 50, 25, "PtzSite(%1,81,163,-4,1)"},
    };
    for (const auto& c : ranges) {
        ptz.Clear();
        EXPECT_EQ(panel->PtzSiteByRange(0, c.x1, c.y1, c.x2, c.y2, &play), 0);
        EXPECT_EQ(ptz.calls, QStringList{Cam(c.call)});
    }
    ptz.Clear();
    EXPECT_EQ(panel->PtzSiteByRange(0, 50, 25, 50, 75, &play), -1);
    EXPECT_EQ(panel->PtzSiteByRange(0, 50, 25, 150, 25, &play), -1);
    QTest::mouseClick(ui->m_btnCenter, Qt::LeftButton);
    EXPECT_EQ(panel->PtzSiteByRange(0, 50, 25, 150, 75, &play), -1);
    panel->OnClick(0, 150, 25, &play);
    EXPECT_FALSE(ptz.calls.join(' ').contains(QLatin1String("PtzSite")));
}

TEST_F(PanelTest, ModesExcludeEachOther)
{
    Bind();
    ModeReports spy(panel);
    QTest::mouseClick(ui->m_btnMouse, Qt::LeftButton);
    QTest::mouseClick(ui->m_btnCenter, Qt::LeftButton);
    ASSERT_EQ(spy.list.size(), 2u);
    EXPECT_EQ(spy.list[0].cmd, PTZ_CMD_MOUSE_ON);
    EXPECT_EQ(spy.list[1].cmd, PTZ_CMD_3DSITE_ON);
    EXPECT_FALSE(ui->m_btnMouse->isChecked());
    EXPECT_TRUE(panel->Is3DOn());
    const PtzCamState* s = panel->CamState(kCam);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->b3DOn);
    EXPECT_FALSE(s->bMouseSimulate);
    spy.list.clear();
    panel->SetModuleHidden(true);
    ASSERT_EQ(spy.list.size(), 1u);
    EXPECT_EQ(spy.list[0].cmd, PTZ_CMD_3DSITE_OFF);
    EXPECT_EQ(spy.list[0].wnd, 0);
    EXPECT_FALSE(panel->isEnabled());
    panel->SetModuleHidden(false);
    EXPECT_EQ(spy.list[1].cmd, PTZ_CMD_3DSITE_ON);
    EXPECT_TRUE(panel->isEnabled());
}

TEST_F(PanelTest, ClosingTheVideoStopsWhatRunsOnTheCamera)
{
    Bind();
    panel->GetLineScanTrackDlg();
    ui->m_btnAssisStopStart->click();
    ui->m_btnAutoRotate->click();
    ModeReports spy(panel);
    ptz.Clear();
    EXPECT_EQ(panel->OnRealStreamResult(QString::fromLatin1(kCam), 0, 2), -1);
    EXPECT_EQ(panel->OnRealStreamResult(QString::fromLatin1(kCam), 0, 1), 0);
    EXPECT_FALSE(panel->isEnabled());
    ASSERT_EQ(spy.list.size(), 2u);
    EXPECT_EQ(spy.list[0].cmd, PTZ_CMD_3DSITE_OFF);
    EXPECT_EQ(spy.list[1].cmd, PTZ_CMD_MOUSE_OFF);
    EXPECT_EQ(ptz.Commands(), (QStringList{Cam("ControlLineScan(%1,0)"), Cam("AutoRotate(%1,0)")}));
    EXPECT_EQ(panel->CamState(kCam), nullptr);
}

TEST_F(PanelTest, RunningFunctionsRefuseEachOther)
{
    Bind();
    panel->GetLineScanTrackDlg();
    panel->SetPtzRunState(1, 2);
    ptz.Clear();
    ui->m_btnAssisStopStart->click();
    EXPECT_FALSE(ui->m_btnAssisStopStart->isChecked());
    EXPECT_TRUE(Notices().contains(QStringLiteral("ptz cruise is running!")));
    EXPECT_TRUE(ptz.Commands().isEmpty());
    panel->SetPtzRunState(0, 2);
    panel->SetPtzRunState(3, -1);
    EXPECT_FALSE(panel->CheckPtzRunning(5));
    EXPECT_TRUE(Notices().contains(QStringLiteral("ptz line scan is running!")));
    EXPECT_TRUE(panel->CheckPtzRunning(3));
}

TEST_F(PanelTest, StepSliderAndItsBubble)
{
    ui->m_btnPTZSlider->setValue(6);
    EXPECT_TRUE(ptz.calls.isEmpty()) << "no camera bound";
    EXPECT_FALSE(panel->StepTip()->isVisible());
    ui->m_btnPTZSlider->setValue(4);
    Bind();
    ui->m_btnPTZSlider->setValue(7);
    EXPECT_EQ(ptz.calls, QStringList{Cam("SetStep(%1,7)")});
    EXPECT_EQ(panel->CamState(kCam)->nStep, 7);
    EXPECT_TRUE(panel->StepTip()->isVisible());
    EXPECT_EQ(panel->StepTip()->text(), QStringLiteral("7"));
    EXPECT_EQ(panel->StepTip()->size(), QSize(16, 16));
    QEvent leave(QEvent::HoverLeave);
    QApplication::sendEvent(ui->m_btnPTZSlider, &leave);
    EXPECT_FALSE(panel->StepTip()->isVisible());
    panel->OnSetPtzSliderStep(3, 2);
    EXPECT_EQ(ui->m_btnPTZSlider->value(), 2);
    EXPECT_TRUE(log.records.empty()) << "a programmatic change is no operator action";
}

// Without a skin file the form's own sheet still makes the boxes take a click
// anywhere on them, and the buttons show their states.
class PanelWithoutSkinTest : public PanelTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(empty.isValid());
        ASSERT_TRUE(QDir::setCurrent(empty.path()));
        PanelTest::SetUp();
    }
    void TearDown() override
    {
        PanelTest::TearDown();
        QDir::setCurrent(kittest::WorkDir());
    }
    QTemporaryDir empty;
};

TEST_F(PanelWithoutSkinTest, BoxesTakeClicksOnTheirWholeFace)
{
    ASSERT_FALSE(QFile::exists(QStringLiteral("skin/theme/QPtzCtrl/QPtzCtrl.qss")));
    EXPECT_FALSE(panel->styleSheet().isEmpty());
    Bind();
    const QPoint middle = ui->m_btnCenter->rect().center();
    const QColor off = ui->m_btnCenter->grab().toImage().pixelColor(middle);
    ModeReports spy(panel);
    QTest::mouseClick(ui->m_btnMouse, Qt::LeftButton);
    QTest::mouseClick(ui->m_btnCenter, Qt::LeftButton);
    ASSERT_EQ(spy.list.size(), 2u);
    EXPECT_EQ(spy.list[0].cmd, PTZ_CMD_MOUSE_ON);
    EXPECT_EQ(spy.list[1].cmd, PTZ_CMD_3DSITE_ON);
    EXPECT_TRUE(ui->m_btnCenter->isChecked());
    // Switched on, the box shows it without any picture.
    const QColor on = ui->m_btnCenter->grab().toImage().pixelColor(middle);
    EXPECT_NE(off, on);
    EXPECT_GT(on.blue(), on.red() + 60) << on.name().toStdString();
    ptz.Clear();
    QTest::mouseClick(ui->m_btnLock, Qt::LeftButton);
    EXPECT_TRUE(ptz.calls.join(' ').contains(QLatin1String("SetLock("))) << ptz.calls.join(' ').toStdString();
}

// The height follows the area's own state, also while the panel is not shown.
TEST(PanelHeight, FollowsTheToggleWhileThePanelIsHidden)
{
    QPtzCtrl panel;
    EXPECT_EQ(panel.GetPanelHeight(), 235);
    panel.OnBtnMoreFunClicked();
    EXPECT_EQ(panel.GetPanelHeight(), 340);
    panel.OnBtnMoreFunClicked();
    EXPECT_EQ(panel.GetPanelHeight(), 235);
}

TEST_F(PanelTest, KeyboardCommands)
{
    Bind();
    EXPECT_EQ(panel->KeyboardPtzOpr(2, 5, 5), 0);
    EXPECT_EQ(ui->m_btnPTZSlider->value(), 5);
    EXPECT_TRUE(panel->HoldTimerActive());
    EXPECT_EQ(panel->KeyboardPtzOpr(2, 5, -1), 0);
    EXPECT_FALSE(panel->HoldTimerActive());
    EXPECT_EQ(ptz.Commands(), (QStringList{Cam("SetStep(%1,5)"), Cam("SetStep(%1,5)"), Cam("ControlDirection(%1,3,0)"),
                                           Cam("SetStep(%1,5)"), Cam("ControlDirection(%1,3,1)")}));

    QSignalSpy expand(panel, &QPtzCtrl::sgnMoreFunPanelExpand);
    ptz.Clear();
    EXPECT_EQ(panel->KeyboardPtzOpr(99, 0, 0), 0);
    EXPECT_EQ(expand.size(), 1);
    EXPECT_TRUE(ui->wgtMoreFun->isVisible());
    EXPECT_EQ(panel->GetPanelHeight(), 340);
    EXPECT_TRUE(ptz.Commands().isEmpty());

    panel->KeyboardPtzOpr(42, 0, 0);
    EXPECT_EQ(ui->cmbPtzOptions->currentIndex(), 2);
    EXPECT_EQ(ui->stkPtzOpt->currentWidget(), ui->pgPtzmenu);
    EXPECT_TRUE(ptz.Commands().isEmpty()) << "the menu is closed";
    panel->KeyboardPtzOpr(45, 0, 0);
    panel->KeyboardPtzOpr(42, 0, 0);
    EXPECT_EQ(ptz.Commands(), (QStringList{Cam("EnablePtzMenu(%1,1)"), Cam("MovePtzMenu(%1,1)")}));

    ptz.Clear();
    panel->KeyboardPtzOpr(34, 0, 2);
    panel->KeyboardPtzOpr(34, 0, 1);
    EXPECT_EQ(ptz.Commands(), (QStringList{Cam("EnableLight(%1,0)"), Cam("EnableLight(%1,1)")}));
    EXPECT_EQ(ui->cmbPtzOptions->currentIndex(), 3);

    ptz.Clear();
    panel->KeyboardPtzOpr(52, 0, 0);
    ASSERT_NE(panel->LineScanTrackDlg(), nullptr);
    EXPECT_EQ(ui->stkPtzOpt->currentWidget(), ui->pgLinescan);
    EXPECT_EQ(ptz.Commands(), QStringList{Cam("ControlLineScan(%1,1)")});
    panel->KeyboardPtzOpr(53, 0, 0);

    ptz.Clear();
    {
        kittest::MessageBoxAnswerer answers({"ok"});
        panel->KeyboardPtzOpr(56, 0, 6);
        EXPECT_EQ(answers.Texts(), QStringList{"Track id is between 1 and 5!"});
    }
    EXPECT_TRUE(ptz.Commands().isEmpty());
    panel->KeyboardPtzOpr(56, 0, 3);
    EXPECT_EQ(ptz.Commands(), QStringList{Cam("EnableTrack(%1,1,3)")});
    EXPECT_TRUE(ui->m_btnAssisStopRun->isChecked());
    {
        kittest::MessageBoxAnswerer answers({"ok"});
        ui->m_cbTrackNum->setCurrentIndex(0);
        EXPECT_EQ(answers.Texts(), QStringList{"Track is running,can't change Track!"});
    }
    EXPECT_EQ(ui->m_cbTrackNum->currentText(), QStringLiteral("3"));
}

TEST_F(PanelTest, TrackStateFollowsTheBoundCamera)
{
    play.SetWnd(1, QStringLiteral("dev2$1$0$1"), 3);
    Bind(0);
    panel->KeyboardPtzOpr(56, 0, 2);
    panel->OnClick(1, -1, -1, &play);
    EXPECT_FALSE(ui->m_btnAssisStopRun->isChecked());
    EXPECT_EQ(ui->m_cbTrackNum->currentIndex(), -1);
    panel->OnClick(0, -1, -1, &play);
    EXPECT_TRUE(ui->m_btnAssisStopRun->isChecked());
    EXPECT_EQ(ui->m_btnAssisStopRun->text(), QStringLiteral("Stop"));
    EXPECT_EQ(ui->m_cbTrackNum->currentText(), QStringLiteral("2"));
}

TEST_F(PanelTest, RunWithoutTrackChosenAsksForOne)
{
    Bind();
    panel->GetLineScanTrackDlg();
    ptz.Clear();
    kittest::MessageBoxAnswerer answers({"ok"});
    ui->m_btnAssisStopRun->click();
    EXPECT_EQ(answers.Texts(), QStringList{"Please Select an Item!"});
    EXPECT_FALSE(ui->m_btnAssisStopRun->isChecked());
    EXPECT_TRUE(ptz.Commands().isEmpty());
}

TEST_F(PanelTest, MoreFunctionsAreaAndServices)
{
    Bind();
    QSignalSpy expand(panel, &QPtzCtrl::sgnMoreFunPanelExpand);
    ui->btnMoreFunEx->click();
    ui->btnMoreFun->click();
    ASSERT_EQ(expand.size(), 2);
    EXPECT_TRUE(expand[0][0].toBool());
    EXPECT_FALSE(expand[1][0].toBool());
    EXPECT_TRUE(ui->btnMoreFun->isChecked());

    QPtzCtrl bare;
    EXPECT_EQ(bare.SetPtzComponent(nullptr, &log), -1);
    EXPECT_EQ(bare.WriteOprLog(kCam, "x"), -7001);
    bare.ShowNotifyMsg(QString());
    ASSERT_NE(bare.NotifyDlg(), nullptr);
    EXPECT_FALSE(bare.NotifyDlg()->isVisible());
    QCruiseSetDlg* first = panel->CreateCruiseSetDlg();
    QCruiseSetDlg* second = panel->CreateCruiseSetDlg();
    EXPECT_NE(second, nullptr);
    (void)first;
    EXPECT_EQ(panel->findChildren<QCruiseSetDlg*>().size(), 1);
    EXPECT_EQ(panel->GetPtzMenuDlg(), panel->GetPtzMenuDlg());

    ptz.Clear();
    EXPECT_EQ(panel->DetachPtzComponent(), 0);
    EXPECT_EQ(ptz.calls, QStringList{"DelListener(1)"});
    EXPECT_EQ(panel->GetDeviceInfo("dev1", "dev1"), -1);
}

TEST_F(PanelTest, DeviceOperationAnswersAreReemittedOnce)
{
    qRegisterMetaType<DeviceSignal_s>("DeviceSignal_s");
    QSignalSpy spy(panel, &QPtzCtrl::sgnDealDeviceOperationResult);
    EXPECT_EQ(panel->DeviceReboot("dev1", "dev1"), 7);
    EXPECT_EQ(ptz.calls.last(), QStringLiteral("DeviceReboot(dev1,dev1)"));
    FromComponentThread([](IPtzListener* l) { l->OnDeviceRebootResult(0); });
    ASSERT_TRUE(spy.wait(3000));
    EXPECT_EQ(spy[0][0].value<DeviceSignal_s>(), DEVICE_SIGNAL_6);
    FromComponentThread([](IPtzListener* l) { l->OnDeviceRebootResult(0); });
    ASSERT_NO_FATAL_FAILURE(MarkerRoundTrip());
    EXPECT_EQ(spy.size(), 1) << "disconnected after the answer";
}

TEST_F(PanelTest, DisablingClosesModalDialogsOpenedFromThePanel)
{
    Bind();
    QAssistantCmdDlg* dlg = panel->GetAssistantCmdDlg();
    bool closedByDisabling = false;
    QTimer::singleShot(0, [&] {
        panel->DisablePtzCtrl(true);
        closedByDisabling = !dlg->isVisible();
    });
    QTimer::singleShot(3000, dlg, &QDialog::reject);
    dlg->exec();
    EXPECT_TRUE(closedByDisabling);
}

} // namespace
