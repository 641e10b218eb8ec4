// TV-wall scheme texts: whatever the reader takes is printed whole and for
// each decoder; the whole print equals pugixml's print of the written tree;
// the print read again prints a text that reads back to
// itself (screens the source left empty gain their sub-window once).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "components/Task/TVWallScheme.h"
#include "components/Task/TVWallSchemeReader.h"

namespace {

// Both prints of a scheme: the external channels' logins are only in the decoders' one.
std::string Prints(Wyn::TVWallScheme& s)
{
    std::vector<char> buf(static_cast<size_t>(Wyn::kTVWallPrintWindow));
    int len = 0;
    s.ToString(buf.data(), &len);
    std::string out(buf.data(), size_t(std::min(len, Wyn::kTVWallPrintWindow - 1)));
    s.ToStringForDecoder(buf.data(), &len, "");
    return out + std::string(buf.data(), size_t(std::min(len, Wyn::kTVWallPrintWindow - 1)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A text the quick reader takes reads the same through the XML parser.
    Wyn::TVWallScheme quick;
    if (Wyn::TVWallSchemeReader(text.c_str(), std::strlen(text.c_str())).Read(quick)) {
        pugi::xml_document doc;
        Wyn::TVWallScheme tree;
        if (!doc.load_string(text.c_str()) || tree.Parse(doc) != 0 || Prints(tree) != Prints(quick))
            abort();
    }
    Wyn::TVWallScheme scheme;
    if (scheme.ParseData(text.c_str()) != 0)
        return 0;
    std::vector<char> buf(static_cast<size_t>(Wyn::kTVWallPrintWindow));
    int len = 0;
    for (const char* d = scheme.GetFirstDecoder(); d; d = scheme.GetNextDecoder())
        scheme.ToStringForDecoder(buf.data(), &len, d);
    scheme.ToString(buf.data(), &len);
    if (len > Wyn::kTVWallPrintWindow)
        return 0;
    std::string prints[3] = {std::string(buf.data(), size_t(len))};
    // The print is what pugixml prints for the written tree.
    pugi::xml_document tree;
    scheme.Packet(tree);
    pugi::xml_string_writer saved;
    tree.save(saved, "\t", pugi::format_indent, pugi::encoding_auto);
    if (saved.result != prints[0])
        abort();
    for (int i = 1; i < 3; ++i) {
        Wyn::TVWallScheme again;
        if (again.ParseData(prints[i - 1].c_str()) != 0)
            abort();
        again.ToString(buf.data(), &len);
        if (len > Wyn::kTVWallPrintWindow)
            return 0;
        prints[i].assign(buf.data(), size_t(len));
    }
    if (prints[1] != prints[2])
        abort();
    return 0;
}
