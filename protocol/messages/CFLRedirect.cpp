#include "protocol/messages/CFLRedirect.h"

#include "protocol/messages/CuDeviceAccess.h"

CFLRedirectRequest::CFLRedirectRequest() : CuKvRequest(OP_redirect, 256, 320) {}

void CFLRedirectRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    cuBindDeviceLogin(fs, *this);
    fs.add("streamtype", streamtype);
    fs.add("regid", regid);
    fs.add("ip", ip);
    fs.add("proxyPort", proxyPort);
}
