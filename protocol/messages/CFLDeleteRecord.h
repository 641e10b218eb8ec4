#pragma once
// "deleteRecord" (21): deletes a record file on a storage server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

// A record file on a storage server.
struct CuRecordFileRef {
    uint32_t id = 0;
    uint32_t ssId = 0;
    uint32_t handle = 0;
    char diskid[1024] = {0};
    char filename[1024] = {0};
};

// Each pair is written within 383 characters.
class CFLDeleteRecordRequest : public CuKvRequest<CFLDeleteRecordRequest>, public CuRecordFileRef {
public:
    CFLDeleteRecordRequest();
    void bind(CuFieldSet& fs);

    using CuRecordFileRef::id;
    uint32_t dbId = 0;
};

// Every element required.
class CFLDeleteRecordResponse : public CuXmlResponse<CFLDeleteRecordResponse>, public CuRecordFileRef {
public:
    CFLDeleteRecordResponse();
    void bind(CuFieldSet& fs);

    using CuRecordFileRef::id;
};
