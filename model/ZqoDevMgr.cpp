#include "model/ZqoDevMgr.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>
#include <vector>

#include "model/ZqoAttrTable.h"
#include "model/ZqoElemTree.h"
#include "model/ZqoId.h"
#include "model/ZqoParallel.h"
#include "model/ZqoSlab.h"
#include "model/ZqoXml.h"

namespace Zqo {

ZqoDevMgr::~ZqoDevMgr()
{
    Clear();
}

ZqoDevice* ZqoDevMgr::Lookup(std::string_view id, bool create)
{
    // Documents list devices in id order: an id past the last one is new.
    if (!m_devices.empty() && !(m_devices.rbegin()->first < id)) {
        if (ZqoDevice* const* found = m_byId.Find(id))
            return *found;
    }
    if (!create)
        return nullptr;
    ZqoDevice* d = new ZqoDevice;
    // The node carries its id from the start: a device that only a rights entry
    // names would otherwise be written back without it.
    d->SetId(id);
    return Insert(id, ZqoDeviceRef::adopt(d));
}

ZqoDevice* ZqoDevMgr::Insert(std::string_view id, ZqoDeviceRef device)
{
    // Documents list devices in id order: appending needs no search.
    Table::iterator hint = m_devices.end();
    if (!m_devices.empty() && !(m_devices.rbegin()->first < id))
        hint = m_devices.lower_bound(id);
    auto it = m_devices.emplace_hint(hint, std::string(id), std::move(device));
    m_byId.Insert(it->first, it->second.get());
    return it->second.get();
}

ZqoDeviceRef ZqoDevMgr::GetDevice(std::string_view id, bool create)
{
    return ZqoDeviceRef(Lookup(id, create));
}

ZqoDevice* ZqoDevMgr::FindDevice(std::string_view id) const
{
    ZqoDevice* const* found = m_byId.Find(id);
    return found ? *found : nullptr;
}

int ZqoDevMgr::ReadXml(pugi::xml_node devices, int threads)
{
    return ReadXml(devices, {devices}, threads);
}

int ZqoDevMgr::ReadXml(pugi::xml_node devices, const std::vector<pugi::xml_node>& lists, int threads)
{
    if (pugi::xml_attribute a = devices.attribute("MaxDevID"))
        m_maxDevID = a.as_int();

    // Every element names one device at most: the hashed lookups are sized once.
    size_t elements = 0;
    for (pugi::xml_node list : lists)
        for (pugi::xml_node c = list.first_child(); c; c = c.next_sibling())
            elements += c.type() == pugi::node_element;
    m_byId.Reserve(m_byId.Size() + elements);
    const size_t kPerThread = 1024;
    if (threads <= 1 || elements < 2 * kPerThread)
        return ReadEach(lists);

    struct Item {
        pugi::xml_node element;
        std::string_view id;
        ZqoDevice* device; // the table's node, or null for a new id
        ZqoDevice* created;
    };
    std::vector<Item> work;
    work.reserve(elements);
    // An element that repeats an id updates the same device, in document
    // order: such documents are read element by element on one thread.
    static std::atomic<unsigned> s_loads{0};
    const unsigned load = ++s_loads;
    std::unordered_set<std::string_view> newIds;
    bool repeated = false;
    for (pugi::xml_node list : lists) {
        for (pugi::xml_node c = list.first_child(); c && !repeated; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            std::string_view id = FindAttr(c, "id").value();
            ZqoDevice* d = FindDevice(id);
            repeated = d ? !d->MarkLoad(load) : !newIds.insert(id).second;
            work.push_back({c, id, d, nullptr});
        }
    }
    if (repeated)
        return ReadEach(lists);

    // New nodes are made and every node read on the worker threads; only the
    // table itself is changed here. Part 0 runs on this thread, which fills
    // the table afterwards, so it takes half a share.
    const int parts = static_cast<int>(std::min<size_t>(threads, work.size() / kPerThread));
    const size_t shares = 2 * static_cast<size_t>(parts) - 1;
    RunParts(parts, [&](int part) {
        size_t from = part == 0 ? 0 : work.size() * (2 * part - 1) / shares;
        size_t to = work.size() * (2 * part + 1) / shares;
        SlabScope slab;
        ZqoElemTree tree;
        for (size_t i = from; i < to; ++i) {
            Item& it = work[i];
            ZqoDevice* d = it.device;
            if (!d) {
                d = it.created = new ZqoDevice;
                d->SetId(it.id);
            }
            tree.Build(it.element);
            d->Read(tree.Root());
        }
    });
    for (Item& it : work) {
        if (it.created)
            Insert(it.id, ZqoDeviceRef::adopt(it.created));
        NoteRead(it.created ? it.created : it.device);
    }
    return 0;
}

int ZqoDevMgr::ReadXml(const ZqoElem& devices)
{
    if (const char* v = devices.Attr("MaxDevID"))
        m_maxDevID = AttrInt(v);
    return ReadDevices(devices);
}

int ZqoDevMgr::ReadEach(const std::vector<pugi::xml_node>& lists)
{
    for (pugi::xml_node list : lists)
        ReadDevices(list);
    return 0;
}

int ZqoDevMgr::ReadDevices(pugi::xml_node list)
{
    ZqoElemTree tree;
    for (pugi::xml_node c = list.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) {
            tree.Build(c);
            ReadDevice(tree.Root());
        }
    }
    return 0;
}

int ZqoDevMgr::ReadDevices(const ZqoElem& list)
{
    // The next device's slot is fetched while this one is read: ids of a
    // table hash to slots far apart.
    for (ZqoElem c = list.FirstChild(); c;) {
        const ZqoElem next = c.Next();
        if (next)
            m_byId.Prefetch(next.Attr("id", ""));
        ReadDevice(c);
        c = next;
    }
    return 0;
}

int ZqoDevMgr::ReadDevice(const ZqoElem& element)
{
    ZqoDevice* d = Lookup(element.Attr("id", ""), true);
    d->Read(element);
    NoteRead(d);
    return 0;
}

void ZqoDevMgr::NoteRead(ZqoDevice* d)
{
    // Loads without rights start the list again rather than grow it.
    if (m_readOrder.size() >= m_devices.size())
        m_readOrder.clear();
    m_readOrder.push_back(d);
}

int ZqoDevMgr::ReadChannelRight(const ZqoElem& rights)
{
    const size_t kRightsAhead = 8;
    // Device entries usually follow the order the devices were read in: the
    // device read after the one last named is tried first. That list is
    // read in turn, where the table's nodes would be chased one by one.
    size_t next = 0;
    for (ZqoElem c = rights.FirstChild(); c; c = c.Next()) {
        const std::string_view id = AttrText(c.FindAttr("id"));
        const ZqoElemAttr* right = c.FindAttr("right");
        std::string_view dev;
        if (DevIdOfChnlId(id, dev)) {
            ZqoDevice* d = Lookup(dev, false);
            if (d && right)
                d->SetChnlRights(id, ZqoRights::FromBin(right->value));
        } else {
            // The devices a few entries on are fetched while this one is read.
            if (next + kRightsAhead < m_readOrder.size())
                __builtin_prefetch(&m_readOrder[next + kRightsAhead]->Id());
            ZqoDevice* d;
            if (next < m_readOrder.size() && m_readOrder[next]->Id() == id)
                d = m_readOrder[next++];
            else
                d = Lookup(id, true);
            if (right)
                d->SetRights(ZqoRights::FromBin(right->value));
        }
    }
    std::vector<ZqoDevice*>().swap(m_readOrder);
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
    m_byId.Erase(it->first);
    m_devices.erase(it);
    m_readOrder.clear();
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
    m_readOrder.clear();
    m_byId.Clear();
    Table gone;
    gone.swap(m_devices);
}

} // namespace Zqo
