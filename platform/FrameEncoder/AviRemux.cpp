#include "FrameEncoder/AviRemux.h"

#include <cstdio>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

namespace FrameEncoder {

namespace {

// Containers of recordings; the ones that name other files (playlists,
// concat lists, numbered pictures) are none of them.
const char kContainers[] = "mpegts,mpeg,mpegvideo,h264,hevc,avi,mov,matroska,flv,asf,wav,aac,mp3";

// The largest block libav* may take at once (for the whole process): a
// recording's tables may claim millions of samples in a few bytes, and
// the reader's index of them is one block.
const size_t kLargestBlock = size_t(256) << 20;

// What the reader of one recording may open: the recording itself.
struct SourceOnly {
    std::string path;
    int (*open)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) = nullptr;
};

// A recording that names other files or addresses (a playlist, a concat
// list) is refused: its content never decides what is read.
int OpenSourceOnly(AVFormatContext* s, AVIOContext** pb, const char* url, int flags, AVDictionary** options)
{
    const SourceOnly* only = static_cast<const SourceOnly*>(s->opaque);
    if (!only || !url || only->path != url || (flags & AVIO_FLAG_WRITE))
        return AVERROR(EPERM);
    return only->open(s, pb, url, flags, options);
}

} // namespace

int RemuxToAvi(const std::string& source, const std::string& target)
{
    av_max_alloc(kLargestBlock);
    AVFormatContext* in = avformat_alloc_context();
    if (!in)
        return REMUX_ERR_INPUT;
    SourceOnly only;
    only.path = source;
    only.open = in->io_open;
    in->opaque = &only;
    in->io_open = &OpenSourceOnly;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    const int opened = avformat_open_input(&in, source.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened != 0)
        return REMUX_ERR_INPUT;
    if (avformat_find_stream_info(in, nullptr) < 0) {
        avformat_close_input(&in);
        return REMUX_ERR_INPUT;
    }
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, "avi", target.c_str()) < 0 || !out) {
        avformat_close_input(&in);
        return REMUX_ERR_OUTPUT;
    }
    // Video and audio streams are kept; the others (data, subtitles) have no place in AVI.
    std::vector<int> map(in->nb_streams, -1);
    int kept = 0;
    for (unsigned i = 0; i < in->nb_streams; ++i) {
        const AVCodecParameters* par = in->streams[i]->codecpar;
        if (par->codec_type != AVMEDIA_TYPE_VIDEO && par->codec_type != AVMEDIA_TYPE_AUDIO)
            continue;
        AVStream* s = avformat_new_stream(out, nullptr);
        if (!s || avcodec_parameters_copy(s->codecpar, par) < 0)
            continue;
        s->codecpar->codec_tag = 0;
        map[i] = kept++;
    }
    int rc = kept ? REMUX_OK : REMUX_ERR_NO_STREAM;
    if (rc == REMUX_OK &&
        (avio_open(&out->pb, target.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(out, nullptr) < 0))
        rc = REMUX_ERR_OUTPUT;
    if (rc == REMUX_OK) {
        AVPacket* packet = av_packet_alloc();
        while (packet && av_read_frame(in, packet) >= 0) {
            // A stream the reader finds only after the header was written (a
            // sound or video first met late in an FLV file) has no place in it.
            const size_t from = size_t(packet->stream_index);
            const int to = from < map.size() ? map[from] : -1;
            if (to >= 0) {
                av_packet_rescale_ts(packet, in->streams[packet->stream_index]->time_base, out->streams[to]->time_base);
                packet->stream_index = to;
                packet->pos = -1;
                if (av_interleaved_write_frame(out, packet) < 0) {
                    rc = REMUX_ERR_WRITE;
                    break;
                }
            }
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        if (av_write_trailer(out) < 0 && rc == REMUX_OK)
            rc = REMUX_ERR_WRITE;
    }
    if (out->pb)
        avio_closep(&out->pb);
    avformat_free_context(out);
    avformat_close_input(&in);
    if (rc != REMUX_OK)
        remove(target.c_str());
    return rc;
}

} // namespace FrameEncoder
