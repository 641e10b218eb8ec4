#pragma once
// People counts of the central server: "cuReportPeopleCount" (2206) reports
// counted people for a time span, "cuGetPeopleCount" (2205) queries them.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"

class CFLCUReportPeopleCountRequest : public CuKvRequest<CFLCUReportPeopleCountRequest> {
public:
    CFLCUReportPeopleCountRequest();
    void bind(CuFieldSet& fs);
    char _begin_time[32] = {0};
    char _end_time[32] = {0};
    int32_t _count_in_ship = 0;
    int32_t _count_out_ship = 0;
    char _memo[512] = {0};
    char _department_code[64] = {0};
};

class CFLCUGetPeopleCountRequest : public CuKvRequest<CFLCUGetPeopleCountRequest> {
public:
    CFLCUGetPeopleCountRequest();
    void bind(CuFieldSet& fs);
    char _begin_time[32] = {0};
    char _end_time[32] = {0};
};

struct CuPeopleCountItem {
    std::string beginTime;
    std::string endTime;
    int32_t countIn = 0;
    int32_t countOut = 0;
    std::string memo;
    std::string departmentCode;
};

// Root "root"; the first child "Data" and every element after it, whatever
// its name, is an item.
class CFLCUGetPeopleCountResponse : public CuSeparateResponse {
public:
    CFLCUGetPeopleCountResponse();
    // 0; -1 for a body that is not an XML document (the list stays empty).
    int parseBody(const char* data, int length);
    std::vector<CuPeopleCountItem> items;
};
