#pragma once
// Video lock: "CU_VideoLock" (2095) locks or unlocks a camera; the server
// tells the other clients with "CU_VideoLockNotify" (2096).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCU_VideoLockRequest : public CuKvRequest<CFLCU_VideoLockRequest> {
public:
    CFLCU_VideoLockRequest();
    void bind(CuFieldSet& fs);

    char cameraId[64] = {0};
    int32_t opratorType = 0;
};

class CFLVideoLockNotifyRequest : public CuKvRequest<CFLVideoLockNotifyRequest> {
public:
    CFLVideoLockNotifyRequest();
    void bind(CuFieldSet& fs);

    char cameraId[64] = {0};
    int32_t opratorType = 0;
    char strMsg[256] = {0};
};
