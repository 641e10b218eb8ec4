#include "sdk/toolkit/XMLLinkResource.h"
#include "sdk/toolkit/ToolkitXml.h"

namespace PavoToolKit {

namespace pugi = qbx::pugi;

int XMLLinkResource::ParseLinkResource(const char* xml, std::vector<LinkDevice>& devices)
{
    if (!xml)
        return 0;
    pugi::xml_document doc;
    doc.load_string(xml);
    pugi::xml_node root = doc.child("ResourceBandInfo");
    for (pugi::xml_node dev = root.child("Device"); dev; dev = dev.next_sibling("Device")) {
        LinkDevice device;
        device.id = dev.attribute("id").as_string("");
        device.type = dev.attribute("type").as_int(0);
        for (pugi::xml_node link = dev.child("link"); link; link = link.next_sibling("link")) {
            LinkEntry entry;
            entry.id = link.attribute("id").as_string("");
            entry.type = link.attribute("type").as_int(0);
            device.links.push_back(entry);
        }
        devices.push_back(device);
    }
    return 0;
}

int XMLLinkResource::BuildLinkResource(const std::vector<LinkDevice>& devices, qbx::DStr& out)
{
    pugi::xml_document doc;
    AppendDeclaration(doc);
    pugi::xml_node root = doc.append_child("ResourceBandInfo");
    for (const LinkDevice& device : devices) {
        pugi::xml_node dev = root.append_child("Device");
        dev.append_attribute("id") = device.id.c_str();
        dev.append_attribute("type") = device.type;
        for (const LinkEntry& entry : device.links) {
            pugi::xml_node link = dev.append_child("link");
            link.append_attribute("id") = entry.id.c_str();
            link.append_attribute("type") = entry.type;
        }
    }
    PrintToText(doc, out);
    return 0;
}

int XMLLinkResource::BuildDeviceResource(const char* deviceId, int32_t deviceType, qbx::DStr& out)
{
    LinkDevice device;
    device.id = deviceId ? deviceId : "";
    device.type = deviceType;
    return BuildLinkResource(std::vector<LinkDevice>(1, device), out);
}

} // namespace PavoToolKit
