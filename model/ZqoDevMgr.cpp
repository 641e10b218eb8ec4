#include "model/ZqoDevMgr.h"

#include "model/ZqoId.h"
#include "model/ZqoXml.h"

namespace Zqo {

ZqoDevMgr::~ZqoDevMgr()
{
    Clear();
}

ZqoDevice* ZqoDevMgr::Lookup(std::string_view id, bool create)
{
    auto it = m_devices.lower_bound(id);
    if (it != m_devices.end() && it->first == id)
        return it->second.get();
    if (!create)
        return nullptr;
    it = m_devices.emplace_hint(it, std::string(id), ZqoDeviceRef::adopt(new ZqoDevice));
    return it->second.get();
}

ZqoDeviceRef ZqoDevMgr::GetDevice(std::string_view id, bool create)
{
    return ZqoDeviceRef(Lookup(id, create));
}

ZqoDevice* ZqoDevMgr::FindDevice(std::string_view id) const
{
    auto it = m_devices.find(id);
    return it == m_devices.end() ? nullptr : it->second.get();
}

int ZqoDevMgr::ReadXml(pugi::xml_node devices)
{
    if (pugi::xml_attribute a = devices.attribute("MaxDevID"))
        m_maxDevID = a.as_int();
    for (pugi::xml_node c = devices.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            ReadDevice(c);
    return 0;
}

int ZqoDevMgr::ReadDevice(pugi::xml_node element)
{
    ZqoDevice* d = Lookup(element.attribute("id").value(), true);
    d->ReadXml(element);
    return 0;
}

int ZqoDevMgr::ReadChannelRight(pugi::xml_node rights)
{
    for (pugi::xml_node c = rights.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        std::string_view id = c.attribute("id").value();
        pugi::xml_attribute right = c.attribute("right");
        std::string_view dev;
        if (DevIdOfChnlId(id, dev)) {
            ZqoDevice* d = Lookup(dev, false);
            if (d && right)
                d->SetChnlRights(id, ZqoRights::FromBin(right.value()));
        } else {
            ZqoDevice* d = Lookup(id, true);
            if (right)
                d->SetRights(ZqoRights::FromBin(right.value()));
        }
    }
    return 0;
}

int ZqoDevMgr::WriteXml(pugi::xml_node parent)
{
    pugi::xml_node e = parent.append_child("Devices");
    PutAttr(e, "MaxDevID", m_maxDevID);
    for (const auto& kv : m_devices)
        kv.second->WriteXml(e);
    return 0;
}

std::string ZqoDevMgr::FindDevIdByIpPort(const std::string& ip, int port) const
{
    for (const auto& kv : m_devices)
        if (kv.second->Ip() == ip && kv.second->Port() == port)
            return kv.first;
    return std::string();
}

int ZqoDevMgr::RemoveDevice(std::string_view id)
{
    auto it = m_devices.find(id);
    if (it == m_devices.end())
        return -1;
    m_devices.erase(it);
    return 0;
}

int ZqoDevMgr::AddDevice(const DeviceInfo* record, std::string& outId)
{
    // Wraps instead of overflowing on a document's MaxDevID of INT_MAX.
    m_maxDevID = static_cast<int>(static_cast<unsigned>(m_maxDevID) + 1u);
    std::string id = std::to_string(m_maxDevID);
    outId = id;
    ZqoDevice* d = Lookup(id, true);
    d->SetId(id);
    d->SetDeviceInfo(record);
    return 0;
}

void ZqoDevMgr::Clear()
{
    Table gone;
    gone.swap(m_devices);
}

} // namespace Zqo
