#include "protocol/messages/CFLLockRecord.h"

CFLLockRecordRequest::CFLLockRecordRequest() : SsRecordLockRequest(153) {}

CFLLockRecordResponse::CFLLockRecordResponse() : SsRecordLockResponse(153) {}
