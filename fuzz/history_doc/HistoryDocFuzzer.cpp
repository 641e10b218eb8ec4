// The history document read, written, read and written again. Oracle: a
// text that reads writes a text that reads, and both writes are the same
// (for a written text in well-formed UTF-8).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/common/Utf8.h"

#include "model/XMLHistoryDoc.h"

namespace {

std::string Written(XMLHistoryDoc& doc)
{
    std::vector<char> buffer(1 << 20);
    int length = 0;
    if (doc.ToString(buffer.data(), int(buffer.size()), length) != 0 || length < 0 || length >= int(buffer.size()))
        abort();
    return std::string(buffer.data(), size_t(length));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    XMLHistoryDoc doc;
    if (doc.ParseString(text.c_str()) != 0)
        return 0;
    // Names are cut to their fields' bytes, which may split a character.
    const std::string once = Written(doc);
    XMLHistoryDoc again;
    if (!fuzzutil::IsUtf8(once))
        return 0;
    if (again.ParseString(once.c_str()) != 0 || Written(again) != once)
        abort();
    return 0;
}
