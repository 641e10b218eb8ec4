#pragma once
// "cuQueryDevSetting" (81): the encoding settings of a channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryDeviceSettingRequest : public CuKvRequest<CFLCUQueryDeviceSettingRequest> {
public:
    CFLCUQueryDeviceSettingRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t channelno = 0;
    uint32_t extend = 0;
    char cameraid[64] = {0};
    char devid[64] = {0};
};

class CFLCUQueryDeviceSettingResponse : public CuXmlResponse<CFLCUQueryDeviceSettingResponse> {
public:
    CFLCUQueryDeviceSettingResponse();
    void bind(CuFieldSet& fs);

    uint8_t rate = 0;
    uint8_t quality = 0;
    uint8_t size = 0;
    uint8_t stream = 0;
};
