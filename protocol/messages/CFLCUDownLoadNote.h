#pragma once
// "CU_DownLoadNote" (2080): the electronic note of one trial of a case.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUDownLoadNoteRequest : public CuKvRequest<CFLCUDownLoadNoteRequest> {
public:
    CFLCUDownLoadNoteRequest();
    void bind(CuFieldSet& fs);

    uint32_t m_dbOperator = 0;
    uint32_t m_trialSeq = 0;
    char m_caseID[32] = {0};
    char m_CaseDepartment[256] = {0};
};
