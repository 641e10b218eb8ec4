#pragma once
// "cuQueryPoint" (74): the presets of a channel; the answer is a binary list of
// 36-byte entries (number, 3-byte mark, 32-byte name).
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryPointRequest : public CuKvRequest<CFLCUQueryPointRequest> {
public:
    CFLCUQueryPointRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t channelno = 0;
    char cameraid[64] = {0};
    char devid[64] = {0};
};

struct CuPresetEntry {
    uint8_t code = 0;
    char mark[3] = {0};
    char name[32] = {0};
};

// Binary body of whole entries, content type 5. A short body under 8192 bytes
// gives -2; the count read is bounded by the bytes received and the room.
class CFLCUQueryPointResponse : public CFLMessageResponse {
public:
    static const size_t kEntrySize = 36;
    static constexpr size_t kMaxEntries = 128;

    CFLCUQueryPointResponse();
    int encode() override;
    int decode(const char* text, int length) override;

    uint8_t count = 0;
    CuPresetEntry points[kMaxEntries];
};
