#pragma once
// "msgNotify" (30): a message of a subscribed type; the body ends with the
// pair "data" holding exactly "size" raw bytes.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLMessageNotifyRequest : public CFLMessageRequest {
public:
    static const uint32_t kDataSize = 1024;

    CFLMessageNotifyRequest();
    int encode() override;
    int decode(const char* text, int length) override;
    void bind(CuFieldSet& fs);

    uint32_t msgtype = 0;
    char data[kDataSize] = {0};
    uint32_t size = 0;
};

using CFLMessageNotifyResponse = CuEmptyResponseOf<OP_msgNotify, false>;
