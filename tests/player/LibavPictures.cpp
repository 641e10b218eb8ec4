#include "LibavPictures.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace playertest {

std::vector<uint8_t> PicturePixels(const AVFrame* f)
{
    std::vector<uint8_t> out;
    for (int plane = 0; plane < 3; ++plane) {
        const int w = plane ? (f->width + 1) / 2 : f->width, h = plane ? (f->height + 1) / 2 : f->height;
        for (int y = 0; y < h; ++y)
            out.insert(out.end(), f->data[plane] + y * f->linesize[plane], f->data[plane] + y * f->linesize[plane] + w);
    }
    return out;
}

std::vector<std::vector<uint8_t>> LibavPictures(int codecId, size_t count, int threads,
                                                const std::function<std::vector<uint8_t>(size_t)>& frameAt,
                                                const std::function<void(size_t, AVCodecContext*)>& before)
{
    std::vector<std::vector<uint8_t>> pictures;
    const AVCodec* codec = avcodec_find_decoder(AVCodecID(codecId));
    AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!ctx)
        return pictures;
    ctx->thread_count = threads;
    ctx->thread_type = FF_THREAD_FRAME;
    if (avcodec_open2(ctx, codec, nullptr) != 0) {
        avcodec_free_context(&ctx);
        return pictures;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto drain = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            pictures.push_back(PicturePixels(frame));
            av_frame_unref(frame);
        }
    };
    for (size_t i = 0; i < count; ++i) {
        if (before)
            before(i, ctx);
        const std::vector<uint8_t> data = frameAt(i);
        av_new_packet(packet, int(data.size()));
        memcpy(packet->data, data.data(), data.size());
        packet->pts = int64_t(i + 1);
        if (avcodec_send_packet(ctx, packet) == AVERROR(EAGAIN)) {
            drain();
            avcodec_send_packet(ctx, packet);
        }
        av_packet_unref(packet);
        drain();
    }
    avcodec_send_packet(ctx, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&ctx);
    return pictures;
}

} // namespace playertest
