#include "protocol/messages/CFLCUSaveInterrogationCaseInfo.h"

CFLCUSaveInterrogationCaseInfoRequest::CFLCUSaveInterrogationCaseInfoRequest()
    : CuKvRequest(OP_interrogationCase, 128, 128, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUSaveInterrogationCaseInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("m_Id", m_Id);
    fs.add("m_dbOperator", m_dbOperator);
    fs.add("m_CaseID", m_CaseID);
    fs.add("m_CaseName", m_CaseName);
    fs.add("m_CaseReason", m_CaseReason);
    fs.add("m_CaseDep", m_CaseDep);
    fs.add("m_CaseUnderTaker", m_CaseUnderTaker);
    fs.add("m_CaseRemark", m_CaseRemark);
    fs.add("m_CaseSeq", m_CaseSeq);
    fs.add("m_CaseReferPerson", m_CaseReferPerson);
    fs.add("m_CaseRecordName", m_CaseRecordName);
}
