#pragma once
// Where a video tag belongs, shared by the tag store and query requests.
#include <cstdint>

#include "protocol/messages/CuFieldSet.h"

struct CuVideoTagPlace {
    char department[64] = {0};
    char devid[64] = {0};
    char cameraid[64] = {0};
    uint32_t tagTypeId = 0;
    uint32_t source = 0;
    uint32_t recordType = 0;

    // "department" to "recordType".
    void bindPlace(CuFieldSet& fs)
    {
        fs.add("department", department);
        fs.add("devid", devid);
        fs.add("cameraid", cameraid);
        fs.add("tagTypeId", tagTypeId);
        fs.add("source", source);
        fs.add("recordType", recordType);
    }
};
