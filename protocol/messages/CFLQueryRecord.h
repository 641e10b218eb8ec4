#pragma once
// "queryRecord" (72): the record query between servers; "recordTypeList"
// travels as "%d," items. The answer carries no body of its own.
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"

class CFLQueryRecordRequest : public CuKvRequest<CFLQueryRecordRequest> {
public:
    CFLQueryRecordRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char cameraid[64] = {0};
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    uint8_t source = 0;
    uint8_t type = 0;
    char _queryDiskPath[32] = {0};
    char cardinfo[32] = {0};
    uint32_t _subStream = 0;
    uint32_t _beginIndex = 0;
    uint32_t _endIndex = 0;
    char _streamIds[512] = {0};
    char remoteChnlIP[64] = {0};
    std::vector<int32_t> recordTypeList;
    uint32_t flag = 0;
};

using CFLQueryRecordResponse = CuMessageOf<CuSeparateResponse, OP_queryRecord>;
