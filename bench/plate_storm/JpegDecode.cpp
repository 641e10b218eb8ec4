#include "bench/plate_storm/JpegDecode.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace platebench {

int FfmpegDecode(const std::string& jpeg)
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!ctx || avcodec_open2(ctx, codec, nullptr) < 0) {
        avcodec_free_context(&ctx);
        return 0;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    packet->data = reinterpret_cast<uint8_t*>(const_cast<char*>(jpeg.data()));
    packet->size = int(jpeg.size());
    int width = 0;
    if (avcodec_send_packet(ctx, packet) >= 0 && avcodec_receive_frame(ctx, frame) >= 0)
        width = frame->width;
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&ctx);
    return width;
}

} // namespace platebench
