#include "sdk/Module/CmsServersStatus.h"
#include "qbx/DXml.h"
#include <cstdlib>
#include <cstring>

namespace Pavo {

bool ServerStatusInfo::First(const char* list, const char* attribute, int64_t& out) const
{
    auto it = lists.find(list);
    if (it == lists.end() || it->second.empty())
        return false;
    auto a = it->second.front().find(attribute);
    out = a == it->second.front().end() ? 0 : strtoll(a->second.c_str(), nullptr, 10);
    return true;
}

bool ServersStatusInfo::Parse(const char* text, int length)
{
    pugi::xml_document doc;
    if (!text || length <= 0 || !doc.load_buffer(text, strnlen(text, size_t(length))))
        return false;
    pugi::xml_node platform = doc.child("ServersStatus").child("Platform");
    domainID = platform.attribute("domainID").value();
    version = platform.attribute("version").value();
    status = platform.attribute("status").as_int();
    for (pugi::xml_node s = platform.child("Server"); s; s = s.next_sibling("Server")) {
        ServerStatusInfo info;
        info.code = s.attribute("code").as_int();
        info.type = s.attribute("type").as_int();
        info.version = s.attribute("version").value();
        info.cpu = s.attribute("cpu").as_int();
        info.memUsed = s.attribute("memUsed").as_int();
        info.diskUsed = s.attribute("diskUsed").as_llong();
        info.diskTotal = s.attribute("diskTotal").as_llong();
        info.status = s.attribute("status").as_int();
        info.org = s.attribute("org").value();
        info.ip = s.attribute("ip").value();
        info.port = s.attribute("port").as_int();
        info.name = s.attribute("name").value();
        info.startTime = s.attribute("startTime").as_llong();
        for (pugi::xml_node c = s.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            std::map<std::string, std::string> entry;
            for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute())
                entry[a.name()] = a.value();
            info.lists[c.name()].push_back(entry);
        }
        servers.push_back(info);
    }
    for (pugi::xml_node p = platform.child("Platform"); p; p = p.next_sibling("Platform"))
        subPlatforms.emplace_back(p.attribute("domainID").value(), p.attribute("status").as_int());
    return true;
}

} // namespace Pavo
