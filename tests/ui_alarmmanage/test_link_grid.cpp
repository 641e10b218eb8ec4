// The link video grid: records with a lock flag, windows never exchanged,
// the title bar's lock box and share button, the right-click action.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "components/RealStream/RealStream.h"
#include "tests/fakes/TestLog.h"
#include "tests/ui_alarmmanage/DetailFakes.h"
#include "ui/AlarmLink/QAlarmLinkCtrlBtnMgr.h"
#include "ui/AlarmLink/QAlarmLinkRMMenu.h"
#include "ui/AlarmLink/QAlarmLinkRMRClickAction.h"
#include "ui/AlarmLink/QAlarmLinkRealMonitorWnd.h"

namespace {

using Wyn::AlarmLinkWndInfo;
using Wyn::QAlarmLinkRealMonitorWnd;

// Opens the protected exchange for the test.
class Grid : public QAlarmLinkRealMonitorWnd {
public:
    using QAlarmLinkRealMonitorWnd::CopyWndInfo;
    using QAlarmLinkRealMonitorWnd::ExchangeWnd;
    using QAlarmLinkRealMonitorWnd::QAlarmLinkRealMonitorWnd;
};

class LinkGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar = new Wyn::QAlarmLinkCtrlBtnMgr;
        grid = new Grid(nullptr, bar);
        ASSERT_EQ(bar->CreateButtons(), 0);
        grid->CreateWnds(4);
        grid->SetSplitNum(4);
        grid->resize(640, 480);
        grid->show();
        for (int w = 0; w < 4; ++w) {
            AlarmLinkWndInfo r;
            r.strCameraId = QStringLiteral("dev1$1$0$%1").arg(w);
            r.nStreamType = 2;
            r.nVideoState = Wyn::RealWndInfo::VideoShown;
            ASSERT_EQ(grid->SetWndInfo(w, &r), 0) << w;
        }
    }
    void TearDown() override { delete grid; }
    QString Camera(int w) const
    {
        AlarmLinkWndInfo r;
        return grid->GetWndInfo(w, &r) == 0 ? r.strCameraId : QString();
    }

    Wyn::QAlarmLinkCtrlBtnMgr* bar = nullptr;
    Grid* grid = nullptr;
};

TEST_F(LinkGrid, RecordsCarryTheLockAndKeepTheirWindows)
{
    AlarmLinkWndInfo r;
    r.strCameraId = QStringLiteral("cam");
    r.bLock = true;
    r.nWndIndex = 9;
    EXPECT_EQ(grid->SetWndInfo(0, nullptr), -1);
    EXPECT_EQ(grid->SetWndInfo(64, &r), -1);
    EXPECT_EQ(grid->SetWndInfo(10, &r), -7001);
    ASSERT_EQ(grid->SetWndInfo(1, &r), 0);
    AlarmLinkWndInfo out;
    ASSERT_EQ(grid->GetWndInfo(1, &out), 0);
    EXPECT_EQ(out.strCameraId, "cam");
    EXPECT_TRUE(out.bLock);
    EXPECT_EQ(out.nWndIndex, 1) << "the window keeps its own index";
    EXPECT_EQ(grid->CopyWndInfo(nullptr, &r), -7001);
    EXPECT_EQ(grid->CopyWndInfo(&out, nullptr), -7001);

    // Neither an exchange nor a drag onto another window moves anything.
    EXPECT_EQ(grid->ExchangeWnd(0, 2), 0);
    EXPECT_EQ(Camera(0), "dev1$1$0$0");
    EXPECT_EQ(Camera(2), "dev1$1$0$2");
}

TEST_F(LinkGrid, LockBoxFlipsTheFocusWindowAndSignals)
{
    QSignalSpy locks(grid, &QAlarmLinkRealMonitorWnd::sgnLockStateChanged);
    // Silent.
    EXPECT_EQ(grid->SetWndLock(3, true), 0);
    EXPECT_TRUE(grid->IsWndLocked(3));
    EXPECT_EQ(grid->SetWndLock(7, true), -7001);
    EXPECT_TRUE(locks.isEmpty());

    grid->SetFocusWnd(2);
    auto* lock = bar->findChild<QCheckBox*>(QStringLiteral("BTN_LOCK"));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->toolTip(), "lock");
    lock->click();
    ASSERT_EQ(locks.size(), 1);
    EXPECT_EQ(locks[0][0].toInt(), 2);
    EXPECT_TRUE(locks[0][1].toBool());
    EXPECT_TRUE(grid->IsWndLocked(2));
    lock->click();
    ASSERT_EQ(locks.size(), 2);
    EXPECT_FALSE(locks[1][1].toBool());
    EXPECT_FALSE(grid->IsWndLocked(2));
}

TEST_F(LinkGrid, ShareButtonNamesTheFocusWindowsCamera)
{
    QSignalSpy shares(bar, &Wyn::QAlarmLinkCtrlBtnMgr::sgnAlarmSendChannelID);
    grid->SetFocusWnd(1);
    auto* share = bar->findChild<QPushButton*>(QStringLiteral("BTN_ALARMSEND"));
    ASSERT_NE(share, nullptr);
    share->click();
    ASSERT_EQ(shares.size(), 1);
    EXPECT_EQ(shares[0][0].toString(), "dev1$1$0$1");
    EXPECT_EQ(shares[0][1].toInt(), 2);
    EXPECT_EQ(shares[0][2].toInt(), int(Wyn::RealWndInfo::VideoShown));
    EXPECT_EQ(bar->SetTalkBtnsDisable(true), 0);
    EXPECT_FALSE(bar->findChild<QCheckBox*>(QStringLiteral("BTN_TALK"))->isEnabled());
    EXPECT_FALSE(bar->findChild<QCheckBox*>(QStringLiteral("BTN_VOICE"))->isEnabled());
    EXPECT_TRUE(bar->findChild<QCheckBox*>(QStringLiteral("BTN_LOCK"))->isEnabled());
    EXPECT_EQ(bar->SetTalkBtnsEnable(true), 0);
    EXPECT_TRUE(bar->findChild<QCheckBox*>(QStringLiteral("BTN_TALK"))->isEnabled());
    Wyn::QAlarmLinkCtrlBtnMgr bare;
    EXPECT_EQ(bare.SetTalkBtnsEnable(true), -1);
    EXPECT_EQ(bare.UpdateButtons(), -1);
}

TEST_F(LinkGrid, RightClickShowsTheIvsCoverOfTheClickedWindow)
{
    auto* action = qobject_cast<Wyn::QAlarmLinkRMRClickAction*>(grid->RClickAction());
    ASSERT_NE(action, nullptr);
    ASSERT_NE(action->Menu(), nullptr);
    // The menu opens modal: read its state and close it.
    bool shown = false, enabled = true;
    QTimer::singleShot(200, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = true;
            enabled = menu->actions().value(0) && menu->actions()[0]->isEnabled();
            menu->close();
        }
    });
    // A complete video of a camera that is not an IVS channel: "IVS Cover" disabled.
    EXPECT_EQ(action->DoAction(1, 0, 0), 0);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(action->Menu()->actions()[0]->text(), "IVS Cover");
    action->ExecCommand(nullptr);
    // An installed action stays; none given keeps it, without a second connection.
    EXPECT_FALSE(grid->SetRClickAction(nullptr));
    EXPECT_EQ(grid->RClickAction(), action);
    EXPECT_EQ(action->SetWnd(nullptr), -1);
}

// Reopening after a rights change opens again exactly the windows that name a
// camera and have a video state; the others are left alone.
TEST_F(LinkGrid, ReopenAllSkipsWindowsWithoutCameraOrVideoState)
{
    Wyn::RealStream live;
    alarmtest::RenderLog render;
    ASSERT_EQ(grid->SetStreamComponents(&live, &render), 0);
    AlarmLinkWndInfo r;
    ASSERT_EQ(grid->GetWndInfo(1, &r), 0);
    r.strCameraId.clear();
    ASSERT_EQ(grid->SetWndInfo(1, &r), 0);
    ASSERT_EQ(grid->GetWndInfo(2, &r), 0);
    r.nVideoState = Wyn::RealWndInfo::VideoIdle;
    ASSERT_EQ(grid->SetWndInfo(2, &r), 0);
    for (bool rights : {false, true}) {
        render.calls.clear();
        EXPECT_EQ(grid->ReopenAll(rights), 0);
        EXPECT_EQ(std::count(render.calls.begin(), render.calls.end(), "CreatePort"), 2) << rights;
        EXPECT_EQ(Camera(0), "dev1$1$0$0");
        EXPECT_EQ(Camera(3), "dev1$1$0$3");
        EXPECT_EQ(Camera(1), QString());
        ASSERT_EQ(grid->GetWndInfo(2, &r), 0);
        EXPECT_EQ(r.nVideoState, int(Wyn::RealWndInfo::VideoIdle)) << "left alone";
        // The reopened windows play again for the next round.
        for (int w : {0, 3}) {
            ASSERT_EQ(grid->GetWndInfo(w, &r), 0);
            r.nVideoState = Wyn::RealWndInfo::VideoShown;
            ASSERT_EQ(grid->SetWndInfo(w, &r), 0);
        }
    }
    grid->UnInit();
}

// "IVS Rule" and "IVS Object" reach the focus window's overlay switches.
TEST_F(LinkGrid, IvsEntriesSwitchTheFocusWindowsOverlays)
{
    auto* action = qobject_cast<Wyn::QAlarmLinkRMRClickAction*>(grid->RClickAction());
    ASSERT_NE(action, nullptr);
    action->Menu()->BuildMenu(true, false, true, true, true);
    QMenu* sub = action->Menu()->actions().value(0)->menu();
    ASSERT_NE(sub, nullptr);
    QAction* rule = sub->actions().value(0);
    QAction* object = sub->actions().value(1);
    ASSERT_TRUE(rule && object);
    grid->SetFocusWnd(2);
    testkit::OwnLogFolder folder("link_grid_ivs");
    QAction other(QStringLiteral("other"));
    other.setData(23);
    const struct {
        QAction* chosen;
        const char* logged;
    } cases[] = {{rule, "SetIvsRule:nWndIndex(2) has no overlay"},
                 {object, "SetIvsObj:nWndIndex(2) has no overlay"},
                 {&other, nullptr},
                 {nullptr, nullptr}};
    for (const auto& c : cases) {
        testkit::LogMark mark;
        action->ExecCommand(c.chosen);
        const QByteArray log = mark.Since();
        EXPECT_EQ(log.count("SetIvs"), c.logged ? 1 : 0) << log.toStdString();
        if (c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << log.toStdString();
    }
}

} // namespace
