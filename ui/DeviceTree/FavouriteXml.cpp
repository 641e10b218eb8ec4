#include "ui/DeviceTree/FavouriteXml.h"

#include "components/TreeDataManager/VersionedFavourites.h"
#include "model/ChannelInfo.h"
#include "model/DeviceInfo.h"
#include "model/XMLHistoryDoc.h"

namespace Wyn {

int GetFavouriteVersion(pugi::xml_node node)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && c.attribute("type").as_int(0) == 4)
            return c.attribute("version").as_int(0);
    return 310;
}

int GetFavouriteVersion(const char* text)
{
    pugi::xml_document doc;
    if (text)
        doc.load_string(text, pugi::parse_default);
    return GetFavouriteVersion(doc);
}

namespace {

void AppendRoot(pugi::xml_node parent, const char* name)
{
    pugi::xml_node root = parent.append_child(name);
    root.append_attribute("version").set_value(311);
    root.append_attribute("type").set_value(4);
}

} // namespace

void AppendFavouriteRoot(pugi::xml_document& doc, Zqo::DGroupParser* store, int kind)
{
    if (kind == 1)
        AppendRoot(doc, "Favourite");
    else if (kind == 2)
        AppendRoot(doc, "History");
    TypeFavouriteNodes(doc, store);
}

void AppendHistoryRoot(pugi::xml_node node, Zqo::DGroupParser* store)
{
    AppendRoot(node, "History");
    TypeFavouriteNodes(node, store);
}

int UpgradeFavouriteText(const char* text, Zqo::DGroupParser* store, qbx::DStr& out)
{
    pugi::xml_document doc;
    if (text)
        doc.load_string(text, pugi::parse_default);
    AppendFavouriteRoot(doc, store, 1);
    pugi::xml_string_writer w;
    doc.save(w, "\t", pugi::format_indent, pugi::encoding_auto);
    out = w.result;
    return 0;
}

bool IsFavouritesFileText(const char* text, std::string* why)
{
    if (!text || !*text) {
        if (why)
            *why = "empty";
        return false;
    }
    XMLHistoryDoc probe;
    if (probe.ParseString(text) == 0 || IsVersionedFavouritesText(text))
        return true;
    if (why)
        *why = probe.GetLastErrorText();
    return false;
}

void TypeFavouriteNodes(pugi::xml_node node, Zqo::DGroupParser* store)
{
    if (!store)
        return;
    // The node itself, its following siblings and their descendants; a
    // document or text node has no id and only passes on to its children.
    for (; node; node = node.next_sibling()) {
        const char* id = node.attribute("id").as_string("");
        pugi::xml_attribute type = node.attribute("type");
        Zqo::DeviceInfo device;
        qbx::DStr devId;
        if (store->GetDeviceInfo(&device, id) == 0) {
            if (type)
                type.set_value(2);
            TypeFavouriteNodes(node.first_child(), store);
            continue;
        }
        if (store->GetDevIdOfChnl(id, devId) == 0 && store->GetDeviceInfo(&device, devId.c_str()) == 0) {
            Zqo::EncChannelInfo c;
            if (type && store->GetChnlUnitType(id) == 1 && store->GetChnlInfo(&c, id) == 0)
                type.set_value(3);
            continue;
        }
        if (*id && !node.attribute("version") && type && type.as_int(0) == 4)
            type.set_value(1);
        TypeFavouriteNodes(node.first_child(), store);
    }
}

} // namespace Wyn
