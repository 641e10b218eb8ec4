#include "sdk/Module/CPraserDevStatus.h"

#include "qbx/DStr.h"
#include "qbx/DXml.h"
#include "sdk/toolkit/ToolkitXml.h"

int CPraserDevStatus::ParseDevStatusXml(const char* xml, std::vector<DevStatusItem>& list)
{
    pugi::xml_document doc;
    if (!xml || !doc.load_string(xml))
        return kNotXml;
    pugi::xml_node root = doc.child("DevStatus");
    if (!root)
        return kNoRoot;
    for (pugi::xml_node e = root.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element)
            continue;
        DevStatusItem item;
        if (pugi::xml_attribute id = e.attribute("devId"))
            qbx::DStr::strcpy_x(item.devId, sizeof item.devId, id.value());
        if (pugi::xml_attribute status = e.attribute("status"))
            item.status = status.as_int();
        list.push_back(item);
    }
    return 0;
}

int CPraserDevStatus::BuildDevStatusXml(const std::vector<DevStatusItem>& list, char* buffer, int capacity, int& length)
{
    if (list.empty())
        return -1;
    pugi::xml_document doc;
    // The peer expects these two attribute names capitalised.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("Version") = "1.0";
    decl.append_attribute("Encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("DevStatus");
    for (const DevStatusItem& item : list) {
        pugi::xml_node e = root.append_child("DevStatus");
        e.append_attribute("devId") = item.devId;
        e.append_attribute("status") = item.status;
    }
    int written = 0;
    PavoToolKit::PrintToBuffer(doc, buffer, capacity, &written);
    length = written + 1;
    return 0;
}
