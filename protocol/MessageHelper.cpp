#include "protocol/MessageHelper.h"

#include <cinttypes>
#include <cstdio>

int MessageHelper::setInt64(const char* name, int64_t value)
{
    char t[32];
    snprintf(t, sizeof t, "%" PRId64, value);
    return setString(name, t);
}

int MessageHelper::setUInt(const char* name, uint32_t value)
{
    char t[16];
    snprintf(t, sizeof t, "%u", value);
    return setString(name, t);
}

int MessageHelper::setInt(const char* name, int32_t value)
{
    char t[16];
    snprintf(t, sizeof t, "%d", value);
    return setString(name, t);
}
