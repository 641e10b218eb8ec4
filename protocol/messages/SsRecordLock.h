#pragma once
// The shared layout of "LockRecord" and "UnlockRecord": the request names a
// record file of a camera, the answer holds only "useless" (required; -2
// while a body under 8192 bytes is incomplete).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class SsRecordLockRequest : public CuKvRequest<SsRecordLockRequest> {
public:
    void bind(CuFieldSet& fs);

    uint32_t userId = 0;
    char cameraid[64] = {0};
    char filename[64] = {0};
    uint8_t source = 0;
    char ssId[64] = {0};
    char diskid[32] = {0};
    uint32_t handle = 0;
    uint32_t reserved = 0;

protected:
    explicit SsRecordLockRequest(uint32_t op) : CuKvRequest(op, 256, 128) {}
};

class SsRecordLockResponse : public CuXmlResponse<SsRecordLockResponse> {
public:
    void bind(CuFieldSet& fs) { bindUseless(fs, CuRequired); }

protected:
    explicit SsRecordLockResponse(uint32_t op) : CuXmlResponse(op, CuShortWait) {}
};
