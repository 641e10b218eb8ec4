#pragma once
// Small pugixml helpers of the organisation nodes.
#include <string>

#include <pugixml.hpp>

#include "model/ZqoText.h"

namespace Zqo {

inline void PutAttr(pugi::xml_node e, const char* name, const std::string& value)
{
    e.append_attribute(name).set_value(value.c_str());
}

inline void PutAttr(pugi::xml_node e, const char* name, const char* value)
{
    e.append_attribute(name).set_value(value);
}

inline void PutAttr(pugi::xml_node e, const char* name, const ZqoText& value)
{
    e.append_attribute(name).set_value(value.c_str());
}

inline void PutAttr(pugi::xml_node e, const char* name, int value)
{
    e.append_attribute(name).set_value(value);
}

} // namespace Zqo
