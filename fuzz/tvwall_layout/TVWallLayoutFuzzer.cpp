// The TV-wall layout document read twice. Oracles: the second read gives
// the same walls; no more walls than "tvwall" elements; the error text stays
// terminated.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "components/Task/TVWallLayoutXml.h"

namespace {

std::vector<int> Walls(Wyn::TVWallLayoutXml& doc)
{
    std::vector<int> ids;
    for (auto w = doc.GetFirstTVWall(); w; w = doc.GetNextTVWall())
        ids.push_back(w->Info().id);
    return ids;
}

size_t Count(const std::string& text, const char* what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Wyn::TVWallLayoutXml doc;
    const int first = doc.ParseData(text.c_str());
    const std::vector<int> walls = Walls(doc);
    if (!memchr(doc.LastError(), '\0', 1024) || walls.size() > Count(text, "tvwall"))
        abort();
    if (doc.ParseData(text.c_str()) != first || Walls(doc) != walls)
        abort();
    return 0;
}
