#pragma once
// "cuMfAlarm" (218): a checkpoint alarm of the picture server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUMfAlarmRequest : public CuKvRequest<CFLCUMfAlarmRequest> {
public:
    CFLCUMfAlarmRequest();
    void bind(CuFieldSet& fs);

    uint8_t type = 0;
    uint8_t status = 0;
    uint8_t channelno = 0;
    uint32_t alarmLevel = 0;
    uint32_t alarmTime = 0;
    uint32_t devtype = 0;
    char id[64] = {0};
    uint32_t mfAlarmMsg1 = 0;
    uint32_t mfAlarmMsg2 = 0;
    uint8_t omtype = 0;
    char message[4096] = {0};
};

using CFLCUMfAlarmResponse = CuEmptyResponseOf<OP_cuMfAlarm>;
