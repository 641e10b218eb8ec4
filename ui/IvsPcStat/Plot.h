#pragma once
// The line chart of a result page: people in and out per row.
#include <QCursor>
#include <QPointF>

#include <cstdint>
#include <vector>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>

namespace Wyn {

// Series 0 "Person In" and 1 "Person Out".
struct ChartSeries {
    static QColor Colour(int series) { return series == 0 ? QColor(0, 116, 216) : QColor(113, 183, 80); }
};

class ZVPlotCurve : public QwtPlotCurve {
public:
    ZVPlotCurve() : QwtPlotCurve(QString()) {}
    // A hidden series keeps its place but has no legend entry.
    void setCurveVisible(bool on)
    {
        m_visible = on;
        setItemAttribute(QwtPlotItem::Legend, on);
    }
    bool curveVisible() const { return m_visible; }

protected:
    void drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF& canvasRect,
                    int from, int to) const override;

private:
    bool m_visible = true;
};

// Shows the x value, series and count of the point under the mouse.
class ZVQwtPlotCanvas : public QwtPlotCanvas {
    Q_OBJECT
public:
    explicit ZVQwtPlotCanvas(QwtPlot* plot = nullptr);
    // The point within 2 pixels of pos: x, series title and count.
    bool HitTest(const QPoint& pos, int64_t* x, QString* title, uint64_t* count) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QCursor m_normalCursor;
};

class Plot : public QwtPlot {
    Q_OBJECT
public:
    explicit Plot(QWidget* parent = nullptr);
    void setChartData(std::vector<QPointF> inPoints, std::vector<QPointF> outPoints, quint64 xMin, quint64 xMax,
                      quint64 yMin, quint64 yMax, bool showIn, bool showOut);
    ZVPlotCurve* Curve(int series) const { return series == 0 ? m_pCurveIn : m_pCurveOut; }
    void replot() override;

public slots:
    void applySettings();

private:
    bool m_replotPending = false;
    ZVPlotCurve* m_pCurveIn = nullptr;
    ZVPlotCurve* m_pCurveOut = nullptr;
};

} // namespace Wyn
