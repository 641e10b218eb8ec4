// The cruise document read, written and read again. Oracle: the second read
// holds the same cruises and points as the first, and each cruise's point
// counter has moved on by its number of points (reading adds every point
// through the counter, as the document's readers expect); for a written text
// in well-formed UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/common/Utf8.h"

#include "components/Ptz/CCruiseConfig.h"

namespace {

std::string Written(Wyn::CCruiseConfig& config)
{
    std::vector<char> buffer(1 << 20);
    int length = 0;
    if (config.WriteToBuffer(buffer.data(), int(buffer.size()), &length) != 0 || length < 0 ||
        length >= int(buffer.size()))
        abort();
    return std::string(buffer.data(), size_t(length));
}

// The cruises with their points and counters; counted, each counter less
// its cruise's number of points.
std::string Tour(Wyn::CCruiseConfig& config, bool counted)
{
    std::string out;
    for (Wyn::CCruise* c = config.FirstCruise(); c; c = config.NextCruise()) {
        const int64_t points = counted ? int64_t(c->Points().size()) : 0;
        out += std::to_string(c->id) + " " + c->name + " " + std::to_string(int64_t(c->pointId) - points) + ":";
        for (const auto& p : c->Points())
            out += " " + std::to_string(p->id) + "/" + std::to_string(p->code) + "/" + std::to_string(p->stay);
        out += ";";
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Wyn::CCruiseConfig config;
    if (config.LoadFromText(text.c_str()) != 0)
        return 0;
    // Names are cut to 31 bytes, which may split a character.
    const std::string written = Written(config);
    if (!fuzzutil::IsUtf8(written))
        return 0;
    Wyn::CCruiseConfig second;
    if (second.LoadFromText(written.c_str()) != 0 || Tour(second, true) != Tour(config, false))
        abort();
    return 0;
}
