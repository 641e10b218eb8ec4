// TV-wall scheme texts: whatever the reader takes is printed whole and for
// each decoder, and the whole print is read again to the same print.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "components/Task/TVWallScheme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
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
    const std::string first(buf.data(), size_t(len));
    Wyn::TVWallScheme again;
    if (again.ParseData(first.c_str()) != 0)
        abort();
    again.ToString(buf.data(), &len);
    if (std::string(buf.data(), size_t(len)) != first)
        abort();
    return 0;
}
