// The TV-wall module with its task editor on tolva-sim under Xvfb: the first
// demo wall, binding by a real drag and by the page's call, online sends and
// their results, and a saved task.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

#include "components/TreeDataManager/TreeSharedState.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "tests/ui_ptz/PtzFakes.h"
#include "tests/ui_tvwall/TvWallSimFixture.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeModel.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/tvwall/QListShowArea.h"
#include "ui/tvwall/QMultiDeleteTV.h"
#include "ui/tvwall/QMultiDealWithTV.h"
#include "ui/tvwall/QMultiSetStreamTypeDlgTV.h"
#include "ui/tvwall/QOneKeyChangeDlg.h"
#include "ui/tvwall/QMulitSetOsdEnableDlg.h"
#include "ui/tvwall/QThumbnailButton.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/tvwall/QCommonScreenDlg.h"
#include "ui/tvwall/QCommonTitleDlg.h"
#include "ui/common/QThumbContainer.h"
#include "ui/common/QZVComboBox.h"
#include "ui/common/QZVLineEdit.h"
#include "ui/common/WaitingWidget.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/QSetMatrixPlanDlg.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QTVPlanRelativeTimeDlg.h"
#include "ui/tvwall/QTVPlanThumbnail.h"
#include "ui/tvwall/QTVMatrixTableView.h"
#include "ui/tvwall/QTVMatrixTaskCtrl.h"
#include "ui/tvwall/QTVPushButton.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"
#include "ui/tvwall/QTaskSaveDlg.h"
#include "tests/ui_tvwall/EditorParts.h"
#include "tests/ui_tvwall/EditorProbe.h"

using namespace Wyn;
using namespace tvwalltest;
using tvwalltest::Field;
using tvwalltest::WaitFor;

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_tvwall_editor", "1600x1000x24"));

const char* const kCamera = "1000004$1$0$1"; // Main Entrance

bool Xdo(const std::string& args)
{
    return std::system(("xdotool " + args).c_str()) == 0;
}

// A left-button drag of real X events from a to b (global). The events come
// from another thread: the drag runs its own event loop until the button is up.
bool Drag(const QPoint& a, const QPoint& b)
{
    std::atomic<bool> done(false), ok(true);
    std::thread t([&] {
        auto step = [&](const std::string& args, int ms) {
            ok = ok && Xdo(args);
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        };
        step("mousemove " + std::to_string(a.x()) + " " + std::to_string(a.y()), 150);
        step("mousedown 1", 150);
        for (int i = 1; i <= 10; ++i) {
            const QPoint p = a + (b - a) * i / 10;
            step("mousemove " + std::to_string(p.x()) + " " + std::to_string(p.y()), 60);
        }
        step("mouseup 1", 100);
        done = true;
    });
    WaitFor([&] { return done.load(); }, 30000);
    t.join();
    WaitFor([] { return false; }, 300);
    return ok;
}

class EditorSim : public tvwalltest::TvWallSim {
protected:
    void SetUp() override
    {
        TvWallSim::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QTest::qWaitFor([] { return Wyn::TreeShared::Parser() != nullptr; }, 20000));
        ASSERT_TRUE(tree->WaitIdle(20000));
        worker = new CTreeMsgTransfer;
        ASSERT_EQ(0, worker->Init(entity));
        module = new QTVMatrixTaskCtrl(nullptr, 0);
        module->SetTreeMsgTransfer(worker);
        module->resize(1300, 800);
        module->move(0, 0);
        module->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(module));
        TVWallChannelRules::SetDefaultStreamType(1);
        module->Init(&task, login, device, entity, nullptr, nullptr, nullptr, tree, &ptz, 0);
        editor = module->Editor();
        ASSERT_NE(nullptr, editor);
        ASSERT_TRUE(WaitFor([&] { return Canvas(editor)->Screens().size() == 4; }));
        ASSERT_TRUE(WaitFor([&] { return Tree(editor)->FindItem(kCamera) != nullptr; }))
            << "tree loaded " << Tree(editor)->IsTreeLoaded();
        sim.command("tvwall clear-records");
        // Message boxes are answered and their texts kept.
        QObject::connect(&answer, &QTimer::timeout, [this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || qobject_cast<QTaskSaveDlg*>(modal))
                return;
            QStringList texts;
            for (QLabel* l : modal->findChildren<QLabel*>())
                texts << l->text();
            messages << texts.join(QLatin1Char(' '));
            modal->reject();
        });
        answer.start(200);
    }
    void TearDown() override
    {
        delete module;
        if (worker) {
            worker->UnInit();
            worker->release();
        }
        TvWallSim::TearDown();
    }
    int RecordCount() { return std::atoi(Field(sim.command("tvwall records"), "count").c_str()); }
    QString Cell(int row, int col) { return Model(editor)->index(row, col).data().toString(); }

    QTimer answer;
    QStringList messages;
    ptztest::FakePtz ptz;
    CTreeMsgTransfer* worker = nullptr;
    QTVMatrixTaskCtrl* module = nullptr;
    QSetMatrixTaskDlg* editor = nullptr;
};

} // namespace

TEST_F(EditorSim, TheFirstDemoWallFillsTheModule)
{
    EXPECT_EQ(1, TVWallEditorProbe::State(*editor).CurTVWallId());
    EXPECT_EQ(QStringLiteral("Control Room Wall"), WallListButton(editor)->GetFullText());
    EXPECT_EQ(module->rect(), editor->geometry());
    EXPECT_EQ(2u, TVWallEditorProbe::Book(*editor).Walls().size());
    EXPECT_EQ(2, TVWallEditorProbe::Thumbs(*editor).Walls().size());
    // The wall's seeded tasks are read without a parse error.
    EXPECT_TRUE(notices.Wait("613 0 1"));
    EXPECT_FALSE(notices.Has("613 -"));
    EXPECT_TRUE(TVWallEditorProbe::Thumbs(*editor).Tasks().contains(11) && TVWallEditorProbe::Thumbs(*editor).Tasks().contains(12));
    QDir().mkpath(QStringLiteral(TOLVA_SCREENS_DIR));
    WaitFor([] { return false; }, 300);
    EXPECT_TRUE(module->grab().save(QStringLiteral(TOLVA_SCREENS_DIR "/editor_module.png")));
}

TEST_F(EditorSim, ThePageCallBindsAKnownChannelAndRefusesOthers)
{
    ASSERT_FALSE(Canvas(editor)->SelectedKey().isEmpty());
    const struct {
        const char* id;
        int result;
        int rows;
    } cases[] = {
        {"9999999$1$0$1", -1, 0}, // not in the organisation
        {"", -1, 0},
        {kCamera, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, module->BoundChnlToWnd(QString::fromLatin1(c.id))) << c.id;
        EXPECT_EQ(c.rows, Model(editor)->rowCount()) << c.id;
    }
    EXPECT_EQ(QStringLiteral("Main Entrance"), Cell(0, 2));
    EXPECT_EQ(QStringLiteral("1"), Cell(0, 0));
    EXPECT_EQ(QStringLiteral("10"), Cell(0, 3));
    EXPECT_EQ(QStringLiteral("Main Stream"), Cell(0, 4));
    EXPECT_EQ(QStringLiteral("null"), Cell(0, 7));
    EXPECT_TRUE(TVWallEditorProbe::State(*editor).IsModified());
    WaitFor([] { return false; }, 500);
    EXPECT_EQ(0, RecordCount()) << "offline: nothing is sent";
}

TEST_F(EditorSim, OnlineABoundChannelGoesToTheDecoderAndItsResultEnablesStart)
{
    QTest::mouseClick(ModelLineButton(editor), Qt::LeftButton);
    ASSERT_TRUE(TVWallEditorProbe::State(*editor).IsOnline());
    EXPECT_FALSE(MatrixButton(editor)->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return module->PendingSequences().empty(); })) << "the whole layout's answer";
    sim.command("tvwall clear-records");
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    const std::vector<std::string> sent = Records(1, 1);
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(std::string::npos, sent.back().find("doc=")) << sent.back();
    ASSERT_TRUE(WaitFor([&] { return StartBox(editor)->isEnabled(); })) << "604 success";

    // The decoder answers 69: the notice says the wall is busy.
    ASSERT_EQ("ok tvwall decoder 1000003 answer 69", sim.command("tvwall decoder 1000003 answer 69"));
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    EXPECT_TRUE(WaitFor([&] { return module->NotifyDlg()->isVisible(); }));
    sim.command("tvwall decoder 1000003 answer 200");
}

TEST_F(EditorSim, ADragOfADemoCameraOntoWindowZeroBindsIt)
{
    QDeviceTreeWnd* tree = Tree(editor);
    TreeItem* item = tree->FindItem(kCamera);
    ASSERT_NE(nullptr, item);
    tree->LocateItem(kCamera);
    QDeviceTreeCtrl* view = tree->TreeCtrl();
    WaitFor([] { return false; }, 300);
    const QRect r = view->visualRect(view->Model()->IndexFromItem(item));
    ASSERT_FALSE(r.isEmpty());
    const QPoint from = view->viewport()->mapToGlobal(r.center());
    const QString key = Canvas(editor)->SelectedKey();
    const int screenId = key.section(QLatin1Char('-'), 0, 0).toInt();
    Canvas(editor)->SelectScreenWindow(1, 0); // the drop selects the window under it again
    QCommonScreenDlg* target = Canvas(editor)->FindScreenDlg(screenId);
    ASSERT_NE(nullptr, target);
    const QPoint to = target->mapToGlobal(target->rect().center());
    ASSERT_TRUE(Drag(from, to));
    ASSERT_TRUE(WaitFor([&] { return Model(editor)->rowCount() == 1; })) << "a row for the dropped camera";
    EXPECT_EQ(QStringLiteral("Main Entrance"), Cell(0, 2));
    EXPECT_EQ(key, Canvas(editor)->SelectedKey());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();

    // A drop outside the drawing's area does nothing.
    const QPoint outside = TableView(editor)->mapToGlobal(QPoint(20, 40));
    ASSERT_TRUE(Drag(from, outside));
    EXPECT_EQ(1, Model(editor)->rowCount());
}

TEST_F(EditorSim, SavingAsksANameAndTheSimListsTheNewTask)
{
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* dlg = qobject_cast<QTaskSaveDlg*>(QApplication::activeModalWidget())) {
            dlg->NameEdit()->setText(QStringLiteral("Morning"));
            dlg->OkButton()->click();
        }
    });
    answer.start(200);
    editor->OnBnClickSaveTask();
    ASSERT_GE(TVWallEditorProbe::State(*editor).CurTaskId(), 0);
    EXPECT_FALSE(TVWallEditorProbe::State(*editor).IsModified());
    EXPECT_TRUE(TVWallEditorProbe::Thumbs(*editor).Tasks().contains(TVWallEditorProbe::State(*editor).CurTaskId()));
    EXPECT_TRUE(WaitFor([&] { return sim.command("tvwall tasks 1").find(":Morning") != std::string::npos; }))
        << sim.command("tvwall tasks 1");
}

// The demo wall has no plan file: it reads as a wall without plans, no
// notice. A relative-time plan of two tasks is stored, started and stopped.
TEST_F(EditorSim, APlanOfTwoTasksIsStoredStartedAndStopped)
{
    ASSERT_TRUE(notices.Wait("11 0 1")) << "the empty plan document is read";
    const QString parse = QStringLiteral("Fail to parse tvwall project xml!");
    EXPECT_FALSE(module->NotifyDlg()->Notices().contains(parse));
    EXPECT_NE(parse, module->NotifyDlg()->CurrentNotice());

    QString typed;
    QTimer name;
    QObject::connect(&name, &QTimer::timeout, [&] {
        if (auto* dlg = qobject_cast<QTaskSaveDlg*>(QApplication::activeModalWidget())) {
            dlg->NameEdit()->setText(typed);
            dlg->OkButton()->click();
        }
    });
    name.start(200);
    std::vector<int> ids;
    for (const char* task : {"Morning", "Evening"}) {
        typed = QString::fromLatin1(task);
        editor->SelectTask(-1, false);
        ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
        editor->OnBnClickSaveTask();
        ASSERT_GE(TVWallEditorProbe::State(*editor).CurTaskId(), 0) << task;
        ids.push_back(TVWallEditorProbe::State(*editor).CurTaskId());
    }
    ASSERT_NE(ids[0], ids[1]);

    PlanButton(editor)->click();
    QSetMatrixPlanDlg* plans = PlanDlg(editor);
    ASSERT_NE(nullptr, plans);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plans));
    EXPECT_EQ(QStringLiteral("TVWall Plan-Control Room Wall"), plans->TitleLabel()->text());
    EXPECT_EQ(1, plans->Strip()->GetThumbCount()) << "only the add tile";
    plans->AddThumb()->RelativeButton()->click();
    QTVPlanRelativeTimeDlg* rel = plans->RelativeEditor();
    ASSERT_GE(rel->TaskCombo()->findData(ids[0]), 0);
    ASSERT_GE(rel->TaskCombo()->findData(ids[1]), 0);
    rel->TaskCombo()->setCurrentIndex(rel->TaskCombo()->findData(ids[0]));
    rel->StayEdit()->setText(QStringLiteral("30"));
    rel->AddButton()->click();
    rel->TaskCombo()->setCurrentIndex(rel->TaskCombo()->findData(ids[1]));
    rel->StayEdit()->setText(QStringLiteral("5"));
    rel->AddButton()->click();
    rel->NameEdit()->setText(QStringLiteral("Tour"));
    rel->SaveButton()->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(2, plans->Strip()->GetThumbCount());

    const std::string items = "\t\t<Project name=\"Tour\" type=\"1\">\n"
                              "\t\t\t<ITask id=\"" +
                              std::to_string(ids[0]) +
                              "\" beginTime=\"0\" endTime=\"0\" span=\"1800\" />\n"
                              "\t\t\t<ITask id=\"" +
                              std::to_string(ids[1]) +
                              "\" beginTime=\"0\" endTime=\"0\" span=\"300\" />\n"
                              "\t\t</Project>\n";
    std::string doc;
    EXPECT_TRUE(WaitFor([&] {
        const std::string hex = Field(sim.command("tvwall project-file tvwallProj_1.xml"), "doc");
        doc.clear();
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            doc += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        return doc.find(items) != std::string::npos;
    })) << doc;

    auto* tile = qobject_cast<QTVPlanThumbnail*>(plans->Strip()->GetThumb(1));
    ASSERT_NE(nullptr, tile);
    EXPECT_EQ(QStringLiteral("Tour"), tile->GetPlanName());
    sim.command("tvwall clear-records");
    tile->SwitchButton()->click();
    EXPECT_TRUE(tile->IsRunning());
    EXPECT_EQ(tile, plans->RunningThumb());
    EXPECT_TRUE(WaitFor([&] { return RecordCount() > 0; })) << "the plan goes to the decoders";
    std::string running;
    task.GetCurrentProjectName(1, running);
    EXPECT_EQ("Tour", running);

    sim.command("tvwall clear-records");
    tile->SwitchButton()->click();
    EXPECT_FALSE(tile->IsRunning());
    EXPECT_EQ(nullptr, plans->RunningThumb());
    EXPECT_TRUE(WaitFor([&] { return RecordCount() > 0; })) << "the stop goes to the decoders";
    running.clear();
    task.GetCurrentProjectName(1, running);
    EXPECT_EQ("", running);
}

// The platform's wall notices and the organisation change, as the operator
// sees them: the wall list, the wall button and the notices.
TEST_F(EditorSim, WallNoticesAndTheOrganisationChangeUpdateTheWalls)
{
    auto hasWall = [&](int id, const std::string& name) {
        for (const TVWallNameEntry& w : TVWallEditorProbe::Book(*editor).Walls())
            if (w.id == id && (name.empty() || w.name == name))
                return true;
        return false;
    };
    auto noticed = [&](const QString& text) {
        QNotifyDlg* n = NotifyDlg(editor);
        return WaitFor([&] { return n->CurrentNotice() == text || n->Notices().contains(text); }, 10000);
    };
    ASSERT_TRUE(hasWall(2, ""));
    const struct {
        const char* command;
        int wall;           // the wall the notice is about
        bool listed;        // listed afterwards
        const char* name;   // its name afterwards, when listed
        int current;        // the current wall afterwards
        const char* notice; // null: none
    } cases[] = {
        {"tvwall notify 1 2 1 Yard", 2, true, "Yard", 1, nullptr},              // another wall renamed
        {"tvwall notify 1 1 1 Hall", 1, true, "Hall", 1, "modify tvwall info"}, // the current one
        {"tvwall notify 2 2 0", 2, false, nullptr, 1, nullptr},                 // another deleted
        {"tvwall notify 0 2 1 Back", 2, false, nullptr, 1, nullptr},            // added without a right yet
        {"tvwall notify 3 2 1", 2, true, "Back", 1, nullptr},                   // now usable
        {"tvwall notify 3 1 0", 1, false, nullptr, 2, "modify tvwall info"},    // the current one withdrawn
    };
    for (const auto& c : cases) {
        ASSERT_NE(std::string::npos, sim.command(c.command).find("ok tvwall notify")) << c.command;
        EXPECT_TRUE(WaitFor([&] { return hasWall(c.wall, c.listed ? c.name : "") == c.listed; }, 15000)) << c.command;
        EXPECT_EQ(c.listed, TVWallEditorProbe::Thumbs(*editor).Walls().contains(c.wall)) << c.command;
        EXPECT_TRUE(WaitFor([&] { return TVWallEditorProbe::State(*editor).CurTVWallId() == c.current; }, 15000)) << c.command;
        if (c.notice) {
            EXPECT_TRUE(noticed(QString::fromLatin1(c.notice))) << c.command;
        }
        if (c.current == c.wall && c.listed) {
            EXPECT_EQ(QString::fromLatin1(c.name), WallListButton(editor)->GetFullText()) << c.command;
        }
    }
    EXPECT_EQ(QStringLiteral("Back"), WallListButton(editor)->GetFullText());

    // Organisation change 9: the walls are asked again and the first becomes current.
    ASSERT_NE(std::string::npos, sim.command("tvwall notify org-change").find("ok tvwall notify"));
    EXPECT_TRUE(WaitFor([&] { return TVWallEditorProbe::Book(*editor).Walls().size() == 2u && TVWallEditorProbe::State(*editor).CurTVWallId() == 1; }, 20000))
        << TVWallEditorProbe::Book(*editor).Walls().size() << " walls, current " << TVWallEditorProbe::State(*editor).CurTVWallId();
    EXPECT_EQ(QStringLiteral("Control Room Wall"), WallListButton(editor)->GetFullText());
}

// A saved task renamed from its thumbnail (615) and deleted from it (614).
TEST_F(EditorSim, ATasksThumbnailRenamesAndDeletesItOnThePlatform)
{
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dlg = qobject_cast<QTaskSaveDlg*>(modal)) {
            dlg->NameEdit()->setText(QStringLiteral("Morning"));
            dlg->OkButton()->click();
        } else if (auto* box = qobject_cast<QMessageBoxEx*>(modal)) {
            box->m_btnOk->click();
        }
    });
    boxes.start(20);
    editor->OnBnClickSaveTask();
    const int id = TVWallEditorProbe::State(*editor).CurTaskId();
    ASSERT_GE(id, 0);
    const std::string key = std::to_string(id) + ":";
    ASSERT_TRUE(WaitFor([&] { return sim.command("tvwall tasks 1").find(key + "Morning") != std::string::npos; }));
    QScreenThumbnail* thumb = TVWallEditorProbe::Thumbs(*editor).Tasks().value(id);
    ASSERT_NE(nullptr, thumb);

    thumb->LineInfo()->setReadOnly(false);
    thumb->LineInfo()->setText(QStringLiteral("Evening"));
    emit thumb->LineInfo()->editingFinished();
    EXPECT_TRUE(WaitFor([&] { return sim.command("tvwall tasks 1").find(key + "Evening") != std::string::npos; }))
        << sim.command("tvwall tasks 1");
    EXPECT_EQ("Evening", task.GetTaskName(id));

    thumb->RemoveButton()->click();
    EXPECT_TRUE(WaitFor([&] { return sim.command("tvwall tasks 1").find(key) == std::string::npos; }))
        << sim.command("tvwall tasks 1");
    EXPECT_FALSE(TVWallEditorProbe::Thumbs(*editor).Tasks().contains(id));
    EXPECT_EQ(-1, TVWallEditorProbe::State(*editor).CurTaskId());
}

// Two TV-wall views on the one component: a wall or a task chosen in one is
// chosen in the other before the choosing call returns, and the other does not
// announce it back.
TEST_F(EditorSim, TwoViewsFollowEachOtherWithinTheCall)
{
    QTVMatrixTaskCtrl second(nullptr, 0);
    second.SetTreeMsgTransfer(worker);
    second.resize(1300, 800);
    second.move(0, 0);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    second.Init(&task, login, device, entity, nullptr, nullptr, nullptr, tree, nullptr, 0);
    QSetMatrixTaskDlg* other = second.Editor();
    ASSERT_NE(nullptr, other);
    ASSERT_TRUE(WaitFor([&] { return TVWallEditorProbe::State(*other).CurTVWallId() == 1 && Canvas(other)->Screens().size() == 4; }));

    editor->SwitchTVWall(2, true);
    EXPECT_EQ(2, TVWallEditorProbe::State(*editor).CurTVWallId());
    EXPECT_EQ(2, TVWallEditorProbe::State(*other).CurTVWallId()) << "switched inside the call";
    EXPECT_FALSE(WallListButton(other)->GetFullText().isEmpty());
    EXPECT_EQ(WallListButton(editor)->GetFullText(), WallListButton(other)->GetFullText());

    // The seeded task of wall 2, chosen from the first view's thumbnail.
    ASSERT_TRUE(WaitFor([&] { return TVWallEditorProbe::Thumbs(*editor).Tasks().contains(21) && TVWallEditorProbe::Thumbs(*other).Tasks().contains(21); }))
        << "the wall's task list";
    editor->SelectTaskFromThumb(21, true);
    EXPECT_EQ(21, TVWallEditorProbe::State(*editor).CurTaskId());
    EXPECT_EQ(21, TVWallEditorProbe::State(*other).CurTaskId()) << "chosen inside the call";

    // Back to wall 1 from the second view.
    other->SwitchTVWall(1, true);
    EXPECT_EQ(1, TVWallEditorProbe::State(*other).CurTVWallId());
    EXPECT_EQ(1, TVWallEditorProbe::State(*editor).CurTVWallId());
    EXPECT_EQ(-1, TVWallEditorProbe::State(*editor).CurTaskId());
    second.UnInitModule();
}

// A module initialised while hidden: the wall list answered before it had a
// window is loaded when it shows, not lost.
TEST_F(EditorSim, AWallListAnsweredBeforeTheModuleShowsIsLoadedWhenItShows)
{
    QTVMatrixTaskCtrl late(nullptr, 0);
    late.SetTreeMsgTransfer(worker);
    late.resize(1300, 800);
    late.Init(&task, login, device, entity, nullptr, nullptr, nullptr, tree, nullptr, 0);
    QSetMatrixTaskDlg* other = late.Editor();
    ASSERT_NE(nullptr, other);
    QTest::qWait(1500);
    ASSERT_TRUE(WallListButton(other)->GetFullText().isEmpty()) << "the answer waits for the window";
    late.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&late));
    EXPECT_TRUE(WaitFor([&] { return WallListButton(other)->GetFullText() == QStringLiteral("Control Room Wall"); }));
    EXPECT_TRUE(WaitFor([&] { return Canvas(other)->Screens().size() == 4; }));
    late.UnInitModule();
}

// The pop-up's module (mode 1): the channels its host hands over show in the
// temporary tree, newest on top, with the organisation's names; a list handed
// over before the tree exists waits for it; and the module's view and the
// pop-up's follow each other.
TEST_F(EditorSim, ThePopupShowsItsChannelsInTheTemporaryTreeAndFollowsTheModule)
{
    QTVMatrixTaskCtrl popup(nullptr, 1);
    popup.SetTreeMsgTransfer(worker);
    popup.resize(1300, 800);
    popup.move(0, 0);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    popup.Init(&task, login, device, entity, nullptr, nullptr, nullptr, tree, nullptr, 0);
    QSetMatrixTaskDlg* other = popup.Editor();
    ASSERT_NE(nullptr, other);
    ASSERT_EQ(TempTree(other), Tree(other));
    // A camera, a second camera, an unknown id and a device id (not a channel).
    const char* const second = "1000002$1$0$1";
    std::vector<std::string> channels{kCamera, "1000999$1$0$9", second, "1000004"};
    const bool early = TempTree(other)->GetRootItem() == nullptr;
    popup.SetChannels(channels);
    if (early) {
        EXPECT_TRUE(channels.empty()) << "kept until the tree exists";
    }
    ASSERT_TRUE(WaitFor([&] {
        TreeItem* top = TempTree(other)->GetRootItem();
        return top && top->childCount() == 2;
    })) << "early "
        << early;
    TreeItem* top = TempTree(other)->GetRootItem();
    EXPECT_EQ(QString::fromLatin1(second), top->child(0)->GetId()) << "the last one inserted is on top";
    EXPECT_EQ(QString::fromLatin1(kCamera), top->child(1)->GetId());
    EXPECT_EQ(QStringLiteral("Main Entrance"), top->child(1)->GetName());
    EXPECT_EQ(1, top->child(1)->GetUnitType());
    EXPECT_TRUE(top->child(1)->IsVideoChannel());
    EXPECT_EQ(QStringLiteral("tempTree"), top->data(0));

    // A new list replaces the items.
    std::vector<std::string> one{kCamera};
    popup.SetChannels(one);
    ASSERT_EQ(1, top->childCount());
    EXPECT_EQ(QString::fromLatin1(kCamera), top->child(0)->GetId());

    // The module's view and the pop-up's follow each other inside the choosing call.
    ASSERT_TRUE(WaitFor([&] { return TVWallEditorProbe::State(*other).CurTVWallId() == 1 && Canvas(other)->Screens().size() == 4; }));
    editor->SwitchTVWall(2, true);
    EXPECT_EQ(2, TVWallEditorProbe::State(*other).CurTVWallId()) << "switched inside the call";
    ASSERT_TRUE(WaitFor([&] { return TVWallEditorProbe::Thumbs(*editor).Tasks().contains(21) && TVWallEditorProbe::Thumbs(*other).Tasks().contains(21); }));
    other->SelectTaskFromThumb(21, true);
    EXPECT_EQ(21, TVWallEditorProbe::State(*other).CurTaskId());
    EXPECT_EQ(21, TVWallEditorProbe::State(*editor).CurTaskId()) << "chosen inside the call";
    other->SwitchTVWall(1, true);
    EXPECT_EQ(1, TVWallEditorProbe::State(*editor).CurTVWallId());
    popup.UnInitModule();
}

// Offline, a stored task chosen from the task chooser goes to the wall by the
// send button; its answer enables the start box, which starts it on the wall.
TEST_F(EditorSim, ASentStoredTaskEnablesStart)
{
    ASSERT_FALSE(TVWallEditorProbe::State(*editor).IsOnline());
    ASSERT_TRUE(WaitFor([&] { return TVWallEditorProbe::Thumbs(*editor).Tasks().contains(11); }));
    QTest::mouseClick(TaskListButton(editor), Qt::LeftButton);
    ASSERT_TRUE(ListArea(editor)->isVisible());
    QScreenThumbnail* tile = TVWallEditorProbe::Thumbs(*editor).Tasks().value(11);
    ASSERT_NE(nullptr, tile);
    ASSERT_TRUE(tile->isVisible());
    tile->Picture()->click();
    EXPECT_TRUE(BusyIndicator(editor)->isVisible()) << "busy while the task's content is fetched";
    ASSERT_TRUE(WaitFor([&] { return TVWallEditorProbe::State(*editor).CurTaskId() == 11; }));
    EXPECT_TRUE(WaitFor([&] { return !BusyIndicator(editor)->isVisible(); })) << "closed when it arrived";
    EXPECT_FALSE(StartBox(editor)->isEnabled());
    QTest::mouseClick(MatrixButton(editor), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return RecordCount() > 0; })) << "sent to the decoder";
    ASSERT_TRUE(WaitFor([&] { return StartBox(editor)->isEnabled(); })) << "604 success";
    const int before = RecordCount();
    QTest::mouseClick(StartBox(editor), Qt::LeftButton);
    EXPECT_TRUE(StartBox(editor)->isChecked());
    EXPECT_EQ(QStringLiteral("task start"), StartBox(editor)->toolTip());
    EXPECT_TRUE(WaitFor([&] { return RecordCount() > before; })) << "the start went to the wall";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// The table header's buttons open the batch popups over their columns: a
// stay time for every row, OSD off for every row, every row deleted.
TEST_F(EditorSim, TheHeaderButtonsOpenTheBatchPopups)
{
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    ASSERT_EQ(2, Model(editor)->rowCount());
    QHeaderView* header = TableView(editor)->horizontalHeader();
    auto clickSection = [&](int section) {
        const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    };
    struct Case {
        int column;
    } cases[] = {{3}, {4}, {5}, {8}};
    for (const Case& k : cases) {
        clickSection(k.column);
        for (int c : {3, 4, 5, 8}) {
            ASSERT_NE(nullptr, BatchPopup(editor, c));
            EXPECT_EQ(c == k.column, BatchPopup(editor, c)->isVisible()) << k.column << " " << c;
        }
    }
    clickSection(3);
    auto* stay = qobject_cast<QMultiDealWithTV*>(BatchPopup(editor, 3));
    ASSERT_NE(nullptr, stay);
    // Centred on the right edge of the column's header, just above the table.
    const int c3 = TableView(editor)->columnViewportPosition(3) + TableView(editor)->columnWidth(3);
    EXPECT_EQ(TableView(editor)->mapTo(editor, QPoint(c3 - stay->width() / 2, 0)).x(), stay->x());
    stay->StayEdit()->setText(QStringLiteral("30"));
    QTest::mouseClick(stay->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(stay->isVisible());
    EXPECT_EQ(QStringLiteral("30"), Cell(0, 3));
    EXPECT_EQ(QStringLiteral("30"), Cell(1, 3));
    EXPECT_TRUE(TVWallEditorProbe::State(*editor).IsModified());

    clickSection(5);
    auto* osd = qobject_cast<QMulitSetOsdEnableDlg*>(BatchPopup(editor, 5));
    ASSERT_NE(nullptr, osd);
    osd->TypeBox()->setCurrentIndex(osd->IsOsdEnable() ? 1 : 0);
    const bool on = osd->IsOsdEnable();
    QTest::mouseClick(osd->OkButton(), Qt::LeftButton);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(on ? 1 : 0, Model(editor)->index(row, 5).data(Qt::UserRole).toInt()) << row;

    clickSection(8);
    auto* remove = qobject_cast<QMultiDeleteTV*>(BatchPopup(editor, 8));
    ASSERT_NE(nullptr, remove);
    QTest::mouseClick(remove->OkButton(), Qt::LeftButton);
    EXPECT_EQ(0, Model(editor)->rowCount());
    EXPECT_FALSE(remove->isVisible());
}

// A click on a stay-time or OSD-text cell opens its line edit; the value is
// checked when the edit ends; a click on the OSD cell toggles it.
TEST_F(EditorSim, TableCellsAreEditedInPlace)
{
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    ASSERT_EQ(1, Model(editor)->rowCount());
    QTVMatrixTableView* table = TableView(editor);
    auto clickCell = [&](int column) {
        const QRect r = table->visualRect(Model(editor)->index(0, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        return qobject_cast<QLineEdit*>(table->indexWidget(Model(editor)->index(0, column)));
    };
    const struct {
        const char* text;
        const char* message; // null: accepted
    } stays[] = {{"9", "Timespan should be within 10-65535!"},
                 {"65536", "Timespan should be within 10-65535!"},
                 {"1a", "Be true that the stay time is Digital"},
                 {"", "Timespan should be within 10-65535!"},
                 {"65535", nullptr},
                 {"10", nullptr}};
    for (const auto& k : stays) {
        QLineEdit* edit = clickCell(3);
        ASSERT_NE(nullptr, edit) << k.text;
        edit->setText(QString::fromLatin1(k.text));
        messages.clear();
        const QString before = Cell(0, 3);
        emit edit->editingFinished();
        if (k.message) {
            ASSERT_TRUE(WaitFor([&] { return !messages.isEmpty(); }, 5000)) << k.text;
            EXPECT_TRUE(messages.first().contains(QLatin1String(k.message))) << messages.first().toStdString();
            EXPECT_EQ(before, Cell(0, 3));
        } else {
            EXPECT_EQ(QString::fromLatin1(k.text), Cell(0, 3));
        }
        EXPECT_EQ(nullptr, table->indexWidget(Model(editor)->index(0, 3)));
    }
    EXPECT_TRUE(TVWallEditorProbe::State(*editor).IsModified());

    const int osd = Model(editor)->index(0, 5).data(Qt::UserRole).toInt();
    clickCell(5);
    EXPECT_EQ(osd ? 0 : 1, Model(editor)->index(0, 5).data(Qt::UserRole).toInt());

    QLineEdit* text = clickCell(6);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(15, text->maxLength());
    text->setText(QStringLiteral("Gate"));
    emit text->editingFinished();
    EXPECT_EQ(QStringLiteral("Gate"), Cell(0, 6));
}

namespace {

const char* const kOneStream = "1000001$1$0$1"; // Roof North: an encoder of one stream

// The combo box a click on a table cell placed there.
QComboBox* ClickCombo(QSetMatrixTaskDlg* editor, int row, int column)
{
    QTVMatrixTableView* table = TableView(editor);
    const QModelIndex index = Model(editor)->index(row, column);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(index).center());
    return qobject_cast<QComboBox*>(table->indexWidget(index));
}

QStringList Items(QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

int StreamOf(QSetMatrixTaskDlg* editor, int row)
{
    TVWallChannel_t c;
    return Canvas(editor)->GetChannel(row, &c) == 0 ? c.subStream : -1;
}

} // namespace

// A click on a stream-type cell offers the three streams; a stream the
// channel's encoder lacks is refused with its message and changes nothing.
TEST_F(EditorSim, TheStreamCellChoosesAStreamTheEncoderHas)
{
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kOneStream)));
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    ASSERT_EQ(2, Model(editor)->rowCount());
    const struct {
        int row;
        int choice; // item index: 0 main, 1 assist, 2 third
        const char* message;
        const char* text;
        int stream;
    } cases[] = {
        {0, 1, "This device has no AssisStream!", "Main Stream", 1},
        {0, 2, "This device has no ThirdStream!", "Main Stream", 1},
        {1, 2, "This device has no ThirdStream!", "Main Stream", 1},
        {1, 1, nullptr, "Assist Stream", 2},
        {1, 0, nullptr, "Main Stream", 1},
    };
    for (const auto& k : cases) {
        QComboBox* combo = ClickCombo(editor, k.row, 4);
        ASSERT_NE(nullptr, combo) << k.row << " " << k.choice;
        EXPECT_EQ((QStringList{"Main Stream", "Assist Stream", "Third Stream"}), Items(combo));
        EXPECT_EQ(Cell(k.row, 4), combo->currentText()) << "the cell's own stream is preselected";
        messages.clear();
        combo->setCurrentIndex(k.choice);
        EXPECT_EQ(nullptr, TableView(editor)->indexWidget(Model(editor)->index(k.row, 4)));
        if (k.message) {
            ASSERT_TRUE(WaitFor([&] { return !messages.isEmpty(); }, 5000)) << k.choice;
            EXPECT_TRUE(messages.first().contains(QLatin1String(k.message))) << messages.first().toStdString();
        } else {
            WaitFor([] { return false; }, 400);
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(QString::fromLatin1(k.text), Cell(k.row, 4)) << k.row << " " << k.choice;
        EXPECT_EQ(QString::fromLatin1(k.text), Model(editor)->item(k.row, 4)->toolTip());
        EXPECT_EQ(k.stream, StreamOf(editor, k.row)) << k.row << " " << k.choice;
    }

    // An editor opened on another cell goes without applying its choice.
    QComboBox* first = ClickCombo(editor, 1, 4);
    ASSERT_NE(nullptr, first);
    QDir().mkpath(QStringLiteral(TOLVA_SCREENS_DIR));
    EXPECT_TRUE(module->grab().save(QStringLiteral(TOLVA_SCREENS_DIR "/editor_stream_cell.png")));
    QPointer<QComboBox> gone(first);
    ASSERT_NE(nullptr, ClickCombo(editor, 0, 4));
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(nullptr, TableView(editor)->indexWidget(Model(editor)->index(1, 4)));
    EXPECT_EQ(QStringLiteral("Main Stream"), Cell(1, 4));
    EXPECT_EQ(1, StreamOf(editor, 1));
}

// The preset cell lists the PTZ camera's cached presets once each; a preset
// the camera's new list no longer holds reads "null" when the list arrives.
TEST_F(EditorSim, ThePresetCellOffersTheCamerasPresets)
{
    const char* const kCamera = "1000007$1$0$7"; // Yard PTZ
    ptz.presets[kCamera] = {ptztest::Preset(3, "Gate"), ptztest::Preset(5, "Door"), ptztest::Preset(3, "Gate 2")};
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    EXPECT_TRUE(ptz.calls.contains(QStringLiteral("QueryAllPrePoint(%1)").arg(QLatin1String(kCamera))))
        << "presets asked for the bound camera";
    ASSERT_EQ(1, Model(editor)->rowCount());
    EXPECT_EQ(QStringLiteral("null"), Cell(0, 7));
    auto preset = [&] {
        TVWallChannel_t c;
        return Canvas(editor)->GetChannel(0, &c) == 0 ? c.presetPos : -1;
    };

    QComboBox* combo = ClickCombo(editor, 0, 7);
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ((QStringList{"null", "3", "5"}), Items(combo));
    EXPECT_EQ(0, combo->currentIndex());
    combo->setCurrentIndex(2);
    EXPECT_EQ(nullptr, TableView(editor)->indexWidget(Model(editor)->index(0, 7)));
    EXPECT_EQ(QStringLiteral("5"), Cell(0, 7));
    EXPECT_EQ(5, preset());
    EXPECT_TRUE(TVWallEditorProbe::State(*editor).IsModified());

    combo = ClickCombo(editor, 0, 7);
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ(QStringLiteral("5"), combo->currentText());

    // The camera's list arrives without preset 5: the row reads "null".
    ptz.presets[kCamera] = {ptztest::Preset(3, "Gate")};
    ASSERT_EQ(1u, ptz.listeners.size()) << "the editor listens to the PTZ component";
    ptz.listeners.front()->OnQueryPrePointEx(&ptz, kCamera);
    EXPECT_TRUE(WaitFor([&] { return Cell(0, 7) == QStringLiteral("null"); }, 5000)) << Cell(0, 7).toStdString();

    combo = ClickCombo(editor, 0, 7);
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ((QStringList{"null", "3"}), Items(combo));
    combo->setCurrentIndex(1);
    EXPECT_EQ(QStringLiteral("3"), Cell(0, 7));
    EXPECT_EQ(3, preset());
    combo = ClickCombo(editor, 0, 7);
    ASSERT_NE(nullptr, combo);
    combo->setCurrentIndex(0);
    EXPECT_EQ(QStringLiteral("null"), Cell(0, 7));
    EXPECT_EQ(0, preset());
}

namespace {

// A right-click of real X events on a tree item.
void RightClickItem(QDeviceTreeWnd* tree, TreeItem* item)
{
    tree->LocateItem(item->GetId().toStdString());
    QDeviceTreeCtrl* view = tree->TreeCtrl();
    WaitFor([] { return false; }, 200);
    const QRect r = view->visualRect(view->Model()->IndexFromItem(item));
    ASSERT_FALSE(r.isEmpty());
    // On the label, inside the viewport.
    const QPoint at(std::min(r.right(), view->viewport()->width()) - 5, r.center().y());
    const QPoint global = view->viewport()->mapToGlobal(at);
    ASSERT_TRUE(Xdo("mousemove " + std::to_string(global.x()) + " " + std::to_string(global.y())));
    WaitFor([] { return false; }, 300);
    ASSERT_TRUE(Xdo("click 3"));
}

} // namespace

// The tree's right-click: the display menu of the tree's own action on the top
// department, and the preview menu on an online camera, its stream entries
// following the instant-playback setting.
TEST_F(EditorSim, TheTreeRightClickOffersTheTreeMenuAndThePreviewMenu)
{
    QDeviceTreeWnd* tree = Tree(editor);
    ASSERT_NE(nullptr, TreeRClick(editor)) << "the tree's right-click action";
    TreeItem* top = nullptr;
    for (int i = 0; i < tree->GetRootItem()->childCount() && !top; ++i)
        if (tree->GetRootItem()->child(i)->IsDepartment2())
            top = tree->GetRootItem()->child(i);
    if (!top && tree->GetRootItem()->IsDepartment2())
        top = tree->GetRootItem();
    ASSERT_NE(nullptr, top);
    // The action's menu is modal: closed once it shows.
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* p = QApplication::activePopupWidget()) {
            shown = shown || p == TreeRClick(editor)->Menu();
            p->close();
        }
    });
    closer.start(100);
    RightClickItem(tree, top);
    ASSERT_TRUE(WaitFor([&] { return shown; }, 10000)) << "the display menu";
    QStringList texts;
    for (QAction* a : TreeRClick(editor)->Menu()->actions())
        if (!a->isSeparator() && a->isVisible())
            texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Sort Up"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(TreeMenu(editor)->isVisible()) << "no preview menu on a department";
    closer.stop();

    TreeItem* camera = tree->FindItem(kCamera);
    ASSERT_NE(nullptr, camera);
    const int status = camera->GetStatus();
    ASSERT_NE(0, status);
    QMenu* menu = TreeMenu(editor);
    const struct {
        bool instant;
        int status;
        bool shown, otherStreams;
    } cases[] = {{false, status, true, true}, {true, status, true, false}, {false, 0, false, false}};
    for (const auto& c : cases) {
        ASSERT_EQ(0, editor->ChangeConfigInfo(c.instant));
        camera->SetStatus(c.status);
        RightClickItem(tree, camera);
        EXPECT_EQ(c.shown, WaitFor([&] { return menu->isVisible(); }, c.shown ? 10000 : 600))
            << "instant " << c.instant << " status " << c.status;
        if (c.shown) {
            const QList<QAction*> top = menu->actions();
            ASSERT_EQ(2, top.size());
            EXPECT_TRUE(top[0]->isEnabled()) << "\"Open Video\": the preview shows nothing";
            EXPECT_FALSE(top[1]->isEnabled()) << "\"Close Video\"";
            const QList<QAction*> streams = top[0]->menu()->actions();
            ASSERT_EQ(3, streams.size());
            EXPECT_TRUE(streams[0]->isEnabled());
            EXPECT_EQ(c.otherStreams, streams[1]->isEnabled());
            EXPECT_EQ(c.otherStreams, streams[2]->isEnabled());
        }
        menu->close();
    }
    camera->SetStatus(status);
}

// Deleting a row keeps a sensible current row: the new last row after the
// last one went, the row that moved up after another one went.
TEST_F(EditorSim, ADeletedRowLeavesTheNextRowCurrent)
{
    for (const char* id : {kCamera, "1000002$1$0$1", kOneStream})
        ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(id))) << id;
    ASSERT_EQ(3, Model(editor)->rowCount());
    QTVMatrixTableView* table = TableView(editor);
    const struct {
        int current;   // the row deleted
        int rowsAfter; // rows left
        int nowCurrent;
        const char* first; // channel name of row 0 afterwards
    } cases[] = {{2, 2, 1, "Main Entrance"}, {0, 1, 0, nullptr}, {0, 0, -1, nullptr}};
    for (const auto& c : cases) {
        table->setCurrentIndex(Model(editor)->index(c.current, 2));
        editor->OnTableViewOperatorClick(3, c.current);
        ASSERT_EQ(c.rowsAfter, Model(editor)->rowCount()) << c.current;
        EXPECT_EQ(c.nowCurrent, table->currentIndex().row()) << "after deleting row " << c.current;
        if (c.nowCurrent >= 0) {
            EXPECT_EQ(Model(editor)->columnCount() - 1, table->currentIndex().column());
        }
        if (c.first) {
            EXPECT_EQ(QLatin1String(c.first), Cell(0, 2));
        }
    }
    EXPECT_TRUE(TVWallEditorProbe::State(*editor).IsModified());
}

namespace {

std::string Unhex(const std::string& hex)
{
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// The channel element of a window document the editor sent, from its id to its end.
std::string ChannelIn(const std::string& doc, const std::string& channelId)
{
    const size_t at = doc.find("id=\"" + channelId + "\"");
    return at == std::string::npos ? std::string() : doc.substr(at, doc.find('>', at) - at);
}

} // namespace

// Online, each edit of the channel table reaches the selected window's
// channel list in the drawing and then the wall: the stay-time cell, the OSD
// text (sent from the last row only), the batch stay time and OSD, a deleted
// row, the batch delete and the delete of the only row, which clear the
// window on the wall.
TEST_F(EditorSim, OnlineTableEditsReachTheDrawingAndTheWall)
{
    // Bound offline: online a binding replaces the window's channels.
    const std::string second = "1000002$1$0$1";
    for (const std::string& id : {std::string(kCamera), second, std::string(kOneStream)})
        ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromStdString(id))) << id;
    ASSERT_EQ(3, Model(editor)->rowCount());
    QTest::mouseClick(ModelLineButton(editor), Qt::LeftButton);
    ASSERT_TRUE(TVWallEditorProbe::State(*editor).IsOnline());
    ASSERT_TRUE(WaitFor([&] { return module->PendingSequences().empty(); })) << "the whole layout's answer";
    int screenId = 0, wnd = 0;
    ASSERT_EQ(0, Canvas(editor)->GetCurSelWnd(&screenId, &wnd));
    QTVMatrixTableView* table = TableView(editor);
    auto drawn = [&](int row) {
        TVWallChannel_t c;
        c.channelId = "none";
        Canvas(editor)->GetChannel(row, &c);
        return c;
    };
    auto edit = [&](int row, int column, const QString& text) {
        const QRect r = table->visualRect(Model(editor)->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        auto* line = qobject_cast<QLineEdit*>(table->indexWidget(Model(editor)->index(row, column)));
        ASSERT_NE(nullptr, line) << row << " " << column;
        line->setText(text);
        emit line->editingFinished();
    };
    // The first window document sent since the records were cleared.
    auto firstSent = [&] {
        const std::vector<std::string> sent = Records(1, 1);
        return sent.empty() ? std::string() : Unhex(Field(sent.front(), "doc"));
    };

    sim.command("tvwall clear-records");
    ASSERT_NO_FATAL_FAILURE(edit(0, 3, QStringLiteral("30")));
    EXPECT_EQ(30, drawn(0).timeSpan);
    std::string doc = firstSent();
    EXPECT_NE(std::string::npos, ChannelIn(doc, kCamera).find("timeSpan=\"30\"")) << doc;

    // The same stay time again and an OSD text of a middle row send nothing:
    // the next document sent is the last row's OSD text, with both texts.
    sim.command("tvwall clear-records");
    ASSERT_NO_FATAL_FAILURE(edit(0, 3, QStringLiteral("30")));
    ASSERT_NO_FATAL_FAILURE(edit(1, 6, QStringLiteral("Gate")));
    EXPECT_EQ("Gate", drawn(1).OsdText);
    ASSERT_NO_FATAL_FAILURE(edit(2, 6, QStringLiteral("Yard")));
    EXPECT_EQ("Yard", drawn(2).OsdText);
    doc = firstSent();
    EXPECT_NE(std::string::npos, ChannelIn(doc, kOneStream).find("OsdText=\"Yard\"")) << doc;
    EXPECT_NE(std::string::npos, ChannelIn(doc, second).find("OsdText=\"Gate\"")) << doc;

    QHeaderView* header = table->horizontalHeader();
    auto popup = [&](int column) {
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
        return BatchPopup(editor, column);
    };
    sim.command("tvwall clear-records");
    auto* stay = qobject_cast<QMultiDealWithTV*>(popup(3));
    ASSERT_NE(nullptr, stay);
    stay->StayEdit()->setText(QStringLiteral("45"));
    QTest::mouseClick(stay->OkButton(), Qt::LeftButton);
    doc = firstSent();
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(45, drawn(row).timeSpan) << row;
        EXPECT_NE(std::string::npos, ChannelIn(doc, drawn(row).channelId).find("timeSpan=\"45\"")) << doc;
    }

    sim.command("tvwall clear-records");
    auto* osd = qobject_cast<QMulitSetOsdEnableDlg*>(popup(5));
    ASSERT_NE(nullptr, osd);
    osd->TypeBox()->setCurrentIndex(osd->IsOsdEnable() ? 1 : 0);
    const bool on = osd->IsOsdEnable();
    QTest::mouseClick(osd->OkButton(), Qt::LeftButton);
    doc = firstSent();
    const std::string flag = on ? "enableOsd=\"true\"" : "enableOsd=\"false\"";
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(on, drawn(row).enableOsd) << row;
        EXPECT_NE(std::string::npos, ChannelIn(doc, drawn(row).channelId).find(flag)) << doc;
    }

    // The middle row deleted: the drawing and the wall keep the other two.
    sim.command("tvwall clear-records");
    table->setCurrentIndex(Model(editor)->index(1, 2));
    editor->OnTableViewOperatorClick(3, 1);
    EXPECT_EQ(kCamera, drawn(0).channelId);
    EXPECT_EQ(kOneStream, drawn(1).channelId);
    EXPECT_EQ("none", drawn(2).channelId);
    doc = firstSent();
    EXPECT_FALSE(ChannelIn(doc, kCamera).empty()) << doc;
    EXPECT_FALSE(ChannelIn(doc, kOneStream).empty()) << doc;
    EXPECT_TRUE(ChannelIn(doc, second).empty()) << doc;

    // The batch delete, and the delete of an only row, clear the window on the wall.
    auto cleared = [&] {
        const std::vector<std::string> clears = Records(2, 1);
        return clears.size() == 1 && Field(clears[0], "screen") == std::to_string(screenId) &&
               Field(clears[0], "window") == std::to_string(wnd);
    };
    sim.command("tvwall clear-records");
    auto* remove = qobject_cast<QMultiDeleteTV*>(popup(8));
    ASSERT_NE(nullptr, remove);
    QTest::mouseClick(remove->OkButton(), Qt::LeftButton);
    EXPECT_EQ(0, Model(editor)->rowCount());
    EXPECT_EQ("none", drawn(0).channelId);
    EXPECT_TRUE(cleared()) << RecordCount();

    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    ASSERT_FALSE(Records(1, 1).empty());
    sim.command("tvwall clear-records");
    table->setCurrentIndex(Model(editor)->index(0, 2));
    editor->OnTableViewOperatorClick(3, 0);
    EXPECT_EQ(0, Model(editor)->rowCount());
    EXPECT_EQ("none", drawn(0).channelId);
    EXPECT_TRUE(cleared()) << RecordCount();
}

namespace {

const char* const kNoRightCamera = "1000001$1$0$4"; // Roof West

// The demo camera "Roof West" without any right of the operator.
class EditorNoRightSim : public EditorSim {
protected:
    std::string OrgPath() override
    {
        const std::string path = tvwalltest::Org();
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string org = ss.str();
        const std::string channel = std::string("<Channel id=\"") + kNoRightCamera + "\" name=\"Roof West\"";
        const size_t at = org.find(channel);
        EXPECT_NE(std::string::npos, at);
        const size_t rights = org.find("rights=\"", at);
        org.replace(rights, org.find('"', rights + 8) - rights + 1, "rights=\"0\"");
        std::ofstream(path) << org;
        return path;
    }
};

// With the device management servers logged in, which report device states.
// Their registration stays for the process: these tests come last.
class EditorDmsSim : public EditorSim {
protected:
    void SetUp() override
    {
        Pavo::RegisterServerMgrModule();
        EditorSim::SetUp();
        if (HasFatalFailure())
            return;
        auto* mgr = dynamic_cast<Pavo::ServerMgrMdl*>(
            static_cast<Pavo::PavoEntityImpl*>(entity)->GetServerModule(Pavo::PAVO_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, mgr);
        ASSERT_TRUE(WaitFor(
            [&] {
                qbx::DRef<Pavo::ServerClientMdl> m = mgr->DmsModuleOf("dms-01");
                auto* dms = dynamic_cast<Pavo::DMSClientMdl*>(m.get());
                return dms && dms->IsLoggedIn("dms-01");
            },
            20000));
    }
};

} // namespace

// The editor follows the device information: a decoder that goes offline and
// back shows it on the screens it drives, in the drawing and the switch dialog.
TEST_F(EditorDmsSim, ADecoderStatusChangeReachesItsScreens)
{
    auto online = [&](QGraphicConfigWnd* canvas, const std::string& decoder, bool want) {
        return WaitFor(
            [&] {
                int n = 0;
                for (const auto& s : canvas->Screens()) {
                    QCommonScreenDlg* dlg = canvas->FindScreenDlg(s.first);
                    if (!dlg || dlg->DecoderId() != decoder)
                        continue;
                    if (dlg->IsOnline() != want)
                        return false;
                    ++n;
                }
                return n > 0;
            },
            20000);
    };
    QGraphicConfigWnd* switchCanvas = ScreenSwitchDlg(editor)->Canvas();
    ASSERT_TRUE(online(Canvas(editor), "1000003", true));
    for (int status : {0, 1}) {
        for (const char* peer : {"dms-01", "dms-02"})
            sim.command(std::string("peer ") + peer + " device-status 1000003 " + std::to_string(status));
        EXPECT_TRUE(online(Canvas(editor), "1000003", status == 1)) << "status " << status;
        EXPECT_TRUE(online(switchCanvas, "1000003", status == 1)) << "status " << status;
        EXPECT_TRUE(online(Canvas(editor), "1000030", true)) << "the other decoder's screen";
    }
}

// Binding asks no right of the operator: the platform decides what a decoder
// may show; the page call binds a channel of the organisation whatever the
// operator's rights on it, without a message.
TEST_F(EditorNoRightSim, AChannelWithoutTheLiveRightIsStillBound)
{
    ASSERT_FALSE(device->IsRight(kNoRightCamera, 1, 1)) << "the fixture takes the right away";
    ASSERT_TRUE(device->IsRight(kCamera, 1, 1));
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kNoRightCamera)));
    ASSERT_EQ(1, Model(editor)->rowCount());
    EXPECT_EQ(QStringLiteral("Roof West"), Cell(0, 2));
    WaitFor([] { return false; }, 400);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// Online, splitting a split screen from the tool bar tells the wall the new
// split count at once (screen operation 3, window 0); offline it sends nothing.
TEST_F(EditorSim, OnlineASplitFromTheToolBarGoesToTheDecoder)
{
    QCommonScreenDlg* screen = Canvas(editor)->FindScreenDlg(3);
    ASSERT_NE(nullptr, screen);
    auto* four = editor->findChild<QPushButton*>(QStringLiteral("m_btnOpenWnd_4"));
    auto* nine = editor->findChild<QPushButton*>(QStringLiteral("m_btnOpenWnd_9"));
    ASSERT_TRUE(four && nine);
    QTest::mouseClick(screen->Grid(), Qt::LeftButton, {}, screen->Grid()->rect().center());
    ASSERT_EQ(3, Canvas(editor)->CurScreen());
    ASSERT_TRUE(four->isEnabled());
    QTest::mouseClick(four, Qt::LeftButton);
    EXPECT_EQ(4, screen->GetSplitNum());
    WaitFor([] { return false; }, 500);
    EXPECT_EQ(0, RecordCount()) << "offline: nothing is sent";

    QTest::mouseClick(ModelLineButton(editor), Qt::LeftButton);
    ASSERT_TRUE(TVWallEditorProbe::State(*editor).IsOnline());
    ASSERT_TRUE(WaitFor([&] { return module->PendingSequences().empty(); })) << "the whole layout's answer";
    sim.command("tvwall clear-records");
    QTest::mouseClick(screen->Grid(), Qt::LeftButton, {}, screen->Grid()->rect().center());
    ASSERT_EQ(3, Canvas(editor)->CurScreen());
    QTest::mouseClick(nine, Qt::LeftButton);
    const std::vector<std::string> split = Records(3, 1);
    ASSERT_EQ(1u, split.size());
    EXPECT_EQ("9", Field(split[0], "split")) << split[0];
    EXPECT_EQ("0", Field(split[0], "window")) << split[0];
    EXPECT_EQ("1000030", Field(split[0], "decoder")) << split[0];
}

// The count buttons follow the ability of the clicked screen; an open-window
// screen reports its limit when full and for a custom count over it; in multi
// operation every checked screen gets the count its kind allows.
TEST_F(EditorSim, TheCountButtonsFollowTheScreenAndReportItsLimits)
{
    QGraphicConfigWnd* canvas = Canvas(editor);
    auto click = [&](int id) {
        QCommonScreenDlg* s = canvas->FindScreenDlg(id);
        QTest::mouseClick(s->Grid(), Qt::LeftButton, {}, s->Grid()->rect().center());
        ASSERT_EQ(id, canvas->CurScreen());
    };
    auto button = [&](const char* name) { return editor->findChild<QPushButton*>(QLatin1String(name)); };
    const char* const names[] = {"m_btnOpenWnd_1",  "m_btnOpenWnd_4",  "m_btnOpenWnd_6",
                                 "m_btnOpenWnd_8",  "m_btnOpenWnd_9",  "m_btnOpenWnd_16",
                                 "m_btnOpenWnd_36", "m_btnOpenWnd_64", "m_btnCustomNum"};
    const struct {
        int screen;
        const char* enabled; // one letter per button of names: y enabled
    } kinds[] = {{1, "yynnyynny"}, {3, "yynnynnnn"}};
    for (const auto& k : kinds) {
        click(k.screen);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(k.enabled[i] == 'y', button(names[i])->isEnabled()) << "screen " << k.screen << " " << names[i];
    }

    click(1);
    QCommonScreenDlg* first = canvas->FindScreenDlg(1);
    const int limit = first->MaxOpenWnds();
    ASSERT_GT(limit, 1);
    QTest::mouseClick(button("m_btnOpenWnd_16"), Qt::LeftButton);
    EXPECT_EQ(std::min(16, limit), first->OpenWndCount());
    EXPECT_TRUE(TVWallEditorProbe::State(*editor).IsModified());
    if (first->OpenWndCount() == limit) {
        messages.clear();
        QTest::mouseClick(button("m_btnOpenWnd_1"), Qt::LeftButton);
        EXPECT_TRUE(WaitFor([&] { return !messages.isEmpty(); }));
        EXPECT_TRUE(messages.value(0).trimmed().startsWith(QStringLiteral("the max open wnd of the screen is %1.").arg(limit) + QLatin1Char(' ')))
        << messages.value(0).toStdString();
        EXPECT_EQ(limit, first->OpenWndCount()) << "nothing more opens";
    }
    messages.clear();
    editor->setMatrixOpenNum(limit, 2); // from the custom count dialog
    EXPECT_TRUE(WaitFor([&] { return !messages.isEmpty(); }));
    EXPECT_TRUE(messages.value(0).trimmed().startsWith(QStringLiteral("The open num should not bigger than %1.").arg(limit) + QLatin1Char(' ')))
        << messages.value(0).toStdString();

    // Multi operation: the open-window screen and the split screen, checked, each take four.
    QTest::mouseClick(button("m_btnOperator"), Qt::LeftButton);
    ASSERT_TRUE(button("m_btnOperator")->isChecked());
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(button(names[i])->isEnabled()) << names[i] << " in multi operation";
    for (int id : {2, 3}) {
        auto* sel = canvas->FindScreenDlg(id)->findChild<QCheckBox*>(QStringLiteral("m_chSel"));
        ASSERT_NE(nullptr, sel);
        ASSERT_TRUE(sel->isVisible()) << "screen check boxes show in multi operation";
        sel->click();
        ASSERT_TRUE(canvas->FindScreenDlg(id)->IsScreenChecked());
    }
    messages.clear();
    QTest::mouseClick(button("m_btnOpenWnd_4"), Qt::LeftButton);
    EXPECT_EQ(4, canvas->FindScreenDlg(2)->OpenWndCount());
    EXPECT_EQ(4, canvas->FindScreenDlg(3)->GetSplitNum());
    EXPECT_EQ(std::min(16, limit), first->OpenWndCount()) << "an unchecked screen keeps its windows";
    WaitFor([] { return false; }, 300);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    QTest::mouseClick(button("m_btnOperator"), Qt::LeftButton);
    EXPECT_FALSE(canvas->FindScreenDlg(2)->IsScreenChecked()) << "leaving multi operation unchecks the screens";
}

// A screen's clear button asks first; the page call takes the default stream
// type by the number of streams the encoder has.
TEST_F(EditorSim, ThePageCallTakesTheDefaultStreamTheEncoderHas)
{
    answer.stop(); // this test answers the questions with OK
    QStringList seen;
    QTimer ok;
    QObject::connect(&ok, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || qobject_cast<QTaskSaveDlg*>(modal))
            return;
        QStringList texts;
        for (QLabel* l : modal->findChildren<QLabel*>())
            texts << l->text();
        seen << texts.join(QLatin1Char(' ')).trimmed();
        modal->accept();
    });
    ok.start(100);
    QGraphicConfigWnd* canvas = Canvas(editor);
    QCommonScreenDlg* second = canvas->FindScreenDlg(2);
    QTest::mouseClick(second->Grid(), Qt::LeftButton, {}, second->Grid()->rect().center());
    ASSERT_EQ(2, canvas->CurScreen());
    // The screen's own clear button asks first.
    auto* clear = second->findChild<QPushButton*>(QStringLiteral("m_btnClear"));
    ASSERT_NE(nullptr, clear);
    clear->click();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(seen[0].startsWith(QStringLiteral("Are you sure to clear the information of this screen?")))
        << seen[0].toStdString();

    QCommonScreenDlg* first = canvas->FindScreenDlg(1);
    QTest::mouseClick(first->Grid(), Qt::LeftButton, {}, first->Grid()->rect().center());
    ASSERT_EQ(1, canvas->CurScreen());
    const struct {
        int defaultStream;
        const char* channel;
        const char* shown;
    } cases[] = {
        {2, kOneStream, "Main Stream"}, // one stream: the main one
        {2, kCamera, "Assist Stream"},
        {3, kCamera, "Main Stream"}, // two streams: no third
        {5, kCamera, "Main Stream"}, // the local signal only for a decoder of type 301
        {1, kCamera, "Main Stream"},
    };
    int row = Model(editor)->rowCount();
    for (const auto& c : cases) {
        TVWallChannelRules::SetDefaultStreamType(c.defaultStream);
        seen.clear();
        ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(c.channel))) << c.channel;
        ASSERT_EQ(row + 1, Model(editor)->rowCount());
        EXPECT_EQ(QString::fromLatin1(c.shown), Cell(row, 4)) << c.defaultStream << " " << c.channel;
        EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('|')).toStdString();
        ++row;
    }
    TVWallChannelRules::SetDefaultStreamType(1);
}

// With unsaved changes, picking another wall asks first: Cancel keeps the
// wall and the bound channel, OK moves to the picked wall.
TEST_F(EditorSim, PickingAnotherWallWithChangesAsksFirst)
{
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    ASSERT_TRUE(TVWallEditorProbe::State(*editor).IsModified());
    const auto pick = [&](int wallId) {
        WallListButton(editor)->click();
        QScreenThumbnail* tile = TVWallEditorProbe::Thumbs(*editor).Walls().value(wallId);
        ASSERT_NE(nullptr, tile);
        tile->Picture()->click();
    };
    messages.clear();
    pick(1);
    EXPECT_TRUE(messages.isEmpty()) << "the current wall is picked again: nothing is asked";
    pick(2);
    ASSERT_EQ(1, messages.size());
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Task has been modified,give up or not"))) << messages[0].toStdString();
    EXPECT_EQ(1, TVWallEditorProbe::State(*editor).CurTVWallId()) << "Cancel keeps the wall";
    EXPECT_EQ(1, Model(editor)->rowCount());
    EXPECT_TRUE(TVWallEditorProbe::State(*editor).IsModified());

    answer.stop();
    QTimer ok;
    QObject::connect(&ok, &QTimer::timeout, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->accept();
    });
    ok.start(100);
    pick(2);
    EXPECT_EQ(2, TVWallEditorProbe::State(*editor).CurTVWallId()) << "OK gives the changes up";
    EXPECT_FALSE(TVWallEditorProbe::State(*editor).IsModified());
    EXPECT_EQ(0, Model(editor)->rowCount());
}

// Tasks added, renamed and deleted by another view reach the task thumbnails
// with a notice each.
TEST_F(EditorSim, TasksChangedElsewhereReachTheThumbnailsWithANotice)
{
    QNotifyDlg* box = NotifyDlg(editor);
    ASSERT_NE(nullptr, box);
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    Canvas(editor)->SaveTaskToComponent();
    const int id = task.AddTask("From elsewhere", 1, "", &notices);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(WaitFor([&] { return TVWallEditorProbe::Thumbs(*editor).Tasks().contains(id); }));
    EXPECT_TRUE(WaitFor([&] { return box->Notices().contains(QStringLiteral("add TvWall task!")) ||
                                      box->CurrentNotice() == QStringLiteral("add TvWall task!"); }));
    ASSERT_EQ(0, task.ModifyTaskBaseInfo(id, "Renamed elsewhere", 0, &notices));
    EXPECT_TRUE(WaitFor([&] {
        QScreenThumbnail* t = TVWallEditorProbe::Thumbs(*editor).Tasks().value(id);
        int got = 0;
        QString text;
        if (t)
            t->GetScreenInfo(&got, &text);
        return text == QStringLiteral("Renamed elsewhere");
    }));
    EXPECT_TRUE(WaitFor([&] { return box->Notices().contains(QStringLiteral("Modify TvWall task!")) ||
                                      box->CurrentNotice() == QStringLiteral("Modify TvWall task!"); }));
    ASSERT_EQ(0, task.DeleteTask(id, &notices));
    EXPECT_TRUE(WaitFor([&] { return !TVWallEditorProbe::Thumbs(*editor).Tasks().contains(id); }));
    EXPECT_TRUE(WaitFor([&] { return box->Notices().contains(QStringLiteral("Delete TvWall task!")) ||
                                      box->CurrentNotice() == QStringLiteral("Delete TvWall task!"); }));
}

// The batch stream type sets the rows whose encoder has the stream and queues
// one notice for the others; the one-key set gives every row its stay time;
// rows move up and down, the first never further up, the last never further down.
TEST_F(EditorSim, BatchStreamOneKeySetAndMovesChangeTheRows)
{
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kOneStream)));
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    ASSERT_EQ(2, Model(editor)->rowCount());
    QHeaderView* header = TableView(editor)->horizontalHeader();
    const int x = header->sectionViewportPosition(4) + header->sectionSize(4) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    auto* streams = qobject_cast<QMultiSetStreamTypeDlgTV*>(BatchPopup(editor, 4));
    ASSERT_NE(nullptr, streams);
    ASSERT_TRUE(streams->isVisible());
    streams->Box()->setCurrentIndex(streams->Box()->findData(2));
    QNotifyDlg* box = NotifyDlg(editor);
    QTest::mouseClick(streams->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(streams->isVisible());
    EXPECT_EQ(QStringLiteral("Main Stream"), Cell(0, 4)) << "one stream only: the row keeps its text";
    EXPECT_EQ(QStringLiteral("assist stream"), Cell(1, 4));
    const QStringList queued = box->Notices();
    EXPECT_TRUE(queued.contains(QStringLiteral("Some devices have not set sub stream!")))
        << queued.join(QLatin1Char('|')).toStdString();

    auto* set = editor->findChild<QPushButton*>(QStringLiteral("m_btnSet"));
    auto* onekey = editor->findChild<QOneKeyChangeDlg*>();
    ASSERT_TRUE(set && onekey);
    QTest::mouseClick(set, Qt::LeftButton);
    ASSERT_TRUE(onekey->isVisible());
    onekey->StreamBox()->setCurrentIndex(onekey->StreamBox()->findData(1));
    onekey->StayEdit()->setText(QStringLiteral("45"));
    QTest::mouseClick(onekey->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(onekey->isVisible());
    EXPECT_FALSE(set->isChecked());
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(QStringLiteral("45"), Cell(row, 3)) << row;
        EXPECT_EQ(QStringLiteral("main stream"), Cell(row, 4)) << row;
    }
    EXPECT_EQ(45, TVWallChannelRules::DefaultStayTime());

    const QString first = Cell(0, 2), second = Cell(1, 2);
    ASSERT_NE(first, second);
    TableView(editor)->selectRow(0);
    editor->OnBnClickedMoveUp();
    EXPECT_EQ(first, Cell(0, 2)) << "the first row stays first";
    editor->OnBnClickedMoveDown();
    EXPECT_EQ(second, Cell(0, 2));
    EXPECT_EQ(first, Cell(1, 2));
    TableView(editor)->selectRow(1);
    editor->OnBnClickedMoveDown();
    EXPECT_EQ(first, Cell(1, 2)) << "the last row stays last";
    editor->OnBnClickedMoveUp();
    EXPECT_EQ(first, Cell(0, 2));
    // The popup kept its values as the defaults in "Localcfg.ini": back to the usual ones.
    onekey->SaveDefaults(1, QStringLiteral("10"));
    TVWallChannelRules::SetDefaultStreamType(1);
    TVWallChannelRules::SetDefaultStayTime(10);
}

// Clearing every screen asks first: Cancel keeps the bound channel, OK empties
// the table, gives each open-window screen its one window and releases the
// multi-operation and lock buttons; a new layout is not marked modified.
TEST_F(EditorSim, ClearingAllScreensAsksAndLeavesTheDefaultWindows)
{
    ASSERT_EQ(0, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    auto* clean = editor->findChild<QPushButton*>(QStringLiteral("m_btnClean"));
    auto* oper = editor->findChild<QPushButton*>(QStringLiteral("m_btnOperator"));
    auto* lock = editor->findChild<QPushButton*>(QStringLiteral("m_btnLock"));
    ASSERT_TRUE(clean && oper && lock);
    messages.clear();
    QTest::mouseClick(clean, Qt::LeftButton);
    ASSERT_EQ(1, messages.size());
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Are you sure to clear the information of every screen?")))
        << messages[0].toStdString();
    EXPECT_EQ(1, Model(editor)->rowCount()) << "Cancel keeps the channel";

    answer.stop();
    QTimer ok;
    QObject::connect(&ok, &QTimer::timeout, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->accept();
    });
    ok.start(100);
    QTest::mouseClick(oper, Qt::LeftButton);
    QTest::mouseClick(lock, Qt::LeftButton);
    ASSERT_TRUE(oper->isChecked() && lock->isChecked());
    QTest::mouseClick(clean, Qt::LeftButton);
    EXPECT_EQ(0, Model(editor)->rowCount());
    EXPECT_FALSE(oper->isChecked());
    EXPECT_FALSE(lock->isChecked());
    EXPECT_FALSE(TVWallEditorProbe::State(*editor).IsModified()) << "a new layout";
    for (int id : {1, 2, 4})
        EXPECT_EQ(1, Canvas(editor)->FindScreenDlg(id)->OpenWndCount()) << "screen " << id;
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(0, RecordCount()) << "offline: nothing is sent";
}

// A screen chosen by its title has no selected window: the double click in the
// tree says so, the page call refuses without a message.
TEST_F(EditorSim, AScreenWithoutASelectedWindowTakesNoChannel)
{
    QGraphicConfigWnd* canvas = Canvas(editor);
    TreeItem* item = Tree(editor)->FindItem(kCamera);
    ASSERT_NE(nullptr, item);
    QCommonScreenDlg* screen = canvas->FindScreenDlg(2);
    auto* title = screen->findChild<QCommonTitleDlg*>();
    ASSERT_NE(nullptr, title);
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(20, title->height() / 2));
    ASSERT_EQ(2, canvas->CurScreen());
    ASSERT_LT(screen->GetSelectedWnd(), 0);
    messages.clear();
    editor->OnItemDbClicked(item, Tree(editor));
    ASSERT_TRUE(WaitFor([&] { return !messages.isEmpty(); }, 2000));
    EXPECT_TRUE(messages[0].trimmed().startsWith(QStringLiteral("please selsct a Screen"))) << messages[0].toStdString();
    EXPECT_EQ(0, Model(editor)->rowCount());
    messages.clear();
    EXPECT_EQ(-1, module->BoundChnlToWnd(QString::fromLatin1(kCamera)));
    WaitFor([] { return false; }, 400);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(0, Model(editor)->rowCount());
    EXPECT_FALSE(TVWallEditorProbe::State(*editor).IsModified());
}
