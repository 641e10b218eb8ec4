#include "protocol/messages/CFLCUQueryDoorCamera.h"

CFLCUQueryDoorCameraRequest::CFLCUQueryDoorCameraRequest() : CuKvRequest(OP_cuQueryDoorCamera, 192, 512) {}

void CFLCUQueryDoorCameraRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
}

CFLCUQueryDoorCameraResponse::CFLCUQueryDoorCameraResponse() : CuXmlResponse(OP_cuQueryDoorCamera, CuShortWait) {}

void CFLCUQueryDoorCameraResponse::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid, CuRequired);
}
