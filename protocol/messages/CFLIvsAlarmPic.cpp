#include "protocol/messages/CFLIvsAlarmPic.h"

#include <cstdlib>
#include <cstring>
#include <string>

CFLIvsAlarmPicRequest::CFLIvsAlarmPicRequest() : CuSeparateRequest(OP_cuIVSAlarmPic) {}

int CFLIvsAlarmPicRequest::parseBody(const char* bytes, int length)
{
    if (!bytes || length < 0)
        return -1;
    size_t textLen = strnlen(bytes, (size_t)length);
    const char* hash = (const char*)memchr(bytes, '#', textLen);
    if (!hash)
        return 0;
    size_t at = (size_t)(hash - bytes);
    std::string head(bytes, at < 127 ? at : 127);
    pictureLen = (int32_t)((size_t)length - at - 1);
    m_picture.set(hash + 1, (size_t)pictureLen);
    size_t c1 = head.find(':');
    if (c1 == std::string::npos)
        return 0;
    size_t c2 = head.find(':', c1 + 1);
    if (c2 == std::string::npos)
        return 0;
    cuCopyText(id, sizeof id, head.substr(c1 + 1, c2 - c1 - 1).c_str());
    size_t c3 = head.find(':', c2 + 1);
    if (c3 == std::string::npos)
        return 0;
    headNumber1 = (int32_t)atoi(head.substr(c2 + 1, c3 - c2 - 1).c_str());
    headNumber2 = (int32_t)atoi(head.substr(c3 + 1).c_str());
    return 0;
}
