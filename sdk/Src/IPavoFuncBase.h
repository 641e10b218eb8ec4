#pragma once
// Common interface of the SDK function modules, the users' way into the SDK.
#include "sdk/Src/PavoCBMessage.h"

namespace Pavo {

enum pavo_func_mdl_e {
    PAVO_FUNC_GENERAL = 1,
    PAVO_FUNC_REAL = 2,
    PAVO_FUNC_PTZ = 3,
    PAVO_FUNC_PLAYBACK = 4,
    PAVO_FUNC_TALK = 5,
    PAVO_FUNC_INTELLIGENT = 6,
    PAVO_FUNC_ALARM = 7,
    PAVO_FUNC_BAY = 8,
    PAVO_FUNC_TVWALL = 9,
    PAVO_FUNC_EXTRA_M = 10,
    PAVO_FUNC_PEC = 11,
    PAVO_FUNC_GBT28181 = 12,
    PAVO_FUNC_SERVER_INFO = 13,
    PAVO_FUNC_SNVD = 14,
    PAVO_FUNC_PRISON = 15,
    PAVO_FUNC_EXTRA_A = 16,
    PAVO_FUNC_ALARM_BUSINESS = 17,
    PAVO_FUNC_DIAGNOSE = 18,
    PAVO_FUNC_IVSPC_STAT = 19,
    PAVO_FUNC_POWER_ENERGY = 20,
    PAVO_FUNC_CALL = 50,
};

class IPavoFuncBase {
public:
    virtual int GetModuleType() = 0;
    virtual int AddCallbackInfo(PavoCallback callback, void* user) = 0;
    virtual int DelCallbackInfo(PavoCallback callback, void* user) = 0;
    virtual ~IPavoFuncBase() = default;
};

} // namespace Pavo
