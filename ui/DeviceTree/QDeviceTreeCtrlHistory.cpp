// The history tree of the tree control: its title, its limit and its entries.
#include <algorithm>

#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/FavouriteRules.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/DeviceTree/TreeIconTable.h"

namespace Wyn {

namespace {

const char* const kLog = "QDeviceTreeCtrl";

} // namespace

void QDeviceTreeCtrl::SetHistoryTitle(const QString& title)
{
    m_strHistory = title;
    if (m_nTreeType == 3)
        m_entries.ApplyOptions(GetRootItem(), m_strHistory, m_nMaxHistory);
}

void QDeviceTreeCtrl::SetMaxHistory(int max)
{
    m_nMaxHistory = std::max(1, max);
    if (m_nTreeType == 3)
        m_entries.ApplyOptions(GetRootItem(), m_strHistory, m_nMaxHistory);
}

bool QDeviceTreeCtrl::IsHistoryFull(int n) const
{
    TreeItem* top = GetRootItem();
    return !top || m_nMaxHistory < top->childCount() + n;
}

// ---- history fed by the worker ----

void QDeviceTreeCtrl::NotifyHistory(qbx::DStr historyXml)
{
    if (m_nTreeType != 3)
        return;
    TreeCtrlMsg m;
    m.nType = TreeCtrlMsg::History;
    m.strData = historyXml.str();
    m_listMsg.PushMsg(std::move(m));
}

void QDeviceTreeCtrl::HandleHistory(const TreeCtrlMsg& m)
{
    if (m_nTreeType != 3)
        return;
    const bool change = m.nType != TreeCtrlMsg::ReCreateTree;
    pugi::xml_document doc;
    if (!doc.load_string(m.strData.c_str())) {
        if (!m.strData.empty())
            QBX_ERROR(kLog, "history tree not readable, shown empty");
        doc.reset();
    }
    QBX_TRACE(kLog, "Begin ReadNodeToTree");
    std::unique_ptr<TreeBuild::Built> built(new TreeBuild::Built);
    auto* root = new TreeItem(this, nullptr);
    root->setData(0, m_strHistory.isEmpty() ? tr("History") : m_strHistory);
    if (!change)
        root->SetName(QStringLiteral("History"));
    root->SetId(QStringLiteral("History"));
    root->SetTypeMask(NodeTypeMask::Bit(KIND_FOLDER));
    root->SetStatus(0);
    root->setIcon(0, GetTreeIcon(root->GetTypeMask(), 0, m_nIconFlags));
    built->top = root;
    // The items read are indexed with the build, which replaces the tree whole.
    m_mapIdItem.swap(built->idItem);
    m_mapIdItem.insert(root);
    TreeItem* prev = nullptr;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (TreeItem* made = ReadHistoryNode(n, root, prev))
            prev = made;
    m_mapIdItem.swap(built->idItem);
    QBX_TRACE(kLog, "End ReadNodeToTree");
    if (!change)
        m_nSortMode = 0;
    m_build.Swap(std::move(built));
    if (TreeItem* top = GetRootItem()) {
        expand(Model()->IndexFromItem(top));
        emit sgnReCreateTree(!change);
    }
}

TreeItem* QDeviceTreeCtrl::ReadHistoryNode(pugi::xml_node node, TreeItem* parent, TreeItem* after)
{
    if (!node || node.type() != pugi::node_element || !parent || node.attribute("type").as_int(0) != 3)
        return nullptr;
    auto* item = new TreeItem(this, parent);
    QString name = QString::fromUtf8(node.attribute("name").as_string(""));
    if (name.isEmpty())
        name = tr("unknown channel");
    item->setData(0, name);
    item->SetName(name);
    const std::string id = node.attribute("id").as_string("");
    const NodeTypeMask kind = m_pTreeMsgTransfer ? m_pTreeMsgTransfer->GetNodeTypeMask(id.c_str()) : NodeTypeMask();
    const int status = node.attribute("status").as_int(0);
    item->SetTypeMask(kind);
    item->SetStatus(status);
    item->setIcon(0, GetTreeIcon(kind, status, m_nIconFlags));
    if (m_options.m_bCheckable)
        item->setCheckState(0, Qt::Unchecked);
    item->SetId(QString::fromStdString(id));
    m_mapIdItem.insert(item);
    parent->insertChild(after && after->parent() == parent ? after->row() + 1 : 0, item);
    return item;
}

void QDeviceTreeCtrl::SaveHistory()
{
    TreeItem* top = GetRootItem();
    if (m_nTreeType != 3 || !top)
        return;
    const std::string doc = FavouriteRules::HistoryDocument(top);
    if (m_pTreeMsgTransfer)
        m_pTreeMsgTransfer->SaveHistory(this, doc);
}

void QDeviceTreeCtrl::AddHistory(const NodeTypeMask& kind, const QString& name, const QString& id, int status,
                                 int unitType, int channelNo)
{
    TreeItem* top = GetRootItem();
    if (m_nTreeType != 3 || !top)
        return;
    while (top->childCount() > 0 && top->childCount() >= m_nMaxHistory)
        m_removal.Remove(top->child(0));
    auto* item = new TreeItem(this, top);
    item->setData(0, name);
    item->SetName(name);
    item->SetTypeMask(kind);
    item->SetStatus(status);
    item->setIcon(0, GetTreeIcon(kind, status, m_nIconFlags));
    item->SetUnitType(unitType);
    item->SetChnlNo(channelNo);
    if (m_options.m_bCheckable)
        item->setCheckState(0, Qt::Unchecked);
    item->SetId(id);
    Model()->BeginInsertRows(top, top->childCount(), top->childCount());
    top->appendChild(item);
    Model()->EndInsertRows();
    m_mapIdItem.insert(item);
    SaveHistory();
}

int QDeviceTreeCtrl::UpdateHistory(const std::vector<TreeItem*>& items)
{
    TreeItem* top = GetRootItem();
    if (m_nTreeType != 3 || !top)
        return -1;
    std::vector<TreeItem*> kept;
    for (TreeItem* i : items)
        if (i)
            kept.push_back(i);
    if (kept.empty()) {
        QBX_ERROR(kLog, "UpdateHistory:: pChInfoVec size is 0");
        return -1;
    }
    const size_t max = size_t(std::max(1, m_nMaxHistory));
    if (kept.size() > max)
        kept.erase(kept.begin(), kept.end() - long(max));
    while (top->childCount() > 0 && size_t(top->childCount()) + kept.size() > max)
        m_removal.Remove(top->child(0));
    for (TreeItem* i : kept) {
        auto* item = new TreeItem(this, top);
        item->setData(0, i->GetName());
        item->SetName(i->GetName());
        item->SetId(i->GetId());
        item->SetTypeMask(i->GetTypeMask());
        item->SetStatus(i->GetStatus());
        item->setIcon(0, GetTreeIcon(i->GetTypeMask(), i->GetStatus(), m_nIconFlags));
        if (m_options.m_bCheckable)
            item->setCheckState(0, Qt::Unchecked);
        Model()->BeginInsertRows(top, top->childCount(), top->childCount());
        top->appendChild(item);
        Model()->EndInsertRows();
        m_mapIdItem.insert(item);
    }
    SaveHistory();
    return 0;
}

void QDeviceTreeCtrl::ClearHistory()
{
    TreeItem* top = GetRootItem();
    if (m_nTreeType != 3 || !top)
        return;
    while (top->childCount() > 0)
        m_removal.Remove(top->child(0));
    SaveHistory();
}

} // namespace Wyn
