#pragma once
// "cuSaveAreaInfo" (1011): stores a new or changed area; the request is an area record body travelling apart.
#include <cstdint>

#include "protocol/messages/CuDataRequest.h"
#include "protocol/messages/CuMessage.h"

class CFLCUSaveAreaInfoResponse : public CuXmlResponse<CFLCUSaveAreaInfoResponse> {
public:
    CFLCUSaveAreaInfoResponse();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
};

// The area record body: twelve pairs, then "data" and the positions text;
// encode writes the header only.
class CFLCUSaveAreaInfoRequest : public CuDataRequest {
public:
    CFLCUSaveAreaInfoRequest();

    void setData(const char* bytes, uint32_t length);
    // 0; -1 when a count is set without data, or when a text field holds '&'.
    int buildBody();
    // Reads a received body, cutting text at the '&' of its first twelve pairs; -1 for no text.
    int parseBody(char* text, int length);

    uint32_t type = 0;
    char id[64] = {0};
    char attribute[32] = {0};
    char name[64] = {0};
    uint32_t speed = 0;
    uint32_t carLimit = 0;
    double Radius = 0;
    char startTime[32] = {0};
    char endtime[32] = {0};
    uint32_t OverSpeedTime = 0;
    uint32_t AreaAttr = 0;
};
