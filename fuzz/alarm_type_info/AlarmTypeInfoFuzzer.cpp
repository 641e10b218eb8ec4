// Any text as an alarm-type table. Oracle: a table that reads is written,
// and the written text reads back into the same entries (for names and files
// in well-formed UTF-8 without bytes XML cannot carry).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/common/Utf8.h"

#include "components/AlarmAnalyse/AlarmTypeInfo.h"

namespace {

bool Carried(const std::string& text)
{
    for (unsigned char c : text)
        if (c < 32)
            return false;
    return fuzzutil::IsUtf8(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    AlarmTypeTable first;
    const int rc = first.LoadBuffer(text.data(), int(text.size()));
    if (rc < 0 || rc > 4)
        abort();
    if (rc != 0 && rc != 4)
        return 0;
    for (const auto& e : first.Entries())
        if (e.first != e.second.id || !Carried(e.second.name) || !Carried(e.second.file))
            return 0;
    std::vector<char> buffer(text.size() * 8 + 4096);
    int length = 0;
    if (first.SaveBuffer(buffer.data(), unsigned(buffer.size()), length) != 0 || length < 0 ||
        size_t(length) >= buffer.size())
        abort();
    AlarmTypeTable second;
    if (second.LoadBuffer(buffer.data(), length) != 0 || second.Entries().size() != first.Entries().size())
        abort();
    for (const auto& e : first.Entries()) {
        const auto it = second.Entries().find(e.first);
        if (it == second.Entries().end() || it->second.name != e.second.name || it->second.file != e.second.file)
            abort();
    }
    return 0;
}
