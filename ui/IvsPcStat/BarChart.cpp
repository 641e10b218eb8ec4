#include "ui/IvsPcStat/BarChart.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <qwt_column_symbol.h>
#include <qwt_legend_data.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_map.h>

#include "ui/IvsPcStat/ChartTip.h"
#include "ui/IvsPcStat/Plot.h"

namespace Wyn {

void ZVPlotMultiBarChart::drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                                     const QRectF& canvasRect, int from, int to) const
{
    if (to < 0)
        to = int(dataSize()) - 1;
    if (from < 1)
        from = 1; // sample 0 only places the others
    if (from > to)
        return;
    painter->save();
    QwtPlotMultiBarChart::drawSeries(painter, xMap, yMap, canvasRect, from, to);
    painter->restore();
}

void ZVPlotMultiBarChart::drawBar(QPainter* painter, int sampleIndex, int valueIndex, const QwtColumnRect& rect) const
{
    if (barVisible(unsigned(valueIndex)))
        QwtPlotMultiBarChart::drawBar(painter, sampleIndex, valueIndex, rect);
}

QList<QwtLegendData> ZVPlotMultiBarChart::legendData() const
{
    const QList<QwtLegendData> all = QwtPlotMultiBarChart::legendData();
    QList<QwtLegendData> shown;
    for (int i = 0; i < all.size(); ++i)
        if (barVisible(unsigned(i)))
            shown += all[i];
    return shown;
}

ZVQwtPlotCanvas4Bar::ZVQwtPlotCanvas4Bar(QwtPlot* plot) : QwtPlotCanvas(plot)
{
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    m_normalCursor = cursor();
}

bool ZVQwtPlotCanvas4Bar::HitTest(const QPoint& pos, int64_t* x, QString* title, uint64_t* count) const
{
    const QwtPlot* owner = plot();
    if (!owner)
        return false;
    bool hit = false;
    for (QwtPlotItem* item : owner->itemList(QwtPlotItem::Rtti_PlotMultiBarChart)) {
        auto* bars = static_cast<QwtPlotMultiBarChart*>(item);
        if (bars->orientation() != Qt::Vertical)
            continue;
        const QwtScaleMap xMap = owner->canvasMap(bars->xAxis());
        const QwtScaleMap yMap = owner->canvasMap(bars->yAxis());
        const QList<QwtText> titles = bars->barTitles();
        const double sampleWidth = 25.0;
        for (size_t i = 1; i < bars->dataSize(); ++i) {
            const QwtSetSample sample = bars->sample(int(i));
            const int n = sample.set.size();
            if (n == 0)
                continue;
            const double barWidth = sampleWidth / n;
            const double y1 = yMap.transform(bars->baseline());
            const double x0 = xMap.transform(sample.value) - 0.5 * sampleWidth;
            for (int j = 0; j < n; ++j) {
                double left = x0 + j * barWidth;
                if (j > 0)
                    left += 1;
                const double right = x0 + (j + 1) * barWidth;
                const double y2 = yMap.transform(sample.set.at(j));
                QRectF r = QRectF(QPointF(left, y1), QPointF(right, y2)).normalized();
                r = QRectF(QPointF(qRound(r.left()), qRound(r.top()) - 4),
                           QPointF(qRound(r.right()), qRound(r.bottom()) + 4));
                if (r.contains(pos)) {
                    *x = int64_t(i);
                    *title = j < titles.size() ? titles.at(j).text() : QString();
                    *count = uint64_t(int64_t(sample.set.at(j)));
                    hit = true;
                    break;
                }
            }
        }
    }
    return hit;
}

void ZVQwtPlotCanvas4Bar::mouseMoveEvent(QMouseEvent* event)
{
    int64_t x = 0;
    uint64_t count = 0;
    QString title;
    const bool hit = HitTest(event->pos(), &x, &title, &count);
    ShowChartTip(this, event, m_normalCursor, "Wyn::ZVQwtPlotCanvas4Bar", hit, x, title, count);
    QwtPlotCanvas::mouseMoveEvent(event);
}

BarChart::BarChart(QWidget* parent) : QwtPlot(parent)
{
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    auto* canvas = new ZVQwtPlotCanvas4Bar();
    canvas->setFocusIndicator(QwtPlotCanvas::CanvasFocusIndicator);
    setCanvas(canvas);
    m_pBarChartItem = new ZVPlotMultiBarChart();
    m_pBarChartItem->setLayoutPolicy(QwtPlotMultiBarChart::FixedSampleSize);
    m_pBarChartItem->setLayoutHint(25.0);
    m_pBarChartItem->setSpacing(20);
    m_pBarChartItem->setMargin(3);
    m_pBarChartItem->attach(this);
    const char* names[] = {QT_TRANSLATE_NOOP("Wyn::BarChart", "Person In"),
                           QT_TRANSLATE_NOOP("Wyn::BarChart", "Person Out")};
    QList<QwtText> titles;
    for (int series = 0; series < 2; ++series) {
        titles += QwtText(QCoreApplication::translate("Wyn::BarChart", names[series]));
        auto* symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
        symbol->setLineWidth(1);
        symbol->setFrameStyle(QwtColumnSymbol::Raised);
        symbol->setPalette(QPalette(ChartSeries::Colour(series)));
        m_pBarChartItem->setSymbol(series, symbol);
    }
    m_pBarChartItem->setBarTitles(titles);
    m_pBarChartItem->setLegendIconSize(QSize(10, 10));
    setOrientation(0, 0, 0);
    setAxisScale(QwtPlot::yLeft, 0, 0, 0);
    setAxisScale(QwtPlot::xBottom, 0, 20, 1);
    setAutoReplot(true);
}

void BarChart::setChartData(std::vector<QPointF> inPoints, std::vector<QPointF> outPoints, quint64 xMin, quint64 xMax,
                            quint64, quint64, bool showIn, bool showOut)
{
    QVector<QVector<double>> series;
    series.reserve(int(xMin + inPoints.size()));
    for (quint64 i = 0; i < xMin; ++i)
        series += QVector<double>{0.0, 0.0};
    for (size_t i = 0; i < inPoints.size(); ++i)
        series += QVector<double>{inPoints[i].y(), i < outPoints.size() ? outPoints[i].y() : 0.0};
    m_pBarChartItem->setSamples(series);
    m_pBarChartItem->setBarVisible(0, showIn);
    m_pBarChartItem->setBarVisible(1, showOut);
    setOrientation(0, xMin, xMax);
}

void BarChart::setMode(int mode)
{
    m_pBarChartItem->setStyle(mode == 0 ? QwtPlotMultiBarChart::Grouped : QwtPlotMultiBarChart::Stacked);
}

void BarChart::setOrientation(int orientation, quint64 xMin, quint64 xMax)
{
    int sampleAxis = QwtPlot::xBottom, valueAxis = QwtPlot::yLeft;
    if (orientation == 0) {
        m_pBarChartItem->setOrientation(Qt::Vertical);
    } else {
        sampleAxis = QwtPlot::yLeft;
        valueAxis = QwtPlot::xBottom;
        m_pBarChartItem->setOrientation(Qt::Horizontal);
    }
    if (xMin == xMax && xMin != 0)
        setAxisScale(sampleAxis, 0, 2.0 * double(xMin), double(xMin));
    else
        setAxisScale(sampleAxis, double(xMin), double(xMax), 1);
    setAxisAutoScale(valueAxis);
    QwtScaleDraw* sampleDraw = axisScaleDraw(sampleAxis);
    sampleDraw->enableComponent(QwtScaleDraw::Backbone, false);
    sampleDraw->enableComponent(QwtScaleDraw::Ticks, false);
    QwtScaleDraw* valueDraw = axisScaleDraw(valueAxis);
    valueDraw->enableComponent(QwtScaleDraw::Backbone, true);
    valueDraw->enableComponent(QwtScaleDraw::Ticks, true);
    plotLayout()->setAlignCanvasToScale(sampleAxis, true);
    plotLayout()->setAlignCanvasToScale(valueAxis, false);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        plotLayout()->setCanvasMargin(0, axis);
    updateCanvasMargins();
    replot();
}

void BarChart::exportChart()
{
    QwtPlotRenderer renderer;
    renderer.renderDocument(this, QStringLiteral("barchart.pdf"), QSizeF(300, 200), 85);
}

} // namespace Wyn
