#include "protocol/messages/CFLAllCardInfo.h"

#include <cstring>

CFLAllCardInfoRequest::CFLAllCardInfoRequest()
{
    setOperation(OP_allCardInfo);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLAllCardInfoRequest::encode()
{
    memset(bodyBuffer(), 0, HTTPCommon::kBodySize);
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, 0);
    return encodeRequest();
}

int CFLAllCardInfoRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}
