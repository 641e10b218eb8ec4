#pragma once
// "interrogationPerson" (2006): saves a person of an interrogation case.
// Every pair ends with '&'.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSaveInterrogationPersonInfoRequest : public CuKvRequest<CFLCUSaveInterrogationPersonInfoRequest> {
public:
    CFLCUSaveInterrogationPersonInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t m_Id = 0;
    uint32_t m_Age = 0;
    int8_t m_Sex = 0;
    uint32_t m_dbOperator = 0;
    char m_CaseID[128] = {0};
    char m_Name[32] = {0};
    char m_Type[32] = {0};
    uint32_t m_TrialSeq = 0;
    char m_TrialObjIDCard[32] = {0};
    char m_TrialObjNation[32] = {0};
    char m_TrialObjBirthDay[32] = {0};
    char m_TrialObjAddr[256] = {0};
    char m_TrialObjWorkUnits[64] = {0};
    char m_TrialObjTelephone[32] = {0};
};

using CFLCUSaveInterrogationPersonInfoResponse = CuMessageOf<CuSeparateResponse, OP_interrogationPerson>;
