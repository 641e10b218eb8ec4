#include "ui/AlarmManage/QAlarmManageAlarmDelegate.h"

#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QWidget>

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

bool QAlarmManageAlarmDelegate::IsOnProcessIcon(const QPoint& pos, const QRect& cellRect,
                                                const QModelIndex& index) const
{
    return index.column() == m_nOperationColumn && IconRect(cellRect).contains(pos);
}

void QAlarmManageAlarmDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (!m_bFastPaint || !option.widget) {
        QStyledItemDelegate::paint(painter, option, index);
    } else {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        TakeStyle(opt);
        if (opt.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration))
            QStyledItemDelegate::paint(painter, option, index);
        else
            PaintTextCell(painter, opt);
        PaintGrid(painter, opt);
    }
    if (index.column() == m_nOperationColumn && (option.state & QStyle::State_Selected) && !m_icon.isNull())
        painter->drawPixmap(IconRect(option.rect), m_icon);
}

void QAlarmManageAlarmDelegate::TakeStyle(const QStyleOptionViewItem& option) const
{
    const QStyle* style = option.widget->style();
    if (style == m_pStyle && option.font == m_font)
        return;
    m_pStyle = style;
    m_font = option.font;
    m_gridColour = QColor::fromRgba(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    m_nTextMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    m_texts.clear();
}

void QAlarmManageAlarmDelegate::PaintTextCell(QPainter* painter, const QStyleOptionViewItem& option) const
{
    const QWidget* widget = option.widget;
    widget->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    const QRect room = option.rect.adjusted(m_nTextMargin, 0, -m_nTextMargin, 0);
    if (!option.text.isEmpty() && room.width() > 0) {
        const QString key = option.text + QLatin1Char('\n') + QString::number(room.width());
        QStaticText* text = m_texts.object(key);
        if (!text) {
            text = new QStaticText(option.fontMetrics.elidedText(option.text, option.textElideMode, room.width()));
            text->setTextFormat(Qt::PlainText);
            text->prepare(QTransform(), option.font);
            m_texts.insert(key, text);
        }
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                                   : QPalette::Inactive;
        const QSize size = text->size().toSize();
        const QRect at = QStyle::alignedRect(option.direction, option.displayAlignment, size, room);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(group, (option.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                            : QPalette::Text));
        painter->setClipRect(room, Qt::IntersectClip);
        painter->drawStaticText(at.topLeft(), *text);
        painter->restore();
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = option.palette.color(
            QPalette::Normal, (option.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

void QAlarmManageAlarmDelegate::PaintGrid(QPainter* painter, const QStyleOptionViewItem& option) const
{
    const QRect& r = option.rect;
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), m_gridColour);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), m_gridColour);
}

} // namespace Wyn
