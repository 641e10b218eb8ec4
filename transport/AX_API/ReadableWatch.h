#pragma once
// Waits on a socket for its owner, which reads it on another thread: once the
// socket is readable the owner is told, once, and the watch waits for Rearm
// (the owner has read) before it looks at the socket again.
#include <atomic>
#include <functional>

#include "transport/AX_API/ThreadBase.h"

class ReadableWatch : public ThreadBase {
public:
    // The socket to watch now, or -1 for none.
    typedef std::function<int()> SocketSource;
    typedef std::function<void()> Notify;
    // Without a wake-up the source is asked again after this long.
    static const int kIdleMs = 1000;

    ReadableWatch(SocketSource source, Notify notify);
    ~ReadableWatch() override;
    ReadableWatch(const ReadableWatch&) = delete;
    ReadableWatch& operator=(const ReadableWatch&) = delete;

    bool Start() override;
    bool Stop() override;
    int RunOnce() override;

    // After the owner's read: the socket is watched again.
    void Rearm();
    // The source's answer may have changed (a new connection): asked again,
    // watched again.
    void Refresh();

private:
    void Wake();

    SocketSource m_source;
    Notify m_notify;
    int m_wake;
    std::atomic<bool> m_notified{false};
    std::atomic<bool> m_stopping{false};
};
