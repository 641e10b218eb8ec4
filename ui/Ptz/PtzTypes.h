#pragma once
// Values the PTZ panel and the camera-function pages exchange with the live view.
#include <map>

#include <QMetaType>

namespace Wyn {

// Mode switches carried by the panel's sgnPtzStatusEx.
enum Ptz_Cmd_e { PTZ_CMD_3DSITE_ON = 1, PTZ_CMD_3DSITE_OFF = 2, PTZ_CMD_MOUSE_ON = 3, PTZ_CMD_MOUSE_OFF = 4 };

// Operations of the control keyboard's PTZ frames, as the panel's
// KeyboardPtzOpr takes them; the ranges are what DispatchMoreFunCmd forwards
// to each page.
enum KeyboardPtzOp {
    KBD_PTZ_UP = 0, // 0 to 7: the direction buttons, with the step on a press
    KBD_PTZ_DOWN = 1,
    KBD_PTZ_LEFT = 2,
    KBD_PTZ_RIGHT = 3,
    KBD_PTZ_NORTH_WEST = 4,
    KBD_PTZ_NORTH_EAST = 5,
    KBD_PTZ_SOUTH_WEST = 6,
    KBD_PTZ_SOUTH_EAST = 7,
    KBD_PTZ_SCALE_1 = 8,
    KBD_PTZ_SCALE_2 = 9,
    KBD_PTZ_FOCUS_UP = 10,
    KBD_PTZ_FOCUS_DOWN = 11,
    KBD_PTZ_APERTURE_UP = 12,
    KBD_PTZ_APERTURE_DOWN = 13, // the last of the panel's buttons
    KBD_PTZ_GOTO_PRESET = 17,   // 17 to 20: the preset page
    KBD_PTZ_SET_PRESET = 18,
    KBD_PTZ_DEL_PRESET = 19,
    KBD_PTZ_PRESET_LAST = 20,
    KBD_PTZ_START_CRUISE = 24, // 24, 25 and 28: the cruise page
    KBD_PTZ_STOP_CRUISE = 25,
    KBD_PTZ_DEL_CRUISE = 28,
    KBD_PTZ_LIGHT = 34, // 34 to 38: the auxiliary functions
    KBD_PTZ_RAIN_BRUSH = 35,
    KBD_PTZ_AUTO_ROTATE_ON = 36,
    KBD_PTZ_AUTO_ROTATE_OFF = 37,
    KBD_PTZ_INFRARED = 38,
    KBD_PTZ_MENU_FIRST = 39, // 39 to 46: the camera's menu
    KBD_PTZ_MENU_LEFT = 40,
    KBD_PTZ_MENU_RIGHT = 41,
    KBD_PTZ_MENU_UP = 42,
    KBD_PTZ_MENU_DOWN = 43,
    KBD_PTZ_MENU_ENTER = 44,
    KBD_PTZ_MENU_OPEN = 45,
    KBD_PTZ_MENU_OPEN_2 = 46,
    KBD_PTZ_LINE_SCAN_FIRST = 49, // 49 to 53: line scan
    KBD_PTZ_LEFT_BORDER = 50,
    KBD_PTZ_RIGHT_BORDER = 51,
    KBD_PTZ_LINE_SCAN_START = 52,
    KBD_PTZ_LINE_SCAN_STOP = 53,
    KBD_PTZ_RECORD_TRACK = 54, // 54 to 57: tracks
    KBD_PTZ_STOP_RECORD_TRACK = 55,
    KBD_PTZ_RUN_TRACK = 56,
    KBD_PTZ_STOP_TRACK = 57,
    KBD_PTZ_MORE_FUNCTIONS = 59, // opens the more-functions area only
};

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
