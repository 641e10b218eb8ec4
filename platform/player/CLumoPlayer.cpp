#include "player/CLumoPlayer.h"

#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
}

#include "player/AudioOut.h"
#include "player/CLumoPlayerImpl.h"
#include "player/FrameQueue.h"
#include "player/PlayerSurface.h"
#include "streamparser/StreamParser.h"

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

uint64_t CLumoPlayer::currentGeneration() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->generation;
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

// A frame queued before the stream's first picture: its slices (the decode,
// the picture shown, the look for more) run here when the pool is idle.
void CLumoPlayer::decodeFirstHere()
{
    Lumo::DecodePool::JobRef job;
    {
        std::lock_guard<std::mutex> lock(d->jobMutex);
        job = d->job;
    }
    if (!Lumo::DecodePool::Shared().runHere(job, 3))
        Lumo::DecodePool::Shared().signal(job);
}

void CLumoPlayer::stopThreads()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (!d->running)
            return;
        d->stopping = true;
        d->decodeHere = false;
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
    for (Lumo::LoopThread* t : {&d->reader, &d->audioThread})
        if (t->joinable())
            t->join();
    d->work.reset();
    std::lock_guard<std::mutex> lock(d->mutex);
    d->running = false;
    d->stopping = false;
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
    s.videoHeld = d->held;
    return s;
}
