#pragma once
// Decoding of the car pictures: JPEG straight into a 32-bit image with
// libjpeg, other formats through Qt's image readers.
#include <QImage>

namespace Wyn {

class JpegPicture {
public:
    // Pictures claiming more pixels per side than this are refused.
    static const int kMaxSide = 8192;
    // Decodes size bytes into out; false, with out null, when they do not decode.
    static bool Decode(const unsigned char* data, int size, QImage* out);

private:
    static bool DecodeJpeg(const unsigned char* data, int size, QImage* out);
};

} // namespace Wyn
