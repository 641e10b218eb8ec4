#include "protocol/CFLNotifyAlarmSchemeInfo.h"

void CFLNotifyAlarmSchemeInfoRequest::writeFields(CFLAlarmKvWriter& w)
{
    w.u32("SchemeID", SchemeID);
    w.text("NotifyType", NotifyType.c_str());
    w.u32("State", State, true);
}

void CFLNotifyAlarmSchemeInfoRequest::field(const std::string& key, const std::string& value)
{
    if (key == "SchemeID")
        CFLReadU32(value, SchemeID);
    else if (key == "NotifyType")
        NotifyType = value;
    else if (key == "State")
        CFLReadU32(value, State);
}
