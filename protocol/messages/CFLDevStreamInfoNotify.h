#pragma once
// "devStreamNotify" (346): the streams of one device; the request's list
// travels as XML in a heap body: root "xml", "other" with "devid", then
// "STREAM" with a "List" element per stream.
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/SsMessage.h"
#include "protocol/messages/SsStreamLists.h"

class CFLDevStreamInfoNotifyRequest : public SsListRequest, public SsHeapList<DevStreamInfo> {
public:
    CFLDevStreamInfoNotifyRequest();
    int buildBody();
    int parseBody(const char* text, int length);

    char devid[64] = {0};
};

using CFLDevStreamInfoNotifyResponse = CuEmptyResponseOf<OP_devStreamNotify>;
