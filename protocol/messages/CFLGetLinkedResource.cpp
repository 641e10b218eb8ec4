#include "protocol/messages/CFLGetLinkedResource.h"

CFLGetLinkedResourceRequest::CFLGetLinkedResourceRequest()
{
    setOperation(OP_linkedResource);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLGetLinkedResourceRequest::encode()
{
    CuFamily::setBody(*this, HTTP_CT_NONE, 0);
    return encodeRequest();
}

int CFLGetLinkedResourceRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}
