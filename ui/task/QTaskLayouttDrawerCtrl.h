#pragma once
// Layout picture of the task cards: a thumbnail of the task's split that
// frames itself while the mouse is over it and reports a drag start.
#include <QPoint>

#include "ui/VideoWnd/QEditSplitControl.h"

class QMouseEvent;

namespace Wyn {

class QTaskLayouttDrawerCtrl : public QEditSplitControl {
    Q_OBJECT
public:
    explicit QTaskLayouttDrawerCtrl(QWidget* parent);

    // The split a task shows: its own when the count is above 0, the standard
    // split of wndCount windows for -1, else an empty record.
    static SmartWnd_SplitInfo_t TaskSplit(const SmartWnd_SplitInfo_t& split, int wndCount);
    // Thumbnail mode in the cards' line colour with the task's split.
    void ShowTaskLayout(const SmartWnd_SplitInfo_t& split, int wndCount);
    bool HoverFrameShown() const;

signals:
    void sgnMove(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_pressPos{0, 0};
    bool m_bPressed = false;
};

} // namespace Wyn
