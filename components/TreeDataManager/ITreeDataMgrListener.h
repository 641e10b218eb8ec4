#pragma once
// What the tree data manager tells its tree control; nodes are the manager's.

namespace Wyn {

struct TreeDataNode;

class ITreeDataMgrListener {
public:
    virtual void OnItemStateChange(TreeDataNode* node, bool changed) = 0;
    virtual void OnItemDelete(TreeDataNode* node) = 0;
    virtual void OnItemInsert(TreeDataNode* node, TreeDataNode* parent, TreeDataNode* prev) = 0;
    virtual void OnItemModify(TreeDataNode* node) = 0;
    virtual void OnTreeReset(int a, int b) = 0;
    virtual void OnReserved5() {}
    virtual void OnFavoriteReload() = 0;
    virtual void OnTreeReload() = 0;
    virtual void OnItemMove(TreeDataNode* node, TreeDataNode* parent, TreeDataNode* after) = 0;
    virtual void OnDeviceInsert(TreeDataNode* node, TreeDataNode* parent, TreeDataNode* prev) = 0;
    virtual void OnFavoriteChange() = 0;

protected:
    ~ITreeDataMgrListener() = default;
};

} // namespace Wyn
