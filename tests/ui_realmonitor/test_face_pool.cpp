// Picture block pool: block counts, reuse, capacity and ids.
#include <gtest/gtest.h>

#include <vector>

#include "ui/RealMonitor/face/CIvsPicBlockPool.h"

using Wyn::CIvsPicBlockPool;

namespace {

std::vector<unsigned char> Bytes(int n, int seed)
{
    std::vector<unsigned char> v(size_t(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = (unsigned char)(i * 7 + seed);
    return v;
}

TEST(PicBlockPool, BuffersTakeWholeBlocksAndComeBackIntact)
{
    struct Case {
        int length;
        int blocks;
    };
    const Case cases[] = {{1, 1}, {10240, 1}, {10241, 2}, {25000, 3}, {0, 0}};
    for (const Case& c : cases) {
        CIvsPicBlockPool pool;
        const auto data = Bytes(c.length, c.length);
        const int id = pool.Store(c.length, data.data());
        ASSERT_EQ(id, 0) << c.length;
        EXPECT_EQ(pool.AllocatedBlocks(), c.blocks) << c.length;
        EXPECT_EQ(pool.FreeBlocks(), 0) << c.length;
        std::vector<unsigned char> out(30000, 0xEE);
        ASSERT_EQ(pool.Fetch(id, out.data(), int(out.size())), c.length) << c.length;
        EXPECT_TRUE(std::equal(data.begin(), data.end(), out.begin())) << c.length;
        EXPECT_EQ(out[size_t(c.length)], 0xEE) << c.length; // nothing written past the buffer
        EXPECT_EQ(pool.FreeBlocks(), c.blocks) << c.length;
        EXPECT_EQ(pool.Fetch(id, out.data(), int(out.size())), -1) << c.length; // fetched once only
    }
}

TEST(PicBlockPool, IdsGrowAcrossStoresAndFetchesAndFreedBlocksAreReused)
{
    CIvsPicBlockPool pool;
    const auto data = Bytes(25000, 3);
    std::vector<unsigned char> out(25000);
    EXPECT_EQ(pool.Store(25000, data.data()), 0);
    EXPECT_EQ(pool.Fetch(0, out.data(), 25000), 25000);
    EXPECT_EQ(pool.Store(20000, data.data()), 1);
    EXPECT_EQ(pool.AllocatedBlocks(), 3); // two of the three free blocks taken
    EXPECT_EQ(pool.FreeBlocks(), 1);
    EXPECT_EQ(pool.Fetch(0, out.data(), 25000), -1);
    EXPECT_EQ(pool.Fetch(1, out.data(), 25000), 20000);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 20000, data.begin()));
    EXPECT_EQ(pool.Fetch(7, out.data(), 25000), -1);
}

TEST(PicBlockPool, FullPoolRefusesUntilAFetchFreesABlock)
{
    CIvsPicBlockPool pool;
    const int length = CIvsPicBlockPool::kBlockSize * 2559;
    const auto big = Bytes(length, 1);
    const int id = pool.Store(length, big.data());
    ASSERT_EQ(id, 0);
    const auto small = Bytes(10240, 2);
    const int small1 = pool.Store(1, small.data());
    EXPECT_EQ(small1, -1);
    EXPECT_EQ(pool.AllocatedBlocks(), 2559);

    // A smaller buffer frees one block; the one-byte store then reuses it.
    CIvsPicBlockPool pool2;
    ASSERT_EQ(pool2.Store(CIvsPicBlockPool::kBlockSize * 2558, big.data()), 0);
    ASSERT_EQ(pool2.Store(100, small.data()), 1);
    EXPECT_EQ(pool2.Store(1, small.data()), -1);
    unsigned char out[200];
    EXPECT_EQ(pool2.Fetch(1, out, sizeof(out)), 100);
    EXPECT_EQ(pool2.Store(1, small.data()), 2);
    EXPECT_EQ(pool2.AllocatedBlocks(), 2559);
    EXPECT_EQ(pool2.FreeBlocks(), 0);
}

TEST(PicBlockPool, BufferLongerThanTheDestinationIsRefusedAndFreed)
{
    CIvsPicBlockPool pool;
    const auto data = Bytes(25000, 5);
    ASSERT_EQ(pool.Store(25000, data.data()), 0);
    std::vector<unsigned char> out(24999, 0xAB);
    EXPECT_EQ(pool.Fetch(0, out.data(), int(out.size())), -1);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](unsigned char b) { return b == 0xAB; }));
    EXPECT_EQ(pool.FreeBlocks(), 3);
    EXPECT_EQ(pool.Fetch(0, out.data(), int(out.size())), -1);
    EXPECT_EQ(pool.Store(10, nullptr), -1);
}

} // namespace
