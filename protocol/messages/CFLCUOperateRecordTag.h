#pragma once
// "operateRecordTag" (370): adds, changes or removes one record tag.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUOperateRecordTagRequest : public CuKvRequest<CFLCUOperateRecordTagRequest> {
public:
    CFLCUOperateRecordTagRequest();
    void bind(CuFieldSet& fs);
    // A body without "operationType" or "source" reads them as 0.
    int decode(const char* text, int length) override;

    uint32_t operationType = 0;
    uint32_t id = 0;
    char cameraid[64] = {0};
    uint32_t source = 0;
    int64_t time = 0;
    int64_t endtime = 0;
    char subject[128] = {0};
    char content[256] = {0};
    uint32_t owner = 0;
    int64_t ownerTime = 0;
    char url[1024] = {0};
};

// "id", "operationType" and "result" under "body", all required;
// operationType is stored only once "result" was found.
class CFLCUOperateRecordTagResponse : public CuXmlResponse<CFLCUOperateRecordTagResponse> {
public:
    CFLCUOperateRecordTagResponse();
    void bind(CuFieldSet& fs);
    void bindRead(CuFieldSet& fs);
    int readMore(const TiXmlElement* body);

    uint32_t id = 0;
    uint32_t operationType = 0;
    uint32_t result = 0;

private:
    uint32_t m_readType = 0;
};
