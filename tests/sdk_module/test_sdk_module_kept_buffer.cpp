// The unpack buffers kept between tree answers: written whole, then put back,
// they keep their size (or their first size after a grown answer) and hold
// no resident page; used again they read and write as new.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "sdk/Module/KeptBuffer.h"

namespace {

// Resident pages among the whole pages of [p, p + n).
size_t ResidentPages(const char* p, size_t n)
{
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (uintptr_t(p) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(p) + n) & ~(page - 1);
    if (end <= start)
        return 0;
    std::vector<unsigned char> in((end - start) / page);
    if (mincore(reinterpret_cast<void*>(start), end - start, in.data()) != 0)
        return size_t(-1);
    size_t count = 0;
    for (unsigned char c : in)
        count += c & 1;
    return count;
}

struct Case {
    const char* name;
    size_t first;   // the size it is made with
    size_t written; // bytes an answer writes (grown to when over first)
};

class KeptBufferPut : public ::testing::TestWithParam<Case> {};

TEST_P(KeptBufferPut, PutBackItKeepsItsFirstSizeAndNoResidentPage)
{
    const Case c = GetParam();
    Pavo::KeptBuffer buf;
    ASSERT_TRUE(buf.Reserve(c.first, 0));
    ASSERT_TRUE(buf.Reserve(c.written, 0));
    memset(buf.bytes.get(), 'x', c.written);
    ASSERT_GT(ResidentPages(buf.bytes.get(), buf.size), c.written / 8192);
    buf.Shrink(c.first);
    EXPECT_EQ(c.first, buf.size);
    ASSERT_NE(nullptr, buf.bytes.get());
    EXPECT_EQ(0u, ResidentPages(buf.bytes.get(), buf.size));
    // Used again: the bytes read as written.
    memset(buf.bytes.get(), 'y', buf.size);
    EXPECT_EQ('y', buf.bytes[0]);
    EXPECT_EQ('y', buf.bytes[buf.size / 2]);
    EXPECT_EQ('y', buf.bytes[buf.size - 1]);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeptBufferPut,
                         ::testing::Values(Case{"HeapSized", 6u << 20, 6u << 20}, Case{"Mapped", 36u << 20, 36u << 20},
                                           Case{"GrownForALargeAnswer", 6u << 20, 13u << 20},
                                           Case{"OddSizes", (6u << 20) + 3, (6u << 20) + 3}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Growing keeps the bytes asked for; an empty buffer put back stays empty.
TEST(KeptBuffer, GrowingKeepsItsBytesAndAnEmptyOneStaysEmpty)
{
    Pavo::KeptBuffer empty;
    empty.Shrink(4096);
    EXPECT_EQ(nullptr, empty.bytes.get());
    EXPECT_EQ(0u, empty.size);

    Pavo::KeptBuffer buf;
    ASSERT_TRUE(buf.Reserve(16, 0));
    memcpy(buf.bytes.get(), "0123456789abcdef", 16);
    ASSERT_TRUE(buf.Reserve(1 << 20, 10));
    EXPECT_EQ(size_t(1) << 20, buf.size);
    EXPECT_EQ(0, memcmp(buf.bytes.get(), "0123456789", 10));
    ASSERT_TRUE(buf.Reserve(64, 0));
    EXPECT_EQ(size_t(1) << 20, buf.size);
}

} // namespace
