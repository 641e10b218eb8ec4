#include "model/ZqoDep.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "model/ZqoAttrTable.h"
#include "model/ZqoElemTree.h"
#include "model/ZqoParallel.h"
#include "model/ZqoXml.h"

namespace Zqo {

namespace {

enum {
    P_CODING,
    P_NAME,
    P_MODIFYTIME,
    P_MAXDEPID,
    P_SN,
    P_MEMO,
    P_DEPTYPE,
    P_DEPSORT,
    P_ISPLATFORM,
    P_CHARGEBOOTH,
    P_ORGEXTTYPE
};

const ZqoAttrTable& DepAttrs()
{
    static const ZqoAttrTable t{"coding",  "name",    "modifytime", "MaxDepID",    "sn",        "memo",
                                "deptype", "depsort", "isPlatform", "chargebooth", "orgExtType"};
    return t;
}

void ReadText(const ZqoElem& e, const char* name, qbx::DStr& field)
{
    if (const char* v = e.Attr(name))
        field = v;
}

void ReadInt(const ZqoElem& e, const char* name, int32_t& field)
{
    if (const char* v = e.Attr(name))
        field = AttrInt(v);
}

// The names a department's children are told apart by.
enum { CHILD_OTHER, CHILD_DEP, CHILD_DEVICE, CHILD_CHANNEL };

// The first n <= 8 bytes at s as one word, as a load of them reads it.
constexpr uint64_t Word(const char* s, size_t n)
{
    uint64_t w = 0;
    for (size_t k = n; k-- > 0;)
        w = w << 8 | static_cast<unsigned char>(s[k]);
    return w;
}

int ChildKind(const ZqoElem& c)
{
    const char* n = c.Name();
    if (c.Padded()) {
        // Eight bytes can be read: one word tells the names apart.
        uint64_t w;
        memcpy(&w, n, 8);
        if (w == Word("Channel", 8))
            return CHILD_CHANNEL;
        if ((w & 0x00FFFFFFFFFFFFFFull) == Word("Device", 7))
            return CHILD_DEVICE;
        if (w == Word("Departme", 8) && n[8] == 'n' && n[9] == 't' && !n[10])
            return CHILD_DEP;
        return CHILD_OTHER;
    }
    if (!strcmp(n, "Channel"))
        return CHILD_CHANNEL;
    if (!strcmp(n, "Device"))
        return CHILD_DEVICE;
    return strcmp(n, "Department") ? CHILD_OTHER : CHILD_DEP;
}

int NonDigits(const std::string& s)
{
    int n = 0;
    for (char c : s)
        if (c < '0' || c > '9')
            ++n;
    return n;
}

} // namespace

ZqoDep::~ZqoDep()
{
    ClearChildren();
}

int ZqoDep::CopyFrom(const ZqoBase& other)
{
    const ZqoDep* o = dynamic_cast<const ZqoDep*>(&other);
    if (!o || o == this)
        return 0;
    m_code = o->m_code;
    m_name = o->m_name;
    m_modifytime = o->m_modifytime;
    m_maxDepID = o->m_maxDepID;
    m_sn = o->m_sn;
    m_memo = o->m_memo;
    m_deptype = o->m_deptype;
    m_depsort = o->m_depsort;
    m_isPlatform = o->m_isPlatform;
    m_chargebooth = o->m_chargebooth;
    m_orgExtType = o->m_orgExtType;
    m_customer = o->m_customer;
    m_net = o->m_net;
    return 0;
}

int ZqoDep::ReadXml(pugi::xml_node element)
{
    ZqoElemTree tree;
    tree.Build(element);
    return Read(tree.Root());
}

int ZqoDep::Read(const ZqoElem& element)
{
    const std::string code = element.Attr("coding", "");
    ZqoDep* target = code == "001" ? this : FindDep(code);
    if (target)
        target->ReadElement(element);
    return 0;
}

int ZqoDep::ReadXmlSecond(const ZqoElem& element)
{
    const std::string code = element.Attr("coding", "");
    ZqoDep* target = code.size() == 3 ? this : FindDep(code);
    if (target)
        target->ReadElement(element);
    return 0;
}

int ZqoDep::ReadElement(const ZqoElem& element, int depth)
{
    ReadAttrs(element);
    if (depth == 0 && ReadSubtreesInParallel(element)) {
        SettleMembers();
        return 0;
    }
    ReserveMembers(element);
    // Device ids hash to places in the index far apart: the place of a
    // device a few members on is fetched while this one is read.
    const int kAhead = 4;
    ZqoElem ahead = element.FirstChild();
    for (int k = 0; k < kAhead && ahead; ++k, ahead = ahead.Next())
        PrefetchMember(ahead);
    for (ZqoElem c = element.FirstChild(); c; c = c.Next()) {
        if (ahead) {
            PrefetchMember(ahead);
            ahead = ahead.Next();
        }
        if (ChildKind(c) == CHILD_DEP)
            ReadSubDep(c, depth);
        else
            ReadMember(c);
    }
    SettleMembers();
    return 0;
}

void ZqoDep::ReserveMembers(const ZqoElem& element)
{
    // A department lists its members once: the lists are sized for them
    // rather than grown through.
    size_t devices = 0, channels = 0;
    for (ZqoElem c = element.FirstChild(); c; c = c.Next()) {
        const int kind = ChildKind(c);
        channels += kind == CHILD_CHANNEL;
        devices += kind == CHILD_DEVICE;
    }
    m_devices.Reserve(m_devices.size() + devices);
    m_channels.Reserve(m_channels.size() + channels);
}

void ZqoDep::PrefetchMember(const ZqoElem& c) const
{
    if (ChildKind(c) == CHILD_DEVICE)
        m_index->Prefetch(AttrText(c.FindAttr("id")));
}

void ZqoDep::SettleMembers()
{
    m_devices.Settle();
    m_channels.Settle();
}

void ZqoDep::ReadAttrs(const ZqoElem& element)
{
    DepAttrs().ReadAttrs(element, [&](int i, const ZqoElemAttr& a) {
        switch (i) {
        case P_CODING: m_code.assign(a.value, a.valueSize); break;
        case P_NAME: m_name.assign(a.value, a.valueSize); break;
        case P_MODIFYTIME: m_modifytime.assign(a.value, a.valueSize); break;
        case P_MAXDEPID: m_maxDepID = AttrInt(a.value); break;
        case P_SN: m_sn.assign(a.value, a.valueSize); break;
        case P_MEMO: m_memo.assign(a.value, a.valueSize); break;
        case P_DEPTYPE: m_deptype = AttrInt(a.value); break;
        case P_DEPSORT: m_depsort = AttrInt(a.value); break;
        case P_ISPLATFORM: m_isPlatform = AttrInt(a.value); break;
        case P_CHARGEBOOTH: m_chargebooth = AttrInt(a.value); break;
        case P_ORGEXTTYPE: m_orgExtType = AttrInt(a.value); break;
        default: break;
        }
    });
}

void ZqoDep::ReadMember(const ZqoElem& c)
{
    const int kind = ChildKind(c);
    if (kind == CHILD_CHANNEL) {
        const ZqoElemAttr *idAttr = nullptr, *pre = nullptr, *sort = nullptr;
        for (const ZqoElemAttr *a = c.AttrBegin(), *end = c.AttrEnd(); a != end; ++a) {
            const std::string_view an(a->name, a->nameSize);
            if (!idAttr && an == "id")
                idAttr = a;
            else if (!pre && an == "optPrePoint")
                pre = a;
            else if (!sort && an == "sort")
                sort = a;
        }
        const std::string_view id = AttrText(idAttr);
        AddMember(KIND_CHANNEL, id, true);
        if (pre || sort) {
            auto it = m_sortInfo.try_emplace(std::string(id), -1, 0).first;
            if (pre) {
                m_prePoints[std::string(id)] = AttrInt(pre->value);
                it->second.first = AttrInt(pre->value);
            }
            if (sort)
                it->second.second = AttrInt(sort->value);
        }
    } else if (kind == CHILD_DEVICE) {
        AddMember(KIND_DEVICE, AttrText(c.FindAttr("id")), true);
    } else if (!strcmp(c.Name(), "Customer")) {
        ReadCustomer(c);
    } else if (!strcmp(c.Name(), "Net")) {
        ReadNet(c);
    }
}

void ZqoDep::ReadSubDep(const ZqoElem& c, int depth)
{
    if (depth >= MAX_DEPTH)
        return;
    const std::string code = c.Attr("coding", "");
    ZqoDep* found = FindDep(code);
    if (!found) {
        found = new ZqoDep(m_index);
        m_subDeps[code] = ZqoDepRef::adopt(found);
    }
    // Keeps the child alive while it reads, whatever the element does to this map.
    ZqoDepRef keep(found);
    found->ReadElement(c, depth + 1);
    MoveToOrderEnd(code);
}

bool ZqoDep::CodesAreNew(const ZqoElem& element, size_t& count) const
{
    // Walks every department element below element without recursing: the
    // path holds the element to visit next at each level.
    std::unordered_set<std::string_view> codes{m_code};
    count = 0;
    std::vector<ZqoElem> path{element.FirstChild()};
    while (!path.empty()) {
        const ZqoElem n = path.back();
        if (!n) {
            path.pop_back();
            continue;
        }
        path.back() = n.Next();
        if (strcmp(n.Name(), "Department"))
            continue;
        // A department without a code keeps the default one.
        const ZqoElemAttr* code = n.FindAttr("coding");
        if (!code || !codes.insert(code->Text()).second)
            return false;
        ++count;
        if (ZqoElem c = n.FirstChild())
            path.push_back(c);
    }
    return true;
}

bool ZqoDep::ReadSubtreesInParallel(const ZqoElem& element)
{
    // Only a department without sub-departments whose element brings codes
    // found nowhere else in it: then no lookup crosses from one subtree into
    // another, and reading them side by side gives what one pass would.
    const size_t kMinDeps = 256;
    size_t count = 0;
    if (LoadThreads() < 2 || !m_subDeps.empty() || !CodesAreNew(element, count) || count < kMinDeps)
        return false;

    // Every subtree, and each run of this department's own members between
    // them, files its ids in an index of its own; they go to the tree's index
    // afterwards in document order.
    struct Part {
        ZqoElem element;
        ZqoDep* dep;
    };
    std::vector<Part> parts;
    std::vector<std::unique_ptr<ZqoDevIdIndex>> runs;
    auto newRun = [&runs] {
        runs.push_back(std::make_unique<ZqoDevIdIndex>());
        runs.back()->KeepOrder();
        return runs.back().get();
    };
    ZqoDevIdIndex* tree = m_index;
    m_index = newRun();
    for (ZqoElem c = element.FirstChild(); c; c = c.Next()) {
        if (strcmp(c.Name(), "Department")) {
            ReadMember(c);
            continue;
        }
        const std::string code = c.Attr("coding", "");
        ZqoDep* d = new ZqoDep(newRun());
        m_subDeps[code] = ZqoDepRef::adopt(d);
        MoveToOrderEnd(code);
        parts.push_back({c, d});
        m_index = newRun();
    }
    m_index = tree;

    std::atomic<size_t> next{0};
    RunParts(static_cast<int>(std::min<size_t>(LoadThreads(), parts.size())), [&](int) {
        for (size_t i; (i = next++) < parts.size();)
            parts[i].dep->ReadElement(parts[i].element, 1);
    });
    std::vector<const ZqoDevIdIndex*> order;
    for (const auto& run : runs)
        order.push_back(run.get());
    tree->InsertParts(order);
    for (const Part& p : parts)
        p.dep->SetIndex(tree);
    return true;
}

void ZqoDep::SetIndex(ZqoDevIdIndex* index)
{
    m_index = index;
    for (const auto& kv : m_subDeps)
        kv.second->SetIndex(index);
}

void ZqoDep::ReadCustomer(const ZqoElem& e)
{
    ReadInt(e, "type", m_customer.type);
    ReadText(e, "address", m_customer.address);
    ReadText(e, "contacts", m_customer.contacts);
    ReadText(e, "phone", m_customer.phone);
    ReadText(e, "mobile", m_customer.mobile);
    ReadText(e, "node_code", m_customer.node_code);
    ReadInt(e, "service_expire", m_customer.service_expire);
    ReadText(e, "login_name", m_customer.login_name);
    ReadText(e, "login_pass", m_customer.login_pass);
}

void ZqoDep::ReadNet(const ZqoElem& e)
{
    ReadInt(e, "type", m_net.type);
    ReadText(e, "address", m_net.address);
    ReadText(e, "contacts", m_net.contacts);
    ReadText(e, "phone", m_net.phone);
    ReadText(e, "mobile", m_net.mobile);
    ReadText(e, "urgent_contacts", m_net.urgent_contacts);
    ReadText(e, "urgent_phone", m_net.urgent_phone);
    ReadText(e, "urgent_mobile", m_net.urgent_mobile);
    if (const char* v = e.Attr("node_code")) {
        m_net.node_code = v;
        m_customer.node_code = v;
    }
    ReadInt(e, "service_expire", m_net.service_expire);
    ReadText(e, "login_name", m_net.login_name);
    ReadText(e, "login_pass", m_net.login_pass);
}

int ZqoDep::WriteXml(pugi::xml_node parent)
{
    pugi::xml_node e = parent.append_child("Department");
    PutAttr(e, "coding", m_code);
    PutAttr(e, "name", m_name);
    PutAttr(e, "modifytime", m_modifytime);
    PutAttr(e, "MaxDepID", m_maxDepID);
    PutAttr(e, "sn", m_sn);
    PutAttr(e, "memo", m_memo);
    PutAttr(e, "deptype", m_deptype);
    PutAttr(e, "depsort", m_depsort);
    PutAttr(e, "isPlatform", m_isPlatform);
    PutAttr(e, "chargebooth", m_chargebooth);
    for (const auto& m : m_devices)
        PutAttr(e.append_child("Device"), "id", m.first);
    for (const auto& m : m_channels)
        PutAttr(e.append_child("Channel"), "id", m.first);
    for (const auto& kv : m_subDeps)
        kv.second->WriteXml(e);
    return 0;
}

ZqoDep* ZqoDep::FindDep(const std::string& code)
{
    if (m_code == code)
        return this;
    for (const auto& kv : m_subDeps)
        if (ZqoDep* d = kv.second->FindDep(code))
            return d;
    return nullptr;
}

ZqoDep* ZqoDep::FindParentDep(const std::string& code)
{
    if (code.size() == 3)
        return nullptr;
    const std::string& p = m_code;
    if (code.size() > p.size() && code.compare(0, p.size(), p) == 0) {
        size_t d = code.size() - p.size();
        if (d == 3 || (d == 6 && NonDigits(code) == NonDigits(p) + 1))
            return this;
    }
    for (const auto& kv : m_subDeps) {
        const std::string& sub = kv.second->m_code;
        if (sub.size() <= code.size() && code.compare(0, sub.size(), sub) == 0)
            return kv.second->FindParentDep(code);
    }
    return nullptr;
}

ZqoDep* ZqoDep::NewChild(const std::string& code)
{
    ZqoDep* d = new ZqoDep(m_index);
    d->m_code = code;
    m_subDeps[code] = ZqoDepRef::adopt(d);
    return d;
}

void ZqoDep::MoveToOrderEnd(const std::string& code)
{
    auto it = std::find(m_order.begin(), m_order.end(), code);
    if (it != m_order.end())
        m_order.erase(it);
    m_order.push_back(code);
}

bool ZqoDep::AddChild(int kind, const std::string& id)
{
    switch (kind) {
    case KIND_DEP:
        NewChild(id);
        MoveToOrderEnd(id);
        break;
    case KIND_DEVICE:
    case KIND_CHANNEL: AddMember(kind, id, false); break;
    default: break;
    }
    return true;
}

void ZqoDep::AddMember(int kind, std::string_view id, bool fromDocument)
{
    MemberSet& set = kind == KIND_CHANNEL ? m_channels : m_devices;
    if (fromDocument)
        set.Append(id, Member());
    else
        set.Insert(id, Member());
    if (kind == KIND_DEVICE) {
        m_index->Insert(id);
        return;
    }
    std::string_view dev;
    // An id without a device part names no device of the index.
    if (SplitDevId(id, dev))
        m_index->Insert(dev);
}

bool ZqoDep::RemoveChild(int kind, const std::string& id)
{
    switch (kind) {
    case KIND_DEP: {
        auto it = m_subDeps.find(id);
        if (it != m_subDeps.end()) {
            ZqoDepRef gone = it->second;
            m_subDeps.erase(it);
            gone->ClearChildren();
        }
        auto o = std::find(m_order.begin(), m_order.end(), id);
        if (o != m_order.end())
            m_order.erase(o);
        break;
    }
    case KIND_DEVICE:
        m_devices.Erase(id);
        m_index->Erase(id);
        break;
    case KIND_CHANNEL: m_channels.Erase(id); break;
    default: break;
    }
    return true;
}

void ZqoDep::ClearChildren()
{
    m_devices.Clear();
    m_channels.Clear();
    // Detach before releasing: a child's destructor must not see a half-changed map.
    std::map<std::string, ZqoDepRef> subs;
    subs.swap(m_subDeps);
    subs.clear();
    m_order.clear();
    m_prePoints.clear();
    m_sortInfo.clear();
}

void ZqoDep::FillInfo(DepInfo& out, bool withExtType) const
{
    out.strCoding = m_code;
    out.strName = m_name;
    out.strModifyTime = m_modifytime;
    out.strSn = m_sn;
    out.strMemo = m_memo;
    out.nDepType = m_deptype;
    out.nDepSort = m_depsort;
    out.nChargeBooth = m_chargebooth;
    if (withExtType)
        out.nOrgExtType = m_orgExtType;
}

int ZqoDep::GetSubDepAt(int pos, DepInfo& out) const
{
    if (pos < 0 || pos >= static_cast<int>(m_subDeps.size()))
        return -1;
    auto it = m_subDeps.begin();
    std::advance(it, pos);
    it->second->FillInfo(out, false);
    return 0;
}

int ZqoDep::GetSubDepInOrder(int pos, DepInfo& out) const
{
    if (pos < 0 || pos >= static_cast<int>(m_order.size()))
        return -1;
    auto it = m_subDeps.find(m_order[pos]);
    if (it != m_subDeps.end())
        it->second->FillInfo(out, false);
    return 0;
}

int ZqoDep::GetMemberAt(int kind, int pos, std::string& out) const
{
    const MemberSet& set = kind == KIND_CHANNEL ? m_channels : m_devices;
    if (pos < 0 || pos >= static_cast<int>(set.size()))
        return -1;
    out = set[static_cast<size_t>(pos)].first.str();
    return 0;
}

int ZqoDep::GetPrePoint(const std::string& chnlId, int& out) const
{
    auto it = m_prePoints.find(chnlId);
    if (it == m_prePoints.end())
        return -1;
    out = it->second;
    return 0;
}

int ZqoDep::GetSortInfo(const std::string& chnlId, int& prePoint, int& sort) const
{
    auto it = m_sortInfo.find(chnlId);
    if (it == m_sortInfo.end())
        return -1;
    prePoint = it->second.first;
    sort = it->second.second;
    return 0;
}

} // namespace Zqo
