#pragma once
// "ShareRtspUrl" (2060): offers the live stream of a channel to another
// client through the central server, answers such an offer, or withdraws it.
#include <cstdint>

#include "protocol/messages/CuUrlRequest.h"
#include "protocol/messages/CuUrlResponse.h"

class CFLShareRtspUrlRequest : public CuUrlRequest {
public:
    CFLShareRtspUrlRequest() : CuUrlRequest(OP_ShareRtspUrl, CuShortFails) {}

    int32_t _operateCode = 0;
    char _fromCameraID[1024] = {0};
    char _toCameraID[1024] = {0};
    char _rtspUrl[1024] = {0};
    char _shareCameraID[1024] = {0};
    uint32_t _token = 0;
    int32_t _grade = 0;
    uint32_t _sessionId = 0;

protected:
    void bind(CuFieldSet& fs) override;
};

class CFLShareRtspUrlResponse : public CuUrlResponse {
public:
    CFLShareRtspUrlResponse() : CuUrlResponse(OP_ShareRtspUrl) {}
    void bind(CuFieldSet& fs) override;

    char _fromCameraID[1024] = {0};
    char _toCameraID[1024] = {0};
    uint32_t _sessionId = 0;
    int32_t _operateCode = 0;
};
