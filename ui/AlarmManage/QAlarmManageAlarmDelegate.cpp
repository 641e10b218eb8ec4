#include "ui/AlarmManage/QAlarmManageAlarmDelegate.h"

#include <QFile>
#include <QPainter>

namespace Wyn {

QAlarmManageAlarmDelegate::QAlarmManageAlarmDelegate()
{
    const QString path = QStringLiteral("skin/theme/QAlarmCtrl/process.png");
    if (QFile::exists(path))
        m_icon.load(path);
}

void QAlarmManageAlarmDelegate::SetOperationColumn(int column)
{
    if (column != -1)
        m_nOperationColumn = column;
}

QRect QAlarmManageAlarmDelegate::IconRect(const QRect& cell) const
{
    if (m_icon.isNull())
        return QRect();
    QRect r(QPoint(0, 0), m_icon.size());
    r.moveCenter(cell.center());
    return r;
}

bool QAlarmManageAlarmDelegate::HitProcessIcon(const QPoint& point, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    return index.column() == m_nOperationColumn && IconRect(option.rect).contains(point);
}

void QAlarmManageAlarmDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (index.column() == m_nOperationColumn && (option.state & QStyle::State_Selected) && !m_icon.isNull())
        painter->drawPixmap(IconRect(option.rect), m_icon);
}

} // namespace Wyn
