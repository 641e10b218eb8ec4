#pragma once
// "AllDeviceStatus" (2100): the peripheral-device server's states of many
// devices at once, as key=value pairs "count", then "devId<n>" and
// "status<n>" for n from 1 (status 1 online, any other value offline). At
// most kMaxDevices entries are kept. Not answered.
#include <cstdint>
#include <vector>

#include "protocol/messages/CuKvEntries.h"
#include "protocol/messages/CuMessage.h"

class CFLAllDeviceStatusRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kMaxDevices = 256;

    struct Entry {
        char devId[64] = {0};
        uint32_t status = 0;
        void bind(CuFieldSet& fs, CuEntryKeys& key);
    };

    CFLAllDeviceStatusRequest();
    // The pairs as given (count as set); -1 when they do not fit the body.
    int encode() override;
    // Reads "count" first, then that many entries (kMaxDevices at most).
    int decode(const char* text, int length) override;
    void bind(CuFieldSet& fs) { fs.add("count", count); }

    uint32_t count = 0;
    std::vector<Entry> entries;
};
