#pragma once
// "CU_InterrogationSeq" (2084): the interrogation sequence of a case; the
// answer's "body" holds "m_caseId" and "m_seq".
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUInterrogationSeqRequest : public CuKvRequest<CFLCUInterrogationSeqRequest> {
public:
    CFLCUInterrogationSeqRequest();
    void bind(CuFieldSet& fs);

    uint32_t m_dbOperator = 0;
    char m_caseId[64] = {0};
};

class CFLCUInterrogationSeqResponse : public CuXmlResponse<CFLCUInterrogationSeqResponse> {
public:
    CFLCUInterrogationSeqResponse() : CuXmlResponse(OP_CU_InterrogationSeq) {}
    void bind(CuFieldSet& fs);

    char m_caseId[32] = {0};
    uint32_t m_seq = 0;
};
