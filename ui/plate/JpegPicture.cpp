#include "ui/plate/JpegPicture.h"

#include "ui/plate/JpegErrorExit.h"

namespace Wyn {

bool JpegPicture::Decode(const unsigned char* data, int size, QImage* out)
{
    *out = QImage();
    if (!data || size <= 0)
        return false;
    if (size > 2 && data[0] == 0xFF && data[1] == 0xD8)
        return DecodeJpeg(data, size, out);
    return out->loadFromData(data, size);
}

bool JpegPicture::DecodeJpeg(const unsigned char* data, int size, QImage* out)
{
    jpeg_decompress_struct info;
    JpegErrorExit error;
    error.Attach(info);
    // Nothing with a destructor lives between here and the decoder's last call.
    QImage* image = new QImage;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        delete image;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > unsigned(kMaxSide) ||
        info.image_height > unsigned(kMaxSide)) {
        jpeg_destroy_decompress(&info);
        delete image;
        return false;
    }
    const bool gray = info.jpeg_color_space == JCS_GRAYSCALE;
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        // Rare in camera pictures: left to Qt's reader.
        jpeg_destroy_decompress(&info);
        delete image;
        return out->loadFromData(data, size);
    }
    info.out_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    *image = QImage(int(info.output_width), int(info.output_height),
                    gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image->isNull()) {
        jpeg_destroy_decompress(&info);
        delete image;
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    *out = gray ? image->convertToFormat(QImage::Format_RGB32) : *image;
    delete image;
    return true;
}

} // namespace Wyn
