// The tree control as a listener of the tree message worker: status
// documents, the show-empty-departments setting and the second organisation
// tree read from its tree XML document.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/CTreeXmlBuilder.h"
#include "ui/DeviceTree/ITreeCtrlFilter.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/TreeIconTable.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/DeviceTree/TreeXmlNode.h"

namespace Wyn {

namespace {

const char* const kLog = "QDeviceTreeCtrl";

bool IsDepartment(const TreeItem* item)
{
    return item->GetTypeMask().Test(KIND_DEPARTMENT) || item->GetTypeMask().Test(KIND_TOP_DEPARTMENT);
}

// The fields a device item takes from its element; texts equal to those of
// before (another device item, or null) are its strings.
void ReadDeviceFields(TreeItem* dev, const TreeXmlNode& x, const TreeItem* before)
{
    auto text = [&](TreeXmlNode::Field field, QString (TreeItem::*get)() const) {
        const QString same = before ? (before->*get)() : QString();
        return SharedText(x.Chars(field), {&same});
    };
    dev->SetDeviceType(x.GetType());
    dev->SetIp(text(TreeXmlNode::IP, &TreeItem::GetIp));
    dev->SetPort(x.GetPort());
    dev->SetSn(text(TreeXmlNode::SN, &TreeItem::GetSn));
    dev->SetProvider(text(TreeXmlNode::PROVIDER, &TreeItem::GetProvider));
    dev->SetModel(text(TreeXmlNode::MODEL, &TreeItem::GetModel));
    dev->SetUser(text(TreeXmlNode::USER, &TreeItem::GetUser));
    dev->SetPassword(text(TreeXmlNode::PASSWORD, &TreeItem::GetPassword));
}

// What the rights tests read of a channel element.
TreeChannelFacts FactsOf(const TreeXmlNode& c)
{
    TreeChannelFacts f;
    f.unitType = c.GetUnitType();
    f.deviceType = c.GetDeviceType();
    f.cameraType = c.GetCameraType();
    f.channelType = c.GetType();
    f.rights = c.GetChnlRight();
    return f;
}

} // namespace

int QDeviceTreeCtrl::UnregisterListener()
{
    m_listMsg.Clear();
    // Served at once: no call of the worker reaches this control afterwards.
    m_treeListening.Reset();
    m_pTreeMsgTransfer = nullptr;
    m_bSecondTree = false;
    return 0;
}

void QDeviceTreeCtrl::SetTreeMsgTransfer(CTreeMsgTransfer* worker, const std::string& historyPath)
{
    if (m_pTreeMsgTransfer) {
        // Served at once: no call of the worker reaches this control afterwards.
        m_treeListening.Reset();
        m_pTreeMsgTransfer = nullptr;
        m_listMsg.Clear();
    }
    m_bSecondTree = false;
    if (!worker)
        return;
    m_pTreeMsgTransfer = worker;
    SetShowEmptyDep(worker->m_bShowDepWithoutDev.load());
    worker->AddListener(this, m_nTreeType, historyPath);
    m_treeListening = Subscription(worker, [worker, this] { worker->RemoveListener(this); });
}

int QDeviceTreeCtrl::InitDeviceTreeCtrl(const NodeTypeMask& typeMask, bool checkable, bool showCount, int treeType,
                                        int iconFlags, int checkAlone, bool allowSecondTree, const qbx::DStr& path,
                                        int extra)
{
    m_nTreeType = treeType;
    m_options.m_filter.typeMask = typeMask;
    m_options.m_bCheckable = checkable;
    m_options.m_bCheckAlone = checkAlone != 0;
    if (m_options.m_bShowCount != showCount) {
        m_options.m_bShowCount = showCount;
        m_mapDepCount.RelabelAll();
    }
    m_nIconFlags = iconFlags;
    m_options.m_bSecondTreeAllowed = allowSecondTree;
    m_nExtra = extra;
    TreeIconTable::LoadIconTable();
    CTreeMsgTransfer* worker = m_pTreeMsgTransfer;
    if (!worker) {
        QBX_ERROR(kLog, "m_pTreeMsgTransfer is NULL");
        return -1;
    }
    // Registered again with the options (and a history tree's path), then asks for the tree.
    SetTreeMsgTransfer(worker, m_nTreeType == 3 ? path.str() : std::string());
    RequestTree();
    return 0;
}

// ---- worker's thread ----

namespace {

SharedTreeText Share(qbx::DStr& text)
{
    return TreeTextOf(text.release());
}

} // namespace

// A whole organisation's text is large and shared between the trees: an
// organisation tree keeps the second tree's text only where it may show it,
// and the first one unless the second is the one read.
static void KeepReadTree(TreeCtrlMsg& m, SharedTreeText treeXml, SharedTreeText secondTreeXml, bool secondRead,
                         bool secondAllowed)
{
    if (secondAllowed)
        m.tree2 = std::move(secondTreeXml);
    if (!(secondAllowed && secondRead))
        m.tree = std::move(treeXml);
}

// The text of the tree to read, taken out of the message with the other one:
// the reader then holds the last hold on it.
static SharedTreeText TakeReadTree(TreeCtrlMsg& m, bool second)
{
    SharedTreeText text = std::move(second ? m.tree2 : m.tree);
    m.tree.clear();
    m.tree2.clear();
    return text;
}

void QDeviceTreeCtrl::NotifyReCreateTree(qbx::DStr treeXml, qbx::DStr secondTreeXml)
{
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::ReCreateTree;
    if (m_nTreeType == 1) {
        KeepReadTree(m, Share(treeXml), Share(secondTreeXml), false, m_options.m_bSecondTreeAllowed);
    } else {
        m.strData2 = secondTreeXml.release();
        m.strData = treeXml.release();
    }
    m_listMsg.PushMsg(std::move(m));
}

void QDeviceTreeCtrl::NotifyReCreateTreeShared(SharedTreeText treeXml, SharedTreeText secondTreeXml)
{
    if (m_nTreeType != 1) {
        NotifyReCreateTree(qbx::DStr(JoinTreeText(treeXml)), qbx::DStr(JoinTreeText(secondTreeXml)));
        return;
    }
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::ReCreateTree;
    KeepReadTree(m, std::move(treeXml), std::move(secondTreeXml), false, m_options.m_bSecondTreeAllowed);
    m_listMsg.PushMsg(std::move(m));
}

void QDeviceTreeCtrl::NotifyGroupInfo(qbx::DStr treeXml, qbx::DStr secondTreeXml, bool hasSecondTree)
{
    NotifyGroupInfoShared(Share(treeXml), Share(secondTreeXml), hasSecondTree);
}

void QDeviceTreeCtrl::NotifyGroupInfoShared(SharedTreeText treeXml, SharedTreeText secondTreeXml, bool hasSecondTree)
{
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::GroupInfo;
    // Only an organisation tree reads it.
    if (m_nTreeType == 1)
        KeepReadTree(m, std::move(treeXml), std::move(secondTreeXml), hasSecondTree, m_options.m_bSecondTreeAllowed);
    // Read by the pump: the type filter is the user-interface thread's.
    m.bFlag = hasSecondTree;
    m_listMsg.PushMsg(std::move(m));
}

bool QDeviceTreeCtrl::ReadsTextWhileWritten() const
{
    return m_nTreeType == 1;
}

void QDeviceTreeCtrl::NotifyReCreateTreeWhileWritten(TreeTextStream::Reader treeXml, SharedTreeText secondTreeXml)
{
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::ReCreateTree;
    KeepReadTree(m, SharedTreeText(), std::move(secondTreeXml), false, m_options.m_bSecondTreeAllowed);
    m.stream = std::move(treeXml);
    m_listMsg.PushMsg(std::move(m));
}

void QDeviceTreeCtrl::NotifyGroupInfoWhileWritten(TreeTextStream::Reader treeXml, SharedTreeText secondTreeXml,
                                                  bool hasSecondTree)
{
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::GroupInfo;
    if (m_nTreeType == 1) {
        KeepReadTree(m, SharedTreeText(), std::move(secondTreeXml), hasSecondTree, m_options.m_bSecondTreeAllowed);
        if (!(m_options.m_bSecondTreeAllowed && hasSecondTree))
            m.stream = std::move(treeXml);
    }
    m.bFlag = hasSecondTree;
    m_listMsg.PushMsg(std::move(m));
}

void QDeviceTreeCtrl::NotifyDeviceChange(int changeType, qbx::DStr xml)
{
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::DeviceChange;
    m.nCode = changeType;
    m.strData = xml.str();
    m_listMsg.PushMsg(std::move(m));
}

void QDeviceTreeCtrl::NotifyDepartmentChange(int changeType, qbx::DStr xml)
{
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::DepartmentChange;
    m.nCode = changeType;
    m.strData = xml.str();
    m_listMsg.PushMsg(std::move(m));
}

void QDeviceTreeCtrl::NotifySecondTree(int hasSecondTree)
{
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::SecondTree;
    m.bFlag = hasSecondTree != 0;
    m_listMsg.PushMsg(std::move(m));
}

void QDeviceTreeCtrl::NotifyStatusChange(int level, qbx::DStr statusXml)
{
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::StatusChange;
    m.nCode = level;
    m.strData = statusXml.str();
    m_listMsg.PushMsg(std::move(m));
}

void QDeviceTreeCtrl::NotifyDeviceDocument(qbx::DStr deviceXml)
{
    bool intelligent = false;
    for (int b : {31, 32, 33, 34, 39, 44})
        intelligent = intelligent || m_options.m_filter.typeMask.Test(b);
    if (intelligent)
        NotifyStatusChange(0, std::move(deviceXml));
}

void QDeviceTreeCtrl::NotifyShowEmptyDepartments(bool show)
{
    if (m_nTreeType != 1 || m_options.m_filter.typeMask == NodeTypeMask::Bit(KIND_DEPARTMENT))
        return;
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::ShowEmpty;
    m.bFlag = show;
    m_listMsg.PushMsg(std::move(m));
}

// ---- user-interface thread ----

void QDeviceTreeCtrl::HandleStatusNotify(const TreeCtrlMsg& m)
{
    pugi::xml_document doc;
    // What a broken text held before its fault is not used.
    if (!doc.load_string(m.strData.c_str())) {
        QBX_ERROR(kLog, "status document not readable, skipped");
        doc.reset();
    }
    QBX_TRACE(kLog, "StatusNotify nType = %d groupParser = \r\n%s", m.nCode, m.strData.c_str());
    auto each = [this](pugi::xml_node e, const std::function<void(TreeItem*)>& f) {
        const QList<TreeItem*> items = m_mapIdItem.values(QString::fromUtf8(e.attribute("id").as_string("")));
        for (TreeItem* i : items)
            f(i);
    };
    if (m.nCode == 0) {
        for (pugi::xml_node d = doc.first_child(); d; d = d.next_sibling()) {
            if (d.type() != pugi::node_element)
                continue;
            const int status = d.attribute("status").as_int(0);
            each(d, [&](TreeItem* i) {
                if (i->IsDevice())
                    m_itemStatus.Set(i, status);
            });
            for (pugi::xml_node c = d.first_child(); c; c = c.next_sibling()) {
                const int cs = c.attribute("status").as_int(0);
                each(c, [&](TreeItem* i) { m_itemStatus.Set(i, cs); });
            }
        }
    } else if (m.nCode == 1) {
        pugi::xml_node n = doc.first_child();
        while (n && n.type() != pugi::node_element)
            n = n.next_sibling();
        if (!n)
            return;
        const int status = n.attribute("status").as_int(0);
        each(n, [&](TreeItem* i) { m_itemStatus.Set(i, status); });
    }
}

bool QDeviceTreeCtrl::ReadOrgTree(TreeCtrlMsg& m)
{
    if (m.stream && !m_bSecondTree) {
        m.tree.clear();
        m.tree2.clear();
        return m_build.ReadWhole(std::move(m.stream));
    }
    // The first text, unread, is let go.
    m.stream = TreeTextStream::Reader();
    return m_build.ReadWhole(TakeReadTree(m, m_bSecondTree));
}

void QDeviceTreeCtrl::HandleGetGroupInfo(TreeCtrlMsg& m)
{
    if (m_nTreeType != 1)
        return;
    // The kept departments are those of the tree read now.
    m_xmlDoc.reset();
    if (!ReadOrgTree(m))
        return;
    // A tree delivered again is in its delivered order.
    m_nSortMode = 0;
    expand(Model()->IndexFromItem(GetRootItem()));
    emit sgnReCreateTree(false);
}

void QDeviceTreeCtrl::HandleReCreateTree(TreeCtrlMsg& m)
{
    if (m_nTreeType == 2)
        return HandleFavourite(m);
    if (m_nTreeType == 3)
        return HandleHistory(m);
    if (m_nTreeType != 1)
        return;
    m_xmlDoc.reset();
    if (!ReadOrgTree(m))
        return;
    m_nSortMode = 0;
    expand(Model()->IndexFromItem(GetRootItem()));
    emit sgnReCreateTree(true);
}

namespace {

std::vector<pugi::xml_node> ChildElements(pugi::xml_node n)
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            out.push_back(c);
    return out;
}

// The top-level elements of a change document (none when it does not parse).
std::vector<pugi::xml_node> ChangeElements(pugi::xml_document& doc, const std::string& text)
{
    if (!doc.load_string(text.c_str())) {
        QBX_ERROR(kLog, "change document not readable, skipped");
        doc.reset();
    }
    return ChildElements(doc);
}

// The element of a kept department of a change element's "id", null when none.
pugi::xml_node KeptDepartment(pugi::xml_node doc, pugi::xml_node element)
{
    pugi::xml_node kept = CTreeXmlBuilder::FindNodeById(doc, "id", element.attribute("id").as_string(""));
    return kept && kept.parent().type() != pugi::node_document ? kept : pugi::xml_node();
}

// The department item of a change element's "id", null when none is shown.
TreeItem* DepartmentOf(const TreeIdIndex& index, pugi::xml_node element)
{
    return index.DepartmentOfId(QString::fromUtf8(element.attribute("id").as_string("")));
}

} // namespace

void QDeviceTreeCtrl::HandleDeviceNotify(const TreeCtrlMsg& m)
{
    pugi::xml_document doc;
    const std::vector<pugi::xml_node> tops = ChangeElements(doc, m.strData);
    QBX_TRACE(kLog, "DevNotify nType = %d groupParser = \r\n%s", m.nCode, m.strData.c_str());
    auto itemsOf = [this](pugi::xml_node e) {
        QList<TreeItem*> items = m_mapIdItem.values(QString::fromUtf8(e.attribute("id").as_string("")));
        std::reverse(items.begin(), items.end()); // in the order they were indexed
        return items;
    };
    // The change comes back later as devices added, behind the messages waiting now.
    auto requeue = [&] {
        TreeCtrlMsg again;
        again.nType = TreeCtrlMsg::DeviceChange;
        again.nCode = 1;
        again.strData = m.strData;
        m_listMsg.PushMsg(std::move(again));
    };
    // A kept department comes back (with those above it) when a device arrives in it.
    auto departmentOf = [&](pugi::xml_node n) {
        TreeItem* dep = DepartmentOf(m_mapIdItem, n);
        if (!dep && !m_bShowEmptyDep)
            dep = ReadDepXMLToTree(n.attribute("id").as_string(""));
        if (!dep)
            QBX_ERROR(kLog, "Department not found");
        return dep;
    };
    switch (m.nCode) {
    case 1:
        // Added devices are not entries of favourites or history.
        if (m_nTreeType != 1)
            return;
        // A search result stays as it is; the whole tree comes back with the search cleared.
        if (m_options.m_bSearchView)
            return;
        // Added devices name their first-tree department: the second tree
        // learns where their channels go by reading it again.
        if (m_bSecondTree) {
            if (m_pTreeMsgTransfer)
                m_pTreeMsgTransfer->RequestTree(this);
            return;
        }
        for (pugi::xml_node d : tops)
            if (TreeItem* dep = departmentOf(d))
                m_build.ReadUnder(dep, dep->childCount(), ChildElements(d));
        break;
    case 2: {
        pugi::xml_node n = tops.empty() ? pugi::xml_node() : tops.front();
        const std::vector<pugi::xml_node> devices = ChildElements(n);
        if (devices.empty())
            return;
        pugi::xml_node dv = devices.front();
        const TreeXmlNode x(dv);
        const NodeTypeMask kind = GetDeviceKindMask(x.GetType());
        if (m_nTreeType != 1) {
            // Favourites and history entries take the channels' new names and
            // states where they are; nothing is added or removed.
            for (pugi::xml_node c : ChildElements(dv)) {
                const TreeXmlNode cx(c);
                for (TreeItem* i : itemsOf(c)) {
                    const QString name = QString::fromStdString(cx.GetName());
                    i->setData(0, name);
                    i->SetName(name);
                    i->SetTypeMask(
                        GetChannelKindMask(cx.GetUnitType(), cx.GetDeviceType(), cx.GetCameraType(), cx.GetType()));
                    if (m_options.m_bCheckable) {
                        i->setCheckState(0, Qt::Unchecked);
                        m_mapCheckedItems.Forget(i);
                    }
                    m_itemStatus.Set(i, cx.GetStatus());
                }
            }
            break;
        }
        if (!m_options.m_filter.PassesTypeFilter(kind)) {
            TreeItem* dev = nullptr;
            for (TreeItem* i : itemsOf(dv))
                dev = dev ? dev : (i->IsDevice() ? i : nullptr);
            if (!dev) {
                requeue();
                return;
            }
            TreeItem* dep = departmentOf(n);
            if (!dep)
                return;
            if (dev->parent() != dep) {
                // Moved: it leaves its old department with its channels and is read into the new one.
                m_removal.Remove(dev);
                m_build.ReadUnder(dep, dep->childCount(), {dv});
                break;
            }
            const int old = dev->GetStatus();
            dev->SetTypeMask(kind);
            dev->SetName(QString::fromStdString(x.GetName()));
            ReadDeviceFields(dev, x, nullptr);
            dev->setData(0, DeviceLabel(dev, m_nNameMode));
            dev->SetStatus(x.GetStatus());
            dev->setIcon(0, GetTreeIcon(kind, x.GetStatus(), m_nIconFlags));
            RefreshItem(dev);
            if ((old ^ x.GetStatus()) & 0x1)
                m_mapDepCount.RaiseOnline(dev, x.GetStatus() & 0x1);
            while (dev->childCount() > 0)
                m_removal.Remove(dev->child(0));
            m_mapCheckedItems.Forget(dev);
            m_build.ReadUnder(dev, 0, ChildElements(dv));
            if (dev->childCount() == 0 && IsNotKind42(kind) && !KeepsEmptyDevices(m_options.m_filter.m_nModuleType))
                m_removal.Remove(dev);
            break;
        }
        // The device's channels stand in its place under the department. The
        // document names the first tree's department: the second tree's
        // channels are changed where they are.
        TreeItem* dep = m_bSecondTree ? nullptr : departmentOf(n);
        if (!dep && !m_bSecondTree)
            return;
        bool found = false;
        std::vector<TreeItem*> moved;
        for (pugi::xml_node c : ChildElements(dv)) {
            const TreeXmlNode cx(c);
            for (TreeItem* i : itemsOf(c)) {
                found = true;
                if (dep && i->parent() != dep) {
                    moved.push_back(i);
                    continue;
                }
                const NodeTypeMask ck =
                    GetChannelKindMask(cx.GetUnitType(), cx.GetDeviceType(), cx.GetCameraType(), cx.GetType());
                const NodeTypeMask dk = GetDeviceKindMask(cx.GetDeviceType());
                ITreeCtrlFilter* own = m_pFilter;
                if (!m_options.m_filter.IsDeviceKindShown(dk) || !m_options.m_filter.IsChannelKindShown(ck) ||
                    (own && !own->FilterNode(dk, ck, cx.GetDeviceType(), cx.GetType(), i->childCount() == 0))) {
                    m_removal.Remove(i);
                    continue;
                }
                i->SetName(QString::fromStdString(cx.GetName()));
                i->SetTypeMask(ck);
                i->SetType(cx.GetType());
                i->SetUnitType(cx.GetUnitType());
                i->SetChnlNo(cx.GetChnlNo());
                i->SetCameraType(cx.GetCameraType());
                i->SetChnlRight(int(uint32_t(cx.GetChnlRight())));
                i->SetSn(QString::fromStdString(cx.GetSn()));
                i->SetChnlDevId(QString::fromStdString(cx.GetChnlDevId()));
                i->SetProvider(QString::fromStdString(cx.GetProvider()));
                i->SetDeviceType(cx.GetDeviceType());
                i->SetKindMask(dk);
                i->setData(0, ChannelLabel(i, m_nNameMode, m_options.m_filter));
                m_itemStatus.Set(i, cx.GetStatus());
            }
        }
        if (!found) {
            requeue();
            return;
        }
        if (!moved.empty()) {
            m_build.ReadUnder(dep, dep->childCount(), {dv});
            for (TreeItem* i : moved)
                m_removal.Remove(i);
        }
        break;
    }
    case 3:
        for (pugi::xml_node d : tops) {
            const std::string id = d.attribute("id").as_string("");
            const NodeTypeMask kind =
                m_pTreeMsgTransfer ? m_pTreeMsgTransfer->GetNodeTypeMask(id.c_str()) : NodeTypeMask();
            TreeItem* dev = nullptr;
            if (m_nTreeType == 1 && !m_options.m_filter.PassesTypeFilter(kind))
                for (TreeItem* i : itemsOf(d))
                    dev = dev ? dev : (i->IsDevice() ? i : nullptr);
            if (dev) {
                m_removal.Remove(dev);
                continue;
            }
            // Channels standing for their device (or a device the store no longer knows).
            for (pugi::xml_node c : ChildElements(d))
                for (TreeItem* i : itemsOf(c))
                    m_removal.Remove(i);
            for (TreeItem* i : itemsOf(d))
                if (i->IsDevice())
                    m_removal.Remove(i);
        }
        break;
    default: QBX_ERROR(kLog, "device change %d not known, skipped", m.nCode); return;
    }
    if (!m_bShowEmptyDep)
        CheckDepWithoutDev();
}

void QDeviceTreeCtrl::HandleDepartmentNotify(const TreeCtrlMsg& m)
{
    pugi::xml_document doc;
    const std::vector<pugi::xml_node> tops = ChangeElements(doc, m.strData);
    QBX_TRACE(kLog, "DepNotify nType = %d groupParser = \r\n%s", m.nCode, m.strData.c_str());
    if (m_nTreeType != 1)
        return;
    switch (m.nCode) {
    case 4:
        for (pugi::xml_node d : tops) {
            TreeItem* parent = DepartmentOf(m_mapIdItem, d);
            if (!parent) {
                if (m_bShowEmptyDep) {
                    QBX_ERROR(kLog, "Department not found");
                    return;
                }
                pugi::xml_node kept = KeptDepartment(m_xmlDoc, d);
                if (kept && !m_bSecondTree) {
                    // New departments are empty: they are kept below it.
                    for (pugi::xml_node c : ChildElements(d)) {
                        pugi::xml_node e = kept.append_child("Department");
                        e.append_attribute("id") = c.attribute("id").as_string("");
                        e.append_attribute("name") = c.attribute("name").as_string("");
                    }
                    continue;
                }
                if (kept)
                    parent = ReadDepXMLToTree(d.attribute("id").as_string(""));
                if (!parent)
                    return;
            }
            int row = 0;
            while (row < parent->childCount() && IsDepartment(parent->child(row)))
                ++row;
            m_build.ReadUnder(parent, row, ChildElements(d));
        }
        break;
    case 5:
        for (pugi::xml_node d : tops) {
            TreeItem* dep = DepartmentOf(m_mapIdItem, d);
            if (!dep) {
                if (m_bShowEmptyDep) {
                    QBX_ERROR(kLog, "Department not found");
                    return;
                }
                pugi::xml_node kept = KeptDepartment(m_xmlDoc, d);
                if (!kept)
                    return;
                if (ChildElements(d).empty()) {
                    // Renamed where it is kept; the next department is handled too.
                    pugi::xml_attribute name = kept.attribute("name");
                    (name ? name : kept.append_attribute("name")) = d.attribute("name").as_string("");
                    continue;
                }
                dep = ReadDepXMLToTree(d.attribute("id").as_string(""));
                if (!dep)
                    return;
            }
            dep->SetName(QString::fromUtf8(d.attribute("name").as_string("")));
            m_mapDepCount.Relabel(dep);
            // Second-tree departments come with their whole content.
            if (m_bSecondTree)
                while (dep->childCount() > 0)
                    m_removal.Remove(dep->child(0));
            m_build.ReadUnder(dep, 0, ChildElements(d));
        }
        break;
    case 6:
        for (pugi::xml_node d : tops) {
            if (TreeItem* dep = DepartmentOf(m_mapIdItem, d))
                m_removal.Remove(dep);
            else if (m_bShowEmptyDep)
                QBX_ERROR(kLog, "Department not found");
            else
                m_keptDeps.Forget(d.attribute("id").as_string(""));
        }
        break;
    default: QBX_ERROR(kLog, "department change %d not known, skipped", m.nCode); return;
    }
    if (!m_bShowEmptyDep)
        CheckDepWithoutDev();
}

TreeItem* QDeviceTreeCtrl::ReadNodeToTree(TreeBuild::Built* built, pugi::xml_node element, TreeItem* parent,
                                          TreeItem* prev)
{
    TreeXmlNode x(element);
    if (!parent && x.GetNodeKind() != 0) {
        QBX_ERROR(kLog, "tree document without a top department: %s skipped", element.name());
        return nullptr;
    }
    // Without node kinds the tree shows nothing.
    const NodeTypeMask& mask = m_options.m_filter.typeMask;
    const int module = m_options.m_filter.m_nModuleType;
    auto make = [&](const NodeTypeMask& kind, TreeItem* under, TreeItem* after) {
        auto* item = new TreeItem(this, under);
        item->SetTypeMask(kind);
        item->SetId(QString::fromUtf8(x.Chars(TreeXmlNode::ID)));
        item->SetName(QString::fromUtf8(x.Chars(TreeXmlNode::NAME)));
        item->setData(0, item->GetName());
        if (m_options.m_bCheckable)
            item->setCheckState(0, Qt::Unchecked);
        // Mostly after the last child: appended without looking for the previous row.
        const int n = under ? under->childCount() : 0;
        if (under && after && n > 0 && under->child(n - 1) == after)
            under->appendChild(item);
        else if (under)
            under->insertChild(after && after->parent() == under ? after->row() + 1 : 0, item);
        if (!item->GetId().isEmpty())
            built->idItem.insert(item);
        return item;
    };
    auto readChildren = [&](TreeItem* under, TreeItem* after) {
        // An element that makes nothing leaves the place of the next one as it was.
        for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element)
                if (TreeItem* made = ReadNodeToTree(built, c, under, after))
                    after = made;
        return after;
    };
    // Whether the module would show a channel of the device element (true for other elements).
    auto deviceHasModuleChannel = [&](pugi::xml_node device) {
        if (module == 0 || std::strcmp(device.name(), "Device") != 0)
            return true;
        // Its channels ask for the same device element: the answer is kept for them.
        if (built->moduleDevice == device)
            return built->moduleDeviceOk;
        std::vector<TreeChannelFacts> channels;
        built->moduleChannels.clear();
        built->moduleNext = 0;
        for (pugi::xml_node c = device.child("Channel"); c; c = c.next_sibling("Channel")) {
            built->moduleChannels.emplace_back(c);
            channels.push_back(FactsOf(built->moduleChannels.back()));
        }
        built->moduleDevice = device;
        built->moduleDeviceOk =
            m_options.m_filter.DeviceHasModuleChannel(TreeXmlNode(device).GetType(), channels, module);
        return built->moduleDeviceOk;
    };
    switch (x.GetNodeKind()) {
    case 0: {
        if (!mask.Test(KIND_DEPARTMENT))
            return nullptr;
        TreeItem* dep = make(NodeTypeMask::Bit(parent ? KIND_DEPARTMENT : KIND_TOP_DEPARTMENT), parent, prev);
        dep->SetStatus(0);
        dep->setIcon(0, GetTreeIcon(dep->GetTypeMask(), 0, m_nIconFlags));
        built->counts[dep];
        readChildren(dep, nullptr);
        return dep;
    }
    case 1: {
        const NodeTypeMask kind = GetDeviceKindMask(x.GetType());
        if (!mask.Test(KIND_DEVICE))
            return prev;
        if (!deviceHasModuleChannel(element) || (!m_options.m_filter.IsDeviceKindShown(kind)))
            return prev;
        if (kind.Meets(NodeTypeMask::Bits({31, 32, 33, 34, 39, 44}) & mask) && !mask.Test(9)) {
            bool analysed = false;
            for (pugi::xml_node c = element.first_child(); c && !analysed; c = c.next_sibling())
                analysed =
                    c.type() == pugi::node_element && (TreeXmlNode(c).GetType() == 1 || TreeXmlNode(c).GetType() == 3);
            if (!analysed)
                return prev;
        }
        // A device whose channels stand in its place (a single-channel camera,
        // or every device while the type filter is off).
        if (m_options.m_filter.PassesTypeFilter(kind))
            return readChildren(parent, prev);
        TreeItem* dev = make(kind, parent, prev);
        dev->SetStatus(x.GetStatus());
        // Texts equal to the device before's are shared with it.
        ReadDeviceFields(dev, x, prev && prev->IsDevice() ? prev : nullptr);
        dev->setData(0, DeviceLabel(dev, m_nNameMode));
        dev->setIcon(0, GetTreeIcon(kind, dev->GetStatus(), m_nIconFlags));
        TreeDepCounts::CountInBuild(built->counts, dev, dev->GetStatus(), +1);
        readChildren(dev, nullptr);
        // The filter hears whether the device was left without child items.
        const bool noChildren = dev->childCount() == 0;
        ITreeCtrlFilter* own = m_pFilter;
        if (own && own->FilterNode(kind, NodeTypeMask(-1), x.GetType(), -1, noChildren))
            return dev;
        if (dev->childCount() == 0 && IsNotKind42(kind) && !KeepsEmptyDevices(m_options.m_filter.m_nModuleType)) {
            // Nothing of it is shown: the device goes again with its counts.
            TreeDepCounts::CountInBuild(built->counts, dev, dev->GetStatus(), -1);
            built->idItem.remove(dev);
            if (parent)
                parent->removeChild(dev);
            delete dev;
            return prev;
        }
        return dev;
    }
    case 2: {
        if (!mask.Test(KIND_CHANNEL))
            return nullptr;
        if (!deviceHasModuleChannel(element.parent()))
            return prev;
        // Read once already for its device's judgement.
        if (module != 0 && built->moduleDevice == element.parent() &&
            built->moduleNext < built->moduleChannels.size() &&
            built->moduleChannels[built->moduleNext].Node() == element)
            x = built->moduleChannels[built->moduleNext++];
        TreeBuild::Built::ChannelKinds& k = built->channelKinds;
        const int unitType = x.GetUnitType(), deviceType = x.GetDeviceType(), cameraType = x.GetCameraType(),
                  type = x.GetType();
        if (!k.known || k.unitType != unitType || k.deviceType != deviceType || k.cameraType != cameraType ||
            k.type != type) {
            k.known = true;
            k.unitType = unitType;
            k.deviceType = deviceType;
            k.cameraType = cameraType;
            k.type = type;
            k.kind = GetChannelKindMask(unitType, deviceType, cameraType, type);
            k.deviceKind = GetDeviceKindMask(deviceType);
            k.shown =
                m_options.m_filter.IsChannelKindShown(k.kind) && m_options.m_filter.IsDeviceKindShown(k.deviceKind);
        }
        if (!k.shown)
            return prev;
        const NodeTypeMask kind = k.kind;
        const NodeTypeMask deviceKind = k.deviceKind;
        if (module != 0 && !m_options.m_filter.ChannelPassesModule(FactsOf(x), module))
            return prev;
        ITreeCtrlFilter* own = m_pFilter;
        if (own && !own->FilterNode(deviceKind, kind, x.GetDeviceType(), x.GetType(), false))
            return prev;
        TreeItem* ch = make(kind, parent, prev);
        ch->SetStatus(x.GetStatus());
        ch->SetDeviceType(x.GetDeviceType());
        ch->SetKindMask(deviceKind);
        ch->SetType(x.GetType());
        ch->SetUnitType(x.GetUnitType());
        ch->SetCameraType(x.GetCameraType());
        ch->SetChnlNo(x.GetChnlNo());
        ch->SetChnlRight(int(uint32_t(x.GetChnlRight())));
        // The device's values are its device item's texts, or the channel before's.
        const TreeItem* device = parent && parent->IsDevice() ? parent : nullptr;
        const TreeItem* sibling = prev && prev->IsChannel() ? prev : nullptr;
        auto text = [&](TreeXmlNode::Field field, QString (TreeItem::*own)() const, QString (TreeItem::*dev)() const) {
            const QString a = device ? (device->*dev)() : QString();
            const QString b = sibling ? (sibling->*own)() : QString();
            return SharedText(x.Chars(field), {&a, &b});
        };
        ch->SetChnlDevId(text(TreeXmlNode::CHNL_DEV_ID, &TreeItem::GetChnlDevId, &TreeItem::GetId));
        ch->SetSn(text(TreeXmlNode::SN, &TreeItem::GetSn, &TreeItem::GetSn));
        ch->SetProvider(text(TreeXmlNode::PROVIDER, &TreeItem::GetProvider, &TreeItem::GetProvider));
        ch->SetChnlIp(text(TreeXmlNode::IP, &TreeItem::GetChnlIp, &TreeItem::GetIp));
        ch->SetChnlDevIp(text(TreeXmlNode::CHNL_DEV_IP, &TreeItem::GetChnlDevIp, &TreeItem::GetIp));
        ch->ShareTextsWith(sibling);
        ch->setData(0, ChannelLabel(ch, m_nNameMode, m_options.m_filter));
        TreeBuild::Built::Icon& icon = built->icon;
        if (!icon.icon || !(icon.mask == kind) || icon.status != ch->GetStatus())
            icon = {GetTreeIcon(kind, ch->GetStatus(), m_nIconFlags), kind, ch->GetStatus()};
        ch->setIcon(0, icon.icon);
        // A channel that stands for its device counts as one.
        if (m_options.m_filter.PassesTypeFilter(deviceKind))
            TreeDepCounts::CountInBuild(built->counts, ch, ch->GetStatus(), +1);
        return ch;
    }
    default: return nullptr;
    }
}

} // namespace Wyn
