// The TV-wall task editor on a component without a platform: its form, the
// module's operation results and pending sends, binding refusals and names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "tests/fakes/ListenerCount.h"
#include "tests/fakes/PictureLook.h"
#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/tvwall/QEyeControlDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QListShowArea.h"
#include "ui/tvwall/QOneKeyChangeDlg.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QTVMatrixTableView.h"
#include "ui/tvwall/QTVMatrixTaskCtrl.h"
#include "ui/tvwall/QTaskSaveDlg.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/QThumbnailButton.h"
#include "ui/tvwall/QTVPushButton.h"
#include "tests/ui_tvwall/EditorParts.h"
#include "tests/ui_tvwall/EditorProbe.h"

using namespace Wyn;
using namespace tvwalltest;

TEST(TvWallEditor, FormNamesAndTexts)
{
    QSetMatrixTaskDlg dlg(nullptr, 0);
    dlg.resize(1094, 560);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(QStringLiteral("QSetMatrixTaskDlg"), dlg.objectName());
    EXPECT_EQ(QStringLiteral("savetask"), SaveButton(&dlg)->text());
    EXPECT_EQ(QStringLiteral("matrix"), MatrixButton(&dlg)->text());
    EXPECT_TRUE(SaveButton(&dlg)->isVisible());
    EXPECT_GT(SaveButton(&dlg)->width(), 30);
    EXPECT_FALSE(StartBox(&dlg)->isEnabled());
    EXPECT_EQ(9, Model(&dlg)->columnCount());
}

// Operation results as the module turns them into notices: sends are followed
// only by their sequence, 1000531 counts as success, parse errors name the error.
TEST(TvWallEditor, OperationResultsBecomeNotices)
{
    QTVMatrixTaskCtrl module(nullptr, 0);
    QSignalSpy notices(&module, &QTVMatrixTaskCtrl::sgnShowNotify);
    const QString parse = QCommon::CovertErrorNameByType(-3);
    const struct {
        int op, result, seq;
        const char* text; // null: no notice
    } cases[] = {
        {604, 1, 7, nullptr}, // a send this module did not start
        {602, 1, 0, "Fail to get tvwall list"},
        {602, 1000531, 0, nullptr},
        {603, 2, 0, "Fail to get tvwall config"},
        {608, 1, 0, "Fail to switch screen!"},
        {612, 1, 0, "Fail to get TVWall Task list"},
        {613, 3, 0, "Fail to get tvwall task info"},
        {615, 1, 0, "Fail to modify task baseinfo"},
        {11, 6, 0, "Fail to parse tvwall project xml!"},
        {11, 7, 0, "Fail to get tvwall project info!"},
        {12, 1, 0, "Fail to save tvwall task info"},
        {614, 1, 0, nullptr},
        {8, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        notices.clear();
        module.OnTaskNotify(c.op, c.result, c.seq, 1);
        if (!c.text) {
            EXPECT_TRUE(notices.isEmpty() || notices.first().first().toString().isEmpty()) << c.op << " " << c.result;
            continue;
        }
        ASSERT_EQ(1, notices.size()) << c.op;
        EXPECT_EQ(QString::fromLatin1(c.text), notices.first().first().toString()) << c.op << " " << c.result;
    }
    notices.clear();
    module.OnTaskNotify(603, -3, 0, 1);
    module.OnTaskNotify(613, -3, 0, 1);
    ASSERT_EQ(2, notices.size());
    EXPECT_EQ(QStringLiteral("Fail to parse tvwall xml,errcode=") + parse, notices[0].first().toString());
    EXPECT_EQ(QStringLiteral("Fail to parse tvwall task xml,errcode=") + parse, notices[1].first().toString());

    // Two sends of one sequence: each result takes one entry.
    module.OnOperSequence(5);
    module.OnOperSequence(5);
    module.OnOperSequence(0);
    module.OnOperSequence(-2);
    ASSERT_EQ((std::vector<int>{5, 5}), module.PendingSequences());
    notices.clear();
    module.OnTaskNotify(604, 69, 5, 1);
    EXPECT_EQ((std::vector<int>{5}), module.PendingSequences());
    ASSERT_EQ(1, notices.size());
    EXPECT_EQ(QStringLiteral("Handle to matrix,please waiting"), notices.first().first().toString());
    notices.clear();
    module.OnTaskNotify(604, 1, 5, 1);
    EXPECT_TRUE(module.PendingSequences().empty());
    ASSERT_EQ(1, notices.size());
    EXPECT_EQ(QStringLiteral("Fail to send tvwall to matrix"), notices.first().first().toString());
}

TEST(TvWallEditor, TaskNamesTable)
{
    QSetMatrixTaskDlg dlg(nullptr, 0);
    QTimer answer;
    QStringList shown;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            for (QLabel* l : modal->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    shown << l->text();
            modal->reject();
        }
    });
    answer.start(50);
    const struct {
        QString name;
        bool ok;
        const char* refusal;
    } cases[] = {
        {QStringLiteral("Morning"), true, nullptr},
        {QString(21, QLatin1Char('a')), true, nullptr},
        {QStringLiteral(" ") + QString(21, QLatin1Char('a')) + QStringLiteral(" "), true, nullptr},
        {QString(22, QLatin1Char('a')), false, "Task name should be within 21"},
        {QStringLiteral("   "), false, "Task name can't be empty"},
        {QStringLiteral("&x"), false, "&<>'\" can't exist in task name"},
        {QStringLiteral("a%b"), false, "&<>'\" can't exist in task name"},
        {QStringLiteral("Add Task"), false, "Task name is not Add Task"},
    };
    for (const auto& c : cases) {
        shown.clear();
        EXPECT_EQ(c.ok, dlg.CheckTaskName(c.name)) << c.name.toStdString();
        if (c.refusal) {
            EXPECT_TRUE(shown.contains(QString::fromLatin1(c.refusal)))
                << c.name.toStdString() << " " << shown.join('|').toStdString();
        }
    }
}

namespace {

double Luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Inside the console, whose own sheet is dark with light text, the editor's
// dark skin gives every text a light colour on its dark ground.
TEST(TvWallEditor, TextsStayReadableUnderTheConsolesDarkSheet)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    control.resize(1300, 800);
    QTVMatrixTaskCtrl module(&control, 0);
    module.resize(1300, 800);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    QSetMatrixTaskDlg* editor = module.Editor();
    ASSERT_NE(nullptr, editor);
    const struct {
        QWidget* widget;
        QPalette::ColorRole text, ground;
    } cases[] = {
        {SaveButton(editor), QPalette::ButtonText, QPalette::Button},
        {WallListButton(editor), QPalette::ButtonText, QPalette::Button},
        {TaskListButton(editor), QPalette::ButtonText, QPalette::Button},
        {TableView(editor), QPalette::Text, QPalette::Base},
    };
    for (const auto& c : cases) {
        const QPalette p = c.widget->palette();
        EXPECT_GE(Contrast(p.color(c.text), p.color(c.ground)), 4.5)
            << c.widget->objectName().toStdString() << " " << p.color(c.text).name().toStdString() << " on "
            << p.color(c.ground).name().toStdString();
    }
    // The editor's pop-up menus (the tree's channel menu).
    QMenu menu(editor);
    menu.addAction(QStringLiteral("open video by main stream"));
    menu.ensurePolished();
    EXPECT_GE(Contrast(menu.palette().color(QPalette::WindowText), menu.palette().color(QPalette::Window)), 4.5)
        << menu.palette().color(QPalette::WindowText).name().toStdString() << " on "
        << menu.palette().color(QPalette::Window).name().toStdString();
    // The tree search field and the preview caption, on the editor's dark ground.
    const QColor ground(0x1F, 0x25, 0x2E);
    for (QLabel* label : editor->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty()) {
            EXPECT_GE(Contrast(label->palette().color(QPalette::WindowText), ground), 4.5)
                << label->objectName().toStdString() << " " << label->text().toStdString();
        }
}

// The editor's task-name dialog has a ground of its own: nothing shows through it,
// and its texts read against it.
TEST(TvWallEditor, TheTaskNameDialogHasItsOwnGround)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    QTVMatrixTaskCtrl module(&control, 0);
    ASSERT_NE(nullptr, module.Editor());
    QTaskSaveDlg dialog(module.Editor());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage shot = dialog.grab().toImage();
    shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("tvwall_task_name.png")));
    EXPECT_EQ(QColor(looktest::Ground(shot)), QColor(0x23, 0x2a, 0x35));
    for (const char* name : {"m_pLabelTitle", "m_labelTaskName", "m_btnOk", "m_btnCancel"}) {
        auto* w = dialog.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(nullptr, w) << name;
        EXPECT_GE(looktest::TextContrast(shot.copy(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size()))), 4.5) << name;
    }
    // The close button draws its cross.
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("m_btnClose"));
    ASSERT_NE(nullptr, close);
    EXPECT_GT(looktest::DrawnPixels(shot.copy(QRect(close->mapTo(&dialog, QPoint(0, 0)), close->size()))), 10);
}

namespace {

// Two stored tasks, each one screen of 2 x 2 windows.
struct Listed : tvwalltest::TVMatrixTaskFake {
    std::list<TVWallTaskRef> tasks;
    int GetTaskList(std::list<TVWallTaskRef>& out) override
    {
        out = tasks;
        return 0;
    }
    int GetTaskWndLayout(int, TVWallScreenWndMap* out) override
    {
        TVWallScreenWnds& w = (*out)[1];
        w.mode = 0;
        w.wndNum = 4;
        return 0;
    }
};

} // namespace

// A reloaded task list keeps the tiles of tasks listed again (with their new
// names and a blank picture until their content comes), drops the others and
// makes tiles for new ones; a cell is drawn as a one-pixel outline round its fill.
TEST(TvWallEditor, ReloadedTaskListKeepsTheTilesOfTasksListedAgain)
{
    Listed fake;
    TVWallScreenCfg& screen = fake.screens[1];
    screen.screenId = 1;
    screen.width = screen.height = 100;
    fake.tasks = {{1, "one", "", 0, {}}, {2, "two", "", 0, {}}};
    QSetMatrixTaskDlg editor(nullptr, 0);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    editor.LoadTaskList();
    ASSERT_EQ((QList<int>{-1, 1, 2}), TVWallEditorProbe::Thumbs(editor).Tasks().keys());
    QScreenThumbnail* add = TVWallEditorProbe::Thumbs(editor).Tasks().value(-1);
    QScreenThumbnail* two = TVWallEditorProbe::Thumbs(editor).Tasks().value(2);
    editor.OnTaskInfoLoaded();
    QThumbnailButton* picture = two->Picture();
    QImage image(200, 200, QImage::Format_RGB32);
    picture->render(&image); // lays the tile out
    const int w = picture->width(), h = picture->height();
    picture->render(&image);
    ASSERT_EQ(4, picture->Rects().size());
    const int x = QRectF(w * 0.5, 0, w * 0.5, h * 0.5).toRect().x();
    EXPECT_EQ(qRgb(255, 255, 255), image.pixel(0, 0)) << "outline";
    EXPECT_EQ(qRgb(255, 255, 255), image.pixel(x, h / 4)) << "the line between two cells";
    EXPECT_EQ(qRgb(92, 101, 118), image.pixel(x / 2, h / 4)) << "fill";
    EXPECT_EQ(qRgb(92, 101, 118), image.pixel(x + 2, h / 4));
    EXPECT_EQ(qRgb(92, 101, 118), image.pixel(x - 2, h / 4));

    fake.tasks = {{2, "two again", "", 0, {}}, {3, "three", "", 0, {}}};
    editor.LoadTaskList();
    ASSERT_EQ((QList<int>{-1, 2, 3}), TVWallEditorProbe::Thumbs(editor).Tasks().keys());
    EXPECT_EQ(add, TVWallEditorProbe::Thumbs(editor).Tasks().value(-1));
    EXPECT_EQ(two, TVWallEditorProbe::Thumbs(editor).Tasks().value(2));
    QString text;
    int id = 0;
    two->GetScreenInfo(&id, &text);
    EXPECT_EQ(2, id);
    EXPECT_EQ(QStringLiteral("two again"), text);
    picture->render(&image);
    EXPECT_TRUE(picture->Rects().isEmpty()) << "blank until the content comes";
    EXPECT_EQ(qRgb(53, 59, 72), image.pixel(x, h / 4));
}

namespace {

// Pixels of r that differ clearly from the colour at r's corner.
int DrawnIn(const QImage& img, const QRect& r)
{
    const QRgb bg = img.pixel(r.topLeft());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            n += std::abs(qRed(c) - qRed(bg)) + std::abs(qGreen(c) - qGreen(bg)) + std::abs(qBlue(c) - qBlue(bg)) > 90;
        }
    return n;
}

} // namespace

// The editor's tool buttons show their pictures from the skin, never the
// form's placeholder texts ("PushButton", "wall").
TEST(TvWallEditor, ToolButtonsShowPictures)
{
    QSetMatrixTaskDlg editor(nullptr, 0);
    editor.resize(1200, 800);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    const QImage shot = editor.grab().toImage();
    shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("editor_tools.png")));
    const char* names[] = {"m_btnTvPlan",     "m_btnModelLine", "m_btnMatrix",    "m_btnClean",      "m_btnSwitch",
                           "m_btnSet",        "m_btnOperator",  "m_btnLock",      "m_btnOpenWnd_1",  "m_btnOpenWnd_4",
                           "m_btnOpenWnd_6",  "m_btnOpenWnd_8", "m_btnOpenWnd_9", "m_btnOpenWnd_16", "m_btnOpenWnd_36",
                           "m_btnOpenWnd_64", "m_btnCustomNum"};
    for (const char* name : names) {
        auto* b = editor.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, b) << name;
        EXPECT_FALSE(b->toolTip().isEmpty()) << name;
        const QRect r(b->mapTo(&editor, QPoint(0, 0)), b->size());
        EXPECT_GT(DrawnIn(shot, r.adjusted(3, 3, -3, -3)), 25) << name;
        // The form's text does not show over the picture.
        const QString text = b->text();
        const QImage before = b->grab().toImage();
        b->setText(QStringLiteral("WWWW"));
        EXPECT_EQ(before, b->grab().toImage()) << name << " shows its text";
        b->setText(text);
    }
    EXPECT_EQ(QStringLiteral("Tv Plan"), PlanButton(&editor)->toolTip());
}

// The wall chooser shows each wall's tile whole, its name readable under the
// picture.
TEST(TvWallEditor, TheWallChooserShowsTheWallNames)
{
    struct Walls : tvwalltest::TVMatrixTaskFake {
        int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
        {
            walls = {{3, "Hall"}, {4, "Yard"}};
            return 2;
        }
    } fake;
    QSetMatrixTaskDlg editor(nullptr, 0);
    editor.resize(1200, 800);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.LoadTVWallList();
    WallListButton(&editor)->click();
    QWidget* area = ListArea(&editor);
    ASSERT_TRUE(area->isVisible());
    QTest::qWait(50);
    const QImage shot = area->grab().toImage();
    shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("wall_chooser.png")));
    QStringList names;
    for (QScreenThumbnail* tile : area->findChildren<QScreenThumbnail*>()) {
        if (!tile->isVisible())
            continue;
        auto* name = tile->findChild<QLineEdit*>(QStringLiteral("m_lineInfo"));
        ASSERT_NE(nullptr, name);
        names << name->text();
        const QRect inArea(name->mapTo(area, QPoint(0, 0)), name->size());
        // What the strip shows of the name field holds a whole line of text.
        EXPECT_GE(name->visibleRegion().boundingRect().height(), name->fontMetrics().height())
            << name->text().toStdString() << " is cut";
        EXPECT_TRUE(area->rect().contains(inArea)) << name->text().toStdString();
        EXPECT_GT(DrawnIn(shot, inArea.adjusted(2, 2, -2, -2)), 10) << "no text drawn";
        // No wall's configuration has come: each picture says so, none stands blank.
        QWidget* picture = tile->Picture();
        QImage drawn(picture->size(), QImage::Format_RGB32);
        picture->render(&drawn);
        int marked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                marked += drawn.pixel(x, y) != qRgb(53, 59, 72);
        EXPECT_GT(marked, drawn.width() * 2) << name->text().toStdString() << ": a blank picture";
    }
    names.sort();
    EXPECT_EQ((QStringList{QStringLiteral("Hall"), QStringLiteral("Yard")}), names);
    editor.UnInit();
}

// The wall button shows the chosen wall's name whole, however long the names are.
TEST(TvWallEditor, TheWallButtonShowsTheWholeWallName)
{
    struct Walls : tvwalltest::TVMatrixTaskFake {
        int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
        {
            walls = {{1, "Control Room Wall"}, {2, "North Site Wall"}};
            return 2;
        }
    } fake;
    QSetMatrixTaskDlg editor(nullptr, 0);
    editor.resize(1200, 800);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.LoadTVWallList();
    QTest::qWait(20);
    QPushButton* button = WallListButton(&editor);
    EXPECT_EQ(QStringLiteral("Control Room Wall"), button->text());
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 24, button->width());
    editor.UnInit();
}

// A whole-layout send that the component refuses at once (no decoder bound)
// tells the operator instead of passing in silence; an accepted one waits for
// its answer.
TEST(TvWallEditor, ARefusedSendIsTold)
{
    struct Refusing : tvwalltest::TVMatrixTaskFake {
        int result = -2;
        int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
        {
            walls = {{3, "Hall"}};
            return 1;
        }
        int SendTaskToMatrix(const Wyn::TVWallSendParam& p) override
        {
            sent.push_back(p);
            return result;
        }
    } fake;
    QTVMatrixTaskCtrl module(nullptr, 0);
    module.resize(1200, 800);
    ASSERT_EQ(0, module.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    module.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    QSetMatrixTaskDlg* editor = module.Editor();
    editor->LoadTVWallList();
    ASSERT_EQ(3, TVWallEditorProbe::State(*editor).CurTVWallId());
    QSignalSpy notices(&module, &QTVMatrixTaskCtrl::sgnShowNotify);
    for (int result : {-2, -1, 7}) {
        fake.result = result;
        notices.clear();
        fake.sent.clear();
        MatrixButton(editor)->click();
        ASSERT_EQ(1u, fake.sent.size()) << result;
        if (result < 0) {
            ASSERT_EQ(1, notices.size()) << result;
            EXPECT_EQ(QStringLiteral("Fail to send tvwall to matrix"), notices.first().first().toString());
            EXPECT_TRUE(module.NotifyDlg()->isVisible());
        } else {
            EXPECT_TRUE(notices.isEmpty());
            EXPECT_EQ(std::vector<int>{7}, module.PendingSequences());
        }
    }
    module.UnInitModule();
}

// The eye: its button at the drawing's lower right corner shows the
// miniature there; the wheel over it zooms the drawing by 20 pixels, a click
// in it pans the drawing; offline it is unchecked and disabled.
TEST(TvWallEditor, TheEyeShowsZoomsAndPansTheDrawing)
{
    struct Walls : tvwalltest::TVMatrixTaskFake {
        int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
        {
            walls = {{3, "Hall"}};
            return 1;
        }
    } fake;
    QSetMatrixTaskDlg editor(nullptr, 0);
    editor.resize(1200, 800);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QWidget* area = Canvas(&editor)->parentWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Canvas(&editor)->size() == area->size(); }, 2000))
        << Canvas(&editor)->width() << "x" << Canvas(&editor)->height() << " in " << area->width() << "x"
        << area->height();
    QPushButton* eye = EyeButton(&editor);
    QEyeControlDlg* mini = EyeDlg(&editor);
    ASSERT_NE(nullptr, eye);
    ASSERT_NE(nullptr, mini);
    EXPECT_EQ(QStringLiteral("m_btnEye"), eye->objectName());
    EXPECT_TRUE(eye->isCheckable());
    EXPECT_TRUE(eye->isVisible());
    EXPECT_FALSE(mini->isVisible());
    const QRect bk = area->geometry();
    EXPECT_EQ(QRect(QPoint(bk.right() - 7, bk.bottom() - 13), QPoint(bk.right() + 16, bk.bottom() + 10)),
              eye->geometry());

    QTest::mouseClick(eye, Qt::LeftButton);
    ASSERT_TRUE(mini->isVisible());
    EXPECT_EQ(bk.right() + 16, mini->geometry().right());
    EXPECT_EQ(bk.bottom() + 10, mini->geometry().bottom());
    const QSize before = Canvas(&editor)->size();
    EXPECT_EQ(area->size(), before);

    QWheelEvent up(QPointF(20, 20), QPointF(mini->mapToGlobal(QPoint(20, 20))), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(mini, &up);
    EXPECT_EQ(before + QSize(20, 20), Canvas(&editor)->size());
    EXPECT_LE(Canvas(&editor)->x(), 0);
    // Smaller than the area it sits in it never becomes.
    QWheelEvent down(QPointF(20, 20), QPointF(mini->mapToGlobal(QPoint(20, 20))), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(mini, &down);
    EXPECT_EQ(before, Canvas(&editor)->size());
    QApplication::sendEvent(mini, &down);
    EXPECT_EQ(before, Canvas(&editor)->size());

    // Zoomed in, a click at the miniature's far corner shows the drawing's far corner.
    for (int i = 0; i < 5; ++i)
        QApplication::sendEvent(mini, &up);
    QWidget* picture = mini->findChild<QWidget*>(QStringLiteral("m_btnScreen"));
    ASSERT_NE(nullptr, picture);
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(picture->width() - 1, picture->height() - 1));
    EXPECT_EQ(area->width() - Canvas(&editor)->width(), Canvas(&editor)->x());
    EXPECT_EQ(area->height() - Canvas(&editor)->height(), Canvas(&editor)->y());

    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_FALSE(mini->isVisible());
    QTest::mouseClick(eye, Qt::LeftButton);
    editor.SetOnlineState(false);
    EXPECT_FALSE(eye->isChecked());
    EXPECT_FALSE(eye->isEnabled());
    EXPECT_FALSE(mini->isVisible());
    editor.UnInit();
}

// The one-key button opens its popup over the lower end of the drawing, next
// to the right tool group, with the class-wide defaults; unchecked it closes.
TEST(TvWallEditor, TheOneKeyButtonPlacesItsPopupWithTheDefaults)
{
    tvwalltest::TVMatrixTaskFake fake;
    QSetMatrixTaskDlg editor(nullptr, 0);
    editor.resize(1200, 800);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    TVWallChannelRules::SetDefaultStreamType(2);
    TVWallChannelRules::SetDefaultStayTime(45);
    auto* set = editor.findChild<QPushButton*>(QStringLiteral("m_btnSet"));
    auto* popup = editor.findChild<QOneKeyChangeDlg*>();
    ASSERT_TRUE(set && popup);
    QTest::mouseClick(set, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    const QWidget* oper = editor.findChild<QWidget*>(QStringLiteral("wgtOperator"));
    const QRect area(WndBk(&editor)->mapTo(&editor, QPoint(0, 0)), WndBk(&editor)->size());
    const int a = oper->mapTo(&editor, QPoint(0, 0)).x();
    EXPECT_EQ(area.bottom() - 85, popup->y());
    EXPECT_EQ(area.right() < a + popup->width() + 30 ? area.right() - popup->width() + 20 : a + 30, popup->x());
    EXPECT_EQ(QStringLiteral("45"), popup->StayEdit()->text());
    EXPECT_EQ(2, popup->StreamBox()->currentData().toInt());
    QTest::mouseClick(set, Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
    TVWallChannelRules::SetDefaultStreamType(1);
    TVWallChannelRules::SetDefaultStayTime(10);
    editor.UnInit();
}

// The editor registers its device and PTZ listeners once however often it is
// initialised, and lets go of them with its last initialisation or when it
// goes without one.
TEST(TvWallEditor, ListenersAreRegisteredOnceAndLeaveWithTheEditor)
{
    tvwalltest::TVMatrixTaskFake fake;
    ListeningDeviceInfo devices;
    ListeningPtz ptz;
    {
        QSetMatrixTaskDlg editor(nullptr, 0);
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(0, editor.Init(&fake, &devices, nullptr, nullptr, nullptr, nullptr, nullptr, &ptz, nullptr, 0));
        EXPECT_EQ(1, devices.adds);
        EXPECT_EQ(1u, devices.held.size());
        EXPECT_EQ(1u, ptz.held.size());
        editor.UnInit();
        EXPECT_TRUE(devices.held.empty());
        EXPECT_TRUE(ptz.held.empty());
        ASSERT_EQ(0, editor.Init(&fake, &devices, nullptr, nullptr, nullptr, nullptr, nullptr, &ptz, nullptr, 0));
        EXPECT_EQ(1u, devices.held.size());
    }
    EXPECT_TRUE(devices.held.empty());
    EXPECT_TRUE(ptz.held.empty());
}

// Online, single changes go to the wall at once: a cleared screen with the
// task being edited, each start or stop of a screen's window; offline and
// with another task running on the wall, none of them.
TEST(TvWallEditor, OnlineChangesOfOneScreenReachTheWall)
{
    struct Numbered : tvwalltest::TVMatrixTaskFake {
        int next = 40;
        int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
        {
            walls = {{3, "Hall"}};
            return 1;
        }
        int SendTaskToMatrix(const Wyn::TVWallSendParam& p) override
        {
            sent.push_back(p);
            return next++;
        }
    } fake;
    QSetMatrixTaskDlg editor(nullptr, 0);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    editor.LoadTVWallList();
    ASSERT_EQ(3, TVWallEditorProbe::State(editor).CurTVWallId());
    QSignalSpy sequences(&editor, &QSetMatrixTaskDlg::sgnOperSequence);

    editor.OnClearSingleScreen(4);
    editor.OnTaskStartOrStop(true, 3, 4, 1);
    EXPECT_TRUE(fake.sent.empty()) << "offline";

    editor.OnBnClickedModeOnline();
    ASSERT_TRUE(TVWallEditorProbe::State(editor).IsOnline());
    ASSERT_EQ(1u, fake.sent.size()) << "going online sends the whole layout";
    EXPECT_EQ(0, fake.sent[0].kind);
    fake.sent.clear();
    sequences.clear();

    editor.OnClearSingleScreen(4);
    ASSERT_EQ(1u, fake.sent.size());
    const Wyn::TVWallSendParam clear = fake.sent[0];
    EXPECT_EQ(12, clear.kind);
    EXPECT_EQ(3, clear.wallId);
    EXPECT_EQ(4, clear.screenId);
    EXPECT_EQ(-1, clear.value) << "the task being edited: the new layout";
    ASSERT_EQ(1, sequences.size());
    EXPECT_EQ(41, sequences.first().first().toInt()) << "the clear's own sequence is announced";

    fake.sent.clear();
    editor.OnTaskStartOrStop(true, 3, 4, 1);
    editor.OnTaskStartOrStop(false, 3, -1, -1);
    ASSERT_EQ(2u, fake.sent.size());
    EXPECT_EQ(15, fake.sent[0].kind);
    EXPECT_EQ(4, fake.sent[0].screenId);
    EXPECT_EQ(1, fake.sent[0].value);
    EXPECT_EQ(16, fake.sent[1].kind);
    EXPECT_EQ(-1, fake.sent[1].screenId);
    EXPECT_EQ(-1, fake.sent[1].value);
    EXPECT_EQ(1, sequences.size()) << "starts and stops are not announced";

    editor.OnBnClickedModeOnline();
    ASSERT_FALSE(TVWallEditorProbe::State(editor).IsOnline());
    fake.sent.clear();
    editor.OnTaskStartOrStop(true, 3, 4, 1);
    EXPECT_TRUE(fake.sent.empty()) << "offline again";
    editor.UnInit();
}
