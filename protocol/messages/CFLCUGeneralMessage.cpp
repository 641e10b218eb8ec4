#include "protocol/messages/CFLCUGeneralMessage.h"

CFLCUGeneralMessageRequest::CFLCUGeneralMessageRequest() : CuKvRequest(OP_CU_GeneralMessage, 256, 256) {}

void CFLCUGeneralMessageRequest::bind(CuFieldSet& fs)
{
    fs.add("_iParam1", _iParam1);
    fs.add("_iParam2", _iParam2);
    fs.add("_strMsg1", _strMsg1);
    fs.add("_strMsg2", _strMsg2);
    fs.add("_subType", _subType);
}

void CFLCUGeneralMessageResponse::bind(CuFieldSet& fs)
{
    fs.add("_iParam1", _iParam1);
    fs.add("_iParam2", _iParam2);
    fs.add("_strMsg1", _strMsg1);
    fs.add("_strMsg2", _strMsg2);
}
