#include "protocol/messages/CFLUnLockRecord.h"

CFLUnLockRecordRequest::CFLUnLockRecordRequest() : SsRecordLockRequest(154) {}

CFLUnLockRecordResponse::CFLUnLockRecordResponse() : SsRecordLockResponse(154) {}
