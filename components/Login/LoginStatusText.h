#pragma once
// Texts, percentages and results of the login step machine's reports.

namespace Wyn {

enum LoginStep {
    LOGIN_STEP_IDLE = 0,
    LOGIN_STEP_CMD_PRELOGIN = 1,
    LOGIN_STEP_CMD_LOGIN = 2,
    LOGIN_STEP_CMD_DEVICEINFO = 3,
    LOGIN_STEP_CMD_FAV = 4,
    LOGIN_STEP_CMD_ALARMCTRL = 5,
    LOGIN_STEP_CMD_OK = 6,
    LOGIN_STEP_TIMEOUT = 7,
};

// Status codes handed to the notifier.
enum LoginStatusCode {
    LOGIN_CODE_OK = 0,
    LOGIN_CODE_UNKNOWN = 1,
    LOGIN_CODE_RELOGIN = 2,
    LOGIN_CODE_NET_CLOSE = 3,
    LOGIN_CODE_INVALID_USER = 4,
    LOGIN_CODE_INVALID_PASSWORD = 5,
    LOGIN_CODE_USER_LOCKED = 6,
    LOGIN_CODE_USER_EXIST = 7,
    LOGIN_CODE_TIMEOUT = 8,
    LOGIN_CODE_DEVICEINFO_FAIL = 10,
    LOGIN_CODE_FAV_FAIL = 11,
    LOGIN_CODE_ALARMCTRL_FAIL = 12,
    LOGIN_CODE_UPDATE_CLIENT = 17,
    LOGIN_CODE_INITING_DEVICEINFO = 18,
    LOGIN_CODE_NOT_VALID = 22,
    LOGIN_CODE_INVALID_MAC = 23,
    // The server asked for a plain login, which the local setting does not allow.
    LOGIN_CODE_PLAIN_REFUSED = 24,
    // The connection to the central server closed while the step waited for its answer.
    LOGIN_CODE_FAV_NET_CLOSE = 25,
    LOGIN_CODE_ALARMCTRL_NET_CLOSE = 26,
    // The server's answer to the step could not be read.
    LOGIN_CODE_UNREADABLE = 27,
    LOGIN_CODE_FAV_UNREADABLE = 28,
    // A server list asked for after the login could not be read (told when the run is done).
    LOGIN_CODE_SERVER_LIST_UNREADABLE = 29,
};

struct LoginStatusReport {
    const char* text;
    int percent;
    int result;
};

// Percentage of a step in progress (done = false) or completed.
int LoginStepPercent(int step, bool done);
// The report of (step, code); false when that pair reports nothing.
bool LoginStatusOf(int step, int code, LoginStatusReport* out);
// Text of GetLoginStatus for a step.
const char* LoginStepText(int step);
// Code of a start-up step's failure (favourites, alarm control) with a lost connection.
int LoginStepLostCode(int step);
// Code of the favourites step's failure with an SDK result.
int LoginFavCodeOfResult(int result);
// Status code of an SDK login result.
int LoginCodeOfResult(int result);

} // namespace Wyn
