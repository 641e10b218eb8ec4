#include "protocol/messages/CFLAllUserExtInfo.h"

#include <cstring>

CFLAllUserExtInfoRequest::CFLAllUserExtInfoRequest()
{
    setOperation(OP_allUserExtInfo);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLAllUserExtInfoRequest::encode()
{
    memset(bodyBuffer(), 0, HTTPCommon::kBodySize);
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, 0);
    return encodeRequest();
}

int CFLAllUserExtInfoRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}
