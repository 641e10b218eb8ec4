#include "ui/common/QTimeInputDelegate.h"

#include <QDir>
#include <QPainter>

namespace Wyn {

namespace {
int W(const QPixmap& p)
{
    return p.isNull() ? -1 : p.width();
}
int H(const QPixmap& p)
{
    return p.isNull() ? -1 : p.height();
}
} // namespace

QTimeInputDelegate::QTimeInputDelegate(QObject* parent) : QItemDelegate(parent)
{
    m_pixAdd.load(QDir::currentPath() + QStringLiteral("/skin/theme/QCommonCtrl/add.png"));
    m_pixRemove.load(QDir::currentPath() + QStringLiteral("/skin/theme/QCommonCtrl/remove.png"));
}

QRect QTimeInputDelegate::AddRect(const QRect& cell) const
{
    const int x0 = (cell.width() - W(m_pixAdd) - W(m_pixRemove) - 7) / 2;
    return QRect(x0, cell.height() / 2 - H(m_pixAdd) / 2, W(m_pixAdd), H(m_pixAdd));
}

QRect QTimeInputDelegate::RemoveRect(const QRect& cell) const
{
    const int x0 = (cell.width() - W(m_pixAdd) - W(m_pixRemove) - 7) / 2;
    return QRect(x0 + W(m_pixAdd) + 7, cell.height() / 2 - H(m_pixRemove) / 2, W(m_pixRemove), H(m_pixRemove));
}

void QTimeInputDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QItemDelegate::paint(painter, option, index);
    if (index.column() != 3 || !(option.state & QStyle::State_Selected))
        return;
    painter->save();
    const QPoint at = option.rect.topLeft();
    painter->drawPixmap(AddRect(option.rect).translated(at), m_pixAdd);
    painter->drawPixmap(RemoveRect(option.rect).translated(at), m_pixRemove);
    painter->restore();
}

int QTimeInputDelegate::HitTest(const QPoint& point, const QRect& cell, const QModelIndex& index) const
{
    if (index.column() != 3)
        return -1;
    // Inclusive edges, so a null picture (size -1) covers nothing.
    auto inside = [&](const QRect& r) {
        return point.x() >= r.x() && point.x() <= r.x() + r.width() - 1 && point.y() >= r.y() &&
               point.y() <= r.y() + r.height() - 1;
    };
    if (inside(AddRect(cell)))
        return 0;
    if (inside(RemoveRect(cell)))
        return 1;
    return -1;
}

} // namespace Wyn
