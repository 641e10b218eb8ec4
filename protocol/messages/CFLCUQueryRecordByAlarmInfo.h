#pragma once
// "queryRecordByAlarmInfo" (359): the recordings linked to an alarm. The
// answer's body is a packed array of 240-byte record entries (CuRecordList).
#include "protocol/messages/CuMessage.h"

class CFLCUQueryRecordByAlarmInfoRequest : public CuKvRequest<CFLCUQueryRecordByAlarmInfoRequest> {
public:
    CFLCUQueryRecordByAlarmInfoRequest();
    void bind(CuFieldSet& fs);

    char AlarmID[64] = {0};
    char DeviceID[64] = {0};
};

using CFLCUQueryRecordByAlarmInfoResponse = CuMessageOf<CuSeparateResponse, OP_queryRecordByAlarmInfo>;
