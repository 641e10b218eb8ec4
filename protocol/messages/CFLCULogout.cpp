#include "protocol/messages/CFLCULogout.h"

CFLCULogoutRequest::CFLCULogoutRequest() : CuKvRequest(42, 128, 128) {}

void CFLCULogoutRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCULogoutResponse::CFLCULogoutResponse() : CuEmptyAnswer(42, false) {}
