#pragma once
// The libavformat and libavcodec peer of the first-picture benchmarks: from
// opening an RTSP URL (over TCP, as ours) to the first decoded picture,
// without probing the stream first (as a player does: the decoder opens on
// the first video packet), or after libavformat's default probe.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <chrono>
#include <string>

namespace benchlavf {

// How the peer opens a URL: without probing (the decoder opens on the first
// video packet) or with libavformat's default probe of the stream first.
enum class Open { NoProbe, DefaultProbe };

// True once a picture was decoded; packets, when given, counts the packets read until then,
// and decodedAt, when given, is the moment the picture was there (before the stream is closed).
inline bool FirstPicture(const std::string& url, int* packets = nullptr, Open open = Open::NoProbe,
                         std::chrono::steady_clock::time_point* decodedAt = nullptr)
{
    AVFormatContext* format = nullptr;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    bool decoded = false;
    int read = 0;
    if (avformat_open_input(&format, url.c_str(), nullptr, &options) == 0 &&
        (open == Open::NoProbe || avformat_find_stream_info(format, nullptr) >= 0)) {
        AVCodecContext* context = nullptr;
        int video = -1;
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        while (!decoded && av_read_frame(format, packet) >= 0) {
            ++read;
            const AVCodecParameters* par = format->streams[packet->stream_index]->codecpar;
            if (!context && par->codec_type == AVMEDIA_TYPE_VIDEO) {
                const AVCodec* codec = avcodec_find_decoder(par->codec_id);
                context = codec ? avcodec_alloc_context3(codec) : nullptr;
                if (!context || avcodec_parameters_to_context(context, par) < 0 ||
                    avcodec_open2(context, codec, nullptr) != 0)
                    break;
                video = packet->stream_index;
            }
            if (context && packet->stream_index == video && avcodec_send_packet(context, packet) >= 0)
                decoded = avcodec_receive_frame(context, frame) == 0;
            if (decoded && decodedAt)
                *decodedAt = std::chrono::steady_clock::now();
            av_packet_unref(packet);
        }
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&context);
    }
    av_dict_free(&options);
    avformat_close_input(&format);
    if (packets)
        *packets = read;
    return decoded;
}

} // namespace benchlavf
