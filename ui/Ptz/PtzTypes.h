#pragma once
// Values the PTZ panel and the camera-function pages exchange with the live view.
#include <map>

#include <QMetaType>

namespace Wyn {

// Mode switches carried by the panel's sgnPtzStatusEx.
enum Ptz_Cmd_e { PTZ_CMD_3DSITE_ON = 1, PTZ_CMD_3DSITE_OFF = 2, PTZ_CMD_MOUSE_ON = 3, PTZ_CMD_MOUSE_OFF = 4 };

// Buttons of the fish-eye page; 8 is the release of any of them.
enum Fisheye_FuncBtnType {
    FISHEYE_BTN_UP = 0,
    FISHEYE_BTN_DOWN = 1,
    FISHEYE_BTN_LEFT = 2,
    FISHEYE_BTN_RIGHT = 3,
    FISHEYE_BTN_ADD = 4,
    FISHEYE_BTN_DEC = 5,
    FISHEYE_BTN_S = 6,
    FISHEYE_BTN_N = 7,
    FISHEYE_BTN_RELEASE = 8
};

// Remembered state of one camera in the panel.
struct PtzCamState {
    std::map<int, int> windows;
    bool b3DOn = false;
    bool bAutoRotate = false;
    bool bLineScan = false;
    bool bTrack = false;
    bool bCruise = false;
    bool bMouseSimulate = false;
    int nTrackNum = -1;
    int nCruiseNum = -1;
    int nStep = 4;
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::Ptz_Cmd_e)
Q_DECLARE_METATYPE(Wyn::Fisheye_FuncBtnType)
