// The list page offscreen on the task engine: cards in the engine's order,
// the guards against changing tasks that run or that projects use, renames,
// and the task cards' rename rule.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <functional>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTranslator>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "TaskUiFixture.h"
#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/common/QAbsoluteTimeCtrl.h"
#include "ui/common/QThumbContainer.h"
#include "ui/common/QThumbWidget.h"
#include "ui/common/QTimeBarHoverWidget.h"
#include "ui/common/QTimeInputDlg.h"
#include "ui/task/QProjAbsoluteSetDlg.h"
#include "ui/task/QProjRelativeSetDlg.h"
#include "ui/task/QProjRelativeSetThumb.h"
#include "ui/task/QTaskLayouttDrawerCtrl.h"
#include "ui/task/QTaskCtrl.h"
#include "ui/task/QThumbCtrl.h"
#include "ui/task/QThumbProjCtrl.h"

using namespace Wyn;
using tasktest::Window;

namespace {

class TaskList : public ::testing::Test {
protected:
    void Start()
    {
        ASSERT_EQ(0, c.engine.SetListener(&grid));
        ASSERT_EQ(0, list.Init(&c.engine, &c.ptz, nullptr, nullptr, nullptr, &c.devices, {&grid}));
    }
    // Task ids of the strip's cards after the add card.
    std::vector<int> CardIds() const
    {
        std::vector<int> ids;
        for (int i = 1; i < list.TaskStrip()->GetThumbCount(); ++i)
            ids.push_back(qobject_cast<QThumbCtrl*>(list.TaskStrip()->GetThumb(i))->GetTaskId());
        return ids;
    }
    int IndexOf(int taskId) const { return list.TaskStrip()->GetThumbIndex(list.TaskCard(taskId)); }
    int ProjIndex(const char* name) const { return list.ProjStrip()->GetThumbIndex(list.ProjCard(name)); }
    void Settle() { QTest::qWait(20); }

    tasktest::Components c;
    ITaskListener grid;
    QTaskCtrl list{nullptr};
};

// The task module's translation of a language, as the control installs it.
class TaskLanguage {
public:
    explicit TaskLanguage(const QString& lang)
    {
        loaded = t.load(qEnvironmentVariable("TOLVA_BIN_DIR") +
                        QStringLiteral("/Language/Language_%1/UiTask_%1.qm").arg(lang));
        if (loaded)
            QCoreApplication::installTranslator(&t);
    }
    ~TaskLanguage() { QCoreApplication::removeTranslator(&t); }
    QTranslator t;
    bool loaded = false;
};

// Collects the warnings Qt logs while alive.
class Warnings {
public:
    Warnings() { s_seen.clear(), s_previous = qInstallMessageHandler(&Warnings::Handle); }
    ~Warnings() { qInstallMessageHandler(s_previous); }
    static QStringList Seen() { return s_seen; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& ctx, const QString& text)
    {
        if (type == QtWarningMsg)
            s_seen << text;
        if (s_previous)
            s_previous(type, ctx, text);
    }
    static inline QStringList s_seen;
    static inline QtMessageHandler s_previous = nullptr;
};

// A text id such as "STR_PRJ_ARG_INCLUDE_TASKID_UNDEL" left untranslated.
bool LooksLikeKey(const QString& text)
{
    return QRegularExpression(QStringLiteral("\\b[A-Z][A-Z0-9]*_[A-Z0-9_]{2,}\\b")).match(text).hasMatch();
}

// An absolute-time step that covers the whole day.
Proj_ITask_Info AllDay(int taskId)
{
    Proj_ITask_Info s;
    s.taskId = taskId;
    s.beginTime = 0;
    s.endTime = 86399;
    return s;
}

Proj_ITask_Info Step(int taskId, int runtime)
{
    Proj_ITask_Info s;
    s.taskId = taskId;
    s.runtime = runtime;
    return s;
}

} // namespace

TEST_F(TaskList, CardsFollowTheEngineNewestFirst)
{
    EXPECT_EQ(-1, list.Init(nullptr, &c.ptz, nullptr, nullptr, nullptr, &c.devices, {}));
    Start();
    EXPECT_EQ(1, list.TaskStrip()->GetThumbCount());
    EXPECT_EQ(1, list.ProjStrip()->GetThumbCount());
    QSignalSpy show(&list, &QTaskCtrl::ChangeShowWnd);
    list.TaskStrip()->GetThumb(0)->findChild<QPushButton*>(QStringLiteral("m_btnAdd"))->click();
    ASSERT_EQ(1, show.count());
    EXPECT_EQ(-1, show.at(0).at(0).toInt());

    for (const char* name : {"One", "Two", "Three"})
        ASSERT_EQ(0, c.AddTask(name, 1));
    Settle();
    EXPECT_EQ((std::vector<int>{3, 2, 1}), CardIds());
    // A fresh page lists the same order.
    QTaskCtrl again(nullptr);
    ASSERT_EQ(0, again.Init(&c.engine, &c.ptz, nullptr, nullptr, nullptr, &c.devices, {&grid}));
    EXPECT_EQ(4, again.TaskStrip()->GetThumbCount());
    EXPECT_EQ(3, qobject_cast<QThumbCtrl*>(again.TaskStrip()->GetThumb(1))->GetTaskId());
    again.UnInit();
}

TEST_F(TaskList, GuardsKeepRunningAndUsedTasks)
{
    ASSERT_EQ(0, c.AddTask("Gate", 1, {Window({"1000007$1$0$2"})}));
    ASSERT_EQ(0, c.AddTask("Yard", 1, {Window({"1000007$1$0$7"})}));
    ASSERT_EQ(0, c.AddTask("Spare", 1));
    Start();
    const int gate = c.IdOf("Gate"), yard = c.IdOf("Yard"), spare = c.IdOf("Spare");
    std::list<Proj_ITask_Info> steps = {Step(yard, 60)};
    ASSERT_EQ(0, c.engine.AddProject("Night", steps, 1));
    Settle();
    ASSERT_NE(nullptr, list.ProjCard("Night"));

    list.StartStopTask(IndexOf(gate), true);
    std::vector<int> running;
    c.engine.GetRunningTaskList(running);
    ASSERT_EQ(std::vector<int>{gate}, running);
    Settle();
    EXPECT_TRUE(list.TaskCard(gate)->IsSwitchOn());

    struct Case {
        std::function<void()> act;
        const char* message;
    } cases[] = {
        {[&] { list.DeleteTaskThumb(IndexOf(gate)); }, "The task is running."},
        {[&] { list.EditTask(IndexOf(gate)); }, "The task is running."},
        {[&] { list.DeleteTaskThumb(IndexOf(yard)); }, "The project Night uses this task: the task cannot be deleted!"},
        {[&] { list.RenameTask(IndexOf(spare), QStringLiteral("Yard")); }, "The task cannot be renamed."},
        {[&] { list.StartStopTask(IndexOf(spare), true); }, "The task is running."},
        {[&] { list.StartStopProj(ProjIndex("Night"), true); }, "The plan is running."},
    };
    TaskLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.loaded);
    for (const Case& k : cases) {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        k.act();
        EXPECT_EQ(QStringList{QLatin1String(k.message)}, answers.Texts()) << k.message;
    }
    EXPECT_NE(-1, c.IdOf("Yard"));
    EXPECT_FALSE(list.TaskCard(spare)->IsSwitchOn());
    // Renaming to another task's name in other case is allowed.
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        list.RenameTask(IndexOf(spare), QStringLiteral("yard"));
        EXPECT_EQ(QStringList{QStringLiteral("Saved.")}, answers.Texts());
    }
    EXPECT_EQ("yard", c.engine.GetTaskName(spare));

    list.StartStopTask(IndexOf(gate), false);
    Settle();
    EXPECT_FALSE(list.TaskCard(gate)->IsSwitchOn());
    // A project that runs its task: the task cannot be edited.
    list.StartStopProj(ProjIndex("Night"), true);
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        list.EditTask(IndexOf(yard));
        EXPECT_EQ(QStringList{QStringLiteral("The running project Night uses this task: the task cannot be modified!")},
                  answers.Texts());
    }
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        list.DeleteProjThumb(ProjIndex("Night"));
        EXPECT_EQ(QStringList{QStringLiteral("The plan is running.")}, answers.Texts());
    }
    list.StartStopProj(ProjIndex("Night"), false);
    list.UnInit();
}

TEST_F(TaskList, AProjectCardShowsTheTaskItRuns)
{
    ASSERT_EQ(0, c.AddTask("A", 1));
    Start();
    std::list<Proj_ITask_Info> steps = {AllDay(c.IdOf("A"))};
    ASSERT_EQ(0, c.engine.AddProject("Loop", steps, 0));
    QThumbProjCtrl* card = list.ProjCard("Loop");
    ASSERT_NE(nullptr, card);
    list.StartStopProj(ProjIndex("Loop"), true);
    // The engine's beat starts the project's task on the play window.
    c.engine.Heartbeat();
    Settle();
    EXPECT_EQ(QStringLiteral("Running: A"), card->InfoText());
    EXPECT_TRUE(card->IsRunning());
    list.OnTaskNotify(c.IdOf("A"), TASK_NOTIFY_STOPPED, nullptr, "Loop");
    Settle();
    EXPECT_TRUE(card->IsRunning());
    EXPECT_TRUE(card->InfoText().isEmpty());
    list.UnInit();
}

TEST_F(TaskList, ARelativeProjectStoresRunTimesInCardOrder)
{
    ASSERT_EQ(0, c.AddTask("A", 1));
    ASSERT_EQ(0, c.AddTask("B", 4));
    QProjRelativeSetDlg dlg(nullptr);
    ASSERT_EQ(0, dlg.SetTaskComponent(&c.engine));
    ASSERT_EQ(0, dlg.PrepareAdd());
    auto* task = dlg.findChild<QComboBox*>(QStringLiteral("m_comboBoxTaskList"));
    auto* minutes = dlg.findChild<QLineEdit*>(QStringLiteral("m_lineEditSpinTime"));
    for (auto step : {std::make_pair("A", "2"), std::make_pair("A", "3"), std::make_pair("B", "5")}) {
        task->setCurrentIndex(task->findText(QLatin1String(step.first)));
        minutes->setText(QLatin1String(step.second));
        dlg.OnBtnAddClicked();
    }
    for (const char* bad : {"0", "1441", "abc"}) {
        minutes->setText(QLatin1String(bad));
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        dlg.OnBtnAddClicked();
        EXPECT_EQ(QStringList{QStringLiteral("The spin time should between 1 and 1440 min")}, answers.Texts()) << bad;
    }
    ASSERT_EQ(3, dlg.Strip()->GetThumbCount());
    // A drag the strip did not carry out (the cards still in their places) leaves the entries.
    dlg.OnDragItemFinish(0, 2);
    dlg.OnDragItemFinish(-1, 2);
    dlg.OnDragItemFinish(0, 7);
    dlg.findChild<QLineEdit*>(QStringLiteral("m_lineEditProjName"))->setText(QStringLiteral("Tour"));
    dlg.OnBtnSaveClicked();
    std::list<Proj_ITask_Info> stored;
    int mode = -1;
    ASSERT_EQ(0, c.engine.LoadProjToInfoList("Tour", stored, mode));
    EXPECT_EQ(1, mode);
    std::vector<std::pair<int, int>> runs;
    for (const Proj_ITask_Info& s : stored)
        runs.emplace_back(s.taskId, s.runtime);
    const int a = c.IdOf("A"), b = c.IdOf("B");
    EXPECT_EQ((std::vector<std::pair<int, int>>{{a, 120}, {a, 180}, {b, 300}}), runs);
}

// Dropping the third card onto the first, as the strip does at the end of a
// drag, swaps the two steps: the saved order follows the cards.
TEST_F(TaskList, ADropOnTheStripSwapsTheSavedSteps)
{
    ASSERT_EQ(0, c.AddTask("A", 1));
    ASSERT_EQ(0, c.AddTask("B", 4));
    QProjRelativeSetDlg dlg(nullptr);
    ASSERT_EQ(0, dlg.SetTaskComponent(&c.engine));
    ASSERT_EQ(0, dlg.PrepareAdd());
    dlg.show();
    auto* task = dlg.findChild<QComboBox*>(QStringLiteral("m_comboBoxTaskList"));
    auto* minutes = dlg.findChild<QLineEdit*>(QStringLiteral("m_lineEditSpinTime"));
    for (auto step : {std::make_pair("A", "2"), std::make_pair("A", "3"), std::make_pair("B", "5")}) {
        task->setCurrentIndex(task->findText(QLatin1String(step.first)));
        minutes->setText(QLatin1String(step.second));
        dlg.OnBtnAddClicked();
    }
    ASSERT_EQ(3, dlg.Strip()->GetThumbCount());
    QWidget* third = dlg.Strip()->GetThumb(2);
    QThumbWidget* cards = dlg.Strip()->GetThumbWidget();
    QMimeData mime;
    mime.setData(QLatin1String(QThumbWidget::MimeType()), QByteArray("2"));
    QDropEvent drop(dlg.Strip()->GetThumb(0)->geometry().center(), Qt::MoveAction, &mime, Qt::LeftButton,
                    Qt::NoModifier);
    // Straight to the widget: the application drops drop events that no running drag started.
    static_cast<QObject*>(cards)->event(&drop);
    ASSERT_EQ(third, dlg.Strip()->GetThumb(0)) << "the strip carried the drop out";
    dlg.findChild<QLineEdit*>(QStringLiteral("m_lineEditProjName"))->setText(QStringLiteral("Tour"));
    dlg.OnBtnSaveClicked();
    std::list<Proj_ITask_Info> stored;
    int mode = -1;
    ASSERT_EQ(0, c.engine.LoadProjToInfoList("Tour", stored, mode));
    std::vector<std::pair<int, int>> runs;
    for (const Proj_ITask_Info& s : stored)
        runs.emplace_back(s.taskId, s.runtime);
    const int a = c.IdOf("A"), b = c.IdOf("B");
    EXPECT_EQ((std::vector<std::pair<int, int>>{{b, 300}, {a, 180}, {a, 120}}), runs);
}

TEST_F(TaskList, AnAbsoluteProjectStoresItsLeaveTask)
{
    ASSERT_EQ(0, c.AddTask("Day", 1));
    ASSERT_EQ(0, c.AddTask("Night", 1));
    QProjAbsoluteSetDlg dlg(nullptr);
    dlg.SetTaskComponent(&c.engine);
    dlg.Reset();
    dlg.SetTaskMap({});
    ASSERT_EQ(0, dlg.PrepareAdd());
    dlg.findChild<QLineEdit*>(QStringLiteral("m_editPrjName"))->setText(QStringLiteral("Shift"));
    dlg.findChild<QCheckBox*>(QStringLiteral("m_chLeaveTask"))->setChecked(true);
    auto* leave = dlg.findChild<QComboBox*>(QStringLiteral("m_cmbTask"));
    leave->setCurrentIndex(leave->findText(QStringLiteral("Night")));
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        dlg.OnBtnSaveClicked();
        EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(' ').toStdString();
    }
    std::list<Proj_ITask_Info> stored;
    int mode = -1;
    ASSERT_EQ(0, c.engine.LoadProjToInfoList("Shift", stored, mode));
    EXPECT_EQ(0, mode);
    // The table's sections, then the leave entry last.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(c.IdOf("Night"), stored.back().taskId);
    EXPECT_EQ(0, stored.back().beginTime);
    EXPECT_EQ(0, stored.back().endTime);
    stored.pop_back();
    for (const Proj_ITask_Info& s : stored)
        EXPECT_LT(s.beginTime, s.endTime);
    // Opened again, the leave task is checked and chosen, not a table row.
    QProjAbsoluteSetDlg again(nullptr);
    again.SetTaskComponent(&c.engine);
    again.Reset();
    again.SetTaskMap({});
    std::list<Proj_ITask_Info> entries;
    c.engine.LoadProjToInfoList("Shift", entries, mode);
    again.SetProject(QStringLiteral("Shift"), entries);
    EXPECT_TRUE(again.findChild<QCheckBox*>(QStringLiteral("m_chLeaveTask"))->isChecked());
    EXPECT_EQ(QStringLiteral("Night"), again.findChild<QComboBox*>(QStringLiteral("m_cmbTask"))->currentText());
    EXPECT_EQ(int(entries.size()) - 1, again.TimeTable()->Model()->rowCount());
}

// Both project dialogs refuse a bad name on Save with the name rules' texts,
// in English and in Chinese, and store nothing; a valid name of 20 three-byte
// characters passes.
TEST_F(TaskList, TheProjectDialogsRefuseBadNamesInBothLanguages)
{
    ASSERT_EQ(0, c.AddTask("Day", 1));
    std::list<Proj_ITask_Info> day = {AllDay(c.IdOf("Day"))};
    ASSERT_EQ(0, c.engine.AddProject("Used", day, 0));
    const QString gate = QString::fromUtf8("\xe9\x97\xa8");
    const struct {
        QString name;
        const char* en; // the source text
        const char* english;
        const char* zh;
    } cases[] = {
        {QString(), "Be sure that the projName is not empty.", "The plan name must not be empty.", "\xe6\x96\xb9\xe6\xa1\x88\xe5\x90\x8d\xe7\xa7\xb0\xe4\xb8\x8d\xe8\x83\xbd\xe4\xb8\xba\xe7\xa9\xba\xe3\x80\x82"},
        {QStringLiteral("   "), "Be sure that the projName is not include space.",
         "The plan name must not be only spaces.", nullptr},
        {QStringLiteral("a&b"), "Be sure that the projName is not include \\%\"&<>'",
         "The plan name must not contain \\%\"&<>'", nullptr},
        {gate.repeated(21), "Be sure that the length of projName is not more than 20",
         "The plan name must not be longer than 20 characters", nullptr},
        {QStringLiteral(" Used "), "The projName has used, please use other name!",
         "The plan name is in use: please choose another.", nullptr},
    };
    QProjAbsoluteSetDlg absolute(nullptr);
    absolute.SetTaskComponent(&c.engine);
    QProjRelativeSetDlg relative(nullptr);
    relative.SetTaskComponent(&c.engine);
    for (const char* lang : {"en", "zh"}) {
        TaskLanguage language{QLatin1String(lang)};
        ASSERT_TRUE(language.loaded) << lang;
        for (const auto& k : cases) {
            for (QWidget* dlg : std::initializer_list<QWidget*>{&absolute, &relative}) {
                const bool isAbsolute = dlg == &absolute;
                QLineEdit* name = nullptr;
                if (isAbsolute) {
                    absolute.Reset();
                    absolute.SetTaskMap({});
                    ASSERT_EQ(0, absolute.PrepareAdd());
                    absolute.findChild<QCheckBox*>(QStringLiteral("m_chLeaveTask"))->setChecked(true);
                    name = absolute.findChild<QLineEdit*>(QStringLiteral("m_editPrjName"));
                } else {
                    ASSERT_EQ(0, relative.PrepareAdd());
                    name = relative.findChild<QLineEdit*>(QStringLiteral("m_lineEditProjName"));
                }
                name->setText(k.name);
                kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
                dlg->findChild<QPushButton*>(QStringLiteral("m_btnSave"))->click();
                ASSERT_EQ(1, answers.Texts().size()) << lang << " " << k.en;
                const QString shown = answers.Texts().front();
                const char* context = isAbsolute ? "Wyn::QProjAbsoluteSetDlg" : "Wyn::QProjRelativeSetDlg";
                if (QLatin1String(lang) == QLatin1String("en")) {
                    EXPECT_EQ(QString::fromUtf8(k.english), shown) << context;
                } else {
                    EXPECT_NE(QString::fromUtf8(k.en), shown) << context << ": " << k.en << " has no Chinese";
                    EXPECT_EQ(QCoreApplication::translate(context, k.en), shown) << context;
                    if (k.zh) {
                        EXPECT_EQ(QString::fromUtf8(k.zh), shown) << context;
                    }
                }
            }
        }
    }
    std::list<std::string> names;
    c.engine.GetProjList(names);
    EXPECT_EQ(std::list<std::string>{"Used"}, names);
    // Twenty three-byte characters are within the limit.
    absolute.Reset();
    absolute.SetTaskMap({});
    ASSERT_EQ(0, absolute.PrepareAdd());
    absolute.findChild<QCheckBox*>(QStringLiteral("m_chLeaveTask"))->setChecked(true);
    absolute.findChild<QLineEdit*>(QStringLiteral("m_editPrjName"))->setText(gate.repeated(20));
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    absolute.findChild<QPushButton*>(QStringLiteral("m_btnSave"))->click();
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(' ').toStdString();
    names.clear();
    c.engine.GetProjList(names);
    EXPECT_EQ(2u, names.size());
}

TEST(TaskCard, RenameInPlaceRefusesLongNamesAndTheSevenCharacters)
{
    Task_Info info;
    info.taskId = 4;
    info.name = "Hall";
    info.split.count = -1;
    info.windows.resize(4);
    QThumbCtrl card(nullptr);
    card.SetMode(1);
    card.SetTaskInfo(&info);
    EXPECT_EQ(4, card.GetWndCount());
    QSignalSpy events(&card, &QThumbCtrl::sgnThumbEvent);
    auto* name = card.findChild<QLineEdit*>(QStringLiteral("m_lineEditName"));
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(QStringLiteral("widgetTitle"), name->parentWidget()->objectName());
    const QString kLong = QStringLiteral("Task name is not longer than 20!");
    const QString kChars = QStringLiteral("Be true that the schemeName is not include \\%\"&<>'");
    const struct {
        QString typed;
        const char* sent;    // the name sent with event 2, null: nothing sent
        QString message;     // the refusal shown, empty: none
    } cases[] = {
        {QString(21, QLatin1Char('x')), nullptr, kLong},
        {QStringLiteral(" Hall "), nullptr, QString()},           // trimmed: unchanged
        {QStringLiteral("  "), nullptr, QString()},
        {QStringLiteral("hall"), "hall", QString()},               // another case is a change
        {QStringLiteral(" ") + QString(20, QLatin1Char('y')) + QStringLiteral(" "), "yyyyyyyyyyyyyyyyyyyy", QString()},
        {QStringLiteral("Yard's"), nullptr, kChars},
        {QStringLiteral("A&B"), nullptr, kChars},
        {QStringLiteral("50%"), nullptr, kChars},
        {QStringLiteral("back\\slash"), nullptr, kChars},
    };
    for (const auto& k : cases) {
        QTest::mouseDClick(name, Qt::LeftButton);
        ASSERT_FALSE(name->isReadOnly());
        EXPECT_EQ(QStringLiteral("Hall"), name->text()) << "the stored name to edit";
        name->setText(k.typed);
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        QTest::keyClick(name, Qt::Key_Return);
        ASSERT_EQ(k.sent ? 1 : 0, events.count()) << k.typed.toStdString();
        if (k.sent) {
            EXPECT_EQ(THUMB_RENAME, events.at(0).at(1).value<Thumb_Event>());
            EXPECT_EQ(QLatin1String(k.sent), events.at(0).at(2).toString());
        }
        EXPECT_EQ(k.message.isEmpty() ? QStringList() : QStringList{k.message}, answers.Texts())
            << k.typed.toStdString();
        EXPECT_EQ(QStringLiteral("Hall"), name->text()) << "the card shows the stored name until the page renames";
        EXPECT_TRUE(name->isReadOnly());
        events.clear();
    }
}

TEST_F(TaskList, ATaskDeletedWhileTheRelativeDialogShowsIt)
{
    ASSERT_EQ(0, c.AddTask("A", 1));
    ASSERT_EQ(0, c.AddTask("B", 4));
    QProjRelativeSetDlg dlg(nullptr);
    ASSERT_EQ(0, dlg.SetTaskComponent(&c.engine));
    ASSERT_EQ(0, dlg.PrepareAdd());
    auto* task = dlg.findChild<QComboBox*>(QStringLiteral("m_comboBoxTaskList"));
    for (const char* name : {"A", "B"}) {
        task->setCurrentIndex(task->findText(QLatin1String(name)));
        dlg.OnBtnAddClicked();
    }
    const int b = c.IdOf("B");
    ASSERT_EQ(0, c.engine.DeleteTask(b));
    dlg.findChild<QLineEdit*>(QStringLiteral("m_lineEditProjName"))->setText(QStringLiteral("Gone"));
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok"), QStringLiteral("ok")});
    dlg.OnBtnSaveClicked();
    std::list<Proj_ITask_Info> stored;
    int mode = -1;
    // The project keeps the steps of the tasks that remain.
    ASSERT_EQ(0, c.engine.LoadProjToInfoList("Gone", stored, mode));
    ASSERT_EQ(1u, stored.size());
    EXPECT_EQ(c.IdOf("A"), stored.front().taskId);
}

TEST_F(TaskList, TheAbsoluteTimeBarPreviewsTheHoveredTask)
{
    QWndSplitTable::ResetToBuiltIn();
    ASSERT_EQ(0, c.AddTask("Day", 4, {Window({"1$1$0$1"}), Window({}), Window({}), Window({})}));
    ASSERT_EQ(0, c.AddTask("Night", 1, {Window({"1$1$0$2"})}));
    QWidget page;
    page.resize(700, 600);
    QProjAbsoluteSetDlg dlg(&page);
    dlg.resize(663, 576);
    QAbsoluteTimeCtrl* bar = dlg.TimeBar();
    // Without the task component nothing is shown.
    dlg.OnTimeBarHover(c.IdOf("Day"), QPoint(100, 10));
    EXPECT_EQ(nullptr, bar->HoverWidget());

    dlg.SetTaskComponent(&c.engine);
    dlg.Reset();
    dlg.SetTaskMap({});
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    dlg.OnTimeBarHover(c.IdOf("Day"), QPoint(100, 10));
    auto* thumb = qobject_cast<QProjRelativeSetThumb*>(bar->GetHoverThumbnail());
    ASSERT_NE(nullptr, thumb);
    EXPECT_EQ(QSize(140, 120), thumb->size());
    EXPECT_EQ("Day", thumb->GetTaskName());
    ASSERT_NE(nullptr, thumb->findChild<QLineEdit*>());
    EXPECT_FALSE(thumb->findChild<QLineEdit*>()->isVisible()); // the plain preview: no minutes
    EXPECT_EQ(4, thumb->findChild<QTaskLayouttDrawerCtrl*>()->Cells().size());
    ASSERT_TRUE(bar->HoverWidget()->isVisible());
    EXPECT_EQ(bar->y() - 120, bar->HoverWidget()->y());
    EXPECT_EQ(QSize(180, 140), bar->HoverWidget()->size());
    const int centre = bar->mapTo(&dlg, QPoint(100, 10)).x();
    EXPECT_EQ(qMax(0, centre - 90), bar->HoverWidget()->x());

    // The next task reuses the preview; -1 hides it and lets it go.
    dlg.OnTimeBarHover(c.IdOf("Night"), QPoint(300, 10));
    EXPECT_EQ(thumb, bar->GetHoverThumbnail());
    EXPECT_EQ("Night", thumb->GetTaskName());
    EXPECT_EQ(1, thumb->findChild<QTaskLayouttDrawerCtrl*>()->Cells().size());
    dlg.OnTimeBarHover(-1, QPoint());
    EXPECT_FALSE(bar->HoverWidget()->isVisible());
    EXPECT_EQ(nullptr, bar->GetHoverThumbnail());
    // A task the component no longer has shows the standard one-window layout, never a crash.
    dlg.OnTimeBarHover(9999, QPoint(50, 10));
    ASSERT_NE(nullptr, bar->GetHoverThumbnail());
    EXPECT_EQ(1, bar->GetHoverThumbnail()->findChild<QTaskLayouttDrawerCtrl*>()->Cells().size());
    QWndSplitTable::ResetToBuiltIn();
}

// Every guard that names the projects using a task speaks the operator's
// language with the names filled in, never a raw text id.
TEST_F(TaskList, ProjectGuardsAreTranslatedWithTheProjectNames)
{
    ASSERT_EQ(0, c.AddTask("Yard", 1, {Window({"1000007$1$0$7"})}));
    Start();
    const int yard = c.IdOf("Yard");
    std::list<Proj_ITask_Info> night = {Step(yard, 60)}, day = {Step(yard, 60)};
    ASSERT_EQ(0, c.engine.AddProject("Night", night, 1));
    ASSERT_EQ(0, c.engine.AddProject("Day", day, 1));
    Settle();
    struct Case {
        const char* lang;
        bool running;
        std::function<void()> act;
        const char* expected;
    } cases[] = {
        {"en", false, [&] { list.DeleteTaskThumb(IndexOf(yard)); },
         "The project Night,Day uses this task: the task cannot be deleted!"},
        {"zh", false, [&] { list.DeleteTaskThumb(IndexOf(yard)); },
         "\u65b9\u6848Night,Day\u5305\u542b\u6b64\u4efb\u52a1\uff0c\u4efb\u52a1\u4e0d\u80fd\u5220\u9664\uff01"},
        {"en", true, [&] { list.EditTask(IndexOf(yard)); },
         "The running project Night uses this task: the task cannot be modified!"},
        {"en", true, [&] { list.DeleteTaskThumb(IndexOf(yard)); },
         "The running project Night uses this task: the task cannot be deleted!"},
        {"zh", true, [&] { list.EditTask(IndexOf(yard)); }, nullptr},
        {"zh", true, [&] { list.DeleteTaskThumb(IndexOf(yard)); }, nullptr},
    };
    for (const Case& k : cases) {
        TaskLanguage language{QLatin1String(k.lang)};
        ASSERT_TRUE(language.loaded) << k.lang;
        if (k.running)
            list.StartStopProj(ProjIndex("Night"), true);
        Warnings warnings;
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        k.act();
        ASSERT_EQ(1, answers.Texts().size()) << k.lang;
        const QString shown = answers.Texts().front();
        EXPECT_FALSE(LooksLikeKey(shown)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Night"))) << shown.toStdString();
        if (k.expected) {
            EXPECT_EQ(QString::fromUtf8(k.expected), shown);
        }
        for (const QString& w : Warnings::Seen())
            EXPECT_FALSE(w.contains(QStringLiteral("QString::arg"))) << w.toStdString();
        if (k.running)
            list.StartStopProj(ProjIndex("Night"), false);
    }
    EXPECT_EQ(yard, c.IdOf("Yard"));
    list.UnInit();
}

// Each text id the task and TV-wall pages pass to tr() has its English and
// Chinese text.
TEST(TaskTexts, EveryTextIdHasBothLanguages)
{
    const QString src = qEnvironmentVariable("TOLVA_SOURCE_DIR");
    const QRegularExpression use(QStringLiteral("tr\\(\"([A-Z][A-Z0-9]*_[A-Z0-9_]+)\"\\)"));
    QStringList found;
    for (const char* folder : {"ui/task", "ui/tvwall"}) {
        QDir dir(src + QLatin1Char('/') + QLatin1String(folder));
        for (const QString& file : dir.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
            const QString text = QString::fromUtf8(kittest::ReadFile(dir.filePath(file)));
            const QString context = QStringLiteral("Wyn::") + QFileInfo(file).completeBaseName();
            for (auto it = use.globalMatch(text); it.hasNext();) {
                const QString key = it.next().captured(1);
                found << key;
                for (const char* lang : {"en", "zh"}) {
                    TaskLanguage language{QLatin1String(lang)};
                    ASSERT_TRUE(language.loaded);
                    const QString shown =
                        QCoreApplication::translate(context.toLatin1().constData(), key.toLatin1().constData());
                    EXPECT_NE(key, shown) << key.toStdString() << " in " << lang << " (" << file.toStdString() << ")";
                    if (key.contains(QStringLiteral("_ARG_"))) {
                        EXPECT_TRUE(shown.contains(QStringLiteral("%1"))) << key.toStdString() << " in " << lang;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(found.contains(QStringLiteral("STR_PRJ_ARG_INCLUDE_TASKID_UNDEL")));
}

// A project running on the play window shows "Running: <task>" on a page
// built while it runs, and again after the lists are rebuilt by an import.
TEST_F(TaskList, ARunningProjectKeepsItsTaskLineAcrossRebuilds)
{
    ASSERT_EQ(0, c.AddTask("Gate", 1));
    ASSERT_EQ(0, c.engine.SetListener(&grid));
    const int gate = c.IdOf("Gate");
    std::list<Proj_ITask_Info> steps = {AllDay(gate)};
    ASSERT_EQ(0, c.engine.AddProject("Loop", steps, 0));
    ASSERT_EQ(0, c.engine.StartProj("Loop", &grid));
    c.engine.Heartbeat();
    ASSERT_EQ(gate, c.engine.GetProjCurTaskId(&grid, "Loop"));

    ASSERT_EQ(0, list.Init(&c.engine, &c.ptz, nullptr, nullptr, nullptr, &c.devices, {&grid}));
    ASSERT_NE(nullptr, list.ProjCard("Loop"));
    EXPECT_TRUE(list.ProjCard("Loop")->IsRunning());
    EXPECT_EQ(QStringLiteral("Running: Gate"), list.ProjCard("Loop")->InfoText());

    const QString file = kittest::WorkDir() + QStringLiteral("/rebuild.xml");
    ASSERT_EQ(0, c.engine.ExportTask(file.toLocal8Bit().constData()));
    QSignalSpy notices(&list, &QTaskCtrl::sgnTaskNotify);
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    list.ImportFile(file, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.Texts().size() == 1; }, 5000));
    EXPECT_EQ(QStringList{QStringLiteral("Import task success!")}, answers.Texts());
    QThumbProjCtrl* card = list.ProjCard("Loop");
    ASSERT_NE(nullptr, card);
    ASSERT_EQ("Loop", c.engine.GetRunningProjName(&grid));
    EXPECT_TRUE(card->IsRunning());
    EXPECT_EQ(QStringLiteral("Running: Gate"), card->InfoText());
    c.engine.StopProj(&grid);
    list.UnInit();
}

// A page built while a project runs between two of its steps shows the
// project running with no task, not the step that last ran.
TEST_F(TaskList, ARunningProjectBetweenStepsShowsNoTask)
{
    ASSERT_EQ(0, c.AddTask("Gate", 1));
    ASSERT_EQ(0, c.engine.SetListener(&grid));
    const int gate = c.IdOf("Gate");
    std::list<Proj_ITask_Info> steps = {AllDay(gate)};
    ASSERT_EQ(0, c.engine.AddProject("Loop", steps, 0));
    ASSERT_EQ(0, c.engine.StartProj("Loop", &grid));
    c.engine.Heartbeat();
    ASSERT_EQ(0, c.engine.StopTask(&grid, "Loop"));
    ASSERT_EQ("Loop", c.engine.GetRunningProjName(&grid));

    ASSERT_EQ(0, list.Init(&c.engine, &c.ptz, nullptr, nullptr, nullptr, &c.devices, {&grid}));
    QThumbProjCtrl* card = list.ProjCard("Loop");
    ASSERT_NE(nullptr, card);
    EXPECT_TRUE(card->IsRunning());
    EXPECT_EQ(QString(), card->InfoText());
    c.engine.StopProj(&grid);
    list.UnInit();
}

// A modified task's card drops the channels that left the organisation.
TEST_F(TaskList, AModifiedTaskLosesVanishedChannels)
{
    ASSERT_EQ(0, c.AddTask("Gate", 1, {Window({"1000007$1$0$2"})}));
    Start();
    const int gate = c.IdOf("Gate");
    c.devices.gone["1000007$1$0$9"] = 1;
    Task_Info info;
    info.windows = {Window({"1000007$1$0$9", "1000007$1$0$3"})};
    ASSERT_EQ(0, c.engine.ModifyTaskEx(gate, "Gate", 1, "", info));
    QThumbCtrl* card = list.TaskCard(gate);
    ASSERT_NE(nullptr, card);
    auto ids = [&] {
        std::list<std::string> shown;
        for (const Task_Wnd_Info& w : card->GetWndList())
            for (const Task_Chnl_Info& ch : w.channels)
                shown.push_back(ch.channelId);
        return shown;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return ids() != std::list<std::string>{"1000007$1$0$2"}; }, 2000));
    EXPECT_EQ(std::list<std::string>{"1000007$1$0$3"}, ids());
    list.UnInit();
}

// A second login on the same page (UnInit, then Init again) shows each task
// and project once.
TEST_F(TaskList, ASecondInitShowsEachCardOnce)
{
    ASSERT_EQ(0, c.AddTask("Gate", 1));
    std::list<Proj_ITask_Info> steps = {Step(c.IdOf("Gate"), 60)};
    ASSERT_EQ(0, c.engine.AddProject("Loop", steps, 1));
    Start();
    EXPECT_EQ(2, list.TaskStrip()->GetThumbCount());
    EXPECT_EQ(2, list.ProjStrip()->GetThumbCount());
    list.UnInit();
    EXPECT_EQ(2, list.TaskStrip()->GetThumbCount()) << "the cards stay after UnInit";
    ASSERT_EQ(0, list.Init(&c.engine, &c.ptz, nullptr, nullptr, nullptr, &c.devices, {&grid}));
    EXPECT_EQ(2, list.TaskStrip()->GetThumbCount());
    EXPECT_EQ(2, list.ProjStrip()->GetThumbCount());
    list.UnInit();
}

// A project card shows its kind by the skin's picture, the kind's name as tip.
TEST(ProjCard, TheKindShowsItsPicture)
{
    const struct {
        int type;
        const char* tip;
    } cases[] = {{0, "Absolute Time Proj"}, {1, "Relative Time Proj"}};
    QImage pictures[2];
    for (const auto& k : cases) {
        QThumbProjCtrl card(nullptr);
        card.SetMode(1);
        card.SetProjName(QStringLiteral("Loop"));
        card.SetProjType(k.type);
        auto* label = card.findChild<QLabel*>(QStringLiteral("m_labelProjType"));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(QLatin1String(k.tip), label->toolTip());
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        ASSERT_FALSE(picture.isNull()) << k.type;
        EXPECT_TRUE(label->text().isEmpty());
        pictures[k.type] = picture.toImage();
    }
    EXPECT_NE(pictures[0], pictures[1]);
}

// The two project dialogs' forms: each widget in its own container, the
// containers' layouts, and the sizes the forms give.
TEST(ProjectForms, WidgetsSitInTheirContainers)
{
    struct Row {
        const char* parent;
        const char* child;
    };
    auto check = [](QWidget& dlg, const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            QWidget* parent = dlg.objectName() == QLatin1String(r.parent)
                                  ? &dlg
                                  : dlg.findChild<QWidget*>(QLatin1String(r.parent), Qt::FindDirectChildrenOnly);
            ASSERT_NE(nullptr, parent) << r.parent;
            EXPECT_NE(nullptr, parent->findChild<QWidget*>(QLatin1String(r.child), Qt::FindDirectChildrenOnly))
                << r.child << " in " << r.parent;
        }
    };
    QProjAbsoluteSetDlg absolute(nullptr);
    check(absolute, {{"QProjAbsoluteSetDlg", "horizontalWidget"},
                     {"QProjAbsoluteSetDlg", "wgtContainer"},
                     {"QProjAbsoluteSetDlg", "horizontalWidget_2"},
                     {"horizontalWidget", "labIcon"},
                     {"horizontalWidget", "label"},
                     {"horizontalWidget", "m_editPrjName"},
                     {"wgtContainer", "m_pTimeInputCtrl"},
                     {"wgtContainer", "m_pAbsoluteTimeCtrl"},
                     {"horizontalWidget_2", "m_chLeaveTask"},
                     {"horizontalWidget_2", "m_cmbTask"},
                     {"horizontalWidget_2", "m_btnSave"},
                     {"horizontalWidget_2", "m_btnCancel"}});
    auto* body = absolute.findChild<QWidget*>(QStringLiteral("wgtContainer"));
    ASSERT_NE(nullptr, body);
    ASSERT_NE(nullptr, body->layout());
    EXPECT_EQ("verticalLayout_2", body->layout()->objectName());
    EXPECT_EQ(100, body->layout()->spacing());
    EXPECT_EQ("verticalLayout", absolute.layout()->objectName());
    EXPECT_EQ(QSize(24, 24), absolute.findChild<QLabel*>(QStringLiteral("labIcon"))->maximumSize());
    EXPECT_EQ(20, absolute.findChild<QLineEdit*>(QStringLiteral("m_editPrjName"))->maximumHeight());

    QProjRelativeSetDlg relative(nullptr);
    check(relative, {{"QProjRelativeSetDlg", "wgtHead"},
                     {"QProjRelativeSetDlg", "wgtContainer"},
                     {"QProjRelativeSetDlg", "wgtBtn_2"},
                     {"wgtHead", "m_labelType"},
                     {"wgtHead", "labIcon"},
                     {"wgtHead", "label_3"},
                     {"wgtHead", "m_lineEditProjName"},
                     {"wgtHead", "m_labelIcon"},
                     {"wgtHead", "m_comboBoxTaskList"},
                     {"wgtHead", "label"},
                     {"wgtHead", "m_lineEditSpinTime"},
                     {"wgtHead", "m_labelTimeRange"},
                     {"wgtHead", "m_btnAdd"},
                     {"wgtContainer", "m_pThumbContainer"},
                     {"wgtBtn_2", "m_btnSave"},
                     {"wgtBtn_2", "m_btnCancel"}});
    const struct {
        const char* widget;
        const char* layout;
        QMargins margins;
    } layouts[] = {{"wgtHead", "horizontalLayout", {0, 0, 0, 0}},
                   {"wgtContainer", "horizontalLayout_2", {11, 11, 11, 11}},
                   {"wgtBtn_2", "wgtBtn", {0, 0, 0, 0}}};
    for (const auto& l : layouts) {
        auto* w = relative.findChild<QWidget*>(QLatin1String(l.widget), Qt::FindDirectChildrenOnly);
        ASSERT_NE(nullptr, w) << l.widget;
        ASSERT_NE(nullptr, w->layout()) << l.widget;
        EXPECT_EQ(QLatin1String(l.layout), w->layout()->objectName()) << l.widget;
        EXPECT_EQ(l.margins, w->layout()->contentsMargins()) << l.widget;
    }
    for (const char* button : {"m_btnAdd", "m_btnSave", "m_btnCancel"})
        EXPECT_EQ(23, relative.findChild<QPushButton*>(QLatin1String(button))->maximumHeight()) << button;
    EXPECT_EQ("label", relative.findChild<QLabel*>(QStringLiteral("label"))->objectName());
    EXPECT_EQ("Spin Time(min)", relative.findChild<QLabel*>(QStringLiteral("label"))->text());
    EXPECT_EQ("proj name", relative.findChild<QLabel*>(QStringLiteral("label_3"))->text());
    // For a person to look at: both forms as laid out.
    QDir().mkpath(kittest::ScreensDir());
    for (QWidget* dlg : {static_cast<QWidget*>(&absolute), static_cast<QWidget*>(&relative)}) {
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
        dlg->grab().save(kittest::ScreensDir() + "/" + dlg->objectName() + ".png");
    }
}

// The project add card: the mouse over it swaps the add button for the two
// kinds; only the add card sends them, and a left drag asks the strip to move it.
TEST(ProjCard, TheAddCardOffersTheTwoKindsUnderTheMouse)
{
    QThumbProjCtrl card(nullptr);
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    auto* add = card.findChild<QPushButton*>(QStringLiteral("m_btnAdd"));
    auto* absolute = card.findChild<QWidget*>(QStringLiteral("wgtAbsolute"));
    auto* relative = card.findChild<QWidget*>(QStringLiteral("wgtRelative"));
    ASSERT_TRUE(add && absolute && relative);
    EXPECT_EQ(QSize(180, 120), add->size());
    QSignalSpy events(&card, &QThumbProjCtrl::sgnThumbEvent);
    QSignalSpy drags(&card, &QThumbProjCtrl::sgnThumbDragEvent);
    const struct {
        QEvent::Type event;
        bool addShown;
    } moves[] = {{QEvent::None, true}, {QEvent::Enter, false}, {QEvent::Leave, true}, {QEvent::Enter, false}};
    for (const auto& m : moves) {
        if (m.event != QEvent::None) {
            QEvent e(m.event);
            QApplication::sendEvent(&card, &e);
        }
        EXPECT_EQ(m.addShown, add->isVisible()) << int(m.event);
        EXPECT_EQ(!m.addShown, absolute->isVisible()) << int(m.event);
        EXPECT_EQ(!m.addShown, relative->isVisible()) << int(m.event);
    }
    const struct {
        const char* button;
        ThumbProj_Event event;
    } kinds[] = {{"m_btnAbsolute", THUMBPROJ_NEW_ABSOLUTE}, {"m_btnRelative", THUMBPROJ_NEW_RELATIVE}};
    for (const auto& k : kinds) {
        auto* b = card.findChild<QPushButton*>(QLatin1String(k.button));
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(QSize(42, 42), b->size());
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(1, events.count()) << k.button;
        EXPECT_EQ(k.event, events.takeFirst().at(1).value<ThumbProj_Event>());
    }
    // A drag longer than the platform's distance, on the add page too.
    const QPoint from(20, 20);
    QTest::mousePress(&card, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(QApplication::startDragDistance() + 1, 0), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&card, &move);
    EXPECT_EQ(1, drags.count());
    QTest::mouseRelease(&card, Qt::LeftButton, Qt::NoModifier, from);

    // A project card: the kinds send nothing; a double click edits it.
    card.SetProjName(QStringLiteral("Loop"));
    card.SetMode(1);
    card.findChild<QPushButton*>(QStringLiteral("m_btnAbsolute"))->click();
    EXPECT_EQ(0, events.count());
    QTest::mouseDClick(&card, Qt::LeftButton);
    ASSERT_EQ(1, events.count());
    EXPECT_EQ(THUMBPROJ_EDIT, events.at(0).at(1).value<ThumbProj_Event>());
}

// The add page's pictures come from the card's own sheet: the add button, then
// under the mouse the two kinds, each drawn in its own colour.
TEST(ProjCard, TheAddPageShowsItsPictures)
{
    // Under the console's own sheet, as the page shows it.
    QWidget console;
    QFile sheet(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    console.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    QThumbProjCtrl card(&console);
    console.resize(300, 200);
    console.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&console));
    auto colours = [&](const char* name) {
        auto* w = card.findChild<QWidget*>(QLatin1String(name));
        const QImage picture = w->grab().toImage();
        QSet<QRgb> seen;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                seen.insert(picture.pixel(x, y) & 0xffffff);
        return seen;
    };
    EXPECT_GT(colours("m_btnAdd").size(), 2) << "the add picture";
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&card, &enter);
    const QSet<QRgb> absolute = colours("m_btnAbsolute"), relative = colours("m_btnRelative");
    EXPECT_GT(absolute.size(), 2);
    EXPECT_GT(relative.size(), 2);
    EXPECT_NE(absolute, relative);
}

namespace {
QImage Look(QWidget* w)
{
    return w->grab().toImage();
}

int Colours(const QImage& picture)
{
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            seen.insert(picture.pixel(x, y) & 0xffffff);
    return seen.size();
}

void SendTo(QWidget* w, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(w, &event);
}
} // namespace

// Under the console's sheet, the cards' set and delete buttons, the run switch
// and the task add button draw their pictures, and each state has its own.
TEST(TaskCard, TheButtonsAndTheSwitchDrawAPictureForEachState)
{
    QWidget console;
    QFile sheet(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    console.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    auto* layout = new QHBoxLayout(&console);
    auto* add = new QThumbCtrl(&console);
    auto* task = new QThumbCtrl(&console);
    task->SetMode(1);
    auto* proj = new QThumbProjCtrl(&console);
    proj->SetMode(1);
    layout->addWidget(add);
    layout->addWidget(task);
    layout->addWidget(proj);
    console.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&console));

    for (QWidget* card : {static_cast<QWidget*>(task), static_cast<QWidget*>(proj)}) {
        SCOPED_TRACE(card->objectName().toStdString());
        auto* setting = card->findChild<QPushButton*>(QStringLiteral("m_btnSetting"));
        auto* remove = card->findChild<QPushButton*>(QStringLiteral("m_btnDelete"));
        EXPECT_NE(Look(setting), Look(remove)) << "set and delete look alike";
        for (QPushButton* button : {setting, remove}) {
            SCOPED_TRACE(button->objectName().toStdString());
            const QImage normal = Look(button);
            EXPECT_GT(Colours(normal), 2) << "no picture";
            SendTo(button, QEvent::Enter);
            const QImage hover = Look(button);
            QTest::mousePress(button, Qt::LeftButton);
            const QImage press = Look(button);
            QTest::mouseRelease(button, Qt::LeftButton);
            SendTo(button, QEvent::Leave);
            EXPECT_EQ(normal, Look(button)) << "back to normal after the mouse left";
            button->setEnabled(false);
            const QImage disable = Look(button);
            button->setEnabled(true);
            const QImage states[] = {normal, hover, press, disable};
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 4; ++j)
                    EXPECT_NE(states[i], states[j]) << "states " << i << " and " << j << " look alike";
        }

        auto* sw = card->findChild<QCheckBox*>(QStringLiteral("m_checkBoxSwitch"));
        const QImage launch = Look(sw);
        EXPECT_GT(Colours(launch), 2) << "no switch picture";
        sw->setEnabled(false);
        const QImage disable = Look(sw);
        sw->setEnabled(true);
        sw->setChecked(true);
        const QImage close = Look(sw);
        sw->setChecked(false);
        EXPECT_EQ(launch, Look(sw));
        EXPECT_NE(launch, disable);
        EXPECT_NE(launch, close);
        EXPECT_NE(disable, close);
    }

    auto* addButton = add->findChild<QPushButton*>(QStringLiteral("m_btnAdd"));
    const QImage normal = Look(addButton);
    EXPECT_GT(Colours(normal), 2) << "no add picture";
    SendTo(addButton, QEvent::Enter);
    EXPECT_NE(normal, Look(addButton)) << "no hover picture";
    EXPECT_TRUE(addButton->text().isEmpty());
}
