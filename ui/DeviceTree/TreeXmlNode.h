#pragma once
// Read access to one element of a tree XML document ("Department", "Device",
// "Channel"); absent attributes read as empty texts or 0.
#include <cstdint>
#include <string>

#include "qbx/DXml.h"

namespace Wyn {

class TreeXmlNode {
public:
    TreeXmlNode() = default;
    explicit TreeXmlNode(pugi::xml_node node) : m_node(node) {}

    bool IsEmpty() const { return !m_node; }
    pugi::xml_node Node() const { return m_node; }
    // 0 Department, 1 Device, 2 Channel, -1 any other element.
    int GetNodeKind() const;

    std::string GetId() const { return Text("id"); }
    std::string GetName() const { return Text("name"); }
    std::string GetIp() const { return Text("ip"); }
    std::string GetUser() const { return Text("user"); }
    std::string GetPassword() const { return Text("password"); }
    std::string GetProvider() const { return Text("provider"); }
    std::string GetSn() const { return Text("sn"); }
    std::string GetModel() const { return Text("model"); }
    std::string GetChnlDevId() const { return Text("chnl_dev_id"); }
    std::string GetChnlDevIp() const { return Text("chnl_dev_ip"); }
    int GetType() const { return Int("type"); }
    int GetPort() const { return Int("port"); }
    int GetCameraType() const { return Int("camera_type"); }
    int GetChnlNo() const { return Int("chnl_no"); }
    int GetUnitType() const { return Int("unit_type"); }
    int GetDeviceType() const { return Int("device_type"); }
    int GetStatus() const { return Int("status"); }
    uint64_t GetChnlRight() const { return m_node.attribute("chnl_right").as_ullong(0); }

    TreeXmlNode FirstChild() const { return TreeXmlNode(m_node.first_child()); }
    TreeXmlNode LastChild() const { return TreeXmlNode(m_node.last_child()); }
    TreeXmlNode NextSibling() const { return TreeXmlNode(m_node.next_sibling()); }
    TreeXmlNode PreviousSibling() const { return TreeXmlNode(m_node.previous_sibling()); }
    TreeXmlNode Parent() const { return TreeXmlNode(m_node.parent()); }

private:
    std::string Text(const char* name) const { return m_node.attribute(name).as_string(""); }
    int Int(const char* name) const { return m_node.attribute(name).as_int(0); }

    pugi::xml_node m_node;
};

} // namespace Wyn
