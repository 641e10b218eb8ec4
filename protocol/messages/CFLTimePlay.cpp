#include "protocol/messages/CFLTimePlay.h"

CFLTimePlayRequest::CFLTimePlayRequest() : CuKvRequest(OP_startTimePlayback, 256, 256) {}

void CFLTimePlayRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("source", source);
    fs.add("cameraid", cameraid);
    fs.add("endtime", endtime);
    fs.add("token", token);
    fs.add("streamid", streamid);
    fs.add("streamtype", streamtype);
    fs.add("begintime", begintime);
    fs.add("remoteChnlIP", remoteChnlIP);
}

CFLTimePlayResponse::CFLTimePlayResponse() : CuXmlResponse(OP_startTimePlayback) {}

void CFLTimePlayResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session);
    fs.add("prot", prot);
    fs.add("url", url);
    fs.add("token", token);
    fs.add("registerAddr", registerAddr);
    fs.add("md5Token", md5Token);
}

void CFLTimePlayResponse::bindRead(CuFieldSet& fs)
{
    fs.add("url", url, CuRequired);
    fs.add("prot", prot, CuRequired);
    fs.add("session", session, CuRequired);
    fs.add("token", token);
    fs.add("registerAddr", registerAddr);
    fs.add("md5Token", md5Token);
}
