#pragma once
// "cuQueryAlarm" (109): stored alarms page by page; the answer body is an array of fixed-size alarm records read by its receiver.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryAlarmRequest : public CuKvRequest<CFLCUQueryAlarmRequest> {
public:
    CFLCUQueryAlarmRequest();
    void bind(CuFieldSet& fs);

    uint32_t userId = 0;
    char devid[64] = {0};
    uint32_t channelno = 4294967295;
    uint32_t startTime = 0;
    uint32_t endtime = 4294967295;
    uint32_t alarmLevel = 0;
    uint32_t source = 0;
    uint32_t devtype = 4294967295;
    uint32_t type = 0;
    uint32_t channelAlarmType = 0;
    char planname[512] = {0};
    uint32_t firstNo = 0;
    uint32_t count = 0;
    int32_t handle = -1;
};

class CFLCUQueryAlarmResponse : public CuSeparateResponse {
public:
    CFLCUQueryAlarmResponse();
};
