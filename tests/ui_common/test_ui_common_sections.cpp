// Time-section table and schedule time bars at their edges, under QTest input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimeEdit>
#include <QToolTip>

#include "KitTestEnv.h"
#include "ui/common/QAbsoluteTimeCtrl.h"
#include "ui/common/QThumbWidget.h"
#include "ui/common/QTimeBarHoverWidget.h"
#include "ui/common/QTimeInputDelegate.h"
#include "ui/common/QTimeInputDlg.h"
#include "ui/common/QTimeInputTableView.h"
#include "ui/common/QZVComboBox.h"

using Wyn::QAbsoluteTimeCtrl;
using Wyn::QTimeInputDlg;

namespace {
int Hms(int h, int m, int s)
{
    return h * 3600 + m * 60 + s;
}

QString Cell(QTimeInputDlg& dlg, int row, int column)
{
    return dlg.Model()->index(row, column).data().toString();
}

QStringList Rows(QTimeInputDlg& dlg)
{
    QStringList rows;
    for (int r = 0; r < dlg.Model()->rowCount(); ++r)
        rows << Cell(dlg, r, 0) + QLatin1Char('-') + Cell(dlg, r, 1) + QLatin1Char(' ') + Cell(dlg, r, 2);
    return rows;
}

// A key pressed and released on the widget, delivered by the event loop as
// the window system's keys are.
void PressKey(QWidget* widget, Qt::Key key)
{
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    QTest::qWait(100);
}

const QMap<int, QString> kTasks{{3, QStringLiteral("A")}, {7, QStringLiteral("B")}};

struct TableFixture : ::testing::Test {
    void SetUp() override
    {
        kittest::UseLanguage(QStringLiteral("en"));
        dlg.resize(439, 459);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        dlg.SetTaskMap(kTasks);
        dlg.ClearTimeSections();
    }
    void Load(std::initializer_list<TimeSection> list) { dlg.SetTimeSections(TimeSectionList(list)); }
    // A left click through the table's viewport at the middle of a cell, or at an offset in it.
    void Click(int row, int column, QPoint offset = QPoint(-1, -1))
    {
        auto* table = dlg.Table();
        const QRect cell = table->visualRect(dlg.Model()->index(row, column));
        const QPoint at = offset.x() < 0 ? cell.center() : cell.topLeft() + offset;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // The add (0) or delete (1) icon of a row, through the delegate's geometry.
    void ClickIcon(int row, int icon)
    {
        dlg.Table()->selectRow(row);
        const QRect cell = dlg.Table()->visualRect(dlg.Model()->index(row, 3));
        auto* delegate = static_cast<Wyn::QTimeInputDelegate*>(dlg.Table()->itemDelegate());
        const QRect r = icon == 0 ? delegate->AddRect(cell) : delegate->RemoveRect(cell);
        ASSERT_GT(r.width(), 0) << "icon pictures are installed under skin/theme/QCommonCtrl";
        Click(row, 3, r.center());
    }
    QTimeInputDlg dlg;
};
} // namespace

TEST_F(TableFixture, TaskMapAddsTheWholeDayWithTheFirstTask)
{
    QTimeInputDlg fresh;
    QSignalSpy change(&fresh, &QTimeInputDlg::sgnDataChange);
    fresh.SetTaskMap(kTasks);
    EXPECT_EQ(Rows(fresh), QStringList{"00:00:00-23:59:59 A"});
    EXPECT_EQ(fresh.Model()->index(0, 2).data(Qt::UserRole).toInt(), 3);
    EXPECT_GE(change.count(), 1);

    QTimeInputDlg empty;
    empty.SetTaskMap({});
    EXPECT_EQ(Rows(empty), QStringList{"00:00:00-23:59:59 "});
    EXPECT_EQ(empty.Model()->index(0, 2).data(Qt::UserRole).toInt(), -1);
    kittest::MessageBoxAnswerer answers({"ok"});
    EXPECT_FALSE(empty.CheckTimeSections());
    EXPECT_EQ(answers.Texts(), QStringList{"task set error, every sections must select task!"});
}

TEST_F(TableFixture, LoadingSkipsTimelessRecordsAndUnknownTasks)
{
    Load({{0, 0, 3}});
    EXPECT_EQ(dlg.Model()->rowCount(), 0);
    Load({{Hms(8, 0, 0), Hms(10, 0, 0), 3}, {0, 0, 7}, {Hms(12, 0, 0), Hms(23, 59, 59), 99}, {-5, 999999, 7}});
    EXPECT_EQ(Rows(dlg), (QStringList{"08:00:00-10:00:00 A", "12:00:00-23:59:59 ", "00:00:00-23:59:59 B"}));
    TimeSectionList out;
    dlg.GetTimeSections(out, false);
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out[1].taskId, 0) << "a task the map does not know reads back as 0";
}

TEST_F(TableFixture, SortingOrdersByBegin)
{
    Load({{Hms(12, 0, 0), Hms(13, 0, 0), 3}, {Hms(8, 0, 0), Hms(9, 0, 0), 7}, {Hms(10, 0, 0), Hms(11, 0, 0), 3}});
    TimeSectionList out;
    dlg.GetTimeSections(out, true);
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out[0].begin, Hms(8, 0, 0));
    EXPECT_EQ(out[0].taskId, 7);
    EXPECT_EQ(out[1].begin, Hms(10, 0, 0));
    EXPECT_EQ(out[2].begin, Hms(12, 0, 0));
    EXPECT_EQ(out[2].end, Hms(13, 0, 0));
}

TEST_F(TableFixture, ChecksStopAtTheFirstFault)
{
    struct Case {
        std::initializer_list<TimeSection> rows;
        const char* message; // nullptr: passes
    };
    const Case cases[] = {
        {{{Hms(8, 0, 0), Hms(10, 0, 0), 3}, {Hms(10, 0, 0), Hms(12, 0, 0), 7}}, nullptr},
        {{{Hms(8, 0, 0), Hms(10, 0, 1), 3}, {Hms(10, 0, 0), Hms(12, 0, 0), 7}},
         "time set error, time sections can not repeat!"},
        {{{Hms(12, 0, 0), Hms(12, 0, 0), 3}}, "time set error, begin time can not over end time!"},
        {{{Hms(12, 0, 0), Hms(11, 0, 0), 3}, {Hms(8, 0, 0), Hms(10, 0, 1), 3}, {Hms(9, 0, 0), Hms(10, 0, 0), 3}},
         "time set error, begin time can not over end time!"},
    };
    for (const Case& c : cases) {
        Load(c.rows);
        kittest::MessageBoxAnswerer answers({"ok"});
        EXPECT_EQ(dlg.CheckTimeSections(), c.message == nullptr);
        EXPECT_EQ(answers.Texts(), c.message ? QStringList{c.message} : QStringList{});
    }
}

TEST_F(TableFixture, AddIconInsertsTheGapAfterTheRow)
{
    Load({{Hms(8, 0, 0), Hms(10, 0, 0), 7}, {Hms(12, 0, 0), Hms(14, 0, 0), 7}});
    ClickIcon(0, 0);
    EXPECT_EQ(Rows(dlg), (QStringList{"08:00:00-10:00:00 B", "10:00:00-12:00:00 A", "12:00:00-14:00:00 B"}));
    ClickIcon(2, 0);
    EXPECT_EQ(Rows(dlg).last(), QStringLiteral("14:00:00-23:59:59 A"));

    // Between adjoining rows the new row is empty and fails the check.
    Load({{Hms(10, 0, 0), Hms(12, 0, 0), 3}, {Hms(12, 0, 0), Hms(14, 0, 0), 3}});
    ClickIcon(0, 0);
    EXPECT_EQ(Rows(dlg).at(1), QStringLiteral("12:00:00-12:00:00 A"));
    kittest::MessageBoxAnswerer answers({"ok"});
    EXPECT_FALSE(dlg.CheckTimeSections());
    EXPECT_EQ(answers.Texts(), QStringList{"time set error, begin time can not over end time!"});
}

TEST_F(TableFixture, DeleteIconAsksAndKeepsTheLastRow)
{
    Load({{Hms(8, 0, 0), Hms(10, 0, 0), 3}, {Hms(12, 0, 0), Hms(14, 0, 0), 7}});
    QSignalSpy change(&dlg, &QTimeInputDlg::sgnDataChange);
    {
        kittest::MessageBoxAnswerer answers({"cancel"});
        ClickIcon(0, 1);
        EXPECT_EQ(answers.Texts(), QStringList{"Are you sure to delete?"});
    }
    EXPECT_EQ(dlg.Model()->rowCount(), 2);
    {
        kittest::MessageBoxAnswerer answers({"ok"});
        ClickIcon(0, 1);
    }
    EXPECT_EQ(Rows(dlg), QStringList{"12:00:00-14:00:00 B"});
    EXPECT_EQ(change.count(), 1) << "the new row 0 is valid";
    {
        kittest::MessageBoxAnswerer answers({"ok", "ok"});
        ClickIcon(0, 1);
        EXPECT_EQ(answers.Texts(), (QStringList{"Are you sure to delete?", "last row ,can not delete!"}));
    }
    EXPECT_EQ(dlg.Model()->rowCount(), 1);
}

TEST_F(TableFixture, IconClickNeedsPressAndReleaseOnTheSameIcon)
{
    Load({{Hms(8, 0, 0), Hms(10, 0, 0), 3}});
    dlg.Table()->selectRow(0);
    QSignalSpy icon(dlg.Table(), &Wyn::QTimeInputTableView::sgnOnMouseClickEvent);
    const QRect cell = dlg.Table()->visualRect(dlg.Model()->index(0, 3));
    auto* delegate = static_cast<Wyn::QTimeInputDelegate*>(dlg.Table()->itemDelegate());
    const QPoint add = cell.topLeft() + delegate->AddRect(cell).center();
    const QPoint del = cell.topLeft() + delegate->RemoveRect(cell).center();
    QWidget* viewport = dlg.Table()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, add);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, del);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::ShiftModifier, add);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ShiftModifier, add);
    EXPECT_EQ(icon.count(), 0);
    EXPECT_EQ(dlg.Model()->rowCount(), 1);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, add);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, add);
    ASSERT_EQ(icon.count(), 1);
    EXPECT_EQ(icon.at(0).at(0).toInt(), 0);
    EXPECT_EQ(icon.at(0).at(1).toInt(), 0);
    EXPECT_EQ(dlg.Model()->rowCount(), 2);
}

TEST_F(TableFixture, TimeEditorsPushOrRefuseTheEnd)
{
    struct Case {
        int begin, end; // the row
        int column;     // edited column
        QTime typed;
        const char* row;     // the row afterwards
        const char* message; // message shown, or nullptr
    } cases[] = {
        {Hms(8, 0, 0), Hms(9, 0, 0), 0, QTime(10, 0, 0), "10:00:00-10:00:01", nullptr},
        {Hms(8, 0, 0), Hms(9, 0, 0), 0, QTime(23, 59, 59), "23:59:59-23:59:59", nullptr},
        {Hms(8, 0, 0), Hms(9, 0, 0), 0, QTime(7, 0, 0), "07:00:00-09:00:00", nullptr},
        {Hms(8, 0, 0), Hms(9, 0, 0), 1, QTime(8, 0, 0), "08:00:00-09:00:00",
         "time set error, begin time can not over end time!"},
        {Hms(8, 0, 0), Hms(9, 0, 0), 1, QTime(8, 0, 1), "08:00:00-08:00:01", nullptr},
    };
    for (const Case& c : cases) {
        Load({{c.begin, c.end, 3}});
        Click(0, c.column);
        auto* edit = qobject_cast<QTimeEdit*>(dlg.CellEditor());
        ASSERT_NE(edit, nullptr);
        edit->setTime(c.typed);
        kittest::MessageBoxAnswerer answers({"ok", "ok"});
        PressKey(edit, Qt::Key_Return);
        EXPECT_EQ(Cell(dlg, 0, 0) + QLatin1Char('-') + Cell(dlg, 0, 1), QLatin1String(c.row));
        EXPECT_EQ(answers.Texts(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(dlg.CellEditor(), nullptr) << "the editor leaves its cell";
    }
}

// The operator types an end one hour earlier (the hour is the editor's first
// section), moves to its last section and commits with Enter, in a window where
// the table is followed by a button as in its owners' dialogs: the hidden
// editor hands the focus on from there, and still one refusal shows, the old
// end is kept and the editor is gone.
TEST(TimeInputTable, EnterOnARefusedEndShowsOneMessage)
{
    kittest::UseLanguage(QStringLiteral("en"));
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* dlg = new QTimeInputDlg(&host);
    layout->addWidget(dlg);
    layout->addWidget(new QPushButton(QStringLiteral("Save"), &host));
    host.resize(439, 500);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    dlg->SetTaskMap(kTasks);
    dlg->SetTimeSections(TimeSectionList{{Hms(8, 0, 0), Hms(9, 0, 0), 3}});
    auto* table = dlg->Table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(dlg->Model()->index(0, 1)).center());
    auto* edit = qobject_cast<QTimeEdit*>(dlg->CellEditor());
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->hasFocus());
    PressKey(edit, Qt::Key_Down);
    ASSERT_EQ(edit->time(), QTime(8, 0, 0));
    // The cursor to the editor's last section: leaving the editor from there leaves its cell.
    PressKey(edit, Qt::Key_End);
    ASSERT_EQ(edit->currentSectionIndex(), edit->sectionCount() - 1);
    kittest::MessageBoxAnswerer answers({"ok", "ok"});
    PressKey(edit, Qt::Key_Enter);
    EXPECT_EQ(answers.Texts(), QStringList{"time set error, begin time can not over end time!"});
    EXPECT_EQ(dlg->Model()->index(0, 1).data().toString(), QStringLiteral("09:00:00"));
    EXPECT_EQ(dlg->CellEditor(), nullptr);
}

// The table's texts are those of the general context: in Chinese the headers,
// the tooltips' catalogue and the refusals come out translated.
TEST(TimeInputTable, TextsAreTranslatedInTheGeneralContext)
{
    ASSERT_TRUE(kittest::UseLanguage(QStringLiteral("zh")));
    QTimeInputDlg dlg;
    QStringList headers;
    for (int c = 0; c < 4; ++c)
        headers << dlg.Model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"开始时间", "结束时间", "任务名称", "操作"}));
    dlg.SetTaskMap({});
    {
        kittest::MessageBoxAnswerer answers({"ok"});
        EXPECT_FALSE(dlg.CheckTimeSections());
        EXPECT_EQ(answers.Texts(), QStringList{"任务设置错误，每个时间段都必须选择任务！"});
    }
    {
        kittest::MessageBoxAnswerer answers({"ok", "ok"});
        dlg.OnTableViewOperator(1, 0);
        EXPECT_EQ(answers.Texts(), (QStringList{"确定要删除吗？", "最后一行，不能删除！"}));
    }
    dlg.resize(439, 459);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.Table()->selectRow(0);
    const QRect cell = dlg.Table()->visualRect(dlg.Model()->index(0, 3));
    auto* delegate = static_cast<Wyn::QTimeInputDelegate*>(dlg.Table()->itemDelegate());
    QTest::mouseMove(dlg.Table()->viewport(), cell.topLeft() + delegate->RemoveRect(cell).center());
    for (int i = 0; i < 40 && !QToolTip::isVisible(); ++i)
        QTest::qWait(25);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("删除任务"));
    kittest::UseLanguage(QStringLiteral("en"));
}

TEST_F(TableFixture, TaskEditorWritesNameAndId)
{
    Load({{Hms(8, 0, 0), Hms(9, 0, 0), 3}});
    QSignalSpy change(&dlg, &QTimeInputDlg::sgnDataChange);
    Click(0, 2);
    auto* combo = qobject_cast<Wyn::QZVComboBox*>(dlg.CellEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("A"));
    combo->setCurrentIndex(1);
    EXPECT_EQ(Cell(dlg, 0, 2), QStringLiteral("B"));
    EXPECT_EQ(dlg.Model()->index(0, 2).data(Qt::UserRole).toInt(), 7);
    EXPECT_GE(change.count(), 1);
}

TEST_F(TableFixture, ColumnsShareTheExtraWidth)
{
    const struct {
        int width;
        int columns[3];
    } cases[] = {{500, {122, 122, 122}}, {400, {100, 100, 100}}};
    for (const auto& c : cases) {
        dlg.Table()->setFixedWidth(c.width);
        QResizeEvent ev(dlg.size(), dlg.size());
        QApplication::sendEvent(&dlg, &ev);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dlg.Table()->columnWidth(i), c.columns[i]) << c.width;
    }
}

TEST(TimeInputDelegate, IconsFormACentredPairWithAGap)
{
    Wyn::QTimeInputDelegate delegate;
    QStandardItemModel model(1, 4);
    const QRect cell(0, 0, 110, 25);
    const QRect add = delegate.AddRect(cell);
    const QRect del = delegate.RemoveRect(cell);
    ASSERT_GT(add.width(), 0);
    EXPECT_EQ(del.left() - add.right() - 1, 7);
    EXPECT_EQ(add.left(), (cell.width() - add.width() - del.width() - 7) / 2);
    EXPECT_EQ(delegate.HitTest(add.topLeft(), cell, model.index(0, 3)), 0);
    EXPECT_EQ(delegate.HitTest(add.bottomRight(), cell, model.index(0, 3)), 0);
    EXPECT_EQ(delegate.HitTest(del.bottomRight(), cell, model.index(0, 3)), 1);
    EXPECT_EQ(delegate.HitTest(del.bottomRight() + QPoint(1, 0), cell, model.index(0, 3)), -1);
    EXPECT_EQ(delegate.HitTest(add.center(), cell, model.index(0, 2)), -1);
}

namespace {
TimeSection Sec(int b, int e, int task)
{
    return TimeSection{b, e, task};
}

void Move(QWidget* w, QPoint p)
{
    QMouseEvent ev(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}
} // namespace

TEST(ScheduleBars, GeometryAtTheEdges)
{
    QAbsoluteTimeCtrl one;
    one.SetRowCount(1, false);
    one.resize(400, 80);
    EXPECT_EQ(one.BarWidth(), 340);
    EXPECT_EQ(one.RowRect(0), QRect(QPoint(30, 30), QPoint(369, 49)));
    const QRect s = one.SectionRect(0, Sec(21600, 43200, 1));
    EXPECT_EQ(s.left(), 115);
    EXPECT_EQ(s.right(), 199);
    EXPECT_TRUE(one.RowRect(1).isNull());
    EXPECT_TRUE(one.RowRect(-1).isNull());

    QAbsoluteTimeCtrl seven;
    seven.SetRowCount(7, true);
    seven.resize(800, 300);
    EXPECT_EQ(seven.LeftMargin(), 60);
    EXPECT_EQ(seven.BarWidth(), 707);
    EXPECT_EQ(seven.RowRect(3).top(), 150);
    EXPECT_EQ(seven.RowRect(3).bottom(), 169);

    // Too narrow for a row: nothing can be hovered, nothing breaks.
    QAbsoluteTimeCtrl narrow;
    narrow.SetRowCount(7, true);
    narrow.resize(95, 300);
    EXPECT_TRUE(narrow.RowRect(0).isNull());
    narrow.SetRowSections(0, {Sec(0, 86400, 1)});
    Move(&narrow, QPoint(70, 35));

    // Row counts outside 1 to 7 paint no rows and keep to the seven lists.
    for (int count : {0, -3, 9}) {
        QAbsoluteTimeCtrl odd;
        odd.SetRowCount(count, false);
        odd.resize(400, 300);
        odd.SetRowSections(8, {Sec(0, 3600, 1)});
        odd.SetRowSections(count > 7 ? 6 : 0, {Sec(0, 3600, 1)});
        TimeSectionList out;
        odd.GetRowSections(out, 8);
        EXPECT_TRUE(out.isEmpty()) << count;
        odd.ClearSections();
        Move(&odd, QPoint(100, 35));
    }
}

TEST(ScheduleBars, SectionsAppendAndReversedOnesAreDropped)
{
    QAbsoluteTimeCtrl bar;
    bar.SetRowCount(1, false);
    bar.resize(400, 80);
    bar.SetRowSections(0, {Sec(3600, 7200, 1)});
    bar.SetRowSections(0, {Sec(Hms(10, 0, 0), Hms(9, 0, 0), 2), Sec(7200, 9000, 2)});
    bar.SetRowSections(3, {Sec(0, 10, 1)});
    TimeSectionList out;
    bar.GetRowSections(out, 0);
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[1].begin, 7200);
    for (int row : {7, -1, 1}) {
        bar.GetRowSections(out, row);
        EXPECT_TRUE(out.isEmpty()) << row;
    }
    bar.ClearSections();
    bar.GetRowSections(out, 0);
    EXPECT_TRUE(out.isEmpty());
}

TEST(ScheduleBars, HoverHighlightsTheTaskAndReportsIt)
{
    QAbsoluteTimeCtrl bar;
    bar.SetRowCount(1, false);
    bar.resize(400, 80);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // 02:00-04:00 and 12:00-14:00 of task 5, 06:00-08:00 of task 6.
    bar.SetRowSections(0, {Sec(7200, 14400, 5), Sec(21600, 28800, 6), Sec(43200, 50400, 5)});
    QSignalSpy hover(&bar, &QAbsoluteTimeCtrl::sgnMouseHover);
    const QColor highlight(42, 198, 198);
    const QColor plain(240, 240, 240);
    auto colourAt = [&](int x) { return bar.Canvas().toImage().pixelColor(x, 40); };
    const int x5a = bar.SectionRect(0, Sec(7200, 14400, 5)).center().x();
    const int x5b = bar.SectionRect(0, Sec(43200, 50400, 5)).center().x();
    const int x6 = bar.SectionRect(0, Sec(21600, 28800, 6)).center().x();

    Move(&bar, QPoint(x5a, 40));
    ASSERT_EQ(hover.count(), 1);
    EXPECT_EQ(hover.at(0).at(0).toInt(), 5);
    EXPECT_EQ(hover.at(0).at(1).toPoint(), QPoint(x5a, 40));
    EXPECT_EQ(colourAt(x5a), highlight);
    EXPECT_EQ(colourAt(x5b), highlight);
    EXPECT_EQ(colourAt(x6), plain);

    // An empty part of the row and the gap below it: -1, highlight gone.
    Move(&bar, QPoint(bar.RowRect(0).right() - 2, 40));
    EXPECT_EQ(hover.last().at(0).toInt(), -1);
    EXPECT_EQ(colourAt(x5b), plain);
    Move(&bar, QPoint(x6, 40));
    EXPECT_EQ(hover.last().at(0).toInt(), 6);
    Move(&bar, QPoint(x6, 60));
    EXPECT_EQ(hover.last().at(0).toInt(), -1);
    EXPECT_EQ(colourAt(x6), plain);

    Move(&bar, QPoint(x5a, 40));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    EXPECT_EQ(colourAt(x5a), plain);
}

TEST(ScheduleBars, HoverPanelStaysInsideTheControl)
{
    QWidget parent;
    parent.resize(700, 400);
    auto* bar = new QAbsoluteTimeCtrl(&parent);
    bar->resize(600, 80);
    EXPECT_EQ(bar->GetHoverThumb(), nullptr);
    auto* thumb = new QLabel(bar->GetHoverThumbView());
    thumb->resize(160, 120);
    bar->ShowHoverWidget(true, 300, 10, thumb, true);
    ASSERT_NE(bar->HoverWidget(), nullptr);
    EXPECT_EQ(bar->HoverWidget()->size(), QSize(200, 140));
    EXPECT_EQ(bar->HoverWidget()->x(), 200); // centred by its new width from the first show
    EXPECT_EQ(bar->GetHoverThumb(), thumb);
    EXPECT_EQ(bar->GetHoverThumbnail(), thumb);
    EXPECT_EQ(bar->GetHoverSections(), thumb);
    EXPECT_EQ(bar->GetHoverContent(), bar->GetHoverThumbView());
    EXPECT_EQ(bar->GetHoverResult(), bar->GetHoverThumbView());
    struct {
        int x;
        int left;
    } cases[] = {{100, 0}, {550, 400}, {300, 200}};
    for (const auto& c : cases) {
        bar->ShowHoverWidget(true, c.x, 10, thumb, false);
        EXPECT_EQ(bar->HoverWidget()->x(), c.left) << c.x;
        EXPECT_EQ(bar->HoverWidget()->y(), 10);
    }
    bar->ShowHoverWidget(true, 100, 10, nullptr, true); // refused, no crash
    bar->ShowHoverWidget(false, 0, 0, nullptr, false);
    EXPECT_FALSE(bar->HoverWidget()->isVisible());
    EXPECT_EQ(bar->GetHoverThumb(), nullptr);
}
