// The player's file mode: a file opened, read ahead by the reader thread, seeks and the
// position in the file.
#include "player/CLumoPlayer.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

#include "player/CLumoPlayerImpl.h"
#include "player/ExactSeek.h"
#include "player/FrameQueue.h"
#include "streamparser/StreamParser.h"

namespace {

using Lumo::MediaFrame;

const int kReadChunk = 4 << 10; // also the grain of the file position
const int kSeekGrain = 5 * 188; // the grain while a seek looks for its picture
// Frames read past a seek's picture before reading waits for it to be shown:
// enough for any count of frame threads.
const int kSeekAhead = 20;

// A bare H.264 stream starts with an Annex B start code and a NAL header
// whose forbidden bit is clear; containers start otherwise.
bool IsAnnexB(const uint8_t* head, size_t length)
{
    const size_t code = length >= 4 && head[0] == 0 && head[1] == 0 && head[2] == 0 && head[3] == 1 ? 4
                        : length >= 3 && head[0] == 0 && head[1] == 0 && head[2] == 1               ? 3
                                                                                                    : 0;
    return code > 0 && length > code && head[code] < 0x80;
}

} // namespace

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
    uint64_t generation;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        generation = ++d->generation;
        d->seekExact = mode == SEEK_EXACT;
        d->seekTo = offset;
        d->inputDone = false;
        d->endReported = false;
    }
    // Queued frames of the old place go, their buffers kept for the frames
    // read next; what was read from the new place already stays. A reader or
    // decoder waiting on a queue lets go at once.
    if (d->video) {
        d->video->clearKeepingBuffers(generation);
        d->audio->clearKeepingBuffers(generation);
    }
    // Woken after the lock is let go, the reader does not wait for it again.
    d->changed.notify_all();
    wakeVideo();
    return LUMO_OK;
}
