#pragma once
// Last command ids of the command ranges whose ends the command table does not name.
#include "sdk/Src/PavoCmdIds.h"

namespace Pavo {

enum PavoCmdRangeEnd : int {
    PAVO_CMD_PTZ_RANGE_END = PAVO_CMD_FISH_EYE_CONTROL,
    PAVO_CMD_ALARM_RANGE_END = 499,
    PAVO_CMD_IVS_RANGE_END = 549,
    PAVO_CMD_DEVICE_RANGE_END = 1099,
    PAVO_CMD_GBT_RANGE_END = 1199, // the GB/T 28181 device operations, from PAVO_CMD_ADJUST_TIME
    PAVO_CMD_INTERROGATION_RANGE_END = 1499,
    PAVO_CMD_ALARM_HOST_RANGE_END = 1699,
    PAVO_CMD_FACE_RANGE_END = 1799,
};

} // namespace Pavo
