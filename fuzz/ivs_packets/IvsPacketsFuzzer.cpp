// Intelligent-video stream records: the rule and track parsers of the drawing
// library and the people-count parser take any bytes without harm. The first
// byte picks the parser.
#include <cstddef>
#include <cstdint>

#include "RuleSketch/RuleSketch.h"
#include "zvconfigsdk/ZvConfigParse.h"

namespace {
int Count(int, void*, int, int, int, void*)
{
    return 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool opened = DRAW_Open(1) == 0;
    if (!opened || size < 1 || size > (1 << 20))
        return 0;
    const char* body = reinterpret_cast<const char*>(data + 1);
    const int length = int(size - 1);
    switch (data[0] % 3) {
    case 0: DRAW_InputRuleData(1, body, length, 1); break;
    case 1: DRAW_InputTrackData(1, 0, body, length, 1); break;
    default: CLIENT_ParseDataByCallback(body, length, &Count, nullptr); break;
    }
    return 0;
}
