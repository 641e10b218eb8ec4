// An item's new status with its icon and the online counts above it.
#include "ui/DeviceTree/TreeStatusChange.h"

#include "ui/DeviceTree/TreeDepCounts.h"
#include "ui/DeviceTree/TreeIconTable.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeItemRules.h"

namespace Wyn {

void TreeStatusChange::Set(TreeItem* item, int status) const
{
    const int old = item->GetStatus();
    item->SetStatus(status);
    item->setIcon(0, GetTreeIcon(item->GetTypeMask(), status, m_iconFlags));
    if (repaint)
        repaint(item);
    if (m_treeType == 1 && ((old ^ status) & 0x1) && CountsAsDevice(item))
        m_counts.RaiseOnline(item, status & 0x1);
}

} // namespace Wyn
