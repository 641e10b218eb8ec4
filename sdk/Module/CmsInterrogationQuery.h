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
    using F = InterrogationQueryFields;
    CmsCopyFields(*req, f, &Req::m_dbOperator, &F::dbOperation, &Req::m_CaseID, &F::caseId, &Req::m_CaseName,
                  &F::caseName, &Req::m_CaseReason, &F::caseReason, &Req::m_CaseDepartment, &F::caseDepartment,
                  &Req::m_CaseUnderTaker, &F::caseUndertaker, &Req::m_PersonName, &F::personName,
                  &Req::m_InterrogateType, &F::interrogationType, &Req::m_InterrogateAddr, &F::interrogationAddress,
                  &Req::m_InterrogateName, &F::interrogationName, &Req::m_InterrogateDept, &F::interrogationDepartment,
                  &Req::m_InterrogatePerson, &F::interrogationPerson, &Req::m_InterrogateStartTime,
                  &F::interrogationStartTime, &Req::m_InterrogateEndTime, &F::interrogationEndTime, &Req::m_CaseSeq,
                  &F::caseSequence, &Req::m_CaseReferPerson, &F::caseReferPerson, &Req::m_CaseRemark, &F::caseRemark,
                  &Req::m_CaseRecordName, &F::caseRecordName, &Req::m_CDID, &F::discId, &Req::m_RecordPerson,
                  &F::recordPerson);
}

} // namespace Pavo
