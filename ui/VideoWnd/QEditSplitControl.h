#pragma once
// A split layout drawn as its cells. Editable, a mouse drag selects cells as
// in the split editor; in thumbnail mode it is a plain picture of the enabled
// cells that reports a click.
#include <QColor>
#include <QList>
#include <QRectF>

#include "ui/VideoWnd/QSplitEditArea.h"

namespace Wyn {

class QEditSplitControl : public QSplitEditArea {
    Q_OBJECT
public:
    explicit QEditSplitControl(QWidget* parent = nullptr);

    // True switches to thumbnail mode (the name is the callers').
    void SetEditable(bool thumbnail);
    bool IsThumbnail() const { return m_bThumbnail; }
    void SetLineColor(const QColor& colour);
    QColor LineColor() const { return m_line; }
    void SetBackColor(const QColor& colour);
    void SetSplitInfo(const SmartWnd_SplitInfo_t& split);
    // Enabled cells in units of the whole drawing (0 to 1 both ways).
    QList<QRectF> Cells() const;

signals:
    void sgnThumbnailClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bThumbnail = false;
    QColor m_line = QColor(219, 221, 225);
    QColor m_back = QColor(92, 101, 118);
};

} // namespace Wyn
