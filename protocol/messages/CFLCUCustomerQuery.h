#pragma once
// Alarm-business queries of customers, contacts and video-alarm devices:
// "CU_QueryCustomer" (2159), "CU_QueryContact" (2161),
// "CU_QueryVideoAlarmDevice" (2160), "CU_QueryDefendCustomer" (2186) and
// "CU_QueryOnlineCustomer" (2187). Their answers are plain body texts read by
// the receiver.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryCustomerRequest : public CuKvRequest<CFLCUQueryCustomerRequest> {
public:
    CFLCUQueryCustomerRequest();
    void bind(CuFieldSet& fs);

    int32_t id = -1;
    char customerCode[64] = {0};
    int32_t userId = 0;
};

class CFLCUQueryContactRequest : public CuKvRequest<CFLCUQueryContactRequest> {
public:
    CFLCUQueryContactRequest();
    void bind(CuFieldSet& fs);

    int32_t id = -1;
    char customerId[64] = {0};
    int32_t userId = 0;
};

class CFLCUQueryVideoAlarmDeviceRequest : public CuKvRequest<CFLCUQueryVideoAlarmDeviceRequest> {
public:
    CFLCUQueryVideoAlarmDeviceRequest();
    void bind(CuFieldSet& fs);

    int32_t id = -1;
    char deviceId[64] = {0};
    int32_t userId = 0;
};

// The filter shared by the defended and online customer queries; the flag
// key differs.
struct CuCustomerFilter {
    int32_t flag = -1;
    char orgCode[64] = {0};
    char customerCode[64] = {0};
    int32_t customerType = 0;
    int64_t beginTime = 0;
    int64_t endTime = 0;
    int32_t beginIndex = 0;
    int32_t endIndex = 0;
    int32_t userId = 0;

    void bind(CuFieldSet& fs, const char* flagKey);
};

class CFLCUQueryDefendCustomerRequest : public CuKvRequest<CFLCUQueryDefendCustomerRequest> {
public:
    CFLCUQueryDefendCustomerRequest();
    void bind(CuFieldSet& fs) { filter.bind(fs, "defendFlag"); }

    CuCustomerFilter filter; // flag: "defendFlag"
};

class CFLCUQueryOnlineCustomerRequest : public CuKvRequest<CFLCUQueryOnlineCustomerRequest> {
public:
    CFLCUQueryOnlineCustomerRequest();
    void bind(CuFieldSet& fs) { filter.bind(fs, "onlinFlag"); }

    CuCustomerFilter filter; // flag: "onlinFlag"
};
