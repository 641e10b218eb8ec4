#include "protocol/messages/CFLCUDelDoorAuth.h"

CFLCUDelDoorAuthRequest::CFLCUDelDoorAuthRequest() : CuKvRequest(166, 192, 128) {}

void CFLCUDelDoorAuthRequest::bind(CuFieldSet& fs)
{
    fs.add("doorID", doorID);
    fs.add("cardID", cardID);
}

CFLCUDelDoorAuthResponse::CFLCUDelDoorAuthResponse() : CuEmptyAnswer(166, true) {}
