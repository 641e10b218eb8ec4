#include "protocol/messages/CFLCU_VideoShare.h"

CFLCU_VideoShareRequest::CFLCU_VideoShareRequest() : CuUrlRequest(OP_CU_VideoShare, CuShortFails) {}

void CFLCU_VideoShareRequest::bind(CuFieldSet& fs)
{
    fs.add("_operateCode", _operateCode);
    fs.add("_fromCameraID", _fromCameraID);
    fs.add("_toCameraID", _toCameraID);
    fs.add("_rtspUrl", _rtspUrl);
    fs.add("_shareCameraID", _shareCameraID);
}

CFLCU_VideoShareResponse::CFLCU_VideoShareResponse() : CuUrlResponse(OP_CU_VideoShare) {}

void CFLCU_VideoShareResponse::bind(CuFieldSet& fs)
{
    fs.add("_fromCameraID", _fromCameraID);
    fs.add("_toCameraID", _toCameraID);
}
