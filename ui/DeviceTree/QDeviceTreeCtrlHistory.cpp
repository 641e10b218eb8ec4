// The history tree of the tree control: its title, its limit and its entries.
#include <algorithm>

#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/TreeIconTable.h"

namespace Wyn {

void QDeviceTreeCtrl::SetHistoryTitle(const QString& title)
{
    m_strHistory = title;
    ApplyHistoryOptions();
}

void QDeviceTreeCtrl::SetMaxHistory(int max)
{
    m_nMaxHistory = std::max(1, max);
    ApplyHistoryOptions();
}

void QDeviceTreeCtrl::ClearHistoryItems()
{
    TreeItem* top = GetRootItem();
    if (m_nTreeType != 3 || !top)
        return;
    while (top->childCount() > 0)
        RemoveItem(top->child(top->childCount() - 1));
}

TreeItem* QDeviceTreeCtrl::InsertHistoryItem(const NodeTypeMask& kind, const QString& name, const QString& id,
                                             int status, int unitType, int channelNo)
{
    TreeItem* top = GetRootItem();
    if (m_nTreeType != 3 || !top)
        return nullptr;
    auto* item = new TreeItem(this, top);
    item->setData(0, name);
    item->SetName(name);
    item->SetTypeMask(kind);
    item->SetStatus(status);
    item->SetId(id);
    item->SetUnitType(unitType);
    item->SetChnlNo(channelNo);
    item->setIcon(0, GetTreeIcon(kind, status, m_nIconFlags));
    Model()->BeginInsertRows(top, 0, 0);
    top->insertChild(0, item);
    Model()->EndInsertRows();
    m_mapIdItem.insert(id, item);
    while (top->childCount() > m_nMaxHistory)
        RemoveItem(top->child(top->childCount() - 1));
    ExpandToItem(top);
    return item;
}

bool QDeviceTreeCtrl::IsHistoryFull(int n) const
{
    TreeItem* top = GetRootItem();
    return !top || m_nMaxHistory < top->childCount() + n;
}

void QDeviceTreeCtrl::ApplyHistoryOptions()
{
    TreeItem* top = GetRootItem();
    if (m_nTreeType != 3 || !top)
        return;
    if (!m_strHistory.isEmpty() && top->setData(0, m_strHistory))
        RefreshItem(top);
    while (top->childCount() > m_nMaxHistory)
        RemoveItem(top->child(0));
}

} // namespace Wyn
