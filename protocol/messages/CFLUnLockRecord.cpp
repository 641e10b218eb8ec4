#include "protocol/messages/CFLUnLockRecord.h"

CFLUnLockRecordRequest::CFLUnLockRecordRequest() : SsRecordLockRequest(OP_UnlockRecord) {}

CFLUnLockRecordResponse::CFLUnLockRecordResponse() : SsRecordLockResponse(OP_UnlockRecord) {}
