#include "protocol/CFLNotifyAlarmSchemeChange.h"

void CFLNotifyAlarmSchemeChangeRequest::writeFields(CFLAlarmKvWriter& w)
{
    w.i64("SchemeID", SchemeID);
    w.u32("NotifyType", NotifyType);
    w.u32("State", State, true);
}

void CFLNotifyAlarmSchemeChangeRequest::field(const std::string& key, const std::string& value)
{
    if (key == "SchemeID")
        CFLReadI64(value, SchemeID);
    else if (key == "NotifyType")
        CFLReadU32(value, NotifyType);
    else if (key == "State")
        CFLReadU32(value, State);
}
