// The organisation document. The first byte picks the path:
// - even: the input is loaded into the store and written, three times over;
//   oracle: the second and third writes are the same text.
// - odd: the input is the device part of a document made large enough to be
//   parsed in pieces; oracle: when the split parse succeeds, its outer
//   document and its device runs print as one parse of the whole text does,
//   and so do the runs parsed one after the other when they all parse.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "model/ZqoImp.h"
#include "model/ZqoSplitParse.h"

namespace {

std::string Saved(const std::string& text)
{
    Zqo::ZqoImp store;
    std::string buffer(text);
    if (store.LoadBuffer(&buffer[0], int(buffer.size()), 0) != 0)
        return std::string();
    qbx::DStr out;
    store.SaveToString(out);
    return out.str();
}

// Departments are looked up by code when read, so a document that holds one
// code twice merges them differently at each reading; a server never sends
// one, and the oracle leaves them out.
bool CodesAreUnique(const std::string& text)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size()))
        return false;
    std::set<std::string> codes;
    for (const pugi::xpath_node& d : doc.select_nodes("//Department"))
        if (!codes.insert(d.node().attribute("coding").value()).second)
            return false;
    return true;
}

// A written document may change once more when read (a missing device
// status is written as 0 and read back as offline); after that it stays.
void RoundTrip(const std::string& text)
{
    const std::string once = Saved(text);
    if (once.empty() || !CodesAreUnique(once))
        return;
    const std::string twice = Saved(once);
    if (twice.empty() || Saved(twice) != twice)
        abort();
}

struct Writer : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

std::string Children(const pugi::xml_node& parent)
{
    Writer w;
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling())
        n.print(w, "", pugi::format_raw);
    return w.text;
}

void Split(const std::string& part)
{
    if (part.empty())
        return;
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Organization><Department coding=\"001\"/><Devices>";
    while (text.size() < Zqo::ZqoSplitParse::MIN_SPLIT_BYTES + 64)
        text += part;
    text += "</Devices></Organization>\n";
    Zqo::ZqoSplitParse split, streamed;
    const bool pieces = split.Parse(text.data(), text.size(), 4);
    std::string inTurn;
    const bool runs = streamed.ParseOuter(text.data(), text.size()) &&
                      streamed.ReadRuns([&inTurn](pugi::xml_node run) { inTurn += Children(run); });
    if (!pieces && !runs)
        return;
    pugi::xml_document whole;
    if (!whole.load_buffer(text.data(), text.size()))
        abort();
    pugi::xml_node wholeDevices = whole.child("Organization").child("Devices");
    const std::string devices = Children(wholeDevices);
    if (runs && inTurn != devices)
        abort();
    std::string inPieces;
    for (const pugi::xml_node& list : split.DeviceLists())
        inPieces += Children(list);
    if (pieces && inPieces != devices)
        abort();
    while (wholeDevices.first_child())
        wholeDevices.remove_child(wholeDevices.first_child());
    const std::string outer = Children(whole);
    if ((pieces && Children(split.Outer()) != outer) || (runs && Children(streamed.Outer()) != outer))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1)
        Split(text);
    else
        RoundTrip(text);
    return 0;
}
