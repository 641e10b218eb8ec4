#pragma once
// "getMenuRight" (2015): the menu rights of a user, one "type" element per code.
#include <cstdint>
#include <vector>

#include "protocol/messages/CuUrlRequest.h"
#include "protocol/messages/CuXmlHelperResponse.h"

class CFLCUGetMenuRightRequest : public CuUrlRequest {
public:
    CFLCUGetMenuRightRequest();
    void bind(CuFieldSet& fs) override;

    char userId[128] = {0};
};

class CFLCUGetMenuRightResponse : public CFLMessageResponse {
public:
    CFLCUGetMenuRightResponse();
    // -1 when the document does not fit the body.
    int encode() override;
    // A body that is not XML reads as an empty list.
    int decode(const char* text, int length) override;

    std::vector<int32_t> types;
};
