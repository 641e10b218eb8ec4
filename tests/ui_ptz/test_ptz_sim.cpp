// The panel end to end: the real PTZ and operation-log components logged in
// to tolva-sim, which records what reaches the platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "PtzFakes.h"
#include "components/OprLog/COprLogHandle.h"
#include "components/Ptz/CPtzInstance.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "tests/components/LoginSimFixture.h"
#include "ui/Ptz/QPreSetPosDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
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
        StartAll();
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

} // namespace
