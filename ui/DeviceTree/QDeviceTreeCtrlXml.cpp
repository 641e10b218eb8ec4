// The tree control as a listener of the tree message worker: status
// documents, the show-empty-departments setting and the second organisation
// tree read from its tree XML document.
#include "qbx/DPrintLog.h"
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

void QDeviceTreeCtrl::SetTreeMsgTransfer(CTreeMsgTransfer* worker, const std::string& historyPath)
{
    if (m_pTreeMsgTransfer) {
        // Served at once: no call of the worker reaches this control afterwards.
        m_pTreeMsgTransfer->RemoveListener(this);
        m_pTreeMsgTransfer = nullptr;
        std::lock_guard<std::mutex> g(m_mutexMsg);
        for (auto it = m_listMsg.begin(); it != m_listMsg.end();)
            it = it->kind >= TreeCtrlMsg::XmlTree ? m_listMsg.erase(it) : it + 1;
    }
    m_bSecondTree = false;
    if (!worker)
        return;
    m_pTreeMsgTransfer = worker;
    SetShowEmptyDep(worker->m_bShowDepWithoutDev.load());
    worker->AddListener(this, m_nTreeType, historyPath);
    // Organisation trees learn whether there is a second tree.
    if (m_nTreeType == 1 && m_bSecondTreeAllowed)
        worker->RequestTree(this);
}

// ---- worker's thread ----

void QDeviceTreeCtrl::NotifyReCreateTree(qbx::DStr treeXml, qbx::DStr secondTreeXml)
{
    if (m_nTreeType != 1 || !m_bSecondTreeAllowed)
        return;
    TreeCtrlMsg m;
    m.kind = TreeCtrlMsg::XmlTree;
    m.text = treeXml.str();
    m.text2 = secondTreeXml.str();
    Push(std::move(m));
}

void QDeviceTreeCtrl::NotifyGroupInfo(qbx::DStr treeXml, qbx::DStr secondTreeXml, bool)
{
    NotifyReCreateTree(std::move(treeXml), std::move(secondTreeXml));
}

void QDeviceTreeCtrl::NotifySecondTree(int hasSecondTree)
{
    if (m_nTreeType != 1)
        return;
    TreeCtrlMsg m;
    m.kind = TreeCtrlMsg::SecondTree;
    m.code = hasSecondTree;
    Push(std::move(m));
}

void QDeviceTreeCtrl::NotifyStatusChange(int level, qbx::DStr statusXml)
{
    TreeCtrlMsg m;
    m.kind = TreeCtrlMsg::XmlStatus;
    m.code = level;
    m.text = statusXml.str();
    Push(std::move(m));
}

void QDeviceTreeCtrl::NotifyDeviceDocument(qbx::DStr deviceXml)
{
    bool intelligent = false;
    for (int b : {31, 32, 33, 34, 39, 44})
        intelligent = intelligent || m_filter.typeMask.Test(b);
    if (intelligent)
        NotifyStatusChange(0, std::move(deviceXml));
}

void QDeviceTreeCtrl::NotifyShowEmptyDepartments(bool show)
{
    if (m_nTreeType != 1 || m_filter.typeMask == NodeTypeMask::Bit(KIND_DEPARTMENT))
        return;
    TreeCtrlMsg m;
    m.kind = TreeCtrlMsg::ShowEmpty;
    m.code = show ? 1 : 0;
    Push(std::move(m));
}

// ---- user-interface thread ----

void QDeviceTreeCtrl::SetItemStatus(TreeItem* item, int status)
{
    const int old = item->GetStatus();
    item->SetStatus(status);
    item->setIcon(0, GetTreeIcon(item->GetTypeMask(), status, m_nIconFlags));
    RefreshItem(item);
    if (m_nTreeType == 1 && ((old ^ status) & 0x1) &&
        (item->IsDevice() || (item->parent() && IsDepartment(item->parent()))))
        RaiseOnline(item, status & 0x1);
}

void QDeviceTreeCtrl::HandleStatusNotify(const TreeCtrlMsg& m)
{
    pugi::xml_document doc;
    // What a broken text held before its fault is not used.
    if (!doc.load_string(m.text.c_str())) {
        QBX_ERROR(kLog, "status document not readable, skipped");
        doc.reset();
    }
    QBX_TRACE(kLog, "StatusNotify nType = %d groupParser = \r\n%s", m.code, m.text.c_str());
    auto each = [this](pugi::xml_node e, const std::function<void(TreeItem*)>& f) {
        const QList<TreeItem*> items = m_mapIdItem.values(QString::fromUtf8(e.attribute("id").as_string("")));
        for (TreeItem* i : items)
            f(i);
    };
    if (m.code == 0) {
        for (pugi::xml_node d = doc.first_child(); d; d = d.next_sibling()) {
            if (d.type() != pugi::node_element)
                continue;
            const int status = d.attribute("status").as_int(0);
            each(d, [&](TreeItem* i) {
                if (i->IsDevice())
                    SetItemStatus(i, status);
            });
            for (pugi::xml_node c = d.first_child(); c; c = c.next_sibling()) {
                const int cs = c.attribute("status").as_int(0);
                each(c, [&](TreeItem* i) { SetItemStatus(i, cs); });
            }
        }
    } else if (m.code == 1) {
        pugi::xml_node n = doc.first_child();
        while (n && n.type() != pugi::node_element)
            n = n.next_sibling();
        if (!n)
            return;
        const int status = n.attribute("status").as_int(0);
        each(n, [&](TreeItem* i) { SetItemStatus(i, status); });
    }
}

void QDeviceTreeCtrl::HandleXmlTree(const TreeCtrlMsg& m)
{
    pugi::xml_document doc;
    if (!doc.load_string(m.text2.c_str())) {
        QBX_ERROR(kLog, "second organisation tree not readable, shown empty");
        doc.reset();
    }
    QBX_TRACE(kLog, "Begin ReadNodeToTree");
    auto* built = new Built;
    pugi::xml_node top = doc.first_child();
    while (top && top.type() != pugi::node_element)
        top = top.next_sibling();
    if (top)
        built->top = ReadNodeToTree(built, top, nullptr);
    if (m_bShowCount) {
        for (auto it = built->counts.begin(); it != built->counts.end(); ++it)
            it.key()->setData(
                0, QStringLiteral("%1 (%2/%3)").arg(it.key()->GetName()).arg(it.value().online).arg(it.value().total));
    }
    QBX_TRACE(kLog, "End ReadNodeToTree");
    ApplyBuilt(built, false);
}

TreeItem* QDeviceTreeCtrl::ReadNodeToTree(Built* built, pugi::xml_node element, TreeItem* parent)
{
    const TreeXmlNode x(element);
    const bool every = !m_filter.typeMask.Any();
    auto make = [&](const NodeTypeMask& mask, const std::string& name, const std::string& id, int status) {
        auto* item = new TreeItem(this, parent);
        const QString label = QString::fromStdString(name);
        item->setData(0, label);
        item->SetName(label);
        item->SetId(QString::fromStdString(id));
        item->SetTypeMask(mask);
        item->SetStatus(status);
        item->setIcon(0, GetTreeIcon(mask, status, m_nIconFlags));
        if (parent)
            parent->appendChild(item);
        if (!id.empty())
            built->idItem.insert(item->GetId(), item);
        return item;
    };
    auto count = [&](TreeItem* from, int status) {
        for (TreeItem* a = from->parent(); a; a = a->parent()) {
            if (!IsDepartment(a))
                continue;
            Count& c = built->counts[a];
            ++c.total;
            if (status & 0x1)
                ++c.online;
        }
    };
    switch (x.GetNodeKind()) {
    case 0: {
        if (!every && !m_filter.typeMask.Test(KIND_DEPARTMENT))
            return nullptr;
        TreeItem* dep =
            make(NodeTypeMask::Bit(parent ? KIND_DEPARTMENT : KIND_TOP_DEPARTMENT), x.GetName(), x.GetId(), 0);
        built->counts[dep];
        for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element)
                ReadNodeToTree(built, c, dep);
        return dep;
    }
    case 1: {
        const NodeTypeMask kind = GetDeviceKindMask(x.GetType());
        if (!every && !m_filter.IsDeviceKindShown(kind))
            return nullptr;
        if (m_filter.moduleType != 0) {
            // Without the module's kinds every device and channel kind counts.
            TreeNodeFilter filter = m_filter;
            if (every)
                filter.typeMask = NodeTypeMask::Bits({KIND_DEVICE, KIND_CHANNEL});
            std::vector<TreeChannelFacts> channels;
            for (pugi::xml_node c = element.child("Channel"); c; c = c.next_sibling("Channel"))
                channels.push_back(FactsOf(TreeXmlNode(c)));
            if (!filter.DeviceHasModuleChannel(x.GetType(), channels, m_filter.moduleType))
                return nullptr;
        }
        TreeItem* dev = make(kind, x.GetName(), x.GetId(), x.GetStatus());
        dev->SetDeviceType(x.GetType());
        dev->SetIp(QString::fromStdString(x.GetIp()));
        dev->SetSn(QString::fromStdString(x.GetSn()));
        dev->SetProvider(QString::fromStdString(x.GetProvider()));
        if (m_nNameMode != 0 && !x.GetIp().empty())
            dev->setData(0, dev->GetIp());
        count(dev, x.GetStatus());
        for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element)
                ReadNodeToTree(built, c, dev);
        return dev;
    }
    case 2: {
        const NodeTypeMask kind =
            GetChannelKindMask(x.GetUnitType(), x.GetDeviceType(), x.GetCameraType(), x.GetType());
        if (!every && !m_filter.IsChannelKindShown(kind))
            return nullptr;
        if (m_filter.moduleType != 0 && !m_filter.ChannelPassesModule(FactsOf(x), m_filter.moduleType))
            return nullptr;
        TreeItem* ch = make(kind, x.GetName(), x.GetId(), x.GetStatus());
        ch->SetDeviceType(x.GetDeviceType());
        ch->SetKindMask(GetDeviceKindMask(x.GetDeviceType()));
        ch->SetChnlDevId(QString::fromStdString(x.GetChnlDevId()));
        ch->SetChnlRight(int(x.GetChnlRight()));
        ch->SetSn(QString::fromStdString(x.GetSn()));
        ch->SetProvider(QString::fromStdString(x.GetProvider()));
        ch->SetIp(QString::fromStdString(x.GetChnlDevIp()));
        // Directly under a department the channel stands for its device.
        if (parent && IsDepartment(parent))
            count(ch, x.GetStatus());
        return ch;
    }
    default: return nullptr;
    }
}

} // namespace Wyn
