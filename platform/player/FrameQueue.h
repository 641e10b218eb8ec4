#pragma once
// Bounded frame queue between the input side and one decoder thread.
// When full, whole groups of pictures are dropped from the front up to the
// next key frame; with no later key frame everything queued goes and input
// is skipped until a key frame arrives. Drops are counted and logged.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "player/MediaFrame.h"

namespace Lumo {

class FrameQueue {
public:
    FrameQueue(const char* name, size_t maxFrames, size_t maxBytes);

    // Never blocks; false when this frame was dropped.
    bool push(MediaFrame&& frame);
    // Waits for room instead of dropping (file input); false once closed or interrupted.
    bool pushWait(MediaFrame&& frame);
    // Waits up to timeoutMs for a frame; false on time-out, close or interrupt.
    bool pop(MediaFrame& out, int timeoutMs);

    // Empties the queue and frees the buffers kept for spare().
    void clear();
    // Drops the frames now queued of generations before this one (every
    // frame by default) and, as interrupt(), wakes waiters of pushWait/pop
    // once; the frames' buffers are kept (up to the byte limit) for spare()
    // instead of freed. The frames themselves are let go by the next call on
    // the queue, on its caller's thread (the reader's or the decoder's after
    // a seek), not on this one's. Frames come in the order of their
    // generations: the older ones are at the front.
    void clearKeepingBuffers(uint64_t before = UINT64_MAX);
    // A buffer of a frame cleared away, to fill for the next frame instead of
    // a new one; empty when none is kept.
    std::vector<uint8_t> spare();
    // Wakes every waiter; pops and pushes fail until reopen().
    void close();
    void reopen();
    // Wakes waiters of pushWait/pop once without closing.
    void interrupt();

    // Called with true when the queue fills past three quarters, with false
    // when it drains below a quarter again (or is cleared), from the thread
    // that pushed or popped.
    void setLevelCallback(std::function<void(bool high)> callback);
    // Called after every frame queued, from the pushing thread.
    void setPushCallback(std::function<void()> callback);

    size_t size();
    size_t bytes();
    unsigned long long dropped() const;

private:
    bool fullFor(size_t incoming) const;
    void dropFrontGop();
    void checkLevel();
    // Lets go the frames a clearKeepingBuffers left to drop; under m_mutex.
    void dropClearedLocked();

    const char* m_name;
    const size_t m_maxFrames;
    const size_t m_maxBytes;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<MediaFrame> m_frames;
    std::vector<std::vector<uint8_t>> m_spare;
    size_t m_spareBytes = 0; // capacity of m_spare's buffers
    size_t m_bytes = 0;
    // Left by clearKeepingBuffers: the frames at the front before generation m_clearBefore.
    bool m_clearLeft = false;
    uint64_t m_clearBefore = 0;
    std::atomic<unsigned long long> m_dropped{0}; // changed under m_mutex, read without
    unsigned m_interrupts = 0;
    bool m_skipToKey = false;
    bool m_closed = false;
    bool m_high = false;
    std::function<void(bool)> m_level;
    std::function<void()> m_pushed;
};

} // namespace Lumo
