#pragma once
// One libavcodec decoder (video or audio) fed whole frames.
#include <cstdint>
#include <functional>
#include <vector>

#include "player/RepeatedParameterSets.h"

extern "C" {
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
}

namespace Lumo {

class BandConverter;

// libavcodec codec id for a stream-parser encode type, 0 when unknown.
int CodecIdForEncodeType(int kind, int encodeType);

// Picture size a whole video frame announces (its sequence header) without
// decoding: H.264 and H.265 by their sequence parameter sets, other codecs by
// libavcodec's parser; false when the frame carries none.
bool AnnouncedPictureSize(int codecId, const uint8_t* data, int length, int* width, int* height);
// The same, for many frames: keeps the context libavcodec's parsers report
// into (costly to set up), a fresh parser for each frame.
class PictureSizeProbe {
public:
    PictureSizeProbe() = default;
    ~PictureSizeProbe();
    PictureSizeProbe(const PictureSizeProbe&) = delete;
    PictureSizeProbe& operator=(const PictureSizeProbe&) = delete;
    bool read(int codecId, const uint8_t* data, int length, int* width, int* height);

private:
    AVCodecContext* m_ctx = nullptr;
    std::vector<uint8_t> m_padded;
};
// The bytes with the zeroed tail libavcodec's parsers may read past their end.
void PaddedCopy(const uint8_t* data, int length, std::vector<uint8_t>& into);

class AvDecoder {
public:
    // No camera sends pictures larger than this on a side: a larger one comes
    // of a damaged parameter set, and its memory is refused before anything
    // is decoded into it (the frame fails to decode).
    static constexpr int kMaxPictureSide = 16384;

    AvDecoder() = default;
    ~AvDecoder();
    AvDecoder(const AvDecoder&) = delete;
    AvDecoder& operator=(const AvDecoder&) = delete;

    // threads: frame threads for video (0 = libavcodec's choice). Audio
    // decoders need sampleRate and channels for the raw PCM codecs.
    bool open(int codecId, int threads, int sampleRate = 0, int channels = 0);
    void close();
    // Opens afresh unless already open for codecId with these threads.
    bool openFor(int codecId, int threads)
    {
        return (m_codecId == codecId && m_threads == threads) || open(codecId, threads);
    }
    bool isOpen() const { return m_ctx != nullptr; }
    int codecId() const { return m_codecId; }
    // Frame threads asked for at open (0 = libavcodec's choice).
    int threads() const { return m_threads; }
    // H.264 decoders opened from now on hand each band of finished rows to
    // bands, on the thread that decoded them (null: none).
    void setBands(BandConverter* bands) { m_bands = bands; }

    // Sends one frame and hands every finished picture or sound block to
    // sink; false when the decoder refused the data (the decoder stays usable).
    bool decode(const uint8_t* data, int length, int64_t pts, const std::function<void(AVFrame*)>& sink);
    // End of input: hands out the frames still inside, then starts afresh.
    void finish(const std::function<void(AVFrame*)>& sink);
    // Forgets buffered frames (after a seek or a drop).
    void flush();
    unsigned long long errors() const { return m_errors; }

private:
    void drain(const std::function<void(AVFrame*)>& sink);
    // The codec context's callbacks; its opaque is the decoder.
    static int GetBuffer(AVCodecContext* ctx, AVFrame* frame, int flags);
    static void DrawBand(AVCodecContext* ctx, const AVFrame* picture, int* offset, int y, int type, int height);

    AVCodecContext* m_ctx = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    int m_codecId = 0;
    int m_threads = 0;
    BandConverter* m_bands = nullptr;
    // Who the pictures' memory is kept for (see FrameBufferPool), new at each open.
    uint64_t m_owner = 0;
    // H.264: the parameter sets this decoder holds, and a frame less their repeats.
    RepeatedParameterSets m_held;
    std::vector<uint8_t> m_stripped;
    unsigned long long m_errors = 0;
};

} // namespace Lumo
