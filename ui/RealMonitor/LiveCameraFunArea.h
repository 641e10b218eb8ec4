#pragma once
// The camera-function area under the live view's trees: which page (PTZ,
// fish-eye, focus) shows for the focused window's camera, the area's height,
// and the fish-eye view of the focused window.
#include <QString>

class QStackedWidget;
class QWidget;

namespace Wyn {

class QFishEyeCtrl;
class QFocusControlCtrl;
class QPtzCtrl;
class QRealMonitorWnd;

class LiveCameraFunArea {
public:
    // A channel's camera functions, as the grid keeps them per window.
    enum CameraFun { FUN_PTZ = 0, FUN_FISHEYE = 1, FUN_FOCUS = 2, FUN_NONE = 3 };

    LiveCameraFunArea(QWidget* area, QStackedWidget* pages) : m_pArea(area), m_pPages(pages) {}
    void Bind(QRealMonitorWnd* grid, QPtzCtrl* ptz, QFishEyeCtrl* fisheye, QFocusControlCtrl* focus);

    // The page of the focused window when it shows that camera; else the area hides.
    void UpdateCameraFunPage(const QString& cameraId);
    // Shows the page of a camera-function kind (FUN_NONE hides the area) and fits the height.
    void SwitchCameraFunPage(int kind);
    void SetFocusWndFisheye(bool on);
    // The area takes the height of the page it shows.
    void FitCameraFunHeight();

private:
    QWidget* m_pArea;
    QStackedWidget* m_pPages;
    QRealMonitorWnd* m_pGrid = nullptr;
    QPtzCtrl* m_pPtz = nullptr;
    QFishEyeCtrl* m_pFisheye = nullptr;
    QFocusControlCtrl* m_pFocus = nullptr;
};

} // namespace Wyn
