#pragma once
// Favourites and history entries changed in place: renaming, entries put first, trimming, the root's title.
#include <QString>
#include <functional>

#include "ui/DeviceTree/NodeTypeMask.h"

namespace Wyn {

class QTreeCtrlEx;
class TreeIdIndex;
class TreeItem;
class TreeModel;

class FavouriteHistoryEntries {
public:
    // Items are made for the view (null: none), indexed in ids and announced to the model.
    FavouriteHistoryEntries(TreeIdIndex& ids, const int& iconFlags, QTreeCtrlEx* view, TreeModel* model);

    // Takes an item with its subtree out of the tree (rows, index and counts).
    std::function<void(TreeItem*)> remove;
    // Told of an item whose label changed (to repaint it).
    std::function<void(TreeItem*)> relabelled;

    // A favourites item (not the top item) renamed: the refusal message, "-"
    // for no item or the top item, empty when renamed; *changed set when the
    // name is a new one.
    QString Rename(TreeItem* item, TreeItem* top, const QString& name, bool* changed);
    // Every entry under the history root removed, the last first.
    void ClearItems(TreeItem* root);
    // A channel entry put first under the history root, the last entries
    // going beyond the most shown; the entry.
    TreeItem* InsertFirst(TreeItem* root, int most, const NodeTypeMask& kind, const QString& name, const QString& id,
                          int status, int unitType, int channelNo);
    // The history root labelled with the title (unless empty) and its oldest
    // entries going beyond the most shown.
    void ApplyOptions(TreeItem* root, const QString& title, int most);

private:
    TreeIdIndex& m_ids;
    const int& m_iconFlags;
    QTreeCtrlEx* m_view;
    TreeModel* m_model;
};

} // namespace Wyn
