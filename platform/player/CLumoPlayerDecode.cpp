// The player's video work on the decode pool: frames decoded, their pictures lined up with
// the times of their own packets, and the file's end told.
#include "player/CLumoPlayer.h"

#include <chrono>
#include <mutex>

extern "C" {
#include <libavutil/frame.h>
}

#include "player/AvDecoder.h"
#include "player/CLumoPlayerImpl.h"
#include "player/FrameQueue.h"
#include "player/PlayerSurface.h"
#include "qbx/DPrintLog.h"

namespace {

using Clock = std::chrono::steady_clock;
using Lumo::MediaFrame;

} // namespace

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

// Frame threads for a decoder of frame's codec: those its picture size is
// worth when it is a key frame with a sequence header (sized), else those of
// the decoder open for the codec.
int CLumoPlayer::decoderThreads(VideoWork& w, const MediaFrame& frame, int codec, bool* sized)
{
    int width = 0, height = 0;
    *sized = frame.key && w.probe.read(codec, frame.data.data(), int(frame.data.size()), &width, &height);
    if (*sized)
        return ThreadsForPicture(d->threads, width, height);
    return w.decoder.codecId() == codec ? w.decoder.threads() : d->threads;
}

// One piece of the video work: a picture shown, or one frame decoded, or
// the file's end told; then what the work waits for.
Lumo::DecodePool::Next CLumoPlayer::videoSlice()
{
    using Next = Lumo::DecodePool::Next;
    VideoWork& w = *d->work;
    d->pictureWaits = false;
    // Without news the work looks again after this long.
    const auto idle = [] { return Next::WaitUntil(Clock::now() + std::chrono::milliseconds(100)); };
    bool ending;
    MediaFrame ready;
    {
        std::unique_lock<std::mutex> lock(d->mutex);
        if (d->stopping)
            return Next::Done();
        if (d->generation != w.generation)
            w.restart(d->generation);
        ending = d->inputDone && !d->endReported;
        std::swap(ready, d->ready);
    }
    // Only a decoder not open yet, with no frame before waiting for it, is
    // readied; a failed open here is told when the frame itself finds none.
    bool sized = false;
    const int readyCodec = Lumo::CodecIdForEncodeType(1, ready.encodeType);
    if (!ready.data.empty() && ready.generation == w.generation && readyCodec && !w.decoder.isOpen() &&
        d->video->size() == 0) {
        const int threads = decoderThreads(w, ready, readyCodec, &sized);
        if (sized)
            w.decoder.openFor(readyCodec, threads);
    }
    if (!w.pictures.empty()) {
        Next wait;
        if (!showPicture(w, wait)) {
            // Until its time only a stop, a seek or a change of pace wakes the work.
            d->pictureWaits = wait.kind == Next::WAIT_UNTIL;
            return wait;
        }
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
        // A seek since this slice began: its end is the new place's, told after the restart.
        if (d->generation != w.generation)
            return Next::Again();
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
    if (!decoder.openFor(codec, decoderThreads(w, frame, codec, &sized))) {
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
