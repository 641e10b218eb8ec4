#include "protocol/CFLGetAlarmScheme.h"

void CFLGetAlarmSchemeRequest::writeFields(CFLAlarmKvWriter& w)
{
    w.i64("Time", Time);
    w.u32("SchemeID", SchemeID);
    w.u32("Type", Type, true);
}

void CFLGetAlarmSchemeRequest::field(const std::string& key, const std::string& value)
{
    if (key == "Time")
        CFLReadI64(value, Time);
    else if (key == "SchemeID")
        CFLReadU32(value, SchemeID);
    else if (key == "Type")
        CFLReadU32(value, Type);
}
