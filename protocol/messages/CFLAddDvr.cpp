#include "protocol/messages/CFLAddDvr.h"

CFLAddDvrRequest::CFLAddDvrRequest() : CuKvRequest(OP_addDvr, 256, 256) {}

void CFLAddDvrRequest::bind(CuFieldSet& fs)
{
    fs.add("port", port);
    fs.add("streamtype", streamtype);
    fs.add("model", model);
    fs.add("ip", ip);
    fs.add("username", username);
    fs.add("userpsw", userpsw);
    fs.add("provider", provider);
    fs.add("id", id);
    fs.add("devtype", devtype);
    fs.add("proxyPort", proxyPort);
    fs.add("regid", regid);
    fs.add("deviceThrid", deviceThrid);
    fs.add("streammode", streammode);
    fs.add("channelnum", channelnum);
    fs.add("loginType", loginType);
    bindUseless(fs);
    fs.add("_combineStatus", _combineStatus);
}

CFLAddDvrResponse::CFLAddDvrResponse() : CuXmlResponse(OP_addDvr) {}

void CFLAddDvrResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
