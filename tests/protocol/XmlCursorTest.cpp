// XML cursor: printed form, navigation, item and attribute rules, failure
// texts; text buffer growth.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

#include "protocol/TextBuffer.h"
#include "protocol/XmlCursor.h"
#include "protocol/XmlText.h"

namespace {

std::string thrown(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::string& s) {
        return s;
    }
    return "<nothing thrown>";
}

} // namespace

TEST(XmlCursor, WritesTheClassicPrintedForm)
{
    XmlCursor c;
    c.createDocument("1.0", "UTF-8", "");
    c.addNode("body");
    c.setAttrInt("n", -3);
    c.setString("name", "a<b&c");
    c.setUInt("count", 4000000000u);
    c.addNode("list");
    c.addNode("item");
    c.setTime(-1234567890123LL);
    c.outOfNode();
    c.addNode("empty");
    c.outOfNode();
    c.addComment("note");
    c.outOfNode();
    c.setFloat("f", 1.5f);
    c.outOfNode();
    std::string out;
    c.saveString(out);
    EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                   "<body n=\"-3\">\n"
                   "  <name>a&lt;b&amp;c</name>\n"
                   "  <count>4000000000</count>\n"
                   "  <list>\n"
                   "    <item>\n"
                   "      <Time>-1234567890123</Time>\n"
                   "    </item>\n"
                   "    <empty />\n"
                   "    <!--note-->\n"
                   "  </list>\n"
                   "  <f>1.500000</f>\n"
                   "</body>\n");

    XmlCursor r;
    r.loadString(out);
    r.intoNode("body");
    EXPECT_EQ(r.getAttrInt("n"), -3);
    EXPECT_EQ(r.getString("name"), "a<b&c");
    EXPECT_EQ(r.getUInt("count"), 4000000000u);
    EXPECT_FLOAT_EQ(r.getFloat("f"), 1.5f);
    r.intoNode("list");
    r.intoNode("item");
    EXPECT_EQ(r.getTime(), -1234567890123LL);
    r.outOfNode();
    r.outOfNode();
    r.outOfNode();
    EXPECT_TRUE(r.atDocumentLevel());
}

TEST(XmlCursor, Navigation)
{
    XmlCursor c;
    c.loadString("<r><i>1</i><x/><i>2</i><i>3</i></r>");
    c.intoNode("r");
    EXPECT_EQ(c.depth(), 0u);
    EXPECT_TRUE(c.hasNode("x"));
    EXPECT_FALSE(c.hasNode("y"));
    c.intoNode("i");
    EXPECT_EQ(c.depth(), 1u);
    int n = 0;
    do {
        ++n;
    } while (c.nextNode("i"));
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(c.nextNode("i")); // stays on the last one
    c.outOfNode();
    c.outOfNode();
    EXPECT_TRUE(c.atDocumentLevel());
    EXPECT_EQ(thrown([&] { c.outOfNode(); }), "node stack is empty");

    XmlCursor a;
    a.createDocument("1.0", "UTF-8", "");
    a.addNode("root");
    EXPECT_EQ(a.depth(), 0u);
    a.addNode("child");
    EXPECT_EQ(a.depth(), 1u);
    a.outOfNode();
    a.outOfNode();
    EXPECT_TRUE(a.atDocumentLevel());
}

TEST(XmlCursor, ItemRules)
{
    XmlCursor c;
    c.loadString(
        "<r><Count/><v>abcdef</v><n> 12 </n><bad>12abc</bad><u>10 M </u><t>2m</t><x>7x</x><neg>-3k</neg><s>12</s></r>");
    c.intoNode("r");
    EXPECT_EQ(c.getString("Count"), "");
    EXPECT_EQ(thrown([&] { c.getInt("Count"); }), "NONE firstChild found for item=Count");
    EXPECT_EQ(thrown([&] { c.getUInt("Count"); }), "NONE firstChild found for item=Count");
    EXPECT_EQ(c.getUInt64("Count"), 0u);
    EXPECT_EQ(thrown([&] { c.getString("missing"); }), "not found item =missing");
    EXPECT_EQ(thrown([&] { c.getInt("missing"); }), "not found item =missing");
    EXPECT_EQ(c.getInt("n"), 12);
    // Numbers are read as atoi and strtoul read them: digits up to the first other character.
    EXPECT_EQ(c.getInt("bad"), 12);
    EXPECT_EQ(c.getUInt("bad"), 12u);
    EXPECT_EQ(c.getInt("v"), 0);
    EXPECT_EQ(c.getInt("neg"), -3);
    EXPECT_EQ(c.getUInt("neg"), 4294967293u);
    EXPECT_EQ(c.getUInt64("x"), 7u);
    EXPECT_FLOAT_EQ(c.getFloat("x"), 7.0f);
    EXPECT_EQ(c.getIntWithUnit("u", XmlCursor::sizeUnits()), 10485760);
    EXPECT_EQ(c.getUIntWithUnit("u", XmlCursor::sizeUnitsU()), 10485760u);
    EXPECT_EQ(c.getIntWithUnit("s", XmlCursor::sizeUnits()), 12);
    EXPECT_EQ(c.getIntWithUnit("x", XmlCursor::sizeUnits()), 7);
    EXPECT_EQ(c.getIntWithUnit("neg", XmlCursor::sizeUnits()), 0);
    EXPECT_EQ(c.getIntWithUnit("t", XmlCursor::timeUnits()), 120000);

    char buf[8] = "zzzzzzz";
    c.getStringTo("v", buf, 4);
    EXPECT_STREQ(buf, "abc");
    c.getStringTo("v", buf, 1);
    EXPECT_STREQ(buf, "");
    buf[0] = 'q';
    c.getStringTo("v", buf, 0);
    EXPECT_EQ(buf[0], 'q');
    EXPECT_EQ(thrown([&] { c.getStringTo("v", nullptr, 4); }), "item value is NULL");

    c.setString("v", "new");
    EXPECT_EQ(c.getString("v"), "new");
    c.setString("added", "1");
    std::string out;
    c.saveString(out);
    EXPECT_NE(out.find("  <s>12</s>\n  <added>1</added>\n</r>"), std::string::npos);
}

TEST(XmlCursor, FailureTexts)
{
    XmlCursor c;
    EXPECT_EQ(thrown([&] { c.intoNode("a"); }), "xml doc is not opened");
    EXPECT_EQ(thrown([&] { c.loadString(""); }), "loadString parse failed");
    EXPECT_EQ(thrown([&] { c.loadString("<a><b></a>"); }), "loadString parse failed");
    EXPECT_EQ(thrown([&] { c.loadFile("/nonexistent/x.xml"); }), "loadFile failed,fileName=/nonexistent/x.xml");
    c.loadString("<a x=\"1\"/>");
    EXPECT_EQ(thrown([&] { c.loadString("<a/>"); }), "xml doc is already opened");
    EXPECT_EQ(thrown([&] { c.createDocument("1.0", "", ""); }), "xml doc is already opened");
    EXPECT_EQ(thrown([&] { c.intoNode(nullptr); }), "nodeName is NULL");
    EXPECT_EQ(thrown([&] { c.intoNode("b"); }), "b not found");
    EXPECT_EQ(thrown([&] { c.nextNode("a"); }), "current node is NULL when found next which name=a");
    EXPECT_EQ(thrown([&] { c.getString("a"); }), "current node is NULL when get string value,item=a");
    EXPECT_EQ(thrown([&] { c.getInt("a"); }), "current node is NULL when get int value,item=a");
    EXPECT_EQ(thrown([&] { c.setString("a", "1"); }), "current node is NULL when set_string,item=a");
    EXPECT_EQ(thrown([&] { c.setString("a", nullptr); }), "item value is NULL");
    EXPECT_EQ(thrown([&] { c.hasAttr("x"); }), "current node is NULL when hasAttr,attr=x");
    EXPECT_EQ(thrown([&] { c.getAttrValue("x"); }), "current node is NULL when getAttrValue,attr=x");
    EXPECT_EQ(thrown([&] { c.setAttrValue("x", "1"); }), "current node is NULL when setAttrValue,attr=x");
    EXPECT_EQ(thrown([&] { c.addComment("hi"); }), "current node is NULL when addComment,comment=hi");
    EXPECT_EQ(thrown([&] { c.addNode(nullptr); }), "item name is NULL");
    EXPECT_EQ(thrown([&] { c.saveFile(nullptr); }), "saveFile failed,fileName is NULL");
    EXPECT_EQ(thrown([&] { c.saveFile("/nonexistent/dir/x.xml"); }), "saveFile to /nonexistent/dir/x.xml failed");
    c.intoNode("a");
    EXPECT_EQ(c.getAttrUInt("x"), 1u);
    EXPECT_EQ(thrown([&] { c.getAttrValue("y"); }), "could not found attr,item=y");
    EXPECT_EQ(c.depth(), 0u);
    EXPECT_FALSE(c.atDocumentLevel());
}

TEST(TextBuffer, GrowthAndRendering)
{
    TextBuffer b;
    EXPECT_EQ(b.capacity(), 1024u);
    b.appendString(std::string(2000, 'a'));
    EXPECT_EQ(b.capacity(), 4049u);
    EXPECT_EQ(b.length(), 2000u);

    TextBuffer t;
    t.appendString(static_cast<const char*>(nullptr))
        .appendChar(-5)
        .appendUChar(200)
        .appendShort(-300)
        .appendUShort(65535)
        .appendInt(-7)
        .appendUInt(4000000000u)
        .appendInt64(-9000000000LL)
        .appendUInt64(18446744073709551615ULL)
        .appendFloat(0.5f)
        .appendDouble(-2.25);
    EXPECT_EQ(t.toString(), "NULL-5200-30065535-74000000000-9000000000184467440737095516150.500000-2.250000");
}

// Received text placed right before an unreadable page: the parse reads only
// the given bytes, also when they end inside a UTF-8 character.
TEST(XmlText, ReadsOnlyTheGivenBytes)
{
    const long page = sysconf(_SC_PAGESIZE);
    char* area =
        static_cast<char*>(mmap(nullptr, size_t(page) * 2, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(MAP_FAILED, static_cast<void*>(area));
    ASSERT_EQ(0, mprotect(area + page, size_t(page), PROT_NONE));
    struct Case {
        std::string text;
        bool ok;
    } cases[] = {
        {"<a>x</a>", true},     {"<a>\xE4\xB8\xAD</a>", true},
        {"<a>\xE4", false}, // ends in a lead byte
        {"<a b=\"\xF0", false}, {"<a>x</a", false},
    };
    for (const Case& c : cases) {
        char* at = area + page - c.text.size();
        memcpy(at, c.text.data(), c.text.size()); // no terminator: the next byte is unreadable
        TiXmlDocument doc;
        EXPECT_EQ(c.ok, ParseXmlText(doc, at, c.text.size())) << c.text;
        XmlCursor cursor;
        bool loaded = true;
        try {
            cursor.loadString(std::string(at, c.text.size()));
        } catch (const std::string&) {
            loaded = false;
        }
        EXPECT_EQ(c.ok, loaded) << c.text;
    }
    munmap(area, size_t(page) * 2);
}
