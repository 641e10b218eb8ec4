#pragma once
// "ShareRtspUrl" (2060): offers the live stream of a channel to another
// client through the central server, answers such an offer, or withdraws it.
#include <cstdint>

#include "protocol/messages/CuUrlRequest.h"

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
    int write(UrlHelper& url) override;
    void read(UrlHelper& url) override;
};

// Key=value answer, content type 5.
class CFLShareRtspUrlResponse : public CFLMessageResponse {
public:
    CFLShareRtspUrlResponse();
    // -1 when a text would change the body ('&', '=', CR, LF).
    int encode() override;
    // -1 for a malformed or short message.
    int decode(const char* text, int length) override;

    char _fromCameraID[1024] = {0};
    char _toCameraID[1024] = {0};
    uint32_t _sessionId = 0;
    int32_t _operateCode = 0;
};
