#pragma once
// Message queue with its own thread(s). The queue thread calls OnMessage for
// every pushed message, one at a time per thread, and blocks while idle.
#include "qbx/DMessage.h"
#include "qbx/DPrintLog.h"
#include "qbx/DRefObj.h"
#include <cstddef>

namespace qbx {

class DMessageQueue : public virtual DRefObj {
public:
    // threads: number of queue threads (1 for ordered delivery);
    // maxSize: messages waiting at most (PushMsg fails beyond it, 0 = unbounded);
    // flags: reserved, 0.
    DMessageQueue(unsigned threads = 1, unsigned maxSize = 65536, unsigned flags = 0);

    void SetThreadName(const char* name);
    // Start the queue thread(s); 0 on success, -1 when already running or on failure.
    virtual int Start();
    // Ask the threads to stop after the message in hand; pending messages are dropped.
    virtual void SignalStop();
    // SignalStop, then join. No OnMessage call happens after Stop returns.
    virtual void Stop();
    // Queue msg; the queue takes its own reference (addref) and releases it after
    // OnMessage. Return 0, or -1 for a null message, a full or stopped queue.
    // Like every call on a counted object, the caller holds a reference of the
    // queue for the time of the call.
    virtual int PushMsg(DMessage* msg);
    virtual size_t QueueSize() const;
    bool IsRunning() const;

    // A run of pushes made on this thread while a Burst lives wakes a sleeping
    // queue thread at the run's first message and once more when the Burst
    // ends, instead of each time the queue thread has caught up and sleeps
    // again. Keep one only around a loop of sends: a queue thread that caught
    // up waits for the rest of the run until the Burst ends. Bursts nest.
    class Burst {
    public:
        Burst();
        ~Burst();
        Burst(const Burst&) = delete;
        Burst& operator=(const Burst&) = delete;
    };

protected:
    ~DMessageQueue() override;
    // Called on the queue thread.
    virtual void OnMessage(DMessage* msg) = 0;

private:
    struct Impl;
    Impl* d;
};

// Queue that dispatches each message to a member function registered for its type.
template <class T>
class DMessageQueueTpl : public DMessageQueue {
public:
    typedef void (T::*Handler)(DMessage*);
    using DMessageQueue::DMessageQueue;

protected:
    void RegisterHandler(int type, Handler h)
    {
        for (int i = 0; i < m_count; ++i)
            if (m_types[i] == type) {
                m_handlers[i] = h;
                return;
            }
        if (m_count < kMaxHandlers) {
            m_types[m_count] = type;
            m_handlers[m_count] = h;
            ++m_count;
        } else
            QBX_ERROR("qbx", "RegisterHandler: more than %d message types, type %d refused", kMaxHandlers, type);
    }
    // Called for types without a handler.
    virtual void DefaultHandler(DMessage*) {}
    void OnMessage(DMessage* msg) override
    {
        int type = msg->GetMsgType();
        Handler h = nullptr;
        for (int i = 0; i < m_count && !h; ++i)
            if (m_types[i] == type)
                h = m_handlers[i];
        if (h)
            (static_cast<T*>(this)->*h)(msg);
        else
            DefaultHandler(msg);
    }

private:
    static const int kMaxHandlers = 64;
    int m_types[kMaxHandlers] = {};
    Handler m_handlers[kMaxHandlers] = {};
    int m_count = 0;
};

} // namespace qbx
