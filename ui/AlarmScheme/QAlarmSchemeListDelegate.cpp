#include "ui/AlarmScheme/QAlarmSchemeListDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace Wyn {

namespace {
QPoint Centred(const QRect& cell, const QPixmap& picture)
{
    return QPoint(cell.left() + cell.width() / 2 - picture.width() / 2,
                  cell.top() + cell.height() / 2 - picture.height() / 2);
}
} // namespace

QAlarmSchemeListDelegate::QAlarmSchemeListDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_dropDown(QStringLiteral("skin/theme/QAlarmCtrl/timetemp_dropdown.PNG")),
      m_launch(QStringLiteral("skin/theme/QAlarmCtrl/sch_launch.PNG")),
      m_close(QStringLiteral("skin/theme/QAlarmCtrl/sch_close.PNG"))
{
}

void QAlarmSchemeListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const QRect cell = option.rect;
    if (index.column() == 2) {
        QStyleOptionViewItem panel = option;
        initStyleOption(&panel, index);
        panel.text.clear();
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, option.widget);
        painter->save();
        QString text = index.data(Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty()) {
            text = tr("select time template");
            painter->setPen(QColor(0x7D, 0x7D, 0x85));
        }
        painter->drawText(QRect(cell.left() + 10, cell.top(), cell.width() - 30, cell.height()),
                          Qt::AlignVCenter | Qt::AlignLeft, text);
        painter->restore();
        if (!m_dropDown.isNull())
            painter->drawPixmap(cell.left() + cell.width() - 1 - m_dropDown.width() - 6,
                                cell.top() + cell.height() / 2 - m_dropDown.height() / 2, m_dropDown);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    if (index.column() == 1) {
        const QPixmap& picture = index.data(Qt::UserRole).toInt() == 0 ? m_launch : m_close;
        if (!picture.isNull())
            painter->drawPixmap(Centred(cell, picture), picture);
    }
}

} // namespace Wyn
