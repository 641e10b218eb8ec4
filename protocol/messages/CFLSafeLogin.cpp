#include "protocol/messages/CFLSafeLogin.h"

CFLSafeLoginRequest::CFLSafeLoginRequest() : CuUrlRequest(OP_SafeLogin, CuShortFails) {}

void CFLSafeLoginRequest::bind(CuFieldSet& fs)
{
    fs.add("username", username);
    fs.add("digest", digest);
}

CFLSafeLoginResponse::CFLSafeLoginResponse() : CuXmlHelperResponse(OP_SafeLogin) {}

void CFLSafeLoginResponse::bind(CuFieldSet& fs)
{
    fs.add("username", username);
    fs.add("random", random);
    fs.add("version", version);
    fs.add("id", id);
}
