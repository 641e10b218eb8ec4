#pragma once
// Reading a server's JSON without trusting its shape: a member of a value
// that is no object is null, and a value of the wrong kind reads as 0 or as
// an empty text, where the JSON library itself would throw.
#include <string>

#include "qbx/DJson.h"

namespace Pavo {
namespace JsonShape {

inline const Json::Value& Member(const Json::Value& value, const char* key)
{
    static const Json::Value kNull;
    return value.isObject() ? value[key] : kNull;
}

inline int Int(const Json::Value& value)
{
    return value.isConvertibleTo(Json::intValue) ? value.asInt() : 0;
}

inline unsigned UInt(const Json::Value& value)
{
    return value.isConvertibleTo(Json::uintValue) ? value.asUInt() : 0u;
}

inline std::string Text(const Json::Value& value)
{
    return value.isConvertibleTo(Json::stringValue) ? value.asString() : std::string();
}

} // namespace JsonShape
} // namespace Pavo
