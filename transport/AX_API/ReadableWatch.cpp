#include "transport/AX_API/ReadableWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

ReadableWatch::ReadableWatch(SocketSource source, Notify notify)
    : m_source(std::move(source)), m_notify(std::move(notify)), m_wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

ReadableWatch::~ReadableWatch()
{
    Stop();
    if (m_wake >= 0)
        ::close(m_wake);
}

bool ReadableWatch::Start()
{
    if (m_wake < 0)
        return false;
    m_stopping = false;
    m_notified = false;
    return ThreadBase::Start();
}

bool ReadableWatch::Stop()
{
    m_stopping = true;
    Wake();
    return ThreadBase::Stop();
}

void ReadableWatch::Wake()
{
    if (m_wake < 0)
        return;
    const uint64_t one = 1;
    ssize_t n = ::write(m_wake, &one, sizeof one);
    (void)n;
}

void ReadableWatch::Rearm()
{
    if (m_notified.exchange(false))
        Wake();
}

void ReadableWatch::Refresh()
{
    m_notified = false;
    Wake();
}

int ReadableWatch::RunOnce()
{
    if (m_stopping)
        return -1;
    const int socket = m_notified ? -1 : m_source();
    pollfd p[2] = {{m_wake, POLLIN, 0}, {socket, POLLIN, 0}};
    const nfds_t n = socket >= 0 ? 2 : 1;
    if (::poll(p, n, kIdleMs) <= 0)
        return 0;
    if (p[0].revents & POLLIN) {
        uint64_t count = 0;
        ssize_t r = ::read(m_wake, &count, sizeof count);
        (void)r;
    }
    // A closed or broken socket is the owner's to find out too.
    if (n == 2 && p[1].revents != 0 && !m_stopping && !m_notified.exchange(true))
        m_notify();
    return 0;
}
