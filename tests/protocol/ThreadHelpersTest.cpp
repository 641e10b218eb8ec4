// Thread helpers: start with a stack size, join with the exit code.
#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>

#include "protocol/AX_OS.h"

namespace {

uint32_t work(void* arg)
{
    auto* n = static_cast<std::atomic<int>*>(arg);
    n->fetch_add(1);
    return 42;
}

} // namespace

TEST(ThreadHelpers, StartAndJoin)
{
    std::atomic<int> runs{0};
    AX_THREAD t = nullptr;
    ASSERT_EQ(AX_CreateThread(&t, 256 * 1024, work, &runs), 0);
    uint32_t code = 0;
    ASSERT_EQ(AX_JoinThread(t, &code), 0);
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(runs.load(), 1);

    ASSERT_EQ(AX_CreateThread(&t, 0, work, &runs), 0);
    EXPECT_EQ(AX_JoinThread(t, nullptr), 0);
    EXPECT_EQ(runs.load(), 2);

    // Without a handle pointer the thread runs detached.
    ASSERT_EQ(AX_CreateThread(nullptr, 0, work, &runs), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (runs.load() < 3 && std::chrono::steady_clock::now() < deadline)
        sched_yield();
    EXPECT_EQ(runs.load(), 3);
    EXPECT_EQ(AX_CreateThread(&t, 0, nullptr, &runs), -1);
    EXPECT_EQ(AX_CreateThread(&t, 1, work, &runs), -1); // below the smallest stack
    EXPECT_EQ(AX_JoinThread(nullptr, &code), -1);
}

namespace {

struct Gate {
    std::atomic<bool> open{false};
};

uint32_t waitAtGate(void* arg)
{
    auto* g = static_cast<Gate*>(arg);
    while (!g->open.load())
        sched_yield();
    return 0;
}

} // namespace

TEST(ThreadHelpers, PriorityIsTheHighestOfTheThreadsPolicy)
{
    Gate gate;
    AX_THREAD t = nullptr;
    ASSERT_EQ(AX_CreateThread(&t, 0, waitAtGate, &gate), 0);
    EXPECT_EQ(AX_SetThreadPriority(t), 0);
    EXPECT_EQ(AX_SetThreadPriority(nullptr), -1);
    gate.open = true;
    EXPECT_EQ(AX_JoinThread(t, nullptr), 0);
}
