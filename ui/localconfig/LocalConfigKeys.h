#pragma once
// Key numbers of the local settings in "Config.xml", one per setting.

namespace Wyn {

enum LocalConfigKey {
    CFG_SPLIT_NUM = 1,
    CFG_AUTO_ADAPT = 2,
    CFG_STREAM_TYPE = 3,
    CFG_MULTICAST = 4,
    CFG_CONNECT_TYPE = 5,
    CFG_NET_TIME_ADJUST = 6,
    CFG_VIDEO_CUSHION_TIME = 7,
    CFG_INSTANT_PLAYBACK = 8,
    CFG_PLAYBACK_TIME = 9,
    CFG_PTZ_BTN_SHOW = 10,
    CFG_PLAY_MODE = 11,
    CFG_SHOW_DEP_WITHOUT_DEV = 12,
    CFG_PLAYBACK_PREVIEW = 13,
    CFG_TIME_FORMAT = 14,
    CFG_DBLCLICK_MAIN_STREAM = 15,
    CFG_OFFLINE_SOUND = 16,
    CFG_OFFLINE_SOUND_TIMES = 17,
    CFG_AUTO_RUN = 18,
    CFG_KEYBOARD_ENABLE = 19,
    CFG_KEYBOARD_PORT = 20,
    CFG_LARGE_PIC_ADJUSTMENT = 21,
    CFG_STARTUP_PREVIEW_TYPE = 22,
    CFG_SHOW_FPS = 23,
    CFG_SHOW_ERROR_INFO = 24,
    CFG_CAPTURE_SILENCE = 25,
    CFG_CAPTURE_COUNT = 26,
    CFG_CAPTURE_SPAN = 27,
    CFG_PIC_FOLDER = 28,
    CFG_PIC_FORMAT = 29,
    CFG_FTP_PATH = 30,
    CFG_FTP_USER = 31,
    CFG_FTP_PASSWORD = 32,
    CFG_MAX_RECORD_TIME = 33,
    CFG_CARD_RECORD_TIME = 34,
    CFG_RECORD_FOLDER = 35,
    CFG_DOWNLOAD_FOLDER = 36,
    CFG_RECORD_MAX_SIZE = 37,
    CFG_ALARM_SHOW_NUM = 38,
    CFG_ALARM_FLOAT_WND = 39,
    CFG_AUTO_ADJUST_TALK = 40,
    CFG_AUTO_LOGIN = 41,
    CFG_ALARM_FLOAT_WND_OFFERED = 42,
    CFG_VIDEO_LINK_TIME_OFFERED = 43,
    CFG_SMS_DEVICE_SN = 44,
    CFG_SMS_COM_SERIAL = 45,
    CFG_SMS_COM_CONFIG = 46,
    CFG_SHOW_LAST_FRAME = 47,
    CFG_AUTO_START_LAST_TASK = 48,
    CFG_LAST_TASK_ID = 49,
};

const int CFG_KEY_FIRST = CFG_SPLIT_NUM;
const int CFG_KEY_LAST = CFG_LAST_TASK_ID;

// The section and the element a key's setting is kept under in the file
// ("BaseSettingInfo" and "PtzBtnShow" for CFG_PTZ_BTN_SHOW); null for a number
// that is no key.
const char* LocalConfigKeySection(int key);
const char* LocalConfigKeyElement(int key);

} // namespace Wyn
