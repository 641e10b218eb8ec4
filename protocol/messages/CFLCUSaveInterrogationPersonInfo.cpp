#include "protocol/messages/CFLCUSaveInterrogationPersonInfo.h"

CFLCUSaveInterrogationPersonInfoRequest::CFLCUSaveInterrogationPersonInfoRequest()
    : CuKvRequest(OP_interrogationPerson, 128, 128, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUSaveInterrogationPersonInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("m_Id", m_Id);
    fs.add("m_Age", m_Age);
    fs.add("m_Sex", m_sexWire);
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

int CFLCUSaveInterrogationPersonInfoRequest::encode()
{
    m_sexWire = m_Sex;
    return CuKvRequest::encode();
}

int CFLCUSaveInterrogationPersonInfoRequest::decode(const char* text, int length)
{
    m_sexWire = m_Sex;
    int rc = CuKvRequest::decode(text, length);
    m_Sex = int8_t(uint8_t(uint16_t(m_sexWire) & 0xff));
    return rc;
}
