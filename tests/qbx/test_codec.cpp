#include "qbx/DBase64.h"
#include "qbx/DCharsetConv.h"
#include "qbx/DMD5.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace qbx;

TEST(DMD5, Rfc1321TestSuite)
{
    struct Case {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        char hex[33];
        ASSERT_EQ(DMD5::HexDigest(c.text, strlen(c.text), hex, sizeof hex), 0);
        EXPECT_STREQ(hex, c.digest) << '"' << c.text << '"';
    }
    // Fed in pieces, the digest is the same; Final starts over.
    DMD5 md5;
    md5.Update("message ", 8);
    md5.Update("digest", 6);
    unsigned char d[16];
    md5.Final(d);
    EXPECT_EQ(d[0], 0xf9);
    EXPECT_EQ(d[15], 0xd0);
    md5.Update("a", 1);
    md5.Final(d);
    EXPECT_EQ(d[0], 0x0c);
    EXPECT_EQ(DMD5::HexDigest(std::string("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(DMD5, BadArguments)
{
    char small[32];
    EXPECT_EQ(DMD5::HexDigest("a", 1, small, sizeof small), -1);
    EXPECT_EQ(DMD5::HexDigest("a", 1, nullptr, 33), -1);
    char hex[33];
    EXPECT_EQ(DMD5::HexDigest(nullptr, 4, hex, sizeof hex), -1);
}

TEST(DBase64, Rfc4648Vectors)
{
    struct Case {
        const char* plain;
        const char* coded;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const Case& c : cases) {
        char out[16];
        EXPECT_EQ(DBase64::Encode(c.plain, strlen(c.plain), out, sizeof out), static_cast<int>(strlen(c.coded)));
        EXPECT_STREQ(out, c.coded);
        unsigned char back[16];
        int n = DBase64::Decode(c.coded, strlen(c.coded), back, sizeof back);
        ASSERT_EQ(n, static_cast<int>(strlen(c.plain))) << c.coded;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(back), n), c.plain);
    }
    // All 256 byte values, and line breaks inside the text.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    std::string coded = DBase64::Encode(all.data(), all.size());
    EXPECT_EQ(coded.substr(0, 8), "AAECAwQF");
    coded.insert(76, "\r\n");
    std::string back;
    ASSERT_TRUE(DBase64::Decode(coded.data(), coded.size(), back));
    EXPECT_EQ(back, all);
}

TEST(DBase64, BadInputFails)
{
    unsigned char out[16];
    const char* bad[] = {"Zm9v!", "Zg=a", "Z", "Zg===", "Zm9vY", "=Zg="};
    for (const char* b : bad)
        EXPECT_EQ(DBase64::Decode(b, strlen(b), out, sizeof out), -1) << b;
    EXPECT_EQ(DBase64::Decode("Zm9vYmFy", 8, out, 5), -1); // destination too small
    EXPECT_EQ(DBase64::Decode(nullptr, 4, out, sizeof out), -1);
    char enc[8];
    EXPECT_EQ(DBase64::Encode("foobar", 6, enc, 8), -1); // needs 9
    EXPECT_EQ(DBase64::Encode("foobar", 6, enc, 0), -1);
    std::string s;
    EXPECT_FALSE(DBase64::Decode("a*b=", 4, s));
}

TEST(DCharsetConv, ChineseRoundTripThroughGb18030)
{
    // "中文测试" in UTF-8 and, written out by hand, in GB18030 (GBK range).
    const char utf8[] = "\xE4\xB8\xAD\xE6\x96\x87\xE6\xB5\x8B\xE8\xAF\x95";
    const unsigned char gb[] = {0xD6, 0xD0, 0xCE, 0xC4, 0xB2, 0xE2, 0xCA, 0xD4};
    DCharsetConv conv(1, 2);
    ASSERT_EQ(conv.SetCP(1, 4), 0);
    char out[64];
    ASSERT_EQ(conv.Conv(utf8, -1, out, sizeof out), 8);
    EXPECT_EQ(memcmp(out, gb, 8), 0);
    EXPECT_EQ(out[8], '\0');

    DCharsetConv back(4, 1);
    char again[64];
    ASSERT_EQ(back.Conv(out, 8, again, sizeof again), 12);
    EXPECT_STREQ(again, utf8);

    // A character outside GBK (U+20000, four bytes in GB18030) survives too.
    const char ext[] = "\xF0\xA0\x80\x80";
    char four[16];
    ASSERT_EQ(conv.Conv(ext, -1, four, sizeof four), 4);
    EXPECT_EQ(memcmp(four, "\x95\x32\x82\x36", 4), 0);
    ASSERT_EQ(back.Conv(four, 4, again, sizeof again), 4);
    EXPECT_STREQ(again, ext);
}

TEST(DCharsetConv, CutsAtWholeCharactersAndRefusesBadArguments)
{
    const char utf8[] = "\xE4\xB8\xAD\xE6\x96\x87"; // two characters, 4 bytes in GB18030
    DCharsetConv conv(1, 5);
    char out[4];
    EXPECT_EQ(conv.Conv(utf8, -1, out, sizeof out), 2); // room for one character only
    EXPECT_EQ(out[2], '\0');
    char one[1];
    EXPECT_EQ(conv.Conv(utf8, -1, one, sizeof one), 0);
    EXPECT_EQ(one[0], '\0');
    EXPECT_EQ(conv.Conv(utf8, -1, nullptr, 8), -1);
    EXPECT_EQ(conv.Conv(utf8, -1, out, 0), -1);
    EXPECT_EQ(conv.Conv(nullptr, 3, out, sizeof out), -1);
    // A byte that is not UTF-8 becomes '?', the rest converts.
    char mixed[16];
    EXPECT_EQ(conv.Conv("a\xFF"
                        "b",
                        -1, mixed, sizeof mixed),
              3);
    EXPECT_STREQ(mixed, "a?b");
    EXPECT_EQ(conv.SetCP(1, 99), -1);
    EXPECT_EQ(conv.Conv("a", 1, mixed, sizeof mixed), -1);
}
