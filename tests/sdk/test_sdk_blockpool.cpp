// The block pool behind envelopes: size classes, and blocks handed from a
// sending thread to a freeing thread and back, never out twice at once.
#include "sdk/Src/PavoBlockPool.h"
#include <condition_variable>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

using Pavo::PavoBlockPool;

TEST(BlockPool, SizeClasses)
{
    const std::pair<size_t, size_t> cases[] = {{1, 64},    {64, 64},   {65, 128},   {200, 256},
                                               {512, 512}, {513, 513}, {4000, 4000}};
    for (const auto& c : cases)
        EXPECT_EQ(PavoBlockPool::BlockSize(c.first), c.second) << c.first;
}

TEST(BlockPool, BlocksGoBetweenThreadsAndAreNeverOutTwice)
{
    const size_t kSizes[] = {64, 192, 512, 700};
    const int kRounds = 20000;
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<std::pair<unsigned char*, size_t>> handed;
    std::set<unsigned char*> out;
    bool doubled = false;
    bool done = false;
    int corrupted = 0;

    std::thread freer([&] {
        for (;;) {
            std::pair<unsigned char*, size_t> b;
            {
                std::unique_lock<std::mutex> l(mutex);
                cv.wait(l, [&] { return done || !handed.empty(); });
                if (handed.empty())
                    return;
                b = handed.front();
                handed.pop_front();
                out.erase(b.first);
            }
            for (size_t i = 0; i < b.second; ++i)
                if (b.first[i] != static_cast<unsigned char>(b.second))
                    ++corrupted;
            PavoBlockPool::Give(b.first, b.second);
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        size_t size = kSizes[size_t(i) % 4];
        unsigned char* block = static_cast<unsigned char*>(PavoBlockPool::Take(size));
        ASSERT_NE(block, nullptr);
        std::memset(block, int(size & 0xff), size);
        std::lock_guard<std::mutex> l(mutex);
        if (!out.insert(block).second)
            doubled = true;
        handed.emplace_back(block, size);
        cv.notify_one();
    }
    {
        std::lock_guard<std::mutex> l(mutex);
        done = true;
        cv.notify_one();
    }
    freer.join();
    EXPECT_FALSE(doubled);
    EXPECT_EQ(corrupted, 0);
    PavoBlockPool::Give(nullptr, 64);
}
