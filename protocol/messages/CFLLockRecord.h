#pragma once
// "LockRecord" (153): locks a record file against deletion.
#include "protocol/messages/SsRecordLock.h"

class CFLLockRecordRequest : public SsRecordLockRequest {
public:
    CFLLockRecordRequest();
};

class CFLLockRecordResponse : public SsRecordLockResponse {
public:
    CFLLockRecordResponse();
};
