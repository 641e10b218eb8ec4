#pragma once
// "gettvwalltaskinfocms" (374): as "gettvwalltaskinfo", but parseBody keeps no
// copy of the body and afterwards count is the length of the data text.
#include <cstdint>
#include <cstring>

#include "protocol/messages/CFLCUGetTVWallTaskInfo.h"

class CFLFunGetTVWallTaskInfoRequest : public CFLCUGetTVWallTaskInfoRequest {
public:
    CFLFunGetTVWallTaskInfoRequest() : CFLCUGetTVWallTaskInfoRequest(OP_gettvwalltaskinfocms) {}
};

class CFLFunGetTVWallTaskInfoResponse : public CFLCUGetTVWallTaskInfoResponse {
public:
    CFLFunGetTVWallTaskInfoResponse() : CFLCUGetTVWallTaskInfoResponse(OP_gettvwalltaskinfocms, false) {}
    int parseBody(uint32_t length, const char* text)
    {
        int rc = CFLCUGetTVWallTaskInfoResponse::parseBody(length, text);
        if (rc == 0)
            count = getData() ? uint32_t(strnlen(getData(), getDataLength())) : 0;
        return rc;
    }
};
