#pragma once
// "CU_QueryInterrogationPersonInfo" (2078): the persons matching
// interrogation and case fields. The answer carries nothing the client reads.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryInterrogationPersonInfoRequest : public CuKvRequest<CFLCUQueryInterrogationPersonInfoRequest> {
public:
    CFLCUQueryInterrogationPersonInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t m_dbOperator = 0;
    char m_PersonName[32] = {0};
    char m_InterrogateType[64] = {0};
    char m_InterrogateAddr[32] = {0};
    char m_InterrogateName[32] = {0};
    char m_InterrogateDept[32] = {0};
    char m_InterrogatePerson[32] = {0};
    uint32_t m_InterrogateStartTime = 0;
    uint32_t m_InterrogateEndTime = 0;
    char m_CaseID[128] = {0};
    char m_CaseName[256] = {0};
    char m_CaseReason[32] = {0};
    char m_CaseDepartment[256] = {0};
    char m_CaseUnderTaker[256] = {0};
    uint32_t m_CaseSeq = 0;
    char m_CaseReferPerson[256] = {0};
    char m_CaseRemark[256] = {0};
    char m_CaseRecordName[256] = {0};
    char m_CDID[128] = {0};
    char m_RecordPerson[32] = {0};
};
