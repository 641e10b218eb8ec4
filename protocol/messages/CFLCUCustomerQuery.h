#pragma once
// Alarm-business queries of customers, contacts and video-alarm devices:
// "CU_QueryCustomer" (2159), "CU_QueryContact" (2161),
// "CU_QueryVideoAlarmDevice" (2160), "CU_QueryDefendCustomer" (2186) and
// "CU_QueryOnlineCustomer" (2187). Their answers are plain body texts read by
// the receiver.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

// A query of one code's records for a user: "id", the code (D::kCodeKey,
// held in D::code()) and "userId".
template <class D>
class CuCodeQuery : public CuKvRequest<D> {
public:
    void bind(CuFieldSet& fs)
    {
        fs.add("id", id);
        fs.add(D::kCodeKey, static_cast<D*>(this)->code());
        fs.add("userId", userId);
    }

    int32_t id = -1;
    int32_t userId = 0;

protected:
    explicit CuCodeQuery(uint32_t op) : CuKvRequest<D>(op, 256, 256) {}
};

class CFLCUQueryCustomerRequest : public CuCodeQuery<CFLCUQueryCustomerRequest> {
public:
    CFLCUQueryCustomerRequest() : CuCodeQuery(OP_CU_QueryCustomer) {}
    static constexpr const char* kCodeKey = "customerCode";
    char (&code())[64] { return customerCode; }

    char customerCode[64] = {0};
};

class CFLCUQueryContactRequest : public CuCodeQuery<CFLCUQueryContactRequest> {
public:
    CFLCUQueryContactRequest() : CuCodeQuery(OP_CU_QueryContact) {}
    static constexpr const char* kCodeKey = "customerId";
    char (&code())[64] { return customerId; }

    char customerId[64] = {0};
};

class CFLCUQueryVideoAlarmDeviceRequest : public CuCodeQuery<CFLCUQueryVideoAlarmDeviceRequest> {
public:
    CFLCUQueryVideoAlarmDeviceRequest() : CuCodeQuery(OP_CU_QueryVideoAlarmDevice) {}
    static constexpr const char* kCodeKey = "deviceId";
    char (&code())[64] { return deviceId; }

    char deviceId[64] = {0};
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
