#pragma once
// "UploadPicture" (2065): the record of a picture taken on a channel; the
// answer names the stored record ("dbId").
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLUploadPictureRequest : public CuKvRequest<CFLUploadPictureRequest> {
public:
    CFLUploadPictureRequest();
    void bind(CuFieldSet& fs);
    char deviceId[32] = {0};
    char deviceName[256] = {0};
    int32_t unit_seq = 0;
    int32_t chn_seq = 0;
    char chnName[256] = {0};
    uint64_t operateTime = 0;
    uint32_t opratorId = 0;
    char opratorName[64] = {0};
    char operateReason[256] = {0};
    char alarmCode[64] = {0};
    char remark[256] = {0};
    char picUrl[512] = {0};
};

class CFLUploadPictureResponse : public CuXmlResponse<CFLUploadPictureResponse> {
public:
    CFLUploadPictureResponse();
    void bind(CuFieldSet& fs);
    char dbId[64] = {0};
};
