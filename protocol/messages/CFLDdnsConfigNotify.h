#pragma once
// "dnsNotify" (93): four dynamic-DNS configuration records of 68 bytes each,
// carried as opaque bytes one after the other (272 bytes).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDdnsConfigNotifyRequest : public CFLMessageRequest {
public:
    static const int kRecordSize = 68;
    static const int kRecords = 4;

    CFLDdnsConfigNotifyRequest();
    int encode() override;
    // Body bytes that did not arrive read as zero.
    int decode(const char* text, int length) override;

    uint8_t records[kRecords][kRecordSize] = {};
};

using CFLDdnsConfigNotifyResponse = CuEmptyResponseOf<OP_dnsNotify>;
