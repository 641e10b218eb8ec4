#include "ui/DeviceTree/CTreeXmlBuilder.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>

#include "model/DeviceInfo.h"
#include "model/DepInfo.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/DeviceTree/TreeXmlNode.h"

namespace Wyn {

namespace {

const size_t kTokenMax = 199;

void AppendDeclaration(pugi::xml_document& doc)
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
}

std::unique_ptr<Zqo::ChannelInfo> NewRecord(int unitType)
{
    switch (unitType) {
    case 2: return std::make_unique<Zqo::DecChannelInfo>();
    case 3: return std::make_unique<Zqo::AlarmInChannelInfo>();
    case 4: return std::make_unique<Zqo::AlarmOutChannelInfo>();
    case 5: return std::make_unique<Zqo::TvWallInChannelInfo>();
    case 6: return std::make_unique<Zqo::TvWallOutChannelInfo>();
    case 7: return std::make_unique<Zqo::DoorCtrlChannelInfo>();
    case 8: return std::make_unique<Zqo::VoiceChannelInfo>();
    case 10: return std::make_unique<Zqo::DynChannelInfo>();
    default: return nullptr;
    }
}

// The part of a token before its first "$", and what follows it.
bool SplitToken(const std::string& token, std::string* before, std::string* after)
{
    const size_t d = token.find('$');
    if (d == std::string::npos)
        return false;
    *before = token.substr(0, d);
    *after = token.substr(d + 1, kTokenMax);
    return true;
}

pugi::xml_node TopLevelById(pugi::xml_document& doc, const std::string& id)
{
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && id == n.attribute("id").as_string(""))
            return n;
    return pugi::xml_node();
}

pugi::xml_node AppendDepId(pugi::xml_node parent, const std::string& id)
{
    pugi::xml_node dep = parent.append_child("Department");
    dep.append_attribute("id").set_value(id.c_str());
    return dep;
}

} // namespace

CTreeXmlBuilder::CTreeXmlBuilder(CTreeMsgTransfer* worker) : m_pWorker(worker) {}

CTreeXmlBuilder::~CTreeXmlBuilder() = default;

bool CTreeXmlBuilder::LoadString(const char* text)
{
    DropText();
    if (text && m_doc.load_string(text, pugi::parse_default))
        return true;
    m_doc.reset();
    return false;
}

void CTreeXmlBuilder::ToString(qbx::DStr& out) const
{
    if (m_bText) {
        std::string text;
        for (const std::string& p : m_pieces)
            text += p;
        out = qbx::DStr(std::move(text));
        return;
    }
    pugi::xml_string_writer w;
    m_doc.save(w, "\t", pugi::format_indent, pugi::encoding_auto);
    out = w.result;
}

std::vector<std::string> CTreeXmlBuilder::TakePieces()
{
    if (!m_bText) {
        qbx::DStr text;
        ToString(text);
        return {text.release()};
    }
    std::vector<std::string> out = std::move(m_pieces);
    Reset();
    return out;
}

pugi::xml_document& CTreeXmlBuilder::Document()
{
    if (m_bText) {
        m_doc.reset();
        const std::string text = JoinTextPieces(std::move(m_pieces));
        m_doc.load_string(text.c_str(), pugi::parse_default | pugi::parse_declaration);
        DropText();
    }
    return m_doc;
}

void CTreeXmlBuilder::DropText()
{
    m_bText = false;
    std::vector<std::string>().swap(m_pieces);
}

void CTreeXmlBuilder::Reset()
{
    DropText();
    m_doc.reset();
    AppendDeclaration(m_doc);
}

std::vector<std::string> CTreeXmlBuilder::SplitList(const char* list)
{
    std::vector<std::string> out;
    std::string rest = list ? list : "";
    for (;;) {
        const size_t i = rest.find(',');
        if (i != std::string::npos && i > 0) {
            out.push_back(rest.substr(0, std::min(i, kTokenMax)));
            rest.erase(0, i + 1);
            continue;
        }
        out.push_back(rest.substr(0, kTokenMax));
        return out;
    }
}

int CTreeXmlBuilder::ItemStatus(const char* id, int deviceState, int deviceType) const
{
    if (m_pWorker)
        return m_pWorker->GetItemStatus(id, deviceState, deviceType);
    return deviceState == -1 ? 0 : deviceState;
}

int CTreeXmlBuilder::DeviceStatusValue(Zqo::DGroupParser* store, const Zqo::DeviceInfo& device) const
{
    int reported = 0;
    if (store && store->GetDeviceStatus(device.strDeviceId.c_str(), &reported) == 0)
        return ItemStatus(device.strDeviceId.c_str(), -1, -1) | (reported == 1 ? 1 : 0);
    return device.nStatus;
}

// ---- first tree ----

void CTreeXmlBuilder::BuildOrgTree(Zqo::DGroupParser* store, bool second, std::function<void(std::string)> sink)
{
    // A whole tree is written as text at once: as nodes it would take
    // several times its text.
    Reset();
    m_doc.reset();
    TreeXmlTextWriter text(0, std::move(sink));
    Zqo::DepInfo root;
    if (!store) {
        WriteDepartment(nullptr, root, text.Document());
    } else if (second) {
        store->GetRootDepInfo2(root);
        WriteDepartment2(store, root, text.Document());
    } else {
        store->GetRootDepInfo(root);
        WriteDepartment(store, root, text.Document());
    }
    m_pieces = text.TakePieces();
    m_bText = true;
}

template <class Node>
void CTreeXmlBuilder::WriteDepartment(Zqo::DGroupParser* store, const Zqo::DepInfo& dep, Node parent)
{
    Node e = parent.append_child("Department");
    e.append_attribute("id").set_value(dep.strCoding.c_str());
    e.append_attribute("name").set_value(dep.strName.c_str());
    if (!store)
        return;
    const char* code = dep.strCoding.c_str();
    if (!m_path.insert(code).second) {
        QBX_ERROR("DeviceTree", "department \"%s\" is its own ancestor, its children are left out", code);
        return;
    }
    const int subs = store->GetDepChildCount(code, 0);
    for (int i = 0; i < subs; ++i) {
        Zqo::DepInfo sub;
        if (store->GetDepChildInfo(code, i, sub) == 0)
            WriteDepartment(store, sub, e);
    }
    m_path.erase(code);
    const int devices = store->GetDepChildCount(code, 1);
    for (int i = 0; i < devices; ++i) {
        qbx::DStr id;
        Zqo::DeviceInfo device;
        if (store->GetDepChildId(code, i, 0, id) == 0 && store->GetDeviceInfo(&device, id.c_str()) == 0)
            WriteDevice(store, device, e);
    }
}

template <class Node>
void CTreeXmlBuilder::WriteDevice(Zqo::DGroupParser* store, Zqo::DeviceInfo device, Node parent)
{
    Node e = parent.append_child("Device");
    e.append_attribute("id").set_value(device.strDeviceId.c_str());
    e.append_attribute("name").set_value(device.strName.c_str());
    e.append_attribute("ip").set_value(device.strDeviceIp.c_str());
    e.append_attribute("port").set_value(device.nDevicePort);
    e.append_attribute("type").set_value(device.nType);
    e.append_attribute("provider").set_value(device.strManufacturer.c_str());
    e.append_attribute("sn").set_value(device.strDeviceSN.c_str());
    e.append_attribute("model").set_value(device.strModel.c_str());
    e.append_attribute("user").set_value(device.strUser.c_str());
    e.append_attribute("password").set_value(device.strPassword.c_str());
    device.nStatus = DeviceStatusValue(store, device);
    e.append_attribute("status").set_value(device.nStatus);
    WriteDeviceChannels(store, device, e, false);
}

namespace {

// One channel element; camera kind and NVR address only where the caller gives them.
template <class Node>
void AppendChannel(Node parent, const Zqo::ChannelInfo& c, int unitType, const Zqo::DeviceInfo& device, int status,
                   const int* cameraType, const char* nvrIp)
{
    Node e = parent.append_child("Channel");
    e.append_attribute("id").set_value(c.strChannelId.c_str());
    e.append_attribute("name").set_value(c.strName.c_str());
    e.append_attribute("type").set_value(c.nChannelType);
    if (cameraType)
        e.append_attribute("camera_type").set_value(*cameraType);
    e.append_attribute("chnl_no").set_value(c.nChannelIndex);
    e.append_attribute("chnl_right").set_value(static_cast<unsigned long long>(c.nRights));
    e.append_attribute("sn").set_value(c.strChannelSN.c_str());
    e.append_attribute("chnl_dev_id")
        .set_value(c.strDeviceId.empty() ? device.strDeviceId.c_str() : c.strDeviceId.c_str());
    e.append_attribute("unit_type").set_value(unitType);
    e.append_attribute("device_type").set_value(device.nType);
    e.append_attribute("provider").set_value(device.strManufacturer.c_str());
    e.append_attribute("chnl_dev_ip").set_value(device.strDeviceIp.c_str());
    e.append_attribute("status").set_value(status);
    if (nvrIp && *nvrIp)
        e.append_attribute("ip").set_value(nvrIp);
}

template <class Node>
void AppendChannelId(Node parent, const qbx::DStr& id)
{
    parent.append_child("Channel").append_attribute("id").set_value(id.c_str());
}

} // namespace

template <class Node>
void CTreeXmlBuilder::WriteDeviceChannels(Zqo::DGroupParser* store, const Zqo::DeviceInfo& device, Node element,
                                          bool idsOnly)
{
    if (!store)
        return;
    const char* id = device.strDeviceId.c_str();
    auto status = [&](const qbx::DStr& channelId) {
        return ItemStatus(channelId.c_str(), device.nStatus, device.nType);
    };
    int units = 0;
    if (store->GetUnitCount(id, 1, units) != 0)
        units = 0;
    for (int u = 0; u < units; ++u) {
        const int n = store->GetChnlCount(id, 1, u);
        for (int p = 0; p < n; ++p) {
            Zqo::EncChannelInfo c;
            if (store->GetChnlInfoByPos(id, 1, u, p, &c) != 0 || c.nChannelType == 3)
                continue;
            if (idsOnly)
                AppendChannelId(element, c.strChannelId);
            else
                AppendChannel(element, c, 1, device, status(c.strChannelId), &c.nCameraType, c.strNvrChnlIp.c_str());
        }
    }
    const int second = store->GetSecondChnlCount(id, 1);
    for (int p = 0; p < second; ++p) {
        Zqo::BayChannelInfo c;
        if (store->GetSecondChnlInfo(id, 1, p, &c, sizeof c) != 0)
            continue;
        if (idsOnly)
            AppendChannelId(element, c.strChannelId);
        else
            AppendChannel(element, c, 1, device, status(c.strChannelId), &c.nCameraType, nullptr);
    }
    auto listUnit = [&](int type, int unit) {
        const int n = store->GetChnlCount(id, type, unit);
        for (int p = 0; p < n; ++p) {
            std::unique_ptr<Zqo::ChannelInfo> c = NewRecord(type);
            if (!c || store->GetChnlInfoByPos(id, type, unit, p, c.get()) != 0)
                continue;
            if (idsOnly)
                AppendChannelId(element, c->strChannelId);
            else
                AppendChannel(element, *c, type, device, status(c->strChannelId), nullptr, nullptr);
        }
    };
    int decoders = 0;
    if (store->GetUnitCount(id, 2, decoders) != 0)
        decoders = 0;
    for (int u = 0; u < decoders; ++u)
        listUnit(2, u);
    for (int type = 3; type <= 8; ++type)
        listUnit(type, 0);
    if (idsOnly)
        return;
    int dynamic = 0;
    if (store->GetUnitCount(id, 10, dynamic) != 0)
        dynamic = 0;
    for (int u = 0; u < dynamic; ++u)
        listUnit(10, u);
}

// ---- second tree ----

template <class Node>
void CTreeXmlBuilder::WriteDepartment2(Zqo::DGroupParser* store, const Zqo::DepInfo& dep, Node parent)
{
    Node e = parent.append_child("Department");
    e.append_attribute("id").set_value(dep.strCoding.c_str());
    e.append_attribute("name").set_value(dep.strName.c_str());
    const char* code = dep.strCoding.c_str();
    if (!m_path.insert(code).second) {
        QBX_ERROR("DeviceTree", "department \"%s\" is its own ancestor, its children are left out", code);
        return;
    }
    const int n = std::max(0, store->GetDepChildCount2(code, 0));
    std::vector<int> keys(size_t(n), 0);
    std::vector<Zqo::DepInfo> subs(static_cast<size_t>(n));
    std::vector<bool> known(size_t(n), false);
    for (int i = 0; i < n; ++i) {
        if (store->GetDepChildInfo2(code, i, subs[size_t(i)]) == 0) {
            keys[size_t(i)] = subs[size_t(i)].nDepSort;
            known[size_t(i)] = true;
        }
    }
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    for (int i : order)
        if (known[size_t(i)])
            WriteDepartment2(store, subs[size_t(i)], e);
    m_path.erase(code);
    WriteDepChannels2(store, dep, e);
}

template <class Node>
void CTreeXmlBuilder::WriteDepChannels2(Zqo::DGroupParser* store, const Zqo::DepInfo& dep, Node element)
{
    m_mapChannelOrder.clear();
    const char* code = dep.strCoding.c_str();
    const int n = std::max(0, store->GetDepChildCount2(code, 2));
    std::vector<int> keys(size_t(n), 0);
    std::vector<Zqo::EncChannelInfo> listed;
    for (int p = 0; p < n; ++p) {
        qbx::DStr id;
        if (store->GetDepChildId2(code, p, 1, id) != 0)
            continue;
        const int unitType = store->GetChnlUnitType(id.c_str());
        if (unitType == 1) {
            Zqo::EncChannelInfo c;
            if (store->GetChnlInfo(&c, id.c_str()) != 0)
                continue;
            if (c.mapSort.empty()) {
                m_mapChannelOrder[p] = c;
                keys[size_t(p)] = p;
                listed.push_back(c);
            } else {
                auto s = c.mapSort.find(dep.strCoding);
                if (s == c.mapSort.end())
                    continue;
                m_mapChannelOrder[s->second] = c;
                keys[size_t(p)] = s->second;
                listed.push_back(c);
            }
        } else if (unitType >= 2 && unitType <= 8) {
            std::unique_ptr<Zqo::ChannelInfo> c = NewRecord(unitType);
            if (!c || store->GetChnlInfo(c.get(), id.c_str()) != 0)
                continue;
            Zqo::DeviceInfo device;
            qbx::DStr devId;
            store->GetDevIdOfChnl(id.c_str(), devId);
            if (store->GetDeviceInfo(&device, devId.c_str()) != 0)
                device = Zqo::DeviceInfo();
            const int devStatus = DeviceStatusValue(store, device);
            AppendChannel(element, *c, unitType, device, ItemStatus(c->strChannelId.c_str(), devStatus, device.nType),
                          nullptr, nullptr);
        }
    }
    std::vector<int> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        for (const Zqo::EncChannelInfo& c : listed)
            WriteEncoderChannel2(store, c, element);
    } else {
        for (int k : sorted) {
            auto it = m_mapChannelOrder.find(k);
            if (it != m_mapChannelOrder.end())
                WriteEncoderChannel2(store, it->second, element);
        }
    }
    m_mapChannelOrder.clear();
}

template <class Node>
void CTreeXmlBuilder::WriteEncoderChannel2(Zqo::DGroupParser* store, const Zqo::EncChannelInfo& channel, Node element)
{
    Zqo::DeviceInfo device;
    qbx::DStr devId;
    store->GetDevIdOfChnl(channel.strChannelId.c_str(), devId);
    if (store->GetDeviceInfo(&device, devId.c_str()) != 0)
        device = Zqo::DeviceInfo();
    const int devStatus = DeviceStatusValue(store, device);
    if (channel.nChannelType == 3) {
        Zqo::BayChannelInfo bay;
        if (store->GetSecondChnlInfoById(channel.strChannelId.c_str(), &bay, sizeof bay) != 0)
            return;
        AppendChannel(element, bay, 1, device, ItemStatus(bay.strChannelId.c_str(), devStatus, device.nType),
                      &bay.nCameraType, nullptr);
        return;
    }
    AppendChannel(element, channel, 1, device, ItemStatus(channel.strChannelId.c_str(), devStatus, device.nType),
                  &channel.nCameraType, nullptr);
}

// ---- change documents ----

void CTreeXmlBuilder::BuildDevicesAddedDoc(const char* list, Zqo::DGroupParser* store)
{
    Reset();
    for (const std::string& token : SplitList(list)) {
        std::string devId, code;
        if (!SplitToken(token, &devId, &code))
            continue;
        pugi::xml_node dep = TopLevelById(m_doc, code);
        if (!dep)
            dep = AppendDepId(m_doc, code);
        Zqo::DeviceInfo device;
        if (store && store->GetDeviceInfo(&device, devId.c_str()) == 0)
            WriteDevice(store, device, dep);
    }
}

void CTreeXmlBuilder::BuildDevicesMovedDoc(const char* list, Zqo::DGroupParser* store)
{
    Reset();
    for (const std::string& token : SplitList(list)) {
        std::string devId, rest;
        if (!SplitToken(token, &devId, &rest))
            continue;
        const size_t d = rest.find('$');
        const std::string code = d == std::string::npos ? std::string() : rest.substr(0, d);
        pugi::xml_node dep = AppendDepId(m_doc, code);
        Zqo::DeviceInfo device;
        if (store && store->GetDeviceInfo(&device, devId.c_str()) == 0)
            WriteDevice(store, device, dep);
    }
}

void CTreeXmlBuilder::BuildDeviceChannelIdsDoc(const char* list, Zqo::DGroupParser* store)
{
    Reset();
    for (const std::string& token : SplitList(list)) {
        std::string devId, rest;
        if (!SplitToken(token, &devId, &rest))
            continue;
        pugi::xml_node e = m_doc.append_child("Device");
        e.append_attribute("id").set_value(devId.c_str());
        Zqo::DeviceInfo device;
        device.strDeviceId = devId;
        WriteDeviceChannels(store, device, e, true);
    }
}

void CTreeXmlBuilder::BuildDepsAddedDoc(const char* list, Zqo::DGroupParser* store)
{
    Reset();
    if (!store)
        return;
    for (const std::string& code : SplitList(list)) {
        qbx::DStr parent;
        Zqo::DepInfo dep;
        if (store->GetParentDepCode(code.c_str(), parent) == 0 && store->GetDepInfo(code.c_str(), dep) == 0) {
            if (FindNodeById(m_doc, "id", code.c_str()))
                continue;
            pugi::xml_node p = FindNodeById(m_doc, "id", parent.c_str());
            if (!p)
                p = AppendDepId(m_doc, parent.str());
            WriteDepartment(store, dep, p);
        } else if (store->GetParentDepCode2(code.c_str(), parent) == 0 && store->GetDepInfo2(code.c_str(), dep) == 0) {
            pugi::xml_node p = TopLevelById(m_doc, parent.str());
            if (!p)
                p = AppendDepId(m_doc, parent.str());
            WriteDepartment2(store, dep, p);
        }
    }
}

void CTreeXmlBuilder::BuildDepsModifiedDoc(const char* list, Zqo::DGroupParser* store)
{
    Reset();
    if (!store)
        return;
    for (const std::string& code : SplitList(list)) {
        Zqo::DepInfo dep;
        if (store->GetDepInfo(code.c_str(), dep) == 0) {
            pugi::xml_node e = AppendDepId(m_doc, dep.strCoding.str());
            e.append_attribute("name").set_value(dep.strName.c_str());
        } else if (store->GetDepInfo2(code.c_str(), dep) == 0) {
            WriteDepartment2(store, dep, pugi::xml_node(m_doc));
        }
    }
}

void CTreeXmlBuilder::BuildDepsDeletedDoc(const char* list)
{
    Reset();
    for (const std::string& code : SplitList(list))
        AppendDepId(m_doc, code);
}

void CTreeXmlBuilder::BuildTypedDevicesDoc(Zqo::DGroupParser* store)
{
    Reset();
    if (!store)
        return;
    const int n = store->GetIdCount();
    if (n <= 0)
        return;
    std::vector<qbx::DStr> ids(static_cast<size_t>(n));
    if (store->GetIdList(ids.data(), n) < 0)
        return;
    for (const qbx::DStr& id : ids) {
        Zqo::DeviceInfo device;
        if (store->GetDeviceInfo(&device, id.c_str()) != 0 || device.nType < 500 || device.nType > 514)
            continue;
        const int status = device.nStatus == 1 ? 1 : 0;
        pugi::xml_node e = m_doc.append_child("Device");
        e.append_attribute("id").set_value(device.strDeviceId.c_str());
        e.append_attribute("type").set_value(device.nType);
        e.append_attribute("status").set_value(status);
        device.nStatus = status;
        WriteDeviceChannels(store, device, e, false);
    }
}

// ---- status documents ----

void CTreeXmlBuilder::BuildDeviceStatusDoc(const char* deviceId, int eventCode, Zqo::DGroupParser* store)
{
    Reset();
    const char* id = deviceId ? deviceId : "";
    if (eventCode == 4 && !store) {
        pugi::xml_node e = m_doc.append_child("Device");
        e.append_attribute("id").set_value(id);
        e.append_attribute("status").set_value(5);
        return;
    }
    Zqo::DeviceInfo device;
    if (!store || store->GetDeviceInfo(&device, id) != 0)
        return;
    pugi::xml_node e = m_doc.append_child("Device");
    e.append_attribute("id").set_value(id);
    if (eventCode == 8 || eventCode == 16) {
        e.append_attribute("status").set_value(eventCode | 1);
        device.nStatus = 1;
    } else {
        if (eventCode == 0) {
            int reported = 0;
            if (store->GetDeviceStatus(id, &reported) == 0)
                eventCode = reported;
        }
        const int status = eventCode == 1 ? 1 : 0;
        e.append_attribute("type").set_value(device.nType);
        e.append_attribute("status").set_value(status);
        device.nStatus = status;
    }
    WriteDeviceChannels(store, device, e, false);
}

void CTreeXmlBuilder::BuildChannelStatusDoc(const char* channelId, Zqo::DGroupParser* store)
{
    Reset();
    const char* id = channelId ? channelId : "";
    int devState = 0;
    qbx::DStr devId;
    int reported = 0;
    if (store && store->GetDevIdOfChnl(id, devId) == 0 && store->GetDeviceStatus(devId.c_str(), &reported) == 0)
        devState = reported == 1 ? 1 : 0;
    pugi::xml_node e = m_doc.append_child("Channel");
    e.append_attribute("id").set_value(id);
    e.append_attribute("status").set_value(ItemStatus(id, devState, -1));
}

pugi::xml_node CTreeXmlBuilder::FindNodeById(pugi::xml_node start, const char* attribute, const char* value)
{
    if (!start || !attribute || !value)
        return pugi::xml_node();
    for (pugi::xml_node c = start.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(c.attribute(attribute).as_string(""), value) == 0 &&
            c.attribute(attribute))
            return c;
    for (pugi::xml_node c = start.first_child(); c; c = c.next_sibling())
        if (pugi::xml_node hit = FindNodeById(c, attribute, value))
            return hit;
    return pugi::xml_node();
}

// ---- favourites and history ----

void CTreeXmlBuilder::LoadFavouriteTree(const char* text, Zqo::DGroupParser* store)
{
    // A text that does not parse gives an empty tree, not the part before its fault.
    LoadString(text);
    AnnotateFavouriteNode(m_doc.first_child(), store);
}

void CTreeXmlBuilder::AnnotateFavouriteNode(pugi::xml_node node, Zqo::DGroupParser* store)
{
    for (; node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        const int type = node.attribute("type").as_int(0);
        const char* id = node.attribute("id").as_string("");
        if (type == 2) {
            int status = 0, reported = 0;
            if (store && store->GetDeviceStatus(id, &reported) == 0)
                status = ItemStatus(id, -1, -1) | (reported == 1 ? 1 : 0);
            node.append_attribute("status").set_value(status);
            AnnotateFavouriteNode(node.first_child(), store);
        } else if (type == 3) {
            int status = 0;
            if (store) {
                qbx::DStr devId;
                Zqo::DeviceInfo device;
                if (store->GetDevIdOfChnl(id, devId) == 0 && store->GetDeviceInfo(&device, devId.c_str()) == 0) {
                    int devState = 0, reported = 0;
                    if (store->GetDeviceStatus(devId.c_str(), &reported) == 0)
                        devState = ItemStatus(devId.c_str(), -1, -1) | (reported == 1 ? 1 : 0);
                    status = ItemStatus(id, devState, -1);
                }
                Zqo::EncChannelInfo c;
                if (store->GetChnlInfo(&c, id) == 0)
                    node.append_attribute("name").set_value(c.strName.c_str());
            }
            node.append_attribute("status").set_value(status);
        } else {
            AnnotateFavouriteNode(node.first_child(), store);
        }
    }
}

} // namespace Wyn
