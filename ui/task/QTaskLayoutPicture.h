#pragma once
// Read-only picture of a task's window layout: a custom split's cells, or
// the standard grid for a window count.
#include <QColor>
#include <QWidget>

#include "components/Common/SmartWndSplitInfo.h"

namespace Wyn {

class QTaskLayoutPicture : public QWidget {
    Q_OBJECT
public:
    explicit QTaskLayoutPicture(QWidget* parent);
    // A split whose count is above 0 is drawn; -1 draws the standard layout of
    // wndCount windows; any other count draws nothing.
    void SetLayout(const SmartWnd_SplitInfo_t& split, int wndCount);
    void SetLineColor(const QColor& colour) { m_line = colour; }
    // The cell rectangles in grid units of the drawing (for tests and drawing).
    QList<QRectF> Cells() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SmartWnd_SplitInfo_t m_split;
    QColor m_line = QColor(219, 221, 225);
};

} // namespace Wyn
