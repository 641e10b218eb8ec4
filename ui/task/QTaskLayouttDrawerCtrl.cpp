#include "ui/task/QTaskLayouttDrawerCtrl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "ui/VideoWnd/QWndSplitTable.h"

namespace Wyn {

QTaskLayouttDrawerCtrl::QTaskLayouttDrawerCtrl(QWidget* parent) : QEditSplitControl(parent)
{
    setAttribute(Qt::WA_Hover);
    // The card's dark ground under the light outlines.
    SetBackColor(QColor(45, 54, 67));
}

SmartWnd_SplitInfo_t QTaskLayouttDrawerCtrl::TaskSplit(const SmartWnd_SplitInfo_t& split, int wndCount)
{
    if (split.count > 0)
        return split;
    if (split.count == -1)
        return QWndSplitTable::NormalSplits()[QWndSplitTable::EntryForCount(wndCount)];
    return SmartWnd_SplitInfo_t();
}

void QTaskLayouttDrawerCtrl::ShowTaskLayout(const SmartWnd_SplitInfo_t& split, int wndCount)
{
    SetEditable(true);
    SetLineColor(QColor(219, 221, 225));
    SetSplitInfo(TaskSplit(split, wndCount));
}

bool QTaskLayouttDrawerCtrl::HoverFrameShown() const
{
    return isEnabled() && !m_bPressed && underMouse();
}

void QTaskLayouttDrawerCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        m_pressPos = event->pos();
        m_bPressed = true;
        update();
    }
    QEditSplitControl::mousePressEvent(event);
}

void QTaskLayouttDrawerCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) &&
        (event->pos() - m_pressPos).manhattanLength() > QApplication::startDragDistance())
        emit sgnMove(event);
    QEditSplitControl::mouseMoveEvent(event);
}

void QTaskLayouttDrawerCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPressed) {
        m_bPressed = false;
        update();
    }
    QEditSplitControl::mouseReleaseEvent(event);
}

void QTaskLayouttDrawerCtrl::paintEvent(QPaintEvent* event)
{
    QEditSplitControl::paintEvent(event);
    if (!HoverFrameShown())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(34, 120, 195), 5));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace Wyn
