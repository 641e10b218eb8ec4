#include "protocol/CFLUnknownPacketResponse.h"

CFLUnknownPacketResponse::CFLUnknownPacketResponse()
{
    setOperation(OP_invalidOperation);
}

int CFLUnknownPacketResponse::encode()
{
    return encodeResponse();
}

int CFLUnknownPacketResponse::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_SHORT, -2);
}
