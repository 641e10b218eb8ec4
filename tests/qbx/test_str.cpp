#include "qbx/DStr.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>

using qbx::DStr;

namespace {

// A buffer with guard bytes on both sides to catch writes past the given size.
struct Guarded {
    char raw[64];
    static const int kPad = 8;
    explicit Guarded() { memset(raw, 0x5A, sizeof raw); }
    char* buf() { return raw + kPad; }
    bool guardsIntact(size_t size) const
    {
        for (int i = 0; i < kPad; ++i)
            if (raw[i] != 0x5A)
                return false;
        for (size_t i = kPad + size; i < sizeof raw; ++i)
            if (raw[i] != 0x5A)
                return false;
        return true;
    }
};

} // namespace

TEST(DStrCopy, SizesZeroOneAndExactFit)
{
    struct Case {
        size_t size;
        const char* src;
        int ret;
        const char* want;
    } cases[] = {
        {0, "abc", -1, nullptr},                                      // nothing may be written
        {1, "abc", 0, ""},       {1, "", 0, ""}, {3, "abc", 2, "ab"}, // one short of fitting
        {4, "abc", 3, "abc"},                                         // exact fit with the terminator
        {10, "abc", 3, "abc"},
    };
    for (const Case& c : cases) {
        Guarded g;
        int r = DStr::strcpy_x(g.buf(), c.size, c.src);
        EXPECT_EQ(r, c.ret) << "size " << c.size;
        if (c.want)
            EXPECT_STREQ(g.buf(), c.want) << "size " << c.size;
        else
            EXPECT_EQ(static_cast<unsigned char>(g.buf()[0]), 0x5A);
        EXPECT_TRUE(g.guardsIntact(c.size)) << "size " << c.size;
    }
}

TEST(DStrCopy, NullArguments)
{
    char buf[4] = "xyz";
    EXPECT_EQ(DStr::strcpy_x(nullptr, 4, "a"), -1);
    EXPECT_EQ(DStr::strcpy_x(buf, 4, nullptr), -1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(DStr::strncpy_x(nullptr, 4, "a", 1), -1);
    EXPECT_EQ(DStr::strncpy_x(buf, 4, "abcdef", 2), 2);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(DStr::strncpy_x(buf, 4, "abcdef", 9), 3);
    EXPECT_STREQ(buf, "abc");
}

TEST(DStrPrintf, SizesZeroOneAndExactFit)
{
    struct Case {
        size_t size;
        int ret;
        const char* want;
    } cases[] = {
        {0, -1, nullptr}, {1, 0, ""}, {5, 4, "n=42"}, // exact fit
        {4, 3, "n=4"},                                // cut
        {32, 4, "n=42"},
    };
    for (const Case& c : cases) {
        Guarded g;
        int r = DStr::sprintf_x(g.buf(), c.size, "n=%d", 42);
        EXPECT_EQ(r, c.ret) << "size " << c.size;
        if (c.want) {
            EXPECT_STREQ(g.buf(), c.want);
        }
        EXPECT_TRUE(g.guardsIntact(c.size)) << "size " << c.size;
    }
    EXPECT_EQ(DStr::sprintf_x(nullptr, 8, "x"), -1);
}

TEST(DStrCat, AppendsWithinSize)
{
    struct Case {
        size_t size;
        const char* start;
        const char* add;
        int ret;
        const char* want;
    } cases[] = {
        {8, "ab", "cd", 4, "abcd"}, {5, "ab", "cd", 4, "abcd"}, // exact fit
        {4, "ab", "cd", 3, "abc"},  {3, "ab", "cd", 2, "ab"},   // already full
        {1, "", "cd", 0, ""},
    };
    for (const Case& c : cases) {
        Guarded g;
        strcpy(g.buf(), c.start);
        int r = DStr::strcat_x(g.buf(), c.size, c.add);
        EXPECT_EQ(r, c.ret) << c.start << "+" << c.add << " in " << c.size;
        EXPECT_STREQ(g.buf(), c.want);
        EXPECT_TRUE(g.guardsIntact(c.size));
    }
    Guarded g;
    memset(g.buf(), 'x', 4); // not terminated within the size
    EXPECT_EQ(DStr::strcat_x(g.buf(), 4, "y"), 3);
    EXPECT_STREQ(g.buf(), "xxx");
    EXPECT_TRUE(g.guardsIntact(4));
    EXPECT_EQ(DStr::strcat_x(nullptr, 4, "y"), -1);
    EXPECT_EQ(DStr::strcat_x(g.buf(), 0, "y"), -1);
}

TEST(DStrNumbers, LeadingAndWholeText)
{
    EXPECT_EQ(DStr::atoi(nullptr), 0);
    EXPECT_EQ(DStr::atoi("  -12abc"), -12);
    EXPECT_EQ(DStr::atoi("abc"), 0);
    EXPECT_EQ(DStr::atoi("99999999999"), INT_MAX);
    EXPECT_EQ(DStr::atoi("-99999999999"), INT_MIN);
    EXPECT_EQ(DStr::atoi64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(DStr::atoi64("-9223372036854775808"), INT64_MIN);

    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"42", true, 42},    {" -7 ", true, -7},       {"+3", true, 3},
        {"12ab", false, 0},  {"", false, 0},           {"  ", false, 0},
        {nullptr, false, 0}, {"2147483648", false, 0}, {"-2147483648", true, INT_MIN},
        {"1 2", false, 0},   {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        int v = 12345;
        EXPECT_EQ(DStr::asInt(c.text, v), c.ok) << (c.text ? c.text : "(null)");
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
    }
    int64_t v64 = 0;
    EXPECT_TRUE(DStr::asInt64("-9223372036854775808", v64));
    EXPECT_EQ(v64, INT64_MIN);
    EXPECT_FALSE(DStr::asInt64("9223372036854775808", v64));
    uint64_t u64 = 0;
    EXPECT_TRUE(DStr::asUInt64("18446744073709551615", u64));
    EXPECT_EQ(u64, UINT64_MAX);
    EXPECT_FALSE(DStr::asUInt64("-1", u64));
    EXPECT_EQ(DStr("17").asInt(), 17);
}

TEST(DStrText, CompareTrimAndFormat)
{
    EXPECT_EQ(DStr::strcmp(nullptr, ""), 0);
    EXPECT_LT(DStr::strcmp(nullptr, "a"), 0);
    EXPECT_EQ(DStr::stricmp("AbC", "aBc"), 0);
    char t[] = " \t x y \r\n";
    EXPECT_STREQ(DStr::trim(t), "x y");
    EXPECT_EQ(DStr::trim(static_cast<char*>(nullptr)), nullptr);

    DStr s("ab\0cd", 5);
    EXPECT_EQ(s.length(), 5u);
    DStr f;
    f.appendfmt("%s-%d", "x", 7).appendfmt("%0300d", 1);
    EXPECT_EQ(f.length(), 3u + 300u);
    EXPECT_EQ(f.str().substr(0, 3), "x-7");
    DStr w("  pad  ");
    EXPECT_STREQ(w.trim().c_str(), "pad");
    EXPECT_EQ(DStr(nullptr).length(), 0u);
}

TEST(DStrText, LengthMinusOneAssignEraseAndValues)
{
    // A length of -1 means up to the terminator.
    DStr a("abc", static_cast<size_t>(-1));
    EXPECT_STREQ(a.c_str(), "abc");
    a.assign("xyz!", DStr::npos);
    EXPECT_STREQ(a.c_str(), "xyz!");
    a.assign("xyz!", 2);
    EXPECT_STREQ(a.c_str(), "xy");
    a.assign(nullptr, 5);
    EXPECT_TRUE(a.empty());

    DStr e("0123456789");
    e.erase(2, 3);
    EXPECT_STREQ(e.c_str(), "0156789");
    e.erase(5, 100);
    EXPECT_STREQ(e.c_str(), "01567");
    e.erase(99, 1); // past the end: unchanged
    EXPECT_STREQ(e.c_str(), "01567");

    DStr v;
    v.setValue(static_cast<int32_t>(-42));
    EXPECT_STREQ(v.c_str(), "-42");
    v.setValue(static_cast<int64_t>(9007199254740993LL));
    EXPECT_STREQ(v.c_str(), "9007199254740993");
    EXPECT_EQ(v.asInt64(), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(DStr("2.5e3x").asDouble(), 2500.0);
    EXPECT_DOUBLE_EQ(DStr("abc").asDouble(), 0.0);
    EXPECT_LT(DStr("a"), DStr("b"));
}
