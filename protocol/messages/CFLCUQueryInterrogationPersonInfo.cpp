#include "protocol/messages/CFLCUQueryInterrogationPersonInfo.h"

CFLCUQueryInterrogationPersonInfoRequest::CFLCUQueryInterrogationPersonInfoRequest()
    : CuKvRequest(OP_CU_QueryInterrogationPersonInfo, 512, 512, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUQueryInterrogationPersonInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("m_dbOperator", m_dbOperator);
    fs.add("m_PersonName", m_PersonName);
    fs.add("m_InterrogateType", m_InterrogateType);
    fs.add("m_InterrogateAddr", m_InterrogateAddr);
    fs.add("m_InterrogateName", m_InterrogateName);
    fs.add("m_InterrogateDept", m_InterrogateDept);
    fs.add("m_InterrogatePerson", m_InterrogatePerson);
    fs.add("m_InterrogateStartTime", m_InterrogateStartTime);
    fs.add("m_InterrogateEndTime", m_InterrogateEndTime);
    fs.add("m_CaseID", m_CaseID);
    fs.add("m_CaseName", m_CaseName);
    fs.add("m_CaseReason", m_CaseReason);
    fs.add("m_CaseDepartment", m_CaseDepartment);
    fs.add("m_CaseUnderTaker", m_CaseUnderTaker);
    fs.add("m_CaseSeq", m_CaseSeq);
    fs.add("m_CaseReferPerson", m_CaseReferPerson);
    fs.add("m_CaseRemark", m_CaseRemark);
    fs.add("m_CaseRecordName", m_CaseRecordName);
    fs.add("m_CDID", m_CDID);
    fs.add("m_RecordPerson", m_RecordPerson);
}
