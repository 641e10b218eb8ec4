#include "protocol/messages/CFLCUGetSingleCaseInfo.h"

CFLCUGetSingleCaseInfoRequest::CFLCUGetSingleCaseInfoRequest()
    : CuKvRequest(OP_CU_GetSingleCaseInfo, 256, 256, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUGetSingleCaseInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("m_roomId", m_roomId);
    fs.add("m_iParam1", m_iParam1);
    fs.add("m_iParam2", m_iParam2);
    fs.add("m_strMsg1", m_strMsg1);
    fs.add("m_strMsg2", m_strMsg2);
}
