#pragma once
// Delegate of the time-section table: add and delete icons in the last column of the selected row.
#include <QItemDelegate>
#include <QPixmap>

namespace Wyn {

class QTimeInputDelegate : public QItemDelegate {
    Q_OBJECT
public:
    explicit QTimeInputDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // -1 none, 0 add, 1 delete; point relative to the cell's top-left corner.
    int HitTest(const QPoint& point, const QRect& cell, const QModelIndex& index) const;
    QRect AddRect(const QRect& cell) const;
    QRect RemoveRect(const QRect& cell) const;

private:
    QPixmap m_pixAdd;
    QPixmap m_pixRemove;
};

} // namespace Wyn
