#include "components/TreeDataManager/VersionedFavourites.h"

#include <cstring>

#include "components/TreeDataManager/ShowMask.h"
#include "components/TreeDataManager/TreeItems.h"
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "model/XMLHistoryDoc.h"
#include "qbx/DXml.h"

namespace Wyn {

namespace {

// Folders nested deeper than this are not read.
const int kMaxDepth = 256;

bool Parse(const std::string& text, pugi::xml_document& doc)
{
    return !text.empty() && doc.load_buffer(text.data(), text.size()) &&
           std::strcmp(doc.document_element().name(), "Favourite") == 0;
}

struct Entry {
    std::string name;
    int itemType = TREE_ITEM_ENCODER_0;
    int channelNo = 0;
};

Entry EntryOf(const char* id, Zqo::DGroupParser* store)
{
    Entry e;
    if (!store)
        return e;
    const int unit = store->GetChnlUnitType(id);
    Zqo::EncChannelInfo c;
    if (unit == 1 && store->GetChnlInfo(&c, id) == 0) {
        e.name = c.strName.c_str();
        const int camera = c.nCameraType >= 0 && c.nCameraType <= 2 ? c.nCameraType : 0;
        e.itemType = TREE_ITEM_ENCODER_0 + camera;
        e.channelNo = c.nChannelIndex;
    } else if (UnitItemType(unit) >= 0) {
        e.itemType = UnitItemType(unit);
    }
    return e;
}

template <class Into>
void ReadEntries(pugi::xml_node node, Into& into, Zqo::DGroupParser* store, int depth)
{
    for (; node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        const char* id = node.attribute("id").as_string("");
        switch (node.attribute("type").as_int(0)) {
        case 1: {
            XMLDirectory* dir = into.AddDirectory(node.attribute("name").as_string(""), 1, id);
            if (dir && depth < kMaxDepth)
                ReadEntries(node.first_child(), *dir, store, depth + 1);
            break;
        }
        case 3: {
            if (!*id)
                break;
            const Entry e = EntryOf(id, store);
            into.AddFavorite(e.name.c_str(), 2, id, e.itemType, e.channelNo);
            break;
        }
        case 4:
            // The version root; a writer that nests the entries puts them inside it.
            if (depth == 0)
                ReadEntries(node.first_child(), into, store, depth + 1);
            break;
        default: break;
        }
    }
}

} // namespace

bool IsVersionedFavouritesText(const std::string& text)
{
    pugi::xml_document doc;
    return Parse(text, doc);
}

bool ReadVersionedFavourites(const std::string& text, XMLHistoryDoc& into, Zqo::DGroupParser* store)
{
    pugi::xml_document doc;
    if (!Parse(text, doc))
        return false;
    into.Clear();
    ReadEntries(doc.first_child(), into, store, 0);
    return true;
}

} // namespace Wyn
