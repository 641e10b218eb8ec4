// Intelligent-video stream records: the rule and track parsers of the drawing
// library and the people-count parser. The first byte picks the parser.
// Oracle: each parser accepts exactly the packets that keep the bounds of
// their layouts (items within the packet, 2 to 64 rule points, at most 256
// objects of at most 64 tail points, nothing after the last object, people
// items of 8 bytes), and the people counts handed on are those of the items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "RuleSketch/RuleSketch.h"
#include "zvconfigsdk/ZvConfigParse.h"

namespace {

uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Le16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// Walks "u32 tag, u32 length, body" items; false when one runs past the end.
template <class F>
bool Items(const uint8_t* d, size_t n, F each)
{
    size_t at = 0;
    while (at < n) {
        if (n - at < 8)
            return false;
        const uint32_t tag = Le32(d + at), size = Le32(d + at + 4);
        at += 8;
        if (size > n - at || !each(tag, d + at, size))
            return false;
        at += size;
    }
    return true;
}

bool RulesKeepBounds(const uint8_t* d, size_t n)
{
    return Items(d, n, [](uint32_t tag, const uint8_t* body, uint32_t size) {
        if (tag != 1)
            return true;
        if (size < 16)
            return false;
        const uint32_t kind = Le32(body + 4), points = Le32(body + 12);
        return (kind == 1 || kind == 2) && points >= 2 && points <= 64 && size == 16 + 4 * points;
    });
}

bool TracksKeepBounds(const uint8_t* d, size_t n)
{
    if (n < 4 || Le32(d) > 256)
        return false;
    size_t at = 4;
    for (uint32_t i = 0, objects = Le32(d); i < objects; ++i) {
        if (n - at < 20)
            return false;
        const uint16_t tail = Le16(d + at + 16);
        if (tail > 64 || n - at - 20 < size_t(tail) * 4)
            return false;
        at += 20 + size_t(tail) * 4;
    }
    return at == n;
}

std::vector<std::pair<int32_t, int32_t>> g_counts;

int Count(int code, void* record, int, int, int, void*)
{
    if (code != ZV_EVENT_PEOPLE_COUNT || !record)
        abort();
    const auto* r = static_cast<const uint8_t*>(record);
    g_counts.emplace_back(int32_t(Le32(r + ZV_PEOPLE_IN_AT)), int32_t(Le32(r + ZV_PEOPLE_OUT_AT)));
    return 0;
}

void People(const uint8_t* d, size_t n)
{
    std::vector<std::pair<int32_t, int32_t>> expected;
    const bool whole = Items(d, n, [&](uint32_t tag, const uint8_t* body, uint32_t size) {
        if (tag == 2 && size != 8)
            return false;
        if (tag == 2)
            expected.emplace_back(int32_t(Le32(body)), int32_t(Le32(body + 4)));
        return true;
    });
    g_counts.clear();
    const int parsed = CLIENT_ParseDataByCallback(reinterpret_cast<const char*>(d), int(n), &Count, nullptr);
    if (parsed != (whole ? 1 : 0) || g_counts != (whole ? expected : decltype(expected)()))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool opened = DRAW_Open(1) == 0;
    if (!opened || size < 2 || size > (1 << 20))
        return 0;
    // The packet in a buffer of its own size, so a read past it is seen.
    const std::vector<uint8_t> packet(data + 1, data + size);
    const char* body = reinterpret_cast<const char*>(packet.data());
    const int length = int(packet.size());
    switch (data[0] % 3) {
    case 0:
        if ((DRAW_InputRuleData(1, body, length, 1) == 0) != RulesKeepBounds(packet.data(), packet.size()))
            abort();
        break;
    case 1:
        if ((DRAW_InputTrackData(1, 0, body, length, 1) == 0) != TracksKeepBounds(packet.data(), packet.size()))
            abort();
        break;
    default: People(packet.data(), packet.size()); break;
    }
    return 0;
}
