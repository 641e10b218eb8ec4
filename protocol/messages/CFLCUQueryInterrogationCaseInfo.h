#pragma once
// "queryInterrogationCase" (2004): the interrogation cases matching case and
// interrogation fields. A GET whose URI ends in '?'; the pairs still travel
// in the body. The answer's body is not read.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryInterrogationCaseInfoRequest : public CuKvRequest<CFLCUQueryInterrogationCaseInfoRequest> {
public:
    CFLCUQueryInterrogationCaseInfoRequest();
    void bind(CuFieldSet& fs);
    int encode() override;

    uint32_t m_dbOperator = 0;
    char m_CaseID[128] = {0};
    char m_CaseName[256] = {0};
    char m_CaseReason[32] = {0};
    char m_CaseDepartment[256] = {0};
    char m_CaseUnderTaker[256] = {0};
    char m_PersonName[32] = {0};
    char m_InterrogateType[64] = {0};
    char m_InterrogateAddr[32] = {0};
    char m_InterrogateName[32] = {0};
    char m_InterrogateDept[32] = {0};
    char m_InterrogatePerson[32] = {0};
    uint32_t m_InterrogateStartTime = 0;
    uint32_t m_InterrogateEndTime = 0;
    uint32_t m_CaseSeq = 0;
    char m_CaseReferPerson[256] = {0};
    char m_CaseRemark[256] = {0};
    char m_CaseRecordName[256] = {0};
    char m_CDID[128] = {0};
    char m_RecordPerson[256] = {0};
    char m_DevID[32] = {0};
    char m_caseChargeCode[256] = {0};
    uint32_t m_trialType = 0;
    char m_guid[256] = {0};
    uint32_t m_channelNum = 0;
};

class CFLCUQueryInterrogationCaseInfoResponse : public CuSeparateResponse {
public:
    CFLCUQueryInterrogationCaseInfoResponse() : CuSeparateResponse(OP_queryInterrogationCase) {}
};
