#pragma once
// "cuDeviceModifyMessage" (1027): a changed device with its channels; the
// owned body is "xml=" and a "device" element whose attributes are the
// device's fields, with one "channel" element per channel.
#include <cstdint>
#include <map>
#include <memory>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

struct DeviceModifyInfo {
    char id[32] = {0};
    char name[256] = {0};
    char desc[256] = {0};
    char manufac[64] = {0};
    char username[64] = {0};
    char password[64] = {0};
    char ip[64] = {0};
    int32_t port = 0;
    int32_t type = 0;
    char model[32] = {0};
    int32_t channels = 0;
    int32_t alarms = 0;
    uint32_t devDBId = 0;
    int32_t status = 0;
    char orgCoding[64] = {0};
    char encode[32] = {0};
    int32_t loginType = 0;
    char phyIp[64] = {0};
    int32_t phyPort = 0;
    char regId[128] = {0};
    uint32_t serverId = 0;
    int32_t assistStream = 0;

    // The attributes after "op", in their written order.
    void bind(CuFieldSet& fs);
};

struct DeviceModifyChannel {
    uint32_t dbid = 0;
    char channelid[32] = {0};
    char title[256] = {0};
    int32_t type = 0;
    int32_t channelno = 0;
    char devId[32] = {0};
    int32_t domainid = 0;
    char description[256] = {0};
    char mcddeviceid[32] = {0};
    int32_t status = 0;
    char gps[100] = {0};
    char attr[200] = {0};
    int32_t isuse = 0;
    char sonattr[20] = {0};
    int32_t op = 0;

    void bind(CuFieldSet& fs);
};

class CFLCUDeviceModifyMessageRequest : public CuSeparateRequest {
public:
    CFLCUDeviceModifyMessageRequest();
    // 0; -1 without a device record.
    int buildBody();
    // 0; -2 without "xml=" or without an element after it (nothing changes then).
    int parseBody(uint32_t length, const char* text);
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }

    std::unique_ptr<DeviceModifyInfo> device;
    std::map<int32_t, DeviceModifyChannel> channels;
    uint32_t op = 0;

private:
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};

using CFLCUDeviceModifyMessageResponse = CuEmptyResponseOf<OP_cuDeviceModifyMessage>;
