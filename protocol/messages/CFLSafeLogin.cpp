#include "protocol/messages/CFLSafeLogin.h"

CFLSafeLoginRequest::CFLSafeLoginRequest() : CuKvRequest(OP_SafeLogin, 256, 256) {}

void CFLSafeLoginRequest::bind(CuFieldSet& fs)
{
    fs.add("username", username);
    fs.add("digest", digest);
}

CFLSafeLoginResponse::CFLSafeLoginResponse() : CuXmlResponse(OP_SafeLogin) {}

void CFLSafeLoginResponse::bind(CuFieldSet& fs)
{
    fs.add("username", username);
    fs.add("random", random);
    fs.add("version", version);
    fs.add("id", id);
}
