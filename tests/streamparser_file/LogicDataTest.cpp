#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "streamparser/GrowBuffer.h"
#include "streamparser/LogicData.h"

TEST(GrowBuffer, GrowsGeometricallyThenLinearly)
{
    GrowBuffer b;
    const std::vector<int32_t> expected = {16384, 32768, 65536, 131072, 262144, 327680, 393216};
    for (int32_t cap : expected) {
        ASSERT_EQ(0, b.Grow());
        EXPECT_EQ(cap, b.capacity);
    }
}

TEST(GrowBuffer, AppendCodesAndGrowingKeepsBytes)
{
    GrowBuffer b;
    const uint8_t x[3] = {1, 2, 3};
    EXPECT_EQ(6, b.Append(nullptr, 1));
    EXPECT_EQ(12, b.Append(x, 3)); // capacity 0
    ASSERT_EQ(0, b.Allocate(4));
    EXPECT_EQ(0, b.Append(x, 3));
    EXPECT_EQ(12, b.Append(x, 3));
    EXPECT_EQ(3, b.length);
    std::vector<uint8_t> big(40000, 7);
    EXPECT_EQ(0, b.AppendGrowing(big.data(), static_cast<int32_t>(big.size())));
    EXPECT_EQ(40003, b.length);
    EXPECT_EQ(1, b.data[0]);
    EXPECT_EQ(3, b.data[2]);
    EXPECT_EQ(7, b.data[40002]);
    EXPECT_EQ(0, b.AppendGrowing(x, 0));
    EXPECT_EQ(6, b.AppendGrowing(nullptr, 0));
    EXPECT_EQ(6, b.Append(x, -1));
    b.Clear();
    EXPECT_EQ(0, b.length);
    EXPECT_GE(b.capacity, 40003);
}

TEST(GrowBuffer, ReleaseHandsOverTheBytesAndStartsAnew)
{
    GrowBuffer b;
    EXPECT_EQ(nullptr, b.Release(100)); // nothing used: nothing changes
    EXPECT_EQ(nullptr, b.data);
    const std::vector<uint8_t> bytes(20000, 9);
    ASSERT_EQ(0, b.AppendGrowing(bytes.data(), 20000));
    ASSERT_EQ(32768, b.capacity);
    uint8_t* out = b.Release(3000);
    ASSERT_NE(nullptr, out);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), out));
    std::free(out);
    EXPECT_EQ(0, b.length);
    EXPECT_EQ(3000, b.capacity);
    ASSERT_NE(nullptr, b.data);
    // Growing goes on from the array it started with.
    ASSERT_EQ(0, b.AppendGrowing(bytes.data(), 4000));
    EXPECT_EQ(6000, b.capacity);
    out = b.Release(0);
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(9, out[3999]);
    std::free(out);
    EXPECT_EQ(nullptr, b.data);
    EXPECT_EQ(0, b.capacity);
}

class LogicDataTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, w.Init()); }
    CLogicData w;
};

TEST_F(LogicDataTest, BytesAndPointersAcrossTheCarryBorder)
{
    std::vector<uint8_t> a(20), b(30);
    for (int i = 0; i < 20; ++i)
        a[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 30; ++i)
        b[i] = static_cast<uint8_t>(100 + i);
    ASSERT_EQ(0, w.AddInput(a.data(), 20));
    ASSERT_EQ(0, w.KeepFrom(10)); // keeps 10..19
    ASSERT_EQ(0, w.AddInput(b.data(), 30));
    ASSERT_EQ(40, w.GetLength());
    EXPECT_EQ(10, w.GetByte(0));
    EXPECT_EQ(19, w.GetByte(9));
    EXPECT_EQ(100, w.GetByte(10));
    EXPECT_EQ(0, w.GetByte(-1));
    EXPECT_EQ(0, w.GetByte(40));

    // Wholly inside the chunk: a pointer into the caller's bytes.
    EXPECT_EQ(b.data() + 5, w.GetPointer(15, 10));
    EXPECT_NE(nullptr, w.GetPointer(0, 0));
    EXPECT_EQ(nullptr, w.GetPointer(40, 0));
    EXPECT_EQ(nullptr, w.GetPointer(35, 6));
    EXPECT_EQ(nullptr, w.GetPointer(-1, 2));

    // Straddling: 3 carried bytes and 7 of the chunk, same logical values after.
    std::vector<uint8_t> before;
    for (int i = 0; i < 40; ++i)
        before.push_back(w.GetByte(i));
    const uint8_t* p = w.GetPointer(7, 10);
    ASSERT_NE(nullptr, p);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(before[7 + i], p[i]);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(before[i], w.GetByte(i)) << i;
    EXPECT_EQ(40, w.GetLength());
}

TEST_F(LogicDataTest, KeepFromAdvancesTheBaseOffset)
{
    std::vector<uint8_t> a(100), b(50);
    for (int i = 0; i < 100; ++i)
        a[i] = static_cast<uint8_t>(i);
    ASSERT_EQ(0, w.AddInput(a.data(), 100));
    w.SetFramePositions(64, 60);
    int64_t body = 0, frame = 0;
    w.GetFramePositions(&body, &frame);
    EXPECT_EQ(64, body);
    EXPECT_EQ(60, frame);
    EXPECT_EQ(6, w.KeepFrom(100));
    EXPECT_EQ(6, w.KeepFrom(-1));
    ASSERT_EQ(0, w.KeepFrom(60));
    const uint8_t* kept = nullptr;
    int32_t keptLen = 0;
    ASSERT_EQ(0, w.GetKeptData(&kept, &keptLen));
    EXPECT_EQ(40, keptLen);
    EXPECT_EQ(6, w.GetKeptData(nullptr, &keptLen));
    ASSERT_EQ(0, w.AddInput(b.data(), 50));
    EXPECT_EQ(60, w.GetByte(0));
    w.SetFramePositions(4, 0);
    w.GetFramePositions(&body, &frame);
    EXPECT_EQ(64, body);
    EXPECT_EQ(60, frame);
    EXPECT_EQ(60, w.GetBaseOffset());
    w.Reset();
    EXPECT_EQ(0, w.GetLength());
    EXPECT_EQ(0, w.GetBaseOffset());
}

TEST_F(LogicDataTest, CapacityCountsTheFirstArrayBeforeItIsMade)
{
    // A fresh window bounds a frame by 16384 bytes plus the input, as one
    // whose arrays were made at start; a grown array counts as it is.
    std::vector<uint8_t> in(100, 1);
    ASSERT_EQ(0, w.AddInput(in.data(), 100));
    EXPECT_EQ(16384 + 100, w.GetCapacity());
    ASSERT_EQ(0, w.KeepFrom(0));
    std::vector<uint8_t> big(40000, 2);
    ASSERT_EQ(0, w.AddInput(big.data(), 40000));
    ASSERT_NE(nullptr, w.GetPointer(0, 20000));
    EXPECT_EQ(32768 + 40000 - 19900, w.GetCapacity());
}

TEST_F(LogicDataTest, KeptBytesBeyondAnyFirstRoomStayWhole)
{
    // Inputs kept whole from the window's start, and kept from inside, of
    // sizes up to several times the arrays' first size: the window reads
    // back every byte in order.
    std::vector<uint8_t> all;
    const int sizes[] = {1, 16383, 16385, 70000, 5, 200000};
    std::vector<std::vector<uint8_t>> inputs;
    for (int n : sizes) {
        std::vector<uint8_t> in(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            in[size_t(i)] = static_cast<uint8_t>(all.size() + size_t(i) * 7);
        inputs.push_back(in);
    }
    for (size_t k = 0; k < inputs.size(); ++k) {
        ASSERT_EQ(0, w.AddInput(inputs[k].data(), int32_t(inputs[k].size())));
        all.insert(all.end(), inputs[k].begin(), inputs[k].end());
        ASSERT_EQ(int32_t(all.size()), w.GetLength()) << k;
        const int32_t from = k % 2 ? 0 : w.GetLength() / 3;
        ASSERT_EQ(0, w.KeepFrom(from)) << k;
        all.erase(all.begin(), all.begin() + from);
        const uint8_t* kept = nullptr;
        int32_t keptLen = 0;
        ASSERT_EQ(0, w.GetKeptData(&kept, &keptLen));
        ASSERT_EQ(int32_t(all.size()), keptLen) << k;
        ASSERT_TRUE(std::equal(all.begin(), all.end(), kept)) << k;
    }
}
