#include "protocol/messages/CFLDeleteCamera.h"

CFLDeleteCameraRequest::CFLDeleteCameraRequest() : CuKvRequest(5, 128, 128) {}

void CFLDeleteCameraRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraSessionId", cameraSessionId);
    bindUseless(fs);
}

CFLDeleteCameraResponse::CFLDeleteCameraResponse() : CuEmptyAnswer(5, false) {}
