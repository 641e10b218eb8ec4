#pragma once
// "getDevStream" (345): the streams of devices; the request holds only
// "useless" and no URI, the answer's list travels as XML in a heap body
// (root "STREAM").
#include "protocol/messages/SsMessage.h"
#include "protocol/messages/SsStreamLists.h"

using CFLGetDevStreamInfoRequest = CuMessageOf<SsUselessRequest, OP_getDevStream>;

class CFLGetDevStreamInfoResponse : public SsListResponse, public SsHeapList<DevStreamInfo> {
public:
    CFLGetDevStreamInfoResponse();
    int buildBody();
    int parseBody(const char* text, int length);
};
