#include "protocol/messages/CFLCUQueryInterrogationCaseInfo.h"

#include <string>

CFLCUQueryInterrogationCaseInfoRequest::CFLCUQueryInterrogationCaseInfoRequest()
    : CuKvRequest(OP_queryInterrogationCase, 512, 512)
{
    setMethodCode(HTTP_METHOD_GET);
}

void CFLCUQueryInterrogationCaseInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("m_dbOperator", m_dbOperator);
    bindCase(fs);
    bindInterrogation(fs);
    bindRecord(fs);
    fs.add("m_RecordPerson", m_RecordPerson);
    fs.add("m_DevID", m_DevID);
    fs.add("m_caseChargeCode", m_caseChargeCode);
    fs.add("m_trialType", m_trialType);
    fs.add("m_guid", m_guid);
    fs.add("m_channelNum", m_channelNum);
}

int CFLCUQueryInterrogationCaseInfoRequest::encode()
{
    if (CuKvRequest::encode() != 0)
        return -1;
    std::string uri = std::string(http().uri()) + "?";
    if (http().setUri(uri.c_str()) != 0)
        return -1;
    return http().encode() ? 0 : -1;
}
