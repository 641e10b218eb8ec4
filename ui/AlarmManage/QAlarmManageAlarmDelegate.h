#pragma once
// Paints cells as the standard delegate does and the process icon in the
// operation column of selected rows.
#include <QPixmap>
#include <QStyledItemDelegate>

namespace Wyn {

class QAlarmManageAlarmDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    QAlarmManageAlarmDelegate();
    // -1 is ignored.
    void SetOperationColumn(int column);
    int OperationColumn() const { return m_nOperationColumn; }
    // The icon's rectangle centred in cell; empty without icon.
    QRect IconRect(const QRect& cell) const;
    bool HitProcessIcon(const QPoint& point, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap m_icon;
    int m_nOperationColumn = -1;
};

} // namespace Wyn
