#include "protocol/messages/CFLCUDeviceGrant.h"

CFLCUDeviceGrantResponse::CFLCUDeviceGrantResponse() : CuXmlResponse(OP_cuDeviceGrant) {}

void CFLCUDeviceGrantResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
    fs.add("port", port, CuRequired);
    fs.add("token", token, CuRequired);
    fs.add("ip", ip, CuRequired);
    fs.add("devip", devip, CuRequired);
    fs.add("devport", devport, CuRequired);
    fs.add("ip1", ip1);
    fs.add("port1", port1);
    fs.add("ip3", ip3);
    fs.add("port3", port3);
    fs.add("ip4", ip4);
    fs.add("port4", port4);
}

// A channel pair is written whole: the pair width holds the longest one.
CFLCUDeviceGrantRequest::CFLCUDeviceGrantRequest() : CuGrantRequest(OP_cuDeviceGrant, 2112) {}
