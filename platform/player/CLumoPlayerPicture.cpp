// The player's picture path: each picture shown in its time, in the window and to the
// decoded-frame callback, and the current picture with its size, times and snapshots.
#include "player/CLumoPlayer.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavutil/frame.h>
}

#include "player/CLumoPlayerImpl.h"
#include "player/FrameQueue.h"
#include "player/PicturePool.h"
#include "player/PictureScaler.h"
#include "player/PlayerSurface.h"

namespace {

using Clock = std::chrono::steady_clock;

// Threads converting a file's first picture after opening or a seek: the
// operator waits for that one, while later ones are paced.
const int kFirstPictureThreads = 5;
// Pictures in a row the window painted before the next ones are converted
// while they are decoded: pictures coming faster than the screen are not.
const int kSteadyPictures = 4;

} // namespace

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
        d->decodeHere = false;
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
        // Counted before the window may paint it: its drawing hook finds it drawn.
        if (d->slot)
            d->slot->showFrame(picture, first, first && m_isFile ? kFirstPictureThreads : 1, p.converted, &d->drawn);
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
