#include "protocol/messages/CFLGetIvsAlarmPic.h"

#include <cstdlib>
#include <cstring>

#include "qbx/DPrintLog.h"

CFLGetIvsAlarmPicRequest::CFLGetIvsAlarmPicRequest() : CuKvRequest(OP_cuGetIVSAlarmPic, 128, 128) {}

void CFLGetIvsAlarmPicRequest::bind(CuFieldSet& fs)
{
    fs.add("DeviceID", DeviceID);
    fs.add("url", url);
}

CFLGetIvsAlarmPicResponse::CFLGetIvsAlarmPicResponse() : CuSeparateResponse(OP_cuGetIVSAlarmPic) {}

int CFLGetIvsAlarmPicResponse::parseBody(const char* bytes, int length)
{
    if (!bytes)
        return -1;
    if (length < 8) {
        QBX_ERROR("messages", "cuGetIVSAlarmPic body of %d bytes has no length trailer", length);
        return -1;
    }
    char trailer[9] = {0};
    memcpy(trailer, bytes + length - 8, 8);
    int32_t n = (int32_t)atoi(trailer);
    if (n < 1)
        return -2;
    if (n > length - 8) {
        QBX_ERROR("messages", "cuGetIVSAlarmPic trailer gives %d bytes of %d", n, length - 8);
        return -1;
    }
    pictureLen = n;
    m_picture.set(bytes, (size_t)n);
    extraLen = length - n - 8;
    m_extra.set(bytes + n, (size_t)extraLen);
    return 0;
}
