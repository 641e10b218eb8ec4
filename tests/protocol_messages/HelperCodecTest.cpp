// Field sets written and read through the body helpers and as XML attributes,
// against bodies written out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "protocol/UrlHelper.h"
#include "protocol/XmlHelper.h"
#include "protocol/messages/CFLCU_GetMenuTool.h"
#include "protocol/messages/CFLCU_News.h"
#include "protocol/messages/CFLCU_TalkLog.h"
#include "protocol/messages/CuAttrCodec.h"
#include "protocol/messages/CuHelperCodec.h"
#include "protocol/messages/CuKvCodec.h"

namespace {

struct Sample {
    uint32_t id = 0;
    int32_t level = 0;
    uint64_t time = 0;
    char name[8] = {0};
    std::string note;
};

void bindSample(CuFieldSet& fs, Sample& s)
{
    fs.add("id", s.id);
    fs.add("level", s.level);
    fs.add("time", s.time);
    fs.add("name", s.name);
    fs.add("note", s.note);
}

Sample sample()
{
    Sample s;
    s.id = 4000000000u;
    s.level = -2;
    s.time = 1600000000123ull;
    strcpy(s.name, "abcdefg");
    s.note = "x y";
    return s;
}

TEST(HelperCodec, KeyValueBodyInFieldOrder)
{
    Sample s = sample();
    CuFieldSet fs;
    bindSample(fs, s);
    UrlHelper u;
    ASSERT_EQ(0, CuHelperCodec::write(fs, u));
    char out[256];
    u.write(out, sizeof out);
    EXPECT_STREQ("id=4000000000&level=-2&time=1600000000123&name=abcdefg&note=x y", out);
}

TEST(HelperCodec, KeyValueWriterRefusesOnlyTheSeparator)
{
    for (const char* bad : {"a&b", "&"}) {
        Sample s;
        s.note = bad;
        CuFieldSet fs;
        bindSample(fs, s);
        UrlHelper u;
        EXPECT_EQ(-1, CuHelperCodec::write(fs, u)) << bad;
    }
    // '=', CR and LF are written as they stand and read back whole.
    for (const char* fine : {"a=b", "a\rb", "a\nb=", "=x"}) {
        Sample s;
        s.note = fine;
        CuFieldSet fs;
        bindSample(fs, s);
        UrlHelper u;
        ASSERT_EQ(0, CuHelperCodec::write(fs, u)) << fine;
        char out[256];
        u.write(out, sizeof out);
        EXPECT_NE(nullptr, strstr(out, (std::string("note=") + fine).c_str())) << out;
        Sample back;
        CuFieldSet in;
        bindSample(in, back);
        UrlHelper r;
        r.parse(out);
        CuHelperCodec::read(r, in);
        EXPECT_EQ(fine, back.note) << fine;
    }
}

TEST(HelperCodec, XmlBodyIndentedUnderBody)
{
    Sample s = sample();
    CuFieldSet fs;
    bindSample(fs, s);
    XmlHelper x;
    ASSERT_EQ(0, CuHelperCodec::write(fs, x));
    std::string text;
    x.writeToString(text);
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<id>4000000000</id>\n\t<level>-2</level>\n"
              "\t<time>1600000000123</time>\n\t<name>abcdefg</name>\n\t<note>x y</note>\n</body>\n",
              text);
}

TEST(HelperCodec, ReadingNumbersWholeAndUnsignedTakingNegatives)
{
    struct Case {
        const char* body;
        uint32_t id;
        int32_t level;
        uint64_t time;
    } cases[] = {
        {"id=7&level=-3&time=9", 7, -3, 9},
        {"id=-1&level=-1&time=-1", 4294967295u, -1, 18446744073709551615ull},
        {"id=4294967295&level=2147483647&time=18446744073709551615", 4294967295u, 2147483647, 18446744073709551615ull},
        {"id=7x&level=3 4&time=", 0, 0, 0},
        {"other=1", 0, 0, 0},
    };
    for (const Case& c : cases) {
        Sample s = sample();
        CuFieldSet fs;
        bindSample(fs, s);
        UrlHelper u;
        u.parse(c.body, strlen(c.body));
        CuHelperCodec::read(u, fs);
        EXPECT_EQ(c.id, s.id) << c.body;
        EXPECT_EQ(c.level, s.level) << c.body;
        EXPECT_EQ(c.time, s.time) << c.body;
        // A missing text reads empty: what the field held before is gone.
        EXPECT_STREQ("", s.name) << c.body;
    }
}

TEST(HelperCodec, ReadingTextsCutToTheirWidth)
{
    const char body[] = "<body><name>0123456789</name><note>a&amp;b</note></body>";
    Sample s;
    CuFieldSet fs;
    bindSample(fs, s);
    XmlHelper x;
    ASSERT_EQ(0, x.parse(body, sizeof body - 1));
    CuHelperCodec::read(x, fs);
    EXPECT_STREQ("0123456", s.name);
    EXPECT_EQ("a&b", s.note);
}

TEST(AttrCodec, RepeatedElementsWrittenAndRead)
{
    std::vector<Sample> items{sample(), Sample()};
    qbx::pugi::xml_document doc;
    CuAttrCodec::writeItems(doc.append_child("List"), "Item", items, &bindSample);
    qbx::pugi::xml_string_writer w;
    doc.save(w, "", qbx::pugi::format_raw | qbx::pugi::format_no_declaration);
    EXPECT_EQ("<List><Item id=\"4000000000\" level=\"-2\" time=\"1600000000123\" name=\"abcdefg\" note=\"x y\"/>"
              "<Item id=\"0\" level=\"0\" time=\"0\" name=\"\" note=\"\"/></List>",
              w.result);

    const char text[] =
        "<List><Item id=\"5\" name=\"long name here\"/><Other id=\"1\"/><Item level=\"-7\" note=\"n\"/></List>";
    qbx::pugi::xml_document in;
    ASSERT_TRUE(in.load_buffer(text, sizeof text - 1));
    std::vector<Sample> got;
    CuAttrCodec::readItems(in.child("List"), "Item", got, &bindSample);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(5u, got[0].id);
    EXPECT_STREQ("long na", got[0].name);
    EXPECT_EQ(0, got[0].level);
    EXPECT_EQ(-7, got[1].level);
    EXPECT_EQ("n", got[1].note);
}

size_t skipOne(const char*)
{
    return 1;
}

TEST(AttrCodec, AttributeNamesWithoutTheKeyPrefix)
{
    Sample s = sample();
    CuFieldSet fs;
    bindSample(fs, s);
    qbx::pugi::xml_document doc;
    CuAttrCodec::write(doc.append_child("E"), fs, &skipOne);
    qbx::pugi::xml_string_writer w;
    doc.save(w, "", qbx::pugi::format_raw | qbx::pugi::format_no_declaration);
    EXPECT_EQ("<E d=\"4000000000\" evel=\"-2\" ime=\"1600000000123\" ame=\"abcdefg\" ote=\"x y\"/>", w.result);
}

TEST(KvCodec, WholeNumbersKeepTheFieldOnAnythingElse)
{
    struct Case {
        const char* body;
        uint32_t id;
        int32_t level;
        uint64_t time;
    } cases[] = {
        {"id=7&level=-3&time=9", 7, -3, 9},
        {"id=12abc&level=x&time=", 1, 2, 3},
        {"id=99999999999&level=2147483648&time=18446744073709551616", 1, 2, 3},
        {"id= 8 &level=-0", 8, 0, 3},
    };
    for (const Case& c : cases) {
        Sample s;
        s.id = 1;
        s.level = 2;
        s.time = 3;
        CuFieldSet fs;
        bindSample(fs, s);
        CuKvCodec::read(c.body, strlen(c.body), 256, fs, CuKvCodec::Numbers::Whole);
        EXPECT_EQ(c.id, s.id) << c.body;
        EXPECT_EQ(c.level, s.level) << c.body;
        EXPECT_EQ(c.time, s.time) << c.body;
    }
}

TEST(KvCodec, TailTextRunsToTheEndOfTheBody)
{
    struct Case {
        const char* body;
        bool tail;
        uint32_t id;
        std::string note;
    } cases[] = {
        {"id=5&note= <a x=\"1&amp;2\">&b</a> ", true, 5, " <a x=\"1&amp;2\">&b</a> "},
        {"note=&id=5", true, 0, "&id=5"},
        {"id=5&other=1", false, 5, "keep"},
    };
    for (const Case& c : cases) {
        uint32_t id = 0;
        std::string note = "keep";
        CuFieldSet fs;
        fs.add("id", id);
        fs.add("note", note, CuTailText);
        EXPECT_EQ(c.tail, CuKvCodec::read(c.body, strlen(c.body), 256, fs)) << c.body;
        EXPECT_EQ(c.id, id) << c.body;
        EXPECT_EQ(c.note, note) << c.body;
    }
}

TEST(KvCodec, AppendEndsEveryPairAndRefusesReservedText)
{
    Sample s = sample();
    CuFieldSet fs;
    bindSample(fs, s);
    std::string out = "x=1&";
    ASSERT_TRUE(CuKvCodec::append(fs, out));
    EXPECT_EQ("x=1&id=4000000000&level=-2&time=1600000000123&name=abcdefg&note=x y&", out);

    std::string raw = "a=b==";
    CuFieldSet rawSet;
    rawSet.add("data", raw);
    out.clear();
    ASSERT_TRUE(CuKvCodec::append(rawSet, out));
    EXPECT_EQ("data=a=b==&", out);

    s.note = "a&b";
    out.clear();
    EXPECT_FALSE(CuKvCodec::append(fs, out));
}

struct News {
    int32_t dbid = 0;
    int64_t effectiveDate = 0;
    char title[4] = {0};
    char content[8] = {0};
};

TEST(AnswerReaders, NewsEntriesOfTheirDocumentOnly)
{
    const std::string good = "<News><n dbid=\"3\" effectivedata=\"1700000000123\" title=\"Long\" content=\"c\"/>"
                             "<n dbid=\"0\" title=\"skip\"/><!-- c --><x dbid=\"-2\"/></News>";
    std::vector<News> news(1);
    ASSERT_TRUE(CFLCU_GetNewsResponse::readNews(good.data(), (int)good.size(), news));
    ASSERT_EQ(2u, news.size());
    EXPECT_EQ(3, news[0].dbid);
    EXPECT_EQ(1700000000123LL, news[0].effectiveDate);
    EXPECT_STREQ("Lon", news[0].title);
    EXPECT_STREQ("c", news[0].content);
    EXPECT_EQ(-2, news[1].dbid);

    for (const std::string bad : {"", "<Other/>", "<News><n", "not xml"}) {
        std::vector<News> kept(1);
        EXPECT_FALSE(CFLCU_GetNewsResponse::readNews(bad.data(), (int)bad.size(), kept)) << bad;
        EXPECT_EQ(1u, kept.size()) << bad;
    }
}

struct Tool {
    char id[8] = {0};
    char name[8] = {0};
    int32_t order = 0;
    int32_t icon = 0;
};

TEST(AnswerReaders, MenuAndNavigateListsInDocumentOrder)
{
    const std::string body =
        "<MenuToolInfo><Menu><t id=\"a\" Order=\"2\"/></Menu><Navigate><t id=\"n\" icon=\"5\"/></Navigate>"
        "<Menu><u id=\"b\" name=\"B\"/></Menu></MenuToolInfo>";
    std::vector<Tool> menu, nav;
    ASSERT_TRUE(CFLCU_GetMenuToolResponse::readTools(body.data(), (int)body.size(), menu, nav));
    ASSERT_EQ(2u, menu.size());
    EXPECT_STREQ("a", menu[0].id);
    EXPECT_EQ(2, menu[0].order);
    EXPECT_STREQ("B", menu[1].name);
    ASSERT_EQ(1u, nav.size());
    EXPECT_EQ(5, nav[0].icon);
}

TEST(AnswerReaders, TalkLogDocument)
{
    CFLCU_TalkLogRequest r;
    r._talktype = 2;
    r._starttime = 5000000000ull;
    r._endtime = 6;
    r._nUserId = -1;
    r._nAudioType = 3;
    r._nResult = 4;
    r._message = "a<b";
    r._camera = "cam";
    const std::string expect = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<TalkLog _talktype=\"2\" _starttime=\"5000000000\" _endtime=\"6\" _nUserId=\"-1\" "
                               "_nTalkCount=\"1\" _nAudioType=\"3\" _nResult=\"4\" _message=\"a&lt;b\">\n"
                               "\t<_camera>cam</_camera>\n</TalkLog>\n";
    EXPECT_EQ(expect.size(), r.writeLog());
    EXPECT_EQ(expect, std::string(r.body(), expect.size()));
}

} // namespace

// A one-byte signed field goes as a number widened with its sign and comes
// back as the low 8 bits of its unsigned reading.
TEST(OneByteField, WidenedWithItsSignOnTheWireAndReadByItsLowBits)
{
    struct Out {
        int8_t value;
        const char* pair;
    } outs[] = {{0, "sex=0"}, {5, "sex=5"}, {127, "sex=127"}, {-1, "sex=4294967295"}, {-128, "sex=4294967168"}};
    for (const Out& o : outs) {
        int8_t sex = o.value;
        CuFieldSet fs;
        fs.add("sex", sex);
        char body[64];
        int n = CuKvCodec::write(fs, 64, body, sizeof body);
        EXPECT_EQ(o.pair, std::string(body, n < 0 ? 0 : size_t(n))) << int(o.value);
        UrlHelper u;
        ASSERT_EQ(0, CuHelperCodec::write(fs, u));
        char helper[64];
        u.write(helper, sizeof helper);
        EXPECT_STREQ(o.pair, helper) << int(o.value);
    }

    struct In {
        const char* body;
        int8_t lenient;
        int8_t whole; // 9 where the whole reading keeps the field
    } ins[] = {
        {"sex=2", 2, 2},    {"sex=258", 2, 9},        {"sex=200", -56, 9},   {"sex=4294967295", -1, 9},
        {"sex=-1", -1, -1}, {"sex=-128", -128, -128}, {"sex=127", 127, 127}, {"sex=abc", 0, 9},
    };
    for (const In& c : ins) {
        int8_t sex = 9;
        CuFieldSet fs;
        fs.add("sex", sex);
        CuKvCodec::read(c.body, strlen(c.body), 64, fs);
        EXPECT_EQ(c.lenient, sex) << c.body;
        sex = 9;
        CuKvCodec::read(c.body, strlen(c.body), 64, fs, CuKvCodec::Numbers::Whole);
        EXPECT_EQ(c.whole, sex) << c.body;
    }
}
