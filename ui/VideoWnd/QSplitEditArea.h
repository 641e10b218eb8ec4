#pragma once
// Drawing of a split layout in which a mouse drag selects a rectangle of
// grid cells; the selection can be merged into one window or split back.
#include <QRect>
#include <QWidget>

#include "ui/VideoWnd/SmartWndSplitInfo.h"

namespace Wyn {

class QSplitEditArea : public QWidget {
    Q_OBJECT
public:
    explicit QSplitEditArea(QWidget* parent = nullptr);

    void SetSplitInfo(const SmartWnd_SplitInfo_t& split);
    const SmartWnd_SplitInfo_t& SplitInfo() const { return m_split; }
    // Selected grid cells (column, row, width, height), empty when none.
    QRect Selection() const { return m_sel; }
    void SetSelection(const QRect& cells);
    // Grid cell under a point, (-1, -1) outside.
    QPoint CellAt(const QPoint& pos) const;

    // Merges the selection into one window; false when it cuts a merged window.
    bool MergeSelection();
    // Splits every merged window of the selection back into single cells.
    void SplitSelection();

signals:
    void sgnSelectionChanged();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    void Recount();

    SmartWnd_SplitInfo_t m_split;
    QRect m_sel;
    QPoint m_anchor{-1, -1};
};

} // namespace Wyn
