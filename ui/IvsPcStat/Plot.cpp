#include "ui/IvsPcStat/Plot.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPen>

#include <qwt_plot_grid.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include "ui/IvsPcStat/ChartTip.h"

namespace Wyn {

void ZVPlotCurve::drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                             const QRectF& canvasRect, int from, int to) const
{
    if (m_visible)
        QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
}

ZVQwtPlotCanvas::ZVQwtPlotCanvas(QwtPlot* plot) : QwtPlotCanvas(plot)
{
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    m_normalCursor = cursor();
}

bool ZVQwtPlotCanvas::HitTest(const QPoint& pos, int64_t* x, QString* title, uint64_t* count) const
{
    const QwtPlot* owner = plot();
    if (!owner)
        return false;
    const QRectF clip = QRectF(contentsRect()).adjusted(-2, -2, 2, 2);
    for (QwtPlotItem* item : owner->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* curve = static_cast<QwtPlotCurve*>(item);
        if (!curve->isVisible() || curve->dataSize() == 0)
            continue;
        const QwtScaleMap xMap = owner->canvasMap(curve->xAxis());
        const QwtScaleMap yMap = owner->canvasMap(curve->yAxis());
        for (size_t i = 0; i < curve->dataSize(); ++i) {
            const QPointF sample = curve->sample(int(i));
            const QPointF at(qRound(xMap.transform(sample.x())), qRound(yMap.transform(sample.y())));
            if (!clip.contains(at))
                continue;
            if (QRectF(at.x() - 2, at.y() - 2, 4, 4).contains(pos)) {
                *x = int64_t(sample.x());
                *count = uint64_t(sample.y());
                *title = curve->title().text();
                return true;
            }
        }
    }
    return false;
}

void ZVQwtPlotCanvas::mouseMoveEvent(QMouseEvent* event)
{
    int64_t x = 0;
    uint64_t count = 0;
    QString title;
    const bool hit = HitTest(event->pos(), &x, &title, &count);
    ShowChartTip(this, event, m_normalCursor, "Wyn::ZVQwtPlotCanvas", hit, x, title, count);
    QwtPlotCanvas::mouseMoveEvent(event);
}

Plot::Plot(QWidget* parent) : QwtPlot(parent)
{
    auto* canvas = new ZVQwtPlotCanvas();
    canvas->setFocusIndicator(QwtPlotCanvas::CanvasFocusIndicator);
    setCanvas(canvas);
    setAutoReplot(false);
    auto* grid = new QwtPlotGrid();
    grid->enableX(false);
    grid->setMajorPen(Qt::gray, 0, Qt::SolidLine);
    grid->attach(this);
    setAxisScale(QwtPlot::yLeft, 0, 0, 0);
    setAxisScale(QwtPlot::xBottom, 0, 0, 1);
}

void Plot::replot()
{
    if (autoReplot()) {
        m_replotPending = true;
        return;
    }
    QwtPlot::replot();
}

void Plot::applySettings()
{
    m_replotPending = false;
    setAutoReplot(true);
    insertLegend(nullptr);
    if (!m_pCurveIn) {
        const char* titles[] = {QT_TRANSLATE_NOOP("Wyn::Plot", "Person In"),
                                QT_TRANSLATE_NOOP("Wyn::Plot", "Person Out")};
        for (int series = 0; series < 2; ++series) {
            auto* curve = new ZVPlotCurve();
            const QColor colour = ChartSeries::Colour(series);
            curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
            curve->setPen(colour, 3, Qt::SolidLine);
            curve->setTitle(QCoreApplication::translate("Wyn::Plot", titles[series]));
            curve->setLegendIconSize(QSize(8, 8));
            curve->attach(this);
            curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(colour), QPen(colour, 0), QSize(7, 7)));
            (series == 0 ? m_pCurveIn : m_pCurveOut) = curve;
        }
    }
    setAutoReplot(false);
    if (m_replotPending) {
        m_replotPending = false;
        replot();
    }
}

void Plot::setChartData(std::vector<QPointF> inPoints, std::vector<QPointF> outPoints, quint64 xMin, quint64 xMax,
                        quint64, quint64, bool showIn, bool showOut)
{
    applySettings();
    m_pCurveIn->setCurveVisible(showIn);
    m_pCurveIn->setSamples(QVector<QPointF>(inPoints.begin(), inPoints.end()));
    m_pCurveOut->setCurveVisible(showOut);
    m_pCurveOut->setSamples(QVector<QPointF>(outPoints.begin(), outPoints.end()));
    setAxisAutoScale(QwtPlot::yLeft);
    if (xMin == xMax && xMin != 0) {
        setAxisScale(QwtPlot::xBottom, 0, 2.0 * double(xMin), double(xMin));
    } else {
        double step = 1;
        if (xMax - xMin > 500)
            step = double(int32_t((xMax - xMin) / 15) / 10 * 10);
        setAxisScale(QwtPlot::xBottom, double(xMin), double(xMax), step);
    }
    replot();
}

} // namespace Wyn
