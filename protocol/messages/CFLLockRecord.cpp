#include "protocol/messages/CFLLockRecord.h"

CFLLockRecordRequest::CFLLockRecordRequest() : SsRecordLockRequest(OP_LockRecord) {}

CFLLockRecordResponse::CFLLockRecordResponse() : SsRecordLockResponse(OP_LockRecord) {}
