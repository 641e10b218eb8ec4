#include "sdk/Module/MulticastServerbase.h"

#include <poll.h>
#include <sys/socket.h>

#include <cstring>
#include <mutex>

namespace Pavo {

int MulticastServerbase::Add(MulticastSession* session)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    for (int i = 0; i < kMaxSessions; ++i) {
        if (m_sessions[i])
            continue;
        m_sessions[i] = session;
        ++m_count;
        if (i > m_highest)
            m_highest = i;
        Rebuild();
        return i;
    }
    return -1;
}

int MulticastServerbase::Remove(int index)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    if (index < 0 || index >= kMaxSessions || !m_sessions[index])
        return -1;
    m_sessions[index] = nullptr;
    --m_count;
    Rebuild();
    return 0;
}

int MulticastServerbase::Count()
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    return m_count;
}

void MulticastServerbase::Rebuild()
{
    m_fds.clear();
    m_slots.clear();
    for (int i = 0; i <= m_highest; ++i) {
        int fd = m_sessions[i] ? m_sessions[i]->Socket() : -1;
        if (fd < 0)
            continue;
        bool seen = false;
        for (int f : m_fds)
            seen = seen || f == fd;
        if (!seen && m_fds.size() < 4096) {
            m_fds.push_back(fd);
            m_slots.push_back(i);
        }
    }
}

int MulticastServerbase::SetTimeout(int seconds, int microseconds)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    m_timeoutSec = seconds;
    m_timeoutUsec = microseconds;
    return 0;
}

int MulticastServerbase::Process()
{
    std::vector<pollfd> p;
    int timeoutMs = 0;
    {
        std::lock_guard<qbx::DMutex> g(m_mutex);
        if (m_fds.empty())
            return 1;
        p.resize(m_fds.size());
        for (size_t i = 0; i < m_fds.size(); ++i)
            p[i] = pollfd{m_fds[i], POLLIN, 0};
        timeoutMs = m_timeoutSec * 1000 + m_timeoutUsec / 1000;
    }
    // Poll unlocked, so that adding and removing sessions never queue behind it.
    if (poll(p.data(), p.size(), timeoutMs) <= 0)
        return 1;
    std::lock_guard<qbx::DMutex> g(m_mutex);
    bool work = false;
    for (size_t i = 0; i < p.size(); ++i) {
        // A session removed while polling has given up its place.
        if (!(p[i].revents & POLLIN) || i >= m_fds.size() || m_fds[i] != p[i].fd)
            continue;
        MulticastSession* s = m_sessions[m_slots[i]];
        while (s && s->Socket() >= 0) {
            // MSG_TRUNC: a datagram larger than the buffer is seen by its size and dropped.
            ssize_t n = recv(p[i].fd, m_buffer, sizeof m_buffer, MSG_DONTWAIT | MSG_TRUNC);
            if (n <= 0)
                break;
            work = true;
            if (n > static_cast<ssize_t>(sizeof m_buffer)) {
                s->DropOversized(long(n));
                continue;
            }
            s->OnDatagram(m_buffer, static_cast<int>(n));
        }
    }
    return work ? 0 : 1;
}

} // namespace Pavo
