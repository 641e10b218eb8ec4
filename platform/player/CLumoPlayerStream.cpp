// The player's input side: a stream opened and closed, the data pushed in split into frames by
// the stream parser or the H.264 splitter, bare sound, and the frames queued for the decoders.
#include "player/CLumoPlayer.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "player/AvDecoder.h"
#include "player/CLumoPlayerImpl.h"
#include "player/ExactSeek.h"
#include "player/FrameQueue.h"
#include "player/SequenceHeader.h"
#include "streamparser/StreamParser.h"

namespace {

using Clock = std::chrono::steady_clock;
using Lumo::MediaFrame;

const int kParserBuffer = 4 << 20;

int64_t WallTime(const SP_FRAME_INFO& f)
{
    if (f.nYear < 1970 || f.nMonth < 1 || f.nDay < 1)
        return 0;
    struct tm t = {};
    t.tm_year = f.nYear - 1900;
    t.tm_mon = f.nMonth - 1;
    t.tm_mday = f.nDay;
    t.tm_hour = f.nHour;
    t.tm_min = f.nMinute;
    t.tm_sec = f.nSecond;
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

} // namespace

int CLumoPlayer::openStream(int mode)
{
    if (mode != STREAM_AUTO && mode != STREAM_H264_ES)
        return LUMO_ERR_PARAM;
    close();
    std::lock_guard<std::mutex> input(d->inputMutex);
    if (mode == STREAM_AUTO) {
        d->sp = SP_CreateStream(kParserBuffer);
        if (d->sp <= 0) {
            d->sp = -1;
            return LUMO_ERR_OPEN;
        }
    } else if (!openEsParser()) {
        return LUMO_ERR_OPEN;
    }
    d->mode = mode;
    d->rawCodec = 0;
    m_isFile = false;
    d->video.reset(new Lumo::FrameQueue("video", d->maxFrames, d->maxBytes));
    d->video->setPushCallback([this] {
        if (!d->pictureWaits && !d->decodeHere)
            wakeVideo();
    });
    d->video->setLevelCallback([this](bool high) {
        std::lock_guard<std::mutex> lock(d->callbackMutex);
        if (d->levelCb)
            d->levelCb(high ? 1 : 0, d->levelUser);
    });
    d->audio.reset(new Lumo::FrameQueue("audio", d->maxFrames, d->maxBytes / 4));
    d->inputDone = false;
    d->readied = false;
    std::lock_guard<std::mutex> lock(d->mutex);
    d->ready = MediaFrame();
    d->open = true;
    d->endReported = false;
    return LUMO_OK;
}

// (Re)creates the H.264 splitter (under inputMutex); false when libavcodec has none.
bool CLumoPlayer::openEsParser()
{
    if (d->esParser)
        av_parser_close(d->esParser);
    avcodec_free_context(&d->esContext);
    d->esParser = av_parser_init(AV_CODEC_ID_H264);
    // The splitter's context only: without the decoder's private state, which
    // a splitter never reads and which costs a large zeroed block each time.
    d->esContext = avcodec_alloc_context3(nullptr);
    if (d->esParser && d->esContext) {
        d->esContext->codec_type = AVMEDIA_TYPE_VIDEO;
        d->esContext->codec_id = AV_CODEC_ID_H264;
        // As the H.264 decoder sets it: two fields a frame, so the SPS timing gives frames.
        d->esContext->ticks_per_frame = 2;
        return true;
    }
    if (d->esParser)
        av_parser_close(d->esParser);
    avcodec_free_context(&d->esContext);
    d->esParser = nullptr;
    return false;
}

// File frames pass the seek in progress first (under inputMutex).
void CLumoPlayer::pushFrame(MediaFrame&& frame, bool wait)
{
    if (m_isFile) {
        if (d->exact.open()) {
            std::vector<MediaFrame> out;
            d->seekRetry = !d->exact.take(std::move(frame), out);
            if (!d->exact.open())
                d->afterSeek = 0;
            for (MediaFrame& f : out)
                queueFrame(std::move(f), wait);
            return;
        }
        d->exact.note(frame);
        if (d->afterSeek == -2 && frame.kind == Lumo::MEDIA_VIDEO) {
            // A key-frame seek shows the first key frame read: the pictures
            // before it would only be dropped by the decoding.
            if (!frame.key)
                return;
            d->afterSeek = 0;
        }
        if (d->afterSeek >= 0 && frame.kind == Lumo::MEDIA_VIDEO)
            ++d->afterSeek;
    }
    queueFrame(std::move(frame), wait);
}

void CLumoPlayer::queueFrame(MediaFrame&& frame, bool wait)
{
    ++d->framesIn;
    frame.arrival = Clock::now();
    if (frame.kind == Lumo::MEDIA_AUDIO)
        startAudioThread();
    Lumo::FrameQueue* q = frame.kind == Lumo::MEDIA_AUDIO ? d->audio.get() : d->video.get();
    if (!wait) {
        d->queuedHere = d->queuedHere || (frame.kind == Lumo::MEDIA_VIDEO && d->decodeHere);
        q->push(std::move(frame));
        return;
    }
    // An interrupt lets a waiting push go; the frame is kept unless a reset or
    // a stop made it stale.
    while (!q->pushWait(std::move(frame))) {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (d->stopping || d->generation != frame.generation)
            return;
    }
}

// Takes every finished frame out of the parser (under inputMutex); the frames
// belong to the given generation of input.
void CLumoPlayer::takeFrames(bool wait, uint64_t generation)
{
    SP_FRAME_INFO f;
    while (d->sp > 0 && SP_GetOneFrame(d->sp, &f) == SP_OK) {
        if (f.nFrameStatus != SP_STATUS_OK || !f.pContent || f.nLength <= 0) {
            report(LUMO_EVENT_BAD_FRAME);
            continue;
        }
        if (f.nType == SP_FRAME_DATA) {
            LumoIvsCallback cb;
            void* user;
            {
                std::lock_guard<std::mutex> lock(d->callbackMutex);
                cb = d->ivsCb;
                user = d->ivsUser;
            }
            if (cb)
                cb(reinterpret_cast<char*>(f.pContent), f.nSubType, f.nLength, f.nLength, nullptr, user);
            continue;
        }
        if (f.nType != SP_FRAME_VIDEO && f.nType != SP_FRAME_AUDIO)
            continue;
        MediaFrame m;
        m.kind = f.nType == SP_FRAME_VIDEO ? Lumo::MEDIA_VIDEO : Lumo::MEDIA_AUDIO;
        m.encodeType = f.nEncodeType;
        m.key = m.kind == Lumo::MEDIA_AUDIO || f.nSubType == SP_VIDEO_I;
        m.timestampMs = f.nTimeStamp;
        m.wallTime = WallTime(f);
        m.frameRate = f.nFrameRate;
        m.sampleRate = f.nSampleRate;
        m.channels = f.nChannels;
        m.fileOffset = d->readOffset;
        m.generation = generation;
        m.data = (m.kind == Lumo::MEDIA_AUDIO ? d->audio : d->video)->spare();
        m.data.assign(f.pContent, f.pContent + f.nLength);
        if (m.kind == Lumo::MEDIA_VIDEO)
            d->readied = false;
        pushFrame(std::move(m), wait);
        // The seek reads again from further back: the rest goes with the parser's data.
        if (d->seekRetry)
            return;
        // A reset came while this waited for room: the rest is dropped with the parser's data.
        std::lock_guard<std::mutex> lock(d->mutex);
        if (d->generation != generation)
            return;
    }
}

// The start of the video frame the parser gathers, once it holds an H.264 or
// H.265 sequence header, goes to the video work to open the decoder for (under
// inputMutex): before a stream's first picture the frame then finds it open.
void CLumoPlayer::readyDecoder(uint64_t generation)
{
    // Parameter sets lead their frame: a sequence header further in is not looked for.
    const int kHead = 16384;
    int encodeType = 0, length = 0, width = 0, height = 0;
    const uint8_t* data = nullptr;
    if (SP_PeekPendingVideo(d->sp, &encodeType, &data, &length) != SP_OK)
        return;
    const int codec = Lumo::CodecIdForEncodeType(1, encodeType);
    length = std::min(length, kHead);
    if (!Lumo::SequenceHeaderSize(codec, data, length, &width, &height))
        return;
    MediaFrame m;
    m.encodeType = encodeType;
    m.generation = generation;
    m.data.assign(data, data + length);
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->ready = std::move(m);
    }
    d->readied = true;
    d->queuedHere = true;
}

// Annex B H.264 split into access units by libavcodec's parser (under
// inputMutex); a null data pointer hands out the last unit. In file mode the
// units carry the read offset and timestamps at the stream's frame rate
// (from the SPS timing, 25 a second without it).
int CLumoPlayer::parseEs(const uint8_t* data, int length, bool wait, uint64_t generation)
{
    // The parser may read past the end of what it is given.
    if (data) {
        Lumo::PaddedCopy(data, length, d->esInput);
        data = d->esInput.data();
    }
    const uint8_t* begin = data;
    do {
        uint8_t* out = nullptr;
        int outLength = 0;
        const int used = av_parser_parse2(d->esParser, d->esContext, &out, &outLength, data, length, AV_NOPTS_VALUE,
                                          AV_NOPTS_VALUE, 0);
        if (used < 0)
            return LUMO_ERR_PARAM;
        if (data) {
            data += used;
            length -= used;
        }
        if (outLength > 0) {
            MediaFrame m;
            m.kind = Lumo::MEDIA_VIDEO;
            m.encodeType = SP_ENC_H264;
            m.key = d->esParser->key_frame == 1;
            m.generation = generation;
            const AVRational rate = d->esContext->framerate;
            if (rate.num > 0 && rate.den > 0 && rate.num / rate.den <= 240)
                m.frameRate = (rate.num + rate.den / 2) / rate.den;
            if (m_isFile) {
                const int fps = m.frameRate > 0 ? m.frameRate : 25;
                m.timestampMs = (d->esBase + d->esFrames) * 1000 / fps;
                m.fileOffset = d->readOffset + (data - begin);
                ++d->esFrames;
                ++d->esTotalFrames;
            }
            m.data = d->video->spare();
            m.data.assign(out, out + outLength);
            pushFrame(std::move(m), wait);
            if (d->seekRetry)
                return LUMO_OK;
            if (wait) {
                // A reset came while this waited for room: the rest goes with the parser's data.
                std::lock_guard<std::mutex> lock(d->mutex);
                if (d->generation != generation)
                    return LUMO_OK;
            }
        }
    } while (length > 0);
    return LUMO_OK;
}

int CLumoPlayer::inputData(const uint8_t* data, int length)
{
    if (!data || length <= 0)
        return LUMO_ERR_PARAM;
    std::unique_lock<std::mutex> input(d->inputMutex);
    if (m_isFile || (d->sp <= 0 && !d->esParser))
        return LUMO_ERR_STATE;
    if (d->rawCodec) {
        pushRawAudio(data, length);
        return LUMO_OK;
    }
    int rc = LUMO_OK;
    if (d->esParser) {
        rc = parseEs(data, length, false, currentGeneration());
    } else {
        const int parsed = SP_InputData(d->sp, data, length);
        if (parsed != SP_OK && parsed != SP_ERR_OVERFLOW)
            report(LUMO_EVENT_BAD_FRAME);
        takeFrames(false, currentGeneration());
        if (d->decodeHere && !d->readied)
            readyDecoder(currentGeneration());
    }
    // Frames before the first picture are decoded once the input is let go,
    // so that callbacks of the decoding may call this player's input side.
    const bool here = d->queuedHere;
    d->queuedHere = false;
    input.unlock();
    if (here)
        decodeFirstHere();
    return rc;
}

int CLumoPlayer::setRawAudio(int form, int sampleRate)
{
    int codec = 0, rate = sampleRate > 0 ? sampleRate : 8000;
    switch (form) {
    case RAW_AUDIO_NONE: break;
    case RAW_AUDIO_PCM16: codec = AV_CODEC_ID_PCM_S16LE; break;
    case RAW_AUDIO_PCM8: codec = AV_CODEC_ID_PCM_U8; break;
    case RAW_AUDIO_ALAW: codec = AV_CODEC_ID_PCM_ALAW; break;
    case RAW_AUDIO_MULAW: codec = AV_CODEC_ID_PCM_MULAW; break;
    case RAW_AUDIO_AMR_NB:
        codec = AV_CODEC_ID_AMR_NB;
        rate = 8000;
        break;
    case RAW_AUDIO_G722:
        codec = AV_CODEC_ID_ADPCM_G722;
        rate = 16000;
        break;
    case RAW_AUDIO_AAC: codec = AV_CODEC_ID_AAC; break;
    default: return LUMO_ERR_PARAM;
    }
    std::lock_guard<std::mutex> input(d->inputMutex);
    if (m_isFile || d->sp <= 0)
        return LUMO_ERR_STATE;
    d->rawCodec = codec;
    d->rawRate = rate;
    return LUMO_OK;
}

// Bare sound into the sound queue (under inputMutex): AMR-NB split into its
// frames by their header bytes, the other forms as they come.
void CLumoPlayer::pushRawAudio(const uint8_t* data, int length)
{
    // Bytes after the header byte of each AMR-NB frame type (15: no data; others unused).
    static const int kAmrBytes[16] = {12, 13, 15, 17, 19, 20, 26, 31, 5, -1, -1, -1, -1, -1, -1, 0};
    uint64_t generation;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        generation = d->generation;
    }
    while (length > 0) {
        int take = length;
        if (d->rawCodec == AV_CODEC_ID_AMR_NB) {
            const int bytes = kAmrBytes[(data[0] >> 3) & 0x0F];
            if (bytes < 0 || 1 + bytes > length) {
                report(LUMO_EVENT_BAD_FRAME);
                return;
            }
            take = 1 + bytes;
        }
        MediaFrame m;
        m.kind = Lumo::MEDIA_AUDIO;
        m.codecId = d->rawCodec;
        m.sampleRate = d->rawRate;
        m.channels = 1;
        m.generation = generation;
        m.data.assign(data, data + take);
        pushFrame(std::move(m), false);
        data += take;
        length -= take;
    }
}

void CLumoPlayer::setInputEnd()
{
    {
        std::lock_guard<std::mutex> input(d->inputMutex);
        if (d->sp > 0) {
            SP_FlushStream(d->sp);
            takeFrames(false, currentGeneration());
        }
        if (d->esParser)
            parseEs(nullptr, 0, false, currentGeneration());
        d->queuedHere = false; // woken below
    }
    d->inputDone = true;
    if (d->video)
        d->video->interrupt();
    wakeVideo();
}

void CLumoPlayer::clearInputEnd()
{
    d->inputDone = false;
    std::lock_guard<std::mutex> lock(d->mutex);
    d->endReported = false;
}
