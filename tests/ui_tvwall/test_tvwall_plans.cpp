// The plan list of a wall, its tiles and the two plan editors against a
// component that keeps the plans it is given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QImage>
#include <deque>

#include "tests/fakes/PictureLook.h"
#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/common/QAbsoluteTimeCtrl.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QThumbContainer.h"
#include "ui/common/QTimeInputDlg.h"
#include "ui/common/QZVComboBox.h"
#include "ui/common/QZVLineEdit.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/QSetMatrixPlanDlg.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QTVPlanFixedTimeDlg.h"
#include "ui/tvwall/QTVPlanRelativeTimeDlg.h"
#include "ui/tvwall/QTVPlanThumbnail.h"
#include "tests/ui_tvwall/EditorParts.h"

using namespace Wyn;
using namespace tvwalltest;

namespace {

struct StoredPlan {
    int type = 0;
    std::list<TVWallPlanItem> items;
};

// Keeps plans by name and records what is stored, deleted, run and sent.
class PlanFake : public tvwalltest::TVMatrixTaskFake {
public:
    std::map<std::string, StoredPlan> plans;
    std::string running;
    std::vector<std::string> added, modified, deleted;
    std::vector<PlanRunRequest> runs;

    int AddProject(const char* name, std::list<TVWallPlanItem>& items, int type) override
    {
        added.push_back(name);
        plans[name] = {type, items};
        return 0;
    }
    int ModifyProject(const char* name, std::list<TVWallPlanItem>& items, int type) override
    {
        modified.push_back(name);
        plans[name] = {type, items};
        return 0;
    }
    int DeleteProject(const char* name) override
    {
        deleted.push_back(name);
        plans.erase(name);
        return 0;
    }
    int SendProjectToMatrix(const PlanRunRequest* p) override
    {
        runs.push_back(*p);
        return 0;
    }
    int GetProjectEntries(const char* name, std::list<TVWallPlanItem>* out) override
    {
        auto it = plans.find(name);
        if (it != plans.end())
            *out = it->second.items;
        return 0;
    }
    int GetProjectList(std::map<std::string, int>* out) override
    {
        for (const auto& p : plans)
            out->insert({p.first, p.second.type});
        return 0;
    }
    int GetCurrentProjectName(int, std::string& name) override
    {
        if (!running.empty())
            name = running;
        return 0;
    }
};

// Answers the kit's message boxes as they open: OK (true) or Cancel (false)
// in turn, OK once the answers are used up; keeps every text shown.
class Boxes {
public:
    explicit Boxes(std::deque<bool> answers = {}) : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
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

private:
    QTimer m_timer;
    std::deque<bool> m_answers;
};

std::list<TVWallTaskRef> Tasks()
{
    std::list<TVWallTaskRef> tasks;
    for (int id : {7, 9}) {
        TVWallTaskRef t;
        t.id = id;
        t.name = id == 7 ? "Lobby" : "Gate";
        tasks.push_back(t);
    }
    return tasks;
}

QStringList StripNames(QSetMatrixPlanDlg& dlg)
{
    QStringList names;
    for (int i = 1; i < dlg.Strip()->GetThumbCount(); ++i)
        names << qobject_cast<QTVPlanThumbnail*>(dlg.Strip()->GetThumb(i))->GetPlanName();
    return names;
}

QTVPlanThumbnail* Tile(QSetMatrixPlanDlg& dlg, const QString& name)
{
    for (int i = 1; i < dlg.Strip()->GetThumbCount(); ++i) {
        auto* t = qobject_cast<QTVPlanThumbnail*>(dlg.Strip()->GetThumb(i));
        if (t->GetPlanName() == name)
            return t;
    }
    return nullptr;
}

bool Entry(const TVWallPlanItem& e, int task, int begin, int end, int stay)
{
    return e.taskId == task && e.beginTime == begin && e.endTime == end && e.stayTime == stay;
}

} // namespace

TEST(PlanList, WallLoadOrderRunningMarkAndTitles)
{
    PlanFake fake;
    fake.plans["A"] = {0, {{7, 0, 3600, 0}}};
    fake.plans["B"] = {1, {{7, 0, 0, 600}}};
    fake.plans["C"] = {1, {}};
    fake.running = "B";
    QSetMatrixPlanDlg dlg;
    EXPECT_EQ(QStringLiteral("TVWall Plan"), dlg.TitleLabel()->text());
    dlg.SetTVWall(3, QStringLiteral("Hall"), Tasks());
    EXPECT_EQ(0, dlg.Strip()->GetThumbCount() - 1) << "without a component nothing is loaded";
    dlg.SetTVMatrixComponent(&fake);
    dlg.SetTVWall(3, QStringLiteral("Hall"), Tasks());
    EXPECT_EQ(dlg.AddThumb(), dlg.Strip()->GetThumb(0));
    EXPECT_EQ((QStringList{"C", "B", "A"}), StripNames(dlg));
    EXPECT_EQ(1, Tile(dlg, "A")->Type());
    EXPECT_EQ(2, Tile(dlg, "B")->Type());
    EXPECT_EQ(QStringLiteral("TVWall Plan-Hall"), dlg.TitleLabel()->text());
    EXPECT_EQ(Tile(dlg, "B"), dlg.RunningThumb());
    EXPECT_TRUE(Tile(dlg, "B")->IsRunning());
    EXPECT_EQ(QStringLiteral("Open"), Tile(dlg, "B")->SwitchButton()->toolTip());

    fake.running = "Z";
    dlg.SetTVWall(3, QStringLiteral("Hall"), Tasks());
    EXPECT_EQ(3, dlg.Strip()->GetThumbCount() - 1) << "a reload replaces the tiles";
    EXPECT_EQ(nullptr, dlg.RunningThumb());
    fake.plans.clear();
    dlg.SetTVWall(4, QStringLiteral("Yard"), Tasks());
    EXPECT_EQ(1, dlg.Strip()->GetThumbCount());
    EXPECT_EQ(QStringLiteral("TVWall Plan-Yard"), dlg.TitleLabel()->text());
    dlg.SetTVWallName(QStringLiteral("Court"));
    EXPECT_EQ(QStringLiteral("TVWall Plan-Court"), dlg.TitleLabel()->text());
}

TEST(PlanList, StartStopAndDelete)
{
    PlanFake fake;
    fake.plans["A"] = {1, {{7, 0, 0, 600}}};
    fake.plans["B"] = {1, {{9, 0, 0, 60}}};
    fake.plans["Empty"] = {1, {}};
    fake.running = "A";
    QSetMatrixPlanDlg dlg;
    dlg.SetTVMatrixComponent(&fake);
    dlg.SetTVWall(3, QStringLiteral("Hall"), Tasks());

    Tile(dlg, "B")->SwitchButton()->click();
    EXPECT_FALSE(Tile(dlg, "A")->IsRunning()) << "the previous mark is cleared";
    EXPECT_EQ(Tile(dlg, "B"), dlg.RunningThumb());
    ASSERT_EQ(1u, fake.runs.size());
    const PlanRunRequest& run = fake.runs[0];
    EXPECT_EQ(0, run.kind);
    EXPECT_EQ(3, run.wallId);
    EXPECT_EQ(0, run.screenId);
    EXPECT_EQ(0, run.value);
    EXPECT_EQ("B", run.planName);
    EXPECT_EQ(-1, run.extra[0]);
    EXPECT_EQ(0, run.extra[1] + run.extra[2] + run.extra[3]);

    Tile(dlg, "Empty")->SwitchButton()->click();
    EXPECT_EQ(Tile(dlg, "Empty"), dlg.RunningThumb());
    EXPECT_EQ(1u, fake.runs.size()) << "a plan without items is not sent";

    {
        Boxes boxes;
        Tile(dlg, "Empty")->DelButton()->click();
        Tile(dlg, "Empty")->SetButton()->click();
        EXPECT_EQ((QStringList{"TV Plan is running,can not delete!", "TV Plan is running,can not modify!"}),
                  boxes.texts);
        EXPECT_TRUE(fake.deleted.empty());
        EXPECT_EQ(0, dlg.Pages()->currentIndex());
    }

    fake.sent.clear();
    Tile(dlg, "Empty")->SwitchButton()->click();
    EXPECT_EQ(nullptr, dlg.RunningThumb());
    EXPECT_EQ(QStringLiteral("Close"), Tile(dlg, "Empty")->SwitchButton()->toolTip());
    ASSERT_EQ(1u, fake.sent.size()) << "the wall is told to stop";
    EXPECT_EQ(16, fake.sent[0].kind);
    EXPECT_EQ(3, fake.sent[0].wallId);
    EXPECT_EQ(-1, fake.sent[0].screenId);

    {
        Boxes boxes({false, true});
        Tile(dlg, "B")->DelButton()->click();
        EXPECT_TRUE(fake.deleted.empty()) << "Cancel keeps the plan";
        Tile(dlg, "B")->DelButton()->click();
        EXPECT_EQ((QStringList{"Are you sure to delete?", "Are you sure to delete?"}), boxes.texts);
    }
    EXPECT_EQ(std::vector<std::string>{"B"}, fake.deleted);
    EXPECT_EQ((QStringList{"Empty", "A"}), StripNames(dlg));
}

TEST(PlanList, NewPlansEditingAndClosing)
{
    PlanFake fake;
    fake.plans["A"] = {1, {{9, 0, 0, 1800}, {7, 0, 0, 120}}};
    QSetMatrixPlanDlg dlg;
    dlg.SetTVMatrixComponent(&fake);
    dlg.SetTVWall(3, QStringLiteral("Hall"), Tasks());
    dlg.show();

    QSignalSpy add(dlg.AddThumb(), &QTVPlanThumbnail::sgnAddTask);
    dlg.AddThumb()->RelativeButton()->click();
    EXPECT_EQ(2, add.takeFirst().at(0).toInt());
    QTVPlanRelativeTimeDlg* rel = dlg.RelativeEditor();
    EXPECT_EQ(2, dlg.Pages()->currentIndex());
    EXPECT_EQ(QStringLiteral("Relative Time Plan-Hall"), dlg.TitleLabel()->text());
    EXPECT_EQ(0, rel->Mode());
    EXPECT_EQ(2, rel->TaskCombo()->count());
    EXPECT_EQ(7, rel->TaskCombo()->itemData(0).toInt());
    rel->AddButton()->click();
    rel->TaskCombo()->setCurrentIndex(1);
    rel->StayEdit()->setText(QStringLiteral("0030"));
    rel->AddButton()->click();
    EXPECT_TRUE(rel->IsModified());
    {
        Boxes boxes({false});
        dlg.CloseButton()->click();
        EXPECT_EQ(QStringList{"Plan has been modified,give up or not?"}, boxes.texts);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(2, dlg.Pages()->currentIndex()) << "Cancel keeps the editor";
    }
    rel->NameEdit()->setText(QStringLiteral("Tour"));
    rel->SaveButton()->click();
    ASSERT_EQ(1u, fake.plans.count("Tour"));
    EXPECT_EQ(1, fake.plans["Tour"].type);
    const auto& items = fake.plans["Tour"].items;
    ASSERT_EQ(2u, items.size());
    EXPECT_TRUE(Entry(items.front(), 7, 0, 0, 1800));
    EXPECT_TRUE(Entry(items.back(), 9, 0, 0, 1800));
    EXPECT_EQ(0, dlg.Pages()->currentIndex());
    EXPECT_EQ((QStringList{"Tour", "A"}), StripNames(dlg)) << "a new plan comes first";

    // Editing an existing plan shows its items and adds no tile on save.
    Tile(dlg, "A")->SetButton()->click();
    EXPECT_EQ(2, dlg.Pages()->currentIndex());
    EXPECT_EQ(1, rel->Mode());
    EXPECT_FALSE(rel->NameEdit()->isEnabled());
    ASSERT_EQ(2, rel->Strip()->GetThumbCount());
    int id = 0;
    QString stay;
    qobject_cast<QScreenThumbnail*>(rel->Strip()->GetThumb(0))->GetScreenInfo(&id, &stay);
    EXPECT_EQ(9, id);
    EXPECT_EQ(QStringLiteral("30"), stay);
    qobject_cast<QScreenThumbnail*>(rel->Strip()->GetThumb(1))->GetScreenInfo(&id, &stay);
    EXPECT_EQ(7, id);
    EXPECT_EQ(QStringLiteral("2"), stay);
    EXPECT_FALSE(rel->IsModified());
    rel->SaveButton()->click();
    EXPECT_EQ(std::vector<std::string>{"A"}, fake.modified) << "an unchanged existing name passes";
    EXPECT_EQ(2, dlg.Strip()->GetThumbCount() - 1);

    // A fixed-time plan from the add tile, then closing from the list page.
    dlg.AddThumb()->FixedButton()->click();
    EXPECT_EQ(1, dlg.Pages()->currentIndex());
    EXPECT_EQ(QStringLiteral("Fixed Time Plan-Hall"), dlg.TitleLabel()->text());
    dlg.FixedEditor()->NameEdit()->setText(QStringLiteral("Day"));
    dlg.FixedEditor()->SaveButton()->click();
    ASSERT_EQ(1u, fake.plans.count("Day"));
    EXPECT_EQ(0, fake.plans["Day"].type);
    EXPECT_EQ((QStringList{"Day", "Tour", "A"}), StripNames(dlg));
    EXPECT_EQ(1, Tile(dlg, "Day")->Type());
    dlg.CloseButton()->click();
    EXPECT_FALSE(dlg.isVisible());
}

TEST(PlanEditors, NameAndStayRules)
{
    PlanFake fake;
    fake.plans["Used"] = {1, {}};
    QTVPlanRelativeTimeDlg dlg;
    dlg.SetTVMatrixComponent(&fake);
    dlg.ResetPlan();
    dlg.SetAddMode();
    dlg.SetTaskList(Tasks());

    const struct {
        const char* stay;
        const char* message; // null: accepted
    } stays[] = {
        {"1440", nullptr},
        {"1", nullptr},
        {"0030", nullptr},
        {"1441", "Stay time must must be within 1min-24h"},
        {"0", "Stay time must must be within 1min-24h"},
        {"", "Stay time must must be within 1min-24h"},
        {"99999999999", "Stay time must must be within 1min-24h"},
        {"+5", "Stay time must be digit!"},
        {"5 ", "Stay time must be digit!"},
        {"-1", "Stay time must be digit!"},
    };
    for (const auto& c : stays) {
        const int before = dlg.Strip()->GetThumbCount();
        dlg.StayEdit()->setText(QString::fromLatin1(c.stay));
        Boxes boxes;
        dlg.AddButton()->click();
        if (!c.message) {
            EXPECT_TRUE(boxes.texts.isEmpty()) << c.stay;
            EXPECT_EQ(before + 1, dlg.Strip()->GetThumbCount()) << c.stay;
            QString shown;
            int id = 0;
            qobject_cast<QScreenThumbnail*>(dlg.Strip()->GetThumb(before))->GetScreenInfo(&id, &shown);
            EXPECT_EQ(QString::fromLatin1(c.stay), shown) << "shown as entered";
        } else {
            EXPECT_EQ(QStringList{QString::fromLatin1(c.message)}, boxes.texts) << c.stay;
            EXPECT_EQ(before, dlg.Strip()->GetThumbCount()) << c.stay;
            EXPECT_EQ(QStringLiteral("30"), dlg.StayEdit()->text()) << c.stay;
        }
    }

    const QString threeBytes = QString(20, QChar(0x4E2D));
    const struct {
        QString name;
        const char* message;
    } names[] = {
        {QString(), "Be true that the projName is not empty."},
        {QStringLiteral("   "), "Be true that the projName is not include space."},
        {QStringLiteral("a\\b"), "Be true that the projName is not include \\%\"&<>'"},
        {QStringLiteral("50%"), "Be true that the projName is not include \\%\"&<>'"},
        {QStringLiteral("&x"), "Be true that the projName is not include \\%\"&<>'"},
        {QStringLiteral("it's"), "Be true that the projName is not include \\%\"&<>'"},
        {QStringLiteral("<a>"), "Be true that the projName is not include \\%\"&<>'"},
        {QStringLiteral("\"q\""), "Be true that the projName is not include \\%\"&<>'"},
        {QString(61, QLatin1Char('n')), "Be sure that the length of projName is not more than 20"},
        {threeBytes + QLatin1Char('x'), "Be sure that the length of projName is not more than 20"},
        {QStringLiteral(" Used "), "The projName has used, please use other name!"},
    };
    for (const auto& c : names) {
        dlg.NameEdit()->SetElidedText(c.name, false);
        Boxes boxes;
        dlg.SaveButton()->click();
        EXPECT_EQ(QStringList{QString::fromLatin1(c.message)}, boxes.texts) << c.name.toStdString();
    }
    EXPECT_TRUE(fake.added.empty());

    for (const QString& good : {QString(60, QLatin1Char('n')), threeBytes, QStringLiteral(" Night shift ")}) {
        dlg.NameEdit()->SetElidedText(good, false);
        Boxes boxes;
        QSignalSpy saved(&dlg, &QTVPlanRelativeTimeDlg::sgnRelativeTimeSave);
        dlg.SaveButton()->click();
        EXPECT_TRUE(boxes.texts.isEmpty()) << good.toStdString();
        ASSERT_EQ(1, saved.count());
        EXPECT_EQ(good, saved.at(0).at(2).toString()) << "the name as entered";
        EXPECT_EQ(good.toStdString(), fake.added.back());
    }
    const auto& items = fake.plans[" Night shift "].items;
    ASSERT_EQ(3u, items.size());
    EXPECT_TRUE(Entry(items.front(), 7, 0, 0, 1440 * 60));
    EXPECT_TRUE(Entry(items.back(), 7, 0, 0, 30 * 60));

    dlg.ResetPlan();
    dlg.NameEdit()->setText(QStringLiteral("Nothing"));
    Boxes boxes;
    dlg.SaveButton()->click();
    EXPECT_EQ(QStringList{"The project is null, can not save!"}, boxes.texts);
}

TEST(PlanEditors, RelativeItemsAndCancel)
{
    PlanFake fake;
    QTVPlanRelativeTimeDlg dlg;
    QSignalSpy cancel(&dlg, &QTVPlanRelativeTimeDlg::sgnRelativeTimeCancel);
    dlg.ResetPlan();
    dlg.CancelButton()->click();
    ASSERT_EQ(1, cancel.count()) << "nothing changed: no question";
    EXPECT_EQ(2, cancel.takeFirst().at(0).toInt());

    dlg.SetTaskList(Tasks());
    dlg.AddButton()->click();
    EXPECT_EQ(0, dlg.Strip()->GetThumbCount()) << "add does nothing without a component";
    dlg.SetTVMatrixComponent(&fake);
    dlg.AddButton()->click();
    dlg.AddButton()->click();
    ASSERT_EQ(2, dlg.Strip()->GetThumbCount());
    auto* first = qobject_cast<QScreenThumbnail*>(dlg.Strip()->GetThumb(0));
    {
        Boxes boxes;
        emit first->sgnThumbnailOperator(7, 2, 2, first, QStringLiteral("x1"));
        EXPECT_EQ(QStringList{"Stay time must be digit!"}, boxes.texts);
        emit first->sgnThumbnailOperator(7, 2, 2, first, QStringLiteral("45"));
    }
    int id = 0;
    QString stay;
    first->GetScreenInfo(&id, &stay);
    EXPECT_EQ(QStringLiteral("45"), stay);
    {
        Boxes boxes({true});
        first->RemoveButton()->click();
        EXPECT_EQ(QStringList{"Are you sure to delete?"}, boxes.texts);
    }
    EXPECT_EQ(1, dlg.Strip()->GetThumbCount()) << "removed at once";
    {
        Boxes boxes({false, true});
        dlg.CancelButton()->click();
        EXPECT_EQ(0, cancel.count()) << "Cancel stays in the editor";
        dlg.CancelButton()->click();
        EXPECT_EQ(1, cancel.count());
        EXPECT_EQ(2, boxes.texts.size());
    }

    // Saved without a component: validated, signalled, not stored.
    dlg.ReleaseTVMatrixComponent();
    dlg.NameEdit()->setText(QStringLiteral("Loose"));
    QSignalSpy saved(&dlg, &QTVPlanRelativeTimeDlg::sgnRelativeTimeSave);
    dlg.SaveButton()->click();
    ASSERT_EQ(1, saved.count());
    EXPECT_EQ(0, saved.at(0).at(0).toInt());
    EXPECT_EQ(2, saved.at(0).at(1).toInt());
    EXPECT_TRUE(fake.added.empty());
    EXPECT_FALSE(dlg.IsModified());
}

TEST(PlanEditors, FixedSectionsLeaveTaskAndLoad)
{
    PlanFake fake;
    QTVPlanFixedTimeDlg dlg;
    dlg.SetTVMatrixComponent(&fake);
    dlg.ResetPlan();
    dlg.SetAddMode();
    dlg.SetTaskList(Tasks());
    QSignalSpy saved(&dlg, &QTVPlanFixedTimeDlg::sgnFixedTimeSave);

    // Two sections and the leave task, loaded as an existing plan.
    dlg.ResetPlan();
    dlg.SetTaskList(Tasks());
    dlg.LoadPlan(QStringLiteral("Day"), {{7, 3600, 7200, 0}, {9, 28800, 64800, 0}, {9, 0, 0, 0}});
    EXPECT_EQ(1, dlg.Mode());
    EXPECT_FALSE(dlg.NameEdit()->isEnabled());
    EXPECT_TRUE(dlg.LeaveTaskBox()->isChecked());
    EXPECT_TRUE(dlg.LeaveTaskCombo()->isEnabled());
    EXPECT_EQ(9, dlg.LeaveTaskCombo()->currentData().toInt());
    EXPECT_EQ(2, dlg.SectionTable()->Model()->rowCount()) << "the leave task is no row";
    TimeSectionList bar;
    dlg.TimeBar()->GetRowSections(bar, 0);
    ASSERT_EQ(2, bar.size());
    EXPECT_EQ(3600, bar[0].begin);
    EXPECT_EQ(64800, bar[1].end);
    EXPECT_FALSE(dlg.IsModified());
    dlg.SaveButton()->click();
    ASSERT_EQ(std::vector<std::string>{"Day"}, fake.modified);
    const auto& items = fake.plans["Day"].items;
    ASSERT_EQ(3u, items.size());
    EXPECT_TRUE(Entry(items.front(), 7, 3600, 7200, 0));
    EXPECT_TRUE(Entry(*std::next(items.begin()), 9, 28800, 64800, 0));
    EXPECT_TRUE(Entry(items.back(), 9, 0, 0, 0));
    EXPECT_EQ(0, fake.plans["Day"].type);
    ASSERT_EQ(1, saved.count());
    EXPECT_EQ(1, saved.at(0).at(0).toInt());
    EXPECT_EQ(1, saved.at(0).at(1).toInt());

    // A section that ends before it begins is refused by the table.
    dlg.ResetPlan();
    dlg.SetAddMode();
    dlg.SetTaskList(Tasks());
    dlg.SectionTable()->SetTimeSections({{7200, 3600, 7}});
    dlg.NameEdit()->setText(QStringLiteral("Bad"));
    {
        Boxes boxes;
        dlg.SaveButton()->click();
        EXPECT_EQ(QStringList{"time set error, begin time can not over end time!"}, boxes.texts);
    }
    EXPECT_EQ(0u, fake.plans.count("Bad"));

    // Only the leave task is an empty plan.
    dlg.ResetPlan();
    dlg.SetAddMode();
    dlg.SetTaskList(Tasks());
    dlg.SectionTable()->ClearTimeSections();
    dlg.OnDataChange();
    dlg.LeaveTaskBox()->click();
    EXPECT_TRUE(dlg.LeaveTaskCombo()->isEnabled());
    dlg.NameEdit()->setText(QStringLiteral("Leave"));
    {
        Boxes boxes;
        dlg.SaveButton()->click();
        EXPECT_EQ(QStringList{"The project is null, can not save!"}, boxes.texts);
    }
    EXPECT_EQ(0u, fake.plans.count("Leave"));
}

TEST(PlanEditors, FixedHoverPreview)
{
    PlanFake fake;
    QTVPlanFixedTimeDlg dlg;
    dlg.resize(700, 681);
    dlg.show();
    dlg.SetTaskList(Tasks());
    dlg.OnTimeBarHover(9, QPoint(40, 10));
    EXPECT_EQ(nullptr, dlg.TimeBar()->GetHoverThumb()) << "no preview without a component";
    dlg.SetTVMatrixComponent(&fake);
    dlg.OnTimeBarHover(9, QPoint(40, 10));
    auto* thumb = qobject_cast<QScreenThumbnail*>(dlg.TimeBar()->GetHoverThumb());
    ASSERT_NE(nullptr, thumb);
    int id = 0;
    QString text;
    thumb->GetScreenInfo(&id, &text);
    EXPECT_EQ(9, id);
    EXPECT_EQ(QSize(140, 120), thumb->size());
    dlg.OnTimeBarHover(7, QPoint(80, 10));
    EXPECT_EQ(thumb, dlg.TimeBar()->GetHoverThumb()) << "the preview is reused";
    dlg.OnTimeBarHover(-1, QPoint());
    EXPECT_EQ(nullptr, dlg.TimeBar()->GetHoverThumb());
}

TEST(PlanTile, AddTileChoicesAndNames)
{
    QTVPlanThumbnail add(nullptr, 0);
    add.show();
    EXPECT_EQ(QSize(180, 120), add.size());
    EXPECT_EQ(0, add.Pages()->currentIndex());
    EXPECT_FALSE(add.FixedArea()->isVisibleTo(&add));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&add, &enter);
    EXPECT_TRUE(add.FixedArea()->isVisibleTo(&add));
    EXPECT_FALSE(add.AddLabel()->isVisibleTo(&add));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&add, &leave);
    EXPECT_TRUE(add.AddLabel()->isVisibleTo(&add));
    QSignalSpy kinds(&add, &QTVPlanThumbnail::sgnAddTask);
    add.FixedButton()->click();
    add.RelativeButton()->click();
    ASSERT_EQ(2, kinds.count());
    EXPECT_EQ(1, kinds.at(0).at(0).toInt());
    EXPECT_EQ(2, kinds.at(1).at(0).toInt());

    QTVPlanThumbnail tile(nullptr, 2);
    EXPECT_EQ(1, tile.Pages()->currentIndex());
    EXPECT_EQ(QStringLiteral("relative time task"), tile.TitleLabel()->text());
    tile.SetPlanName(QStringLiteral("Short"));
    EXPECT_TRUE(tile.TitleLabel()->toolTip().isEmpty());
    const QString longName = QString(60, QLatin1Char('W'));
    tile.SetPlanName(longName);
    EXPECT_TRUE(tile.TitleLabel()->text().contains(QStringLiteral("...")));
    EXPECT_EQ(longName, tile.GetPlanName());
    QSignalSpy ops(&tile, &QTVPlanThumbnail::sgnOperator);
    tile.SetButton()->click();
    ASSERT_EQ(1, ops.count());
    EXPECT_EQ(0, ops.at(0).at(0).toInt());
    EXPECT_EQ(2, ops.at(0).at(1).toInt());
}

TEST(PlanList, OpenedFromTheEditorsPlanButton)
{
    struct Walls : PlanFake {
        int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
        {
            walls = {{3, "Hall"}};
            return 1;
        }
    } fake;
    fake.plans["A"] = {1, {{7, 0, 0, 600}}};
    QSetMatrixTaskDlg editor(nullptr, 0);
    editor.resize(1200, 800);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    {
        Boxes boxes;
        PlanButton(&editor)->click();
        EXPECT_EQ(QStringList{"No TV wall can be operaorting Plan!"}, boxes.texts);
    }
    EXPECT_EQ(nullptr, PlanDlg(&editor));
    editor.LoadTVWallList();
    PlanButton(&editor)->click();
    QSetMatrixPlanDlg* dlg = PlanDlg(&editor);
    ASSERT_NE(nullptr, dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->isModal());
    EXPECT_EQ(QSize(1024, 700), dlg->size());
    EXPECT_EQ(3, dlg->WallId());
    EXPECT_EQ(QStringLiteral("TVWall Plan-Hall"), dlg->TitleLabel()->text());
    EXPECT_EQ(QStringList{"A"}, StripNames(*dlg));
    dlg->hide();
    PlanButton(&editor)->click();
    EXPECT_EQ(dlg, PlanDlg(&editor)) << "created once";
    EXPECT_TRUE(dlg->isVisible());

    editor.UnInit();
    EXPECT_FALSE(dlg->isVisible());
    Tile(*dlg, "A")->SwitchButton()->click();
    EXPECT_TRUE(fake.runs.empty()) << "the component was taken back";
}

namespace {

// Pixels of r in the picture that differ clearly from the colour at r's corner.
int Drawn(const QImage& img, const QRect& r)
{
    const QRgb bg = img.pixel(r.topLeft());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            n += std::abs(qRed(c) - qRed(bg)) + std::abs(qGreen(c) - qGreen(bg)) + std::abs(qBlue(c) - qBlue(bg)) > 60;
        }
    return n;
}

} // namespace

// The plan dialog's add tile shows its add sign, and under the mouse the two
// kinds' pictures with their names, as the skin gives them.
TEST(PlanTile, TheAddTileShowsItsPictures)
{
    struct Walls : PlanFake {
        int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
        {
            walls = {{3, "Hall"}};
            return 1;
        }
    } fake;
    // As in the console: under its dark sheet, opened by the editor's plan button.
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    QSetMatrixTaskDlg editor(&control, 0);
    control.resize(1200, 800);
    editor.resize(1200, 800);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    control.show();
    editor.LoadTVWallList();
    PlanButton(&editor)->click();
    QSetMatrixPlanDlg* dlg = PlanDlg(&editor);
    ASSERT_NE(nullptr, dlg);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    auto* add = dlg->findChild<QTVPlanThumbnail*>();
    ASSERT_NE(nullptr, add);
    QImage shot = add->grab().toImage();
    const QRect sign = add->AddLabel()->geometry();
    EXPECT_GT(Drawn(shot, sign), 100) << "the add sign";
    shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("plan_add_tile.png")));

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(add, &enter);
    shot = add->grab().toImage();
    shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("plan_add_tile_hover.png")));
    for (QPushButton* b : {add->FixedButton(), add->RelativeButton()}) {
        const QRect r(b->mapTo(add, QPoint(0, 0)), b->size());
        EXPECT_GT(Drawn(shot, r.adjusted(4, 4, -4, -4)), 60) << b->objectName().toStdString();
    }
    for (const char* label : {"label", "label_2"}) {
        auto* l = add->findChild<QLabel*>(QLatin1String(label));
        ASSERT_NE(nullptr, l);
        EXPECT_GT(Drawn(shot, QRect(l->mapTo(add, QPoint(0, 0)), l->size())), 20) << label;
    }
    // The dialog is the console's dark panel, and its close button draws its cross.
    const QImage whole = dlg->grab().toImage();
    whole.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("plan_dialog.png")));
    auto* title = dlg->findChild<QWidget*>(QStringLiteral("wgtTitle"));
    ASSERT_NE(nullptr, title);
    EXPECT_GT(looktest::DarkShare(whole.copy(QRect(title->mapTo(dlg, QPoint(0, 0)), title->size()))), 0.8);
    EXPECT_LT(looktest::Luminance(whole.pixelColor(whole.width() - 3, whole.height() - 3)), 0.1) << "the frame";
    auto* close = dlg->findChild<QPushButton*>(QStringLiteral("m_btnClose"));
    ASSERT_NE(nullptr, close);
    EXPECT_TRUE(close->text().isEmpty());
    EXPECT_GT(looktest::DrawnPixels(whole.copy(QRect(close->mapTo(dlg, QPoint(0, 0)), close->size()))), 10);
    editor.UnInit();
}

// A plan's tile, opened through the editor's plan button under the console's
// sheet: its kind icon, its run switch (off and, for the running plan, on) and
// its modify and delete buttons each draw their picture.
TEST(PlanTile, APlanTileDrawsItsButtons)
{
    struct Walls : PlanFake {
        int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
        {
            walls = {{3, "Hall"}};
            return 1;
        }
    } fake;
    fake.plans["Day"] = {0, {}};
    fake.plans["Tour"] = {1, {}};
    fake.running = "Tour";
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    QSetMatrixTaskDlg editor(&control, 0);
    control.resize(1200, 800);
    editor.resize(1200, 800);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    control.show();
    editor.LoadTVWallList();
    PlanButton(&editor)->click();
    QSetMatrixPlanDlg* dlg = PlanDlg(&editor);
    ASSERT_NE(nullptr, dlg);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    ASSERT_EQ(3, dlg->Strip()->GetThumbCount());
    QImage switches[2];
    for (int i = 1; i <= 2; ++i) {
        auto* tile = qobject_cast<QTVPlanThumbnail*>(dlg->Strip()->GetThumb(i));
        ASSERT_NE(nullptr, tile);
        const bool running = tile->GetPlanName() == QStringLiteral("Tour");
        EXPECT_EQ(running, tile->IsRunning());
        QTest::qWait(20);
        const QImage shot = tile->grab().toImage();
        shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR"))
                      .filePath(QStringLiteral("plan_tile_%1.png").arg(tile->GetPlanName())));
        const QString icon = tile->Type() == 1 ? QStringLiteral("labIcon_Fixed") : QStringLiteral("labIcon_Relative");
        for (QWidget* w :
             {static_cast<QWidget*>(tile->findChild<QLabel*>(icon)), static_cast<QWidget*>(tile->SwitchButton()),
              static_cast<QWidget*>(tile->SetButton()), static_cast<QWidget*>(tile->DelButton())}) {
            ASSERT_NE(nullptr, w);
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
            const QRect r(w->mapTo(tile, QPoint(0, 0)), w->size());
            // The inside of the button, away from its frame: its picture.
            EXPECT_GT(Drawn(shot, r.adjusted(3, 3, -3, -3)), 12)
                << tile->GetPlanName().toStdString() << " " << w->objectName().toStdString();
        }
        const QPushButton* sw = tile->SwitchButton();
        switches[running ? 1 : 0] = shot.copy(QRect(sw->mapTo(tile, QPoint(0, 0)), sw->size()));
    }
    EXPECT_NE(switches[0], switches[1]) << "the switch shows whether its plan runs";
    editor.UnInit();
}
