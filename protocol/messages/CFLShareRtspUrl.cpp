#include "protocol/messages/CFLShareRtspUrl.h"

#include <algorithm>

#include "protocol/UrlHelper.h"

int CFLShareRtspUrlRequest::write(UrlHelper& url)
{
    bool ok = url.setInt("_operateCode", _operateCode) == 0 && url.setString("_fromCameraID", _fromCameraID) == 0 &&
              url.setString("_toCameraID", _toCameraID) == 0 && url.setString("_rtspUrl", _rtspUrl) == 0 &&
              url.setString("_shareCameraID", _shareCameraID) == 0 && url.setUInt("_token", _token) == 0 &&
              url.setInt("_grade", _grade) == 0 && url.setUInt("_sessionId", _sessionId) == 0;
    return ok ? 0 : -1;
}

void CFLShareRtspUrlRequest::read(UrlHelper& url)
{
    _operateCode = url.getInt("_operateCode");
    url.getStringTo("_fromCameraID", _fromCameraID, sizeof _fromCameraID);
    url.getStringTo("_toCameraID", _toCameraID, sizeof _toCameraID);
    url.getStringTo("_rtspUrl", _rtspUrl, sizeof _rtspUrl);
    url.getStringTo("_shareCameraID", _shareCameraID, sizeof _shareCameraID);
    _token = url.getUInt("_token");
    _grade = url.getInt("_grade");
    _sessionId = url.getUInt("_sessionId");
}

CFLShareRtspUrlResponse::CFLShareRtspUrlResponse()
{
    setOperation(OP_ShareRtspUrl);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLShareRtspUrlResponse::encode()
{
    UrlHelper url;
    if (url.setString("_fromCameraID", _fromCameraID) != 0 || url.setString("_toCameraID", _toCameraID) != 0 ||
        url.setUInt("_sessionId", _sessionId) != 0 || url.setInt("_operateCode", _operateCode) != 0)
        return -1;
    int n = std::min(url.write(bodyBuffer(), HTTPCommon::kBodySize), int(HTTPCommon::kBodySize) - 1);
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, n);
    return encodeResponse();
}

int CFLShareRtspUrlResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    UrlHelper url;
    url.parse(body(), size_t(bodyLength()));
    url.getStringTo("_fromCameraID", _fromCameraID, sizeof _fromCameraID);
    url.getStringTo("_toCameraID", _toCameraID, sizeof _toCameraID);
    _sessionId = url.getUInt("_sessionId");
    _operateCode = url.getInt("_operateCode");
    return rc;
}
