#include "protocol/messages/CFLUnregisterFromBls.h"

CFLUnregisterFromBlsRequest::CFLUnregisterFromBlsRequest()
{
    setOperation(OP_unregister);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLUnregisterFromBlsRequest::encode()
{
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, 0);
    return encodeRequest();
}

int CFLUnregisterFromBlsRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}

CFLUnregisterFromBlsResponse::CFLUnregisterFromBlsResponse() : CuXmlResponse(OP_unregister) {}

void CFLUnregisterFromBlsResponse::bind(CuFieldSet& fs)
{
    fs.add("time", time, CuRequired);
}
