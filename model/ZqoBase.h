#pragma once
// Common base of the organisation nodes: departments, devices, units, channels, rights.
#include <pugixml.hpp>

namespace Zqo {

class ZqoBase {
public:
    virtual ~ZqoBase() = default;
    // Null for every node kind but the rights holder.
    virtual ZqoBase* Clone() const { return nullptr; }
    virtual int CopyFrom(const ZqoBase& other) = 0;
    virtual int ReadXml(pugi::xml_node element) = 0;
    virtual int WriteXml(pugi::xml_node parent) = 0;
};

} // namespace Zqo
