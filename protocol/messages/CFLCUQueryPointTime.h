#pragma once
// "queryPointTime" (2155): the timed presets of a channel; the answer is a
// binary list of 100-byte entries (number, 3-byte mark, 32-byte name, 32-byte
// begin and end times).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryPointTimeRequest : public CuKvRequest<CFLCUQueryPointTimeRequest> {
public:
    CFLCUQueryPointTimeRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t channelno = 0;
    char cameraid[64] = {0};
    char devid[64] = {0};
};

// Fixed fields, as they travel (a field that fills its width has no terminator).
struct CuTimedPresetEntry {
    uint8_t code = 0;
    char mark[3] = {0};
    char name[32] = {0};
    char beginTime[32] = {0};
    char endTime[32] = {0};
};

// The count is the body length divided by the entry size, at most 128; a
// trailing part entry is not read.
class CFLCUQueryPointTimeResponse : public CuSeparateResponse {
public:
    static const size_t kEntrySize = 100;
    static const size_t kMaxEntries = 128;

    CFLCUQueryPointTimeResponse();
    // Writes the entries as the body.
    int encode() override;
    // Reads the entries of length bytes; the number of entries the body held
    // (it may exceed kMaxEntries; count stops there), or -1 for null data.
    int parseBody(const char* data, int length);

    uint8_t count = 0;
    CuTimedPresetEntry points[kMaxEntries];
};
