// Face alarms from tolva-sim: the alarm server's report reaches the SDK, the
// alarm-analysis component hands it to the face-detection live view through
// its alarm listener, and the face pop-up keeps the detected face and the
// match of the candidates, pictures as the simulator drew them.
#include <gtest/gtest.h>

// The SDK's test fixture before Qt, whose "slots" keyword it uses as a name.
#include "CmsFixture.h"
#include "SimProcess.h"
#include "WaitUntil.h"
#include "components/AlarmAnalyse/CAlarmAnalyse.h"
#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoFuncModules.h"

#include <QImage>
#include <QTest>
#include <QTimer>

#include "RealMonitorTestEnv.h"
#include "ui/RealMonitor/QRealMonitorIVSF.h"
#include "ui/RealMonitor/face/CFaceListDlg.h"
#include "ui/RealMonitor/face/CIvsFDlg.h"
#include "ui/RealMonitor/face/CMatchListDlg.h"
#include "ui/RealMonitor/face/QMatchView.h"

using namespace cmstest;

namespace {

class FaceAlarmSim : public CmsFixture {
protected:
    void RegisterMore() override
    {
        Pavo::RegisterServerMgrModule();
        Pavo::RegisterFuncModules();
    }
    void SetUp() override
    {
        CmsFixture::SetUp();
        mgr = dynamic_cast<Pavo::ServerMgrMdl*>(entity->GetServerModule(Pavo::PAVO_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, mgr);
        ASSERT_NO_FATAL_FAILURE(StartSimAndLogin(sim));
        LoadOrganisation();
        ASSERT_TRUE(WaitUntil([&] {
            qbx::DRef<Pavo::ServerClientMdl> m = mgr->AdsModuleOf("ads-01");
            auto* ads = dynamic_cast<Pavo::ADSClientMdl*>(m.get());
            return ads && ads->IsLoggedIn("ads-01");
        }));
        ASSERT_EQ(0, alarm.Init(entity, nullptr));
    }
    void TearDown() override
    {
        alarm.Detach();
        CmsFixture::TearDown();
        sim.Kill();
    }

    SimProcess sim;
    Pavo::ServerMgrMdl* mgr = nullptr;
    Wyn::CAlarmAnalyse alarm;
};

QColor Middle(const QString& path)
{
    QImage img(path);
    return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2);
}

TEST_F(FaceAlarmSim, SimulatedFaceAlarmReachesThePopupAndTheMatchList)
{
    Wyn::QRealMonitorIVSF live;
    live.InitVideoWnd(nullptr, 1, nullptr, 0);
    ASSERT_EQ(0, live.SetAlarmAnalyseComponent(&alarm));
    Wyn::CIvsFDlg* popup = live.FacePopup();
    ASSERT_NE(nullptr, popup);
    // The strip's one-a-second timer stops: waiting faces stay waiting, so they can be counted.
    QTimer* strip = popup->FaceList()->findChild<QTimer*>();
    ASSERT_NE(nullptr, strip);
    strip->stop();

    // Before login completes the component passes nothing on.
    EXPECT_EQ("ok ivs-face-alarm sent=1", sim.Command("peer ads-01 ivs-face-alarm 1000002 1 2"));
    QTest::qWait(500);
    EXPECT_TRUE(popup->FaceList()->Waiting().isEmpty());

    alarm.SetAnalyseEnable(true);
    EXPECT_EQ("ok ivs-face-alarm sent=1", sim.Command("peer ads-01 ivs-face-alarm 1000002 1 2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->FaceList()->Waiting().size() == 1; }, 15000))
        << popup->FaceList()->Waiting().size();
    // The detected face as the simulator drew it (its first colour).
    EXPECT_TRUE(rmtest::Near(Middle(popup->FaceList()->Waiting().first().strImgPath), QColor(230, 40, 40), 12));
    Wyn::QMatchView* view = popup->MatchList()->View();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->Items().size() + view->WaitingCount() >= 1; }, 15000));

    // Another type of alarm from the same server does not reach the pop-up: a face alarm after it
    // is the marker, and every face that came is one the simulator drew.
    EXPECT_EQ("ok alarm sent=1", sim.Command("peer ads-01 alarm 1000002 1 305 X1"));
    EXPECT_EQ("ok ivs-face-alarm sent=1", sim.Command("peer ads-01 ivs-face-alarm 1000002 1 2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->FaceList()->Waiting().size() >= 2; }, 15000));
    QCoreApplication::processEvents();
    ASSERT_EQ(2, popup->FaceList()->Waiting().size());
    for (const Wyn::FaceListItem& face : popup->FaceList()->Waiting())
        EXPECT_TRUE(Middle(face.strImgPath).isValid()) << face.strImgPath.toStdString();
    live.UnInitModule();
}

} // namespace
