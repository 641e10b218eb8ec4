#include "player/CLumoPlayer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <pthread.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/samplefmt.h>
#include <libswscale/swscale.h>
}

#include "player/AudioOut.h"
#include "player/AvDecoder.h"
#include "player/BandConverter.h"
#include "player/DecodePool.h"
#include "player/ExactSeek.h"
#include "player/FrameQueue.h"
#include "player/PicturePool.h"
#include "player/PictureScaler.h"
#include "player/PlayerSurface.h"
#include "qbx/DPrintLog.h"
#include "streamparser/StreamParser.h"

namespace {

using Clock = std::chrono::steady_clock;
using Lumo::MediaFrame;

const int kParserBuffer = 4 << 20;
const int kReadChunk = 4 << 10; // also the grain of the file position
const int kSeekGrain = 5 * 188; // the grain while a seek looks for its picture
// Frames read past a seek's picture before reading waits for it to be shown:
// enough for any count of frame threads.
const int kSeekAhead = 20;
// Threads converting a file's first picture after opening or a seek: the
// operator waits for that one, while later ones are paced.
const int kFirstPictureThreads = 5;
// Pictures in a row the window painted before the next ones are converted
// while they are decoded: pictures coming faster than the screen are not.
const int kSteadyPictures = 4;

// Runs fn on the application's thread and waits for it.
template <class Fn>
void OnGuiThread(Fn fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        fn();
    else
        QMetaObject::invokeMethod(app, fn, Qt::BlockingQueuedConnection);
}

// Runs fn on the application's thread; from another thread without waiting
// for it, as the application's thread may be waiting for this one (a stream
// closed there joins the thread that delivers its data and drops the player).
template <class Fn>
void LaterOnGuiThread(Fn fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        fn();
    else
        QMetaObject::invokeMethod(app, fn, Qt::QueuedConnection);
}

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

// A bare H.264 stream starts with an Annex B start code and a NAL header
// whose forbidden bit is clear; containers start otherwise.
bool IsAnnexB(const uint8_t* head, size_t length)
{
    const size_t code = length >= 4 && head[0] == 0 && head[1] == 0 && head[2] == 0 && head[3] == 1 ? 4
                        : length >= 3 && head[0] == 0 && head[1] == 0 && head[2] == 1               ? 3
                                                                                                    : 0;
    return code > 0 && length > code && head[code] < 0x80;
}

// 16-bit interleaved copy of a decoded sound block.
QByteArray ToS16(const AVFrame* f)
{
    const int channels = f->ch_layout.nb_channels > 0 ? f->ch_layout.nb_channels : 1;
    QByteArray out(f->nb_samples * channels * 2, Qt::Uninitialized);
    int16_t* o = reinterpret_cast<int16_t*>(out.data());
    const AVSampleFormat fmt = AVSampleFormat(f->format);
    const bool planar = av_sample_fmt_is_planar(fmt);
    for (int i = 0; i < f->nb_samples; ++i)
        for (int c = 0; c < channels; ++c) {
            const int plane = planar ? c : 0;
            const int index = planar ? i : i * channels + c;
            int v = 0;
            switch (av_get_packed_sample_fmt(fmt)) {
            case AV_SAMPLE_FMT_S16: v = reinterpret_cast<const int16_t*>(f->extended_data[plane])[index]; break;
            case AV_SAMPLE_FMT_U8: v = (int(f->extended_data[plane][index]) - 128) * 256; break;
            case AV_SAMPLE_FMT_S32: v = reinterpret_cast<const int32_t*>(f->extended_data[plane])[index] >> 16; break;
            case AV_SAMPLE_FMT_FLT: {
                float s = reinterpret_cast<const float*>(f->extended_data[plane])[index];
                v = int(s * 32767.0f);
                break;
            }
            case AV_SAMPLE_FMT_DBL:
                v = int(reinterpret_cast<const double*>(f->extended_data[plane])[index] * 32767.0);
                break;
            default: break;
            }
            *o++ = int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
        }
    return out;
}

} // namespace

// The video work of one player between its start and stop, run slice by
// slice on the shared decode pool.
struct CLumoPlayer::VideoWork {
    // Packets are numbered in their timestamps, so a picture (which frame
    // threads hand out some packets later) finds the place and times of its own.
    struct Sent {
        int64_t timestampMs = -1, wallTime = 0, fileOffset = -1;
    };
    // A decoded picture waiting for its time (or for a pause to end).
    struct Picture {
        AVFrame* frame = nullptr;
        Sent own;
        int rate = 25;
        Clock::time_point arrival{};
        bool delayed = false; // its play delay is over
        bool paced = false;   // its time is set
        Clock::time_point due{};
        QImage converted; // converted while it was decoded, when it was
    };

    VideoWork() { decoder.setBands(&bands); }

    Lumo::BandConverter bands; // before the decoder, which hands it bands
    Lumo::AvDecoder decoder;
    Lumo::PictureSizeProbe probe;
    uint64_t generation = 0;
    bool needKey = true;
    bool shownOne = false; // since the last flush: the first picture is shown at once
    bool endDue = false;   // the file-end callback runs once the pictures before it are shown
    int unknownCodec = -1;
    Clock::time_point due = Clock::now();
    MediaFrame frame;
    std::array<Sent, 64> sent;
    int64_t packets = 0, lastPreroll = -1;
    std::deque<Picture> pictures;
    // The window's keeps seen last, and pictures shown since one was kept.
    unsigned long long keeps = 0;
    int steady = 0;

    ~VideoWork() { dropPictures(); }
    void dropPictures()
    {
        for (Picture& p : pictures)
            av_frame_free(&p.frame);
        pictures.clear();
    }
    // After a flush (start, seek, reset): nothing decoded before counts.
    void restart(uint64_t g)
    {
        generation = g;
        decoder.flush();
        needKey = true;
        shownOne = false;
        endDue = false;
        dropPictures();
    }
};

struct CLumoPlayer::Impl {
    std::mutex mutex; // state below, guarded
    std::condition_variable changed;
    bool open = false;
    bool running = false;
    bool stopping = false;
    int mode = STREAM_AUTO;
    double speed = 1.0;
    int delayMs = 0;
    int steps = 0;
    bool held = false; // the video thread waits in a pause
    uint64_t generation = 0;

    std::mutex inputMutex; // parser handles
    int sp = -1;
    AVCodecParserContext* esParser = nullptr;
    AVCodecContext* esContext = nullptr;
    std::vector<uint8_t> esInput; // the parser's input with its zeroed tail
    // Bare H.264 files: pictures handed out and bytes read since the last
    // seek, and the picture count the seek started from, for timestamps.
    int64_t esFrames = 0;
    int64_t esBase = 0;
    int64_t esBytes = 0;
    int64_t esTotalFrames = 0, esTotalBytes = 0;
    int rawCodec = 0; // bare sound: its libavcodec codec, 0 for containers
    int rawRate = 0;

    size_t maxFrames = 200;
    size_t maxBytes = 8u << 20;
    int threads = 2;
    std::unique_ptr<Lumo::FrameQueue> video, audio;
    std::thread reader, audioThread;
    // The video work on the decode pool while running.
    std::mutex jobMutex;
    Lumo::DecodePool::JobRef job;
    std::unique_ptr<VideoWork> work;

    // File mode.
    std::string path;
    int64_t fileSize = 0;
    std::atomic<int64_t> seekTo{-1};
    std::atomic<bool> seekExact{true};
    std::atomic<int64_t> readOffset{0};
    std::atomic<bool> inputDone{false};
    bool endReported = false;
    // Under inputMutex: the open file, the read buffer and the generation read last.
    FILE* file = nullptr;
    std::vector<uint8_t> chunk;
    uint64_t readGeneration = 0;
    // Under inputMutex: the seek in progress.
    Lumo::ExactSeek exact;
    bool seekRetry = false;
    // Video frames queued after the seek's picture; -2 before a key-frame
    // seek's key frame, -1 once the picture is shown.
    std::atomic<int> afterSeek{-1};
    uint64_t shownGeneration = 0; // under mutex: the last generation a picture was shown of

    // Picture state.
    mutable std::mutex pictureMutex;
    AVFrame* last = nullptr;
    int64_t firstTimestamp = -1;
    int64_t lastTimestamp = -1;
    int64_t wallTime = 0;
    int64_t shownOffset = -1;
    int frameRate = 0;
    int64_t frameNumber = 0;
    int64_t shownSinceReset = 0; // pictures shown since the open or the last buffer reset

    std::shared_ptr<Lumo::PictureSlot> slot;
    QPointer<QWidget> surface;
    Lumo::AudioOut* audioOut = nullptr;

    std::mutex callbackMutex;
    LumoDecodeCallback decodeCb = nullptr;
    void* decodeUser = nullptr;
    LumoFileEndCallback endCb = nullptr;
    void* endUser = nullptr;
    LumoErrorCallback errorCb = nullptr;
    void* errorUser = nullptr;
    LumoDrawCallback drawCb = nullptr;
    void* drawUser = nullptr;
    long drawPort = 0;
    LumoIvsCallback ivsCb = nullptr;
    LumoBufferLevelCallback levelCb = nullptr;
    void* levelUser = nullptr;
    void* ivsUser = nullptr;
    LumoAudioCallback audioCb = nullptr;
    void* audioUser = nullptr;

    std::atomic<unsigned long long> framesIn{0}, decoded{0}, drawn{0}, errors{0};
};

CLumoPlayer::CLumoPlayer() : d(new Impl)
{
    // Decoder complaints are counted and reported through the error callback.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
}

CLumoPlayer::~CLumoPlayer()
{
    close();
    if (d->audioOut)
        d->audioOut->deleteLater();
}

void CLumoPlayer::setQueueLimits(size_t maxFrames, size_t maxBytes)
{
    d->maxFrames = maxFrames;
    d->maxBytes = maxBytes;
}

void CLumoPlayer::setDecodeThreads(int threads)
{
    d->threads = threads < 0 ? 0 : threads;
}

int CLumoPlayer::decodeThreads() const
{
    return d->threads;
}

int CLumoPlayer::ThreadsForPicture(int threads, int width, int height)
{
    return int64_t(width) * height >= kFrameThreadPixels ? threads : 1;
}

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
    d->video->setPushCallback([this] { wakeVideo(); });
    d->video->setLevelCallback([this](bool high) {
        std::lock_guard<std::mutex> lock(d->callbackMutex);
        if (d->levelCb)
            d->levelCb(high ? 1 : 0, d->levelUser);
    });
    d->audio.reset(new Lumo::FrameQueue("audio", d->maxFrames, d->maxBytes / 4));
    d->inputDone = false;
    std::lock_guard<std::mutex> lock(d->mutex);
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
    d->esContext = avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_H264));
    if (d->esParser && d->esContext) {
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

int CLumoPlayer::openFile(const char* path)
{
    if (!path || !*path)
        return LUMO_ERR_PARAM;
    FILE* f = fopen(path, "rb");
    if (!f)
        return LUMO_ERR_OPEN;
    uint8_t head[8] = {};
    const size_t headLength = fread(head, 1, sizeof head, f);
    fseeko(f, 0, SEEK_END);
    const int64_t size = ftello(f);
    fclose(f);
    if (size <= 0)
        return LUMO_ERR_OPEN;
    const int rc = openStream(IsAnnexB(head, headLength) ? STREAM_H264_ES : STREAM_AUTO);
    if (rc != LUMO_OK)
        return rc;
    m_isFile = true;
    d->path = path;
    d->fileSize = size;
    d->seekTo = -1;
    d->readOffset = 0;
    d->esFrames = d->esBase = d->esBytes = d->esTotalFrames = d->esTotalBytes = 0;
    std::lock_guard<std::mutex> input(d->inputMutex);
    d->exact = Lumo::ExactSeek();
    d->seekRetry = false;
    return LUMO_OK;
}

bool CLumoPlayer::isOpen() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->open;
}

void CLumoPlayer::close()
{
    stopThreads();
    {
        std::lock_guard<std::mutex> input(d->inputMutex);
        if (d->sp > 0)
            SP_Close(d->sp);
        d->sp = -1;
        if (d->esParser)
            av_parser_close(d->esParser);
        d->esParser = nullptr;
        avcodec_free_context(&d->esContext);
    }
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->open = false;
    }
    std::lock_guard<std::mutex> picture(d->pictureMutex);
    av_frame_free(&d->last);
    d->firstTimestamp = d->lastTimestamp = -1;
    d->wallTime = 0;
    d->shownOffset = -1;
    d->frameNumber = 0;
    d->shownSinceReset = 0;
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

// The file ended during a seek: what it held plays, its last picture drawn.
void CLumoPlayer::finishSeek(bool wait)
{
    if (!d->exact.open())
        return;
    std::vector<MediaFrame> out;
    d->exact.finish(out);
    for (MediaFrame& f : out)
        queueFrame(std::move(f), wait);
}

void CLumoPlayer::queueFrame(MediaFrame&& frame, bool wait)
{
    ++d->framesIn;
    frame.arrival = Clock::now();
    if (frame.kind == Lumo::MEDIA_AUDIO)
        startAudioThread();
    Lumo::FrameQueue* q = frame.kind == Lumo::MEDIA_AUDIO ? d->audio.get() : d->video.get();
    if (!wait) {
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

uint64_t CLumoPlayer::currentGeneration() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->generation;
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
        m.data.assign(f.pContent, f.pContent + f.nLength);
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
    std::lock_guard<std::mutex> input(d->inputMutex);
    if (m_isFile || (d->sp <= 0 && !d->esParser))
        return LUMO_ERR_STATE;
    if (d->rawCodec) {
        pushRawAudio(data, length);
        return LUMO_OK;
    }
    if (d->esParser)
        return parseEs(data, length, false, currentGeneration());
    const int rc = SP_InputData(d->sp, data, length);
    if (rc != SP_OK && rc != SP_ERR_OVERFLOW)
        report(LUMO_EVENT_BAD_FRAME);
    takeFrames(false, currentGeneration());
    return LUMO_OK;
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

// The reader thread reads ahead while the queues have room; a seek
// (setPlayPos) is taken by whichever of it and the video thread reads next.
// Data read before a seek is dropped by the decoder threads and the caller
// never waits for reading.
void CLumoPlayer::readerLoop()
{
    pthread_setname_np(pthread_self(), "lumoRead");
    {
        std::lock_guard<std::mutex> input(d->inputMutex);
        d->file = fopen(d->path.c_str(), "rb");
        d->chunk.resize(kReadChunk);
        d->readGeneration = currentGeneration();
    }
    if (!d->file) {
        report(LUMO_EVENT_BAD_FRAME);
        d->inputDone = true;
        return;
    }
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(d->mutex);
            d->changed.wait(lock, [&] { return d->stopping || d->seekTo >= 0 || !d->inputDone; });
            // Reading on would take the processor from decoding the seek's picture.
            int ahead = d->afterSeek;
            if (ahead >= kSeekAhead) {
                // A seek or reset ends the wait even when the video work took it first.
                const uint64_t waited = d->generation;
                d->changed.wait_for(lock, std::chrono::milliseconds(500), [&] {
                    return d->stopping || d->seekTo >= 0 || d->shownGeneration == d->generation ||
                           d->generation != waited;
                });
                d->afterSeek.compare_exchange_strong(ahead, -1);
            }
            if (d->stopping)
                break;
        }
        std::lock_guard<std::mutex> input(d->inputMutex);
        readStep(true);
    }
    std::lock_guard<std::mutex> input(d->inputMutex);
    fclose(d->file);
    d->file = nullptr;
}

// One read of the file, a seek that came before it first (under
// inputMutex). With wait the read waits for room in the queues.
void CLumoPlayer::readStep(bool wait)
{
    FILE* f = d->file;
    if (!f)
        return;
    int64_t seek;
    uint64_t generation;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        seek = d->seekTo.exchange(-1);
        generation = d->generation;
    }
    bool fresh = generation != d->readGeneration;
    d->readGeneration = generation;
    if (seek >= 0 || d->seekRetry) {
        int64_t from = seek;
        if (seek < 0)
            from = d->exact.start();
        else if (d->seekExact)
            from = d->exact.begin(seek);
        else
            d->exact.cancel();
        if (seek >= 0)
            d->afterSeek = d->exact.open() ? -1 : -2;
        d->seekRetry = false;
        fresh = true;
        fseeko(f, from, SEEK_SET);
        d->readOffset = from;
    }
    uint8_t* chunk = d->chunk.data();
    const size_t n = fread(chunk, 1, d->chunk.size(), f);
    if (d->esParser) {
        readEsChunk(chunk, n, fresh, generation, wait);
        return;
    }
    if (fresh)
        SP_ResetStream(d->sp);
    if (n == 0) {
        SP_FlushStream(d->sp);
        takeFrames(wait, generation);
        if (!d->seekRetry) {
            finishSeek(wait);
            endOfFile(generation);
        }
        return;
    }
    // From a seek's target on, reading goes in small steps, so the frames
    // are placed close to where they end.
    for (size_t done = 0; done < n && !d->seekRetry && currentGeneration() == generation;) {
        size_t step = n - done;
        if (d->exact.open())
            step = d->readOffset < d->exact.target() ? std::min(step, size_t(d->exact.target() - d->readOffset))
                                                     : std::min(step, size_t(kSeekGrain));
        SP_InputData(d->sp, chunk + done, int(step));
        takeFrames(wait, generation);
        d->readOffset += int64_t(step);
        done += step;
    }
}

// The end counts only when no seek or reset came meanwhile (under inputMutex).
void CLumoPlayer::endOfFile(uint64_t generation)
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (d->generation == generation)
            d->inputDone = true;
    }
    d->video->interrupt();
    wakeVideo();
}

// One read of a bare H.264 file (under inputMutex). After a seek the splitter
// starts empty and the picture count is guessed from the bytes per picture so far.
void CLumoPlayer::readEsChunk(const uint8_t* data, size_t n, bool fresh, uint64_t generation, bool wait)
{
    if (fresh) {
        if (!openEsParser()) {
            report(LUMO_EVENT_BAD_FRAME);
            return;
        }
        d->esTotalBytes += d->esBytes;
        const int64_t perFrame = d->esTotalFrames > 0 ? d->esTotalBytes / d->esTotalFrames : 0;
        d->esBase = perFrame > 0 ? d->readOffset / perFrame : 0;
        d->esFrames = d->esBytes = 0;
    }
    if (n == 0) {
        parseEs(nullptr, 0, wait, generation);
        if (!d->seekRetry) {
            finishSeek(wait);
            endOfFile(generation);
        }
        return;
    }
    parseEs(data, int(n), wait, generation);
    d->readOffset += int64_t(n);
    d->esBytes += int64_t(n);
}

void CLumoPlayer::report(int event)
{
    LumoErrorCallback cb;
    void* user;
    {
        std::lock_guard<std::mutex> lock(d->callbackMutex);
        cb = d->errorCb;
        user = d->errorUser;
    }
    if (cb)
        cb(event, user);
}

// A picture out of the decoder waits in line with the times of its own packet.
void CLumoPlayer::takePicture(VideoWork& w, AVFrame* picture)
{
    ++d->decoded;
    if (picture->pts != AV_NOPTS_VALUE && picture->pts <= w.lastPreroll)
        return;
    const bool known =
        picture->pts > 0 && picture->pts <= w.packets && w.packets - picture->pts < int64_t(w.sent.size());
    VideoWork::Picture p;
    p.own = known ? w.sent[size_t(picture->pts) % w.sent.size()]
                  : VideoWork::Sent{w.frame.timestampMs, w.frame.wallTime, w.frame.fileOffset};
    p.rate = w.frame.frameRate > 0 && w.frame.frameRate <= 240 ? w.frame.frameRate : 25;
    p.arrival = w.frame.arrival;
    p.frame = av_frame_alloc();
    if (!p.frame)
        return;
    av_frame_ref(p.frame, picture);
    p.converted = w.bands.take(picture, d->slot ? d->slot->targetSize() : QSize());
    w.pictures.push_back(p);
}

// The front picture is shown once a pause, the play delay and the pace let
// it; else what to wait for.
bool CLumoPlayer::showPicture(VideoWork& w, Lumo::DecodePool::Next& wait)
{
    VideoWork::Picture& p = w.pictures.front();
    AVFrame* picture = p.frame;
    bool first = false;
    bool stepping;
    {
        std::unique_lock<std::mutex> lock(d->mutex);
        // A pause holds the picture in hand until it ends or a step comes.
        if (m_paused && d->steps == 0) {
            d->held = true;
            wait = Lumo::DecodePool::Next::WaitSignal();
            return false;
        }
        d->held = false;
        stepping = d->steps > 0;
        const Clock::time_point now = Clock::now();
        // Live streams that fall behind (by more than their delay) catch up instead of waiting.
        const int held = m_isFile ? 0 : d->delayMs;
        if (!p.delayed) {
            if (!stepping && held > 0 && w.shownOne && now < p.arrival + std::chrono::milliseconds(held)) {
                wait = Lumo::DecodePool::Next::WaitUntil(p.arrival + std::chrono::milliseconds(held));
                return false;
            }
            p.delayed = true;
        }
        if (!p.paced) {
            const bool behind = !m_isFile && d->video->size() > size_t(p.rate / 2 + int64_t(held) * p.rate / 1000);
            // The first picture after a flush (start, seek) is shown at once.
            if (!stepping && !behind && w.shownOne) {
                const auto interval = std::chrono::microseconds(int64_t(1e6 / p.rate / d->speed));
                w.due += interval;
                if (w.due < now - std::chrono::milliseconds(200) || w.due > now + interval * 2)
                    w.due = now;
            } else {
                w.due = now;
            }
            p.due = w.due;
            p.paced = true;
        }
        if (!stepping && now < p.due) {
            wait = Lumo::DecodePool::Next::WaitUntil(p.due);
            return false;
        }
        if (d->steps > 0)
            --d->steps;
        first = !w.shownOne;
        w.shownOne = true;
    }
    const VideoWork::Sent own = p.own;
    {
        std::lock_guard<std::mutex> lock(d->pictureMutex);
        if (!d->last)
            d->last = av_frame_alloc();
        av_frame_unref(d->last);
        av_frame_ref(d->last, picture);
        if (d->firstTimestamp < 0)
            d->firstTimestamp = own.timestampMs;
        d->lastTimestamp = own.timestampMs;
        d->wallTime = own.wallTime;
        d->frameRate = p.rate;
        ++d->frameNumber;
        ++d->shownSinceReset;
    }
    const auto draw = [&] {
        if (d->slot && d->slot->showFrame(picture, first, first && m_isFile ? kFirstPictureThreads : 1, p.converted))
            ++d->drawn;
        p.converted = QImage();
        // While the window paints every picture, the next are converted as
        // they are decoded.
        const unsigned long long keeps = d->slot ? d->slot->keeps.load() : 0;
        w.steady = keeps == w.keeps ? std::min(w.steady + 1, kSteadyPictures) : 0;
        w.keeps = keeps;
        w.bands.setTarget(d->slot && w.steady >= kSteadyPictures ? d->slot->targetSize() : QSize());
    };
    draw();
    // The place is the shown picture's once the window has it.
    {
        std::lock_guard<std::mutex> lock(d->pictureMutex);
        d->shownOffset = own.fileOffset;
    }
    LumoDecodeCallback cb;
    void* user;
    {
        std::lock_guard<std::mutex> lock(d->callbackMutex);
        cb = d->decodeCb;
        user = d->decodeUser;
    }
    if (cb) {
        LumoFrameInfo info;
        info.width = picture->width;
        info.height = picture->height;
        info.format = picture->format;
        for (int i = 0; i < 3; ++i) {
            info.plane[i] = picture->data[i];
            info.stride[i] = picture->linesize[i];
        }
        info.timestampMs = own.timestampMs;
        info.frameNumber = d->frameNumber;
        cb(&info, user);
    }
    // Reading after a seek goes on once its picture is handed over: until
    // then it would take the processor from converting it.
    if (first) {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->shownGeneration = w.generation;
        d->changed.notify_all();
        wakeVideo();
    }
    return true;
}

// One piece of the video work: a picture shown, or one frame decoded, or
// the file's end told; then what the work waits for.
Lumo::DecodePool::Next CLumoPlayer::videoSlice()
{
    using Next = Lumo::DecodePool::Next;
    VideoWork& w = *d->work;
    // Without news the work looks again after this long.
    const auto idle = [] { return Next::WaitUntil(Clock::now() + std::chrono::milliseconds(100)); };
    bool ending;
    {
        std::unique_lock<std::mutex> lock(d->mutex);
        if (d->stopping)
            return Next::Done();
        if (d->generation != w.generation)
            w.restart(d->generation);
        ending = d->inputDone && !d->endReported;
    }
    if (!w.pictures.empty()) {
        Next wait;
        if (!showPicture(w, wait))
            return wait;
        av_frame_free(&w.pictures.front().frame);
        w.pictures.pop_front();
        return Next::Again();
    }
    if (w.endDue) {
        w.endDue = false;
        LumoFileEndCallback cb;
        void* user;
        {
            std::lock_guard<std::mutex> cbLock(d->callbackMutex);
            cb = d->endCb;
            user = d->endUser;
        }
        if (cb)
            cb(user);
        return Next::Again();
    }
    {
        std::unique_lock<std::mutex> lock(d->mutex);
        if (m_paused && d->steps == 0) {
            d->held = true;
            return Next::WaitSignal();
        }
        d->held = false;
    }
    // Until a file's picture is shown (after a seek) this work reads while
    // its queue is empty instead of waiting for the reader to run.
    bool read = false;
    if (m_isFile && !w.shownOne && d->video->size() == 0 && (d->seekTo >= 0 || !d->inputDone)) {
        std::unique_lock<std::mutex> input(d->inputMutex, std::try_to_lock);
        if (input.owns_lock()) {
            read = d->file != nullptr;
            readStep(false);
        }
    }
    MediaFrame& frame = w.frame;
    // Once all input is in, the end comes as soon as the queue is empty.
    if (!d->video->pop(frame, 0)) {
        std::unique_lock<std::mutex> lock(d->mutex);
        if (d->inputDone && !d->endReported && d->video->size() == 0) {
            d->endReported = true;
            lock.unlock();
            w.decoder.finish([&](AVFrame* picture) { takePicture(w, picture); });
            w.endDue = true;
            return Next::Again();
        }
        // A read that queued nothing (pictures before a key-frame seek's key
        // frame) reads on.
        return ending || read ? Next::Again() : idle();
    }
    if (frame.generation < w.generation)
        return Next::Again();
    if (frame.generation > w.generation) {
        // Data after a reset that this work has not seen yet: start over with it.
        w.restart(frame.generation);
    }
    if (w.needKey && !frame.key)
        return Next::Again();
    w.needKey = false;
    const int codec = Lumo::CodecIdForEncodeType(1, frame.encodeType);
    if (!codec) {
        if (w.unknownCodec != frame.encodeType) {
            QBX_ERROR("player", "no decoder for video encode type %d", frame.encodeType);
            report(LUMO_EVENT_UNKNOWN_CODEC);
        }
        w.unknownCodec = frame.encodeType;
        return Next::Again();
    }
    Lumo::AvDecoder& decoder = w.decoder;
    // Each key frame may change the picture size, and with it the threads worth having.
    int threads = decoder.codecId() == codec ? decoder.threads() : d->threads;
    int width = 0, height = 0;
    if (frame.key && w.probe.read(codec, frame.data.data(), int(frame.data.size()), &width, &height))
        threads = ThreadsForPicture(d->threads, width, height);
    if ((decoder.codecId() != codec || decoder.threads() != threads) && !decoder.open(codec, threads)) {
        report(LUMO_EVENT_UNKNOWN_CODEC);
        return Next::Again();
    }
    ++w.packets;
    w.sent[size_t(w.packets) % w.sent.size()] = VideoWork::Sent{frame.timestampMs, frame.wallTime, frame.fileOffset};
    if (frame.preroll) {
        w.lastPreroll = w.packets;
        w.bands.skipThrough(w.lastPreroll);
    }
    if (!decoder.decode(frame.data.data(), int(frame.data.size()), w.packets,
                        [&](AVFrame* picture) { takePicture(w, picture); })) {
        ++d->errors;
        report(LUMO_EVENT_DECODE_ERROR);
    }
    return Next::Again();
}

void CLumoPlayer::audioLoop()
{
    pthread_setname_np(pthread_self(), "lumoSound");
    Lumo::AvDecoder decoder;
    MediaFrame frame;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(d->mutex);
            d->changed.wait(lock, [&] { return d->stopping || !m_paused; });
            if (d->stopping)
                break;
        }
        if (!d->audio->pop(frame, 100) || frame.generation < currentGeneration())
            continue;
        if (!m_isFile) {
            std::unique_lock<std::mutex> lock(d->mutex);
            const int held = d->delayMs;
            if (held > 0)
                d->changed.wait_until(lock, frame.arrival + std::chrono::milliseconds(held),
                                      [&] { return d->stopping || d->delayMs < held; });
            if (d->stopping)
                break;
        }
        LumoAudioCallback cb;
        void* user;
        {
            std::lock_guard<std::mutex> lock(d->callbackMutex);
            cb = d->audioCb;
            user = d->audioUser;
        }
        if (!m_sound && !cb)
            continue;
        const int codec = frame.codecId ? frame.codecId : Lumo::CodecIdForEncodeType(2, frame.encodeType);
        if (!codec)
            continue;
        if (decoder.codecId() != codec && !decoder.open(codec, 1, frame.sampleRate, frame.channels))
            continue;
        decoder.decode(frame.data.data(), int(frame.data.size()), frame.timestampMs, [&](AVFrame* block) {
            const QByteArray pcm = ToS16(block);
            const int channels = block->ch_layout.nb_channels > 0 ? block->ch_layout.nb_channels : 1;
            if (cb)
                cb(reinterpret_cast<const int16_t*>(pcm.constData()), block->nb_samples, block->sample_rate, channels,
                   user);
            if (m_sound && d->audioOut)
                d->audioOut->write(pcm, block->sample_rate, channels);
        });
    }
}

void CLumoPlayer::startThreads()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (d->running)
            return;
        d->running = true;
        d->stopping = false;
    }
    d->video->reopen();
    d->audio->reopen();
    d->work.reset(new VideoWork);
    {
        std::lock_guard<std::mutex> lock(d->jobMutex);
        d->job = Lumo::DecodePool::Shared().add([this] { return videoSlice(); });
    }
    wakeVideo();
    if (m_isFile)
        d->reader = std::thread(&CLumoPlayer::readerLoop, this);
    if (d->audio->size() > 0)
        startAudioThread();
}

// The video work looks again at once: its input, a setting or its state changed.
void CLumoPlayer::wakeVideo()
{
    Lumo::DecodePool::JobRef job;
    {
        std::lock_guard<std::mutex> lock(d->jobMutex);
        job = d->job;
    }
    Lumo::DecodePool::Shared().signal(job);
}

// The sound thread starts with the first sound frame: most cameras send none.
void CLumoPlayer::startAudioThread()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->running && !d->stopping && !d->audioThread.joinable())
        d->audioThread = std::thread(&CLumoPlayer::audioLoop, this);
}

void CLumoPlayer::stopThreads()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (!d->running)
            return;
        d->stopping = true;
        d->changed.notify_all();
        wakeVideo();
    }
    d->video->close();
    d->audio->close();
    Lumo::DecodePool::JobRef job;
    {
        std::lock_guard<std::mutex> lock(d->jobMutex);
        job.swap(d->job);
    }
    Lumo::DecodePool::Shared().remove(job);
    for (std::thread* t : {&d->reader, &d->audioThread})
        if (t->joinable())
            t->join();
    d->work.reset();
    std::lock_guard<std::mutex> lock(d->mutex);
    d->running = false;
    d->stopping = false;
}

int CLumoPlayer::play(QWidget* window)
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (!d->open)
            return LUMO_ERR_STATE;
    }
    if (window && !d->slot) {
        d->slot = std::make_shared<Lumo::PictureSlot>();
        {
            std::lock_guard<std::mutex> lock(d->callbackMutex);
            if (d->drawCb) {
                LumoDrawCallback cb = d->drawCb;
                void* user = d->drawUser;
                const long port = d->drawPort;
                d->slot->hook = [cb, user, port](QPainter* p, int, int) { cb(port, p, user); };
            }
        }
        std::shared_ptr<Lumo::PictureSlot> slot = d->slot;
        QPointer<QWidget> target(window);
        QPointer<QWidget>* surface = &d->surface;
        OnGuiThread([slot, target, surface] {
            if (target)
                *surface = new Lumo::PlayerSurface(target, slot);
        });
    }
    m_paused = false;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->changed.notify_all();
        wakeVideo();
    }
    startThreads();
    return LUMO_OK;
}

int CLumoPlayer::stop()
{
    stopThreads();
    if (d->video) {
        d->video->clear();
        d->audio->clear();
    }
    if (d->audioOut)
        d->audioOut->stop();
    QPointer<QWidget> surface = d->surface;
    d->surface = nullptr;
    d->slot.reset();
    LaterOnGuiThread([surface] { delete surface.data(); });
    return LUMO_OK;
}

int CLumoPlayer::pause(bool on)
{
    if (!isOpen())
        return LUMO_ERR_STATE;
    std::lock_guard<std::mutex> lock(d->mutex);
    m_paused = on;
    if (!on)
        d->steps = 0;
    d->changed.notify_all();
    wakeVideo();
    return LUMO_OK;
}

int CLumoPlayer::setSpeed(double speed)
{
    if (!(speed >= 1.0 / 16 - 1e-9 && speed <= 16 + 1e-9))
        return LUMO_ERR_PARAM;
    std::lock_guard<std::mutex> lock(d->mutex);
    d->speed = speed;
    d->changed.notify_all();
    wakeVideo();
    return LUMO_OK;
}

double CLumoPlayer::speed() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->speed;
}

int CLumoPlayer::setPlayDelay(int delayMs)
{
    if (delayMs < 0 || delayMs > kMaxPlayDelayMs)
        return LUMO_ERR_PARAM;
    std::lock_guard<std::mutex> lock(d->mutex);
    d->delayMs = delayMs;
    d->changed.notify_all();
    wakeVideo();
    return LUMO_OK;
}

int CLumoPlayer::playDelay() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->delayMs;
}

int CLumoPlayer::stepForward()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->open)
        return LUMO_ERR_STATE;
    m_paused = true;
    ++d->steps;
    d->changed.notify_all();
    wakeVideo();
    return LUMO_OK;
}

void CLumoPlayer::resetBuffers()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        ++d->generation;
        d->endReported = false;
        d->changed.notify_all();
        wakeVideo();
    }
    // A reader waiting for room in a full queue lets go of the input at once.
    if (d->video) {
        d->video->interrupt();
        d->audio->interrupt();
    }
    {
        std::lock_guard<std::mutex> picture(d->pictureMutex);
        d->shownSinceReset = 0;
    }
    std::lock_guard<std::mutex> input(d->inputMutex);
    if (d->sp > 0)
        SP_ResetStream(d->sp);
    if (d->video) {
        d->video->clear();
        d->audio->clear();
        d->video->interrupt();
        d->audio->interrupt();
    }
}

int CLumoPlayer::openSound()
{
    if (!isOpen())
        return LUMO_ERR_STATE;
    if (!d->audioOut) {
        d->audioOut = new Lumo::AudioOut;
        d->audioOut->setVolume(m_volume / 65535.0);
    }
    m_sound = true;
    return LUMO_OK;
}

int CLumoPlayer::closeSound()
{
    m_sound = false;
    if (d->audioOut)
        d->audioOut->stop();
    return LUMO_OK;
}

int CLumoPlayer::setVolume(int volume)
{
    if (volume < 0 || volume > 65535)
        return LUMO_ERR_PARAM;
    m_volume = volume;
    if (d->audioOut)
        d->audioOut->setVolume(volume / 65535.0);
    return LUMO_OK;
}

double CLumoPlayer::playPos() const
{
    if (!m_isFile || d->fileSize <= 0)
        return 0.0;
    std::lock_guard<std::mutex> lock(d->pictureMutex);
    if (d->shownOffset < 0)
        return 0.0;
    const double pos = double(d->shownOffset) / double(d->fileSize);
    return pos > 1.0 ? 1.0 : pos;
}

int CLumoPlayer::setPlayPos(double pos, int mode)
{
    if (!m_isFile)
        return LUMO_ERR_STATE;
    if (!(pos >= 0.0 && pos <= 1.0) || (mode != SEEK_EXACT && mode != SEEK_KEY_FRAME))
        return LUMO_ERR_PARAM;
    int64_t offset = int64_t(pos * double(d->fileSize));
    if (offset >= d->fileSize)
        offset = d->fileSize > 0 ? d->fileSize - 1 : 0;
    {
        // Queued frames are from the old place: they go before the reader can
        // see the new generation, so nothing it reads from the new place is lost.
        std::lock_guard<std::mutex> lock(d->mutex);
        ++d->generation;
        d->seekExact = mode == SEEK_EXACT;
        d->seekTo = offset;
        d->inputDone = false;
        d->endReported = false;
        if (d->video) {
            d->video->clear();
            d->audio->clear();
        }
        d->changed.notify_all();
        wakeVideo();
    }
    // A reader or decoder waiting on a queue lets go at once.
    if (d->video) {
        d->video->interrupt();
        d->audio->interrupt();
    }
    return LUMO_OK;
}

int64_t CLumoPlayer::playedTimeMs() const
{
    std::lock_guard<std::mutex> lock(d->pictureMutex);
    if (d->firstTimestamp >= 0 && d->lastTimestamp > d->firstTimestamp)
        return d->lastTimestamp - d->firstTimestamp;
    // A stream whose frames carry no time (a transport stream's frames here) counts its
    // pictures since the start or the last seek.
    if (d->shownSinceReset > 1 && d->frameRate > 0)
        return (d->shownSinceReset - 1) * 1000 / d->frameRate;
    return 0;
}

int64_t CLumoPlayer::frameWallTime() const
{
    std::lock_guard<std::mutex> lock(d->pictureMutex);
    return d->wallTime;
}

int CLumoPlayer::pictureSize(int* width, int* height) const
{
    if (!width || !height)
        return LUMO_ERR_PARAM;
    std::lock_guard<std::mutex> lock(d->pictureMutex);
    if (!d->last)
        return LUMO_ERR_NO_PICTURE;
    *width = d->last->width;
    *height = d->last->height;
    return LUMO_OK;
}

QImage CLumoPlayer::currentPicture() const
{
    std::lock_guard<std::mutex> lock(d->pictureMutex);
    if (!d->last || d->last->width <= 0 || d->last->height <= 0)
        return QImage();
    QImage image = Lumo::PicturePool::Take(QSize(d->last->width, d->last->height));
    Lumo::PictureScaler scaler;
    if (image.isNull() || !scaler.scale(d->last, image))
        return QImage();
    return image;
}

int CLumoPlayer::snapshot(const char* path, int type) const
{
    if (!path || !*path || (type != LUMO_PICTURE_BMP && type != LUMO_PICTURE_JPEG))
        return LUMO_ERR_PARAM;
    const QImage image = currentPicture();
    if (image.isNull())
        return LUMO_ERR_NO_PICTURE;
    return image.save(QString::fromLocal8Bit(path), type == LUMO_PICTURE_BMP ? "BMP" : "JPG") ? LUMO_OK : LUMO_ERR_SAVE;
}

int CLumoPlayer::getPicture(uint8_t* buffer, int capacity, int* written, int type) const
{
    if (!buffer || capacity <= 0 || !written || (type != LUMO_PICTURE_BMP && type != LUMO_PICTURE_JPEG))
        return LUMO_ERR_PARAM;
    const QImage image = currentPicture();
    if (image.isNull())
        return LUMO_ERR_NO_PICTURE;
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, type == LUMO_PICTURE_BMP ? "BMP" : "JPG"))
        return LUMO_ERR_SAVE;
    if (bytes.size() > capacity)
        return LUMO_ERR_BUFFER;
    memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    *written = bytes.size();
    return LUMO_OK;
}

int CLumoPlayer::queryPlayInfo(int kind, void* buffer, int length) const
{
    if (!buffer || length < 4)
        return LUMO_ERR_PARAM;
    int32_t value;
    std::lock_guard<std::mutex> lock(d->pictureMutex);
    if (!d->last)
        return LUMO_ERR_NO_PICTURE;
    switch (kind) {
    case LUMO_INFO_WIDTH: value = d->last->width; break;
    case LUMO_INFO_HEIGHT: value = d->last->height; break;
    case LUMO_INFO_FRAME_RATE: value = d->frameRate; break;
    case LUMO_INFO_FRAME_VALUE: value = int32_t(d->frameNumber); break;
    default: return LUMO_ERR_PARAM;
    }
    memcpy(buffer, &value, 4);
    return LUMO_OK;
}

void CLumoPlayer::setDecodeCallBack(LumoDecodeCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(d->callbackMutex);
    d->decodeCb = callback;
    d->decodeUser = user;
}

void CLumoPlayer::setFileEndCallBack(LumoFileEndCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(d->callbackMutex);
    d->endCb = callback;
    d->endUser = user;
}

void CLumoPlayer::setErrorCallBack(LumoErrorCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(d->callbackMutex);
    d->errorCb = callback;
    d->errorUser = user;
}

void CLumoPlayer::registerDrawFun(long port, LumoDrawCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(d->callbackMutex);
    d->drawCb = callback;
    d->drawUser = user;
    d->drawPort = port;
    if (d->slot) {
        QMutexLocker slotLock(&d->slot->mutex);
        if (callback)
            d->slot->hook = [callback, user, port](QPainter* p, int, int) { callback(port, p, user); };
        else
            d->slot->hook = nullptr;
    }
}

void CLumoPlayer::setIVSCallBack(LumoIvsCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(d->callbackMutex);
    d->ivsCb = callback;
    d->ivsUser = user;
}

void CLumoPlayer::setBufferLevelCallBack(LumoBufferLevelCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(d->callbackMutex);
    d->levelCb = callback;
    d->levelUser = user;
}

void CLumoPlayer::setAudioCallBack(LumoAudioCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(d->callbackMutex);
    d->audioCb = callback;
    d->audioUser = user;
}

CLumoPlayer::Stats CLumoPlayer::stats() const
{
    Stats s;
    s.framesIn = d->framesIn;
    s.framesDecoded = d->decoded;
    s.framesDrawn = d->drawn;
    s.framesDropped = (d->video ? d->video->dropped() : 0) + (d->audio ? d->audio->dropped() : 0);
    s.decodeErrors = d->errors;
    s.paints = d->slot ? d->slot->paints.load() : 0;
    std::lock_guard<std::mutex> lock(d->mutex);
    s.videoHeld = d->held;
    return s;
}
