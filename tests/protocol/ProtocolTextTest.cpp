// Header-end and byte searches against plain byte-by-byte searches, on texts
// dense in CR and LF so that every near-miss and every position relative to
// the sixteen-byte blocks occurs.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "protocol/ProtocolText.h"

namespace {

long plainHeaderEnd(const std::string& s)
{
    for (size_t i = 0; i + 4 <= s.size(); ++i)
        if (s.compare(i, 4, "\r\n\r\n") == 0)
            return static_cast<long>(i);
    return -1;
}

} // namespace

TEST(HeaderEnd, FixedCases)
{
    struct Case {
        std::string text;
        long end;
    } cases[] = {
        {"", -1},
        {"\r\n\r", -1},
        {"\r\n\r\n", 0},
        {"a\r\n\r\n", 1},
        {"\n\r\n\r\n", 1},
        {"\r\r\n\r\n", 1},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\nbody\r\n\r\n", 34},
        {std::string(15, 'x') + "\r\n\r\n", 15},
        {std::string(16, 'x') + "\r\n\r\n", 16},
        {std::string(14, 'x') + "\r\n\r\n", 14},
        {std::string(31, 'x') + "\r\n\r", -1},
        {std::string("ab\0\r\n\r\n", 7), 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(protocol_text::findHeaderEnd(c.text.data(), c.text.size()), c.end) << c.text.size();
    EXPECT_EQ(protocol_text::findHeaderEnd(nullptr, 10), -1);
}

TEST(HeaderEnd, MatchesAPlainSearchOnRandomTexts)
{
    std::mt19937 rng(7);
    const char alphabet[] = {'\r', '\n', 'a', ':', '\0'};
    for (int round = 0; round < 20000; ++round) {
        size_t len = rng() % 80;
        std::string s(len, 'a');
        for (char& c : s)
            c = alphabet[rng() % 5];
        // A text read at an odd start inside a larger buffer, as a stream offset would.
        size_t lead = rng() % 16;
        std::string buffer = std::string(lead, '\n') + s;
        EXPECT_EQ(protocol_text::findHeaderEnd(buffer.data() + lead, s.size()), plainHeaderEnd(s)) << round;
    }
}

TEST(ScanByte, MatchesMemchrAtEveryOffsetAndLength)
{
    std::mt19937 rng(11);
    std::string text(100, 'a');
    for (char& c : text)
        c = "\r\n&=a"[rng() % 5];
    for (size_t from = 0; from < 40; ++from) {
        for (size_t len = 0; from + len <= text.size(); ++len) {
            for (char c : {'\r', '\n', '&', '=', 'z'}) {
                const char* p = text.data() + from;
                const void* expect = memchr(p, c, len);
                EXPECT_EQ(protocol_text::scanByte(p, p + len, c), expect) << from << " " << len << " " << int(c);
            }
        }
    }
}

TEST(CopyHeader, CopiesEveryLengthMarksEachCrAndFindsANul)
{
    // Lengths around the sixteen- and sixty-four-byte steps, without a NUL and
    // with one at a position; the bytes around the copy are left as they were.
    std::mt19937 rng(5);
    for (size_t n = 0; n <= 200; ++n) {
        for (long nulAt : {-1L, 0L, static_cast<long>(n) / 2, static_cast<long>(n) - 1}) {
            if (nulAt >= static_cast<long>(n))
                continue;
            std::string in(n + 1, 'x');
            for (char& c : in)
                c = "\r\nab"[rng() % 4];
            if (nulAt >= 0)
                in[static_cast<size_t>(nulAt)] = '\0';
            in[n] = '\0'; // a NUL just behind the bytes does not count
            std::string out(n + 2, '#');
            std::vector<uint64_t> crs(n / 64 + 1, ~uint64_t(0));
            bool clean = protocol_text::copyHeader(&out[1], in.data(), n, crs.data());
            EXPECT_EQ(clean, nulAt < 0) << n << " " << nulAt;
            EXPECT_EQ(out, "#" + in.substr(0, n) + "#") << n << " " << nulAt;
            const char* base = out.data() + 1;
            std::string marked;
            for (const char* p = base; (p = protocol_text::nextMarked(crs.data(), base, p, base + n)); ++p)
                marked += std::to_string(p - base) + " ";
            std::string expect;
            for (size_t i = 0; i < n; ++i)
                if (in[i] == '\r')
                    expect += std::to_string(i) + " ";
            EXPECT_EQ(marked, expect) << n;
        }
    }
}

// Received numbers read as unsigned: a sign as the C library takes it ("-1"
// is the largest value), trailing garbage refused, the magnitude in range.
TEST(ReadUnsigned, SignsGarbageAndRange)
{
    const struct {
        const char* text;
        bool ok;
        uint32_t u32;
        uint64_t u64;
    } cases[] = {
        {"7", true, 7u, 7u},
        {" 12 ", true, 12u, 12u},
        {"+7", true, 7u, 7u},
        {"-1", true, 4294967295u, 18446744073709551615u},
        {" -1", true, 4294967295u, 18446744073709551615u},
        {"-4", true, 4294967292u, 18446744073709551612u},
        {"-0", true, 0u, 0u},
        {"4294967295", true, 4294967295u, 4294967295u},
        {"7x", false, 0u, 0u},
        {"-1x", false, 0u, 0u},
        {"x7", false, 0u, 0u},
        {"", false, 0u, 0u},
        {"-", false, 0u, 0u},
        {"--1", false, 0u, 0u},
        {"- 1", false, 0u, 0u},
        {"+-1", false, 0u, 0u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const char* b = c.text;
        const char* e = b + strlen(b);
        uint32_t u32 = 99;
        uint64_t u64 = 99;
        EXPECT_EQ(protocol_text::readUInt32(b, e, u32), c.ok);
        EXPECT_EQ(protocol_text::readUInt64(b, e, u64), c.ok);
        if (c.ok) {
            EXPECT_EQ(u32, c.u32);
            EXPECT_EQ(u64, c.u64);
        }
    }
    // Magnitudes beyond the type stay refused, with or without a sign.
    uint32_t u32 = 0;
    EXPECT_FALSE(protocol_text::readUInt32("4294967296", "4294967296" + 10, u32));
    EXPECT_FALSE(protocol_text::readUInt32("-4294967296", "-4294967296" + 11, u32));
    uint64_t u64 = 0;
    EXPECT_FALSE(protocol_text::readUInt64("18446744073709551616", "18446744073709551616" + 20, u64));
}
