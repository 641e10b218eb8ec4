#pragma once
// "startRecord" (14): starts a recording of a camera; the answer names it.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLStartRecordRequest : public CuKvRequest<CFLStartRecordRequest> {
public:
    CFLStartRecordRequest();
    void bind(CuFieldSet& fs);

    uint64_t id = 0;
    uint32_t token = 0;
    uint32_t policy = 0;
    uint32_t policyValue = 0;
    uint32_t rectype = 0;
    uint32_t recmode = 0;
    uint32_t audioenable = 0;
    uint32_t protocol = 0;
    uint32_t type = 0;
    char cameraid[64] = {0};
    char model[16] = {0};
    char provider[8] = {0};
    uint32_t alarmTime = 0;
    uint32_t preRecTime = 0;
    char AlarmID[64] = {0};
    uint32_t streamid = 0;
    uint32_t _repairBeginTime = 0;
    uint32_t _repairEndTime = 0;
    char url[1024] = {0};
    uint32_t quotaHour = 0;
};

// "id", "type", "cameraid" required, "alarmTime" optional; no "useless".
class CFLStartRecordResponse : public CuXmlResponse<CFLStartRecordResponse> {
public:
    CFLStartRecordResponse();
    void bind(CuFieldSet& fs);

    uint64_t id = 0;
    uint32_t type = 0;
    char cameraid[64] = {0};
    uint32_t alarmTime = 0;
};
