#pragma once
// "CU_ChnAlarmTypeQuery" (2149): the channel alarm types; the body is "useless" only.
#include "protocol/messages/CuMessage.h"

using CFLCUChnAlarmTypeQueryRequest = CuMessageOf<CuEmptyRequest, OP_CU_ChnAlarmTypeQuery>;
