// The pop-up calendars of the query panels: a fresh window shows today, the
// start and end buttons open the month calendar beside them, and the day
// clicked there becomes the begin or end of the span; the time range's title.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTranslator>

#include "ui/common/QCalendarCtrl.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/query/QCalendarTimeRange.h"
#include "ui/query/QQueryCalendarWnd.h"

using namespace Wyn;

namespace {

qint64 Seconds(const QDate& d, const QTime& t)
{
    return qint64(QNoDstDateTime(d, t).toTime_t());
}

bool WaitUntil(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Clicks the cell of day in the calendar's shown month, as the operator does.
void ClickDay(QCalendarCtrl* calendar, int day)
{
    QTableWidget* table = calendar->m_tabCalendar;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            QTableWidgetItem* item = table->item(r, c);
            if (item && item->text() == QString::number(day)) {
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
                return;
            }
        }
    ADD_FAILURE() << "no cell of day " << day;
}

struct Popup : ::testing::TestWithParam<int> {
    QWidget parent;
    QQueryCalendarWnd* wnd = nullptr;
    void SetUp() override
    {
        wnd = new QQueryCalendarWnd(&parent, GetParam());
        parent.resize(300, 400);
        wnd->setGeometry(20, 250, 200, 120);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }
};

} // namespace

TEST_P(Popup, FreshWindowShowsToday)
{
    const QDate today = QNoDstDateTime::currentDateTime().date();
    EXPECT_EQ(today.toString("yyyy-MM-dd"), wnd->StartDateLabel()->text());
    EXPECT_EQ(today.toString("yyyy-MM-dd"), wnd->EndDateLabel()->text());
    qint64 begin = -1, end = -1;
    ASSERT_EQ(0, wnd->GetQueryTime(&begin, &end));
    EXPECT_EQ(Seconds(today, QTime(0, 0, 0)), begin);
    EXPECT_EQ(Seconds(today, QTime(23, 59, 59)), end);
    EXPECT_FALSE(wnd->Calendar()->isVisible());
}

TEST_P(Popup, ButtonsOpenTheCalendarAndTheClickedDayIsTaken)
{
    const bool times = GetParam() == 3;
    if (times) {
        wnd->StartTimeEdit()->setTime(QTime(6, 30, 0));
        wnd->EndTimeEdit()->setTime(QTime(18, 15, 5));
    }
    wnd->SetBeginTime(Seconds(QDate(2024, 5, 20), QTime(0, 0, 0)));
    wnd->SetEndTime(Seconds(QDate(2024, 5, 21), QTime(23, 59, 59)));
    QSignalSpy months(wnd, &QQueryCalendarWnd::SgnCelendarYearMonthChange);

    // The start button: the calendar on the begin's month, above the button, its right edge at the button's.
    QCalendarCtrl* calendar = wnd->Calendar();
    QTest::mouseClick(wnd->StartButton(), Qt::LeftButton);
    ASSERT_TRUE(calendar->isVisible());
    ASSERT_GE(months.count(), 1);
    EXPECT_EQ((QList<QVariant>{2024, 5}), months.last());
    int y = 0, m = 0;
    calendar->GetYearMonth(y, m);
    EXPECT_EQ(2024, y);
    EXPECT_EQ(5, m);
    const QPoint anchor = wnd->StartButton()->mapToGlobal(wnd->StartButton()->rect().topRight());
    // The platform may shift a pop-up by its frame margins (2 pixels off screen).
    const QPoint placed(anchor.x() - calendar->width(), anchor.y() - calendar->height());
    EXPECT_LE((calendar->pos() - placed).manhattanLength(), 4) << calendar->x() << "," << calendar->y();
    ClickDay(calendar, 3);
    ASSERT_TRUE(WaitUntil([&] { return !calendar->isVisible(); }));
    EXPECT_EQ("2024-05-03", wnd->StartDateLabel()->text());
    EXPECT_EQ("2024-05-21", wnd->EndDateLabel()->text());

    // The end button takes an end earlier than the begin as chosen.
    QTest::mouseClick(wnd->EndButton(), Qt::LeftButton);
    ASSERT_TRUE(calendar->isVisible());
    ClickDay(calendar, 1);
    ASSERT_TRUE(WaitUntil([&] { return !calendar->isVisible(); }));
    EXPECT_EQ("2024-05-03", wnd->StartDateLabel()->text());
    EXPECT_EQ("2024-05-01", wnd->EndDateLabel()->text());

    qint64 begin = 0, end = 0;
    ASSERT_EQ(0, wnd->GetQueryTime(&begin, &end));
    EXPECT_EQ(Seconds(QDate(2024, 5, 3), times ? QTime(6, 30, 0) : QTime(0, 0, 0)), begin);
    EXPECT_EQ(Seconds(QDate(2024, 5, 1), times ? QTime(18, 15, 5) : QTime(23, 59, 59)), end);
}

INSTANTIATE_TEST_SUITE_P(Modes, Popup, ::testing::Values(2, 3));

// Every text shows its translation context.
class ContextTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(text);
    }
};

TEST(CalendarTimeRange, TitleIsTranslatedInItsFormsContext)
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCalendarTimeRange range;
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ("QCalendarTimeRange|QCalendarTimeRange", range.windowTitle());
}
