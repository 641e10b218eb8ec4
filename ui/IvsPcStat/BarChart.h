#pragma once
// The bar chart of a result page: a pair of bars (in, out) per row, the row
// with x = k at sample index k.
#include <QCursor>
#include <QPointF>

#include <cstdint>
#include <vector>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_multi_barchart.h>

namespace Wyn {

class ZVPlotMultiBarChart : public QwtPlotMultiBarChart {
public:
    ZVPlotMultiBarChart() : QwtPlotMultiBarChart(QStringLiteral("Bar Chart ")) {}
    void setBarVisible(unsigned index, bool on)
    {
        if (index < 2 && m_visible[index] != on) {
            m_visible[index] = on;
            legendChanged();
        }
    }
    bool barVisible(unsigned index) const { return index < 2 && m_visible[index]; }
    // One entry per bar shown, titled as the bar.
    QList<QwtLegendData> legendData() const override;

protected:
    void drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF& canvasRect,
                    int from, int to) const override;
    void drawBar(QPainter* painter, int sampleIndex, int valueIndex, const QwtColumnRect& rect) const override;

private:
    bool m_visible[2] = {true, true};
};

class ZVQwtPlotCanvas4Bar : public QwtPlotCanvas {
    Q_OBJECT
public:
    explicit ZVQwtPlotCanvas4Bar(QwtPlot* plot = nullptr);
    // The bar under pos (grown 4 pixels up and down): sample index, series title, value.
    bool HitTest(const QPoint& pos, int64_t* x, QString* title, uint64_t* count) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QCursor m_normalCursor;
};

class BarChart : public QwtPlot {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);
    void setChartData(std::vector<QPointF> inPoints, std::vector<QPointF> outPoints, quint64 xMin, quint64 xMax,
                      quint64 yMin, quint64 yMax, bool showIn, bool showOut);
    ZVPlotMultiBarChart* Bars() const { return m_pBarChartItem; }

public slots:
    void setMode(int mode);
    void setOrientation(int orientation, quint64 xMin = 0, quint64 xMax = 0);
    void exportChart();

private:
    ZVPlotMultiBarChart* m_pBarChartItem = nullptr;
};

} // namespace Wyn
