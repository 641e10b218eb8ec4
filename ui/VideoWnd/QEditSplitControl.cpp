#include "ui/VideoWnd/QEditSplitControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace Wyn {

QEditSplitControl::QEditSplitControl(QWidget* parent) : QSplitEditArea(parent)
{
    setMinimumSize(0, 0);
}

void QEditSplitControl::SetEditable(bool thumbnail)
{
    m_bThumbnail = thumbnail;
    if (thumbnail)
        SetSelection(QRect());
    update();
}

void QEditSplitControl::SetLineColor(const QColor& colour)
{
    m_line = colour;
    update();
}

void QEditSplitControl::SetBackColor(const QColor& colour)
{
    m_back = colour;
    update();
}

void QEditSplitControl::SetSplitInfo(const SmartWnd_SplitInfo_t& split)
{
    QSplitEditArea::SetSplitInfo(split);
}

QList<QRectF> QEditSplitControl::Cells() const
{
    const SmartWnd_SplitInfo_t& split = SplitInfo();
    QList<QRectF> cells;
    if (split.count > 0 && split.row > 0 && split.col > 0 && split.row * split.col <= 64) {
        const double w = 1.0 / split.col, h = 1.0 / split.row;
        for (int i = 0; i < split.row * split.col; ++i) {
            const SmartWnd_CellInfo_t& c = split.cells[i];
            if (!c.enable)
                continue;
            if (c.combine)
                cells << QRectF(c.x1 * w, c.y1 * h, (c.x2 - c.x1 + 1) * w, (c.y2 - c.y1 + 1) * h);
            else
                cells << QRectF((i % split.col) * w, (i / split.col) * h, w, h);
        }
    }
    return cells;
}

void QEditSplitControl::mousePressEvent(QMouseEvent* event)
{
    if (!m_bThumbnail)
        QSplitEditArea::mousePressEvent(event);
}

void QEditSplitControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bThumbnail)
        QSplitEditArea::mouseMoveEvent(event);
}

void QEditSplitControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bThumbnail)
        emit sgnThumbnailClicked();
    else
        QSplitEditArea::mouseReleaseEvent(event);
}

void QEditSplitControl::paintEvent(QPaintEvent* event)
{
    if (!m_bThumbnail) {
        QSplitEditArea::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), m_back);
    p.setPen(m_line);
    const QRectF area = QRectF(rect()).adjusted(2, 2, -3, -3);
    for (const QRectF& c : Cells())
        p.drawRect(QRectF(area.x() + c.x() * area.width(), area.y() + c.y() * area.height(), c.width() * area.width(),
                          c.height() * area.height()));
}

} // namespace Wyn
