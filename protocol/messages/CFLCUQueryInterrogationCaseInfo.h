#pragma once
// "queryInterrogationCase" (2004): the interrogation cases matching case and
// interrogation fields. A GET whose URI ends in '?'; the pairs still travel
// in the body. The answer's body is not read.
#include <cstdint>

#include "protocol/messages/CuInterrogationQuery.h"
#include "protocol/messages/CuMessage.h"

class CFLCUQueryInterrogationCaseInfoRequest : public CuKvRequest<CFLCUQueryInterrogationCaseInfoRequest>,
                                               public CuInterrogationQuery {
public:
    CFLCUQueryInterrogationCaseInfoRequest();
    void bind(CuFieldSet& fs);
    int encode() override;

    char m_RecordPerson[256] = {0};
    char m_DevID[32] = {0};
    char m_caseChargeCode[256] = {0};
    uint32_t m_trialType = 0;
    char m_guid[256] = {0};
    uint32_t m_channelNum = 0;
};

using CFLCUQueryInterrogationCaseInfoResponse = CuMessageOf<CuSeparateResponse, OP_queryInterrogationCase>;
