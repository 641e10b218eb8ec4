#pragma once
// What the favourites and history trees refuse and write: the refusals of
// new entries, names and drops, with their messages, and the history
// document that a history tree hands to the worker.
#include <QString>
#include <string>

#include "qbx/DXml.h"
#include "ui/DeviceTree/NodeTypeMask.h"

namespace Wyn {

class TreeItem;

class FavouriteRules {
public:
    // Deepest folder level below the favourites root.
    static const int kMaxLevel = 10;

    // Why an entry of that kind and id cannot go under the current item;
    // empty when it can.
    static QString AddRefusal(TreeItem* current, const NodeTypeMask& kind, const QString& id);
    // Why a name cannot be a favourites name; empty when it can.
    static QString NameRefusal(const QString& name);
    // Why the dragged item cannot move into the target in a tree of that
    // type; "-" for a drop that is quietly dropped, empty when allowed.
    static QString DropRefusal(int treeType, TreeItem* dragged, TreeItem* target);
    // Whether a channel, device or department with the dragged item's id is already in the folder.
    static bool ContainsId(TreeItem* dragged, TreeItem* folder);
    // The history document of the entries under the root, as text.
    static std::string HistoryDocument(TreeItem* root);
    // A favourites or history document begun: the declaration and the first
    // element of that name, of version 311 and type 4.
    static pugi::xml_node BeginDocument(pugi::xml_document& doc, const char* name);
};

} // namespace Wyn
