#include "protocol/messages/CFLCUSetDoorAuth.h"

CFLCUSetDoorAuthRequest::CFLCUSetDoorAuthRequest() : CuKvRequest(OP_cuSetDoorAuth, 192, 128) {}

void CFLCUSetDoorAuthRequest::bind(CuFieldSet& fs)
{
    fs.add("doorID", doorID);
    fs.add("cardID", cardID);
    fs.add("tgID", tgID);
    fs.add("status", status);
}
