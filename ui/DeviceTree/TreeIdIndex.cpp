// The id index of a tree's items.
#include "ui/DeviceTree/TreeIdIndex.h"

#include <vector>

#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeItemRules.h"

namespace Wyn {

TreeItem* TreeIdIndex::FirstItemOfId(const QString& id) const
{
    const QList<TreeItem*> all = m_hash.values(id);
    return all.isEmpty() ? nullptr : all.last(); // values() lists the latest insert first
}

TreeItem* TreeIdIndex::DepartmentOfId(const QString& id) const
{
    TreeItem* found = nullptr;
    for (TreeItem* i : m_hash.values(id))
        found = found ? found : (IsDepartmentKindItem(i) ? i : nullptr);
    return found;
}

void TreeIdIndex::Forget(TreeItem* item)
{
    if (item)
        m_hash.remove(item->GetId(), item);
}

void TreeIdIndex::ForgetSubtree(TreeItem* item, const std::function<void(TreeItem*)>& also)
{
    if (!item)
        return;
    std::vector<TreeItem*> stack{item};
    while (!stack.empty()) {
        TreeItem* i = stack.back();
        stack.pop_back();
        m_hash.remove(i->GetId(), i);
        if (also)
            also(i);
        for (TreeItem* c : i->children())
            stack.push_back(c);
    }
}

} // namespace Wyn
