#include "protocol/messages/CFLCU_VideoShare.h"

CFLCU_VideoShareRequest::CFLCU_VideoShareRequest() : CuKvRequest(OP_CU_VideoShare, 2112, 2112) {}

void CFLCU_VideoShareRequest::bind(CuFieldSet& fs)
{
    fs.add("_operateCode", _operateCode);
    fs.add("_fromCameraID", _fromCameraID);
    fs.add("_toCameraID", _toCameraID);
    // A stream address may carry a query ("?a=b"); only "&" would split its pair.
    fs.add("_rtspUrl", _rtspUrl, CuRawText);
    fs.add("_shareCameraID", _shareCameraID);
}

CFLCU_VideoShareResponse::CFLCU_VideoShareResponse() : CuKvResponse(OP_CU_VideoShare, 2112, 2112) {}

int CFLCU_VideoShareResponse::encode()
{
    CuFieldSet fs;
    bind(fs);
    int n = CuKvCodec::write(fs, 2112, bodyBuffer(), HTTPCommon::kBodySize);
    if (n < 0)
        return -1;
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, n);
    return encodeResponse();
}

void CFLCU_VideoShareResponse::bind(CuFieldSet& fs)
{
    fs.add("_fromCameraID", _fromCameraID);
    fs.add("_toCameraID", _toCameraID);
}
