#pragma once
// "getTVWallConfigList" (358): the TV walls the user may see. The request
// body is the XML "body" holding only "useless"; the answer's body is a
// "TVWallList" document of "TVWallInfo" elements.
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuXmlListResponse.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCuGetTVWallListRequest : public CFLMessageRequest {
public:
    CFLCuGetTVWallListRequest();
    int encode() override;
    int decode(const char* text, int length) override;
};

struct CuTVWallInfo {
    uint32_t dbid = 0;
    char name[256] = {0};
    char orgCode[64] = {0};
    int32_t stat = 0;
    int32_t right = 0;
    int32_t version = 0;
};

class CFLCuGetTVWallListResponse : public CuXmlListResponse {
public:
    CFLCuGetTVWallListResponse() : CuXmlListResponse(OP_getTVWallConfigList) {}
    // Owned body from the walls: 0, or -1 when the document cannot be printed.
    int buildBody();
    // Walls from a received body: -1 for no text or length <= 0, else 0 (a
    // text that is not such a document gives no walls).
    int parseBody(const char* text, int length);

    std::vector<CuTVWallInfo> walls;
};
