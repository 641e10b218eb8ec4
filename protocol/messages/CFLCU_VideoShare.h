#pragma once
// "CU_VideoShare" (2055): a camera's video offered to another camera.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCU_VideoShareRequest : public CuKvRequest<CFLCU_VideoShareRequest> {
public:
    CFLCU_VideoShareRequest();
    void bind(CuFieldSet& fs);

    int32_t _operateCode = 0;
    char _fromCameraID[1024] = {0};
    char _toCameraID[1024] = {0};
    char _rtspUrl[1024] = {0};
    char _shareCameraID[1024] = {0};
};

// A key=value answer, content type 5.
class CFLCU_VideoShareResponse : public CuKvResponse<CFLCU_VideoShareResponse> {
public:
    CFLCU_VideoShareResponse();
    int encode() override;
    void bind(CuFieldSet& fs);

    char _fromCameraID[1024] = {0};
    char _toCameraID[1024] = {0};
};
