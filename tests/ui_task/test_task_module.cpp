// The task and project module: which page its pages' signals show, the page
// geometry, and a disconnection and login completion that act once each.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <iterator>

#include "TaskUiFixture.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/task/QProjAbsoluteSetDlg.h"
#include "ui/task/QProjRelativeSetDlg.h"
#include "ui/task/QTaskCtrl.h"
#include "ui/task/QTaskCtrlManager.h"
#include "ui/common/QThumbContainer.h"
#include "ui/task/QTaskSetDlg.h"
#include "ui/task/QThumbProjCtrl.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"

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

// Opening a stored relative-time project from its card and saving it without a
// change stores every step as the minutes its card shows, run times of part of
// a minute, none and past the card's range among them.
TEST_F(TaskModule, EditingARelativeProjectStoresTheMinutesItsCardsShow)
{
    ASSERT_EQ(0, c.AddTask("A", 1));
    ASSERT_EQ(0, c.AddTask("B", 4));
    const int a = c.IdOf("A"), b = c.IdOf("B");
    const struct {
        int taskId;
        int runtime; // seconds
        const char* shown;
    } steps[] = {
        {a, 30, "1"},         {b, 90, "1"},    {a, 0, "1"}, {b, 59, "1"}, {a, 86400, "1440"}, {b, 86401 * 10, "1440"},
        {a, INT_MAX, "1440"}, {b, -1, "1440"},
    };
    std::list<Proj_ITask_Info> stored;
    for (const auto& s : steps) {
        Proj_ITask_Info e;
        e.taskId = s.taskId;
        e.runtime = s.runtime;
        stored.push_back(e);
    }
    ASSERT_EQ(0, c.engine.AddProject("Tour", stored, 1));
    QTest::qWait(20);
    QThumbProjCtrl* card = module.TaskList()->ProjCard("Tour");
    ASSERT_NE(nullptr, card);
    QTest::mouseDClick(card, Qt::LeftButton);
    ASSERT_EQ(3, Shown());
    QProjRelativeSetDlg* dlg = module.RelativeDlg();
    ASSERT_EQ(int(std::size(steps)), dlg->Strip()->GetThumbCount());
    for (int i = 0; i < int(std::size(steps)); ++i) {
        auto* minutes = dlg->Strip()->GetThumb(i)->findChild<QLineEdit*>(QStringLiteral("m_lineEditSpinTime"));
        ASSERT_NE(nullptr, minutes);
        EXPECT_EQ(QLatin1String(steps[i].shown), minutes->text()) << steps[i].runtime;
    }
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        dlg->findChild<QPushButton*>(QStringLiteral("m_btnSave"))->click();
        EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(' ').toStdString();
    }
    EXPECT_EQ(0, Shown());
    std::list<Proj_ITask_Info> saved;
    int mode = -1;
    ASSERT_EQ(0, c.engine.LoadProjToInfoList("Tour", saved, mode));
    EXPECT_EQ(1, mode);
    std::vector<std::pair<int, int>> want, got;
    for (const auto& s : steps)
        want.emplace_back(s.taskId, QByteArray(s.shown).toInt() * 60);
    for (const Proj_ITask_Info& s : saved)
        got.emplace_back(s.taskId, s.runtime);
    EXPECT_EQ(want, got);

    // A card whose minutes the operator changes stores those minutes.
    QTest::mouseDClick(module.TaskList()->ProjCard("Tour"), Qt::LeftButton);
    ASSERT_EQ(3, Shown());
    auto* first = dlg->Strip()->GetThumb(0)->findChild<QLineEdit*>(QStringLiteral("m_lineEditSpinTime"));
    QTest::mouseDClick(first, Qt::LeftButton);
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("30"));
    QTest::keyClick(first, Qt::Key_Return);
    dlg->findChild<QPushButton*>(QStringLiteral("m_btnSave"))->click();
    saved.clear();
    ASSERT_EQ(0, c.engine.LoadProjToInfoList("Tour", saved, mode));
    ASSERT_EQ(std::size(steps), saved.size());
    EXPECT_EQ(1800, saved.front().runtime);
    EXPECT_EQ(60, std::next(saved.begin())->runtime);
}

// A stored relative-time project without steps: saving it gives the dialog's
// refusal and leaves the stored project as it was.
TEST_F(TaskModule, ARelativeProjectWithoutStepsStaysAsStored)
{
    std::list<Proj_ITask_Info> none;
    ASSERT_EQ(0, c.AddTask("A", 1));
    ASSERT_EQ(0, c.engine.AddProject("Empty", none, 1));
    QTest::qWait(20);
    QThumbProjCtrl* card = module.TaskList()->ProjCard("Empty");
    ASSERT_NE(nullptr, card);
    QTest::mouseDClick(card, Qt::LeftButton);
    ASSERT_EQ(3, Shown());
    QProjRelativeSetDlg* dlg = module.RelativeDlg();
    EXPECT_EQ(0, dlg->Strip()->GetThumbCount());
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        dlg->findChild<QPushButton*>(QStringLiteral("m_btnSave"))->click();
        EXPECT_EQ(QStringList{QStringLiteral("this proj has no task,please addin task item first.")}, answers.Texts());
    }
    EXPECT_EQ(3, Shown()) << "the dialog stays with its contents";
    dlg->findChild<QPushButton*>(QStringLiteral("m_btnCancel"))->click();
    EXPECT_EQ(0, Shown());
    std::list<Proj_ITask_Info> saved;
    int mode = -1;
    ASSERT_EQ(0, c.engine.LoadProjToInfoList("Empty", saved, mode));
    EXPECT_EQ(1, mode);
    EXPECT_TRUE(saved.empty());
}

// A task export that succeeds is told under the neutral title, one that fails as a warning.
TEST_F(TaskModule, AnExportIsToldUnderTheTitleOfItsKind)
{
    ASSERT_EQ(0, c.AddTask("A", 1));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    module.TaskList()->ExportFile(dir.filePath(QStringLiteral("tasks.xml")));
    auto* notice = module.TaskList()->findChild<QNotifyDlg*>();
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ(notice->CurrentNotice(), QStringLiteral("Export success"));
    EXPECT_EQ(notice->TitleText(), QStringLiteral("Notice"));
    module.TaskList()->ExportFile(dir.filePath(QStringLiteral("missing/folder/tasks.xml")));
    EXPECT_TRUE(notice->Notices().contains(QStringLiteral("Export failed")));
}

// The hub's instant-playback relay reaches the editor's preview grid through
// the module's interface, both ways.
TEST_F(TaskModule, TheInstantPlaybackRelayReachesTheEditorsPreview)
{
    ITaskCtrlManager* relay = &module;
    ASSERT_NE(nullptr, module.Editor()->Preview());
    for (bool on : {true, false, true}) {
        EXPECT_EQ(0, relay->ChangeConfigInfo(on)) << on;
        EXPECT_EQ(on, module.Editor()->Preview()->InstantPlaybackEnabled()) << on;
    }
}

// The relative-time dialog from the list's cards: a new project without any
// task, a stored project whose tasks are all gone (the dialog is not shown),
// and deleting a step card with Cancel and with OK.
TEST_F(TaskModule, TheRelativeDialogRefusesWithoutTasksAndDeletesStepsOnOk)
{
    QWidget* addCard =
        module.TaskList()->findChild<QThumbContainer*>(QStringLiteral("m_pThumbProjContainer"))->GetThumb(0);
    ASSERT_NE(nullptr, addCard);
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        addCard->findChild<QPushButton*>(QStringLiteral("m_btnRelative"))->click();
        EXPECT_EQ(QStringList{QStringLiteral("no task in this Pro,please add task first.")}, answers.Texts());
    }
    EXPECT_EQ(0, Shown());

    ASSERT_EQ(0, c.AddTask("A", 1));
    ASSERT_EQ(0, c.AddTask("B", 4));
    const int a = c.IdOf("A"), b = c.IdOf("B");
    std::list<Proj_ITask_Info> steps(2);
    steps.front().taskId = a;
    steps.front().runtime = 120;
    steps.back().taskId = b;
    steps.back().runtime = 300;
    ASSERT_EQ(0, c.engine.AddProject("Tour", steps, 1));
    QTest::qWait(20);
    QThumbProjCtrl* card = module.TaskList()->ProjCard("Tour");
    ASSERT_NE(nullptr, card);
    QTest::mouseDClick(card, Qt::LeftButton);
    ASSERT_EQ(3, Shown());
    QProjRelativeSetDlg* dlg = module.RelativeDlg();
    ASSERT_EQ(2, dlg->Strip()->GetThumbCount());
    auto remove = [&](const QString& answer) {
        kittest::MessageBoxAnswerer answers({answer});
        dlg->Strip()->GetThumb(0)->findChild<QPushButton*>(QStringLiteral("m_btnDelete"))->click();
        EXPECT_EQ(QStringList{QStringLiteral("are you sure to the selected rows?")}, answers.Texts()) << answer.toStdString();
    };
    remove(QStringLiteral("cancel"));
    EXPECT_EQ(2, dlg->Strip()->GetThumbCount()) << "Cancel keeps the card";
    remove(QStringLiteral("ok"));
    ASSERT_EQ(1, dlg->Strip()->GetThumbCount());
    dlg->findChild<QPushButton*>(QStringLiteral("m_btnSave"))->click();
    EXPECT_EQ(0, Shown());
    std::list<Proj_ITask_Info> saved;
    int mode = -1;
    ASSERT_EQ(0, c.engine.LoadProjToInfoList("Tour", saved, mode));
    ASSERT_EQ(1u, saved.size()) << "the deleted step is gone, the other kept";
    EXPECT_EQ(b, saved.front().taskId);
    EXPECT_EQ(300, saved.front().runtime);

    // Every task gone: editing tells so and the list stays.
    ASSERT_EQ(0, c.engine.DeleteTask(a));
    ASSERT_EQ(0, c.engine.DeleteTask(b));
    QTest::qWait(20);
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        QTest::mouseDClick(module.TaskList()->ProjCard("Tour"), Qt::LeftButton);
        EXPECT_EQ(QStringList{QStringLiteral("all the tasks has been deleted,please add task first.")},
                  answers.Texts());
    }
    EXPECT_EQ(0, Shown()) << "the refused dialog is not shown";
}
