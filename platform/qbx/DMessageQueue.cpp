#include "qbx/DMessageQueue.h"
#include "qbx/DPrintLog.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace qbx {

namespace {

// What the queue threads share; it outlives the queue object when the queue
// is destroyed from one of its own threads. A single queue thread takes all
// pending messages at once and handles them without the lock; inHand counts
// those it has not started yet, so they still count as waiting.
struct QueueState {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<DMessage*> pending;
    size_t head = 0; // first pending message not yet taken (several threads)
    std::atomic<size_t> inHand{0};
    std::atomic<bool> stop{false};
    int waiting = 0;
    bool fullReported = false;

    size_t Waiting() const { return pending.size() - head + inHand.load(std::memory_order_relaxed); }
};

// A batch buffer that grew for a burst is given back once the burst is over.
const size_t kKeptCapacity = 1024;

// The queues this thread pushed to within its Burst; each gets its last
// wake-up when the outermost Burst ends.
struct BurstState {
    int depth = 0;
    std::vector<std::shared_ptr<QueueState>> queues;
};
thread_local BurstState t_burst;

// True when the queue's wake-up can wait for the end of this thread's Burst:
// it was woken (or busy) at the Burst's first push to it.
bool DeferWake(const std::shared_ptr<QueueState>& st)
{
    if (t_burst.depth == 0)
        return false;
    for (const auto& q : t_burst.queues)
        if (q == st)
            return true;
    t_burst.queues.push_back(st);
    return false;
}

void ReleaseAll(std::vector<DMessage*>& msgs, size_t from)
{
    for (size_t i = from; i < msgs.size(); ++i)
        msgs[i]->release();
    msgs.clear();
}

// Waits for work; false once the queue stops.
bool WaitForWork(QueueState& st, std::unique_lock<std::mutex>& l)
{
    while (!st.stop.load(std::memory_order_relaxed) && st.pending.size() == st.head) {
        ++st.waiting;
        st.cv.wait(l);
        --st.waiting;
    }
    return !st.stop.load(std::memory_order_relaxed);
}

// The only queue thread: takes everything pending under one lock, then hands
// the messages out in order, checking for a stop before each.
template <class Handle>
void RunBatches(QueueState& st, Handle handle)
{
    std::vector<DMessage*> batch;
    for (;;) {
        {
            std::unique_lock<std::mutex> l(st.mutex);
            if (!WaitForWork(st, l))
                return;
            batch.swap(st.pending);
            st.inHand.store(batch.size(), std::memory_order_relaxed);
        }
        for (size_t i = 0; i < batch.size(); ++i) {
            if (st.stop.load(std::memory_order_acquire)) {
                st.inHand.store(0, std::memory_order_relaxed);
                ReleaseAll(batch, i);
                return;
            }
            st.inHand.fetch_sub(1, std::memory_order_relaxed);
            handle(batch[i]);
        }
        batch.clear();
        if (batch.capacity() > kKeptCapacity)
            std::vector<DMessage*>().swap(batch);
    }
}

// One of several queue threads: takes one message at a time.
template <class Handle>
void RunShared(QueueState& st, Handle handle)
{
    for (;;) {
        DMessage* msg;
        {
            std::unique_lock<std::mutex> l(st.mutex);
            if (!WaitForWork(st, l))
                return;
            msg = st.pending[st.head++];
            if (st.head == st.pending.size()) {
                st.pending.clear();
                st.head = 0;
            } else if (st.head * 2 >= st.pending.size() && st.head >= 64) {
                st.pending.erase(st.pending.begin(), st.pending.begin() + std::ptrdiff_t(st.head));
                st.head = 0;
            }
        }
        handle(msg);
    }
}

} // namespace

struct DMessageQueue::Impl {
    std::shared_ptr<QueueState> state = std::make_shared<QueueState>();
    unsigned threads;
    unsigned maxSize;
    std::string name;
    std::mutex controlMutex; // Start/Stop
    std::vector<std::thread> workers;
    std::atomic<bool> running{false};
};

DMessageQueue::Burst::Burst()
{
    ++t_burst.depth;
}

DMessageQueue::Burst::~Burst()
{
    if (--t_burst.depth > 0)
        return;
    std::vector<std::shared_ptr<QueueState>> queues;
    queues.swap(t_burst.queues);
    for (const auto& st : queues)
        st->cv.notify_all();
}

DMessageQueue::DMessageQueue(unsigned threads, unsigned maxSize, unsigned /*flags*/) : d(new Impl)
{
    d->threads = threads > 0 ? threads : 1;
    d->maxSize = maxSize;
}

DMessageQueue::~DMessageQueue()
{
    Stop();
    delete d;
}

void DMessageQueue::SetThreadName(const char* name)
{
    std::lock_guard<std::mutex> lock(d->controlMutex);
    d->name = name ? name : "";
}

int DMessageQueue::Start()
{
    std::lock_guard<std::mutex> lock(d->controlMutex);
    if (!d->workers.empty()) {
        QBX_ERROR("qbx", "queue %s: already running", d->name.c_str());
        return -1;
    }
    std::shared_ptr<QueueState> st = d->state;
    {
        std::lock_guard<std::mutex> sl(st->mutex);
        st->stop.store(false, std::memory_order_relaxed);
    }
    std::string name = d->name.substr(0, 15);
    const bool shared = d->threads > 1;
    try {
        for (unsigned i = 0; i < d->threads; ++i) {
            d->workers.emplace_back([this, st, name, shared] {
                if (!name.empty())
                    pthread_setname_np(pthread_self(), name.c_str());
                // Once a handler returns, only st is used: the handler may have
                // destroyed the queue.
                auto handle = [this, &name](DMessage* msg) {
                    try {
                        OnMessage(msg);
                    } catch (const std::exception& e) {
                        QBX_ERROR("qbx", "queue %s: message %d handler threw: %s", name.c_str(), msg->GetMsgType(),
                                  e.what());
                    } catch (...) {
                        QBX_ERROR("qbx", "queue %s: message %d handler threw", name.c_str(), msg->GetMsgType());
                    }
                    msg->release();
                };
                if (shared)
                    RunShared(*st, handle);
                else
                    RunBatches(*st, handle);
            });
        }
    } catch (const std::exception& e) {
        QBX_ERROR("qbx", "queue %s: cannot start thread: %s", d->name.c_str(), e.what());
        {
            std::lock_guard<std::mutex> sl(st->mutex);
            st->stop.store(true, std::memory_order_release);
        }
        st->cv.notify_all();
        for (auto& t : d->workers)
            t.join();
        d->workers.clear();
        return -1;
    }
    d->running = true;
    return 0;
}

void DMessageQueue::SignalStop()
{
    std::shared_ptr<QueueState> st = d->state;
    {
        std::lock_guard<std::mutex> l(st->mutex);
        st->stop.store(true, std::memory_order_release);
    }
    st->cv.notify_all();
}

void DMessageQueue::Stop()
{
    SignalStop();
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(d->controlMutex);
        workers.swap(d->workers);
    }
    for (auto& t : workers) {
        if (t.get_id() == std::this_thread::get_id())
            t.detach(); // stopped from its own handler: it ends when the handler returns
        else
            t.join();
    }
    std::vector<DMessage*> dropped;
    size_t from;
    {
        std::lock_guard<std::mutex> l(d->state->mutex);
        dropped.swap(d->state->pending);
        from = d->state->head;
        d->state->head = 0;
    }
    ReleaseAll(dropped, from);
    d->running = false;
}

int DMessageQueue::PushMsg(DMessage* msg)
{
    if (!msg) {
        QBX_ERROR("qbx", "queue %s: null message", d->name.c_str());
        return -1;
    }
    const std::shared_ptr<QueueState>& shared = d->state;
    QueueState* st = shared.get();
    bool wake;
    {
        std::lock_guard<std::mutex> l(st->mutex);
        if (st->stop.load(std::memory_order_relaxed))
            return -1;
        if (d->maxSize > 0 && st->Waiting() >= d->maxSize) {
            if (!st->fullReported) {
                st->fullReported = true;
                QBX_ERROR("qbx", "queue %s: full (%u messages), message %d refused", d->name.c_str(), d->maxSize,
                          msg->GetMsgType());
            }
            return -1;
        }
        st->fullReported = false;
        const bool wasEmpty = st->pending.size() == st->head;
        st->pending.push_back(msg);
        msg->addref();
        // A single thread needs one wake-up for a burst: it takes the whole
        // burst when it wakes. Several threads get one each.
        wake = st->waiting > 0 && (wasEmpty || d->threads > 1);
    }
    // Waking outside the lock spares the queue thread a wait for it; the
    // caller holds a reference, so the state is still there.
    if (wake && !DeferWake(shared))
        st->cv.notify_one();
    return 0;
}

size_t DMessageQueue::QueueSize() const
{
    std::lock_guard<std::mutex> l(d->state->mutex);
    return d->state->Waiting();
}

bool DMessageQueue::IsRunning() const
{
    return d->running.load();
}

} // namespace qbx
