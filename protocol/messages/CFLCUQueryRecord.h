#pragma once
// "cuQueryRecord" (51): recordings of one channel; the answer is a binary record list (CuRecordList).
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryRecordRequest : public CuKvRequest<CFLCUQueryRecordRequest> {
public:
    CFLCUQueryRecordRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    char cameraid[64] = {0};
    uint8_t source = 0;
    uint32_t type = 0;
    char _queryDiskPath[32] = {0};
    char cardinfo[32] = {0};
    uint32_t _subStream = 0;
    uint32_t _beginIndex = 0;
    uint32_t _endIndex = 0;
    char _alarmId[64] = {0};
    uint32_t flag = 0;
    char nvrId[64] = {0};
    std::vector<int32_t> recordTypeList;
    uint32_t driveNo = 0;
    uint32_t startCluster = 0;
    uint32_t bHint = 0;
    uint32_t bStreamType = 0;
};

using CFLCUQueryRecordResponse = CuMessageOf<CuSeparateResponse, OP_cuQueryRecord>;
