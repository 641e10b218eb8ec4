// The TV-wall task editor's task commands on a component without a platform:
// saving a new or a stored layout, entering online mode while a plan runs,
// deleting and renaming a task from its thumbnail, and the online marks of
// the task thumbnails after a send.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <set>

#include "tests/ui_tvwall/EditorParts.h"
#include "tests/ui_tvwall/EditorProbe.h"
#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QTaskSaveDlg.h"
#include "ui/common/QZVLineEdit.h"

using namespace Wyn;
using namespace tvwalltest;

namespace {

// Wall 3 with the stored tasks 1 "one" and 2 "two"; what the storing calls answer.
struct Storing : TVMatrixTaskFake {
    std::list<TVWallTaskRef> tasks = {{1, "one", "", 0, {}}, {2, "two", "", 0, {}}};
    std::vector<int> decoders = {5};
    std::string plan;
    std::set<int> usedByPlan;
    int addResult = 9, modifyResult = 0, sendResult = 4, running = -1;
    int adds = 0, modifies = 0, renames = 0;
    std::vector<int> deleted;

    int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
    {
        walls = {{3, "Hall"}};
        return 1;
    }
    int GetScreenIdList(std::vector<int>& out) override
    {
        out = decoders;
        return int(out.size());
    }
    int GetTaskList(std::list<TVWallTaskRef>& out) override
    {
        out = tasks;
        return 0;
    }
    int GetCurrentTaskId(int, int* id) override
    {
        *id = running;
        return 0;
    }
    int GetCurrentProjectName(int, std::string& name) override
    {
        name = plan;
        return 0;
    }
    bool IsTaskInProject(int, int id) override { return usedByPlan.count(id) != 0; }
    int AddTask(const char* name, int, const char*, IMatrixTaskListener*) override
    {
        ++adds;
        if (addResult >= 0)
            tasks.push_back({addResult, name, "", 0, {}});
        return addResult;
    }
    int ModifyTask(int) override { return ++modifies, modifyResult; }
    int DeleteTask(int id, IMatrixTaskListener*) override
    {
        deleted.push_back(id);
        return 0;
    }
    int ModifyTaskBaseInfo(int, const char*, int, IMatrixTaskListener*) override { return ++renames, 0; }
    // 0 for a name a stored task has.
    int CheckTaskName(const char* name) override
    {
        for (const TVWallTaskRef& t : tasks)
            if (t.name == name)
                return 0;
        return 1;
    }
    std::string GetTaskName(int id) override
    {
        for (const TVWallTaskRef& t : tasks)
            if (t.id == id)
                return t.name;
        return std::string();
    }
    int SendTaskToMatrix(const TVWallSendParam& p) override
    {
        sent.push_back(p);
        return sendResult;
    }
};

// Answers the modal windows as they open: message boxes with OK (true) or
// Cancel (false) in turn, OK once the answers are used up, keeping their
// texts; the name dialog with the name given, or Cancel for an empty one.
class Modals {
public:
    explicit Modals(std::deque<bool> answers = {}, QString name = QString())
        : m_answers(std::move(answers)), m_name(std::move(name))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dlg = qobject_cast<QTaskSaveDlg*>(modal)) {
                ++nameDialogs;
                dlg->NameEdit()->setText(m_name);
                (m_name.isEmpty() ? dlg->CancelButton() : dlg->OkButton())->click();
                return;
            }
            auto* box = qobject_cast<QMessageBoxEx*>(modal);
            if (!box)
                return;
            texts.push_back(box->m_txtMsg->text());
            const bool ok = m_answers.empty() || m_answers.front();
            if (!m_answers.empty())
                m_answers.pop_front();
            (ok || !box->m_btnCancel->isVisible() ? box->m_btnOk : box->m_btnCancel)->click();
        });
        m_timer.start(20);
    }
    QStringList texts;
    int nameDialogs = 0;

private:
    QTimer m_timer;
    std::deque<bool> m_answers;
    QString m_name;
};

class TaskCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
        editor.resize(1200, 800);
        editor.LoadTVWallList();
        ASSERT_EQ(3, State().CurTVWallId());
        editor.LoadTaskList();
        ASSERT_EQ((QList<int>{-1, 1, 2}), Thumbs().Tasks().keys());
    }
    const TVWallEditState& State() const { return TVWallEditorProbe::State(editor); }
    const TVWallThumbs& Thumbs() const { return TVWallEditorProbe::Thumbs(editor); }
    QScreenThumbnail* Thumb(int id) const { return Thumbs().Tasks().value(id); }
    QString Title(int id) const
    {
        int shown = 0;
        QString text;
        Thumb(id)->GetScreenInfo(&shown, &text);
        return text;
    }
    void Rename(int id, const QString& name)
    {
        Thumb(id)->LineInfo()->setReadOnly(false);
        Thumb(id)->LineInfo()->setText(name);
        emit Thumb(id)->LineInfo()->editingFinished();
    }

    Storing fake;
    QSetMatrixTaskDlg editor{nullptr, 0};
};

} // namespace

// A wall without a decoder is told so before a name is asked; a name the
// component refuses to store leaves the layout unsaved with its text.
TEST_F(TaskCommands, ANewLayoutIsStoredOnlyWithADecoderAndTheComponentsYes)
{
    fake.decoders.clear();
    {
        Modals modals({}, QStringLiteral("Night"));
        SaveButton(&editor)->click();
        EXPECT_EQ(QStringList{QStringLiteral("No decoder binded")}, modals.texts);
        EXPECT_EQ(0, modals.nameDialogs) << "no name is asked";
    }
    EXPECT_EQ(0, fake.adds);
    fake.decoders = {5};
    const struct {
        int result;
        const char* text;
    } refusals[] = {{-2, "No decoder binded"}, {-1, "Fail to create task"}, {-7, "Fail to create task"}};
    for (const auto& r : refusals) {
        fake.addResult = r.result;
        Modals modals({}, QStringLiteral("Night"));
        SaveButton(&editor)->click();
        EXPECT_EQ(1, modals.nameDialogs);
        EXPECT_EQ(QStringList{QLatin1String(r.text)}, modals.texts) << r.result;
        EXPECT_EQ(-1, State().CurTaskId()) << "still the unsaved layout";
        EXPECT_EQ((QList<int>{-1, 1, 2}), Thumbs().Tasks().keys());
    }
    {
        // The name dialog cancelled: nothing stored.
        const int adds = fake.adds;
        Modals modals({}, QString());
        SaveButton(&editor)->click();
        EXPECT_EQ(1, modals.nameDialogs);
        EXPECT_EQ(adds, fake.adds);
    }
    fake.addResult = 9;
    {
        Modals modals({}, QStringLiteral("Night"));
        SaveButton(&editor)->click();
        EXPECT_TRUE(modals.texts.isEmpty()) << modals.texts.join(' ').toStdString();
    }
    EXPECT_EQ(9, State().CurTaskId());
    EXPECT_FALSE(State().IsModified());
    EXPECT_TRUE(Thumbs().Tasks().contains(9));
}

// A stored task is saved without a name asked; the component's refusal is told.
TEST_F(TaskCommands, AStoredTaskTheComponentRefusesToModifyIsTold)
{
    editor.SelectTask(2, false);
    ASSERT_EQ(2, State().CurTaskId());
    fake.modifyResult = -1;
    {
        Modals modals;
        SaveButton(&editor)->click();
        EXPECT_EQ(QStringList{QStringLiteral("task modify failed!")}, modals.texts);
        EXPECT_EQ(0, modals.nameDialogs);
    }
    fake.modifyResult = 0;
    Modals modals;
    SaveButton(&editor)->click();
    EXPECT_TRUE(modals.texts.isEmpty());
    EXPECT_EQ(2, fake.modifies);
    EXPECT_EQ(QStringLiteral("two"), Title(2)) << "the stored name kept";
}

// Entering online mode while a plan runs asks once: Cancel leaves the mode
// button unchecked, the editor offline and the wall untouched; OK sends the
// layout once without a second question.
TEST_F(TaskCommands, OnlineModeWhileAPlanRunsAsksOnce)
{
    fake.plan = "Weekdays";
    QPushButton* online = ModelLineButton(&editor);
    ASSERT_TRUE(online->isCheckable());
    const QString question = QStringLiteral("Current TVWall has plan running,is cancel the plan?");
    {
        Modals modals({false});
        online->click();
        EXPECT_EQ(QStringList{question}, modals.texts);
    }
    EXPECT_FALSE(online->isChecked());
    EXPECT_FALSE(State().IsOnline());
    EXPECT_TRUE(fake.sent.empty());
    EXPECT_TRUE(MatrixButton(&editor)->isEnabled());
    {
        Modals modals({true});
        online->click();
        EXPECT_EQ(QStringList{question}, modals.texts);
    }
    EXPECT_TRUE(online->isChecked());
    EXPECT_TRUE(State().IsOnline());
    EXPECT_EQ(1u, fake.sent.size());
    EXPECT_FALSE(MatrixButton(&editor)->isEnabled());
}

// After a send only the current task's thumbnail is marked online, also when
// the component refused the send.
TEST_F(TaskCommands, ASendMarksOnlyTheCurrentTasksThumbnailOnline)
{
    fake.running = 1;
    editor.LoadTaskList();
    ASSERT_TRUE(Thumb(1)->IsOnline());
    editor.SelectTask(2, false);
    fake.sendResult = -1;
    MatrixButton(&editor)->click();
    ASSERT_EQ(1u, fake.sent.size());
    EXPECT_TRUE(Thumb(2)->IsOnline());
    EXPECT_FALSE(Thumb(1)->IsOnline());
    EXPECT_FALSE(Thumb(-1)->IsOnline());
}

// A task a plan of the wall uses stays; the task being edited is asked about
// first and only then checked against the plans.
TEST_F(TaskCommands, ATaskAPlanUsesIsNotDeleted)
{
    const QString sure = QStringLiteral("Are you sure to delete?");
    const QString refusal = QStringLiteral("TVWall project is using current task, can not delete!");
    const QString showing = QStringLiteral("The selected task is showing int the grafic,Are sure to delete!");
    fake.usedByPlan = {1, 2};
    {
        Modals modals;
        Thumb(1)->RemoveButton()->click();
        EXPECT_EQ((QStringList{sure, refusal}), modals.texts);
    }
    EXPECT_TRUE(fake.deleted.empty());
    EXPECT_TRUE(Thumbs().Tasks().contains(1));
    editor.SelectTask(2, false);
    {
        Modals modals({true, false});
        Thumb(2)->RemoveButton()->click();
        EXPECT_EQ((QStringList{sure, showing}), modals.texts) << "Cancel: no plan check";
    }
    {
        Modals modals;
        Thumb(2)->RemoveButton()->click();
        EXPECT_EQ((QStringList{sure, showing, refusal}), modals.texts);
    }
    EXPECT_TRUE(fake.deleted.empty());
    EXPECT_EQ(2, State().CurTaskId());
    fake.usedByPlan.clear();
    {
        Modals modals;
        Thumb(1)->RemoveButton()->click();
    }
    EXPECT_EQ(std::vector<int>{1}, fake.deleted);
    EXPECT_FALSE(Thumbs().Tasks().contains(1));
}

// A rename to another task's name is refused and the thumbnail shows its old
// name again; a rename to its own name does nothing.
TEST_F(TaskCommands, ARefusedRenamePutsTheOldTitleBack)
{
    {
        Modals modals;
        Rename(1, QStringLiteral("two"));
        EXPECT_EQ(QStringList{QStringLiteral("Task name already exists")}, modals.texts);
    }
    EXPECT_EQ(QStringLiteral("one"), Title(1));
    {
        Modals modals;
        Rename(1, QStringLiteral("one"));
        EXPECT_TRUE(modals.texts.isEmpty());
    }
    EXPECT_EQ(0, fake.renames);
}
