// The organisation document. The first byte picks the path:
// - 0 modulo 4: the input is loaded into the store and written, three times
//   over; oracle: the second and third writes are the same text.
// - 2 modulo 4: the input is the text around the device part (department
//   trees before it, then after a zero byte the rights) of a document whose
//   device table is read in runs; oracle: loaded on one thread (where the run
//   scanner reads that text) it loads, or fails, and writes as when it is
//   parsed in pieces on several threads.
// - 1 modulo 4: the input is the device part of a document made large enough
//   to be parsed in pieces; oracle: when the split parse succeeds, its outer
//   document and its device runs print as one parse of the whole text does,
//   and so do the runs parsed one after the other when they all parse, and
//   the runs scanned or parsed in turn hold the elements of the whole parse.
// - 3 modulo 4: the input is one run of device elements; oracle: when the
//   run scanner takes it, pugixml parses it to the same elements, and the
//   devices read from either write the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "model/ZqoDevMgr.h"
#include "model/ZqoElemTree.h"
#include "model/ZqoId.h"
#include "model/ZqoImp.h"
#include "model/ZqoParallel.h"
#include "model/ZqoRunScanner.h"
#include "model/ZqoSplitParse.h"
#include "qbx/DStr.h"

namespace {

// The text as the store writes it (kept as written: a megabyte copied out
// of it costs fresh pages), empty when the store does not load it.
qbx::DStr Saved(const std::string& text, int* result = nullptr)
{
    Zqo::ZqoImp store;
    static std::string buffer;
    buffer.assign(text);
    const int rc = store.LoadBuffer(&buffer[0], int(buffer.size()), 0);
    if (result)
        *result = rc;
    qbx::DStr out;
    if (rc == 0)
        store.SaveToString(out);
    return out;
}

// Departments are looked up by code when read, so a document that holds one
// code twice merges them differently at each reading; a server never sends
// one, and the oracle leaves them out.
bool CodesAreUnique(const pugi::xml_document& doc)
{
    std::set<std::string> codes;
    for (const pugi::xpath_node& d : doc.select_nodes("//Department"))
        if (!codes.insert(d.node().attribute("coding").value()).second)
            return false;
    return true;
}

// Ids of one set are told apart by their '$' numbers, and an id whose
// numbers run out first counts as the same as a longer one: a set that
// holds both (x$1$0 beside x$1$0$4) merges them differently at each
// reading. A server never sends one; the oracle leaves them out.
bool IdsAreDistinct(const pugi::xml_document& doc)
{
    for (const pugi::xpath_node& p : doc.select_nodes("//*[*[@id]]")) {
        std::vector<pugi::xml_node> members;
        for (pugi::xml_node c = p.node().first_child(); c; c = c.next_sibling())
            if (c.attribute("id"))
                members.push_back(c);
        for (size_t i = 0; i < members.size(); ++i)
            for (size_t j = i + 1; j < members.size(); ++j) {
                const std::string_view a = members[i].attribute("id").value();
                const std::string_view b = members[j].attribute("id").value();
                if (a != b && !Zqo::NodeIdLess(a, b) && !Zqo::NodeIdLess(b, a))
                    return false;
            }
    }
    return true;
}

// Parsed in place in a copy kept from input to input (fresh pages for a
// megabyte cost more than the parse): doc holds until the next call.
bool Parses(const std::string& text, pugi::xml_document& doc)
{
    static std::string copy;
    copy.assign(text);
    return bool(doc.load_buffer_inplace(&copy[0], copy.size()));
}

// A written document may change once more when read (a missing device
// status is written as 0 and read back as offline); after that it stays.
void RoundTrip(const std::string& text)
{
    const qbx::DStr once = Saved(text);
    pugi::xml_document doc;
    if (once.empty() || !Parses(once.str(), doc) || !CodesAreUnique(doc) || !IdsAreDistinct(doc))
        return;
    const qbx::DStr twice = Saved(once.str());
    if (twice.empty() || !(Saved(twice.str()) == twice))
        abort();
}

// A device table large enough to be read in runs.
const std::string& DeviceTable()
{
    static const std::string table = [] {
        // Few devices with long names: the runs are large, the store small.
        const std::string name(4000, 'D');
        std::string t = "<Devices>";
        for (int id = 1000001; t.size() < Zqo::ZqoSplitParse::MIN_SPLIT_BYTES + 64; ++id)
            t += "<Device id=\"" + std::to_string(id) + "\" name=\"" + name + "\" type=\"1\"/>";
        return t + "</Devices>";
    }();
    return table;
}

// The outer text read by the run scanner on one thread, and by pugixml when
// the document is parsed in pieces on several.
void Outer(const std::string& outer)
{
    const size_t cut = std::min(outer.find('\0'), outer.size());
    // Documents of a megabyte: one buffer kept from input to input, not fresh pages each time.
    static std::string text;
    text.assign("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Organization>");
    text.append(outer, 0, cut).append(DeviceTable());
    text.append(outer, std::min(cut + 1, outer.size())).append("</Organization>\n");
    pugi::xml_document doc;
    if (!Parses(text, doc) || !CodesAreUnique(doc))
        return;
    int scannedRc = 0, piecesRc = 0;
    Zqo::SetLoadThreadLimit(1);
    const qbx::DStr scanned = Saved(text, &scannedRc);
    Zqo::SetLoadThreadLimit(4);
    const qbx::DStr pieces = Saved(text, &piecesRc);
    Zqo::SetLoadThreadLimit(0);
    if (scannedRc != piecesRc || !(scanned == pieces))
        abort();
}

struct Writer : pugi::xml_writer {
    explicit Writer(std::string& out) : text(out) {}
    std::string& text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// Appends the children of parent as text to out.
void Children(const pugi::xml_node& parent, std::string& out)
{
    Writer w(out);
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling())
        n.print(w, "", pugi::format_raw);
}

std::string Children(const pugi::xml_node& parent)
{
    std::string out;
    Children(parent, out);
    return out;
}

// Every element below root with its attributes, one line each, by depth.
void Dump(const Zqo::ZqoElem& e, int depth, std::string& out)
{
    for (Zqo::ZqoElem c = e.FirstChild(); c; c = c.Next()) {
        out.append(size_t(depth), ' ').append(c.Name());
        for (const Zqo::ZqoElemAttr* a = c.AttrBegin(); a != c.AttrEnd(); ++a)
            out.append(" [").append(a->name, a->nameSize).append("]=[").append(a->value).append("]");
        out += '\n';
        Dump(c, depth + 1, out);
    }
}

void Elements(const pugi::xml_node& root, std::string& out)
{
    Zqo::ZqoElemTree tree;
    tree.Build(root);
    out.clear();
    Dump(tree.Root(), 0, out);
}

std::string Elements(const pugi::xml_node& root)
{
    std::string out;
    Elements(root, out);
    return out;
}

std::string Written(Zqo::ZqoDevMgr& devices)
{
    pugi::xml_document doc;
    devices.WriteXml(doc);
    std::string out;
    Writer w(out);
    doc.print(w, "", pugi::format_raw);
    return out;
}

void Scan(const std::string& run)
{
    std::vector<char> copy(run.begin(), run.end());
    copy.resize(copy.size() + Zqo::ZqoRunScanner::PADDING, '\0');
    Zqo::ZqoRunScanner scanner;
    if (!scanner.Scan(copy.data(), run.size()))
        return;
    pugi::xml_document doc;
    if (!doc.load_buffer(run.data(), run.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8))
        __builtin_trap();
    std::string scanned;
    Dump(scanner.Root(), 0, scanned);
    if (scanned != Elements(doc))
        __builtin_trap();
    Zqo::ZqoDevMgr fromScan, fromParse;
    fromScan.ReadDevices(scanner.Root());
    fromParse.ReadDevices(doc);
    if (Written(fromScan) != Written(fromParse))
        __builtin_trap();
}

void Split(const std::string& part)
{
    if (part.empty())
        return;
    // The megabyte texts are kept from input to input: fresh pages for each
    // cost more than the parses.
    static std::string text, inTurn, scannedElements, devices, inPieces, wholeElements;
    text.assign("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Organization><Department coding=\"001\"/><Devices>");
    while (text.size() < Zqo::ZqoSplitParse::MIN_SPLIT_BYTES + 64)
        text += part;
    text += "</Devices></Organization>\n";
    Zqo::ZqoSplitParse split, streamed, scanned;
    const bool pieces = split.Parse(text.data(), text.size(), 4);
    inTurn.clear();
    scannedElements.clear();
    const bool runs = streamed.ParseOuter(text.data(), text.size()) &&
                      streamed.ReadRuns([](pugi::xml_node run) { Children(run, inTurn); });
    const bool scans = scanned.ParseOuter(text.data(), text.size()) &&
                       scanned.ScanRuns([](const Zqo::ZqoElem& run) { Dump(run, 0, scannedElements); });
    if (runs != scans)
        abort();
    if (!pieces && !runs)
        return;
    pugi::xml_document whole;
    if (!Parses(text, whole))
        abort();
    pugi::xml_node wholeDevices = whole.child("Organization").child("Devices");
    devices.clear();
    Children(wholeDevices, devices);
    if (runs && inTurn != devices)
        abort();
    if (scans) {
        Elements(wholeDevices, wholeElements);
        if (scannedElements != wholeElements)
            abort();
    }
    inPieces.clear();
    for (const pugi::xml_node& list : split.DeviceLists())
        Children(list, inPieces);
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
    switch (data[0] & 3) {
    case 1: Split(text); break;
    case 2: Outer(text); break;
    case 3: Scan(text); break;
    default: RoundTrip(text); break;
    }
    return 0;
}
