#include "protocol/MessageHelper.h"

#include "protocol/NumberText.h"

int MessageHelper::setInt64(const char* name, int64_t value)
{
    return setString(name, NumberText(value).c_str());
}

int MessageHelper::setUInt(const char* name, uint32_t value)
{
    return setString(name, NumberText(value).c_str());
}

int MessageHelper::setInt(const char* name, int32_t value)
{
    return setString(name, NumberText(value).c_str());
}
