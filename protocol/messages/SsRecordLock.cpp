#include "protocol/messages/SsRecordLock.h"

void SsRecordLockRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
    fs.add("cameraid", cameraid);
    fs.add("filename", filename);
    fs.add("source", source);
    fs.add("ssId", ssId);
    fs.add("diskid", diskid);
    fs.add("handle", handle);
    fs.add("reserved", reserved);
}
