// The family's key=value and XML codecs: pair order and separators, the exact
// and the key-search readings, conversions, text widths, empty answers,
// completeness of received bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CuTestUtil.h"
#include "protocol/messages/CFLCUGetDevDms.h"
#include "protocol/messages/CFLCUGetFile.h"
#include "protocol/messages/CFLCUGetRecordStatus.h"
#include "protocol/messages/CFLCULoadCruise.h"
#include "protocol/messages/CFLCULogout.h"
#include "protocol/messages/CFLCUMatrixStop.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLCUQueryFile.h"
#include "protocol/messages/CFLCUQueryRecord.h"
#include "protocol/messages/CFLCUSnap.h"
#include "protocol/messages/CFLCUStopTalk.h"
#include "protocol/messages/CuKvCodec.h"
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuSizedXmlBody.h"

namespace {

struct Sample {
    uint8_t u8 = 0;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    int16_t i16 = 0;
    int32_t i32 = 0;
    uint64_t u64 = 0;
    int64_t i64 = 0;
    float f32 = 0;
    bool flag = false;
    char text[64] = {0};
    uint8_t outs[32] = {0};
    std::vector<int32_t> list;

    void bind(CuFieldSet& fs)
    {
        fs.add("u8", u8);
        fs.add("u16", u16);
        fs.add("u32", u32);
        fs.add("i16", i16);
        fs.add("i32", i32);
        fs.add("u64", u64);
        fs.add("i64", i64);
        fs.add("f32", f32);
        fs.add("flag", flag);
        fs.add("text", text);
        fs.flags32("outs", outs);
        fs.add("list", list);
    }
};

std::string writeKv(CuFieldSet& fs, size_t width, int* rc = nullptr)
{
    char body[8192];
    int n = CuKvCodec::write(fs, width, body, sizeof body);
    if (rc)
        *rc = n;
    return n < 0 ? std::string() : std::string(body, (size_t)n);
}

} // namespace

TEST(CuKvWriter, WritesEveryTypeInItsFormatWithoutTrailingSeparator)
{
    Sample s;
    s.u8 = 200;
    s.u16 = 40000;
    s.u32 = 4000000000u;
    s.i16 = -1;
    s.i32 = -5;
    s.u64 = 4294967296ull;
    s.i64 = -7;
    s.f32 = 0.25f;
    s.flag = true;
    strcpy(s.text, "abc");
    s.outs[0] = 1;
    s.outs[2] = 3; // odd: set
    s.outs[4] = 2; // even: not set
    s.list = {3, 7};
    CuFieldSet fs;
    s.bind(fs);
    EXPECT_EQ("u8=200&u16=40000&u32=4000000000&i16=4294967295&i32=-5&u64=4294967296&i64=-7&f32=0.250000&"
              "flag=1&text=abc&outs=5&list=3,7,",
              writeKv(fs, 128));
}

TEST(CuKvWriter, LastPairTextAndEmptyValues)
{
    uint32_t type = 1;
    char id[16] = "abc";
    std::vector<int32_t> none;
    CuFieldSet fs;
    fs.add("type", type);
    fs.add("list", none);
    fs.add("id", id);
    EXPECT_EQ("type=1&list=&id=abc", writeKv(fs, 128));
}

TEST(CuKvWriter, PairLongerThanItsWidthIsCutWithinItKeepingTheSeparator)
{
    char t[64];
    memset(t, 'a', 40);
    t[40] = 0;
    uint32_t n = 5;
    CuFieldSet fs;
    fs.add("t", t);
    fs.add("n", n);
    // Width 16: 14 characters and the '&' fit.
    EXPECT_EQ("t=aaaaaaaaaaaa&n=5", writeKv(fs, 16));
    CuFieldSet last;
    last.add("t", t);
    EXPECT_EQ("t=aaaaaaaaaaaaa", writeKv(last, 16));
}

TEST(CuKvWriter, OmittedEmptyPairMovesTheLastPair)
{
    uint32_t a = 1;
    char msg[32] = {0};
    CuFieldSet fs;
    fs.add("a", a);
    fs.add("msg", msg, CuOmitEmpty);
    EXPECT_EQ("a=1", writeKv(fs, 64));
    strcpy(msg, "x");
    EXPECT_EQ("a=1&msg=x", writeKv(fs, 64));
}

TEST(CuKvWriter, OnlyAValueThatWouldChangeThePairsIsRefused)
{
    // A reader splits a pair at its first '=' and pairs only at '&'.
    struct Case {
        const char* value;
        bool refused;
    } cases[] = {
        {"a&b", true},
        {"<a>&amp;</a>", true},
        {"&", true},
        {"a=b", false},
        {"a\rb", false},
        {"a\nb", false},
        {"a$b c", false},
        {"<a b=\"1\">\n</a>", false},
        {"http://h/p.jpg?id=5=", false},
    };
    for (const Case& c : cases) {
        char v[64];
        strcpy(v, c.value);
        uint32_t n = 1;
        CuFieldSet fs;
        fs.add("v", v);
        fs.add("n", n);
        int rc = 0;
        std::string body = writeKv(fs, 128, &rc);
        EXPECT_EQ(c.refused, rc < 0) << c.value;
        if (!c.refused) {
            EXPECT_EQ(std::string("v=") + c.value + "&n=1", body);
        }
    }
}

TEST(CuKvWriter, TextFilledToItsWidthIsWrittenWithinIt)
{
    CFLCUSnapRequest req;
    memset(req.id, 'x', sizeof req.id); // no terminator
    req.channelno = 1;
    ASSERT_EQ(0, req.encode());
    EXPECT_EQ("id=" + std::string(63, 'x') + "&channelno=1", cutest::bodyOf(cutest::wire(req)));
}

TEST(CuKvReader, ExactKeyReadingTable)
{
    struct Case {
        const char* body;
        const char* expect; // the sample written back, fields it did not name at their start values
    } cases[] = {
        {"u32=7&u32x=9", "u32=7"},
        {"u32x=9&xu32=8", "u32=0"},
        {"u8=1&&u16=2", "u8=1&u16=0"},
        {"u32&u16=2", "u32=0&u16=2"},
        {" u32 = 7 ", "u32=7"},
        {"\tu32\f=\b7\r\n", "u32=7"},
        {"u32=-1&u8=300&u16=70000", "u32=4294967295&u8=44&u16=4464"},
        {"u32=abc&i32=-3&i16=65535", "u32=0&i32=-3&i16=4294967295"},
        {"u32=12abc", "u32=12"},
        {"u32=1&u32=2", "u32=2"},
        {"u64=4294967296&i64=-9&f32=0.5&flag=2", "u64=4294967296&i64=-9&f32=0.500000&flag=1"},
        {"outs=4294967295", "outs=4294967295"},
        {"outs=-1", "outs=4294967295"},
        {"outs=5", "outs=5"},
        {"list=3,7,", "list=3,7,"},
        {"list=,,", "list=0,0,"},
        {"list=", "list="},
        {"list=1,2", "list=1,2,"},
        {"list=000000000000000000000000000000012,5,", "list=0,5,"},
        {"text=abc=def&U32=5", "text=abc=def&u32=0"},
    };
    for (const Case& c : cases) {
        Sample s;
        CuFieldSet fs;
        s.bind(fs);
        CuKvCodec::read(c.body, strlen(c.body), 1024, fs);
        // Compare only the keys the expectation names.
        for (const auto& kv : cutest::pairs(c.expect)) {
            const CuField* f = fs.find(kv.first.c_str());
            ASSERT_TRUE(f) << kv.first;
            EXPECT_EQ(kv.second, fs.format(*f)) << c.body << " key " << kv.first;
        }
    }
}

TEST(CuKvReader, TextWiderThanItsFieldIsCutAndPairCutByReadingWidth)
{
    Sample s;
    CuFieldSet fs;
    s.bind(fs);
    std::string body = "text=" + std::string(70, 'v');
    CuKvCodec::read(body.data(), body.size(), 1024, fs);
    EXPECT_EQ(std::string(63, 'v'), s.text);
    // Reading width 16: the pair keeps 15 characters.
    CuKvCodec::read("text=abcdefghijklmnopq", 21, 16, fs);
    EXPECT_STREQ("abcdefghij", s.text);
}

TEST(CuKvReader, KeySearchFindsTheKeyAnywhereAndTakesTextAfterTheFirstEquals)
{
    struct Case {
        const char* body;
        uint32_t expect;
    } cases[] = {{"id=7", 7}, {"xid=3", 3}, {"a=1&id=2", 1}, {"other=5", 99}, {"id", 0}, {" id = 12 ", 12}};
    for (const Case& c : cases) {
        uint32_t id = 99;
        CuFieldSet fs;
        fs.add("id", id);
        CuKvCodec::search(c.body, strlen(c.body), fs[0]);
        EXPECT_EQ(c.expect, id) << c.body;
    }
}

namespace {

class TestEmptyRequest : public CuEmptyRequest {
public:
    TestEmptyRequest() : CuEmptyRequest(168) {}
};

} // namespace

TEST(CuEmptyRequest, WritesTheUselessPairAndReadsItBack)
{
    TestEmptyRequest req;
    req.setServer("10.1.2.3", 8000);
    req.setUseless("ab");
    ASSERT_EQ(0, req.encode());
    EXPECT_EQ("useless=ab", cutest::bodyOf(cutest::wire(req)));
    TestEmptyRequest in;
    std::string bytes = cutest::request("alarmTypeQuery", "useless=abcdef");
    EXPECT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_STREQ("abc", in.useless());
}

TEST(CuEmptyAnswer, StrictAndLenientReaders)
{
    struct Case {
        const char* body;
        int strict;  // result of the strict reader, 0 = success
        int lenient; // result of the lenient reader
        const char* useless;
    } cases[] = {
        {"<body><useless>ab</useless></body>", 0, 0, "ab"},
        {"<body><useless>abcdef</useless></body>", 0, 0, "abc"},
        {"<body></body>", -1, 0, ""},
        {"<body><useless/></body>", 0, 0, ""},
        {"<other><useless>ab</useless></other>", -1, -1, ""},
        {"not xml <", -1, -1, ""},
        {"", -1, 0, ""}, // no body at all: nothing for the lenient reader to read
        {" ", -1, -1, ""},
    };
    for (const Case& c : cases) {
        std::string bytes = cutest::response("cuStopTalk", c.body);
        CFLCUStopTalkResponse strict;
        int rc = strict.decode(bytes.c_str(), (int)bytes.size());
        EXPECT_EQ(c.strict == 0 ? (int)bytes.size() : c.strict, rc) << c.body;
        CFLCULogoutResponse lenient;
        rc = lenient.decode(bytes.c_str(), (int)bytes.size());
        EXPECT_EQ(c.lenient == 0 ? (int)bytes.size() : c.lenient, rc) << c.body;
        if (c.lenient == 0) {
            EXPECT_STREQ(c.useless, lenient.useless()) << c.body;
        }
    }
}

TEST(CuEmptyAnswer, WritesBodyHoldingOnlyUseless)
{
    CFLCUStopTalkResponse resp;
    resp.setUseless("ok");
    ASSERT_EQ(0, resp.encode());
    std::string w = cutest::wire(resp);
    EXPECT_EQ(0u, w.find("HTTP/1.1 200 OK\r\n"));
    EXPECT_NE(std::string::npos, w.find("Content-Type: text/xml\r\n"));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <useless>ok</useless>\n</body>\n",
              cutest::bodyOf(w));
}

TEST(CuBodyCompleteness, ShortBodyFailsPlainClassesAndWaitsInSeparateOnes)
{
    std::string shortKv = cutest::request("cuLogout", "id=7", "application/octet-stream", 10);
    CFLCULogoutRequest plain;
    EXPECT_EQ(-1, plain.decode(shortKv.c_str(), (int)shortKv.size()));

    std::string shortSep = cutest::response("cuQueryRecord", std::string(60, 'r'), "application/octet-stream", 100);
    CFLCUQueryRecordResponse sep;
    EXPECT_EQ(-2, sep.decode(shortSep.c_str(), (int)shortSep.size()));

    // A body of 8192 bytes or more arrives apart: the header alone decodes.
    std::string large = cutest::response("cuQueryRecord", "", "application/octet-stream", 20000);
    CFLCUQueryRecordResponse big;
    EXPECT_EQ((int)large.size(), big.decode(large.c_str(), (int)large.size()));

    std::string shortXml = cutest::response("cuQueryFile", "<body>", "text/xml", 100);
    CFLCUQueryFileResponse waits;
    EXPECT_EQ(-2, waits.decode(shortXml.c_str(), (int)shortXml.size()));
    CFLCUStopTalkResponse fails;
    EXPECT_EQ(-1, fails.decode(shortXml.c_str(), (int)shortXml.size()));

    const char* noHeaderEnd = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n";
    EXPECT_EQ(-1, fails.decode(noHeaderEnd, (int)strlen(noHeaderEnd)));
}

TEST(CuXmlWriter, DocumentThatDoesNotFitTheBodyFailsTheEncode)
{
    CFLCUMessageResponse resp;
    memset(resp.msg1, '&', sizeof resp.msg1 - 1); // printed as "&amp;"
    memset(resp.msg2, '&', sizeof resp.msg2 - 1);
    EXPECT_EQ(-1, resp.encode());
    EXPECT_EQ(0, resp.http().outputLength());
}

// A text of each width class read at, under and over its width.
TEST(CuTextWidths, AtUnderAndOverEveryWidth)
{
    struct Case {
        size_t width;
        const char* op;
        bool xml;
        std::string (*build)(const std::string& v);
        std::string (*read)(const std::string& bytes, int& rc);
    };
    const Case cases[] = {
        {4, "cuStopTalk", true, [](const std::string& v) { return "<body><useless>" + v + "</useless></body>"; },
         [](const std::string& b, int& rc) {
             CFLCUStopTalkResponse m;
             rc = m.decode(b.c_str(), (int)b.size());
             return std::string(m.useless());
         }},
        {10, "cuGetRecordStatus", false, [](const std::string& v) { return "data=" + v; },
         [](const std::string& b, int& rc) {
             CFLCUGetRecordStatusRequest m;
             rc = m.decode(b.c_str(), (int)b.size());
             return std::string(m.data);
         }},
        {16, "cuGetDevDms", true,
         [](const std::string& v) { return "<body><dmsId>" + v + "</dmsId><dmsAddr>a</dmsAddr></body>"; },
         [](const std::string& b, int& rc) {
             CFLCUGetDevDmsResponse m;
             rc = m.decode(b.c_str(), (int)b.size());
             return std::string(m.dmsId);
         }},
        {32, "cuStopMatrix", false, [](const std::string& v) { return "matrixId=" + v; },
         [](const std::string& b, int& rc) {
             CFLCUMatrixStopRequest m;
             rc = m.decode(b.c_str(), (int)b.size());
             return std::string(m.matrixId);
         }},
        {64, "cuSnapPic", false, [](const std::string& v) { return "id=" + v + "&channelno=1"; },
         [](const std::string& b, int& rc) {
             CFLCUSnapRequest m;
             rc = m.decode(b.c_str(), (int)b.size());
             return std::string(m.id);
         }},
        {128, "cuGetRecordStatus", true, [](const std::string& v) { return "<body><day>" + v + "</day></body>"; },
         [](const std::string& b, int& rc) {
             CFLCUGetRecordStatusResponse m;
             rc = m.decode(b.c_str(), (int)b.size());
             return std::string(m.day);
         }},
        {256, "cuGetFile", false, [](const std::string& v) { return "filename=" + v; },
         [](const std::string& b, int& rc) {
             CFLCUGetFileRequest m;
             rc = m.decode(b.c_str(), (int)b.size());
             return std::string(m.filename);
         }},
        {512, "cuGetDevDms", true,
         [](const std::string& v) { return "<body><dmsId>d</dmsId><dmsAddr>" + v + "</dmsAddr></body>"; },
         [](const std::string& b, int& rc) {
             CFLCUGetDevDmsResponse m;
             rc = m.decode(b.c_str(), (int)b.size());
             return std::string(m.dmsAddr);
         }},
        {1024, "cuQueryFile", true,
         [](const std::string& v) { return "<body><lanUrl>" + v + "</lanUrl><wanUrl>w</wanUrl></body>"; },
         [](const std::string& b, int& rc) {
             CFLCUQueryFileResponse m;
             rc = m.decode(b.c_str(), (int)b.size());
             return std::string(m.lanUrl);
         }},
        {3072, "cuFunMessage", false, [](const std::string& v) { return "code=1&msg1=" + v; },
         [](const std::string& b, int& rc) {
             CFLCUMessageRequest m;
             rc = m.decode(b.c_str(), (int)b.size());
             return std::string(m.msg1);
         }},
        {7168, "cuLoadCruise", false, [](const std::string& v) { return "xml=" + v; },
         [](const std::string& b, int& rc) {
             CFLCULoadCruiseResponse m;
             rc = m.decode(b.c_str(), (int)b.size());
             return std::string(m.xml);
         }},
    };
    for (const Case& c : cases) {
        for (size_t len : {c.width - 2, c.width - 1, c.width, c.width + 5}) {
            std::string v(len, 'q');
            std::string body = c.build(v);
            std::string bytes = c.xml ? cutest::response(c.op, body) : cutest::request(c.op, body);
            if (std::string(c.op) == "cuLoadCruise")
                bytes = cutest::response(c.op, body, nullptr);
            int rc = 0;
            std::string got = c.read(bytes, rc);
            EXPECT_EQ((int)bytes.size(), rc) << c.width << " " << len;
            EXPECT_EQ(std::min(len, c.width - 1), got.size()) << "width " << c.width << " length " << len;
        }
    }
}

TEST(CuSizedXmlBody, BuildsAndReadsTheTextByItsSize)
{
    CuSizedXmlBody out;
    EXPECT_EQ(0, out.buildBody());
    EXPECT_STREQ("size=0&xml=", out.getBody());
    EXPECT_EQ(11u, out.getBodyLength());
    const std::string xml = "<Areas a=\"1\">R&amp;D</Areas>";
    out.setXml(xml.c_str(), (uint32_t)xml.size());
    EXPECT_EQ(xml.size(), out.getSize());
    ASSERT_EQ(0, out.buildBody());
    const std::string body = "size=" + std::to_string(xml.size()) + "&xml=" + xml;
    EXPECT_EQ(body, out.getBody());
    EXPECT_EQ(body.size(), out.getBodyLength());

    // The text is taken by its size, '&' and all.
    CuSizedXmlBody in;
    ASSERT_EQ(0, in.parseBody(body.c_str(), (uint32_t)body.size()));
    EXPECT_EQ(xml, in.getXml());
    EXPECT_EQ(xml.size(), in.getSize());

    struct Case {
        std::string text;
        std::string xml;
    } cases[] = {
        {"size=3&xml=abcdef", "abc"},  // shorter than what follows
        {"size=500&xml=ab&c", "ab&c"}, // longer than what arrived: bounded by it
        {"xml=a&b&size=9", "a"},       // without a size first: up to the next '&'
        {" size = 2 &xml=xyz", "xy"},  {"other=1", ""}, {"size=4294967295&xml=", ""},
    };
    for (const Case& c : cases) {
        CuSizedXmlBody r;
        ASSERT_EQ(0, r.parseBody(c.text.c_str(), (uint32_t)c.text.size())) << c.text;
        EXPECT_EQ(c.xml, r.getXml()) << c.text;
        EXPECT_EQ(c.xml.size(), r.getSize()) << c.text;
    }
    EXPECT_EQ(-1, in.parseBody(nullptr, 5));
}

namespace {

class TestNoBodyResponse : public CuNoBodyResponse {
public:
    TestNoBodyResponse() : CuNoBodyResponse(149) {}
};

} // namespace

TEST(CuNoBodyResponse, HeaderOnlyAndShortBodyFails)
{
    TestNoBodyResponse out;
    ASSERT_EQ(0, out.encode());
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: "
              "0\r\nCFL_Asynch:operation=cuIVSAlarm&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n",
              cutest::wire(out));
    std::string part = cutest::response("cuIVSAlarm", "abc", nullptr, 10);
    TestNoBodyResponse in;
    EXPECT_EQ(-1, in.decode(part.c_str(), (int)part.size()));
    std::string whole = cutest::response("cuIVSAlarm", "", nullptr);
    EXPECT_EQ((int)whole.size(), in.decode(whole.c_str(), (int)whole.size()));
}
