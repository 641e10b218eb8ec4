// The task file read, written, read and written again. Oracle: a text that
// reads writes a text that reads, and both writes are the same (for a
// written text in well-formed UTF-8).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/common/Utf8.h"

#include "components/Task/MonitorScheme.h"

namespace {

std::string Written(Wyn::MonitorScheme& scheme)
{
    std::vector<char> buffer(1 << 20);
    size_t length = 0;
    if (scheme.ToString(buffer.data(), buffer.size(), &length) != 0 || length >= buffer.size())
        abort();
    return std::string(buffer.data(), length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Wyn::MonitorScheme scheme;
    if (scheme.ParseData(text.c_str()) != 0)
        return 0;
    // Names are cut to their fields' bytes, which may split a character.
    const std::string once = Written(scheme);
    Wyn::MonitorScheme again;
    if (!fuzzutil::IsUtf8(once))
        return 0;
    if (again.ParseData(once.c_str()) != 0 || Written(again) != once)
        abort();
    return 0;
}
