#pragma once
// Reading of the item lists of large answers ("Params" holding a list
// element with one element per item, each value a child element): a missing
// value reads 0 or empty, a list without items is an empty list.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuFieldSet.h"

namespace CuItemList {

// Calls read once per item element, in document order, with the cursor on it.
void each(XmlCursor& c, const char* list, const char* item, const std::function<void(XmlCursor&)>& read);

inline std::string text(XmlCursor& c, const char* name)
{
    return c.hasNode(name) ? c.getString(name) : std::string();
}
inline int32_t number(XmlCursor& c, const char* name)
{
    return int32_t(atoi(text(c, name).c_str()));
}
template <size_t N>
void text(XmlCursor& c, const char* name, char (&dst)[N])
{
    cuCopyText(dst, N, text(c, name).c_str());
}

} // namespace CuItemList
