#pragma once
// "interrogationCase" (2005): saves an interrogation case. Every pair ends with '&'.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSaveInterrogationCaseInfoRequest : public CuKvRequest<CFLCUSaveInterrogationCaseInfoRequest> {
public:
    CFLCUSaveInterrogationCaseInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t m_Id = 0;
    uint32_t m_dbOperator = 0;
    char m_CaseID[128] = {0};
    char m_CaseName[32] = {0};
    char m_CaseReason[256] = {0};
    char m_CaseDep[32] = {0};
    char m_CaseUnderTaker[32] = {0};
    char m_CaseRemark[256] = {0};
    uint32_t m_CaseSeq = 0;
    char m_CaseReferPerson[256] = {0};
    char m_CaseRecordName[256] = {0};
};

using CFLCUSaveInterrogationCaseInfoResponse = CuMessageOf<CuSeparateResponse, OP_interrogationCase>;
