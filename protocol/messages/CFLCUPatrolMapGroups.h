#pragma once
// "cuPatrolMapGroups" (2035): a patrol item with a data text, in a body built
// and read apart ("count" and "data" last); the answer is its status alone.
#include <cstdint>

#include "protocol/messages/CuDataRequest.h"
#include "protocol/messages/CuMessage.h"

class CFLCUPatrolMapGroupsRequest : public CuDataRequest {
public:
    CFLCUPatrolMapGroupsRequest();

    void setData(const char* bytes, uint32_t length) { keepData(bytes, length); }
    uint32_t getDataLength() const { return count; }
    // 0; -1 when a data length is set without data or a text holds '&', '=',
    // CR or LF (the previous body stays).
    int buildBody();
    // At most 8 pairs, then the rest (the data may hold '&'); values
    // kept as they stand. -1 for no text.
    int parseBody(const char* text, uint32_t length);

    uint32_t id = 0;
    char mapgroupsid[256] = {0};
    char mapgroupsname[256] = {0};
    char maprootpath[64] = {0};
    char mappath[256] = {0};
    char remark[256] = {0};
    uint32_t opttype = 0;

private:
    void bind(CuFieldSet& fs);
};

class CFLCUPatrolMapGroupsResponse : public CuNoBodyResponse {
public:
    CFLCUPatrolMapGroupsResponse();
};
