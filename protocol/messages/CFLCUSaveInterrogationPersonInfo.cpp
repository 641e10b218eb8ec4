#include "protocol/messages/CFLCUSaveInterrogationPersonInfo.h"

CFLCUSaveInterrogationPersonInfoRequest::CFLCUSaveInterrogationPersonInfoRequest()
    : CuKvRequest(OP_interrogationPerson, 128, 128, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUSaveInterrogationPersonInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("m_Id", m_Id);
    fs.add("m_Age", m_Age);
    fs.add("m_Sex", m_Sex);
    fs.add("m_dbOperator", m_dbOperator);
    fs.add("m_CaseID", m_CaseID);
    fs.add("m_Name", m_Name);
    fs.add("m_Type", m_Type);
    fs.add("m_TrialSeq", m_TrialSeq);
    fs.add("m_TrialObjIDCard", m_TrialObjIDCard);
    fs.add("m_TrialObjNation", m_TrialObjNation);
    fs.add("m_TrialObjBirthDay", m_TrialObjBirthDay);
    fs.add("m_TrialObjAddr", m_TrialObjAddr);
    fs.add("m_TrialObjWorkUnits", m_TrialObjWorkUnits);
    fs.add("m_TrialObjTelephone", m_TrialObjTelephone);
}
