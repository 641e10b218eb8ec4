#pragma once
// "deleteRecord" (21): deletes a record file on a storage server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

// Each pair is written within 383 characters.
class CFLDeleteRecordRequest : public CuKvRequest<CFLDeleteRecordRequest> {
public:
    CFLDeleteRecordRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t ssId = 0;
    uint32_t handle = 0;
    char diskid[1024] = {0};
    char filename[1024] = {0};
    uint32_t dbId = 0;
};

// Every element required.
class CFLDeleteRecordResponse : public CuXmlResponse<CFLDeleteRecordResponse> {
public:
    CFLDeleteRecordResponse();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t ssId = 0;
    uint32_t handle = 0;
    char diskid[1024] = {0};
    char filename[1024] = {0};
};
