#include "ui/AlarmManage/QAlarmManageTableView.h"

#include <QMouseEvent>

#include "ui/AlarmManage/QAlarmManageAlarmDelegate.h"

namespace Wyn {

QAlarmManageTableView::QAlarmManageTableView(QWidget* parent) : QTableView(parent) {}

void QAlarmManageTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    auto* delegate = qobject_cast<QAlarmManageAlarmDelegate*>(itemDelegate());
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && index.isValid() && delegate) {
        if (delegate->IsOnProcessIcon(event->pos(), visualRect(index), index))
            emit sgnProcessClicked(index.row());
    }
    QTableView::mouseReleaseEvent(event);
}

} // namespace Wyn
