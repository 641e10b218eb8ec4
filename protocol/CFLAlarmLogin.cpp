#include "protocol/CFLAlarmLogin.h"

#include <cstring>

#include "qbx/DStr.h"

CFLLoginRequest::CFLLoginRequest() : CFLAlarmKvRequest(OP_Login)
{
    memset(userId, 0, sizeof userId);
    memset(mac, 0, sizeof mac);
}

void CFLLoginRequest::writeFields(CFLAlarmKvWriter& w)
{
    w.u32("Expires", Expires);
    w.u32("Param", Param);
    w.text("userId", userId);
    w.text("mac", mac, true);
}

void CFLLoginRequest::field(const std::string& key, const std::string& value)
{
    if (key == "Expires")
        CFLReadU32(value, Expires);
    else if (key == "Param")
        CFLReadU32(value, Param);
    else if (key == "userId")
        qbx::DStr::strcpy_x(userId, sizeof userId, value.c_str());
    else if (key == "mac")
        qbx::DStr::strcpy_x(mac, sizeof mac, value.c_str());
}
