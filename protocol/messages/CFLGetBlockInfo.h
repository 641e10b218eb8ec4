#pragma once
// "getBlockInfo" (344): the record blocks of a stream in a time span; the
// answer's list travels as XML in a heap body (root "BLOCK", "List" records).
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/SsMessage.h"
#include "protocol/messages/SsStreamLists.h"

class CFLGetBlockInfoRequest : public CuKvRequest<CFLGetBlockInfoRequest> {
public:
    CFLGetBlockInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t streamid = 0;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    char diskid[128] = {0};
};

class CFLGetBlockInfoResponse : public SsListResponse, public SsHeapList<BlockInfo> {
public:
    CFLGetBlockInfoResponse();
    int buildBody();
    int parseBody(const char* text, int length);
};
