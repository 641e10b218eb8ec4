#include "protocol/messages/CFLCUDelDoorAuth.h"

CFLCUDelDoorAuthRequest::CFLCUDelDoorAuthRequest() : CuKvRequest(OP_cuDelDoorAuth, 192, 128) {}

void CFLCUDelDoorAuthRequest::bind(CuFieldSet& fs)
{
    fs.add("doorID", doorID);
    fs.add("cardID", cardID);
}
