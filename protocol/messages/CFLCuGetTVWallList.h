#pragma once
// "getTVWallConfigList" (358): the TV walls the user may see. The request
// body is the XML "body" holding only "useless"; the answer's body is a
// "TVWallList" document of "TVWallInfo" elements.
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"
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

class CFLCuGetTVWallListResponse : public CuSeparateResponse {
public:
    CFLCuGetTVWallListResponse();
    // Header with content type "text/xml"; the owned body travels apart.
    int encode() override;
    // Owned body from the walls: 0, or -1 when the document cannot be printed.
    int buildBody();
    // Walls from a received body: -1 for no text or length <= 0, else 0 (a
    // text that is not such a document gives no walls).
    int parseBody(const char* text, int length);

    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.length()); }

    std::vector<CuTVWallInfo> walls;

private:
    CuOwnedText m_body;
};
