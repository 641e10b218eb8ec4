#pragma once
// "cuQueryAlarm" (109): stored alarms page by page; the answer body is an array of fixed-size alarm records read by its receiver.
#include <cstdint>

#include "protocol/messages/CuAlarmQuery.h"

class CFLCUQueryAlarmRequest : public CuAlarmQuery<CFLCUQueryAlarmRequest> {
public:
    CFLCUQueryAlarmRequest();
    void bind(CuFieldSet& fs);

    int32_t handle = -1;
};

using CFLCUQueryAlarmResponse = CuMessageOf<CuSeparateResponse, OP_cuQueryAlarm>;
