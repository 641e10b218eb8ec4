#include "protocol/CFLUnknownPacketRequest.h"

CFLUnknownPacketRequest::CFLUnknownPacketRequest()
{
    setMethodCode(HTTP_METHOD_POST);
    setOperation(OP_invalidOperation);
}

int CFLUnknownPacketRequest::encode()
{
    return encodeRequest();
}

int CFLUnknownPacketRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_SHORT, -2);
}
