// Plain XML reader: the tree it builds is the one TinyXML's parse builds from
// the same text, and what it is not sure of it leaves to TinyXML.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "protocol/XmlPlainReader.h"
#include "protocol/XmlText.h"

namespace {

// Every node with its kind, value, attributes in order and declaration fields.
void dump(const TiXmlNode* n, std::string& out, int depth = 0)
{
    for (const TiXmlNode* c = n->FirstChild(); c; c = c->NextSibling()) {
        out.append(size_t(depth), ' ');
        out += std::to_string(c->Type()) + "[" + c->ValueStr() + "]";
        if (const TiXmlDeclaration* d = c->ToDeclaration())
            out += std::string(" v=") + d->Version() + " e=" + d->Encoding() + " s=" + d->Standalone();
        if (const TiXmlElement* e = c->ToElement())
            for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
                out += " " + a->NameTStr() + "=[" + a->ValueStr() + "]";
        if (const TiXmlText* t = c->ToText())
            out += t->CDATA() ? " cdata" : "";
        out += "\n";
        dump(c, out, depth + 1);
    }
}

std::string tinyTree(const std::string& text)
{
    TiXmlDocument doc;
    doc.Parse(text.c_str());
    std::string out = doc.Error() ? "error\n" : "";
    dump(&doc, out);
    return out;
}

std::string plainTree(const std::string& text, bool& taken)
{
    TiXmlDocument doc;
    taken = XmlPlainReader::read(doc, text.data(), text.size());
    std::string out;
    dump(&doc, out);
    return out;
}

// Small documents of plain and not quite plain pieces, the same for a seed.
class Maker {
public:
    explicit Maker(uint32_t seed) : m_state(seed) {}
    std::string document()
    {
        std::string out;
        if (pick(3))
            out += pick({"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n", "<?xml version='1.0'?>",
                         "<?xml version=\"1.0\" encoding=\"gb2312\" standalone=\"no\"?>\r\n"});
        out += pick({"", " ", "\n"});
        element(out, 0);
        out += pick({"", "\n", " \r\n\t"});
        return out;
    }

private:
    uint32_t next()
    {
        m_state = m_state * 1103515245u + 12345u;
        return m_state >> 8;
    }
    bool pick(uint32_t oneIn) { return next() % oneIn != 0; }
    template <size_t N>
    const char* pick(const char* const (&from)[N])
    {
        return from[next() % N];
    }
    void element(std::string& out, int depth)
    {
        const std::string name = pick({"body", "a", "item_1", "x.y", "ns:z", "B-2"});
        out += "<" + name;
        const int attrs = int(next() % 3);
        for (int i = 0; i < attrs; ++i) {
            const char* q = pick({"\"", "'"});
            out += std::string(pick({" ", "  ", "\n\t"})) + pick({"id", "name", "v"}) + "=" + q +
                   pick({"", "1", " two  words ", "a&amp;b", "&lt;&gt;", "it&apos;s", "tab\there", "&#x41;", "&bad;",
                         "\xc3\xa9 \xe4\xb8\xad"}) + q;
        }
        if (depth >= 3 || !pick(4)) {
            out += pick({"/>", " />"});
            return;
        }
        out += ">";
        const int items = int(next() % 4);
        for (int i = 0; i < items; ++i) {
            if (pick(2))
                element(out, depth + 1);
            else
                out += pick({"text", "  lead", "trail  ", "a \r\n b", "&amp;&quot;", "\t", "x>y", "<!--c-->", "&#65;",
                             "\xe4\xb8\xad \xc3\xa9", "\xef\xbb\xbf", "\xc3"});
        }
        out += "</" + name + pick({">", " >"});
    }
    uint32_t m_state;
};

// The tree ParseXmlText gives, or "error".
std::string productTree(const std::string& text, size_t length)
{
    TiXmlDocument doc;
    if (!ParseXmlText(doc, text.data(), length))
        return "error\n";
    std::string out;
    dump(&doc, out);
    return out;
}

std::string tinyTreeOrError(const std::string& text)
{
    TiXmlDocument doc;
    doc.Parse(text.c_str());
    if (doc.Error())
        return "error\n";
    std::string out;
    dump(&doc, out);
    return out;
}

} // namespace

TEST(XmlPlainReader, BuildsTinyXmlsTreeForPlainText)
{
    const char* cases[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <useless>u</useless>\n</body>\n",
        "<?xml version=\"1.0\"?><a/>",
        "<?xml version='1.0' encoding='utf-8' standalone='yes'?>\r\n<a b='1' c=\"x y\"/>",
        "<?xml?><a></a>",
        "  <a>  lead   and\ttrail \r\n </a>  ",
        "<a>one<b/>two<c>three</c>  four  </a>",
        "<a x=\"&lt;&amp;&gt;&quot;&apos;\">&lt;b&gt; &amp; &quot;q&apos;</a>",
        "<a x=\"  kept\t\r\n spaces \">t</a>",
        "<a x=\"it's\" y='say \"hi\"'/>",
        "<r><_u.v-w:x n9=\"\"/><A/></r>",
        "<a></a >",
        "<body><list><item><id>1</id><name>N 1</name></item><item><id>2</id></item></list><empty/></body>",
        "<a>&amp;&amp; x</a>",
        "<a>\xc3\xa9</a>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a n=\"\xe4\xb8\xad \xc3\xa9\">  \xe4\xb8\xad\xe6\x96\x87  x \xf0\x9f\x98\x80</a>",
        "<?xml version=\"1.0\" encoding=\"gb2312\"?><a n=\"\xc3\xa9\">\xef\xbc\x88\xe2\x80\xa8</a>",
    };
    for (const char* text : cases) {
        bool taken = false;
        const std::string tree = plainTree(text, taken);
        EXPECT_TRUE(taken) << text;
        EXPECT_EQ(tree, tinyTree(text)) << text;
    }
}

TEST(XmlPlainReader, LeavesTheRestToTinyXml)
{
    const char* cases[] = {
        "",
        "   ",
        "<?xml version=\"1.0\"?>",
        "<a>",
        "<a></b>",
        "<a></ab>",
        "<a x=\"1\" x=\"2\"/>",
        "<a x=1/>",
        "<a x = \"1\"/>",
        "<a x=\"1\"y=\"2\"/>",
        "< a/>",
        "<a/><b/>",
        "<a/>tail",
        "<a><!-- c --></a>",
        "<a><![CDATA[x]]></a>",
        "<!DOCTYPE a><a/>",
        "<a><?pi x?></a>",
        "<a>&#65;</a>",
        "<a>&nbsp;</a>",
        "<a>x > y</a>",
        "<a x=\"<\"/>",
        "\xef\xbb\xbf<a/>",
        "<a>x\xef\xbb\xbfy</a>",
        "<a>\xef\xbf\xbe</a>",
        "<a n=\"\xef\xbf\xbf\"/>",
        "<a>\x80</a>",
        "<a>\xc3</a>",
        "<a>\xc3x</a>",
        "<a>\xc0\xa9</a>",
        "<a>\xf5\x80\x80\x80</a>",
        "<a n=\"\xe4\xb8\"/>",
        "<\xc3\xa9/>",
        "<a \xc3\xa9=\"1\"/>",
        "<a>\v</a>",
        "<?xml version=\"1.0\" other=\"x\"?><a/>",
        "<?xml version=\"a>b\"?><a/>",
        "<a/",
        "<a x=\"open",
        "<1a/>",
    };
    for (const char* text : cases) {
        bool taken = true;
        const std::string tree = plainTree(text, taken);
        EXPECT_FALSE(taken) << text;
        EXPECT_EQ(tree, "") << text;
    }
}

TEST(XmlPlainReader, ReadsOnlyTheGivenLength)
{
    TiXmlDocument doc;
    const std::string text = "<a>1</a><b/>";
    ASSERT_TRUE(XmlPlainReader::read(doc, text.data(), 8));
    EXPECT_EQ(std::string(doc.RootElement()->GetText()), "1");
    EXPECT_EQ(doc.RootElement()->NextSibling(), nullptr);

    TiXmlDocument cut;
    EXPECT_FALSE(XmlPlainReader::read(cut, text.data(), 6));
    EXPECT_EQ(cut.FirstChild(), nullptr);
}

TEST(XmlPlainReader, RefusesADocumentThatHoldsNodes)
{
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlElement("old"));
    EXPECT_FALSE(XmlPlainReader::read(doc, "<a/>", 4));
    EXPECT_EQ(doc.FirstChild()->ValueStr(), "old");
    EXPECT_EQ(doc.FirstChild()->NextSibling(), nullptr);
}

TEST(XmlPlainReader, DeepTreesGoToTinyXml)
{
    std::string deep;
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    for (int i = 0; i < 300; ++i)
        deep += "</a>";
    bool taken = true;
    plainTree(deep, taken);
    EXPECT_FALSE(taken);
    TiXmlDocument doc;
    EXPECT_TRUE(ParseXmlText(doc, deep));
    EXPECT_NE(doc.RootElement(), nullptr);
}

TEST(XmlPlainReader, ParseXmlTextGivesTheSameTreeEitherWay)
{
    // One text each way: plain, and with a comment that sends it to TinyXML.
    const std::string plain = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body><n>  a  b </n><e x=\"&amp;\"/></body>";
    const std::string other = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body><n>  a  b </n><e x=\"&amp;\"/><!--c--></body>";
    for (const std::string& text : {plain, other}) {
        TiXmlDocument doc;
        ASSERT_TRUE(ParseXmlText(doc, text)) << text;
        std::string tree;
        dump(&doc, tree);
        EXPECT_EQ(tree, tinyTree(text)) << text;
    }
    TiXmlDocument bad;
    EXPECT_FALSE(ParseXmlText(bad, std::string("<body><n></body>")));
}

TEST(XmlPlainReader, ParseXmlTextAgreesWithTinyXmlOnMadeDocuments)
{
    int taken = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const std::string text = Maker(seed).document();
        EXPECT_EQ(productTree(text, text.size()), tinyTreeOrError(text)) << text;
        TiXmlDocument doc;
        taken += XmlPlainReader::read(doc, text.data(), text.size());
        // Every cut of the first documents, which mostly leaves them unfinished.
        if (seed <= 20) {
            for (size_t n = 0; n < text.size(); ++n)
                EXPECT_EQ(productTree(text, n), tinyTreeOrError(text.substr(0, n))) << text.substr(0, n);
        }
    }
    // Both ways are walked.
    EXPECT_GT(taken, 40);
    EXPECT_LT(taken, 360);
}
