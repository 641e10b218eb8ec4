#include "transport/AX_API/ReadableWatch.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

// The one thread that polls every started watch's socket.
class ReadableWatchLoop {
public:
    static ReadableWatchLoop& Instance()
    {
        static ReadableWatchLoop loop;
        return loop;
    }

    bool Add(ReadableWatch* w)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (m_wake < 0)
            return false;
        if (!m_thread.joinable())
            m_thread = std::thread(&ReadableWatchLoop::Run, this);
        m_watches.insert(w);
        WakeLocked();
        return true;
    }

    // False when called from inside w's own source or notice.
    bool Remove(ReadableWatch* w)
    {
        std::unique_lock<std::mutex> g(m_mutex);
        m_watches.erase(w);
        if (std::this_thread::get_id() == m_thread.get_id())
            return m_inside != w;
        m_left.wait(g, [&] { return m_inside != w; });
        return true;
    }

    void Wake()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        WakeLocked();
    }

    int Count()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return int(m_watches.size());
    }

private:
    ReadableWatchLoop() : m_wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~ReadableWatchLoop()
    {
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_quit = true;
            WakeLocked();
        }
        if (m_thread.joinable())
            m_thread.join();
        if (m_wake >= 0)
            ::close(m_wake);
    }

    void WakeLocked()
    {
        if (m_wake < 0)
            return;
        const uint64_t one = 1;
        ssize_t n = ::write(m_wake, &one, sizeof one);
        (void)n;
    }

    // Under the lock: calls fn for w (a watch still served) with the lock let
    // go; Remove waits while it runs. False when w left meanwhile.
    template <class Fn>
    bool Inside(std::unique_lock<std::mutex>& g, ReadableWatch* w, Fn fn)
    {
        m_inside = w;
        g.unlock();
        fn();
        g.lock();
        m_inside = nullptr;
        m_left.notify_all();
        return m_watches.count(w) > 0;
    }

    void Run()
    {
        pthread_setname_np(pthread_self(), "readWatch");
        std::vector<ReadableWatch*> watches;
        std::vector<pollfd> fds;
        std::vector<ReadableWatch*> owners;
        std::unique_lock<std::mutex> g(m_mutex);
        for (;;) {
            if (m_quit)
                return;
            watches.assign(m_watches.begin(), m_watches.end());
            const auto now = std::chrono::steady_clock::now();
            fds.assign(1, pollfd{m_wake, POLLIN, 0});
            owners.assign(1, nullptr);
            for (ReadableWatch* w : watches) {
                if (!m_watches.count(w) || w->m_notified)
                    continue;
                if (w->m_dirty.exchange(false) ||
                    now - w->m_asked >= std::chrono::milliseconds(ReadableWatch::kIdleMs)) {
                    w->m_asked = now;
                    int socket = -1;
                    if (!Inside(g, w, [&] { socket = w->m_source(); }))
                        continue;
                    w->m_socket = socket;
                }
                if (w->m_socket >= 0) {
                    fds.push_back(pollfd{w->m_socket, POLLIN, 0});
                    owners.push_back(w);
                }
            }
            g.unlock();
            const int ready = ::poll(fds.data(), nfds_t(fds.size()), ReadableWatch::kIdleMs);
            if (ready > 0 && (fds[0].revents & POLLIN)) {
                uint64_t count = 0;
                ssize_t r = ::read(m_wake, &count, sizeof count);
                (void)r;
            }
            g.lock();
            if (ready <= 0)
                continue;
            // A closed or broken socket is the owner's to find out too.
            for (size_t i = 1; i < fds.size(); ++i) {
                ReadableWatch* w = owners[i];
                if (fds[i].revents == 0 || !m_watches.count(w) || w->m_notified.exchange(true))
                    continue;
                Inside(g, w, [w] { w->m_notify(); });
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_left;
    std::set<ReadableWatch*> m_watches;
    ReadableWatch* m_inside = nullptr;
    const int m_wake;
    bool m_quit = false;
    std::thread m_thread;
};

ReadableWatch::ReadableWatch(SocketSource source, Notify notify)
    : m_source(std::move(source)), m_notify(std::move(notify))
{
}

ReadableWatch::~ReadableWatch()
{
    Stop();
}

bool ReadableWatch::Start()
{
    if (m_started)
        return true;
    m_notified = false;
    m_dirty = true;
    m_started = true;
    if (!ReadableWatchLoop::Instance().Add(this)) {
        m_started = false;
        return false;
    }
    return true;
}

bool ReadableWatch::Stop()
{
    if (!m_started)
        return true;
    m_started = false;
    return ReadableWatchLoop::Instance().Remove(this);
}

void ReadableWatch::Rearm()
{
    if (m_notified.exchange(false) && m_started)
        ReadableWatchLoop::Instance().Wake();
}

void ReadableWatch::Refresh()
{
    m_notified = false;
    m_dirty = true;
    if (m_started)
        ReadableWatchLoop::Instance().Wake();
}

int ReadableWatch::WatchCount()
{
    return ReadableWatchLoop::Instance().Count();
}
