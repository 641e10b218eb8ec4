#pragma once
// Attribute reads of the separate XML bodies that convert as the C library
// does (atoi for signed, base-10 strtoul for unsigned; non-numeric text gives
// 0) and texts cut to a field's width. A missing attribute throws, as the
// cursor does.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuFieldSet.h"

namespace CuCursorRead {

inline int32_t attrInt(XmlCursor& c, const char* name)
{
    return (int32_t)atoi(c.getAttr(name).c_str());
}
inline uint32_t attrUInt(XmlCursor& c, const char* name)
{
    return cuToU32(c.getAttr(name).c_str());
}
template <size_t N>
void attrText(XmlCursor& c, const char* name, char (&dst)[N])
{
    cuCopyText(dst, N, c.getAttr(name).c_str());
}
template <size_t N>
void itemText(XmlCursor& c, const char* name, char (&dst)[N])
{
    cuCopyText(dst, N, c.getString(name).c_str());
}

} // namespace CuCursorRead
