// The two statistics charts as the page feeds them: the x scales they take,
// the bar chart's slot 0 left undrawn, and the points and bars under the mouse.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include "ui/IvsPcStat/BarChart.h"
#include "ui/IvsPcStat/Plot.h"

namespace {

// Rows x = from..to, people in (x * 10) and out (x * 5); the page's extremes.
struct Rows {
    std::vector<QPointF> in, out;
    Rows(quint64 from, quint64 to, double inEach = -1)
    {
        for (quint64 x = from; x <= to; ++x) {
            in.emplace_back(double(x), inEach < 0 ? double(x * 10) : inEach);
            out.emplace_back(double(x), double(x * 5));
        }
    }
};

// Lower and upper bound and the distance of the major ticks (0 with fewer than two).
struct Scale {
    double lower, upper, step;
    bool operator==(const Scale& o) const { return lower == o.lower && upper == o.upper && step == o.step; }
};

Scale BottomScale(const QwtPlot& chart)
{
    const QwtScaleDiv div = chart.axisScaleDiv(QwtPlot::xBottom);
    const QList<double> ticks = div.ticks(QwtScaleDiv::MajorTick);
    return {div.lowerBound(), div.upperBound(), ticks.size() >= 2 ? ticks.at(1) - ticks.at(0) : 0.0};
}

std::ostream& operator<<(std::ostream& o, const Scale& s)
{
    return o << s.lower << ".." << s.upper << " step " << s.step;
}

TEST(IvsPcCharts, TheXScaleFollowsTheRowsShown)
{
    struct Case {
        quint64 xMin, xMax;
        bool empty;
        Scale line, bars;
    } const cases[] = {
        {0, 0, true, {0, 0, 0}, {0, 0, 0}},         // an empty page
        {5, 5, false, {0, 10, 5}, {0, 10, 5}},      // one row: it stands in the middle
        {0, 0, false, {0, 0, 0}, {0, 0, 0}},        // one row at 0
        {1, 501, false, {1, 501, 1}, {1, 501, 1}},  // 500 apart: step 1
        {1, 502, false, {1, 502, 30}, {1, 502, 1}}, // 501 / 15 = 33, down to 30
        {0, 1439, false, {0, 1439, 90}, {0, 1439, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xMin << ".." << c.xMax);
        const Rows rows = c.empty ? Rows(1, 0) : Rows(c.xMin, c.xMax);
        Wyn::Plot line;
        Wyn::BarChart bars;
        line.setChartData(rows.in, rows.out, c.xMin, c.xMax, 0, 100, true, true);
        bars.setChartData(rows.in, rows.out, c.xMin, c.xMax, 0, 100, true, true);
        EXPECT_EQ(c.line, BottomScale(line));
        EXPECT_EQ(c.bars, BottomScale(bars));
        EXPECT_TRUE(line.axisAutoScale(QwtPlot::yLeft));
        EXPECT_TRUE(bars.axisAutoScale(QwtPlot::yLeft));
    }
}

// Pixels of the people-in colour on the bar chart's canvas.
int InPixels(Wyn::BarChart& bars)
{
    bars.replot();
    QApplication::processEvents();
    const QImage shot = bars.canvas()->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            n += QColor(shot.pixel(x, y)) == Wyn::ChartSeries::Colour(0);
    return n;
}

// The slot of index 0 (a row with x = 0) is never drawn and never hit.
TEST(IvsPcCharts, TheBarChartLeavesSlotZeroOut)
{
    Wyn::BarChart bars;
    bars.resize(800, 400);
    bars.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bars));
    Rows all(0, 2, 50);
    bars.setChartData(all.in, all.out, 0, 2, 0, 100, true, false);
    const int drawn = InPixels(bars);
    Rows firstEmpty = all;
    firstEmpty.in[0].setY(0.0);
    bars.setChartData(firstEmpty.in, firstEmpty.out, 0, 2, 0, 100, true, false);
    EXPECT_GT(drawn, 100);
    EXPECT_EQ(drawn, InPixels(bars)) << "the bar of row 0 was drawn";

    bars.setChartData(all.in, all.out, 0, 2, 0, 100, true, true);
    bars.replot();
    QApplication::processEvents();
    auto* canvas = qobject_cast<Wyn::ZVQwtPlotCanvas4Bar*>(bars.canvas());
    ASSERT_NE(nullptr, canvas);
    const QwtScaleMap xMap = bars.canvasMap(QwtPlot::xBottom), yMap = bars.canvasMap(QwtPlot::yLeft);
    const int mid = qRound(yMap.transform(25));
    int64_t x = -1;
    QString title;
    uint64_t count = 0;
    EXPECT_FALSE(canvas->HitTest(QPoint(qRound(xMap.transform(0)) - 6, mid), &x, &title, &count));
    // Row 1: its in bar left of the slot's middle, its out bar right of it.
    ASSERT_TRUE(canvas->HitTest(QPoint(qRound(xMap.transform(1)) - 6, mid), &x, &title, &count));
    EXPECT_EQ(1, x);
    EXPECT_EQ(QStringLiteral("Person In"), title);
    EXPECT_EQ(50u, count);
    ASSERT_TRUE(canvas->HitTest(QPoint(qRound(xMap.transform(2)) + 6, qRound(yMap.transform(5))), &x, &title, &count));
    EXPECT_EQ(2, x);
    EXPECT_EQ(QStringLiteral("Person Out"), title);
    EXPECT_EQ(10u, count);
}

// A point is hit within 2 pixels of it; in before out; a series switched off
// is still found.
TEST(IvsPcCharts, TheLineChartFindsThePointUnderTheMouse)
{
    Wyn::Plot line;
    line.resize(800, 400);
    line.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&line));
    std::vector<QPointF> in{{1, 10}, {2, 20}, {3, 30}}, out{{1, 10}, {2, 7}, {3, 4}};
    line.setChartData(in, out, 1, 3, 0, 40, false, true);
    QApplication::processEvents();
    auto* canvas = qobject_cast<Wyn::ZVQwtPlotCanvas*>(line.canvas());
    ASSERT_NE(nullptr, canvas);
    const QwtScaleMap xMap = line.canvasMap(QwtPlot::xBottom), yMap = line.canvasMap(QwtPlot::yLeft);
    auto at = [&](double px, double py) { return QPoint(qRound(xMap.transform(px)), qRound(yMap.transform(py))); };
    struct Case {
        QPoint pos;
        bool hit;
        int64_t x;
        const char* title;
        uint64_t count;
    } const cases[] = {
        {at(2, 20), true, 2, "Person In", 20},
        {at(2, 20) + QPoint(1, -1), true, 2, "Person In", 20},
        {at(2, 20) + QPoint(3, 0), false, 0, "", 0},
        {at(3, 4), true, 3, "Person Out", 4},
        {at(1, 10), true, 1, "Person In", 10}, // both series there: in first
        {at(2, 14), false, 0, "", 0},
    };
    for (const Case& c : cases) {
        int64_t x = -1;
        QString title;
        uint64_t count = 0;
        EXPECT_EQ(c.hit, canvas->HitTest(c.pos, &x, &title, &count)) << c.pos.x() << "," << c.pos.y();
        if (c.hit && c.hit == (x >= 0)) {
            EXPECT_EQ(c.x, x);
            EXPECT_EQ(QString::fromLatin1(c.title), title);
            EXPECT_EQ(c.count, count);
        }
    }
}

} // namespace
