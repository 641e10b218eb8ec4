#pragma once
// The search fields of an interrogation query record into a person or case
// query request: both requests name them alike.
#include "sdk/Module/CmsCopyText.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include <cstdint>

namespace Pavo {

template <class Req>
void FillInterrogationQuery(Req* req, const InterrogationQueryFields& f)
{
    req->m_dbOperator = uint32_t(f.dbOperation);
    CmsCopyText(req->m_CaseID, f.caseId);
    CmsCopyText(req->m_CaseName, f.caseName);
    CmsCopyText(req->m_CaseReason, f.caseReason);
    CmsCopyText(req->m_CaseDepartment, f.caseDepartment);
    CmsCopyText(req->m_CaseUnderTaker, f.caseUndertaker);
    CmsCopyText(req->m_PersonName, f.personName);
    CmsCopyText(req->m_InterrogateType, f.interrogationType);
    CmsCopyText(req->m_InterrogateAddr, f.interrogationAddress);
    CmsCopyText(req->m_InterrogateName, f.interrogationName);
    CmsCopyText(req->m_InterrogateDept, f.interrogationDepartment);
    CmsCopyText(req->m_InterrogatePerson, f.interrogationPerson);
    req->m_InterrogateStartTime = uint32_t(f.interrogationStartTime);
    req->m_InterrogateEndTime = uint32_t(f.interrogationEndTime);
    req->m_CaseSeq = uint32_t(f.caseSequence);
    CmsCopyText(req->m_CaseReferPerson, f.caseReferPerson);
    CmsCopyText(req->m_CaseRemark, f.caseRemark);
    CmsCopyText(req->m_CaseRecordName, f.caseRecordName);
    CmsCopyText(req->m_CDID, f.discId);
    CmsCopyText(req->m_RecordPerson, f.recordPerson);
}

} // namespace Pavo
