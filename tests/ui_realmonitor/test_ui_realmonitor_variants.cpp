// The intelligent-video live views, their tool bar and the people-count tab host.
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "ShareFakes.h"
#include "tests/fakes/PictureLook.h"
#include "components/recordaccess/CRecordAccess.h"
#include "hub/IHubComponent.h"
#include "hub/ModuleRegistry.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/IvsPcStat/QIvsPcStatCtrl.h"
#include "ui/RealMonitor/QIvsPcCtrl.h"
#include "ui/RealMonitor/QIvsVariantKit.h"
#include "tests/ui_realmonitor/LiveParts.h"
#include "ui/RealMonitor/QRealMonitorBar.h"
#include "ui/RealMonitor/QRealMonitorISD.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/RealMonitor/QRealMonitorIVSB.h"
#include "ui/RealMonitor/QRealMonitorIVSF.h"
#include "ui/RealMonitor/QRealMonitorIVSPC.h"
#include "ui/RealMonitor/QRealMonitorIVSTOOL.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

using namespace Wyn;

void TolvaRegisterIvsLiveModules();

namespace {

TEST(IvsToolBar, FaceAndTrackModes)
{
    QWidget owner;
    auto* tool = new QRealMonitorIVSTOOL(&owner);
    owner.show();
    tool->ShowFaceMode();
    EXPECT_TRUE(tool->m_btnFaceDection->isVisible());
    EXPECT_EQ(QRect(0, 0, 38, 38), tool->m_btnFaceDection->geometry());
    EXPECT_FALSE(tool->m_btnCheckLock->isVisible());
    EXPECT_FALSE(tool->m_btnPersonCount->isVisible());
    QSignalSpy face(tool, &QRealMonitorIVSTOOL::FaceDectionBtnClicked);
    QTest::mouseClick(tool->m_btnFaceDection, Qt::LeftButton);
    EXPECT_EQ(1, face.count());

    tool->SetTrackCheckState(Qt::Checked);
    // Without the skin's sizes and with a long text the box still keeps the form's 38 x 38.
    tool->setStyleSheet(QString());
    tool->m_btnCheckLock->setText(QStringLiteral("follow the target across the yard"));
    tool->ShowTrackMode();
    EXPECT_TRUE(tool->m_btnCheckLock->isVisible());
    EXPECT_EQ(QRect(0, 0, 38, 38), tool->m_btnCheckLock->geometry()) << "as the face button, whatever its text";
    EXPECT_FALSE(tool->m_btnCheckLock->isChecked());
    EXPECT_FALSE(tool->m_btnFaceDection->isVisible());
    EXPECT_FALSE(tool->m_btnPersonCount->isVisible());
    QList<Qt::CheckState> track;
    QObject::connect(tool, &QRealMonitorIVSTOOL::TrackBtnClicked, [&](Qt::CheckState s) { track << s; });
    tool->m_btnCheckLock->click();
    tool->m_btnCheckLock->click();
    EXPECT_EQ(QList<Qt::CheckState>({Qt::Checked, Qt::Unchecked}), track);
}

TEST(IvsVariants, TreesShowTheirDeviceTypesOnly)
{
    const struct {
        const char* name;
        QIvsVariantKit::Masks masks;
        std::vector<int> shown, hidden;
    } cases[] = {
        // The tree data has no device kind of SMART_IPC (12) and SMART_NVR (14).
        {"behaviour analysis", QRealMonitorIVSB::TreeMasks(), {402, 408}, {401, 405, 2}},
        {"speed dome", QRealMonitorISD::TreeMasks(), {401}, {402, 405, 2}},
        {"people count", QRealMonitorIVSPC::TreeMasks(), {405, 407}, {401, 402, 2}},
    };
    for (const auto& c : cases) {
        for (int t : c.shown)
            EXPECT_TRUE(QIvsVariantKit::AcceptsDeviceType(c.masks, t)) << c.name << " " << t;
        for (int t : c.hidden)
            EXPECT_FALSE(QIvsVariantKit::AcceptsDeviceType(c.masks, t)) << c.name << " " << t;
    }
}

// After the hub's tree set-up each variant's organisation tree shows its own device kinds only.
TEST(IvsVariants, OrganisationTreesAfterSetUpShowTheVariantsKinds)
{
    QRealMonitorIVSB ivsb;
    QRealMonitorISD isd;
    QRealMonitorIVSF ivsf;
    QRealMonitorIVSPC ivspc;
    const struct {
        const char* name;
        QRealMonitorCtrl* module;
        std::vector<int> shown, hidden;
    } cases[] = {
        {"behaviour analysis", &ivsb, {402, 408}, {401, 404, 405, 1, 2}},
        {"speed dome", &isd, {401}, {402, 404, 405, 1, 2}},
        {"face detection", &ivsf, {404}, {401, 402, 405, 1, 2}},
        {"people count", &ivspc, {405, 407}, {401, 402, 404, 1, 2}},
    };
    for (const auto& c : cases) {
        c.module->InitVideoWnd(nullptr, 1, nullptr, 0);
        c.module->InitTrees();
        QDeviceTreeWnd* org = OrgTreeOf(*c.module);
        ASSERT_NE(nullptr, org) << c.name;
        for (int t : c.shown)
            EXPECT_TRUE(org->IsDeviceTypeShown(t)) << c.name << " " << t;
        for (int t : c.hidden)
            EXPECT_FALSE(org->IsDeviceTypeShown(t)) << c.name << " " << t;
    }
}

// The hub's creators hand each intelligent-video live view (and the people-count
// host's live page) the local recording component, so its windows record into the catalogue as the live view's do.
TEST(IvsVariants, TheHubsCreatorsHandTheVariantsTheRecordingComponent)
{
    TolvaRegisterIvsLiveModules();
    auto* record = new CRecordAccess;
    HubComponents hub;
    hub.item[HUB_LOCAL_RECORD] = record;
    for (int kind : {MOD_IVSB, MOD_ISD, MOD_IVSF, MOD_PEOPLE_COUNT}) {
        SCOPED_TRACE(HubModuleName(kind));
        HubModuleCreator create = FindHubModule(kind);
        ASSERT_NE(nullptr, create);
        std::unique_ptr<QObject> made(create(nullptr, hub, ModuleArgs()));
        // The people-count host passes it on to its live page.
        auto* host = qobject_cast<QIvsPcCtrl*>(made.get());
        QRealMonitorCtrl* live = host ? host->LivePage() : qobject_cast<QRealMonitorCtrl*>(made.get());
        ASSERT_NE(nullptr, live);
        ASSERT_NE(nullptr, live->Grid());
        EXPECT_EQ(static_cast<IRecordAccessComponent*>(record), live->Grid()->RecordComponent());
        if (host)
            host->UnInitModule();
        else
            live->UnInitModule();
    }
    record->Shutdown();
    record->release();
}

TEST(IvsVariants, DeviceRecheckNeedsComponentAndTree)
{
    QRealMonitorIVSB live;
    live.InitVideoWnd(nullptr, 1, nullptr, 0);
    sharetest::FakeDeviceInfo devices;
    EXPECT_EQ(-1,
              QIvsVariantKit::RecheckWindows(live.Grid(), nullptr, OrgTreeOf(live), QRealMonitorIVSB::TreeMasks(), 2));
    EXPECT_EQ(-1, QIvsVariantKit::RecheckWindows(live.Grid(), &devices, nullptr, QRealMonitorIVSB::TreeMasks(), 2));
    EXPECT_EQ(0,
              QIvsVariantKit::RecheckWindows(live.Grid(), &devices, OrgTreeOf(live), QRealMonitorIVSB::TreeMasks(), 1));
    EXPECT_EQ(-1, live.OnDeviceChange("1000001", 2)); // no device-information component yet
    EXPECT_EQ(0, live.SetTaskRunning(true));
}

TEST(IvsVariants, LayoutHidesTheBarsTaskTvWallAndShareControls)
{
    QRealMonitorIVSB live;
    live.resize(1022, 747);
    live.InitVideoWnd(nullptr, 1, nullptr, 0);
    live.InitIvsLayout();
    live.show();
    ASSERT_NE(nullptr, BarOf(live));
    EXPECT_FALSE(BarOf(live)->TaskCombo()->isVisible());
    EXPECT_FALSE(BarOf(live)->StartButton()->isVisible());
    if (auto* share = live.findChild<QWidget*>(QStringLiteral("pBtnFullShareVideo"))) {
        EXPECT_FALSE(share->isVisible());
    }
    EXPECT_EQ(QStringLiteral("QRealMonitorIVSB"), live.windowTitle());
}

// The speed dome with its 3D positioning counted.
class CountingIsd : public QRealMonitorISD {
public:
    int PtzRangeSelect(int, int, int, int, int) override
    {
        ++positioned;
        return 0;
    }
    int positioned = 0;
};

TEST(SpeedDome, FollowStoresTheFlagAndKeepsRangeSelectionOffWithoutVideo)
{
    CountingIsd isd;
    isd.resize(800, 600);
    isd.InitVideoWnd(nullptr, 1, nullptr, 0);
    isd.InitIvsLayout();
    isd.show();
    QRealMonitorWnd* grid = isd.Grid();
    ASSERT_NE(nullptr, grid);
    grid->SelectWnd(0);
    ASSERT_NE(nullptr, isd.ToolBar());
    EXPECT_TRUE(isd.ToolBar()->m_btnCheckLock->isVisible());
    // The form's 38 x 38: the skin's follow tile shows its picture, its text unseen.
    EXPECT_EQ(QSize(38, 38), isd.ToolBar()->size());
    EXPECT_EQ(isd.height() - 11, isd.ToolBar()->geometry().bottom());

    EXPECT_TRUE(isd.OnBtnISDClicked(Qt::Checked));
    RealWndInfo info;
    ASSERT_EQ(0, grid->GetWndInfo(0, &info));
    EXPECT_EQ(1, info.nTrackFlag);
    // A rectangle in a tracking window is no 3D positioning.
    isd.OnWndRangeSelect(0, 10, 10, 50, 40);
    EXPECT_EQ(0, isd.positioned);
    EXPECT_TRUE(isd.OnBtnISDClicked(Qt::Unchecked));
    ASSERT_EQ(0, grid->GetWndInfo(0, &info));
    EXPECT_EQ(0, info.nTrackFlag);
    isd.OnWndRangeSelect(0, 10, 10, 50, 40);
    EXPECT_EQ(1, isd.positioned);
    // A click on a window without video unchecks "follow".
    isd.ToolBar()->SetTrackCheckState(Qt::Checked);
    isd.OnWndClick(0, 5, 5);
    EXPECT_FALSE(isd.ToolBar()->m_btnCheckLock->isChecked());
    // The grid's own signals reach the variant's slots.
    isd.OnBtnISDClicked(Qt::Checked);
    emit grid->sgnSWRangeSelect(0, 1, 1, 9, 9);
    EXPECT_EQ(1, isd.positioned);
}

TEST(SpeedDome, TrackingRequestsRefusedWithoutModuleOrRectangle)
{
    QRealMonitorISD isd;
    isd.InitVideoWnd(nullptr, 1, nullptr, 0);
    QRealMonitorWnd* grid = isd.Grid();
    EXPECT_EQ(-1, grid->TrackTargetByRange(0, 0, 0, 10, 10)); // no entity
    EXPECT_EQ(-1, grid->SetTrackFlag(64, 1));
}

TEST(PeopleCountHost, TabsOverLiveViewAndStatistics)
{
    QIvsPcCtrl host;
    host.show();
    QTabWidget* tabs = host.TabBar();
    ASSERT_EQ(2, tabs->count());
    EXPECT_EQ(QStringLiteral("RealMonitor"), tabs->tabText(0));
    EXPECT_EQ(QStringLiteral("PcStat"), tabs->tabText(1));
    EXPECT_EQ(0, tabs->currentIndex());
    EXPECT_EQ(0, host.Stack()->currentIndex());
    EXPECT_EQ(QStringLiteral("QIvsPcCtrl"), host.objectName());
    EXPECT_EQ(QStringLiteral("wgtRealMonitorIvsPc"), host.LivePage()->objectName());
    EXPECT_EQ(QStringLiteral("wgtIvsPcStat"), host.StatPage()->objectName());
    tabs->setCurrentIndex(1);
    EXPECT_EQ(1, host.Stack()->currentIndex());
    EXPECT_TRUE(host.StatPage()->isVisible());
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(host.LivePage()->isVisible());
}

// The two tabs draw their skin pictures: the chosen one blue, the other the console's grey.
TEST(PeopleCountHost, TabsDrawTheirPictures)
{
    QIvsPcCtrl host;
    host.resize(800, 600);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QTabBar* bar = host.TabBar()->tabBar();
    const QImage shot = bar->grab().toImage();
    auto blueShare = [&](int tab) {
        const QImage part = shot.copy(bar->tabRect(tab).adjusted(2, 3, -2, -2));
        int n = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) {
                const QColor c = part.pixelColor(x, y);
                n += c.blue() > c.red() + 80;
            }
        return double(n) / (part.width() * part.height());
    };
    EXPECT_GT(blueShare(0), 0.6) << "the chosen tab";
    EXPECT_LT(blueShare(1), 0.05) << "the other tab";
    const QImage other = shot.copy(bar->tabRect(1).adjusted(2, 3, -2, -2));
    EXPECT_LT(looktest::Luminance(other.pixelColor(3, 3)), 0.1) << "a dark tab";
}

TEST(PeopleCountHost, RelaysSharesAndUninitialisesBothPages)
{
    QIvsPcCtrl host;
    host.InitVideoWnd(nullptr, 1, nullptr, 0);
    host.InitIvsLayout();
    QObject receiver;
    int shares = 0;
    QWidget* from = nullptr;
    host.ConnectOpenUserNotifyDlg(
        &receiver,
        [&](QWidget* w, Pavo::ShareVideoInfo* info, int n) {
            ++shares;
            from = w;
            EXPECT_EQ(2, n);
            delete[] info;
        },
        Qt::DirectConnection);
    host.LivePage()->OnGetChannelID(new Pavo::ShareVideoInfo[2], 2);
    EXPECT_EQ(1, shares);
    EXPECT_EQ(host.LivePage(), from);
    EXPECT_EQ(0, host.OnGroupChange(1, QStringLiteral("001")));
    EXPECT_FALSE(host.StatPage()->ClockRunning()); // its clock starts with the first search
    EXPECT_EQ(0, host.UnInitModule());
    EXPECT_FALSE(host.StatPage()->ClockRunning());
    EXPECT_EQ(-1, host.StatPage()->Init(nullptr, nullptr, nullptr));
}

} // namespace
