#include "protocol/CFLUnknownPacketResponse.h"

CFLUnknownPacketResponse::CFLUnknownPacketResponse()
{
    setOperation(0);
}

int CFLUnknownPacketResponse::encode()
{
    return encodeResponse();
}

int CFLUnknownPacketResponse::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_SHORT, -2);
}
