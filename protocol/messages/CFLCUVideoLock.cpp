#include "protocol/messages/CFLCUVideoLock.h"

CFLCU_VideoLockRequest::CFLCU_VideoLockRequest() : CuKvRequest(OP_CU_VideoLock, 256, 256) {}

void CFLCU_VideoLockRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraId", cameraId);
    fs.add("opratorType", opratorType);
}

CFLVideoLockNotifyRequest::CFLVideoLockNotifyRequest() : CuKvRequest(OP_CU_VideoLockNotify, 512, 512) {}

void CFLVideoLockNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraId", cameraId);
    fs.add("opratorType", opratorType);
    fs.add("strMsg", strMsg);
}
