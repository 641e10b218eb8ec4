#pragma once
// Waits on a socket for its owner, which reads it on another thread: once the
// socket is readable the owner is told, once, and the watch waits for Rearm
// (the owner has read) before it looks at the socket again.
//
// Every watch of the process is served by one shared thread ("readWatch")
// with one poll over all their sockets, so a connection costs no thread.
#include <atomic>
#include <chrono>
#include <functional>

#include "transport/AX_API/ThreadBase.h"

class ReadableWatch {
public:
    // The socket to watch now, or -1 for none.
    typedef std::function<int()> SocketSource;
    typedef std::function<void()> Notify;
    // Without a wake-up the source is asked again after this long.
    static const int kIdleMs = 1000;

    ReadableWatch(SocketSource source, Notify notify);
    ~ReadableWatch();
    ReadableWatch(const ReadableWatch&) = delete;
    ReadableWatch& operator=(const ReadableWatch&) = delete;

    // True once watched; false when the shared thread could not be had.
    bool Start();
    // After it returns neither the source nor the notice is called any more
    // (unless it is called from inside one of them, which returns false).
    bool Stop();
    // ThreadBase::Idle or ThreadBase::Running.
    int state() const { return m_started ? ThreadBase::Running : ThreadBase::Idle; }

    // After the owner's read: the socket is watched again.
    void Rearm();
    // The source's answer may have changed (a new connection): asked again,
    // watched again.
    void Refresh();

    // Watches the shared thread serves now (for checks).
    static int WatchCount();

private:
    friend class ReadableWatchLoop;

    SocketSource m_source;
    Notify m_notify;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_notified{false};
    std::atomic<bool> m_dirty{true};
    // The shared thread's own: the socket last given and when it was asked.
    int m_socket = -1;
    std::chrono::steady_clock::time_point m_asked{};
};
