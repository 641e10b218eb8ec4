#pragma once
// "CU_VideoShare" (2055): a camera's video offered to another camera.
#include <cstdint>

#include "protocol/messages/CuUrlRequest.h"
#include "protocol/messages/CuUrlResponse.h"

class CFLCU_VideoShareRequest : public CuUrlRequest {
public:
    CFLCU_VideoShareRequest();
    void bind(CuFieldSet& fs) override;

    int32_t _operateCode = 0;
    char _fromCameraID[1024] = {0};
    char _toCameraID[1024] = {0};
    char _rtspUrl[1024] = {0};
    char _shareCameraID[1024] = {0};
};

// A key=value answer, content type 5.
class CFLCU_VideoShareResponse : public CuUrlResponse {
public:
    CFLCU_VideoShareResponse();
    void bind(CuFieldSet& fs) override;

    char _fromCameraID[1024] = {0};
    char _toCameraID[1024] = {0};
};
