#pragma once
// Measured power-and-energy data of a device channel: "cuGetPeDataCount"
// (2225) counts the measurements of a time span, "cuGetPeData" (2224) reads a
// page of them.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"

// The selection shared by both requests, in wire order.
struct CuPeSelection {
    int32_t _type = 0;
    char _devCode[64] = {0};
    int32_t _unitSeq = 0;
    int32_t _channelSeq = 0;
    int64_t _beginDate = 0;
    int64_t _endDate = 0;
    void bind(CuFieldSet& fs);
};

class CFLCUGetPeDataCountRequest : public CuKvRequest<CFLCUGetPeDataCountRequest>, public CuPeSelection {
public:
    CFLCUGetPeDataCountRequest();
    void bind(CuFieldSet& fs) { CuPeSelection::bind(fs); }
};

class CFLCUGetPeDataCountResponse : public CuKvResponse<CFLCUGetPeDataCountResponse> {
public:
    CFLCUGetPeDataCountResponse();
    void bind(CuFieldSet& fs) { fs.add("_count", _count); }
    int32_t _count = 0;
};

class CFLCUGetPeDataRequest : public CuKvRequest<CFLCUGetPeDataRequest>, public CuPeSelection {
public:
    CFLCUGetPeDataRequest();
    void bind(CuFieldSet& fs);
    int32_t _startIndex = 0;
    int32_t _count = 0;
};

struct CuPeDataItem {
    char devCode[64] = {0};
    int32_t unitSeq = 0;
    int32_t channelSeq = 0;
    int32_t type = 0;
    double value = 0;
    char picUrl[1024] = {0};
    int64_t date = 0;
    int32_t dataStatus = 0;
};

// Root "root"; the first child "Data" and every element after it is an item.
class CFLCUGetPeDataResponse : public CuSeparateResponse {
public:
    CFLCUGetPeDataResponse();
    // 0 (an empty body holds no items); -1 for a body that is not an XML document.
    int parseBody(const char* data, int length);
    std::vector<CuPeDataItem> items;
};
