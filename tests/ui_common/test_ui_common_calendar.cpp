// Calendar at month and year edges, its month and year choosers, and day marks.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include "KitTestEnv.h"
#include "ui/common/QCalendarCtrl.h"

using Wyn::QCalendarCtrl;

namespace {
QString At(QCalendarCtrl& c, int row, int column)
{
    QTableWidgetItem* item = c.m_tabCalendar->item(row, column);
    return item ? item->text() : QString();
}

QStringList Chooser(QCalendarCtrl& c)
{
    QStringList cells;
    for (int i = 0; i < 12; ++i)
        cells << c.m_tabYearMonth->item(i / 4, i % 4)->text();
    return cells;
}

QStringList Years(int first, int n)
{
    QStringList l;
    for (int i = 0; i < 12; ++i)
        l << (i < n ? QString::number(first + i) : QString());
    return l;
}

void ClickCell(QTableWidget* table, int row, int column)
{
    const QRect r = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

struct CalendarFixture : ::testing::Test {
    void SetUp() override
    {
        kittest::UseLanguage(QStringLiteral("en"));
        cal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cal));
    }
    int Year()
    {
        int y, m;
        cal.GetYearMonth(y, m);
        return y;
    }
    int Month()
    {
        int y, m;
        cal.GetYearMonth(y, m);
        return m;
    }
    QCalendarCtrl cal;
};
} // namespace

TEST_F(CalendarFixture, FirstDayFallsInItsWeekdayColumn)
{
    struct Case {
        int year, month;
        int firstColumn;
        int lastRow, lastColumn, days;
    } cases[] = {
        {2024, 9, 0, 4, 1, 30},  // starts on a Sunday
        {2025, 3, 6, 5, 1, 31},  // starts on a Saturday, needs all six rows
        {2012, 2, 3, 4, 3, 29},  // leap February
        {2037, 12, 2, 4, 4, 31}, // the last month
        {1989, 1, 0, 4, 2, 31},  // the first month
    };
    for (const Case& c : cases) {
        cal.SetDate(c.year, c.month, 1);
        for (int col = 0; col < c.firstColumn; ++col)
            EXPECT_TRUE(At(cal, 0, col).isEmpty()) << c.year << "-" << c.month;
        EXPECT_EQ(At(cal, 0, c.firstColumn), QStringLiteral("1")) << c.year << "-" << c.month;
        EXPECT_EQ(At(cal, c.lastRow, c.lastColumn), QString::number(c.days)) << c.year << "-" << c.month;
        const int after = c.lastRow * 7 + c.lastColumn + 1;
        for (int i = after; i < 42; ++i)
            EXPECT_TRUE(At(cal, i / 7, i % 7).isEmpty()) << i;
    }
}

TEST_F(CalendarFixture, MonthStepsClampTheDayAndStopAtTheLimits)
{
    QSignalSpy changed(&cal, &QCalendarCtrl::sgnMonthChanged);
    cal.SetDate(2024, 3, 31);
    changed.clear();
    cal.OnPreviewMonth();
    EXPECT_EQ(Month(), 2);
    EXPECT_EQ(cal.Day(), 29);
    int y = 0, m = 0, d = 0;
    cal.GetSelectedDate(y, m, d);
    EXPECT_EQ(QDate(y, m, d), QDate(2024, 2, 29));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2024);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 2);

    cal.SetDate(2023, 1, 31);
    QTest::mouseClick(cal.m_NextBtn, Qt::LeftButton);
    EXPECT_EQ(cal.Day(), 28);

    // Across the year edge both ways.
    cal.SetDate(2024, 12, 15);
    cal.OnNextMonth();
    EXPECT_EQ(Year(), 2025);
    EXPECT_EQ(Month(), 1);
    cal.OnPreviewMonth();
    EXPECT_EQ(Year(), 2024);
    EXPECT_EQ(Month(), 12);

    // The limits: nothing moves and nothing is reported.
    cal.SetDate(2037, 12, 31);
    changed.clear();
    cal.OnNextMonth();
    EXPECT_EQ(Year(), 2037);
    EXPECT_EQ(Month(), 12);
    cal.SetDate(1989, 1, 1);
    changed.clear();
    cal.OnPreviewMonth();
    EXPECT_EQ(Year(), 1989);
    EXPECT_EQ(Month(), 1);
    EXPECT_EQ(changed.count(), 0);
    // Dates the calendar cannot show are refused.
    cal.SetDate(2040, 1, 1);
    cal.SetDate(2024, 2, 30);
    EXPECT_EQ(Year(), 1989);
}

TEST_F(CalendarFixture, YearPagesRunInTwelvesUpTo2037)
{
    cal.SetDate(2013, 6, 1);
    QTest::mouseClick(cal.m_YearBtn, Qt::LeftButton);
    EXPECT_EQ(cal.stkCalType->currentWidget(), cal.pgYearMon);
    EXPECT_EQ(Chooser(cal), Years(2013, 12));
    cal.OnNextMonth();
    EXPECT_EQ(Chooser(cal), Years(2025, 12));
    EXPECT_TRUE(cal.m_NextBtn->isEnabled());
    cal.OnNextMonth();
    EXPECT_EQ(Chooser(cal), Years(2037, 1));
    EXPECT_FALSE(cal.m_NextBtn->isEnabled());
    EXPECT_TRUE(cal.m_PreviewBtn->isEnabled());
    cal.OnNextMonth();
    EXPECT_EQ(Chooser(cal), Years(2037, 1));

    // An empty cell is ignored; a year returns to the days.
    ClickCell(cal.m_tabYearMonth, 2, 3);
    EXPECT_EQ(cal.stkCalType->currentWidget(), cal.pgYearMon);
    ClickCell(cal.m_tabYearMonth, 0, 0);
    EXPECT_EQ(Year(), 2037);
    EXPECT_EQ(cal.stkCalType->currentWidget(), cal.pgCal);

    cal.SetDate(1995, 6, 1);
    QTest::mouseClick(cal.m_YearBtn, Qt::LeftButton);
    EXPECT_EQ(Chooser(cal), Years(1989, 12));
    EXPECT_FALSE(cal.m_PreviewBtn->isEnabled());
    cal.OnPreviewMonth();
    EXPECT_EQ(Chooser(cal), Years(1989, 12));
}

TEST_F(CalendarFixture, PickingAMonthClampsTheDay)
{
    cal.SetDate(2023, 1, 30);
    QTest::mouseClick(cal.m_MonthBtn, Qt::LeftButton);
    EXPECT_EQ(Chooser(cal).at(1), QStringLiteral("Feb"));
    EXPECT_FALSE(cal.m_PreviewBtn->isEnabled());
    EXPECT_FALSE(cal.m_NextBtn->isEnabled());
    QSignalSpy changed(&cal, &QCalendarCtrl::sgnMonthChanged);
    ClickCell(cal.m_tabYearMonth, 0, 1);
    EXPECT_EQ(Month(), 2);
    EXPECT_EQ(cal.Day(), 28);
    EXPECT_EQ(cal.m_MonthBtn->text(), QStringLiteral("Feb"));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CalendarFixture, DayClicksReportOnlyFilledCells)
{
    cal.SetDate(2012, 2, 10);
    QSignalSpy picked(&cal, &QCalendarCtrl::sgnWidgetShow);
    ClickCell(cal.m_tabCalendar, 0, 0); // before the 1st
    EXPECT_EQ(picked.count(), 0);
    // An empty cell never stays selected, so no day is picked and the outputs stay.
    EXPECT_TRUE(cal.m_tabCalendar->selectedItems().isEmpty());
    int y = 0, m = 0, d = 0;
    cal.GetSelectedDate(y, m, d);
    EXPECT_EQ(d, 0);
    ClickCell(cal.m_tabCalendar, 4, 3);
    EXPECT_EQ(picked.count(), 1);
    cal.GetSelectedDate(y, m, d);
    EXPECT_EQ(QDate(y, m, d), QDate(2012, 2, 29));
}

TEST_F(CalendarFixture, MarksBelongToTheShownMonth)
{
    cal.SetDate(2024, 5, 1);
    cal.SetDayMark(2024, 6, 3, true);
    for (int i = 0; i < 42; ++i) {
        QTableWidgetItem* item = cal.m_tabCalendar->item(i / 7, i % 7);
        EXPECT_EQ(item->data(Qt::BackgroundRole).value<QBrush>().style(), Qt::NoBrush) << i;
    }
    cal.SetDayMark(2024, 5, 3, true);
    // 3 May 2024 is a Friday: row 0, column 5.
    const QBrush mark = cal.m_tabCalendar->item(0, 5)->data(Qt::BackgroundRole).value<QBrush>();
    EXPECT_EQ(mark.style(), Qt::TexturePattern);
    EXPECT_FALSE(mark.texture().isNull());
    cal.ResetCellBackgrounds();
    EXPECT_EQ(cal.m_tabCalendar->item(0, 5)->data(Qt::BackgroundRole).value<QBrush>().style(), Qt::SolidPattern);
}

TEST(CalendarLanguage, ChineseOrderPutsTheMonthFirst)
{
    kittest::WriteFile(QStringLiteral("Localcfg.ini"), QByteArray("[Language]\ntype=2\n"));
    QCalendarCtrl two;
    QFile::remove(QStringLiteral("Localcfg.ini"));
    QCalendarCtrl one;
    for (QCalendarCtrl* c : {&two, &one}) {
        c->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    }
    EXPECT_LT(two.m_MonthBtn->x(), two.m_YearBtn->x());
    EXPECT_LT(one.m_YearBtn->x(), one.m_MonthBtn->x());
}

TEST(CalendarLanguage, NamesFollowTheInstalledLanguage)
{
    QCalendarCtrl cal;
    cal.SetDate(2024, 3, 1);
    ASSERT_TRUE(kittest::UseLanguage(QStringLiteral("zh")));
    EXPECT_EQ(cal.m_MonthBtn->text(), QString::fromUtf8("3月"));
    EXPECT_EQ(cal.findChild<QWidget*>(QStringLiteral("lbSun"))->property("text").toString(), QString::fromUtf8("日"));
    ASSERT_TRUE(kittest::UseLanguage(QStringLiteral("en")));
    EXPECT_EQ(cal.m_MonthBtn->text(), QStringLiteral("Mar"));
}
