// Any bytes as a car picture. Oracle: the result says whether an image came
// out, and a JPEG picture is never larger than the largest side.
// A JPEG header declaring more than kMaxArea pixels within the largest side
// is skipped: a short input claiming a large picture makes the decoder fill
// every row past the data, ~6 ns a pixel in this build (390 ms for 64 Mpx),
// and at this bound an input costs about 1 ms, so even a corpus of such
// inputs runs 1,000 a second. The bound still admits every side up to the
// largest (8192x16); a side above the largest still reaches the decoder,
// whose refusal stays tested.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QImage>

#include "ui/plate/JpegErrorExit.h"
#include "ui/plate/JpegPicture.h"

namespace {

const unsigned long long kMaxArea = 1 << 17;

// Pixels the JPEG header declares when both sides are within the largest; 0
// when the header does not read or a side is above it.
unsigned long long DeclaredArea(const uint8_t* data, size_t size)
{
    jpeg_decompress_struct info;
    Wyn::JpegErrorExit error;
    error.Attach(info);
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return 0;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    const unsigned long long width = info.image_width, height = info.image_height;
    jpeg_destroy_decompress(&info);
    if (width > unsigned(Wyn::JpegPicture::kMaxSide) || height > unsigned(Wyn::JpegPicture::kMaxSide))
        return 0;
    return width * height;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    const bool jpeg = size > 2 && data[0] == 0xFF && data[1] == 0xD8;
    if (jpeg && DeclaredArea(data, size) > kMaxArea)
        return 0;
    QImage image(4, 4, QImage::Format_RGB32); // a stale picture must not survive
    const bool decoded = Wyn::JpegPicture::Decode(data, int(size), &image);
    if (decoded != !image.isNull())
        abort();
    if (decoded && jpeg && (image.width() > Wyn::JpegPicture::kMaxSide || image.height() > Wyn::JpegPicture::kMaxSide))
        abort();
    return 0;
}
