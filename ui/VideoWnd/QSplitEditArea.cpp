#include "ui/VideoWnd/QSplitEditArea.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/VideoWnd/QWndSplitTable.h"

namespace Wyn {

QSplitEditArea::QSplitEditArea(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(240, 180);
    m_split = QWndSplitTable::PlainSplit(1, 1);
}

void QSplitEditArea::SetSplitInfo(const SmartWnd_SplitInfo_t& split)
{
    m_split = split;
    m_sel = QRect();
    update();
    emit sgnSelectionChanged();
}

void QSplitEditArea::SetSelection(const QRect& cells)
{
    m_sel = cells.intersected(QRect(0, 0, m_split.col, m_split.row));
    update();
    emit sgnSelectionChanged();
}

QPoint QSplitEditArea::CellAt(const QPoint& pos) const
{
    if (!rect().contains(pos) || m_split.col < 1 || m_split.row < 1)
        return QPoint(-1, -1);
    return QPoint(pos.x() * m_split.col / width(), pos.y() * m_split.row / height());
}

void QSplitEditArea::Recount()
{
    int n = 0;
    for (int i = 0; i < m_split.row * m_split.col; ++i)
        n += m_split.cells[i].enable ? 1 : 0;
    m_split.count = n;
}

bool QSplitEditArea::MergeSelection()
{
    if (m_sel.isEmpty() || (m_sel.width() == 1 && m_sel.height() == 1))
        return false;
    for (const QRect& w : QWndSplitTable::WindowCells(m_split))
        if (w.intersects(m_sel) && !m_sel.contains(w))
            return false;
    for (int r = m_sel.top(); r <= m_sel.bottom(); ++r)
        for (int c = m_sel.left(); c <= m_sel.right(); ++c)
            m_split.cells[r * m_split.col + c] = SmartWnd_CellInfo_t{};
    m_split.cells[m_sel.top() * m_split.col + m_sel.left()] =
        SmartWnd_CellInfo_t{1, 1, m_sel.left(), m_sel.top(), m_sel.right(), m_sel.bottom()};
    Recount();
    update();
    return true;
}

void QSplitEditArea::SplitSelection()
{
    for (const QRect& w : QWndSplitTable::WindowCells(m_split)) {
        if (!w.intersects(m_sel) || (w.width() == 1 && w.height() == 1))
            continue;
        for (int r = w.top(); r <= w.bottom(); ++r)
            for (int c = w.left(); c <= w.right(); ++c)
                m_split.cells[r * m_split.col + c] = SmartWnd_CellInfo_t{1, 0, c, r, c, r};
    }
    Recount();
    update();
}

void QSplitEditArea::mousePressEvent(QMouseEvent* e)
{
    m_anchor = CellAt(e->pos());
    if (m_anchor.x() >= 0)
        SetSelection(QRect(m_anchor, m_anchor));
}

void QSplitEditArea::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton) || m_anchor.x() < 0)
        return;
    QPoint p = CellAt(e->pos());
    if (p.x() < 0) {
        p.setX(qBound(0, e->pos().x() * m_split.col / qMax(1, width()), m_split.col - 1));
        p.setY(qBound(0, e->pos().y() * m_split.row / qMax(1, height()), m_split.row - 1));
    }
    SetSelection(QRect(m_anchor, p).normalized());
}

void QSplitEditArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(40, 44, 52));
    const QVector<QRect> cells = QWndSplitTable::WindowCells(m_split);
    const QVector<QRect> rects = QWndSplitTable::GridRects(m_split.row, m_split.col, cells, size());
    if (!m_sel.isEmpty()) {
        const QRect s = QWndSplitTable::GridRects(m_split.row, m_split.col, {m_sel}, size()).value(0);
        p.fillRect(s, QColor(0, 160, 233, 110));
    }
    p.setPen(QColor(219, 221, 225));
    for (int i = 0; i < rects.size(); ++i) {
        p.drawRect(rects[i].adjusted(0, 0, -1, -1));
        p.drawText(rects[i], Qt::AlignCenter, QString::number(i + 1));
    }
}

} // namespace Wyn
