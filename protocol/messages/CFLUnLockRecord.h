#pragma once
// "UnlockRecord" (154): releases the lock of a record file.
#include "protocol/messages/SsRecordLock.h"

class CFLUnLockRecordRequest : public SsRecordLockRequest {
public:
    CFLUnLockRecordRequest();
};

class CFLUnLockRecordResponse : public SsRecordLockResponse {
public:
    CFLUnLockRecordResponse();
};
