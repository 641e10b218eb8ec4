#pragma once
// "CU_P_OperateRecordTag" (2097): adds or reads the tags of a trial. The
// answer's body is handed on as it came.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUTolvapOperateRecordTagRequest : public CuKvRequest<CFLCUTolvapOperateRecordTagRequest> {
public:
    CFLCUTolvapOperateRecordTagRequest();
    void bind(CuFieldSet& fs);

    uint32_t _operateType = 0;
    uint32_t _trialseq = 0;
    int64_t _tagtime = 0;
    char _caseid[128] = {0};
    char _depCode[256] = {0};
    char _content[256] = {0};
};
