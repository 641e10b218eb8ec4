#pragma once
// Makes a wall the one that the task editor's state, its layout canvas, its
// screen-switch dialog and the TV-wall component work on.
namespace Wyn {

class ITVMatrixTaskComponent;
class QGraphicConfigWnd;
class QTVWallScreenSwitchDlg;
class TVWallEditState;

class TVWallSelection {
public:
    // Null widgets or component are passed over.
    static void MakeCurrent(int wallId, TVWallEditState& state, QGraphicConfigWnd* canvas,
                            QTVWallScreenSwitchDlg* screenSwitch, ITVMatrixTaskComponent* tvWall);
};

} // namespace Wyn
