// Header-end and byte searches against plain byte-by-byte searches, on texts
// dense in CR and LF so that every near-miss and every position relative to
// the sixteen-byte blocks occurs.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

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
