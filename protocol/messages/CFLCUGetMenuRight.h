#pragma once
// "getMenuRight" (2015): the menu rights of a user, one "type" element per code.
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"

class CFLCUGetMenuRightRequest : public CuKvRequest<CFLCUGetMenuRightRequest> {
public:
    CFLCUGetMenuRightRequest();
    void bind(CuFieldSet& fs);

    char userId[128] = {0};
};

class CFLCUGetMenuRightResponse : public CuXmlResponse<CFLCUGetMenuRightResponse> {
public:
    CFLCUGetMenuRightResponse();
    void bind(CuFieldSet&) {}
    void writeMore(CuXmlCodec::Writer& w);
    int readMore(const TiXmlElement* body);

    std::vector<int32_t> types;
};
