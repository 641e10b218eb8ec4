// The task and project module: which page its pages' signals show, the page
// geometry, and a disconnection and login completion that act once each.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "TaskUiFixture.h"
#include "ui/task/QProjAbsoluteSetDlg.h"
#include "ui/task/QProjRelativeSetDlg.h"
#include "ui/task/QTaskCtrl.h"
#include "ui/task/QTaskCtrlManager.h"
#include "ui/task/QTaskSetDlg.h"

using namespace Wyn;

namespace {

class TaskModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, module.Init(&c.engine, &c.ptz, nullptr, nullptr, nullptr, &c.devices, &c.oprLog, nullptr, {}));
        module.resize(1000, 700);
        module.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    }
    // The one page shown: 0 list, 1 editor, 2 absolute, 3 relative.
    int Shown() const
    {
        const QWidget* pages[] = {module.TaskList(), module.Editor(), module.AbsoluteDlg(), module.RelativeDlg()};
        int shown = -1;
        for (int i = 0; i < 4; ++i)
            if (pages[i]->isVisible())
                shown = shown == -1 ? i : -2;
        return shown;
    }

    tasktest::Components c;
    QTaskCtrlManager module{nullptr};
};

} // namespace

TEST_F(TaskModule, PagesFollowTheirSignals)
{
    EXPECT_EQ(0, Shown());
    for (int ignored : {0, -3}) {
        emit module.TaskList()->ChangeShowWnd(ignored);
        EXPECT_EQ(0, Shown()) << ignored;
    }
    for (int ignored : {2, -1}) {
        emit module.TaskList()->sgnChangeProjWnd(ignored);
        EXPECT_EQ(0, Shown()) << ignored;
    }
    const QRect listed = module.TaskList()->geometry();
    emit module.TaskList()->sgnChangeProjWnd(0);
    EXPECT_EQ(2, Shown());
    EXPECT_EQ(listed, module.AbsoluteDlg()->geometry()) << "where the task list was";
    module.resize(1100, 760);
    for (QWidget* page : {static_cast<QWidget*>(module.TaskList()), static_cast<QWidget*>(module.Editor()),
                          static_cast<QWidget*>(module.AbsoluteDlg()), static_cast<QWidget*>(module.RelativeDlg())})
        EXPECT_EQ(QRect(0, 0, 1100, 760), page->geometry()) << page->metaObject()->className();
    emit module.AbsoluteDlg()->sgnShowTaskCtrl();
    EXPECT_EQ(0, Shown());
    emit module.TaskList()->sgnChangeProjWnd(1);
    EXPECT_EQ(3, Shown());
    emit module.RelativeDlg()->sgnShowTaskCtrl();
    EXPECT_EQ(0, Shown());

    // The editor's own return keeps its contents; "ChangeShowWnd" -2 resets them.
    emit module.TaskList()->ChangeShowWnd(-1);
    EXPECT_EQ(1, Shown());
    auto* name = module.Editor()->findChild<QLineEdit*>(QStringLiteral("m_editTaskName"));
    name->setText(QStringLiteral("kept"));
    emit module.Editor()->sgnChangeShowWnd();
    EXPECT_EQ(0, Shown());
    EXPECT_EQ(QStringLiteral("kept"), name->text());
    emit module.TaskList()->ChangeShowWnd(-2);
    EXPECT_EQ(0, Shown());
    EXPECT_TRUE(name->text().isEmpty());
}

TEST_F(TaskModule, DisconnectionAndLoginCompletionActOnce)
{
    auto* save = module.Editor()->findChild<QPushButton*>(QStringLiteral("m_btnOK"));
    ASSERT_NE(nullptr, save);
    EXPECT_EQ(0, module.OnLoginComplete());
    EXPECT_TRUE(save->isEnabled()) << "no disconnection before: nothing to do";
    EXPECT_EQ(0, module.OnCmsDisconnected());
    EXPECT_FALSE(save->isEnabled());
    save->setEnabled(true);
    EXPECT_EQ(0, module.OnCmsDisconnected());
    EXPECT_TRUE(save->isEnabled()) << "a second disconnection does nothing";
    save->setEnabled(false);
    EXPECT_EQ(0, module.OnLoginComplete());
    EXPECT_TRUE(save->isEnabled());
    save->setEnabled(false);
    EXPECT_EQ(0, module.OnLoginComplete());
    EXPECT_FALSE(save->isEnabled()) << "a second completion does nothing";
}
