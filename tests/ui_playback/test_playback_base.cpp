// The playback module base (its build sequence, the mouse and resize
// handlers an embedded module must not act on) and the cut-position menu.
#include <QAction>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "TestApp.h"
#include "ui/VideoWnd/LocalPlayWndInfo.h"
#include "ui/playback/QCutPosMenu.h"
#include "ui/playback/QPlayBackBaseDlg.h"

using namespace Wyn;

namespace {

class Module : public QPlayBackBaseDlg {
public:
    using QPlayBackBaseDlg::QPlayBackBaseDlg;
    QStringList calls;
    int layoutResult = -1;
    int lastBarHeight = 0, lastSecond = 0;
    QWidget* Background() const { return m_pBgWidget; }

protected:
    int CreateChildren(int barHeight, int second) override
    {
        calls << "CreateChildren";
        lastBarHeight = barHeight;
        lastSecond = second;
        return 0;
    }
    int DoLayout() override
    {
        calls << "DoLayout";
        return layoutResult;
    }
    int ConnectListeners() override
    {
        calls << "ConnectListeners";
        return -5;
    }
};

} // namespace

TEST(PlaybackBase, InitCtrlRunsTheSequenceAndAlwaysSucceeds)
{
    playbacktest::App();
    Module m;
    EXPECT_EQ(m.objectName(), QStringLiteral("PlayBackBaseDlg"));
    EXPECT_EQ(m.windowTitle(), QStringLiteral("PlayBackBaseDlg"));
    EXPECT_EQ(m.size(), QSize(400, 300));
    EXPECT_EQ(m.InitCtrl(), 0); // DoLayout failed, ConnectListeners returned -5
    EXPECT_EQ(m.calls, QStringList({"CreateChildren", "DoLayout", "ConnectListeners"}));
    EXPECT_EQ(m.lastBarHeight, 60);
    EXPECT_EQ(m.lastSecond, 120);
    LocalPlayWndInfo info;
    for (int index : {-1, 0, 5, 64, 65})
        EXPECT_EQ(m.GetWndInfo(index, &info), -1) << index;
    EXPECT_EQ(m.PlayRecord(nullptr), 0);
}

TEST(PlaybackBase, EmbeddedModuleIsNotDraggedAndItsBackgroundStaysHidden)
{
    playbacktest::App();
    QWidget host;
    host.resize(800, 600);
    auto* m = new Module(&host);
    m->setGeometry(10, 10, 400, 300);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_NE(m->Background(), nullptr);
    EXPECT_TRUE(m->Background()->isHidden());
    const QSize bgSize = m->Background()->size();
    QTest::mousePress(m, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseMove(m, QPoint(150, 120));
    QTest::mouseRelease(m, Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
    EXPECT_EQ(m->pos(), QPoint(10, 10));
    m->resize(500, 350);
    EXPECT_TRUE(m->Background()->isHidden());
    EXPECT_EQ(m->Background()->size(), bgSize);
}

TEST(CutPosMenu, ItemsAndLockVisibility)
{
    playbacktest::App();
    QCutPosMenu menu;
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 4);
    const char* texts[] = {"Start Pos", "Stop Pos", "Lock BeginTime", "Lock EndTime"};
    const char* names[] = {"START_RECORD", "STOP_RECORD", "BEGIN_LOCKREC", "End_LOCKREC"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items.at(i)->text(), QString::fromLatin1(texts[i]));
        EXPECT_EQ(items.at(i)->objectName(), QString::fromLatin1(names[i]));
        EXPECT_EQ(items.at(i)->parent(), &menu);
        EXPECT_TRUE(items.at(i)->isVisible());
        EXPECT_TRUE(items.at(i)->isEnabled());
    }
    menu.SetLockActionsVisible(false);
    EXPECT_TRUE(items.at(0)->isVisible());
    EXPECT_TRUE(items.at(1)->isVisible());
    EXPECT_FALSE(items.at(2)->isVisible());
    EXPECT_FALSE(items.at(3)->isVisible());
    menu.SetLockActionsVisible(true);
    EXPECT_TRUE(items.at(3)->isVisible());
}
