// Any bytes as a car picture. Oracle: the result says whether an image came
// out, and a JPEG picture is never larger than the largest side.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QImage>

#include "ui/plate/JpegPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    QImage image(4, 4, QImage::Format_RGB32); // a stale picture must not survive
    const bool decoded = Wyn::JpegPicture::Decode(data, int(size), &image);
    if (decoded != !image.isNull())
        abort();
    const bool jpeg = size > 2 && data[0] == 0xFF && data[1] == 0xD8;
    if (decoded && jpeg &&
        (image.width() > Wyn::JpegPicture::kMaxSide || image.height() > Wyn::JpegPicture::kMaxSide))
        abort();
    return 0;
}
