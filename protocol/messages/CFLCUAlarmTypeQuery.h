#pragma once
// "alarmTypeQuery" (168): the alarm types; the answer is a large body with an "ATList".
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/CFLLargeMessageResponse.h"

using CFLCUAlarmTypeQueryRequest = CuMessageOf<CuEmptyRequest, OP_alarmTypeQuery>;

struct CuAlarmTypeRecord {
    int32_t ATId = 0;
    char ATName[64] = {0};
    char DeviceType[128] = {0};
    int32_t ATCategory = 0;
    char BaseTypes[128] = {0};
    char RemarkInfo[256] = {0};
    int32_t ATSys = 0;
};

// Large answer: "Params" holds "ATList" with one "AlarmType" per record.
class CFLCUAlarmTypeQueryResponse : public CFLLargeMessageResponse {
public:
    CFLCUAlarmTypeQueryResponse();

    std::vector<CuAlarmTypeRecord> alarmTypes;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;
};
