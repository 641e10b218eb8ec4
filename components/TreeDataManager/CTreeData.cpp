#include "components/TreeDataManager/CTreeData.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "qbx/DCharsetConv.h"

namespace Wyn {

namespace {

// Up to four decimal numbers of a dotted address.
void AddressParts(const std::string& ip, long out[4])
{
    const char* p = ip.c_str();
    for (int i = 0; i < 4; ++i) {
        out[i] = strtol(p, nullptr, 10);
        const char* dot = strchr(p, '.');
        if (!dot) {
            for (int j = i + 1; j < 4; ++j)
                out[j] = 0;
            return;
        }
        p = dot + 1;
    }
}

std::string SortKey(const std::string& name)
{
    char buffer[256] = {};
    qbx::DCharsetConv conv(1, 5);
    if (conv.Conv(name.c_str(), -1, buffer, sizeof buffer) < 0)
        return name.substr(0, 255);
    return buffer;
}

} // namespace

CTreeData::~CTreeData()
{
    Free(m_pRootNode);
}

void CTreeData::Free(TreeDataNode* node)
{
    if (!node)
        return;
    for (TreeDataNode* c = node->pFirstChild; c;) {
        TreeDataNode* next = c->pNextSibling;
        Free(c);
        c = next;
    }
    delete node->pItem;
    delete node;
}

bool CTreeData::Contains(const TreeDataNode* node) const
{
    if (!node)
        return false;
    while (node->pParent)
        node = node->pParent;
    return node == m_pRootNode;
}

void CTreeData::Place(TreeDataNode* parent, TreeDataNode* node)
{
    node->pParent = parent;
    node->pNextSibling = node->pPrevSibling = nullptr;
    TreeDataNode* first = parent->pFirstChild;
    if (!first) {
        parent->pFirstChild = node;
        return;
    }
    if (node->pItem->nType == TREE_ITEM_DEP) {
        TreeDataNode* lastDep = nullptr;
        for (TreeDataNode* c = first; c && c->pItem->nType == TREE_ITEM_DEP; c = c->pNextSibling)
            lastDep = c;
        if (!lastDep) {
            node->pNextSibling = first;
            first->pPrevSibling = node;
            parent->pFirstChild = node;
            return;
        }
        node->pPrevSibling = lastDep;
        node->pNextSibling = lastDep->pNextSibling;
        if (lastDep->pNextSibling)
            lastDep->pNextSibling->pPrevSibling = node;
        lastDep->pNextSibling = node;
        return;
    }
    TreeDataNode* last = first;
    while (last->pNextSibling)
        last = last->pNextSibling;
    last->pNextSibling = node;
    node->pPrevSibling = last;
}

TreeDataNode* CTreeData::AppendNode(TreeDataNode* parent, const Device_Tree_Item& item)
{
    TreeDataNode* node = new TreeDataNode();
    node->pItem = CopyTreeItem(item);
    if (!parent && !m_pRootNode) {
        m_pRootNode = node;
        return node;
    }
    if (!parent)
        parent = m_pRootNode;
    Place(parent, node);
    if (Sorted())
        SortChildren(parent);
    return node;
}

TreeDataNode* CTreeData::InsertNodeAfter(TreeDataNode* sibling, const Device_Tree_Item& item)
{
    if (!sibling)
        sibling = m_pRootNode;
    if (!sibling)
        return nullptr;
    if (!sibling->pParent)
        return AppendNode(sibling, item);
    TreeDataNode* node = new TreeDataNode();
    node->pItem = CopyTreeItem(item);
    node->pParent = sibling->pParent;
    node->pPrevSibling = sibling;
    node->pNextSibling = sibling->pNextSibling;
    if (sibling->pNextSibling)
        sibling->pNextSibling->pPrevSibling = node;
    sibling->pNextSibling = node;
    if (Sorted())
        SortChildren(sibling);
    return node;
}

void CTreeData::Unlink(TreeDataNode* node)
{
    if (node->pPrevSibling)
        node->pPrevSibling->pNextSibling = node->pNextSibling;
    else if (node->pParent)
        node->pParent->pFirstChild = node->pNextSibling;
    if (node->pNextSibling)
        node->pNextSibling->pPrevSibling = node->pPrevSibling;
    node->pParent = node->pNextSibling = node->pPrevSibling = nullptr;
}

int CTreeData::RemoveNode(TreeDataNode* node)
{
    if (!node || !m_pRootNode || !Contains(node))
        return -1;
    if (node == m_pRootNode)
        m_pRootNode = nullptr;
    else
        Unlink(node);
    Free(node);
    return 0;
}

int CTreeData::MoveNode(TreeDataNode* node, TreeDataNode* hint, TreeDataNode* parent)
{
    if (!parent || !node || node == m_pRootNode || (hint && hint->pParent != parent))
        return -1;
    for (TreeDataNode* p = parent; p; p = p->pParent) {
        if (p == node)
            return -1; // not under itself
    }
    Unlink(node);
    Place(parent, node);
    if (Sorted())
        SortChildren(parent);
    return 0;
}

bool CTreeData::Less(const Device_Tree_Item& a, const Device_Tree_Item& b) const
{
    if (m_nSortType == 2)
        return a.nSortValue < b.nSortValue;
    if (m_nSortType == 3)
        return IsChannelItemType(a.nType) && IsChannelItemType(b.nType) && a.nType < b.nType;
    const bool devA = IsDeviceItemType(a.nType), devB = IsDeviceItemType(b.nType);
    if (m_nSortType == 1 && devA != devB)
        return !devA; // non-devices first, whatever the order
    if (devA && devB && m_nDevSortMode != 1) {
        long pa[4], pb[4];
        AddressParts(static_cast<const Device_Tree_Item_Dev&>(a).strIp, pa);
        AddressParts(static_cast<const Device_Tree_Item_Dev&>(b).strIp, pb);
        for (int i = 0; i < 4; ++i) {
            if (pa[i] != pb[i])
                return pa[i] < pb[i];
        }
        return false;
    }
    const std::string ka = SortKey(a.strName), kb = SortKey(b.strName);
    return std::lexicographical_compare(ka.begin(), ka.end(), kb.begin(), kb.end(),
                                        [](char x, char y) { return (unsigned char)x < (unsigned char)y; });
}

void CTreeData::SortChildren(TreeDataNode* node)
{
    if (!node || !node->pItem || IsChannelItemType(node->pItem->nType))
        return;
    const bool ascending = m_nSortOrder == 1;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (TreeDataNode* c = node->pFirstChild; c && c->pNextSibling; c = c->pNextSibling) {
            TreeDataNode* n = c->pNextSibling;
            if (IsChannelItemType(c->pItem->nType) || IsChannelItemType(n->pItem->nType))
                break;
            bool swap = ascending ? Less(*n->pItem, *c->pItem) : Less(*c->pItem, *n->pItem);
            // A non-device stays before a device in both orders under sort by name.
            if (m_nSortType == 1 && !ascending &&
                IsDeviceItemType(c->pItem->nType) != IsDeviceItemType(n->pItem->nType))
                swap = IsDeviceItemType(c->pItem->nType);
            if (!swap)
                continue;
            // Swap c and n in the sibling chain.
            TreeDataNode* before = c->pPrevSibling;
            TreeDataNode* after = n->pNextSibling;
            if (before)
                before->pNextSibling = n;
            else
                node->pFirstChild = n;
            n->pPrevSibling = before;
            n->pNextSibling = c;
            c->pPrevSibling = n;
            c->pNextSibling = after;
            if (after)
                after->pPrevSibling = c;
            c = n;
            swapped = true;
        }
    }
}

void CTreeData::SortAll()
{
    struct Walk {
        CTreeData* tree;
        void operator()(TreeDataNode* n)
        {
            tree->SortChildren(n);
            for (TreeDataNode* c = n->pFirstChild; c; c = c->pNextSibling)
                (*this)(c);
        }
    };
    if (m_pRootNode)
        Walk{this}(m_pRootNode);
}

void CTreeData::SetItem(TreeDataNode* node, const Device_Tree_Item& values)
{
    if (node && node->pItem)
        SetTreeItem(*node->pItem, values);
}

} // namespace Wyn
