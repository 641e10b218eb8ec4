// A picture's event information read into a buffer of exactly the size the
// reader may fill. Oracle: -1 exactly for a picture without the JPEG start,
// else a length within the buffer and the segments' payloads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "jpeg_tagio/jpeg_tagio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    std::vector<unsigned char> picture(data, data + size);
    std::vector<unsigned char> out(JPEG_TAGIO_MAX);
    const int length = int(size);
    const int n = jpeg_tagio_read(picture.data(), length, out.data(), &length);
    const bool jpeg = size >= 4 && data[0] == 0xFF && data[1] == 0xD8;
    if (!jpeg && n != -1)
        abort();
    // Start of picture, one segment head and the identifier come before any payload.
    if (jpeg && n != 0 && (n < 0 || n > JPEG_TAGIO_MAX || n > length - 12))
        abort();
    return 0;
}
