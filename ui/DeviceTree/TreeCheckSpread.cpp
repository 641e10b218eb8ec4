// The checked items of a tree and the spreading of checks.
#include "ui/DeviceTree/TreeCheckSpread.h"

#include <vector>

#include "ui/DeviceTree/TreeItem.h"

namespace Wyn {

void TreeCheckSpread::ForgetSubtree(TreeItem* item)
{
    if (!item || m_map.isEmpty())
        return;
    std::vector<TreeItem*> stack{item};
    while (!stack.empty()) {
        TreeItem* i = stack.back();
        stack.pop_back();
        m_map.remove(i);
        for (TreeItem* c : i->children())
            stack.push_back(c);
    }
}

void TreeCheckSpread::Mark(TreeItem* item, bool checked)
{
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    if (checked)
        m_map.insert(item, item->GetId());
    else
        m_map.remove(item);
    if (marked)
        marked(item);
}

bool TreeCheckSpread::Toggled(TreeItem* item)
{
    const bool checked = item->checkState(0) == Qt::Checked;
    if (m_map.contains(item) == checked)
        return false;
    if (checked)
        m_map.insert(item, item->GetId());
    else
        m_map.remove(item);
    return true;
}

void TreeCheckSpread::SpreadDown(TreeItem* item, bool checked)
{
    for (TreeItem* c : item->children()) {
        Mark(c, checked);
        SpreadDown(c, checked);
    }
}

void TreeCheckSpread::SpreadUp(TreeItem* item)
{
    // Up to the top item: the invisible root's child.
    for (TreeItem* i = item; i && i->parent() && i->parent() != m_root; i = i->parent()) {
        TreeItem* p = i->parent();
        bool anyUnchecked = false;
        for (TreeItem* c : p->children())
            anyUnchecked = anyUnchecked || c->checkState(0) != Qt::Checked;
        if (anyUnchecked) {
            if (p->checkState(0) != Qt::Checked)
                return;
            Mark(p, false);
        } else if (p->checkState(0) != Qt::Checked) {
            Mark(p, true);
        }
    }
}

} // namespace Wyn
