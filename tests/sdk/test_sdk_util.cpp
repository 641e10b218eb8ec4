// Address, field, text, transport and channel-id helpers.
#include "sdk/Src/PavoUtil.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

using namespace Pavo;

TEST(Util, ParseUrlHostPort)
{
    struct Case {
        const char* url;
        int result;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"rtsp://10.0.0.1:554/x", 0, "10.0.0.1", 554},
        {"rtsp://10.0.0.1/x", -2, "", 0},
        {"rtsp://10.0.0.1:554", -3, "", 0},
        {"rtsp://fe80::1:554/x", 1, "fe80::1", 554},
        {"10.0.0.1:554/x", -1, "", 0},
        {"rtsp://cam.example:8554/live/ch1?x=1", 0, "cam.example", 8554},
        {"rtsp://10.0.0.1:12345678901/x", -3, "", 0},
        {"rtsp://aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa:1/x", -2, "", 0}, // 47-character host
        {"rtsp://aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa:1/x", 0,
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 1}, // 46 characters
    };
    for (const Case& c : cases) {
        char host[47] = {};
        int port = 0;
        EXPECT_EQ(ParseUrlHostPort(c.url, host, sizeof host, &port), c.result) << c.url;
        EXPECT_STREQ(host, c.host) << c.url;
        EXPECT_EQ(port, c.port) << c.url;
    }
    EXPECT_EQ(ParseUrlHostPort(nullptr, nullptr, 0, nullptr), -1);
}

TEST(Util, CompareDottedIp)
{
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    const Case cases[] = {
        {"192.168.1.5", "192.168.2.5", 2},
        {"10.1.1.1", "11.1.1.2", 9},
        {"10.1.1", "10.1.1.1", -1},
        {"1.2.3.4", "1.2.3.4", 0},
        {"1.2.3.4", "5.6.7.8", 15},
        {nullptr, "1.2.3.4", -1},
        {"1.2.3.4", "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareDottedIp(c.a, c.b), c.result) << (c.a ? c.a : "null") << " " << (c.b ? c.b : "null");
}

TEST(Util, SplitBarFields)
{
    char f[4][8];
    auto reset = [&] {
        for (auto& x : f)
            std::strcpy(x, "keep");
    };
    reset();
    EXPECT_EQ(SplitBarFields("a|b", f[0], f[1], f[2], f[3], sizeof f[0]), 0);
    EXPECT_STREQ(f[0], "a");
    EXPECT_STREQ(f[1], "b");
    EXPECT_STREQ(f[2], "keep");
    EXPECT_STREQ(f[3], "keep");
    reset();
    EXPECT_EQ(SplitBarFields("a|b|c|d|e", f[0], f[1], f[2], f[3], sizeof f[0]), 0);
    EXPECT_STREQ(f[0], "a");
    EXPECT_STREQ(f[1], "b");
    EXPECT_STREQ(f[2], "c");
    EXPECT_STREQ(f[3], "d");
    reset();
    EXPECT_EQ(SplitBarFields("whole", f[0], f[1], f[2], f[3], sizeof f[0]), 0);
    EXPECT_STREQ(f[0], "whole");
    EXPECT_STREQ(f[1], "keep");
    reset();
    EXPECT_EQ(SplitBarFields("longer-than-eight|x", f[0], f[1], f[2], f[3], sizeof f[0]), 0);
    EXPECT_STREQ(f[0], "longer-"); // cut to the field
    EXPECT_STREQ(f[1], "x");
    EXPECT_EQ(SplitBarFields(nullptr, f[0], f[1], f[2], f[3], 8), -1);
}

TEST(Util, Texts)
{
    std::vector<qbx::DStr> pieces;
    SplitText("a,,b,c,", ",", pieces);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].str(), "a");
    EXPECT_EQ(pieces[2].str(), "c");
    SplitText("xy", "", pieces);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].str(), "y");
    SplitText("a::b", "::", pieces);
    ASSERT_EQ(pieces.size(), 2u);

    EXPECT_EQ(TrimText("  a b \r\n").str(), "a b");
    EXPECT_EQ(TrimText("").str(), "");

    struct Find {
        int start;
        const char* text;
        const char* pattern;
        int result;
    };
    const Find finds[] = {{0, "abcabc", "bc", 1},  {2, "abcabc", "bc", 4}, {-2, "abcabc", "bc", 4}, {3, "abc", "", 3},
                          {5, "abcabc", "bc", -1}, {0, "abc", "x", -1},    {-10, "abc", "a", 0}};
    for (const Find& f : finds)
        EXPECT_EQ(FindText(f.start, f.text, f.pattern), f.result) << f.start << " " << f.text;

    struct Sub {
        int length;
        int start;
        const char* text;
        const char* result;
    };
    const Sub subs[] = {{2, 1, "abcdef", "bc"},  {-1, 2, "abcdef", "cdef"}, {3, -1, "abcdef", "ab"},
                        {10, 4, "abcdef", "ef"}, {2, 6, "abcdef", ""},      {2, 9, "abcdef", ""}};
    for (const Sub& s : subs)
        EXPECT_EQ(SubText(s.length, s.start, s.text).str(), s.result) << s.length << " " << s.start;
}

TEST(Util, TransportParameters)
{
    int rtp = -9, rtcp = -9;
    EXPECT_EQ(ParseServerPort(&rtp, &rtcp, "RTP/AVP;unicast;server_port=6970-6971;ssrc=1A2B"), 0);
    EXPECT_EQ(rtp, 6970);
    EXPECT_EQ(rtcp, 6971);
    EXPECT_EQ(ParseServerPort(&rtp, &rtcp, "server_port=6970"), 0);
    EXPECT_EQ(rtp, 6970);
    EXPECT_EQ(rtcp, 0);
    EXPECT_EQ(ParseServerPort(&rtp, &rtcp, "client_port=1-2"), -1);
    EXPECT_EQ(ParseServerPort(&rtp, &rtcp, "server_port"), -2);
    EXPECT_EQ(ParseServerPort(&rtp, &rtcp, nullptr), -1);

    char ssrc[16] = "old", source[46] = "old";
    EXPECT_EQ(
        ParseServerPortSsrc(&rtcp, ssrc, sizeof ssrc, "server_port=6970-6971;ssrc=1A2B", &rtp, source, sizeof source),
        0);
    EXPECT_EQ(rtp, 6970);
    EXPECT_EQ(rtcp, 6971);
    EXPECT_STREQ(ssrc, "1A2B");
    EXPECT_STREQ(source, "old");
    strcpy(ssrc, "old");
    for (const char* bad : {static_cast<const char*>(nullptr), "ssrc=1A2B;source=10.0.0.9"})
        EXPECT_EQ(ParseServerPortSsrc(&rtcp, ssrc, sizeof ssrc, bad, &rtp, source, sizeof source), -1);
    EXPECT_EQ(ParseServerPortSsrc(&rtcp, ssrc, sizeof ssrc, "ssrc=1A2B;server_port", &rtp, source, sizeof source), -2);
    EXPECT_STREQ(ssrc, "old");
    EXPECT_EQ(ParseServerPortSsrcSource(&rtcp, ssrc, sizeof ssrc, "server_port= 7000-7001 ;ssrc=1A2B", &rtp, source,
                                        sizeof source),
              0);
    EXPECT_EQ(rtp, 7000);
    EXPECT_EQ(rtcp, 7001);
    EXPECT_STREQ(ssrc, "1A2B");
    EXPECT_STREQ(source, "old"); // no "source": unchanged
    EXPECT_EQ(ParseServerPortSsrcSource(&rtcp, ssrc, sizeof ssrc,
                                        "server_port=1-2;source=10.0.0.9;ssrc=ABCDEFABCDEFABCDEFAB", &rtp, source,
                                        sizeof source),
              0);
    EXPECT_STREQ(source, "10.0.0.9");
    EXPECT_STREQ(ssrc, "ABCDEFABCDEFABC"); // cut to its buffer

    char dest[46] = {};
    int a = 0, b = 0;
    EXPECT_EQ(ParseDestinationPort(&a, &b, "RTP/AVP;multicast;destination=239.1.1.1;port=5000-5001", dest, sizeof dest),
              0);
    EXPECT_STREQ(dest, "239.1.1.1");
    EXPECT_EQ(a, 5000);
    EXPECT_EQ(b, 5001);
    EXPECT_EQ(ParseDestinationPort(&a, &b, "RTP/AVP;multicast;destination=239.1.1.2", dest, sizeof dest), -3);
    EXPECT_STREQ(dest, "239.1.1.2");
    EXPECT_EQ(ParseDestinationPort(&a, &b, "RTP/AVP;port=1", dest, sizeof dest), -1);
    EXPECT_EQ(ParseDestinationPort(&a, &b, "destination", dest, sizeof dest), -2);
    EXPECT_EQ(ParseDestinationPort(&a, &b, nullptr, dest, sizeof dest), -1);
}

TEST(Util, ChannelIds)
{
    char dev[48];
    EXPECT_EQ(GetDevIdFromChnlId("DEV01$1$0$3", dev, sizeof dev), 0);
    EXPECT_STREQ(dev, "DEV01");
    EXPECT_EQ(GetDevIdFromChnlId("A$B$1$0$3", dev, sizeof dev), 0);
    EXPECT_STREQ(dev, "A$B");
    EXPECT_EQ(GetDevIdFromChnlId("DEV01$1$3", dev, sizeof dev), -1);
    EXPECT_STREQ(dev, "DEV01$1$3");
    std::string longId(48, 'd');
    EXPECT_EQ(GetDevIdFromChnlId((longId + "$1$0$1").c_str(), dev, sizeof dev), -1);
    EXPECT_EQ(GetDevIdFromChnlId(nullptr, dev, sizeof dev), -1);

    struct Case {
        const char* id;
        int index;
    };
    const Case cases[] = {{"DEV$1$0$3", 3}, {"DEV$1$0$12", 12}, {"DEV$1$0$", -1}, {"DEV", -1}, {"D$1$0$7x", 7}};
    for (const Case& c : cases)
        EXPECT_EQ(GetChnlIndexFromChnlId(c.id), c.index) << c.id;
}
