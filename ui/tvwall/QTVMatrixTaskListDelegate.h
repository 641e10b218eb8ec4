#pragma once
// Item delegate of the TV-wall channel table: the OSD on/off picture of
// column 5 and the four operation pictures of column 8 (drawn on the
// selected row), with the hit test of those pictures.
#include <QPixmap>
#include <QStyledItemDelegate>

namespace Wyn {

class QTVMatrixTaskListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit QTVMatrixTaskListDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // 0 play, 1 up, 2 down, 3 delete, -1 none; point in the cell's own coordinates.
    int HitTestOperation(const QPoint& point, const QRect& cell, const QModelIndex& index) const;

private:
    // Left edge of each operation picture in a cell of that width.
    void Lefts(int cellWidth, int out[4]) const;

    QPixmap m_launch, m_close, m_play, m_up, m_down, m_delete;
};

} // namespace Wyn
