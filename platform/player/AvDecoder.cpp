#include "player/AvDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <cstring>

#include "player/BandConverter.h"
#include "player/FrameBufferPool.h"
#include "player/SequenceHeader.h"
#include "qbx/DPrintLog.h"
#include "streamparser/SPFrameInfo.h"

namespace Lumo {

int CodecIdForEncodeType(int kind, int encodeType)
{
    if (kind == 1) {
        switch (encodeType) {
        case SP_ENC_H264:
        case SP_ENC_H264_FAMILY: return AV_CODEC_ID_H264;
        case SP_ENC_H265: return AV_CODEC_ID_HEVC;
        case SP_ENC_MPEG4: return AV_CODEC_ID_MPEG4;
        case SP_ENC_MJPG: return AV_CODEC_ID_MJPEG;
        default: return 0;
        }
    }
    switch (encodeType) {
    case SP_ENC_G711A: return AV_CODEC_ID_PCM_ALAW;
    case SP_ENC_G711U: return AV_CODEC_ID_PCM_MULAW;
    case SP_ENC_PCM16: return AV_CODEC_ID_PCM_S16LE;
    case SP_ENC_PCM8: return AV_CODEC_ID_PCM_U8;
    case SP_ENC_AAC: return AV_CODEC_ID_AAC;
    case SP_ENC_MPEG_AUDIO: return AV_CODEC_ID_MP2;
    case SP_ENC_IMA_ADPCM: return AV_CODEC_ID_ADPCM_IMA_WAV;
    default: return 0;
    }
}

void PaddedCopy(const uint8_t* data, int length, std::vector<uint8_t>& into)
{
    const size_t n = length > 0 ? size_t(length) : 0;
    into.assign(n + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    if (n)
        std::memcpy(into.data(), data, n);
}

bool AnnouncedPictureSize(int codecId, const uint8_t* data, int length, int* width, int* height)
{
    PictureSizeProbe probe;
    return probe.read(codecId, data, length, width, height);
}

PictureSizeProbe::~PictureSizeProbe()
{
    avcodec_free_context(&m_ctx);
}

bool PictureSizeProbe::read(int codecId, const uint8_t* data, int length, int* width, int* height)
{
    if (!data || length <= 0 || !width || !height)
        return false;
    if (codecId == AV_CODEC_ID_H264 || codecId == AV_CODEC_ID_HEVC)
        return SequenceHeaderSize(codecId, data, length, width, height);
    if (!m_ctx && !(m_ctx = avcodec_alloc_context3(nullptr)))
        return false;
    PaddedCopy(data, length, m_padded);
    AVCodecParserContext* parser = av_parser_init(codecId);
    if (!parser)
        return false;
    // Nothing of the frame before counts.
    m_ctx->width = m_ctx->height = 0;
    parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
    uint8_t* out = nullptr;
    int outLength = 0;
    av_parser_parse2(parser, m_ctx, &out, &outLength, m_padded.data(), length, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
    const int w = parser->width > 0 ? parser->width : m_ctx->width;
    const int h = parser->height > 0 ? parser->height : m_ctx->height;
    av_parser_close(parser);
    if (w <= 0 || h <= 0)
        return false;
    *width = w;
    *height = h;
    return true;
}

int AvDecoder::GetBuffer(AVCodecContext* ctx, AVFrame* frame, int flags)
{
    if (frame->width > kMaxPictureSide || frame->height > kMaxPictureSide)
        return AVERROR(EINVAL);
    return FrameBufferPool::GetBuffer(ctx, frame, flags, static_cast<AvDecoder*>(ctx->opaque)->m_owner);
}

void AvDecoder::DrawBand(AVCodecContext* ctx, const AVFrame* picture, int*, int y, int type, int height)
{
    static_cast<AvDecoder*>(ctx->opaque)->m_bands->band(picture, y, height, ctx->width, ctx->height, type);
}

AvDecoder::~AvDecoder()
{
    close();
}

bool AvDecoder::open(int codecId, int threads, int sampleRate, int channels)
{
    close();
    const AVCodec* codec = avcodec_find_decoder(AVCodecID(codecId));
    if (!codec)
        return false;
    m_ctx = avcodec_alloc_context3(codec);
    if (!m_ctx)
        return false;
    m_ctx->opaque = this;
    if (codec->type == AVMEDIA_TYPE_VIDEO) {
        m_ctx->thread_count = threads;
        m_ctx->thread_type = FF_THREAD_FRAME;
        m_owner = FrameBufferPool::NewOwner();
        m_ctx->get_buffer2 = &GetBuffer;
#if FF_API_THREAD_SAFE_CALLBACKS
        // The pool takes its lock: frame threads may call it at once.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        m_ctx->thread_safe_callbacks = 1;
#pragma GCC diagnostic pop
#endif
        if (m_bands && codecId == AV_CODEC_ID_H264)
            m_ctx->draw_horiz_band = &DrawBand;
    } else {
        m_ctx->sample_rate = sampleRate > 0 ? sampleRate : 8000;
        av_channel_layout_default(&m_ctx->ch_layout, channels > 0 ? channels : 1);
    }
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_frame || !m_packet || avcodec_open2(m_ctx, codec, nullptr) < 0) {
        QBX_ERROR("player", "cannot open decoder %s", codec->name);
        close();
        return false;
    }
    m_codecId = codecId;
    m_threads = threads;
    return true;
}

void AvDecoder::close()
{
    if (m_ctx)
        avcodec_free_context(&m_ctx);
    if (m_bands)
        m_bands->clear();
    if (m_frame)
        av_frame_free(&m_frame);
    if (m_packet)
        av_packet_free(&m_packet);
    m_codecId = 0;
    m_threads = 0;
    m_held.clear();
}

void AvDecoder::drain(const std::function<void(AVFrame*)>& sink)
{
    while (avcodec_receive_frame(m_ctx, m_frame) == 0) {
        sink(m_frame);
        av_frame_unref(m_frame);
    }
}

bool AvDecoder::decode(const uint8_t* data, int length, int64_t pts, const std::function<void(AVFrame*)>& sink)
{
    if (!m_ctx || !data || length <= 0)
        return false;
    if (m_codecId == AV_CODEC_ID_H264 && m_held.strip(data, size_t(length), m_stripped)) {
        data = m_stripped.data();
        length = int(m_stripped.size());
    }
    if (av_new_packet(m_packet, length) < 0) {
        m_held.clear();
        return false;
    }
    memcpy(m_packet->data, data, size_t(length));
    // A key frame's copy is not kept between frames: a stream holds no more than its decoder needs.
    if (!m_stripped.empty())
        std::vector<uint8_t>().swap(m_stripped);
    m_packet->pts = pts;
    int rc = avcodec_send_packet(m_ctx, m_packet);
    if (rc == AVERROR(EAGAIN)) {
        drain(sink);
        rc = avcodec_send_packet(m_ctx, m_packet);
    }
    av_packet_unref(m_packet);
    drain(sink);
    // Damaged data is still read through; a frame refused otherwise may have
    // held sets the decoder now lacks.
    if (rc < 0 && rc != AVERROR_INVALIDDATA)
        m_held.clear();
    if (rc < 0 && rc != AVERROR(EAGAIN)) {
        ++m_errors;
        return false;
    }
    return true;
}

void AvDecoder::finish(const std::function<void(AVFrame*)>& sink)
{
    if (!m_ctx)
        return;
    if (avcodec_send_packet(m_ctx, nullptr) == 0)
        drain(sink);
    avcodec_flush_buffers(m_ctx);
    if (m_bands)
        m_bands->clear();
}

void AvDecoder::flush()
{
    if (m_ctx)
        avcodec_flush_buffers(m_ctx);
    if (m_bands)
        m_bands->clear();
}

} // namespace Lumo
