// The bounded text helpers, byte for byte, at their edges.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "transport/AX_API/BoundedText.h"

namespace {

std::string Trimmed(const char* text)
{
    char buf[64];
    strcpy(buf, text);
    return TrimSpace(buf);
}

TEST(BoundedText, TrimSpaceStripsExactlyTheBlanks)
{
    EXPECT_EQ("a b", Trimmed("  a b \r\n"));
    EXPECT_EQ("", Trimmed("\t\t"));
    EXPECT_EQ("", Trimmed(""));
    EXPECT_EQ("x\v", Trimmed("x\v"));   // vertical tab is no blank
    EXPECT_EQ("y", Trimmed("\b\fy\b")); // backspace and form feed are
    EXPECT_EQ("\xe4\xb8\xad", Trimmed(" \xe4\xb8\xad "));
}

TEST(BoundedText, CopiesStopAtTheCapacityAndAlwaysTerminate)
{
    char d[16];
    memset(d, 'X', sizeof d);
    EXPECT_EQ(3u, BoundedCopy(4, "abcdef", d));
    EXPECT_STREQ("abc", d);
    EXPECT_EQ(2u, BoundedCopy(4, "ab", d));
    EXPECT_STREQ("ab", d);
    EXPECT_EQ(0u, BoundedCopy(1, "ab", d));
    EXPECT_STREQ("", d);
    d[0] = 'Q';
    EXPECT_EQ(0u, BoundedCopy(0, "ab", d));
    EXPECT_EQ('Q', d[0]);
    EXPECT_EQ(0u, BoundedCopy(5, nullptr, d));
    EXPECT_STREQ("", d);
    EXPECT_EQ(0u, BoundedCopy(5, "ab", nullptr));
    EXPECT_EQ(2u, BoundedCopyN(2, 10, "abcdef", d));
    EXPECT_STREQ("ab", d);
    EXPECT_EQ(3u, BoundedCopyN(8, 4, "abcdef", d));
    EXPECT_STREQ("abc", d);
    EXPECT_EQ(d, CopyPrefixTo(1, "xyz", sizeof d, d));
    EXPECT_STREQ("x", d);
}

TEST(BoundedText, AppendKeepsRoomForTheTerminator)
{
    char d[8] = "abc";
    EXPECT_EQ(2u, BoundedAppend(6, d, "defg"));
    EXPECT_STREQ("abcde", d);
    char full[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(0u, BoundedAppend(3, full, "zz"));
    EXPECT_STREQ("ab", full);
    char one[2] = "q";
    EXPECT_EQ(0u, BoundedAppend(1, one, "zz"));
    EXPECT_STREQ("", one);
    EXPECT_EQ(0u, BoundedAppend(8, nullptr, "x"));
}

TEST(BoundedText, FormatCutsAtTheSize)
{
    char d[8];
    EXPECT_EQ(3, BoundedFormat(d, 4, "%d", 12345));
    EXPECT_STREQ("123", d);
    EXPECT_EQ(2, BoundedFormat(d, 4, "%s", "ab"));
    EXPECT_STREQ("ab", d);
    EXPECT_EQ(-1, BoundedFormat(d, 0, "x"));
}

TEST(BoundedText, ParseDecimalWeightsEveryByte)
{
    struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"0042", 42}, {"", 0}, {"7", 7}, {"12a", 169}, {"-5", -30 + 5}, {" 3", -160 + 3}, {"2147483647", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, ParseDecimal(c.text)) << '"' << c.text << '"';
}

TEST(BoundedText, FieldsOfStartLinesAndHeaders)
{
    char d[64];
    CopyUntilCharOrCrlf(' ', sizeof d, "RTSP/1.0 200 OK\r\n", d);
    EXPECT_STREQ("RTSP/1.0", d);
    CopyUntilCharOrCrlf(' ', sizeof d, "a b", d);
    EXPECT_STREQ("a b", d); // no CR LF: the whole text
    CopyUntilCharOrCrlf(' ', sizeof d, "abc\r\nx", d);
    EXPECT_STREQ("abc", d);
    CopyUntilCharOrCrlf(' ', sizeof d, "\r\nabc", d);
    EXPECT_STREQ("\r\nabc", d); // CR LF first and no separator: the whole text

    struct {
        int n;
        const char* field;
    } fields[] = {{1, "GET"}, {2, "/path"}, {3, "HTTP/1.1"}, {0, "GET"}, {9, "GET"}};
    for (const auto& f : fields) {
        CopyNthField(' ', "GET /path HTTP/1.1\r\n", f.n, d, sizeof d);
        EXPECT_STREQ(f.field, d) << f.n;
    }
    CopyNthField(' ', "RTSP/1.0 200 OK\r\n", 2, d, sizeof d);
    EXPECT_STREQ("200", d);

    strcpy(d, "kept");
    CopyAfterChar(':', "no colon", d, sizeof d);
    EXPECT_STREQ("kept", d);
    CopyAfterChar(':', "Session: 1234", d, sizeof d);
    EXPECT_STREQ(" 1234", d);
    CopyAfterChar(':', "a:bcdef", d, 3);
    EXPECT_STREQ("bc", d);

    strcpy(d, "kept");
    CopyUntilColon("nothing", d);
    EXPECT_STREQ("kept", d);
    CopyUntilColon("CSeq: 3", d);
    EXPECT_STREQ("CSeq", d);

    EXPECT_EQ(-1, CopyHeaderBlock("\r\n\r\nbody", d, sizeof d));
    EXPECT_EQ(-1, CopyHeaderBlock("A: 1\r\n", d, sizeof d));
    EXPECT_EQ(0, CopyHeaderBlock("A: 1\r\n\r\nbody", d, sizeof d));
    EXPECT_STREQ("A: 1\r\n\r\n", d);
}

TEST(BoundedText, Searches)
{
    EXPECT_EQ(4, IndexOfNthString("abcabc", 2, "bc"));
    EXPECT_EQ(-3, IndexOfNthString("ab", 1, "abc"));
    EXPECT_EQ(-1, IndexOfNthString("abab", 3, "ab"));
    EXPECT_EQ(2, IndexOfNthString("aaaa", 2, "aa")); // occurrences do not overlap
    EXPECT_EQ(-2, IndexOfNthString("abab", 0, "ab"));
    EXPECT_EQ(3, IndexOfChar("abc", 0));
    EXPECT_EQ(-1, IndexOfChar("abc", 'z'));
    EXPECT_EQ(3, IndexOfNthChar("a.b.c", '.', 2));
    EXPECT_EQ(-1, IndexOfNthChar("a.b", '.', 0));
    EXPECT_EQ(-1, IndexOfNthChar("a.b", '.', 2));
    EXPECT_EQ(2, IndexOfString("xyabc", "ab"));

    char t[16] = "aZ09\xe4z";
    EXPECT_EQ(6, ToUpperAscii(t));
    EXPECT_STREQ("AZ09\xe4Z", t);
    EXPECT_EQ(6, ToLowerAscii(t));
    EXPECT_STREQ("az09\xe4z", t);
    char empty[1] = "";
    EXPECT_EQ(0, ToUpperAscii(empty));
}

} // namespace
