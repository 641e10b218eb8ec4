// Stream handles created, fed, queried and closed from many threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "SPTestUtil.h"

namespace {

std::vector<uint8_t> ZvavAudioFrames(int count)
{
    std::vector<uint8_t> out;
    for (int k = 0; k < count; ++k) {
        std::vector<uint8_t> f = {'Z', 'V', 'A', 'V', 0xF0, 0, 0, 0, uint8_t(k), 0, 0, 0,
                                  72,  0,   0,   0,   0,    0, 0, 0, 0,          0, 0, 0};
        unsigned sum = 0;
        for (int i = 0; i < 23; ++i)
            sum += f[i];
        f[23] = uint8_t(sum);
        f.resize(64, 0x42);
        const uint8_t tail[] = {'z', 'v', 'a', 'v', 72, 0, 0, 0};
        f.insert(f.end(), tail, tail + 8);
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

TEST(HandleTable, ThreadsCreateFeedAndCloseTogether)
{
    const auto data = ZvavAudioFrames(20);
    std::atomic<int> bad{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                int h = SP_CreateStream(0x100000);
                if (h == 0)
                    continue;
                auto frames = FeedAll(h, data, size_t(7 + t * 13));
                if (frames.size() != 20)
                    ++bad;
                if (SP_Close(h) != 0)
                    ++bad;
            }
        });
    }
    // A reader asks every slot, live or not, for its last error meanwhile (the
    // one call that may reach a handle owned by another thread).
    std::thread reader([&] {
        while (!stop)
            for (int h = 1; h < 64; ++h)
                SP_GetLastError(h);
    });
    for (auto& th : threads)
        th.join();
    stop = true;
    reader.join();
    EXPECT_EQ(bad.load(), 0);
    // Every slot is free again: the lowest handle comes back first.
    int h = SP_CreateStream(0x100000);
    EXPECT_EQ(h, 1);
    SP_Close(h);
}

} // namespace
