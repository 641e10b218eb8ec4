// Tree edits and navigation of the tree data manager, with the show rules
// and the upkeep of the node and id indexes.
#include "components/TreeDataManager/CTreeDataManager.h"
#include "components/TreeDataManager/ShowMask.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

const char* kLog = "CTreeDataManager";

} // namespace

bool CTreeDataManager::Known(TreeDataNode* node) const
{
    return node && m_mapNodeToId.count(node) != 0;
}

TreeDataNode* CTreeDataManager::FirstNodeOfId(const std::string& id)
{
    for (const auto& e : m_mapNodeToId) {
        if (e.second == id)
            return e.first;
    }
    return nullptr;
}

std::vector<TreeDataNode*> CTreeDataManager::NodesOfId(const std::string& id)
{
    std::vector<TreeDataNode*> out;
    for (const auto& e : m_mapNodeToId) {
        if (e.second == id)
            out.push_back(e.first);
    }
    return out;
}

bool CTreeDataManager::ShowRulesPass(const Device_Tree_Item& item) const
{
    const int t = item.nType;
    const int m1 = m_nShowMask1;
    if (t == TREE_ITEM_DEP)
        return (m1 & SHOW_DEP) != 0;
    if (t == TREE_ITEM_DIR)
        return (m1 & SHOW_FAV_DIR) != 0;
    if (IsDeviceItemType(t)) {
        if (!(m1 & SHOW_DEV))
            return false;
        const bool anyKind = (unsigned(m1) & kDevKindBits1) != 0 || (m_nShowMask2 & (0xFFFF | 0xC0000 | 0x100000)) != 0;
        if (!anyKind || t == 33 || t == 34)
            return true;
        DeviceKind k;
        if (!ItemKindOf(t, &k))
            return false;
        return k.word == 1 ? (unsigned(m1) & k.bit) != 0 : (unsigned(m_nShowMask2) & k.bit) != 0;
    }
    if (IsChannelItemType(t)) {
        if (!(m1 & SHOW_CHNL))
            return false;
        const int kindBits =
            0x10 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x8000 | 0x40000;
        if (!(m1 & kindBits) || t == 41 || (t >= 47 && t <= 50) || (t >= 52 && t <= 56))
            return true;
        return (m1 & ChannelKindBit(t)) != 0;
    }
    return false;
}

TreeDataNode* CTreeDataManager::InsertItemNode(const Device_Tree_Item& item, TreeDataNode* parent, TreeDataNode** after)
{
    if (!m_pTreeData) {
        QBX_ERROR(kLog, "InsertItemNode:: m_pTreeData is NULL");
        return nullptr;
    }
    if (!ShowRulesPass(item))
        return nullptr;
    TreeDataNode* afterNode = after ? *after : nullptr;
    if (afterNode) {
        if (!Known(afterNode))
            return nullptr;
    } else if (parent && !Known(parent)) {
        return nullptr;
    }
    if (item.nType == TREE_ITEM_DIR) {
        Device_Tree_Item_Dir dir;
        SetTreeItem(dir, item);
        dir.strDirId = std::to_string(m_nDirIdCounter++);
        return InsertNode(dir, parent, afterNode, true);
    }
    return InsertNode(item, parent, afterNode, true);
}

TreeDataNode* CTreeDataManager::InsertNode(const Device_Tree_Item& item, TreeDataNode* parent, TreeDataNode* after,
                                           bool tell)
{
    if (!m_pTreeData)
        return nullptr;
    const int t = item.nType;
    std::string id;
    bool byId = false;
    if (t == TREE_ITEM_DEP) {
        auto* dep = dynamic_cast<const Device_Tree_Item_Dep*>(&item);
        id = dep ? dep->strDepCode : std::string();
        byId = true;
    } else if (t == TREE_ITEM_DIR) {
        auto* dir = dynamic_cast<const Device_Tree_Item_Dir*>(&item);
        id = dir ? dir->strDirId : std::string();
    } else if (IsDeviceItemType(t)) {
        auto* dev = dynamic_cast<const Device_Tree_Item_Dev*>(&item);
        if (!dev || !IsDeviceHasRight(dev->strDeviceId.c_str(), m_nTreeKind))
            return nullptr;
        id = dev->strDeviceId;
        byId = true;
    } else if (IsChannelItemType(t)) {
        auto* ch = dynamic_cast<const Device_Tree_Item_Chnl*>(&item);
        if (!ch || !IsChannelHasRight(ch->strChannelId.c_str(), t, m_nTreeKind))
            return nullptr;
        id = ch->strChannelId;
    } else {
        return nullptr;
    }
    TreeDataNode* node = after ? m_pTreeData->InsertNodeAfter(after, item) : m_pTreeData->AppendNode(parent, item);
    if (!node)
        return nullptr;
    IndexNode(node, id, byId);
    if (tell && m_pTreeCtrl)
        m_pTreeCtrl->OnItemInsert(node, parent, node->pPrevSibling);
    return node;
}

void CTreeDataManager::CollectSubtree(TreeDataNode* node, std::vector<TreeDataNode*>& out)
{
    out.push_back(node);
    for (TreeDataNode* c = node->pFirstChild; c; c = c->pNextSibling)
        CollectSubtree(c, out);
}

void CTreeDataManager::DropIndexes(TreeDataNode* node)
{
    std::vector<TreeDataNode*> all;
    CollectSubtree(node, all);
    for (TreeDataNode* n : all) {
        auto it = m_mapNodeToId.find(n);
        if (it == m_mapNodeToId.end())
            continue;
        auto byId = m_mapIdToNode.find(it->second);
        if (byId != m_mapIdToNode.end() && byId->second == n)
            m_mapIdToNode.erase(byId);
        m_mapNodeToId.erase(it);
    }
}

void CTreeDataManager::DeleteItemNode(TreeDataNode* node)
{
    if (!node) {
        QBX_ERROR(kLog, "DeleteItemNode:: pDelNode is NULL");
        return;
    }
    if (!Known(node)) {
        QBX_TRACE(kLog, "DeleteItemNode:: tree item node is not find");
        return;
    }
    if (!m_pTreeData)
        return;
    DropIndexes(node);
    m_pTreeData->RemoveNode(node);
}

void CTreeDataManager::RemoveNodeTree(TreeDataNode* node)
{
    if (m_pTreeCtrl)
        m_pTreeCtrl->OnItemDelete(node);
    if (!m_pTreeData)
        return;
    DropIndexes(node);
    m_pTreeData->RemoveNode(node);
}

int CTreeDataManager::ModifyItemNode(TreeDataNode* node, const Device_Tree_Item& item)
{
    if (!node) {
        QBX_ERROR(kLog, "ModifyItemNode:: pNode is NULL");
        return COMP_BAD_ARGUMENT;
    }
    if (!Known(node)) {
        QBX_ERROR(kLog, "ModifyItemNode:: tree item node is not find");
        return COMP_UNKNOWN_NODE;
    }
    if (m_pTreeData) {
        if (node->pItem != &item)
            m_pTreeData->SetItem(node, item);
        if (m_pTreeCtrl)
            m_pTreeCtrl->OnItemModify(node);
    }
    return 0;
}

int CTreeDataManager::ModifyItemNodeName(TreeDataNode* node, const std::string& name)
{
    if (!node) {
        QBX_ERROR(kLog, "ModifyItemNodeName:: pNode is NULL");
        return COMP_BAD_ARGUMENT;
    }
    if (!Known(node)) {
        QBX_ERROR(kLog, "ModifyItemNodeName:: tree item node is not find");
        return COMP_UNKNOWN_NODE;
    }
    if (m_pTreeData && node->pItem) {
        node->pItem->strName = name;
        if (m_pTreeCtrl)
            m_pTreeCtrl->OnItemModify(node);
    }
    return 0;
}

int CTreeDataManager::SetItemNode(TreeDataNode* node, TreeDataNode* parent, TreeDataNode** after)
{
    if (!node) {
        QBX_ERROR(kLog, "SetItemNode:: pNode is NULL");
        return COMP_BAD_ARGUMENT;
    }
    if (!parent) {
        QBX_ERROR(kLog, "SetItemNode:: pParentNode is NULL");
        return COMP_BAD_ARGUMENT;
    }
    if (!Known(node)) {
        QBX_ERROR(kLog, "SetItemNode:: tree item node is not find");
        return COMP_UNKNOWN_NODE;
    }
    if (!Known(parent)) {
        QBX_ERROR(kLog, "SetItemNode:: tree parent item node is not find");
        return COMP_UNKNOWN_NODE;
    }
    if (after && *after && !Known(*after)) {
        QBX_ERROR(kLog, "SetItemNode:: tree pInsertAfterNode is not find");
        return COMP_UNKNOWN_NODE;
    }
    return SetNode(node, parent, after);
}

int CTreeDataManager::SetNode(TreeDataNode* node, TreeDataNode* parent, TreeDataNode** after)
{
    TreeDataNode* hint = after ? *after : nullptr;
    if (hint && hint->pParent != parent) {
        QBX_ERROR(kLog, "SetNode:: pInsertAfterNode's parentNode is wrong");
        return COMP_NOT_ALLOWED;
    }
    if (!m_pTreeData || m_pTreeData->MoveNode(node, hint, parent) != 0)
        return COMP_NOT_ALLOWED;
    if (after && m_pTreeData->m_nSortType != -1 && m_pTreeData->m_nSortOrder != -1)
        *after = node->pPrevSibling;
    if (m_pTreeCtrl)
        m_pTreeCtrl->OnItemMove(node, parent, after ? *after : nullptr);
    return 0;
}

int CTreeDataManager::GetNodeItem(TreeDataNode* node, Device_Tree_Item* out)
{
    if (!node) {
        QBX_ERROR(kLog, "GetNodeItem:: pNode is NULL");
        return COMP_BAD_ARGUMENT;
    }
    if (!Known(node) || !node->pItem)
        return 7;
    if (out)
        SetTreeItem(*out, *node->pItem);
    return 0;
}

TreeDataNode* CTreeDataManager::Link(TreeDataNode* node, const char* name, TreeDataNode* TreeDataNode::*link)
{
    if (!node) {
        QBX_ERROR(kLog, "%s:: pNode is NULL", name);
        return nullptr;
    }
    if (!Known(node)) {
        QBX_ERROR(kLog, "%s:: tree item node is not find", name);
        return nullptr;
    }
    return node->*link;
}

TreeDataNode* CTreeDataManager::GetNodeParentPtr(TreeDataNode* node)
{
    return Link(node, "GetNodeParentPtr", &TreeDataNode::pParent);
}

TreeDataNode* CTreeDataManager::GetNodeFirstChildPtr(TreeDataNode* node)
{
    return Link(node, "GetNodeFirstChildPtr", &TreeDataNode::pFirstChild);
}

TreeDataNode* CTreeDataManager::GetNodePrevSiblingPtr(TreeDataNode* node)
{
    return Link(node, "GetNodePrevSiblingPtr", &TreeDataNode::pPrevSibling);
}

TreeDataNode* CTreeDataManager::GetNodeNextSiblingPtr(TreeDataNode* node)
{
    return Link(node, "GetNodeNextSiblingPtr", &TreeDataNode::pNextSibling);
}

} // namespace Wyn
