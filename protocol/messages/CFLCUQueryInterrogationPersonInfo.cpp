#include "protocol/messages/CFLCUQueryInterrogationPersonInfo.h"

CFLCUQueryInterrogationPersonInfoRequest::CFLCUQueryInterrogationPersonInfoRequest()
    : CuKvRequest(OP_CU_QueryInterrogationPersonInfo, 512, 512, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUQueryInterrogationPersonInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("m_dbOperator", m_dbOperator);
    bindInterrogation(fs);
    bindCase(fs);
    bindRecord(fs);
    fs.add("m_RecordPerson", m_RecordPerson);
}
