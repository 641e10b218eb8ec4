#include "qbx/DPrintLog.h"
#include "qbx/DTimerMgr.h"

#include <fstream>
#include <sstream>
#include <string>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

using namespace qbx;

namespace {

class Handler : public DTimerHandler {
public:
    std::mutex mutex;
    std::condition_variable cv;
    std::atomic<int> calls{0};
    std::atomic<bool> inCall{false};
    std::set<std::thread::id> threads;
    int lastId = -1;
    int sleepMs = 0;
    DTimerMgr* mgr = nullptr;
    bool destroySelf = false;
    int destroyResult = 1;

    void OnTimer(int id) override
    {
        inCall = true;
        if (sleepMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        if (destroySelf && mgr)
            destroyResult = mgr->DestroyTimer(id);
        {
            std::lock_guard<std::mutex> l(mutex);
            threads.insert(std::this_thread::get_id());
            lastId = id;
        }
        ++calls;
        inCall = false;
        cv.notify_all();
    }
    bool waitCalls(int n)
    {
        std::unique_lock<std::mutex> l(mutex);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return calls >= n; });
    }
};

} // namespace

TEST(DTimerMgr, PeriodicOnTheManagersThread)
{
    DTimerMgr mgr;
    ASSERT_EQ(mgr.Start(), 0);
    Handler* h = new Handler;
    int id = mgr.CreateTimer(h);
    ASSERT_GE(id, 0);
    auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(mgr.StartTimer(id, 10), 0);
    ASSERT_TRUE(h->waitCalls(5));
    // Five periods of 10 ms cannot end before 50 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(50));
    EXPECT_EQ(h->lastId, id);
    EXPECT_EQ(h->threads.size(), 1u);
    EXPECT_EQ(h->threads.count(std::this_thread::get_id()), 0u);
    EXPECT_EQ(mgr.DestroyTimer(id), 0);
    h->release();
}

TEST(DTimerMgr, NeverCalledAfterDestroyTimer)
{
    DTimerMgr mgr;
    ASSERT_EQ(mgr.Start(), 0);
    for (int round = 0; round < 20; ++round) {
        Handler* h = new Handler;
        h->sleepMs = 3; // make DestroyTimer often land inside a call
        int id = mgr.CreateTimer(h);
        ASSERT_EQ(mgr.StartTimer(id, 1), 0);
        ASSERT_TRUE(h->waitCalls(1));
        ASSERT_EQ(mgr.DestroyTimer(id), 0);
        EXPECT_FALSE(h->inCall.load());
        int after = h->calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(h->calls.load(), after);
        h->release();
    }
}

TEST(DTimerMgr, DestroyFromItsOwnHandler)
{
    DTimerMgr mgr;
    Handler* h = new Handler;
    h->mgr = &mgr;
    h->destroySelf = true;
    int id = mgr.CreateTimer(h);
    ASSERT_EQ(mgr.StartTimer(id, 5), 0); // starts the thread when needed
    ASSERT_TRUE(h->waitCalls(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(h->calls.load(), 1);
    EXPECT_EQ(h->destroyResult, 0);
    EXPECT_EQ(h->refcount(), 1); // the manager gave its reference back
    h->release();
}

TEST(DTimerMgr, BadArgumentsFail)
{
    DTimerMgr mgr;
    EXPECT_EQ(mgr.CreateTimer(nullptr), -1);
    EXPECT_EQ(mgr.StartTimer(12345, 10), -1);
    EXPECT_EQ(mgr.PauseTimer(12345), -1);
    EXPECT_EQ(mgr.DestroyTimer(-3), -1);
    Handler* h = new Handler;
    int id = mgr.CreateTimer(h);
    EXPECT_EQ(mgr.StartTimer(id, 0), -1);
    EXPECT_EQ(mgr.StartTimer(id, -10), -1);
    EXPECT_EQ(mgr.DestroyTimer(id), 0);
    EXPECT_EQ(mgr.DestroyTimer(id), -1);
    h->release();
    // Each refusal leaves a line in the print log.
    std::ifstream in(DPrintLog::instance()->LogPath());
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("StartTimer: unknown timer 12345"), std::string::npos);
    EXPECT_NE(log.str().find("bad period -10 ms"), std::string::npos);
    EXPECT_NE(log.str().find("DestroyTimer: unknown timer -3"), std::string::npos);
}

TEST(DTimerMgr, PauseRestartAndStop)
{
    DTimerMgr mgr;
    ASSERT_EQ(mgr.Start(), 0);
    EXPECT_EQ(mgr.Start(), -1);
    Handler* h = new Handler;
    int id = mgr.CreateTimer(h);
    ASSERT_EQ(mgr.StartTimer(id, 2), 0);
    ASSERT_TRUE(h->waitCalls(2));
    ASSERT_EQ(mgr.PauseTimer(id), 0);
    EXPECT_FALSE(h->inCall.load()); // a call in progress has ended
    int paused = h->calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(h->calls.load(), paused);
    ASSERT_EQ(mgr.StartTimer(id, 2), 0);
    ASSERT_TRUE(h->waitCalls(paused + 2));
    mgr.Stop();
    int stopped = h->calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(h->calls.load(), stopped);
    // The manager's destructor gives back the handler reference of a live timer.
    EXPECT_EQ(h->refcount(), 2);
    h->addref();
    {
        DTimerMgr other;
        other.CreateTimer(h);
    }
    EXPECT_EQ(h->refcount(), 3);
    mgr.DestroyTimer(id);
    h->release();
    h->release();
}

namespace {

// Deletes its manager from inside the first call.
class DeletingHandler : public DTimerHandler {
public:
    DTimerMgr* mgr = nullptr;
    std::atomic<int> calls{0};
    void OnTimer(int) override
    {
        if (calls++ == 0)
            delete mgr;
    }
};

} // namespace

TEST(DTimerMgr, DeletedFromItsOwnHandler)
{
    DeletingHandler* h = new DeletingHandler;
    Handler* other = new Handler; // a second timer's handler is given back too
    h->mgr = new DTimerMgr;
    int id = h->mgr->CreateTimer(h);
    h->mgr->CreateTimer(other);
    ASSERT_EQ(h->mgr->StartTimer(id, 5), 0);
    // The manager lets go of both handlers once the deleting call returns.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((h->refcount() != 1 || other->refcount() != 1) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(h->refcount(), 1);
    EXPECT_EQ(other->refcount(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(h->calls.load(), 1); // no call after the delete
    EXPECT_EQ(other->calls.load(), 0);
    h->release();
    other->release();
}
