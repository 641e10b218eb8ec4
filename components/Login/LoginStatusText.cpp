#include "components/Login/LoginStatusText.h"

#include <QtGlobal>
#include <cmath>

#include "sdk/Src/PavoRet.h"

namespace Wyn {

namespace {

struct Row {
    int firstStep, lastStep;
    int code; // -1: any
    const char* text;
    int form; // 0 in progress, 1 completed, 2 fixed 100, 3 fixed 0
    int result;
};

const Row kRows[] = {
    {0, 0, -1, "NULL", 3, -1},
    {1, 2, 0, QT_TRANSLATE_NOOP("WynData", "Login OK"), 1, 0},
    {1, 2, 1, QT_TRANSLATE_NOOP("WynData", "Login Fail - Unknow"), 0, -1},
    {1, 2, 2, QT_TRANSLATE_NOOP("WynData", "ReLogin"), 0, -1},
    {1, 2, 3, QT_TRANSLATE_NOOP("WynData", "Login Fail - Net Close"), 0, -1},
    {1, 2, 4, QT_TRANSLATE_NOOP("WynData", "Login Fail - Invalid Username"), 0, -1},
    {1, 2, 5, QT_TRANSLATE_NOOP("WynData", "Login Fail - Invalid Password"), 0, -1},
    {1, 2, 6, QT_TRANSLATE_NOOP("WynData", "Login Fail - User Locked"), 0, -1},
    {1, 2, 7, QT_TRANSLATE_NOOP("WynData", "Login Fail - User Exist"), 0, -1},
    {1, 2, 8, QT_TRANSLATE_NOOP("WynData", "Timeout"), 0, -1},
    {1, 2, 17, QT_TRANSLATE_NOOP("WynData", "Login Fail - Update Client Version"), 0, -1},
    {1, 2, 22, QT_TRANSLATE_NOOP("WynData", "Login Fail - Not within validity"), 0, -1},
    {1, 2, 23, QT_TRANSLATE_NOOP("WynData", "Login Fail - Invalid MAC address"), 0, -1},
    {1, 2, 27, QT_TRANSLATE_NOOP("WynData", "Login Fail - The server's answer cannot be read"), 0, -1},
    {1, 2, 24,
     QT_TRANSLATE_NOOP("WynData",
                       "Login Fail - The server asks for the password in clear text; this console does not send it"),
     0, -1},
    {3, 3, 0, QT_TRANSLATE_NOOP("WynData", "Init DeviceInfo OK"), 1, 0},
    {3, 3, 8, QT_TRANSLATE_NOOP("WynData", "Timeout"), 0, -1},
    {3, 3, 10, QT_TRANSLATE_NOOP("WynData", "Init DeviceInfo Fail - Unknow"), 0, -1},
    {3, 3, 18, QT_TRANSLATE_NOOP("WynData", "Initing DeviceInfo"), 0, 0},
    {4, 4, 0, QT_TRANSLATE_NOOP("WynData", "Get Fav XML OK"), 1, 0},
    {4, 4, 8, QT_TRANSLATE_NOOP("WynData", "Timeout"), 0, -1},
    {4, 4, 11, QT_TRANSLATE_NOOP("WynData", "Get Fav XML Fail - Unknow"), 1, -1},
    {4, 4, 25, QT_TRANSLATE_NOOP("WynData", "Get Fav XML Fail - Net Close"), 1, -1},
    {4, 4, 28, QT_TRANSLATE_NOOP("WynData", "Get Fav XML Fail - The server's answer cannot be read"), 1, -1},
    {5, 5, 0, QT_TRANSLATE_NOOP("WynData", "Init AlarmCtrl OK"), 1, 0},
    {5, 5, 8, QT_TRANSLATE_NOOP("WynData", "Timeout"), 0, -1},
    {5, 5, 12, QT_TRANSLATE_NOOP("WynData", "Init AlarmCtrl Fail - Unknow"), 1, -1},
    {5, 5, 26, QT_TRANSLATE_NOOP("WynData", "Init AlarmCtrl Fail - Net Close"), 1, -1},
    {6, 6, 29, QT_TRANSLATE_NOOP("WynData", "Get Server List Fail - The server's answer cannot be read"), 2, -1},
    {6, 6, -1, QT_TRANSLATE_NOOP("WynData", "Client Init OK"), 2, 0},
    {7, 7, -1, QT_TRANSLATE_NOOP("WynData", "Timeout"), 3, -1},
};

} // namespace

int LoginStepPercent(int step, bool done)
{
    if (step == LOGIN_STEP_CMD_OK)
        return 100;
    if (step < 1 || step > 5)
        return 0;
    return int(std::lround(100.0 * (done ? step : step - 1) / 5.0));
}

bool LoginStatusOf(int step, int code, LoginStatusReport* out)
{
    for (const Row& r : kRows) {
        if (step < r.firstStep || step > r.lastStep || (r.code != -1 && r.code != code))
            continue;
        int percent = r.form == 2 ? 100 : r.form == 3 ? 0 : LoginStepPercent(step, r.form == 1);
        *out = {r.text, percent, r.result};
        return true;
    }
    return false;
}

const char* LoginStepText(int step)
{
    switch (step) {
    case 2: return "Login OK";
    case 3: return "Init DeviceInfo OK";
    case 4: return "Get Fav XML OK";
    case 5: return "Init AlarmCtrl OK";
    case 6: return "Client Init OK";
    case 7: return "Timeout";
    default: return "NULL";
    }
}

int LoginStepLostCode(int step)
{
    return step == LOGIN_STEP_CMD_FAV ? LOGIN_CODE_FAV_NET_CLOSE : LOGIN_CODE_ALARMCTRL_NET_CLOSE;
}

int LoginFavCodeOfResult(int result)
{
    return result == Pavo::PAVO_RET_DECODE_PDU_FAILED ? LOGIN_CODE_FAV_UNREADABLE : LOGIN_CODE_FAV_FAIL;
}

int LoginCodeOfResult(int result)
{
    switch (result) {
    case 3: return LOGIN_CODE_NET_CLOSE;
    case 4: return LOGIN_CODE_RELOGIN;
    case 63: return LOGIN_CODE_INVALID_USER;
    case 64:
    case 1000424: return LOGIN_CODE_INVALID_PASSWORD;
    case 1000426: return LOGIN_CODE_USER_LOCKED;
    case 1000427: return LOGIN_CODE_USER_EXIST;
    case 1000441: return LOGIN_CODE_NOT_VALID;
    case 1000442: return LOGIN_CODE_INVALID_MAC;
    case 1000531: return LOGIN_CODE_INVALID_USER;
    case Pavo::PAVO_RET_PLAIN_LOGIN_REFUSED: return LOGIN_CODE_PLAIN_REFUSED;
    case Pavo::PAVO_RET_DECODE_PDU_FAILED: return LOGIN_CODE_UNREADABLE;

    default: return LOGIN_CODE_UNKNOWN;
    }
}

} // namespace Wyn
