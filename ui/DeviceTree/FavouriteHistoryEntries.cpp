// Favourites renamed and history entries put in and taken out.
#include "ui/DeviceTree/FavouriteHistoryEntries.h"

#include <algorithm>

#include "ui/DeviceTree/FavouriteRules.h"
#include "ui/DeviceTree/TreeIconTable.h"
#include "ui/DeviceTree/TreeIdIndex.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeModel.h"

namespace Wyn {

FavouriteHistoryEntries::FavouriteHistoryEntries(TreeIdIndex& ids, const int& iconFlags, QTreeCtrlEx* view,
                                                 TreeModel* model)
    : m_ids(ids), m_iconFlags(iconFlags), m_view(view), m_model(model)
{
}

QString FavouriteHistoryEntries::Rename(TreeItem* item, TreeItem* top, const QString& name, bool* changed)
{
    if (!item || item == top)
        return QStringLiteral("-");
    const QString refusal = FavouriteRules::NameRefusal(name);
    if (!refusal.isEmpty())
        return refusal;
    if (name == item->GetName())
        return QString();
    item->SetName(name);
    if (item->setData(0, name) && relabelled)
        relabelled(item);
    if (changed)
        *changed = true;
    return QString();
}

void FavouriteHistoryEntries::ClearItems(TreeItem* root)
{
    if (!root || !remove)
        return;
    while (root->childCount() > 0)
        remove(root->child(root->childCount() - 1));
}

TreeItem* FavouriteHistoryEntries::InsertFirst(TreeItem* root, int most, const NodeTypeMask& kind, const QString& name,
                                               const QString& id, int status, int unitType, int channelNo)
{
    if (!root)
        return nullptr;
    auto* item = new TreeItem(m_view, root);
    item->setData(0, name);
    item->SetName(name);
    item->SetTypeMask(kind);
    item->SetStatus(status);
    item->SetId(id);
    item->SetUnitType(unitType);
    item->SetChnlNo(channelNo);
    item->setIcon(0, GetTreeIcon(kind, status, m_iconFlags));
    m_model->BeginInsertRows(root, 0, 0);
    root->insertChild(0, item);
    m_model->EndInsertRows();
    m_ids.insert(item);
    while (remove && root->childCount() > std::max(1, most))
        remove(root->child(root->childCount() - 1));
    return item;
}

void FavouriteHistoryEntries::ApplyOptions(TreeItem* root, const QString& title, int most)
{
    if (!root)
        return;
    if (!title.isEmpty() && root->setData(0, title) && relabelled)
        relabelled(root);
    while (remove && root->childCount() > most)
        remove(root->child(0));
}

} // namespace Wyn
