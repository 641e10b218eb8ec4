// The order of the kinds of tree items, which the icon and filter tables use.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "ui/DeviceTree/NodeTypeMask.h"

namespace {

using Wyn::NodeTypeMask;
constexpr auto Words = &NodeTypeMask::Words;

// Masks order as their words, the highest first, each as an unsigned number.
TEST(NodeTypeMask, OrdersByItsWordsFromTheTop)
{
    struct Case {
        NodeTypeMask a, b;
        bool less;
    } cases[] = {
        {Words(0, 0, 0), Words(0, 0, 0), false},
        {Words(1, 0, 0), Words(2, 0, 0), true},
        {Words(2, 0, 0), Words(1, 0, 0), false},
        {Words(0xffffffffu, 0, 0), Words(0, 1, 0), true},
        {Words(0, 1, 0), Words(0xffffffffu, 0, 0), false},
        {Words(0xffffffffu, 0xffffffffu, 0), Words(0, 0, 1), true},
        {Words(0, 0, 1), Words(0xffffffffu, 0xffffffffu, 0), false},
        {Words(0, 0x80000000u, 5), Words(0, 0x7fffffffu, 5), false},
        {Words(7, 0x7fffffffu, 5), Words(0, 0x80000000u, 5), true},
        {Words(0, 0, 0x80000000u), Words(0xffffffffu, 0xffffffffu, 0x7fffffffu), false},
        {NodeTypeMask::Bit(95), NodeTypeMask::Bit(94), false},
        {NodeTypeMask::Bit(63), NodeTypeMask::Bit(64), true},
        {NodeTypeMask::Bit(31), NodeTypeMask::Bit(32), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.less, c.a < c.b) << c.a.ToText() << " < " << c.b.ToText();
}

// Bit k lies in word k / 32 at place k % 32; the operators act on all 96 bits and no more.
TEST(NodeTypeMask, BitsLieInTheirWordsAndOperatorsKeepToNinetySixBits)
{
    struct Case {
        int bit;
        uint32_t w0, w1, w2;
    } cases[] = {
        {0, 1, 0, 0},  {31, 0x80000000u, 0, 0}, {32, 0, 1, 0}, {52, 0, 0x00100000u, 0}, {63, 0, 0x80000000u, 0},
        {64, 0, 0, 1}, {95, 0, 0, 0x80000000u},
    };
    for (const Case& c : cases) {
        const NodeTypeMask m = NodeTypeMask::Bit(c.bit);
        EXPECT_EQ(Words(c.w0, c.w1, c.w2), m) << c.bit;
        EXPECT_TRUE(m.Test(c.bit));
        EXPECT_FALSE(m.Test(c.bit == 0 ? 1 : c.bit - 1));
        EXPECT_EQ(Words(~c.w0, ~c.w1, ~c.w2), ~m) << c.bit;
        EXPECT_FALSE((~m).Test(c.bit));
        EXPECT_FALSE(NodeTypeMask(m).Set(c.bit, false).Any());
        EXPECT_TRUE(m.Meets(Words(0xffffffffu, 0xffffffffu, 0xffffffffu)));
        EXPECT_FALSE(m.Meets(~m));
    }
    const NodeTypeMask a = Words(0x0000ffffu, 0x12345678u, 0x80000001u);
    const NodeTypeMask b = Words(0x00ff00ffu, 0x0000ffffu, 0x00000003u);
    EXPECT_EQ(Words(0x00ffffffu, 0x1234ffffu, 0x80000003u), a | b);
    EXPECT_EQ(Words(0x000000ffu, 0x00005678u, 0x00000001u), a & b);
    EXPECT_EQ("0x80000001,0x12345678,0x0000ffff", a.ToText());
    EXPECT_EQ(0x12345678u, a.Word(1));
    EXPECT_EQ(0u, a.Word(3));
    EXPECT_EQ(0u, a.Word(-1));
    EXPECT_EQ(Words(0xffffffffu, 0, 0), NodeTypeMask(-1));
    for (int k : {-1, 96, 1000}) {
        EXPECT_FALSE(Words(0xffffffffu, 0xffffffffu, 0xffffffffu).Test(k));
        EXPECT_THROW(NodeTypeMask::Bit(k), std::out_of_range);
    }
    EXPECT_FALSE(NodeTypeMask().Any());
}

} // namespace
