// The panel end to end: the real PTZ and operation-log components logged in
// to tolva-sim, which records what reaches the platform.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QSlider>
#include <QTableView>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "PtzFakes.h"
#include "../ui_common/KitTestEnv.h"
#include "components/OprLog/COprLogHandle.h"
#include "components/Ptz/CPtzInstance.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "tests/components/LoginSimFixture.h"
#include "ui/Ptz/QAssistantCmdDlg.h"
#include "ui/Ptz/QCruiseSetDlg.h"
#include "ui/Ptz/QCruiseTabwndDlg.h"
#include "ui/Ptz/QLineScanTrackDlg.h"
#include "ui/Ptz/QPreSetPosDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/Ptz/QPtzMenuDlg.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QSkinCombox.h"

using namespace Wyn;

namespace {

const char* const kCam = "1000007$1$0$7";   // "Yard PTZ" of the demo organisation, camera type "2"
const char* const kFixed = "1000002$1$0$1"; // "Reception Dome", camera type "3": not steerable

class PanelSim : public logintest::LoginSimFixture {
protected:
    void SetUp() override
    {
        Pavo::RegisterServerMgrModule();
        ASSERT_NO_FATAL_FAILURE(StartAll());
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 60000));
        // Rights are read from the organisation once the tree data has parsed it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Wyn::TreeShared::Parser() && std::chrono::steady_clock::now() < end)
            tree->WaitIdle(100);
        // Camera commands go through the device-management server's connection.
        auto* mgr = dynamic_cast<Pavo::ServerMgrMdl*>(
            static_cast<Pavo::PavoEntityImpl*>(entity)->GetServerModule(Pavo::PAVO_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, mgr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                qbx::DRef<Pavo::ServerClientMdl> m = mgr->DmsModuleOf("dms-01");
                auto* dms = dynamic_cast<Pavo::DMSClientMdl*>(m.get());
                return dms && dms->IsLoggedIn("dms-01");
            },
            20000));
        ptz = holder.GetComponent();
        ASSERT_NE(ptz, nullptr);
        ptz->Init(entity);
        ASSERT_EQ(0, ptz->SetDeviceInfo(device));
        ASSERT_EQ(0, oprLog.Init(entity));
        panel = new QPtzCtrl;
        ASSERT_EQ(0, panel->SetPtzComponent(ptz, &oprLog));
        panel->show();
        play.SetWnd(0, QString::fromLatin1(kCam), 3);
        play.SetWnd(1, QString::fromLatin1(kFixed), 3);
    }
    void TearDown() override
    {
        if (panel)
            panel->DetachPtzComponent();
        delete panel;
        if (ptz)
            ptz->UnInit();
        oprLog.DetachComponent();
        logintest::LoginSimFixture::TearDown();
    }
    // Waits until the simulator's PTZ request list holds count requests.
    bool WaitRequests(int count)
    {
        const std::string want = "ok ptz count=" + std::to_string(count);
        return QTest::qWaitFor([&] { return sim.command("ptz").rfind(want, 0) == 0; }, 10000);
    }
    int Requests()
    {
        const std::string line = sim.command("ptz");
        return line.rfind("ok ptz count=", 0) == 0 ? std::atoi(line.c_str() + 13) : -1;
    }
    // Request n as the simulator recorded it, without the serial number.
    std::string Request(int n)
    {
        std::string line = sim.command("ptz get " + std::to_string(n));
        line = line.substr(line.find(' ', 7) + 1);
        return line.substr(0, line.find(" sn="));
    }
    int LogCount()
    {
        const std::string line = sim.command("oprlog");
        return line.rfind("ok oprlog count=", 0) == 0 ? std::atoi(line.c_str() + 16) : -1;
    }

    CPtzInstance holder;
    IPtzComponent* ptz = nullptr;
    COprLogHandle oprLog;
    ptztest::TestPlayWnd play;
    QPtzCtrl* panel = nullptr;
};

TEST_F(PanelSim, MovesPresetsAndAnotherUsersLock)
{
    // A camera that is not PTZ-capable leaves the panel disabled and queries nothing.
    EXPECT_EQ(panel->OnClick(1, -1, -1, &play), -1);
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_EQ("ok ptz count=0", sim.command("ptz").substr(0, 14)) << sim.command("ptz");

    ASSERT_EQ(panel->OnClick(0, -1, -1, &play), 0) << "the admin holds the PTZ right on the camera";
    ASSERT_TRUE(panel->isEnabled());
    // Binding queries the presets and cruises first.
    ASSERT_TRUE(WaitRequests(2)) << sim.command("ptz");
    sim.command("ptz clear");

    // A press and release of the left arrow: a start and a stop reach the platform.
    QTest::mousePress(panel->Form()->m_btnLeft, Qt::LeftButton);
    QTest::mouseRelease(panel->Form()->m_btnLeft, Qt::LeftButton);
    ASSERT_TRUE(WaitRequests(2)) << sim.command("ptz");
    const std::string start = sim.command("ptz get 0");
    const std::string stop = sim.command("ptz get 1");
    EXPECT_NE(start.find(" camera=1000007$7 "), std::string::npos) << start;
    EXPECT_NE(start.find("stop=0"), std::string::npos) << start;
    EXPECT_NE(stop.find("stop=1"), std::string::npos) << stop;
    // One operation-log record per action, with the translated text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.command("oprlog").find("count=2") != std::string::npos; }, 10000))
        << sim.command("oprlog");
    EXPECT_NE(sim.command("oprlog").find("msg=Ptz Direction Operation:stop left"), std::string::npos);

    // A preset added through the dialog is kept by the simulator.
    panel->PresetPage()->addButton->click();
    QPreSetPosDlg* dlg = panel->GetPreSetPosDlg();
    QTest::keyClicks(dlg->orderEdit, QStringLiteral("9"));
    QTest::keyClicks(dlg->nameEdit, QStringLiteral("Dock"));
    dlg->okButton->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return sim.command(std::string("ptz presets ") + kCam).find("9:Dock") != std::string::npos; }, 10000))
        << sim.command(std::string("ptz presets ") + kCam);

    // Another user takes the camera: the next command is refused with the Part's notice.
    sim.command(std::string("ptz hold ") + kCam + " carol");
    QTest::mousePress(panel->Form()->m_btnUp, Qt::LeftButton);
    QTest::mouseRelease(panel->Form()->m_btnUp, Qt::LeftButton);
    const QString notice = QStringLiteral("PTZ is locked by user: carol");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return panel->NotifyDlg() && panel->NotifyDlg()->Notices().contains(notice); }, 10000))
        << (panel->NotifyDlg() ? panel->NotifyDlg()->Notices().join(QLatin1String(" | ")).toStdString() : "none");
}

TEST_F(PanelSim, EveryPanelActionReachesThePlatform)
{
    ASSERT_EQ(panel->OnClick(0, -1, -1, &play), 0);
    ASSERT_TRUE(WaitRequests(2)) << sim.command("ptz");
    Ui_QPtzCtrl* ui = panel->Form();
    ui->m_btnPTZSlider->setValue(6);
    panel->GetLineScanTrackDlg();
    ui->m_cbTrackNum->setCurrentIndex(2);
    // The cruise page lists the simulator's cruise.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->CruisePage()->m_comboBoxCruise->count() > 0; }, 10000));
    // Preset 2 "Gate" is current in the preset page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->PresetPage()->StabcomBox->count() >= 2; }, 10000));
    // Choosing it reloads the list once.
    const int reload = Requests();
    panel->PresetPage()->StabcomBox->setCurrentIndex(1);
    ASSERT_TRUE(WaitRequests(reload + 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->PresetPage()->StabcomBox->currentIndex() == 1; }, 10000));

    auto press = [](QWidget* w) {
        return [w] {
            QTest::mousePress(w, Qt::LeftButton);
            QTest::mouseRelease(w, Qt::LeftButton);
        };
    };
    auto dir = [](int d) {
        return std::vector<std::string>{
            "cuPtz camera=1000007$7 direct=" + std::to_string(d) + " stepX=6 stepY=6 stop=0",
            "cuPtz camera=1000007$7 direct=" + std::to_string(d) + " stepX=6 stepY=6 stop=1"};
    };
    auto lens = [](int op, int type) {
        const std::string base = "cuCameraOperation camera=1000007$7 operation=" + std::to_string(op) +
                                 " type=" + std::to_string(type) + " step=6 stop=";
        return std::vector<std::string>{base + "0", base + "1"};
    };
    auto one = [](const std::string& l) { return std::vector<std::string>{l}; };
    const struct {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> requests;
        int logs;
    } cases[] = {
        {"up", press(ui->m_btnUp), dir(1), 2},
        {"down", press(ui->m_btnDown), dir(2), 2},
        {"left", press(ui->m_btnLeft), dir(3), 2},
        {"right", press(ui->m_btnRight), dir(4), 2},
        {"leftup", press(ui->m_btnNorthWest), dir(5), 2},
        {"leftdown", press(ui->m_btnSouthWest), dir(6), 2},
        {"rightup", press(ui->m_btnNorthEast), dir(7), 2},
        {"rightdown", press(ui->m_btnSouthEast), dir(8), 2},
        {"zoom in", press(ui->m_btnScale1), lens(1, 1), 2},
        {"zoom out", press(ui->m_btnScale2), lens(1, 2), 2},
        {"focus near", press(ui->m_btnFocusUp), lens(2, 1), 2},
        {"focus far", press(ui->m_btnFocusDown), lens(2, 2), 2},
        {"iris open", press(ui->m_btnApertureUp), lens(3, 1), 2},
        {"iris close", press(ui->m_btnApertureDown), lens(3, 2), 2},
        {"light", [ui] { ui->m_btnLight->click(); }, one("cuPtz camera=1000007$7 direct=19 stepX=0 stepY=0 stop=0"), 1},
        {"wiper", [ui] { ui->m_btnRainBrush->click(); }, one("cuPtz camera=1000007$7 direct=20 stepX=0 stepY=0 stop=0"),
         1},
        {"auto rotation", [ui] { ui->m_btnAutoRotate->click(); },
         one("cuPtz camera=1000007$7 direct=39 stepX=255 stepY=255 stop=0"), 1},
        {"auto rotation off", [ui] { ui->m_btnAutoRotate->click(); },
         one("cuPtz camera=1000007$7 direct=40 stepX=255 stepY=255 stop=0"), 1},
        {"left border", [ui] { ui->m_btnSetLeftBorder->click(); },
         one("cuPtz camera=1000007$7 direct=41 stepX=0 stepY=0 stop=0"), 1},
        {"line scan", [ui] { ui->m_btnAssisStopStart->click(); },
         one("cuPtz camera=1000007$7 direct=43 stepX=0 stepY=0 stop=0"), 1},
        {"line scan stop", [ui] { ui->m_btnAssisStopStart->click(); },
         one("cuPtz camera=1000007$7 direct=44 stepX=0 stepY=0 stop=0"), 1},
        {"record track 3", [this] { panel->LineScanTrackDlg()->StartRecordTrack(); },
         one("cuPtz camera=1000007$7 direct=45 stepX=3 stepY=3 stop=0"), 1},
        {"run track 3", [ui] { ui->m_btnAssisStopRun->click(); },
         one("cuPtz camera=1000007$7 direct=47 stepX=3 stepY=3 stop=0"), 1},
        {"stop track 3", [ui] { ui->m_btnAssisStopRun->click(); },
         one("cuPtz camera=1000007$7 direct=48 stepX=3 stepY=3 stop=0"), 1},
        {"menu open", [this] { panel->GetPtzMenuDlg()->m_btnPtzMenuOpen->click(); },
         one("cuPtz camera=1000007$7 direct=54 stepX=255 stepY=255 stop=0"), 1},
        {"menu down", [this] { panel->GetPtzMenuDlg()->m_btnPtzMenuDown->click(); },
         one("cuPtz camera=1000007$7 direct=59 stepX=255 stepY=255 stop=0"), 1},
        {"menu enter", [this] { panel->GetPtzMenuDlg()->m_btnPtzMenuEnter->click(); },
         one("cuPtz camera=1000007$7 direct=56 stepX=255 stepY=255 stop=0"), 1},
        {"menu close", [this] { panel->GetPtzMenuDlg()->m_btnPtzMenuCanCle->click(); },
         one("cuPtz camera=1000007$7 direct=55 stepX=255 stepY=255 stop=0"), 1},
        {"assistant point 4",
         [this] {
             panel->GetAssistantCmdDlg()->m_leAssisCmd->setText(QStringLiteral("4"));
             panel->GetAssistantCmdDlg()->m_btnOpenAssPoint->click();
         },
         one("cuPtz camera=1000007$7 direct=52 stepX=4 stepY=4 stop=0"), 1},
        {"locate preset", [this] { panel->PresetPage()->fixButton->click(); },
         one("cuPrePoint camera=1000007$7 type=1 point=2 name=Gate"), 1},
        {"start cruise on the device", [this] { panel->CruisePage()->m_btnCruiseTabWndStart->click(); },
         one("cuPtz camera=1000007$7 direct=35 stepX=1 stepY=1 stop=0"), 1},
        {"stop cruise", [this] { panel->CruisePage()->m_btnCruiseTabWndStop->click(); },
         one("cuPtz camera=1000007$7 direct=35 stepX=1 stepY=1 stop=1"), 1},
    };
    for (const auto& c : cases) {
        const int before = Requests();
        const int logs = LogCount();
        c.act();
        ASSERT_TRUE(WaitRequests(before + int(c.requests.size()))) << c.name << ": " << sim.command("ptz");
        for (size_t i = 0; i < c.requests.size(); ++i)
            EXPECT_EQ(c.requests[i], Request(before + int(i))) << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return LogCount() == logs + c.logs; }, 10000))
            << c.name << ": " << sim.command("oprlog");
        EXPECT_NE(sim.command("oprlog").find("type=4"), std::string::npos) << sim.command("oprlog");
    }
}

TEST_F(PanelSim, AHeldButtonRepeatsWithOneLogRecordPerPressAndRelease)
{
    ASSERT_EQ(panel->OnClick(0, -1, -1, &play), 0);
    ASSERT_TRUE(WaitRequests(2)) << sim.command("ptz");
    const int logs = LogCount();
    QTest::mousePress(panel->Form()->m_btnScale1, Qt::LeftButton);
    ASSERT_TRUE(WaitRequests(2 + 3)) << sim.command("ptz");
    QTest::mouseRelease(panel->Form()->m_btnScale1, Qt::LeftButton);
    const int n = Requests();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Request(Requests() - 1).find("stop=1") != std::string::npos; }, 10000));
    for (int i = 2; i < n - 1; ++i)
        EXPECT_EQ("cuCameraOperation camera=1000007$7 operation=1 type=1 step=4 stop=0", Request(i));
    EXPECT_TRUE(QTest::qWaitFor([&] { return LogCount() == logs + 2; }, 10000)) << sim.command("oprlog");
    EXPECT_NE(sim.command("oprlog").find("msg=stop add zoom"), std::string::npos) << sim.command("oprlog");
}

// Preset 2 deleted and added again under a name with a space: the page
// appends it at the end; after the next binding the platform's list, and the
// page with it, read 1, 2, 3, 4, and the server holds the name as typed.
TEST_F(PanelSim, AnAddedPresetKeepsItsSpaceAndComesLastUntilThePlatformsList)
{
    const std::string presets = std::string("ptz presets ") + kCam;
    ASSERT_EQ(panel->OnClick(0, -1, -1, &play), 0);
    QPresetposTabwndDlg* page = panel->PresetPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->StabcomBox->count() == 4; }, 10000));
    auto entries = [&] {
        QStringList out;
        for (int i = 0; i < page->StabcomBox->count(); ++i)
            out << page->StabcomBox->itemText(i);
        return out;
    };
    page->StabcomBox->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->StabcomBox->count() == 4; }, 10000));
    ASSERT_EQ(page->StabcomBox->currentText(), QLatin1String("2 Gate"));
    {
        kittest::MessageBoxAnswerer answers({"ok"});
        page->deleteButton->click();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim.command(presets).find("2:") == std::string::npos; }, 10000))
        << sim.command(presets);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->StabcomBox->count() == 3; }, 10000));

    page->addButton->click();
    QPreSetPosDlg* dlg = panel->GetPreSetPosDlg();
    ASSERT_TRUE(dlg->isVisible());
    QTest::keyClicks(dlg->orderEdit, QStringLiteral("2"));
    QTest::keyClicks(dlg->nameEdit, QStringLiteral("Gate_view"));
    EXPECT_EQ(dlg->nameEdit->text(), QStringLiteral("Gate_view"));
    dlg->okButton->click();
    EXPECT_FALSE(dlg->isVisible());
    const QStringList want{"1 Home", "2 Gate_view", "3 Fence", "4 Yard"};
    EXPECT_EQ(entries(), (QStringList{"1 Home", "3 Fence", "4 Yard", "2 Gate_view"}));
    EXPECT_EQ(page->StabcomBox->currentText(), QLatin1String("2 Gate_view"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim.command(presets).find("2:Gate_view,") != std::string::npos; }, 10000))
        << sim.command(presets);

    auto cachedNames = [&] {
        std::vector<PtzPrePoint> cached;
        ptz->GetPrePointList(kCam, &cached);
        QStringList out;
        for (const PtzPrePoint& p : cached)
            out << QStringLiteral("%1 %2").arg(p.number).arg(QString::fromUtf8(p.name));
        return out;
    };

    // Bound again: the list the platform answers with is in the same order.
    const int before = Requests();
    ASSERT_EQ(panel->OnClick(0, -1, -1, &play), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cachedNames() == want && Requests() > before; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(entries(), want);
}

TEST_F(PanelSim, PresetsAndCruisesThroughTheDialogsLiveOnTheServer)
{
    const std::string presets = std::string("ptz presets ") + kCam;
    const std::string cruises = std::string("ptz cruises ") + kCam;
    ASSERT_EQ(panel->OnClick(0, -1, -1, &play), 0);
    QPresetposTabwndDlg* page = panel->PresetPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->StabcomBox->count() == 4; }, 10000));

    // Renamed: preset 1 "Home", current after binding, changed through the dialog.
    ASSERT_EQ(page->StabcomBox->currentText(), QLatin1String("1 Home"));
    page->changeButton->click();
    QPreSetPosDlg* dlg = panel->GetPreSetPosDlg();
    ASSERT_TRUE(dlg->isVisible());
    dlg->nameEdit->clear();
    QTest::keyClicks(dlg->nameEdit, QStringLiteral("Homebase"));
    dlg->okButton->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.command(presets).find("1:Homebase") != std::string::npos; }, 10000))
        << sim.command(presets);
    EXPECT_EQ(page->StabcomBox->currentText(), QLatin1String("1 Homebase"));

    // Called.
    const int before = Requests();
    page->fixButton->click();
    ASSERT_TRUE(WaitRequests(before + 1));
    EXPECT_EQ("cuPrePoint camera=1000007$7 type=1 point=1 name=Homebase", Request(before));

    // Deleted after confirmation; the page drops it once the server has confirmed.
    {
        kittest::MessageBoxAnswerer answers({"ok"});
        page->deleteButton->click();
        EXPECT_EQ(answers.Texts(), QStringList{"Are you sure to delete this prepoint?"});
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.command(presets).find("1:") == std::string::npos; }, 10000))
        << sim.command(presets);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->StabcomBox->findText(QStringLiteral("1 Homebase")) < 0; }, 10000));

    // A cruise over the first two presets (2 and 3) added through the editor, then deleted from the cruise page.
    QCruiseTabwndDlg* tab = panel->CruisePage();
    {
        bool ran = false;
        kittest::MessageBoxAnswerer saved({"ok", "ok", "ok"});
        QTimer::singleShot(0, [&] {
            auto* editor = panel->findChild<QCruiseSetDlg*>();
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor->m_lineEditName, QStringLiteral("Dusk"));
            QTest::keyClicks(editor->m_lineEditNum, QStringLiteral("5"));
            for (int row : {0, 1}) {
                const QRect r =
                    editor->m_tabviewPresetpos->visualRect(editor->m_tabviewPresetpos->model()->index(row, 0));
                QTest::mouseClick(editor->m_tabviewPresetpos->viewport(), Qt::LeftButton, {}, r.center());
                editor->m_btnAddPresetpos->click();
            }
            editor->m_btnOK->click();
            ran = true;
            if (editor->isVisible())
                editor->m_btnCancel->click();
        });
        tab->m_btnCruiseTabWndAdd->click();
        ASSERT_TRUE(ran);
        // The save's request number is positive: the editor reports success.
        EXPECT_EQ(saved.Texts(), QStringList{"please input Err_DevCtree_Err_SaveCruiseSucceed!"});
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return sim.command(cruises).find("<Cruise id=\"5\" name=\"Dusk\"") != std::string::npos; }, 10000))
        << sim.command(cruises);
    const std::string doc = sim.command(cruises);
    EXPECT_NE(doc.find("code=\"2\" stay=\"10\""), std::string::npos) << doc;
    EXPECT_NE(doc.find("code=\"3\" stay=\"10\""), std::string::npos) << doc;

    // The next cruise list (a save with mode true asks for none) shows it.
    panel->OnQryCruiseRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->m_comboBoxCruise->findText(QStringLiteral("5 Dusk")) >= 0; }, 10000));
    tab->m_comboBoxCruise->setCurrentIndex(tab->m_comboBoxCruise->findText(QStringLiteral("5 Dusk")));
    {
        kittest::MessageBoxAnswerer answers({"ok"});
        tab->m_btnCruiseTabWndDel->click();
        EXPECT_EQ(answers.Texts(), QStringList{"Are you sure to delete this cruise?"});
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.command(cruises).find("Dusk") == std::string::npos; }, 10000))
        << sim.command(cruises);
    EXPECT_NE(sim.command(cruises).find("Perimeter"), std::string::npos) << "the other cruise stays";
}

} // namespace
