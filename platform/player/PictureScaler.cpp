#include "player/PictureScaler.h"

#include <thread>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace Lumo {

namespace {

// The image's memory stays the image's.
void KeepImage(void*, uint8_t*) {}

} // namespace

PictureScaler::~PictureScaler()
{
    sws_freeContext(m_sws);
}

int PictureScaler::ThreadsFor(int width, int height)
{
    if (int64_t(width) * height < kThreadedPixels)
        return 1;
    const int cores = int(std::thread::hardware_concurrency());
    return cores <= 1 ? 1 : cores < kMaxThreads ? cores : kMaxThreads;
}

bool PictureScaler::prepare(const AVFrame* picture, int width, int height)
{
    if (m_sws && picture->width == m_srcWidth && picture->height == m_srcHeight && picture->format == m_srcFormat &&
        width == m_dstWidth && height == m_dstHeight)
        return true;
    sws_freeContext(m_sws);
    m_sws = sws_alloc_context();
    if (!m_sws)
        return false;
    const int threads = ThreadsFor(width, height);
    av_opt_set_int(m_sws, "srcw", picture->width, 0);
    av_opt_set_int(m_sws, "srch", picture->height, 0);
    av_opt_set_int(m_sws, "src_format", picture->format, 0);
    av_opt_set_int(m_sws, "dstw", width, 0);
    av_opt_set_int(m_sws, "dsth", height, 0);
    av_opt_set_int(m_sws, "dst_format", AV_PIX_FMT_BGRA, 0);
    av_opt_set_int(m_sws, "sws_flags", SWS_BILINEAR, 0);
    av_opt_set_int(m_sws, "threads", threads, 0);
    if (sws_init_context(m_sws, nullptr, nullptr) < 0) {
        sws_freeContext(m_sws);
        m_sws = nullptr;
        return false;
    }
    m_srcWidth = picture->width;
    m_srcHeight = picture->height;
    m_srcFormat = picture->format;
    m_dstWidth = width;
    m_dstHeight = height;
    m_threads = threads;
    return true;
}

bool PictureScaler::scale(const AVFrame* picture, QImage& image)
{
    if (!picture || picture->width <= 0 || picture->height <= 0 || image.isNull() ||
        image.format() != QImage::Format_RGB32 || !prepare(picture, image.width(), image.height()))
        return false;
    AVFrame* out = av_frame_alloc();
    if (!out)
        return false;
    out->width = image.width();
    out->height = image.height();
    out->format = AV_PIX_FMT_BGRA;
    out->data[0] = image.bits();
    out->linesize[0] = int(image.bytesPerLine());
    out->buf[0] = av_buffer_create(image.bits(), size_t(image.sizeInBytes()), KeepImage, nullptr, 0);
    const bool ok = out->buf[0] && sws_scale_frame(m_sws, out, picture) >= 0;
    av_frame_free(&out);
    return ok;
}

} // namespace Lumo
