#include "player/PictureScaler.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace Lumo {

PictureScaler::~PictureScaler()
{
    sws_freeContext(m_sws);
}

bool PictureScaler::scale(const AVFrame* picture, QImage& image)
{
    if (!picture || picture->width <= 0 || picture->height <= 0 || image.isNull() ||
        image.format() != QImage::Format_RGB32)
        return false;
    m_sws = sws_getCachedContext(m_sws, picture->width, picture->height, AVPixelFormat(picture->format), image.width(),
                                 image.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_sws)
        return false;
    uint8_t* dst[1] = {image.bits()};
    int dstStride[1] = {int(image.bytesPerLine())};
    return sws_scale(m_sws, picture->data, picture->linesize, 0, picture->height, dst, dstStride) > 0;
}

} // namespace Lumo
