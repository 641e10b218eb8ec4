#include "protocol/messages/CFLRedirect.h"

CFLRedirectRequest::CFLRedirectRequest() : CuKvRequest(OP_redirect, 256, 320) {}

void CFLRedirectRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("devip", devip);
    fs.add("devport", devport);
    fs.add("devtype", devtype);
    fs.add("username", username);
    fs.add("userpsw", userpsw);
    fs.add("streamtype", streamtype);
    fs.add("regid", regid);
    fs.add("ip", ip);
    fs.add("proxyPort", proxyPort);
}
