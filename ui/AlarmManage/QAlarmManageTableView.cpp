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
        QStyleOptionViewItem option = viewOptions();
        option.rect = visualRect(index);
        if (delegate->HitProcessIcon(event->pos(), option, index))
            emit sgnProcessClicked(index.row());
    }
    QTableView::mouseReleaseEvent(event);
}

} // namespace Wyn
