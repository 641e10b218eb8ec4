// The people-count statistics as the operator uses them: tolva-page logged in
// to tolva-sim under Xvfb, the module shown by UiMainCall(12, ""), the
// statistics tab, two people-count channels ticked and searched by the hour.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QThread>

#include "tests/fakes/PageDriver.h"

namespace {

const QRgb kIn = qRgb(0, 116, 216);
const QRgb kOut = qRgb(113, 183, 80);

// Pixels of the colour inside r whose 5 x 5 neighbourhood is all that colour.
QPoint SolidPixel(const QImage& img, const QRect& r, QRgb colour)
{
    for (int y = r.top() + 2; y < r.bottom() - 2; ++y)
        for (int x = r.left() + 2; x < r.right() - 2; ++x) {
            bool solid = true;
            for (int dy = -2; dy <= 2 && solid; ++dy)
                for (int dx = -2; dx <= 2 && solid; ++dx)
                    solid = QRgb(img.pixel(x + dx, y + dy)) == colour;
            if (solid)
                return QPoint(x, y);
        }
    return QPoint(-1, -1);
}

// The page's line for row n of the table shown, empty when there is none.
QString Row(const QStringList& rows, int n)
{
    const QStringList found = rows.filter(QRegularExpression(QStringLiteral("^row %1: ").arg(n)));
    return found.isEmpty() ? QString() : found.last();
}

std::string Join(const QStringList& rows)
{
    return rows.join(QLatin1Char('\n')).toStdString();
}

// True when the check box at the left of a tree item's rectangle shows its white tick
// (the empty box's light grey edge is not white).
bool Ticked(const QImage& shot, const QRect& item)
{
    const QRect box = QRect(item.left() + 2, item.top() + 2, 14, item.height() - 4) & shot.rect();
    int white = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            white += std::min({qRed(p), qGreen(p), qBlue(p)}) >= 200;
        }
    return white >= 10;
}

// Ticks the channels' boxes in the tree as the operator does. A click can
// miss while the page still fills or redraws the tree, so each box is
// clicked again until a screenshot shows its tick.
void TickChannels(testkit::PageDriver& page, const std::vector<const char*>& channels)
{
    for (const char* channel : channels) {
        const QString name = QString::fromUtf8(channel);
        bool ticked = false;
        for (int attempt = 0; attempt < 5 && !ticked; ++attempt) {
            page.LocateItem(name); // opens its parents
            QThread::msleep(300);
            const QRect item = page.LocateItem(name);
            ASSERT_FALSE(item.isNull()) << channel;
            const QImage before = page.Shot(QStringLiteral("tick.png"));
            ASSERT_FALSE(before.isNull());
            if ((ticked = Ticked(before, item)))
                break;
            ASSERT_TRUE(page.Click(QPoint(item.left() + 8, item.center().y())));
            const QImage after = page.ShotUntil([&](const QImage& shot) { return Ticked(shot, item); }, 5000,
                                                QStringLiteral("tick.png"));
            ticked = !after.isNull() && Ticked(after, item);
        }
        ASSERT_TRUE(ticked) << channel << ": its box shows no tick";
    }
}

// Where the shown tab of that text lies, asked again until ms; null when none reads it.
// The module menu has a button of the same English as the statistics tab: the tab is
// looked up among the tabs alone.
QRect Tab(testkit::PageDriver& page, const QString& text, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    do {
        for (const QString& l : page.Ask(QStringLiteral("tabs"), {QStringLiteral("tab")})) {
            const QStringList v = l.split(QLatin1Char(' '));
            if (v.size() >= 6 && v.mid(5).join(QLatin1Char(' ')) == text)
                return QRect(v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt());
        }
        QThread::msleep(200);
    } while (t.elapsed() < ms);
    return QRect();
}

// The result header: the unit and the names of the channels searched.
QString Header(testkit::PageDriver& page)
{
    return page.LabelText(QStringLiteral("lbStatUnit")) + QLatin1Char('|') +
           page.LabelText(QStringLiteral("lbPerSonNumberStat"));
}

// Clicks Search; true once the header shows both channels searched by that unit.
bool SearchBoth(testkit::PageDriver& page, const QString& unit)
{
    const QRect search = page.LocateButton(QStringLiteral("Search"));
    if (search.isNull() || !page.Click(search.center()))
        return false;
    const QString header = QStringLiteral("People/") + unit + QString::fromUtf8("|东门客流, 西门客流");
    QElapsedTimer t;
    t.start();
    while (Header(page) != header) {
        if (t.elapsed() > 10000)
            return false;
        QThread::msleep(100);
    }
    return true;
}

int Count(const QImage& img, const QRect& r, QRgb colour)
{
    int n = 0;
    for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
            n += QRgb(img.pixel(x, y)) == colour;
    return n;
}

} // namespace

TEST(IvsPcStatPage, TwoChannelsSearchedShowTheirChartsAndPages)
{
    testkit::PageDriver page;
    ASSERT_TRUE(page.StartX());
    ASSERT_TRUE(page.StartLoggedIn()) << page.Output().toStdString();
    page.Line(QStringLiteral("call UiMainCall(12, \"\")"));
    ASSERT_TRUE(page.WaitNext(QStringLiteral("return UiMainCall"), 30000));
    const QRect tab = Tab(page, QStringLiteral("People count"));
    ASSERT_FALSE(tab.isNull()) << page.Output().toStdString();
    ASSERT_TRUE(page.Click(tab.center()));
    ASSERT_NO_FATAL_FAILURE(TickChannels(page, {"东门客流", "西门客流"}));
    ASSERT_TRUE(page.Click(page.LocateButton(QStringLiteral("Hour")).center()));
    ASSERT_TRUE(SearchBoth(page, QStringLiteral("Hour"))) << Header(page).toStdString();

    // 24 hourly slots of both channels, merged: page 1 of 2 in the line chart.
    QImage shot;
    QElapsedTimer t;
    t.start();
    do {
        QThread::msleep(300);
        shot = page.Shot(QStringLiteral("line.png"));
    } while ((shot.isNull() || Count(shot, shot.rect(), kIn) < 200 || Count(shot, shot.rect(), kOut) < 200) &&
             t.elapsed() < 60000);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(Count(shot, shot.rect(), kIn), 200);
    EXPECT_GT(Count(shot, shot.rect(), kOut), 200);

    ASSERT_TRUE(page.Click(page.LocateButton(QStringLiteral("rdioHistogram")).center()));
    // The charts stand below the unit row with its colour swatches beside "In".
    const QRect unitRow = page.LocateButton(QStringLiteral("ckboxIn"));
    ASSERT_FALSE(unitRow.isNull());
    QRect chart;
    QPoint bar(-1, -1);
    t.restart();
    do {
        QThread::msleep(300);
        shot = page.Shot(QStringLiteral("bars.png"));
        chart = QRect(0, unitRow.bottom() + 20, shot.width(), shot.height() - unitRow.bottom() - 20);
        bar = SolidPixel(shot, chart, kIn);
    } while (bar.x() < 0 && t.elapsed() < 30000);
    ASSERT_GE(bar.x(), 0) << "no bar of people in";
    EXPECT_GE(SolidPixel(shot, chart, kOut).x(), 0);

    // The tool tip of the bar under the mouse: the simulator's hour 11 (the
    // 12th slot) is the tallest, both channels' 21 and 22 people. The second
    // channel's answer may still be on its way: hovered again until it reads so.
    QString tip;
    t.restart();
    do {
        ASSERT_TRUE(page.MoveMouse(QPoint(0, 0)));
        for (int step = 0; step < 6; ++step) {
            ASSERT_TRUE(page.MoveMouse(bar + QPoint(step, 4 + step)));
            QThread::msleep(150);
        }
        tip = page.ToolTip(5000);
    } while (tip != QStringLiteral("12 Person In 43") && t.elapsed() < 30000);
    EXPECT_EQ(tip, QStringLiteral("12 Person In 43"));

    // The table of the same result: its first page of 20 rows, the 12th with those
    // 43 people in and 12 and 13 out.
    ASSERT_TRUE(page.Click(page.LocateButton(QStringLiteral("rdioDetail")).center()));
    QStringList rows;
    t.restart();
    do {
        QThread::msleep(200);
        rows = page.TableRows();
    } while (!Row(rows, 11).contains(QStringLiteral(" | 43 | ")) && t.elapsed() < 20000);
    EXPECT_TRUE(rows.filter(QRegularExpression(QStringLiteral("^table \\S+ 20 5$"))).size() == 1) << Join(rows);
    EXPECT_TRUE(Row(rows, 11).startsWith(QStringLiteral("row 11: 12 | "))) << Join(rows);
    EXPECT_TRUE(Row(rows, 11).endsWith(QStringLiteral(" | 43 | 25"))) << Join(rows);

    // The search took the ticks off the channels it walked; ticked again, they
    // search by the day: one merged row of the whole day's 580 in and 360 out.
    for (const char* channel : {"东门客流", "西门客流"}) {
        const QRect item = page.LocateItem(QString::fromUtf8(channel));
        ASSERT_FALSE(item.isNull()) << channel;
        const QImage now = page.ShotUntil([&](const QImage& shot) { return !Ticked(shot, item); }, 5000,
                                          QStringLiteral("ticks-gone.png"));
        EXPECT_TRUE(!now.isNull() && !Ticked(now, item)) << channel << ": its tick stayed after the search";
    }
    ASSERT_NO_FATAL_FAILURE(TickChannels(page, {"东门客流", "西门客流"}));
    ASSERT_TRUE(page.Click(page.LocateButton(QStringLiteral("Day")).center()));
    ASSERT_TRUE(SearchBoth(page, QStringLiteral("Day"))) << Header(page).toStdString();
    t.restart();
    do {
        QThread::msleep(200);
        rows = page.TableRows();
    } while (rows.filter(QRegularExpression(QStringLiteral("^table \\S+ 1 5$"))).isEmpty() && t.elapsed() < 30000);
    EXPECT_EQ(rows.filter(QRegularExpression(QStringLiteral("^table \\S+ 1 5$"))).size(), 1) << Join(rows);
    EXPECT_TRUE(Row(rows, 0).startsWith(QStringLiteral("row 0: 1 | "))) << Join(rows);
    EXPECT_TRUE(Row(rows, 0).endsWith(QStringLiteral(" | 580 | 360"))) << Join(rows);
}

namespace {

// The simulator's request log from entry from on, read on from where the last call
// ended, so that each poll costs only the new entries.
std::vector<std::string> RequestsFrom(simtest::SimProcess& sim, size_t from)
{
    static size_t s_from = 0;
    static std::vector<std::string> s_log;
    if (from != s_from) {
        s_from = from;
        s_log.clear();
    }
    for (size_t n = from + s_log.size();; ++n) {
        const std::string line = sim.command("ptz get " + std::to_string(n));
        if (line.rfind("ok ptz ", 0) != 0)
            return s_log;
        s_log.push_back(line);
    }
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& l : lines)
        all += l + "\n";
    return all;
}

// The first entry from from on holding text as whole words, or -1.
int Find(const std::vector<std::string>& lines, const std::string& text, int from)
{
    for (size_t n = size_t(std::max(from, 0)); n < lines.size(); ++n) {
        const size_t at = (" " + lines[n] + " ").find(" " + text + " ");
        if (at != std::string::npos)
            return int(n);
    }
    return -1;
}

// The session a request names ("... session=7 ..."), or an empty text.
std::string SessionOf(const std::string& line)
{
    const size_t at = line.find(" session=");
    return at == std::string::npos ? std::string() : line.substr(at + 1, line.find(' ', at + 1) - at - 1);
}

} // namespace

TEST(IvsPcStatPage, ASilentSessionIsStoppedAfterTenSecondsAndTheNextChannelRuns)
{
    testkit::PageDriver page;
    ASSERT_TRUE(page.StartX());
    ASSERT_TRUE(page.StartLoggedIn()) << page.Output().toStdString();
    ASSERT_EQ("ok people silent 1000015$1", page.Sim().command("people silent 1000015$1"));
    page.Line(QStringLiteral("call UiMainCall(12, \"\")"));
    ASSERT_TRUE(page.WaitNext(QStringLiteral("return UiMainCall"), 30000));
    const QRect tab = Tab(page, QStringLiteral("People count"));
    ASSERT_FALSE(tab.isNull()) << page.Output().toStdString();
    ASSERT_TRUE(page.Click(tab.center()));
    ASSERT_NO_FATAL_FAILURE(TickChannels(page, {"东门客流", "西门客流"}));
    const std::string before = page.Sim().command("ptz");
    const size_t from = size_t(std::atoi(before.c_str() + before.find("count=") + 6));
    ASSERT_TRUE(SearchBoth(page, QStringLiteral("Day"))) << Header(page).toStdString();

    // The first channel's page goes unanswered: the stop of that session comes
    // about 10 s after its page request, then the second channel starts. Both
    // channels are of one device: the requests are told apart by the session.
    QElapsedTimer t;
    t.start();
    qint64 paged = -1, stopped = -1;
    int pageAt = -1, stopAt = -1;
    std::string stop;
    std::vector<std::string> log;
    while (t.elapsed() < 40000 && stopped < 0) {
        log = RequestsFrom(page.Sim(), from);
        if (paged < 0) {
            const int start = Find(log, "cuStartQPersonCount camera=1000015$1", 0);
            pageAt = start < 0 ? -1 : Find(log, "cuQPersonCount device=1000015", start);
            if (pageAt >= 0) {
                paged = t.elapsed();
                stop = "cuStopQPersonCount device=1000015 " + SessionOf(log[size_t(pageAt)]);
            }
        }
        if (paged >= 0 && (stopAt = Find(log, stop, pageAt)) >= 0)
            stopped = t.elapsed();
        QThread::msleep(100);
    }
    ASSERT_GE(paged, 0) << "no page request of the first channel\n" << Lines(log);
    ASSERT_GE(stopped, 0) << "the silent session was not stopped\n" << Lines(log);
    EXPECT_GE(stopped - paged, 8500) << Lines(log);
    EXPECT_LE(stopped - paged, 20000) << Lines(log);
    t.restart();
    while (t.elapsed() < 20000 && Find(log, "cuStartQPersonCount camera=1000015$2", stopAt) < 0) {
        QThread::msleep(100);
        log = RequestsFrom(page.Sim(), from);
    }
    EXPECT_GE(Find(log, "cuStartQPersonCount camera=1000015$2", stopAt), 0) << Lines(log);
}
