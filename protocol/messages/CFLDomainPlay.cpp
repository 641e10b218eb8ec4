#include "protocol/messages/CFLDomainPlay.h"

CFLDomainPlayRequest::CFLDomainPlayRequest() : CuKvRequest(OP_startDomainPlayback, 2048, 2048) {}

void CFLDomainPlayRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("cameraid", cameraid);
    fs.add("devtype", devtype);
    fs.add("url", url);
    fs.add("token", token);
}

CFLDomainPlayResponse::CFLDomainPlayResponse() : CuXmlResponse(OP_startDomainPlayback) {}

void CFLDomainPlayResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
    fs.add("url", url, CuRequired);
    fs.add("token", token, CuRequired);
    fs.add("prot", prot, CuRequired);
}
