#pragma once
// The favourites text in its versioned layout: "Favourite" elements, folders
// of type 1 with "id" and "name", channel entries of type 3 with "id", and the
// version root of type 4. Read into the document of the older layout, so that
// both layouts reach the tree data manager alike.
#include <string>

class XMLHistoryDoc;

namespace Zqo {
class DGroupParser;
}

namespace Wyn {

// Whether the text parses and its first element is a "Favourite" element.
bool IsVersionedFavouritesText(const std::string& text);
// Fills into (cleared first) from the text; names, kinds and numbers of the
// channel entries come from the store. False when the text is not of that layout.
bool ReadVersionedFavourites(const std::string& text, XMLHistoryDoc& into, Zqo::DGroupParser* store);

} // namespace Wyn
