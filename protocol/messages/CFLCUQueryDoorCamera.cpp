#include "protocol/messages/CFLCUQueryDoorCamera.h"

CFLCUQueryDoorCameraRequest::CFLCUQueryDoorCameraRequest() : CuKvRequest(160, 192, 512) {}

void CFLCUQueryDoorCameraRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
}

CFLCUQueryDoorCameraResponse::CFLCUQueryDoorCameraResponse() : CuXmlResponse(160, CuShortWait) {}

void CFLCUQueryDoorCameraResponse::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid, CuRequired);
}
