#include "ui/playback/QFileNameDelegate.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QToolTip>

namespace Wyn {

QFileNameDelegate::QFileNameDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QString QFileNameDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    const QString path = value.toString();
    const QString name = QFileInfo(QDir::fromNativeSeparators(path)).fileName();
    return name.isEmpty() ? QStyledItemDelegate::displayText(value, locale) : name;
}

bool QFileNameDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view);
    return true;
}

} // namespace Wyn
