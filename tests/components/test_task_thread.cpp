// The components' queue thread: no thread before the first task, tasks in
// order on one thread at a time, the thread gone after an idle while and back
// with the next task, and nothing run after Stop.
#include <gtest/gtest.h>

#include <dirent.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "components/Common/CTaskThread.h"

namespace {

using namespace std::chrono_literals;

// Threads of this process with the given name.
int ThreadsNamed(const std::string& name)
{
    int n = 0;
    DIR* dir = opendir("/proc/self/task");
    if (!dir)
        return -1;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
        std::string line;
        std::getline(comm, line);
        n += line == name;
    }
    closedir(dir);
    return n;
}

template <class Pred>
bool WaitFor(Pred done, std::chrono::seconds limit = 20s)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(TaskThread, StartsWithTheFirstTaskAndEndsWhenIdle)
{
    Wyn::CTaskThread queue("tt idle", 100ms);
    EXPECT_EQ(queue.Post([] {}), -1); // not started
    ASSERT_EQ(queue.Start(), 0);
    EXPECT_EQ(queue.Start(), -1);
    EXPECT_EQ(ThreadsNamed("tt idle"), 0);

    std::mutex lock;
    std::vector<int> order;
    std::atomic<int> onThread{0};
    auto add = [&](int i) {
        return queue.Post([&, i] {
            onThread += queue.OnThread();
            std::this_thread::sleep_for(1ms);
            std::lock_guard<std::mutex> g(lock);
            order.push_back(i);
        });
    };
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 20; ++i)
            ASSERT_EQ(add(round * 20 + i), 0);
        ASSERT_TRUE(WaitFor([&] {
            std::lock_guard<std::mutex> g(lock);
            return order.size() == size_t(round + 1) * 20;
        }));
        EXPECT_LE(ThreadsNamed("tt idle"), 1);
        // Idle: the thread ends, and the next round starts another.
        ASSERT_TRUE(WaitFor([&] { return ThreadsNamed("tt idle") == 0; }));
    }
    EXPECT_FALSE(queue.OnThread());
    EXPECT_EQ(onThread, 60);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(order[size_t(i)], i);
    EXPECT_TRUE(queue.IsRunning());
}

TEST(TaskThread, StopDropsWhatIsQueuedAndTheQueueRestarts)
{
    Wyn::CTaskThread queue("tt stop", 10s);
    ASSERT_EQ(queue.Start(), 0);
    std::atomic<bool> started{false}, release{false};
    std::atomic<int> ran{0};
    ASSERT_EQ(queue.Post([&] {
        started = true;
        while (!release)
            std::this_thread::sleep_for(1ms);
        ++ran;
    }),
              0);
    for (int i = 0; i < 5; ++i)
        queue.Post([&] { ++ran; });
    ASSERT_TRUE(WaitFor([&] { return started.load(); }));
    std::thread stopper([&] { queue.Stop(); });
    ASSERT_TRUE(WaitFor([&] { return !queue.IsRunning(); }));
    release = true;
    stopper.join();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ThreadsNamed("tt stop"), 0);
    EXPECT_EQ(queue.Post([&] { ++ran; }), -1);

    // Started again, the queue runs tasks again (the stopped thread is not taken for a live one).
    ASSERT_EQ(queue.Start(), 0);
    ASSERT_EQ(queue.Post([&] { ++ran; }), 0);
    EXPECT_TRUE(WaitFor([&] { return ran == 2; }));
    queue.Stop();
    queue.Stop();
}

// WaitIdle returns once nothing is queued or running, tasks posted by a task included.
TEST(TaskThread, WaitIdleWaitsForTheRunningTaskAndWhatItPosts)
{
    Wyn::CTaskThread queue("tt wait", 10s);
    EXPECT_TRUE(queue.WaitIdle(0ms)); // nothing ever posted
    ASSERT_EQ(queue.Start(), 0);
    std::atomic<bool> started{false}, release{false};
    std::atomic<int> ran{0};
    ASSERT_EQ(queue.Post([&] {
        started = true;
        while (!release)
            std::this_thread::sleep_for(1ms);
        queue.Post([&] { ++ran; });
        ++ran;
    }),
              0);
    ASSERT_TRUE(WaitFor([&] { return started.load(); }));
    EXPECT_FALSE(queue.WaitIdle(50ms)); // the first task still runs
    release = true;
    EXPECT_TRUE(queue.WaitIdle(20000ms));
    EXPECT_EQ(ran, 2);
    queue.Stop();
    EXPECT_TRUE(queue.WaitIdle(0ms));
}

TEST(TaskThread, StopFromInsideATaskReturns)
{
    Wyn::CTaskThread queue("tt self", 10s);
    ASSERT_EQ(queue.Start(), 0);
    std::atomic<bool> done{false};
    ASSERT_EQ(queue.Post([&] {
        queue.Stop();
        done = true;
    }),
              0);
    EXPECT_TRUE(WaitFor([&] { return done.load(); }));
    EXPECT_TRUE(WaitFor([&] { return ThreadsNamed("tt self") == 0; }));
}

// The idle task runs on the queue's thread once tasks have stopped coming
// for its delay, once per run of tasks, and never before the first task.
TEST(TaskThread, TheIdleTaskRunsOnceAfterEachRunOfTasks)
{
    Wyn::CTaskThread queue("tt idle task", 2000ms);
    std::atomic<int> idles{0};
    std::atomic<bool> onThread{false};
    queue.SetIdleTask(50ms, [&] {
        onThread = queue.OnThread();
        ++idles;
    });
    ASSERT_EQ(queue.Start(), 0);
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(idles, 0); // no task yet: no thread, nothing idle

    // Queued tasks keep it off, however long the first one takes.
    std::atomic<bool> open{false};
    std::atomic<int> ran{0};
    ASSERT_EQ(queue.Post([&] { WaitFor([&] { return open.load(); }); }), 0);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(queue.Post([&] { ++ran; }), 0);
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(idles, 0);
    open = true;
    ASSERT_TRUE(WaitFor([&] { return idles.load() == 1; }));
    EXPECT_EQ(ran, 10);
    EXPECT_TRUE(onThread);
    ASSERT_TRUE(queue.WaitIdle(20s));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(idles, 1); // once until the next task

    ASSERT_EQ(queue.Post([&] { ++ran; }), 0);
    ASSERT_TRUE(WaitFor([&] { return idles.load() == 2; }));
    queue.Stop();
    EXPECT_EQ(idles, 2);
}

} // namespace
