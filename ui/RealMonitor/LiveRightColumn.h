#pragma once
// The live view's right-hand column beside the grid and its ride on the edge
// panel while the grid is full screen.
#include <QObject>

class QWidget;

namespace Wyn {

class QRealMonitorWnd;

class LiveRightColumn : public QObject {
    Q_OBJECT
public:
    // owner: the module, whose screen the panel is placed on; the column starts
    // at the end of home's layout and goes back there.
    LiveRightColumn(QWidget* owner, QWidget* home, QWidget* column, QWidget* edgePanel);
    void SetGrid(QRealMonitorWnd* grid) { m_pGrid = grid; }

    // Full screen on or off from the module or the bar; the column follows once.
    void ToggleGridFullScreen();
    // Only a strip of the edge panel stays on screen (the mouse went back to the video).
    void ShowStrip();
    bool IsOnEdge() const { return m_bOnEdge; }

public slots:
    // The grid entered or left full screen (by the module or on its own).
    void FollowGridFullScreen();

protected:
    // The mouse on the edge panel brings the whole panel on screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_pOwner;
    QWidget* m_pHome;
    QWidget* m_pColumn;
    QWidget* m_pEdgePanel;
    QRealMonitorWnd* m_pGrid = nullptr;
    bool m_bSwitching = false;
    bool m_bOnEdge = false;
};

} // namespace Wyn
