// The first input byte picks the path, the second its setting; the rest are
// the data:
//   0 a pushed stream (container found by its magic), 1 a pushed bare H.264
//   stream, both in pieces of the sizes the setting gives (at most 256
//   pieces: larger ones for a long stream);
//   2 a local recording opened from disk, read to its end, then sought to
//   the place the setting gives (exact or to a key frame) and read again;
//   3 bare sound of the form the setting picks (a talk's voice), in pieces
//   of the sizes the setting gives (at most 256 pieces);
//   4 the frame queue alone: each byte a push (key or not, of a size), a pop
//   or a clear, with bounds from the setting.
// Pictures are stepped through one by one, so the frame rate the stream
// claims costs no time: steps are given ahead, and more each time a batch
// of them was used. Oracle: every call answers a documented code; the
// end of the data is reported within a bounded time (no hang); pictures
// and sound blocks handed out have sane sizes and planes; a file's position
// stays within 0 and 1; the queue keeps its bounds and its order, and after
// dropping frames hands out a key frame first.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "fuzz/common/PrefaultLargeBlocks.h"
#include "fuzz/common/ScratchFolder.h"
#include "player/CLumoPlayer.h"
#include "player/FrameQueue.h"
#include "qbx/DPrintLog.h"

namespace {

const size_t kMaxInput = 12 << 10;
const size_t kMaxPieces = 256;
// Longer than libFuzzer's own time limit: an end that never comes is reported
// as a timeout with its input, and a loaded machine's stall is no crash.
const auto kEndWait = std::chrono::seconds(60);

void Fail(const char* what)
{
    fprintf(stderr, "player_frames: %s\n", what);
    abort();
}

void CheckCode(int rc)
{
    if (rc != LUMO_OK && rc != LUMO_ERR_STATE && rc != LUMO_ERR_PARAM && rc != LUMO_ERR_OPEN)
        Fail("undocumented result");
}

// Steps are given in batches of this many, two batches ahead.
const int kStepBatch = 32;

struct Watch {
    CLumoPlayer* player = nullptr;
    std::mutex mutex;
    std::condition_variable changed;
    int ends = 0;
    std::atomic<long> pictures{0}, blocks{0};

    bool WaitEnds(int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, kEndWait, [&] { return ends >= count; });
    }
};

void OnEnd(void* user)
{
    Watch* w = static_cast<Watch*>(user);
    std::lock_guard<std::mutex> lock(w->mutex);
    ++w->ends;
    w->changed.notify_all();
}

void OnPicture(const LumoFrameInfo* f, void* user)
{
    if (!f || f->width <= 0 || f->height <= 0 || f->width > 16384 || f->height > 16384 || !f->plane[0] ||
        f->stride[0] < f->width / 2)
        Fail("picture of no sane size or plane");
    Watch* w = static_cast<Watch*>(user);
    if (++w->pictures % kStepBatch != 0)
        return;
    for (int i = 0; i < kStepBatch; ++i)
        CheckCode(w->player->stepForward());
    // A step pauses; playing on keeps the sound going as before the steps.
    CheckCode(w->player->play(nullptr));
}

void OnSound(const int16_t* samples, int frames, int rate, int channels, void* user)
{
    if (frames < 0 || frames > (1 << 20) || rate <= 0 || channels < 1 || channels > 64 || (frames > 0 && !samples))
        Fail("sound block of no sane size");
    ++static_cast<Watch*>(user)->blocks;
}

void Prepare(CLumoPlayer& player, Watch& watch)
{
    watch.player = &player;
    player.setFileEndCallBack(&OnEnd, &watch);
    player.setDecodeCallBack(&OnPicture, &watch);
    player.setAudioCallBack(&OnSound, &watch);
    for (int i = 0; i < 2 * kStepBatch; ++i)
        CheckCode(player.stepForward());
}

void Stream(int mode, uint8_t setting, const uint8_t* data, size_t size)
{
    // The parser looks for the next frame from the start of what it holds
    // each time a piece comes: a long stream comes in no more than so many
    // pieces, as more would only repeat that search.
    const size_t piece = std::max(1 + size_t(setting) * 37, (size + kMaxPieces - 1) / kMaxPieces);
    Watch watch;
    CLumoPlayer player;
    player.setQueueLimits(32, 256 << 10);
    player.setDecodeThreads(1);
    const int rc = player.openStream(mode);
    CheckCode(rc);
    if (rc != LUMO_OK)
        Fail("a stream does not open");
    Prepare(player, watch);
    CheckCode(player.play(nullptr));
    for (size_t done = 0; done < size; done += piece) {
        const size_t n = size - done < piece ? size - done : piece;
        if (player.inputData(data + done, int(n)) != LUMO_OK)
            Fail("an open stream refuses data");
    }
    player.setInputEnd();
    if (!watch.WaitEnds(1))
        Fail("no end of a pushed stream");
    CheckCode(player.stop());
    player.close();
}

void RawSound(uint8_t setting, const uint8_t* data, size_t size)
{
    static const int kRates[] = {8000, 16000, 44100, 1};
    Watch watch;
    CLumoPlayer player;
    player.setQueueLimits(32, 256 << 10);
    CheckCode(player.openStream(CLumoPlayer::STREAM_AUTO));
    const int form = 1 + setting % 7;
    CheckCode(player.setRawAudio(form, kRates[(setting >> 3) % 4]));
    player.setFileEndCallBack(&OnEnd, &watch);
    player.setAudioCallBack(&OnSound, &watch);
    CheckCode(player.play(nullptr));
    // Each piece is a sound block of its own: a long one comes in no more than
    // so many, as more would only repeat the same path block after block.
    const size_t piece = std::max(1 + size_t(setting >> 5) * 101, (size + kMaxPieces - 1) / kMaxPieces);
    for (size_t done = 0; done < size; done += piece) {
        const size_t n = size - done < piece ? size - done : piece;
        if (player.inputData(data + done, int(n)) != LUMO_OK)
            Fail("an open stream refuses sound");
    }
    player.setInputEnd();
    if (!watch.WaitEnds(1))
        Fail("no end of bare sound");
    player.close();
}

void File(uint8_t setting, const uint8_t* data, size_t size)
{
    static const std::string path = fuzzkit::ScratchFolder("player") + "/recording.dav";
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return;
    const bool written = fwrite(data, 1, size, f) == size;
    if (fclose(f) != 0 || !written)
        return;
    Watch watch;
    CLumoPlayer player;
    player.setQueueLimits(32, 256 << 10);
    player.setDecodeThreads(1);
    const int rc = player.openFile(path.c_str());
    CheckCode(rc);
    if (rc != LUMO_OK) {
        if (size > 0)
            Fail("a file with data does not open");
        return;
    }
    Prepare(player, watch);
    CheckCode(player.play(nullptr));
    if (!watch.WaitEnds(1))
        Fail("no end of a file");
    double pos = player.playPos();
    if (!(pos >= 0.0 && pos <= 1.0))
        Fail("position outside the file");
    const int mode = setting & 1 ? CLumoPlayer::SEEK_KEY_FRAME : CLumoPlayer::SEEK_EXACT;
    if (player.setPlayPos((setting >> 1) / 127.0, mode) != LUMO_OK)
        Fail("a seek inside the file refused");
    if (player.setPlayPos(1.5, mode) != LUMO_ERR_PARAM)
        Fail("a seek outside the file taken");
    if (!watch.WaitEnds(2))
        Fail("no end of a file after a seek");
    pos = player.playPos();
    if (!(pos >= 0.0 && pos <= 1.0))
        Fail("position outside the file");
    player.close();
    unlink(path.c_str());
}

void Queue(uint8_t setting, const uint8_t* data, size_t size)
{
    const size_t maxFrames = 1 + setting % 16, maxBytes = 1 + size_t(setting >> 4) * 700;
    Lumo::FrameQueue q("fuzz", maxFrames, maxBytes);
    int levels = 0;
    bool high = false;
    q.setLevelCallback([&](bool h) {
        if (h == high)
            Fail("level told twice");
        high = h;
        ++levels;
    });
    int64_t pushed = 0, lastPopped = -1;
    bool keyNext = false; // frames were dropped: a key frame comes out first
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        const unsigned long long droppedBefore = q.dropped();
        if (b >> 6 < 2) {
            Lumo::MediaFrame f;
            f.key = b & 1;
            f.data.assign(size_t(b & 0x3e) * 53, uint8_t(0));
            f.timestampMs = pushed++;
            const bool taken = q.push(std::move(f));
            if (!taken && q.dropped() == droppedBefore)
                Fail("a frame refused without a drop");
            if (q.size() > maxFrames || (q.bytes() > maxBytes && q.size() > 1))
                Fail("queue past its bounds");
            if (q.dropped() != droppedBefore)
                keyNext = true;
        } else if (b >> 6 == 2) {
            Lumo::MediaFrame out;
            if (q.pop(out, 0)) {
                if (out.timestampMs <= lastPopped)
                    Fail("frames out of order");
                if (keyNext && !out.key)
                    Fail("a group's rest after its key frame was dropped");
                lastPopped = out.timestampMs;
                keyNext = false;
            } else if (q.size() != 0) {
                Fail("no frame out of a queue holding some");
            }
        } else {
            q.clear();
            keyNext = false;
            if (q.size() != 0 || q.bytes() != 0 || high)
                Fail("cleared queue not empty");
        }
    }
}

// Makes the calling thread, and the threads it makes from now on (the
// player's), a batch job: a thread woken by a frame queued or a step given
// runs once the waker waits or its time slice ends, instead of taking the CPU
// at once. On the one CPU a long run gives each target, every such wake was a
// switch there and back, about a sixth of each input's time.
void RunAsBatch()
{
    sched_param param{};
    sched_setscheduler(0, SCHED_BATCH, &param);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        RunAsBatch();
        fuzzkit::PrefaultLargeBlocks();
        return true;
    }();
    (void)quiet;
    if (size < 2 || size > kMaxInput + 2)
        return 0;
    const uint8_t path = data[0] % 5, setting = data[1];
    data += 2;
    size -= 2;
    switch (path) {
    case 0: Stream(CLumoPlayer::STREAM_AUTO, setting, data, size); break;
    case 1: Stream(CLumoPlayer::STREAM_H264_ES, setting, data, size); break;
    case 2: File(setting, data, size); break;
    case 3: RawSound(setting, data, size); break;
    default: Queue(setting, data, size); break;
    }
    return 0;
}
