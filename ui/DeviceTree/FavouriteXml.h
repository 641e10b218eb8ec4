#pragma once
// Versions and node types of the favourites and history documents: the
// version test, the version-311 roots and the re-typing against the store.
#include <string>

#include "model/DGroupParser.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"

namespace Wyn {

// Version of the node's first child of type 4 (0 when it has none), 310 when no child has type 4.
int GetFavouriteVersion(pugi::xml_node node);
int GetFavouriteVersion(const char* text);
// kind 1 appends a "Favourite" root, 2 a "History" root, then re-types the document.
void AppendFavouriteRoot(pugi::xml_document& doc, Zqo::DGroupParser* store, int kind);
void AppendHistoryRoot(pugi::xml_node node, Zqo::DGroupParser* store);
int UpgradeFavouriteText(const char* text, Zqo::DGroupParser* store, qbx::DStr& out);
// Whether the text is a favourites file as the server keeps it (and Export
// writes it); why not, when it is not.
bool IsFavouritesFileText(const char* text, std::string* why);
// The node, its following siblings and their descendants: devices get type 2,
// encoder channels 3, old folders (type 4 without version) 1.
void TypeFavouriteNodes(pugi::xml_node node, Zqo::DGroupParser* store);

} // namespace Wyn
