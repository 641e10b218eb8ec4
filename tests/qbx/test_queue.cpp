#include "qbx/DMessageQueue.h"
#include "qbx/DThread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

using namespace qbx;

namespace {

struct CountedMsg : DMessage {
    static std::atomic<int> alive;
    explicit CountedMsg(int type, int v = 0) : DMessage(type), value(v) { ++alive; }
    ~CountedMsg() override { --alive; }
    int value;
};
std::atomic<int> CountedMsg::alive{0};

class Recorder : public DMessageQueue {
public:
    using DMessageQueue::DMessageQueue;
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<int> seen;
    std::string threadName;
    std::thread::id threadId;
    std::atomic<bool> stopped{false};
    std::atomic<int> afterStop{0};
    int sleepMs = 0;

    bool waitFor(size_t n)
    {
        std::unique_lock<std::mutex> l(mutex);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return seen.size() >= n; });
    }
    void Destroy()
    {
        Stop();
        release();
    }

protected:
    void OnMessage(DMessage* msg) override
    {
        if (stopped)
            ++afterStop;
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        if (sleepMs)
            DThread::SleepMs(sleepMs);
        std::lock_guard<std::mutex> l(mutex);
        threadName = name;
        threadId = std::this_thread::get_id();
        seen.push_back(static_cast<CountedMsg*>(msg)->value);
        cv.notify_all();
    }
};

} // namespace

TEST(DMessageQueue, DeliversInOrderOnItsNamedThread)
{
    CountedMsg::alive = 0;
    Recorder* q = new Recorder(1, 100);
    q->SetThreadName("transitMdl");
    ASSERT_EQ(q->Start(), 0);
    EXPECT_EQ(q->Start(), -1);
    for (int i = 0; i < 50; ++i) {
        CountedMsg* m = new CountedMsg(1, i);
        ASSERT_EQ(q->PushMsg(m), 0);
        m->release(); // the queue holds its own reference
    }
    ASSERT_TRUE(q->waitFor(50));
    std::vector<int> want(50);
    for (int i = 0; i < 50; ++i)
        want[i] = i;
    EXPECT_EQ(q->seen, want);
    EXPECT_EQ(q->threadName, "transitMdl");
    EXPECT_NE(q->threadId, std::this_thread::get_id());
    q->Destroy();
    EXPECT_EQ(CountedMsg::alive.load(), 0);
}

TEST(DMessageQueue, StopJoinsAndNothingIsDeliveredAfter)
{
    CountedMsg::alive = 0;
    Recorder* q = new Recorder(1, 0);
    q->sleepMs = 2;
    ASSERT_EQ(q->Start(), 0);
    for (int i = 0; i < 200; ++i) {
        CountedMsg* m = new CountedMsg(1, i);
        q->PushMsg(m);
        m->release();
    }
    ASSERT_TRUE(q->waitFor(1));
    q->Stop();
    q->stopped = true;
    EXPECT_FALSE(q->IsRunning());
    size_t delivered = q->seen.size();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(q->afterStop.load(), 0);
    EXPECT_EQ(q->seen.size(), delivered);
    EXPECT_LT(delivered, 200u);
    // Pending messages were released, not leaked; a stopped queue refuses.
    EXPECT_EQ(CountedMsg::alive.load(), 0);
    CountedMsg* late = new CountedMsg(1, 999);
    EXPECT_EQ(q->PushMsg(late), -1);
    late->release();
    EXPECT_EQ(CountedMsg::alive.load(), 0);
    q->Stop(); // twice is fine
    q->release();
}

TEST(DMessageQueue, FullQueueAndNullMessageRefuse)
{
    CountedMsg::alive = 0;
    Recorder* q = new Recorder(1, 3);
    // Not started: messages wait.
    for (int i = 0; i < 3; ++i) {
        CountedMsg* m = new CountedMsg(1, i);
        EXPECT_EQ(q->PushMsg(m), 0);
        m->release();
    }
    CountedMsg* extra = new CountedMsg(1, 3);
    EXPECT_EQ(q->PushMsg(extra), -1);
    EXPECT_EQ(extra->refcount(), 1); // refused: no reference kept
    extra->release();
    EXPECT_EQ(q->PushMsg(nullptr), -1);
    EXPECT_EQ(q->QueueSize(), 3u);
    ASSERT_EQ(q->Start(), 0);
    ASSERT_TRUE(q->waitFor(3));
    EXPECT_EQ(q->QueueSize(), 0u);
    q->Destroy();
    EXPECT_EQ(CountedMsg::alive.load(), 0);
}

namespace {
class Dispatcher : public DMessageQueueTpl<Dispatcher> {
public:
    Dispatcher() : DMessageQueueTpl<Dispatcher>(1, 16)
    {
        RegisterHandler(10, &Dispatcher::onTen);
        RegisterHandler(20, &Dispatcher::onTwenty);
    }
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::string> log;
    void onTen(DMessage*) { add("ten"); }
    void onTwenty(DMessage*) { add("twenty"); }
    void DefaultHandler(DMessage* m) override { add("other" + std::to_string(m->GetMsgType())); }
    void add(const std::string& s)
    {
        std::lock_guard<std::mutex> l(mutex);
        log.push_back(s);
        cv.notify_all();
    }
};
} // namespace

TEST(DMessageQueueTpl, DispatchesByType)
{
    Dispatcher* q = new Dispatcher;
    ASSERT_EQ(q->Start(), 0);
    for (int type : {20, 10, 7}) {
        DMessage* m = new DMessage(type);
        q->PushMsg(m);
        m->release();
    }
    {
        std::unique_lock<std::mutex> l(q->mutex);
        ASSERT_TRUE(q->cv.wait_for(l, std::chrono::seconds(10), [&] { return q->log.size() == 3; }));
    }
    EXPECT_EQ(q->log, (std::vector<std::string>{"twenty", "ten", "other7"}));
    q->Stop();
    q->release();
}

namespace {
// Drops its last reference from inside its own handler, once the pushing
// thread has given its own back.
class SelfDestroying : public DMessageQueue {
public:
    std::atomic<bool>* destroyed;
    std::atomic<bool>* pusherDone;
    SelfDestroying(std::atomic<bool>* flag, std::atomic<bool>* done) : destroyed(flag), pusherDone(done) {}
    ~SelfDestroying() override { *destroyed = true; }

protected:
    void OnMessage(DMessage*) override
    {
        while (!*pusherDone)
            std::this_thread::yield();
        release();
    }
};
} // namespace

TEST(DMessageQueue, ReleasedFromItsOwnHandler)
{
    std::atomic<bool> destroyed{false};
    std::atomic<bool> pusherDone{false};
    SelfDestroying* q = new SelfDestroying(&destroyed, &pusherDone);
    q->addref(); // the handler's
    ASSERT_EQ(q->Start(), 0);
    DMessage* m = new DMessage(1);
    q->PushMsg(m);
    m->release();
    q->release();
    pusherDone = true; // from here on the queue belongs to its handler
    for (int i = 0; i < 1000 && !destroyed; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(destroyed.load());
}

namespace {
// Holds its thread in the first message until the test opens the gate.
class Gated : public DMessageQueue {
public:
    explicit Gated(unsigned maxSize = 0) : DMessageQueue(1, maxSize) {}
    std::mutex mutex;
    std::condition_variable cv;
    bool entered = false;
    bool open = false;
    std::vector<int> seen;
    std::function<void()> onFirst;

    bool WaitEntered()
    {
        std::unique_lock<std::mutex> l(mutex);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return entered; });
    }
    void Open()
    {
        std::lock_guard<std::mutex> l(mutex);
        open = true;
        cv.notify_all();
    }
    std::vector<int> Seen()
    {
        std::lock_guard<std::mutex> l(mutex);
        return seen;
    }

protected:
    void OnMessage(DMessage* msg) override
    {
        std::unique_lock<std::mutex> l(mutex);
        seen.push_back(static_cast<CountedMsg*>(msg)->value);
        if (entered)
            return;
        entered = true;
        cv.notify_all();
        cv.wait_for(l, std::chrono::seconds(10), [&] { return open; });
        if (onFirst) {
            l.unlock();
            onFirst();
        }
    }
};

void PushValues(DMessageQueue* q, int from, int to)
{
    for (int i = from; i < to; ++i) {
        CountedMsg* m = new CountedMsg(1, i);
        EXPECT_EQ(q->PushMsg(m), 0) << i;
        m->release();
    }
}

bool WaitNoneAlive()
{
    for (int i = 0; i < 1000 && CountedMsg::alive != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return CountedMsg::alive == 0;
}
} // namespace

// Messages the thread has taken but not started still count as waiting, for
// QueueSize and for the size limit.
TEST(DMessageQueue, TakenMessagesStillCountAsWaiting)
{
    CountedMsg::alive = 0;
    Gated* q = new Gated(4);
    PushValues(q, 0, 3);
    ASSERT_EQ(q->Start(), 0);
    ASSERT_TRUE(q->WaitEntered());
    EXPECT_EQ(q->QueueSize(), 2u);
    PushValues(q, 3, 5);
    EXPECT_EQ(q->QueueSize(), 4u);
    CountedMsg* extra = new CountedMsg(1, 99);
    EXPECT_EQ(q->PushMsg(extra), -1);
    extra->release();
    q->Open();
    for (int i = 0; i < 1000 && q->Seen().size() < 5; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(q->Seen(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(q->QueueSize(), 0u);
    q->Stop();
    q->release();
    EXPECT_EQ(CountedMsg::alive.load(), 0);
}

// A stop while the thread holds a batch: the message in hand finishes, the
// rest of the batch and what came after are released, never delivered.
TEST(DMessageQueue, StopWhileABatchIsInHand)
{
    struct Case {
        const char* name;
        bool fromHandler;
    };
    for (const Case& c : {Case{"from another thread", false}, Case{"from the handler", true}}) {
        SCOPED_TRACE(c.name);
        CountedMsg::alive = 0;
        Gated* q = new Gated;
        q->addref(); // the test's, beyond the handler's possible Stop
        PushValues(q, 0, 10);
        ASSERT_EQ(q->Start(), 0);
        ASSERT_TRUE(q->WaitEntered());
        PushValues(q, 10, 15);
        if (c.fromHandler) {
            q->onFirst = [q] { q->Stop(); };
            q->Open();
        } else {
            std::thread stopper([q] { q->Stop(); });
            // Stop waits for the message in hand; the queue refuses from the
            // moment it was asked to stop.
            for (int i = 0; i < 1000; ++i) {
                CountedMsg* probe = new CountedMsg(1, 100 + i);
                int pushed = q->PushMsg(probe);
                probe->release();
                if (pushed != 0)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            q->Open();
            stopper.join();
            EXPECT_FALSE(q->IsRunning());
        }
        EXPECT_TRUE(WaitNoneAlive());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(q->Seen(), std::vector<int>{0});
        CountedMsg* late = new CountedMsg(1, 99);
        EXPECT_EQ(q->PushMsg(late), -1);
        late->release();
        q->release();
        q->release();
    }
}

// Several senders at once: each sender's messages arrive in its order, none
// lost or repeated, with the thread taking them in bursts.
TEST(DMessageQueue, OrderPerSenderUnderSeveralSenders)
{
    CountedMsg::alive = 0;
    const int kSenders = 6;
    const int kEach = 3000;
    Recorder* q = new Recorder(1, 0);
    ASSERT_EQ(q->Start(), 0);
    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s)
        senders.emplace_back([q, s] { PushValues(q, s * kEach, (s + 1) * kEach); });
    for (auto& t : senders)
        t.join();
    ASSERT_TRUE(q->waitFor(size_t(kSenders * kEach)));
    std::vector<int> next(kSenders);
    for (int s = 0; s < kSenders; ++s)
        next[size_t(s)] = s * kEach;
    {
        std::lock_guard<std::mutex> l(q->mutex);
        ASSERT_EQ(q->seen.size(), size_t(kSenders * kEach));
        for (int v : q->seen) {
            int s = v / kEach;
            ASSERT_EQ(v, next[size_t(s)]) << "sender " << s;
            ++next[size_t(s)];
        }
    }
    q->Destroy();
    EXPECT_EQ(CountedMsg::alive.load(), 0);
}

// Within a burst the first message wakes the queue thread at once; the rest,
// pushed after it caught up, arrive by the end of the outermost burst, in
// order, on single- and multi-threaded queues; a queue destroyed within the
// burst is no trouble at its end.
TEST(DMessageQueue, ABurstWakesAtItsFirstMessageAndDeliversTheRestByItsEnd)
{
    CountedMsg::alive = 0;
    Recorder* one = new Recorder(1, 0);
    Recorder* three = new Recorder(3, 0);
    Recorder* gone = new Recorder(1, 0);
    for (Recorder* q : {one, three, gone})
        ASSERT_EQ(q->Start(), 0);
    auto push = [](Recorder* q, int v) {
        CountedMsg* m = new CountedMsg(1, v);
        EXPECT_EQ(q->PushMsg(m), 0);
        m->release();
    };
    {
        DMessageQueue::Burst outer;
        for (Recorder* q : {one, three, gone}) {
            push(q, 0);
            ASSERT_TRUE(q->waitFor(1));
        }
        {
            DMessageQueue::Burst inner;
            for (int i = 1; i < 20; ++i) {
                push(one, i);
                push(three, i);
                push(gone, i);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        gone->Destroy();
        for (int i = 20; i < 40; ++i) {
            push(one, i);
            push(three, i);
        }
    }
    ASSERT_TRUE(one->waitFor(40));
    ASSERT_TRUE(three->waitFor(40));
    std::vector<int> want(40);
    for (int i = 0; i < 40; ++i)
        want[size_t(i)] = i;
    EXPECT_EQ(one->seen, want);
    std::vector<int> seen = three->seen;
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, want);
    one->Destroy();
    three->Destroy();
    EXPECT_EQ(CountedMsg::alive.load(), 0);
}
