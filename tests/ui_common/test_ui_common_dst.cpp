// Date-times around the daylight-saving switch, with the switch off and on
// (TOLVA_TEST_DST), in a zone that has daylight saving (TZ=Europe/Berlin).
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <ctime>

#include "KitTestEnv.h"
#include "ui/common/QCalendarCtrl.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/common/QCommonSettings.h"
#include "ui/common/QNoDstDateTime.h"

namespace {
bool SwitchOn()
{
    return qEnvironmentVariable("TOLVA_TEST_DST") == QLatin1String("1");
}

class DstTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The switch is read once, on first use, from the current directory.
        kittest::WriteFile(QStringLiteral("Localcfg.ini"),
                           SwitchOn() ? QByteArray("[DST]\nenable=1\n") : QByteArray("[DST]\nenable=0\n"));
    }
};

// 2024-07-01 12:00:00 UTC, 14:00 summer time in Berlin.
const uint kSummer = 1719835200u;
// 2024-01-15 12:00:00 UTC, 13:00 standard time.
const uint kWinter = 1705320000u;
// 2024-03-31 01:00:00 UTC: clocks go from 02:00 to 03:00 local.
const uint kSpring = 1711846800u;
// 2024-10-27 01:00:00 UTC: clocks go from 03:00 back to 02:00 local.
const uint kAutumn = 1729990800u;

// The shown wall-clock fields, free of any zone.
QDateTime Wall(const QNoDstDateTime& t)
{
    return QDateTime(t.date(), t.time(), Qt::UTC);
}
} // namespace

TEST_F(DstTest, SwitchIsReadFromTheSettings)
{
    EXPECT_EQ(Wyn::QCommon::IsDstEnabled(), SwitchOn());
    EXPECT_EQ(Wyn::QCommon::IsDstTime(kSummer), !SwitchOn());
    EXPECT_FALSE(Wyn::QCommon::IsDstTime(kWinter));
}

TEST_F(DstTest, SummerInstantShowsStandardTimeUnlessSwitchedOn)
{
    const QNoDstDateTime t = QNoDstDateTime::fromTime_t(kSummer);
    EXPECT_EQ(t.time(), SwitchOn() ? QTime(14, 0) : QTime(13, 0));
    EXPECT_EQ(t.toTime_t(), kSummer);
    EXPECT_EQ(t.toMSecsSinceEpoch(), qint64(kSummer) * 1000);
    const QNoDstDateTime w = QNoDstDateTime::fromTime_t(kWinter);
    EXPECT_EQ(w.time(), QTime(13, 0));
    EXPECT_EQ(w.toTime_t(), kWinter);
}

TEST_F(DstTest, HoursAcrossTheSwitchesRoundTrip)
{
    // Every half hour through both switch nights: the seconds come back, and
    // with the switch off the shown times run on without a jump. The hour
    // right after the spring switch is left out: its instants map onto the
    // hour before it (the value is a plain local time, and the wall-clock
    // hour 02:00-03:00 does not exist that night).
    for (uint start : {kSpring, kAutumn}) {
        QNoDstDateTime previous;
        for (int step = -6; step <= 6; ++step) {
            if (start == kSpring && !SwitchOn() && (step == 0 || step == 1)) {
                previous = QNoDstDateTime();
                continue;
            }
            const uint t = start + step * 1800;
            const QNoDstDateTime shown = QNoDstDateTime::fromTime_t(t);
            EXPECT_EQ(shown.toTime_t(), t) << t;
            if (!SwitchOn() && !previous.isNull()) {
                EXPECT_EQ(Wall(previous).secsTo(Wall(shown)), 1800) << t;
            }
            previous = shown;
        }
    }
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kSpring - 1).time(), QTime(1, 59, 59));
    // Switch on: the wall clock skips from 02:00 to 03:00; off: standard time runs on.
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kSpring + 3600).time(), SwitchOn() ? QTime(4, 0) : QTime(3, 0));
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kAutumn).time(), QTime(2, 0));
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kAutumn - 1800).time(), SwitchOn() ? QTime(2, 30) : QTime(1, 30));
}

namespace {
QTableWidgetItem* DayCell(Wyn::QCalendarCtrl& cal, int day)
{
    for (int i = 0; i < 42; ++i) {
        QTableWidgetItem* item = cal.m_tabCalendar->item(i / 7, i % 7);
        if (item && item->text() == QString::number(day))
            return item;
    }
    return nullptr;
}
} // namespace

TEST_F(DstTest, PickedDaysAtNoonAroundTheSwitches)
{
    struct Case {
        QDate day;
        uint off, on; // noon of that day, with the switch off and on
    } cases[] = {
        {QDate(2024, 3, 30), kSpring - 14 * 3600, kSpring - 14 * 3600},
        {QDate(2024, 3, 31), kSpring + 10 * 3600, kSpring + 9 * 3600},
        {QDate(2024, 10, 26), kAutumn - 14 * 3600, kAutumn - 15 * 3600},
        {QDate(2024, 10, 27), kAutumn + 10 * 3600, kAutumn + 10 * 3600},
    };
    Wyn::QCalendarCtrl cal;
    cal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cal));
    for (const Case& c : cases) {
        cal.SetDate(c.day.year(), c.day.month(), 1);
        QTableWidgetItem* item = DayCell(cal, c.day.day());
        ASSERT_NE(item, nullptr);
        const QRect r = cal.m_tabCalendar->visualItemRect(item);
        QTest::mouseClick(cal.m_tabCalendar->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        int y = 0, m = 0, d = 0;
        cal.GetSelectedDate(y, m, d);
        ASSERT_EQ(QDate(y, m, d), c.day);
        EXPECT_EQ(QNoDstDateTime(QDate(y, m, d), QTime(12, 0)).toTime_t(), SwitchOn() ? c.on : c.off)
            << c.day.toString().toStdString();
    }
}

TEST_F(DstTest, TimeBarColumnsHoldTheirInstantsAcrossTheSwitches)
{
    for (uint night : {kSpring, kAutumn}) {
        Wyn::QPlaybackProgressBar bar;
        bar.SetBarGeometry(960, 13, 0, false, 1, 0);
        bar.resize(986, 33);
        bar.SetCentreTime(QNoDstDateTime::fromTime_t(night));
        QSignalSpy right(&bar, &Wyn::QPlaybackProgressBar::sgnRightClickSignal);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        for (int step = -8; step <= 8; ++step) {
            // The hour after the spring switch has no standard-time wall clock of its own (see above).
            if (night == kSpring && !SwitchOn() && (step == 0 || step == 1))
                continue;
            const uint u = night + step * 1800;
            const int x = bar.XOfTime(QNoDstDateTime::fromTime_t(u));
            ASSERT_GE(x, 0);
            QTest::mousePress(&bar, Qt::RightButton, Qt::NoModifier, QPoint(x, 25));
            ASSERT_FALSE(right.isEmpty());
            const uint back = right.last().at(1).value<QNoDstDateTime>().toTime_t();
            EXPECT_LE(qAbs(qint64(back) - qint64(u)), 90) << "one column is 90 s; " << u;
        }
    }
}

TEST_F(DstTest, SetDateTimeKeepsTheFieldsToTheSecond)
{
    const struct {
        QDateTime in;
        QDate date;
        QTime time;
        Qt::TimeSpec spec;
    } cases[] = {
        {QDateTime(QDate(2024, 7, 1), QTime(14, 0, 5, 789), Qt::LocalTime), QDate(2024, 7, 1), QTime(14, 0, 5),
         Qt::LocalTime},
        {QDateTime(QDate(2024, 1, 15), QTime(23, 59, 59, 999), Qt::UTC), QDate(2024, 1, 15), QTime(23, 59, 59),
         Qt::UTC},
        {QDateTime(QDate(2024, 10, 27), QTime(2, 30), Qt::LocalTime), QDate(2024, 10, 27), QTime(2, 30), Qt::LocalTime},
    };
    for (const auto& c : cases) {
        QNoDstDateTime t(c.in);
        EXPECT_EQ(t.date(), c.date) << c.in.toString().toStdString();
        EXPECT_EQ(t.time(), c.time) << c.in.toString().toStdString();
        EXPECT_EQ(t.toDateTime().timeSpec(), c.spec);
    }
    EXPECT_TRUE(QNoDstDateTime(QDateTime()).isNull());
    EXPECT_FALSE(QNoDstDateTime(QDate(2024, 2, 30), QTime(1, 0)).isValid());
    EXPECT_EQ(QNoDstDateTime(QDate(2024, 7, 1), QTime(14, 0, 0, 500)).toString(QStringLiteral("hh:mm:ss.zzz")),
              QStringLiteral("14:00:00.000"));
}

TEST_F(DstTest, KeepLocalZoneNamesTheZoneFileOnlyWithoutTz)
{
    const QByteArray zone = qgetenv("TZ");
    QNoDstDateTime::KeepLocalZone();
    EXPECT_EQ(qgetenv("TZ"), zone);

    qunsetenv("TZ");
    tzset();
    QStringList before;
    for (uint t : {kSummer, kWinter, kSpring, kAutumn})
        before << QNoDstDateTime::fromTime_t(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QNoDstDateTime::KeepLocalZone();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    QStringList after;
    for (uint t : {kSummer, kWinter, kSpring, kAutumn})
        after << QNoDstDateTime::fromTime_t(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(after, before);

    qputenv("TZ", zone);
    tzset();
}
