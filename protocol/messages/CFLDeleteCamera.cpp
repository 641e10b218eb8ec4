#include "protocol/messages/CFLDeleteCamera.h"

CFLDeleteCameraRequest::CFLDeleteCameraRequest() : CuKvRequest(OP_deleteCamera, 128, 128) {}

void CFLDeleteCameraRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraSessionId", cameraSessionId);
    bindUseless(fs);
}
