#include "protocol/messages/CFLAddCamera.h"

CFLAddCameraRequest::CFLAddCameraRequest() : CuKvRequest(OP_addCamera, 2048, 2112) {}

void CFLAddCameraRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    bindAccess(fs);
    fs.add("regid", regid);
    fs.add("multicastIp", multicastIp);
    fs.add("multicastPort", multicastPort);
    fs.add("subMulticastIp", subMulticastIp);
    fs.add("subMulticastPort", subMulticastPort);
}

CFLAddCameraResponse::CFLAddCameraResponse() : CuXmlResponse(OP_addCamera) {}

void CFLAddCameraResponse::bind(CuFieldSet& fs)
{
    fs.add("url", url);
    fs.add("registerAddr", registerAddr);
    fs.add("md5", md5);
    fs.add("cameraSessionId", cameraSessionId);
    bindUseless(fs, 0);
}

void CFLAddCameraResponse::bindRead(CuFieldSet& fs)
{
    fs.add("url", url, CuRequired);
    fs.add("cameraSessionId", cameraSessionId, CuRequired);
    bindUseless(fs, 0);
    fs.add("md5", md5);
    fs.add("registerAddr", registerAddr);
}
