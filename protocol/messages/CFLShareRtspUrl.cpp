#include "protocol/messages/CFLShareRtspUrl.h"

void CFLShareRtspUrlRequest::bind(CuFieldSet& fs)
{
    fs.add("_operateCode", _operateCode);
    fs.add("_fromCameraID", _fromCameraID);
    fs.add("_toCameraID", _toCameraID);
    fs.add("_rtspUrl", _rtspUrl);
    fs.add("_shareCameraID", _shareCameraID);
    fs.add("_token", _token);
    fs.add("_grade", _grade);
    fs.add("_sessionId", _sessionId);
}

void CFLShareRtspUrlResponse::bind(CuFieldSet& fs)
{
    fs.add("_fromCameraID", _fromCameraID);
    fs.add("_toCameraID", _toCameraID);
    fs.add("_sessionId", _sessionId);
    fs.add("_operateCode", _operateCode);
}
