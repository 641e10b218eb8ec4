#pragma once
// The case and interrogation fields the two interrogation queries share, in
// the groups the queries write in their own orders.
#include <cstdint>

#include "protocol/messages/CuFieldSet.h"

struct CuInterrogationQuery {
    // "m_PersonName" to "m_InterrogateEndTime".
    void bindInterrogation(CuFieldSet& fs)
    {
        fs.add("m_PersonName", m_PersonName);
        fs.add("m_InterrogateType", m_InterrogateType);
        fs.add("m_InterrogateAddr", m_InterrogateAddr);
        fs.add("m_InterrogateName", m_InterrogateName);
        fs.add("m_InterrogateDept", m_InterrogateDept);
        fs.add("m_InterrogatePerson", m_InterrogatePerson);
        fs.add("m_InterrogateStartTime", m_InterrogateStartTime);
        fs.add("m_InterrogateEndTime", m_InterrogateEndTime);
    }
    // "m_CaseID" to "m_CaseUnderTaker".
    void bindCase(CuFieldSet& fs)
    {
        fs.add("m_CaseID", m_CaseID);
        fs.add("m_CaseName", m_CaseName);
        fs.add("m_CaseReason", m_CaseReason);
        fs.add("m_CaseDepartment", m_CaseDepartment);
        fs.add("m_CaseUnderTaker", m_CaseUnderTaker);
    }
    // "m_CaseSeq" to "m_CDID".
    void bindRecord(CuFieldSet& fs)
    {
        fs.add("m_CaseSeq", m_CaseSeq);
        fs.add("m_CaseReferPerson", m_CaseReferPerson);
        fs.add("m_CaseRemark", m_CaseRemark);
        fs.add("m_CaseRecordName", m_CaseRecordName);
        fs.add("m_CDID", m_CDID);
    }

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
};
