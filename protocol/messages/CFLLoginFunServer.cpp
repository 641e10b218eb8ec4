#include "protocol/messages/CFLLoginFunServer.h"

CFLLoginFunServerRequest::CFLLoginFunServerRequest() : CuEmptyRequest(1) {}

CFLLoginFunServerResponse::CFLLoginFunServerResponse() : CuXmlResponse(1) {}

void CFLLoginFunServerResponse::bind(CuFieldSet& fs)
{
    fs.add("sessionkey", sessionkey, CuRequired);
    fs.add("heartbeat", heartbeat, CuRequired);
    bindUseless(fs, 0);
}
