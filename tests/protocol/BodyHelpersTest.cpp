// Body helpers: key=value text, XML "body" documents and the key/value command body.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>

#include "protocol/CFLKeyValueBody.h"
#include "protocol/UrlHelper.h"
#include "protocol/XmlHelper.h"

TEST(UrlHelper, WritesItemsInCallOrder)
{
    UrlHelper u;
    u.setUInt("id", 5);
    u.setString("username", "abc");
    char buf[64];
    EXPECT_EQ(u.write(buf, sizeof buf), 17);
    EXPECT_STREQ(buf, "id=5&username=abc");

    UrlHelper all;
    all.setInt("i", -3);
    all.setInt64("l", -9000000000LL);
    all.setUInt64("u", 18446744073709551615ULL);
    all.setFloat("f", 1.5f);
    all.setText("t", "x y");
    all.appendRaw("raw");
    all.setString("i", std::string("again"));
    EXPECT_EQ(all.getText(), "i=-3&l=-9000000000&u=18446744073709551615&f=1.500000&t=x y&raw&i=again&");
    char b2[256];
    all.write(b2, sizeof b2);
    EXPECT_STREQ(b2, "i=-3&l=-9000000000&u=18446744073709551615&f=1.500000&t=x y&raw&i=again");

    UrlHelper none;
    EXPECT_EQ(none.write(buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
}

TEST(UrlHelper, WriteCutsToTheBufferButReportsTheWholeLength)
{
    UrlHelper u;
    u.setString("key", "0123456789");
    char buf[8];
    EXPECT_EQ(u.write(buf, sizeof buf), 14);
    EXPECT_STREQ(buf, "key=012");
}

TEST(UrlHelper, RefusesValuesThatWouldChangeTheBody)
{
    UrlHelper u;
    const char* const bads[] = {"a&b=c", "&", nullptr};
    for (const char* bad : bads)
        EXPECT_EQ(u.setString("k", bad), -1) << (bad ? bad : "null");
    EXPECT_EQ(u.getText(), "");
    // '=', CR and LF leave the pairs as they are; '=' is read back whole by getRawString.
    EXPECT_EQ(u.setString("k", "a=b"), 0);
    EXPECT_EQ(u.setString("n", "a\r\nb\n"), 0);
    EXPECT_EQ(u.getText(), "k=a=b&n=a\r\nb\n&");
    char out[64];
    u.write(out, sizeof out);
    UrlHelper back;
    back.parse(out);
    EXPECT_EQ(back.getRawString("k"), "a=b");
    EXPECT_EQ(back.getRawString("n"), "a\r\nb\n");
}

TEST(UrlHelper, ParseRules)
{
    UrlHelper u;
    u.parse("a=1&flag&b=2&x=1&x=2&a=b=c&k=&=v&n=12abc&big=99999999999&neg=-4&f=1.5kg&s= 7 ");
    EXPECT_EQ(u.getInt("a"), 1);
    EXPECT_EQ(u.getInt("b"), 2);
    EXPECT_EQ(u.getString("flag"), "");
    EXPECT_EQ(u.getInt("x"), 2);
    EXPECT_EQ(u.getString("a=b"), "c");
    EXPECT_EQ(u.getString("k"), "");
    EXPECT_EQ(u.getString(""), "v");
    // Numbers as the C library reads them: the leading number, saturated.
    EXPECT_EQ(u.getInt("n"), 12);
    EXPECT_EQ(u.getInt64("n"), 12);
    EXPECT_EQ(u.getUInt("n"), 12u);
    EXPECT_EQ(u.getUInt64("n"), 12u);
    EXPECT_FLOAT_EQ(u.getFloat("f"), 1.5f);
    EXPECT_EQ(u.getInt("s"), 7);
    EXPECT_EQ(u.getInt("flag"), 0);
    EXPECT_EQ(u.getInt("big"), 2147483647);
    EXPECT_EQ(u.getUInt("big"), 4294967295u);
    EXPECT_EQ(u.getInt64("big"), 99999999999LL);
    EXPECT_EQ(u.getUInt("neg"), 4294967292u); // "-4" as the C library reads it unsigned
    EXPECT_EQ(u.getInt("neg"), -4);
    EXPECT_EQ(u.getInt("missing"), 0);
    EXPECT_EQ(u.getString("missing"), "");
    EXPECT_STREQ(u.getDStr("a").c_str(), "1");

    UrlHelper z;
    std::string body("k=a\0b&m=2", 9);
    z.parse(body.data(), body.size());
    EXPECT_EQ(z.getString("k"), std::string("a\0b", 3));
    EXPECT_EQ(z.getInt("m"), 2);
}

TEST(XmlHelper, WritesDeclarationAndTabIndentedBody)
{
    XmlHelper x;
    x.setString("a", "1");
    char buf[256];
    int n = x.write(buf, sizeof buf);
    const char* expect = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<a>1</a>\n</body>\n";
    EXPECT_STREQ(buf, expect);
    EXPECT_EQ(n, static_cast<int>(strlen(expect)));

    XmlHelper y;
    y.setInt("i", -1);
    y.setUInt("u", 7);
    y.setInt64("l", 1LL << 40);
    y.setBool("b", true);
    y.setString("s", "<&>");
    std::string out;
    y.writeToString(out);
    EXPECT_EQ(out,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<i>-1</i>\n\t<u>7</u>\n\t<l>1099511627776</l>\n"
              "\t<b>true</b>\n\t<s>&lt;&amp;&gt;</s>\n</body>\n");

    XmlHelper small;
    small.setString("a", "1");
    char tiny[10];
    EXPECT_EQ(small.write(tiny, sizeof tiny), 9);
    EXPECT_STREQ(tiny, "<?xml ver");
    EXPECT_EQ(small.appendRaw("x"), -1);
}

TEST(XmlHelper, ReadRules)
{
    XmlHelper x;
    ASSERT_EQ(x.parse("<?xml version=\"1.0\"?><!--c--><answer><type>3</type><name>n</name><type>7</type>"
                      "<flag>true</flag><n>12x</n><big>5000000000</big><e/><type>9a</type><type>x</type></answer>"),
              0);
    EXPECT_STREQ(x.currentNode().name(), "answer");
    std::list<int> types = {1};
    x.getTypeList(types);
    EXPECT_EQ(types, (std::list<int>{1, 3, 7, 9, 0}));
    std::list<std::string> names;
    x.getStringList("type", names);
    EXPECT_EQ(names, (std::list<std::string>{"3", "7", "9a", "x"}));
    EXPECT_TRUE(x.getBool("flag"));
    EXPECT_EQ(x.getInt("n"), 12); // the leading number, as asInt reads it
    EXPECT_EQ(x.getInt64("n"), 12);
    EXPECT_EQ(x.getInt("big"), 2147483647);
    EXPECT_EQ(x.getInt64("big"), 5000000000LL);
    EXPECT_EQ(x.getString("e"), "");
    EXPECT_EQ(x.getString("missing"), "");
    EXPECT_EQ(x.getChildString(x.currentNode(), "name"), "n");

    XmlHelper bad;
    EXPECT_EQ(bad.parse("<a><b></a>"), -1);
    EXPECT_EQ(bad.getInt("a"), 0);
    EXPECT_EQ(bad.getString("a"), "");
    EXPECT_FALSE(bad.getBool("a"));
}

TEST(KeyValueBody, SerialisesInKeyOrder)
{
    CFLKeyValueBody b;
    char buf[8192];
    int len = -5;
    memset(buf, 'q', sizeof buf);
    EXPECT_EQ(b.toXml(len, buf), 0);
    EXPECT_EQ(len, -5);
    EXPECT_EQ(buf[0], 'q');

    b.setName("GetTVWallRunInfo");
    b.set("nTVWallId", "3");
    b.set("b", "2");
    b.set("a", "");
    b.set("b", "<2>");
    int n = b.toXml(len, buf);
    std::string expect =
        "<?xml version=\"1.0\"?>\n<GetTVWallRunInfo>\n\t<a></a>\n\t<b>&lt;2&gt;</b>\n\t<nTVWallId>3</nTVWallId>\n"
        "</GetTVWallRunInfo>\n";
    EXPECT_EQ(std::string(buf), expect);
    EXPECT_EQ(n, static_cast<int>(expect.size()));
    EXPECT_EQ(len, n);

    char* text = nullptr;
    int m = b.toXmlAlloc(&text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), expect.substr(strlen("<?xml version=\"1.0\"?>\n")));
    EXPECT_EQ(m, static_cast<int>(strlen(text)));
    delete[] text;
    EXPECT_EQ(b.toXmlAlloc(nullptr), m);

    CFLKeyValueBody big;
    big.setName("c");
    big.set("k", std::string(9000, 'v'));
    EXPECT_EQ(big.toXml(len, buf), 8191);
    EXPECT_EQ(buf[8191], '\0');
}

TEST(KeyValueBody, ReadsBack)
{
    CFLKeyValueBody b;
    b.set("keep", "1");
    b.fromXml("<GetTVWallRunInfo><nTVWallId>3</nTVWallId><x>1</x><x>2</x><e></e><c><![CDATA[d]]></c><n><i/>t</n></"
              "GetTVWallRunInfo>");
    EXPECT_STREQ(b.getName(), "GetTVWallRunInfo");
    EXPECT_STREQ(b.get("nTVWallId"), "3");
    EXPECT_STREQ(b.get("x"), "2");
    EXPECT_STREQ(b.get("e"), "");
    EXPECT_STREQ(b.get("c"), "d");
    EXPECT_STREQ(b.get("n"), "t");
    EXPECT_STREQ(b.get("keep"), "1");
    EXPECT_STREQ(b.get("absent"), "");

    std::map<std::string, std::string> m = {{"other", "z"}};
    b.getAll(m);
    EXPECT_EQ(m.count("other"), 0u);
    EXPECT_EQ(m.count("absent"), 0u);
    EXPECT_EQ(m.size(), 6u);
    b.copyTo(nullptr);
}
