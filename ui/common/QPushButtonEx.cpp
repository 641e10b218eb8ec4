#include "ui/common/QPushButtonEx.h"

#include <QMouseEvent>

namespace Wyn {

QPushButtonEx::QPushButtonEx(QWidget* parent) : QPushButton(parent)
{
    setMouseTracking(true);
}

void QPushButtonEx::mouseMoveEvent(QMouseEvent* event)
{
    emit sgnHideHoverTime();
    QPushButton::mouseMoveEvent(event);
}

void QPushButtonEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sgnLBtnClick();
    QPushButton::mousePressEvent(event);
}

void QPushButtonEx::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    emit sgnBtnRelease();
}

void QPushButtonEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPoint pt = event->pos();
    emit sgnDoubleClicked(pt);
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace Wyn
