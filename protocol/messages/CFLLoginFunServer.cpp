#include "protocol/messages/CFLLoginFunServer.h"

CFLLoginFunServerResponse::CFLLoginFunServerResponse() : CuXmlResponse(OP_loginSvr) {}

void CFLLoginFunServerResponse::bind(CuFieldSet& fs)
{
    fs.add("sessionkey", sessionkey, CuRequired);
    fs.add("heartbeat", heartbeat, CuRequired);
    bindUseless(fs, 0);
}
