// TV-wall layout texts: what the reader takes (one wall or more) is written,
// read again and written to the same text; a small buffer gets a cut,
// terminated text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "components/Task/TVWallLayoutXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Wyn::TVWallLayoutXml doc;
    // Without a wall the print is the declaration alone, which no reader takes.
    if (doc.ParseData(text.c_str()) != 0 || !doc.GetFirstTVWall())
        return 0;
    std::string buf(1 << 20, '\0');
    int len = 0;
    doc.ToString(&buf[0], int(buf.size()), &len);
    if (len >= int(buf.size()))
        return 0;
    const std::string first = buf.substr(0, size_t(len));
    Wyn::TVWallLayoutXml again;
    if (again.ParseData(first.c_str()) != 0)
        abort();
    again.ToString(&buf[0], int(buf.size()), &len);
    if (buf.substr(0, size_t(len)) != first)
        abort();
    char small[32];
    again.ToString(small, sizeof small, &len);
    if (strnlen(small, sizeof small) == sizeof small)
        abort();
    return 0;
}
