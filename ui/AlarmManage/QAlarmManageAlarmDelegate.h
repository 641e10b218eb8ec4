#pragma once
// Paints cells as the standard delegate does and the process icon in the
// operation column of selected rows. With fast painting on (for a view whose
// own grid is off) it draws the grid lines itself and plain text cells from
// a cache of laid-out texts: a list that takes many rows a second repaints
// its whole viewport often.
#include <QCache>
#include <QColor>
#include <QPixmap>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace Wyn {

class QAlarmManageAlarmDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    QAlarmManageAlarmDelegate();
    // -1 is ignored.
    void SetOperationColumn(int column);
    int OperationColumn() const { return m_nOperationColumn; }
    void SetFastPaint(bool on) { m_bFastPaint = on; }
    // The icon's rectangle centred in cell; empty without icon.
    QRect IconRect(const QRect& cell) const;
    // Whether pos lies on the icon of the operation column's cell (edges included).
    bool IsOnProcessIcon(const QPoint& pos, const QRect& cellRect, const QModelIndex& index) const;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void PaintTextCell(QPainter* painter, const QStyleOptionViewItem& option) const;
    void PaintGrid(QPainter* painter, const QStyleOptionViewItem& option) const;
    void TakeStyle(const QStyleOptionViewItem& option) const;

    QPixmap m_icon;
    int m_nOperationColumn = -1;
    bool m_bFastPaint = false;
    // What the style answers, asked again only when the style or font changes
    // (a style sheet's style answers slowly).
    mutable const QStyle* m_pStyle = nullptr;
    mutable QFont m_font;
    mutable QColor m_gridColour;
    mutable int m_nTextMargin = 0;
    // Elided texts laid out, by text and width.
    mutable QCache<QString, QStaticText> m_texts{4000};
};

} // namespace Wyn
