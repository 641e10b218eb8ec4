#include "ui/task/QTaskLayoutPicture.h"

#include <QPainter>

#include "ui/VideoWnd/QWndSplitTable.h"

namespace Wyn {

QTaskLayoutPicture::QTaskLayoutPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
}

void QTaskLayoutPicture::SetLayout(const SmartWnd_SplitInfo_t& split, int wndCount)
{
    if (split.count > 0)
        m_split = split;
    else if (split.count == -1)
        m_split = QWndSplitTable::NormalSplits()[QWndSplitTable::EntryForCount(wndCount)];
    else
        m_split = SmartWnd_SplitInfo_t();
    update();
}

QList<QRectF> QTaskLayoutPicture::Cells() const
{
    QList<QRectF> cells;
    if (m_split.count > 0 && m_split.row > 0 && m_split.col > 0 && m_split.row * m_split.col <= 64) {
        const double w = 1.0 / m_split.col, h = 1.0 / m_split.row;
        for (int i = 0; i < m_split.row * m_split.col; ++i) {
            const SmartWnd_CellInfo_t& c = m_split.cells[i];
            if (!c.enable)
                continue;
            if (c.combine)
                cells << QRectF(c.x1 * w, c.y1 * h, (c.x2 - c.x1 + 1) * w, (c.y2 - c.y1 + 1) * h);
            else
                cells << QRectF((i % m_split.col) * w, (i / m_split.col) * h, w, h);
        }
    }
    return cells;
}

void QTaskLayoutPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(92, 101, 118));
    p.setPen(m_line);
    const QRectF area = QRectF(rect()).adjusted(2, 2, -3, -3);
    for (const QRectF& c : Cells())
        p.drawRect(QRectF(area.x() + c.x() * area.width(), area.y() + c.y() * area.height(), c.width() * area.width(),
                          c.height() * area.height()));
}

} // namespace Wyn
