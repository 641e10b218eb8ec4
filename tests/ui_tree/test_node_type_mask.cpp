// The order of the kinds of tree items, which the icon and filter tables use.
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/DeviceTree/NodeTypeMask.h"

namespace {

using Wyn::NodeTypeMask;

NodeTypeMask Words(uint32_t w0, uint32_t w1, uint32_t w2)
{
    NodeTypeMask m;
    m.SetWords(w0, w1, w2);
    return m;
}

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

} // namespace
