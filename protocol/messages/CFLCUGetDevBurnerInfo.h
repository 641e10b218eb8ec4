#pragma once
// "CU_GetDevBurnerInfo": the burners of a device.
#include <cstdint>
#include <vector>

#include "protocol/messages/CuKvEntries.h"
#include "protocol/messages/CuMessage.h"

class CFLCUGetDevBurnerInfoRequest : public CuKvRequest<CFLCUGetDevBurnerInfoRequest> {
public:
    CFLCUGetDevBurnerInfoRequest();
    void bind(CuFieldSet& fs);

    char _deviceId[64] = {0};
};

// The burners of the device as key=value pairs "count", then "burnerId_<n>",
// "param1_<n>" to "param3_<n>" and "burnerName_<n>" for n from 1; the keys
// are this system's choice (only the value types are given).
class CFLCUGetDevBurnerInfoResponse : public CFLMessageResponse {
public:
    static constexpr uint32_t kMaxBurners = 64;

    struct Entry {
        int32_t burnerId = 0;
        int32_t param1 = 0;
        int32_t param2 = 0;
        int32_t param3 = 0;
        char burnerName[256] = {0};
        void bind(CuFieldSet& fs, CuEntryKeys& key);
    };

    CFLCUGetDevBurnerInfoResponse();
    // "count" is written as the number of entries.
    int encode() override;
    // The bytes consumed, -1 or -2 as the codec reads the header. A 2xx body
    // without "count" or with fewer entries than it says leaves no entries
    // and bodyResult -1; at most kMaxBurners are kept.
    int decode(const char* text, int length) override;
    void bind(CuFieldSet& fs) { fs.add("count", count, CuRequired); }

    uint32_t count = 0;
    std::vector<Entry> entries;
    // The entries read from the body, or -1 when it does not decode.
    int bodyResult = 0;
};
