#include "protocol/messages/CFLCUGetInterrogateLabelInfo.h"

CFLCUGetInterrogateLabelInfoRequest::CFLCUGetInterrogateLabelInfoRequest()
    : CuKvRequest(OP_CU_GetInterrogateLabelInfo, 256, 256, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUGetInterrogateLabelInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("m_iParam1", m_iParam1);
    fs.add("m_iParam2", m_iParam2);
    fs.add("m_strMsg1", m_strMsg1);
    fs.add("m_strMsg2", m_strMsg2);
}
