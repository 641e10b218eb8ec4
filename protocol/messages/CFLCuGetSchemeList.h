#pragma once
// "cuGetSchemeList" (1032): the alarm schemes. The answer's body is a
// "Scheme" document of "SchemeList" elements.
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuXmlListResponse.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCuGetSchemeListRequest : public CuKvRequest<CFLCuGetSchemeListRequest> {
public:
    CFLCuGetSchemeListRequest();
    void bind(CuFieldSet& fs);

    uint32_t Param = 0;
};

struct SchemeListItem {
    uint32_t dbid = 0;
    char schemename[256] = {0};
    uint32_t templateid = 0;
    char desc[512] = {0};
    int32_t status = 0;
};

class CFLCuGetSchemeListResponse : public CuXmlListResponse {
public:
    CFLCuGetSchemeListResponse() : CuXmlListResponse(OP_cuGetSchemeList) {}
    // Owned body from the items: 0, or -1 when the document cannot be written.
    int buildBody();
    // Appends the schemes of a received body (the list is not cleared): 0, or
    // -1 for text that is not XML, no "Scheme" or an item lacking an
    // attribute (items read before stay).
    int parseBody(const char* text, int length);

    std::vector<SchemeListItem> items;
};
