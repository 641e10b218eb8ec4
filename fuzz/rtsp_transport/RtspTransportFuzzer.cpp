// A Transport header value (and the same text as a URL and a channel id)
// through the SDK's readers, into buffers of the exact size given so that a
// write past one is seen. Oracle: what is written is terminated within its
// buffer and holds at most 127 characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "sdk/Src/PavoUtil.h"

using namespace Pavo;

namespace {

void CheckOut(const char* out, size_t size)
{
    const size_t n = strnlen(out, size);
    if (n == size || n > 127)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    // The first byte sizes the output buffers (1 to 64 bytes).
    const size_t outSize = 1 + data[0] % 64;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char* t = text.c_str();
    std::unique_ptr<char[]> a(new char[outSize]()), b(new char[outSize]());
    int p1 = 0, p2 = 0;
    ParseServerPort(&p1, &p2, t);
    if (ParseServerPortSsrcSource(&p2, a.get(), outSize, t, &p1, b.get(), outSize) == 0) {
        CheckOut(a.get(), outSize);
        CheckOut(b.get(), outSize);
    }
    std::unique_ptr<char[]> d(new char[outSize]());
    if (ParseDestinationPort(&p1, &p2, t, d.get(), outSize) != -1)
        CheckOut(d.get(), outSize);
    std::unique_ptr<char[]> host(new char[outSize]());
    if (ParseUrlHostPort(t, host.get(), outSize, &p1) >= 0)
        CheckOut(host.get(), outSize);
    std::unique_ptr<char[]> dev(new char[outSize]());
    GetDevIdFromChnlId(t, dev.get(), outSize);
    if (!memchr(dev.get(), '\0', outSize))
        abort();
    GetChnlIndexFromChnlId(t);
    return 0;
}
