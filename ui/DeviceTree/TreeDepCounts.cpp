// Department counts and the labels that show them.
#include "ui/DeviceTree/TreeDepCounts.h"

#include <vector>

#include "ui/DeviceTree/TreeCtrlOptions.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeItemRules.h"

namespace Wyn {

QString TreeDepCounts::CountLabel(const QString& name, const DepCount& c)
{
    return QStringLiteral("%1 (%2/%3)").arg(name).arg(c.online).arg(c.total);
}

void TreeDepCounts::Add(TreeItem* dep)
{
    m_map[dep] = DepCount();
    Relabel(dep);
}

void TreeDepCounts::ForgetSubtree(TreeItem* item)
{
    if (!item)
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

void TreeDepCounts::Relabel(TreeItem* dep)
{
    const DepCount c = m_map.value(dep);
    const QString label = m_options.m_bShowCount ? CountLabel(dep->GetName(), c) : dep->GetName();
    if (dep->setData(0, label) && relabelled)
        relabelled(dep);
}

void TreeDepCounts::RelabelAll()
{
    for (auto it = m_map.begin(); it != m_map.end(); ++it)
        Relabel(it.key());
}

void TreeDepCounts::CountDevice(TreeItem* device, int sign)
{
    for (TreeItem* a = device->parent(); a && a != m_root; a = a->parent()) {
        if (!IsDepartmentKindItem(a))
            continue;
        DepCount& c = m_map[a];
        c.total += sign;
        if (device->GetStatus() & 0x1)
            c.online += sign;
        Relabel(a);
        if (totalChanged)
            totalChanged(a);
    }
}

void TreeDepCounts::TakeBack(TreeItem* item)
{
    std::vector<TreeItem*> stack{item};
    while (!stack.empty()) {
        TreeItem* i = stack.back();
        stack.pop_back();
        if (CountsAsDevice(i))
            CountDevice(i, -1);
        for (TreeItem* c : i->children())
            stack.push_back(c);
    }
}

void TreeDepCounts::RaiseOnline(TreeItem* from, bool online)
{
    for (TreeItem* a = from->parent(); a && a != m_root; a = a->parent()) {
        if (!IsDepartmentKindItem(a))
            continue;
        m_map[a].online += online ? 1 : -1;
        Relabel(a);
    }
}

void TreeDepCounts::CountInBuild(Map& counts, TreeItem* from, int status, int sign)
{
    for (TreeItem* a = from->parent(); a; a = a->parent()) {
        if (!IsDepartmentKindItem(a))
            continue;
        DepCount& c = counts[a];
        c.total += sign;
        if (status & 0x1)
            c.online += sign;
    }
}

void TreeDepCounts::ShowCounts(Map& counts) const
{
    if (!m_options.m_bShowCount)
        return;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        it.key()->setData(0, CountLabel(it.key()->GetName(), it.value()));
}

} // namespace Wyn
