#pragma once
// The live view's right-hand column beside the grid: its width, which follows
// the organisation tree's labels until the operator drags its edge, and its
// ride on the edge panel while the grid is full screen.
#include <QObject>

class QAbstractItemView;
class QSplitter;
class QWidget;

namespace Wyn {

class QRealMonitorWnd;

class LiveRightColumn : public QObject {
    Q_OBJECT
public:
    // owner: the module, whose screen the panel is placed on; the column starts in the splitter.
    LiveRightColumn(QWidget* owner, QSplitter* splitter, QWidget* column, QWidget* edgePanel);
    void SetGrid(QRealMonitorWnd* grid) { m_pGrid = grid; }

    // Until the operator sizes the column it widens to the tree's labels, up to half the splitter.
    void FitToTree(QAbstractItemView* tree);
    void ApplyWidth();
    // Full screen on or off from the module or the bar; the column follows once.
    void ToggleGridFullScreen();
    // Only a strip of the edge panel stays on screen (the mouse went back to the video).
    void ShowStrip();
    bool IsOnEdge() const { return m_bOnEdge; }
    int Width() const { return m_nWidth; }

public slots:
    // The grid entered or left full screen (by the module or on its own).
    void FollowGridFullScreen();

protected:
    // The mouse on the edge panel brings the whole panel on screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_pOwner;
    QSplitter* m_pSplitter;
    QWidget* m_pColumn;
    QWidget* m_pEdgePanel;
    QRealMonitorWnd* m_pGrid = nullptr;
    bool m_bWidthChosen = false;
    int m_nWidth = 264;
    bool m_bSwitching = false;
    bool m_bOnEdge = false;
};

} // namespace Wyn
