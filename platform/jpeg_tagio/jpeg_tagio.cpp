#include "jpeg_tagio/jpeg_tagio.h"

#include <cstring>

namespace {
const unsigned char kTag[6] = {'Z', 'V', 'E', 'V', 'T', 0};
}

int jpeg_tagio_read(const unsigned char* picture, int length, unsigned char* out, const int* fileSize)
{
    if (!picture || !out || length < 4 || (fileSize && *fileSize < length))
        return -1;
    if (picture[0] != 0xFF || picture[1] != 0xD8)
        return -1;
    int found = 0;
    int pos = 2;
    while (pos + 4 <= length) {
        if (picture[pos] != 0xFF)
            break;
        const unsigned char marker = picture[pos + 1];
        if (marker == 0xD9 || marker == 0xDA) // end of picture or start of scan
            break;
        const int segment = (picture[pos + 2] << 8) | picture[pos + 3];
        if (segment < 2 || pos + 2 + segment > length)
            break;
        const unsigned char* payload = picture + pos + 4;
        const int payloadLen = segment - 2;
        if (marker == 0xEA && payloadLen >= int(sizeof(kTag)) && std::memcmp(payload, kTag, sizeof(kTag)) == 0) {
            int n = payloadLen - int(sizeof(kTag));
            if (n > JPEG_TAGIO_MAX - found)
                n = JPEG_TAGIO_MAX - found;
            std::memcpy(out + found, payload + sizeof(kTag), n);
            found += n;
        }
        pos += 2 + segment;
    }
    return found;
}
