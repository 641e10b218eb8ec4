#pragma once
// "cuQueryPointEx" (2262): the watch points of a channel; the answer is JSON,
// {"params": {"QueryPointList": [{"Code", "Name", "WatchPoint", "LeisureTime", "Enable"}, ...]}}.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CFLCUQueryPoint.h"
#include "protocol/messages/CuMessage.h"

// Same keys as "cuQueryPoint".
class CFLCUQueryPointExRequest : public CuKvRequest<CFLCUQueryPointExRequest> {
public:
    CFLCUQueryPointExRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t channelno = 0;
    char cameraid[64] = {0};
    char devid[64] = {0};
};

struct CuWatchPoint {
    uint8_t Code = 0;
    char Name[32] = {0};
    int32_t WatchPoint = 0;
    int32_t LeisureTime = 0;
    int32_t Enable = 0;
};

// JSON body, content type 7. No entries write "QueryPointList" as null. A body
// that does not parse gives -1 and leaves count; a short body under 8192 bytes -2.
class CFLCUQueryPointExResponse : public CFLMessageResponse {
public:
    static const size_t kMaxEntries = 96;

    CFLCUQueryPointExResponse();
    int encode() override;
    int decode(const char* text, int length) override;

    uint8_t count = 0;
    CuWatchPoint points[kMaxEntries];
};
