#pragma once
// "getEssInfo" (338): the ESS servers; the request holds only "useless" and no
// URI, the answer's list travels as XML in a heap body (root "ESS").
#include "protocol/messages/SsMessage.h"
#include "protocol/messages/SsStreamLists.h"

using CFLGetEssInfoRequest = CuMessageOf<SsUselessRequest, OP_getEssInfo>;

class CFLGetEssInfoResponse : public SsListResponse, public SsHeapList<EssInfo> {
public:
    CFLGetEssInfoResponse();
    int buildBody();
    int parseBody(const char* text, int length);
};
