#include "player/FrameQueue.h"

#include <algorithm>
#include <chrono>

#include "qbx/DPrintLog.h"

namespace Lumo {

FrameQueue::FrameQueue(const char* name, size_t maxFrames, size_t maxBytes)
    : m_name(name), m_maxFrames(maxFrames ? maxFrames : 1), m_maxBytes(maxBytes ? maxBytes : 1)
{
}

bool FrameQueue::fullFor(size_t incoming) const
{
    return !m_frames.empty() && (m_frames.size() >= m_maxFrames || m_bytes + incoming > m_maxBytes);
}

void FrameQueue::dropFrontGop()
{
    size_t next = 1;
    while (next < m_frames.size() && !m_frames[next].key)
        ++next;
    for (size_t i = 0; i < next; ++i) {
        m_bytes -= m_frames.front().data.size();
        m_frames.pop_front();
        ++m_dropped;
    }
}

bool FrameQueue::push(MediaFrame&& frame)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    dropClearedLocked();
    if (m_closed)
        return false;
    if (m_skipToKey && !frame.key) {
        ++m_dropped;
        return false;
    }
    m_skipToKey = false;
    if (fullFor(frame.data.size())) {
        const unsigned long long before = m_dropped;
        while (fullFor(frame.data.size())) {
            const bool laterKey = [&] {
                for (size_t i = 1; i < m_frames.size(); ++i)
                    if (m_frames[i].key)
                        return true;
                return false;
            }();
            dropFrontGop();
            if (!laterKey && !frame.key) {
                // The frame continues a group whose key frame just went.
                ++m_dropped;
                m_skipToKey = true;
                QBX_ERROR("player", "%s queue full: dropped %llu frames up to the next key frame (%llu in all)", m_name,
                          m_dropped - before, m_dropped.load());
                return false;
            }
        }
        QBX_ERROR("player", "%s queue full: dropped %llu frames up to the next key frame (%llu in all)", m_name,
                  m_dropped - before, m_dropped.load());
    }
    m_bytes += frame.data.size();
    m_frames.push_back(std::move(frame));
    m_changed.notify_all();
    checkLevel();
    if (m_pushed)
        m_pushed();
    return true;
}

bool FrameQueue::pushWait(MediaFrame&& frame)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const unsigned interrupts = m_interrupts;
    m_changed.wait(lock, [&] {
        dropClearedLocked();
        return m_closed || interrupts != m_interrupts || !fullFor(frame.data.size());
    });
    if (m_closed || interrupts != m_interrupts)
        return false;
    m_bytes += frame.data.size();
    m_frames.push_back(std::move(frame));
    m_changed.notify_all();
    checkLevel();
    if (m_pushed)
        m_pushed();
    return true;
}

bool FrameQueue::pop(MediaFrame& out, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const unsigned interrupts = m_interrupts;
    dropClearedLocked();
    // A look without waiting makes no system call.
    if (timeoutMs > 0)
        m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            dropClearedLocked();
            return m_closed || interrupts != m_interrupts || !m_frames.empty();
        });
    if (m_closed || m_frames.empty())
        return false;
    out = std::move(m_frames.front());
    m_frames.pop_front();
    m_bytes -= out.data.size();
    m_changed.notify_all();
    checkLevel();
    return true;
}

void FrameQueue::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_spare.clear();
    m_spareBytes = 0;
    m_frames.clear();
    m_bytes = 0;
    m_clearLeft = false;
    m_skipToKey = false;
    m_changed.notify_all();
    checkLevel();
}

void FrameQueue::clearKeepingBuffers(uint64_t before)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Every other call drops what a clear left first, so two left in a row
        // are on the same frames.
        m_clearBefore = m_clearLeft ? std::max(m_clearBefore, before) : before;
        m_clearLeft = true;
        m_skipToKey = false;
        ++m_interrupts;
    }
    // Woken after the lock is let go, a waiter does not wait for it again.
    m_changed.notify_all();
}

void FrameQueue::dropClearedLocked()
{
    if (!m_clearLeft)
        return;
    m_clearLeft = false;
    while (!m_frames.empty() && m_frames.front().generation < m_clearBefore) {
        MediaFrame& f = m_frames.front();
        m_bytes -= f.data.size();
        if (m_spareBytes + f.data.capacity() <= m_maxBytes) {
            m_spareBytes += f.data.capacity();
            m_spare.push_back(std::move(f.data));
        }
        m_frames.pop_front();
    }
    checkLevel();
}

std::vector<uint8_t> FrameQueue::spare()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    dropClearedLocked();
    if (m_spare.empty())
        return {};
    std::vector<uint8_t> buffer = std::move(m_spare.back());
    m_spare.pop_back();
    m_spareBytes -= buffer.capacity();
    buffer.clear();
    return buffer;
}

void FrameQueue::setLevelCallback(std::function<void(bool)> callback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_level = std::move(callback);
}

void FrameQueue::setPushCallback(std::function<void()> callback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pushed = std::move(callback);
}

void FrameQueue::checkLevel()
{
    if (!m_level)
        return;
    const bool high = m_frames.size() * 4 >= m_maxFrames * 3 || m_bytes * 4 >= m_maxBytes * 3;
    const bool low = m_frames.size() * 4 <= m_maxFrames && m_bytes * 4 <= m_maxBytes;
    if (!m_high && high) {
        m_high = true;
        m_level(true);
    } else if (m_high && low) {
        m_high = false;
        m_level(false);
    }
}

void FrameQueue::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

void FrameQueue::reopen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = false;
}

void FrameQueue::interrupt()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_interrupts;
    m_changed.notify_all();
}

size_t FrameQueue::size()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    dropClearedLocked();
    return m_frames.size();
}

size_t FrameQueue::bytes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    dropClearedLocked();
    return m_bytes;
}

unsigned long long FrameQueue::dropped() const
{
    return m_dropped;
}

} // namespace Lumo
