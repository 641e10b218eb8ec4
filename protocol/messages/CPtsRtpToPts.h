#pragma once
// "funPtsRtpToPts" (211): hands a camera's picture stream to another
// picture server; the answer gives a result for the camera.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CPtsRtpToPtsReq : public CuKvRequest<CPtsRtpToPtsReq> {
public:
    CPtsRtpToPtsReq();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
    char ip[64] = {0};
    uint32_t port = 0;
    char alias[64] = {0};
};

// "result" and "cameraid" required.
class CPtsRtpToPtsRes : public CuXmlResponse<CPtsRtpToPtsRes> {
public:
    CPtsRtpToPtsRes();
    void bind(CuFieldSet& fs);

    uint32_t result = 0;
    char cameraid[64] = {0};
};
