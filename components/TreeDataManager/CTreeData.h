#pragma once
// The tree container: nodes owning copies of their items, placement of
// departments before everything else, and sorting of children.
#include "components/TreeDataManager/TreeItems.h"

namespace Wyn {

struct TreeDataNode {
    Device_Tree_Item* pItem = nullptr;
    TreeDataNode* pParent = nullptr;
    TreeDataNode* pFirstChild = nullptr;
    TreeDataNode* pNextSibling = nullptr;
    TreeDataNode* pPrevSibling = nullptr;
};

class CTreeData {
public:
    CTreeData() = default;
    virtual ~CTreeData();
    CTreeData(const CTreeData&) = delete;
    CTreeData& operator=(const CTreeData&) = delete;

    TreeDataNode* Root() const { return m_pRootNode; }
    TreeDataNode* AppendNode(TreeDataNode* parent, const Device_Tree_Item& item);
    TreeDataNode* InsertNodeAfter(TreeDataNode* sibling, const Device_Tree_Item& item);
    int RemoveNode(TreeDataNode* node);
    int MoveNode(TreeDataNode* node, TreeDataNode* hint, TreeDataNode* parent);
    void SortChildren(TreeDataNode* node);
    void SortAll();
    void SetItem(TreeDataNode* node, const Device_Tree_Item& values);
    bool Contains(const TreeDataNode* node) const;

    int m_nSortType = -1;
    int m_nSortOrder = -1;
    int m_nDevSortMode = 1;

private:
    bool Sorted() const { return m_nSortType != -1 && m_nSortOrder != -1; }
    void Place(TreeDataNode* parent, TreeDataNode* node);
    void Unlink(TreeDataNode* node);
    bool Less(const Device_Tree_Item& a, const Device_Tree_Item& b) const;
    static void Free(TreeDataNode* node);

    TreeDataNode* m_pRootNode = nullptr;
};

} // namespace Wyn
