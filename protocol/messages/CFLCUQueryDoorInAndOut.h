#pragma once
// "QueryDoorInAndOut" (2255): how many passed in and out of a department's
// doors between two times; the answer is XML under "body" with the two counts.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryDoorInAndOutRequest : public CuKvRequest<CFLCUQueryDoorInAndOutRequest> {
public:
    CFLCUQueryDoorInAndOutRequest();
    void bind(CuFieldSet& fs);

    char szDepId[64] = {0}; // sent only when not empty
    uint32_t timeBegin = 0;
    uint32_t timeEnd = 0;
};

class CFLCUQueryDoorInAndOutResponse : public CuXmlResponse<CFLCUQueryDoorInAndOutResponse> {
public:
    CFLCUQueryDoorInAndOutResponse();
    void bind(CuFieldSet& fs);

    int32_t inDoorCount = 0;
    int32_t outDoorCount = 0;
};
