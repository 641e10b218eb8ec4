#pragma once
// "cuSaveVideoTag" (138): stores a video tag.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuVideoTagFields.h"

class CFLCUSaveVideoTagRequest : public CuKvRequest<CFLCUSaveVideoTagRequest>, public CuVideoTagPlace {
public:
    CFLCUSaveVideoTagRequest();
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
    uint32_t id = 0;
    uint64_t videoTime = 0;
    uint64_t createTime = 0;
    uint32_t userId = 0;
    uint64_t modifyTime = 0;
    uint32_t modifyUser = 0;
    char subject[128] = {0};
    char content[256] = {0};
    char comment1[256] = {0};
    char comment2[256] = {0};
    char comment3[256] = {0};
};

class CFLCUSaveVideoTagResponse : public CuXmlResponse<CFLCUSaveVideoTagResponse> {
public:
    CFLCUSaveVideoTagResponse();
    void bind(CuFieldSet& fs);

    uint32_t result = 0;
    uint32_t id = 0;
    uint32_t type = 0;
};
