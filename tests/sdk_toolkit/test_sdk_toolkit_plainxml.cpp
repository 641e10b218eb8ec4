// The plain XML scanner on texts written out by hand: tags that repeat the
// names of the tag before them (read on the short path) and the texts that
// must leave it, with values across whole eight-byte words.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "sdk/toolkit/PlainXmlScanner.h"

namespace {

// Reads the root's child tags as "name a=v b=w|..." (values decoded).
class TagLister : PavoToolKit::PlainXmlScanner {
public:
    using PlainXmlScanner::PlainXmlScanner;

    bool List(std::string& out)
    {
        Tag root;
        if (!ReadRoot(root))
            return false;
        auto tag = [&](const Tag& t) {
            if (!out.empty())
                out += '|';
            out += t.name.Text();
            for (int i = 0; i < t.count; ++i)
                out += ' ' + t.attrs[i].name.Text() + '=' + t.attrs[i].value.Text();
            return Skip(t);
        };
        return Children(root, tag) && AtEnd();
    }
};

// Reads the root's child tags as "name a b" (attribute names only), each with its shape.
class ShapeLister : PavoToolKit::PlainXmlScanner {
public:
    using PlainXmlScanner::PlainXmlScanner;

    bool List(std::vector<std::pair<std::string, uint64_t>>& out)
    {
        Tag root;
        if (!ReadRoot(root))
            return false;
        auto tag = [&](const Tag& t) {
            std::string names = t.name.Text();
            for (int i = 0; i < t.count; ++i)
                names += ' ' + t.attrs[i].name.Text();
            out.emplace_back(names, t.shape);
            return Skip(t);
        };
        return Children(root, tag) && AtEnd();
    }
};

// Reads the root's text as ReadText gives it.
class TextReader : PavoToolKit::PlainXmlScanner {
public:
    using PlainXmlScanner::PlainXmlScanner;

    bool Read(std::string& out)
    {
        Tag root;
        return ReadRoot(root) && ReadText(root, out);
    }
};

} // namespace

// A carriage return in a text is one XML readers turn into a line end: the
// scanner leaves such a text to them, wherever in the text it stands; white
// space alone, which no reader keeps, may hold one.
TEST(PlainXmlScanner, TextsWithACarriageReturnAreLeftToTheXmlReader)
{
    const struct {
        const char* xml;
        bool taken;
        const char* text;
    } cases[] = {
        {"<a>\r\nx</a>", false, ""},           {"<a> \rx</a>", false, ""},
        {"<a>x\r\n</a>", false, ""},           {"<a>x\ry</a>", false, ""},
        {"<a>\nx</a>", true, "\nx"},           {"<a> \r\n </a>", true, ""},
        {"<a><![CDATA[\rx]]></a>", false, ""},
    };
    for (const auto& c : cases) {
        std::string out;
        TextReader reader(c.xml, std::strlen(c.xml));
        EXPECT_EQ(c.taken, reader.Read(out)) << c.xml;
        if (c.taken)
            EXPECT_EQ(c.text, out) << c.xml;
    }
}

TEST(PlainXmlScanner, PlainRunStopsAtTheFirstByteAValueCannotHoldAsItIs)
{
    // Every byte at every place of the first three words and past them, and
    // of a second sixteen-byte block.
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        const bool plain = b >= 32 && c != '<' && c != '&' && c != '"' && c != '\'';
        for (size_t length : {size_t(27), size_t(43)})
            for (size_t at = 0; at < length; ++at) {
                std::string text(length, 'a');
                text[at] = c;
                const char* stop = PavoToolKit::plainxml::PlainRun(text.data(), text.data() + text.size());
                ASSERT_EQ(plain ? text.size() : at, size_t(stop - text.data()))
                    << "byte " << b << " at " << at << " of " << length;
            }
    }
    const std::string empty;
    EXPECT_EQ(empty.data(), PavoToolKit::plainxml::PlainRun(empty.data(), empty.data()));
}

TEST(PlainXmlScanner, TagsRepeatingTheNamesBeforeThem)
{
    const std::string two = "<t a=\"x\" bb=\"y\"/>";
    const struct {
        const char* name;
        std::string text;
        bool taken;
        const char* tags;
    } cases[] = {
        {"same names", "<r>" + two + "<t a=\"1\" bb=\"22\"/><t a=\"333\" bb=\"4444\"></t></r>", true,
         "t a=x bb=y|t a=1 bb=22|t a=333 bb=4444"},
        {"values of 7 to 17 bytes",
         "<r>" + two + "<t a=\"1234567\" bb=\"12345678\"/><t a=\"123456789\" bb=\"1234567890123456\"/>" +
             "<t a=\"12345678901234567\" bb=\"\"/></r>",
         true, "t a=x bb=y|t a=1234567 bb=12345678|t a=123456789 bb=1234567890123456|t a=12345678901234567 bb="},
        {"entity after the first word", "<r>" + two + "<t a=\"12345678&amp;9\" bb=\"1&lt;\"/></r>", true,
         "t a=x bb=y|t a=12345678&9 bb=1<"},
        {"other quote after the first word", "<r>" + two + "<t a=\"123456789'0\" bb=\"y\"/></r>", true,
         "t a=x bb=y|t a=123456789'0 bb=y"},
        {"values of none, one and two bytes",
         "<r>" + two + "<t a=\"\" bb=\"1\"/><t a=\"&amp;\" bb=\"'\"/><t a=\"12\" bb=\"&lt;&gt;\"/></r>", true,
         "t a=x bb=y|t a= bb=1|t a=& bb='|t a=12 bb=<>"},
        {"single quotes", "<r>" + two + "<t a='1\"2' bb='z'/></r>", true, "t a=x bb=y|t a=1\"2 bb=z"},
        {"bytes above 127", "<r>" + two + "<t a=\"\xC3\x80\xC3\x81\xC3\x82\xC3\x83\xC3\x84\" bb=\"y\"/></r>", true,
         "t a=x bb=y|t a=\xC3\x80\xC3\x81\xC3\x82\xC3\x83\xC3\x84 bb=y"},
        {"a longer name in the place of one", "<r>" + two + "<t ab=\"1\" bbb=\"2\"/></r>", true,
         "t a=x bb=y|t ab=1 bbb=2"},
        {"a shorter name in the place of one", "<r>" + two + "<t a=\"1\" b=\"2\"/></r>", true, "t a=x bb=y|t a=1 b=2"},
        {"names in another order", "<r>" + two + "<t bb=\"1\" a=\"2\"/></r>", true, "t a=x bb=y|t bb=1 a=2"},
        {"fewer and more attributes", "<r>" + two + "<t a=\"1\"/><t a=\"2\" bb=\"3\" c=\"4\"/></r>", true,
         "t a=x bb=y|t a=1|t a=2 bb=3 c=4"},
        {"other spacing", "<r>" + two + "<t  a=\"1\"\tbb = \"2\" /><t\na=\"3\" bb=\"4\"\n/></r>", true,
         "t a=x bb=y|t a=1 bb=2|t a=3 bb=4"},
        {"a longer tag name", "<r>" + two + "<tt a=\"1\"/><t:u a=\"2\"/><t a=\"3\"/></r>", true,
         "t a=x bb=y|tt a=1|t:u a=2|t a=3"},
        {"a shorter tag name", "<r><tag a=\"1\"/><ta a=\"2\"/><t a=\"3\"/><tag/></r>", true,
         "tag a=1|ta a=2|t a=3|tag"},
        {"no space before the next attribute", "<r>" + two + "<t a=\"1\"bb=\"2\"/></r>", false, nullptr},
        {"'<' as a one-byte value", "<r>" + two + "<t a=\"<\"/></r>", false, nullptr},
        {"tab as a one-byte value", "<r>" + two + "<t a=\"\t\"/></r>", false, nullptr},
        {"tab inside a value", "<r>" + two + "<t a=\"12345678\t9\"/></r>", false, nullptr},
        {"'<' inside a value", "<r>" + two + "<t a=\"12345678<9\"/></r>", false, nullptr},
        {"zero byte inside a value", "<r>" + two + std::string("<t a=\"123456789\0\"/>", 19) + "</r>", false, nullptr},
        {"unknown entity after the first word", "<r>" + two + "<t a=\"12345678&x;\"/></r>", false, nullptr},
        {"unclosed value", "<r>" + two + "<t a=\"1234567890123", false, nullptr},
        {"unclosed value before a tag", "<r>" + two + "<t a=\"1234567890123</r>", false, nullptr},
        {"no value", "<r>" + two + "<t a=/></r>", false, nullptr},
        {"name alone", "<r>" + two + "<t a bb=\"1\"/></r>", false, nullptr},
        {"text ending after the value's quote", "<r>" + two + "<t a=\"", false, nullptr},
        {"text ending after a one-byte value", "<r>" + two + "<t a=\"1", false, nullptr},
    };
    for (const auto& c : cases) {
        std::string tags;
        // A copy of the text's own size, so that a read past its end is seen by the sanitizers.
        const std::vector<char> text(c.text.begin(), c.text.end());
        EXPECT_EQ(c.taken, TagLister(text.data(), text.size()).List(tags)) << c.name;
        if (c.taken) {
            EXPECT_EQ(c.tags, tags) << c.name;
        }
    }
}

TEST(PlainXmlScanner, EndTagsCloseOnlyTheirOwnElement)
{
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"<r><t></t></r>", true},
        {"<r><t.a-1></t.a-1></r>", true},
        {"<r><t></t ></r>", true},
        {"<r><t></t\n\t></r>", true},
        {"<r><t></tt></r>", false},
        {"<r><tt></t></r>", false},
        {"<r><t></T></r>", false},
        {"<r><t></t:x></r>", false},
        {"<r><t></t/></r>", false},
        {"<r><t></ t></r>", false},
        {"<r><t></></r>", false},
        {"<r><t></t", false},
        {"<r><t></", false},
        {"<r><t></t </r>", false},
        {"<r><abcdefghijklmnopq></abcdefghijklmnopq></r>", true},
        {"<r><abcdefghijklmnopq></abcdefghijklmnopr></r>", false},
    };
    for (const auto& c : cases) {
        std::string tags;
        const std::vector<char> text(c.text, c.text + std::strlen(c.text));
        EXPECT_EQ(c.taken, TagLister(text.data(), text.size()).List(tags)) << c.text;
    }
}

// Tags of one shape have the same attribute names in the same order; a tag
// with the names of the tag of its name before it has that tag's shape.
TEST(PlainXmlScanner, ShapesStandForTheAttributeNamesInOrder)
{
    const char* texts[] = {
        "<r><t a=\"1\" b=\"2\"/><t a=\"3\" b=\"4\"/><t b=\"5\" a=\"6\"/><t a=\"7\" b=\"8\"/></r>",
        "<r><t a=\"1\" b=\"2\" c=\"3\"/><t a=\"4\" b=\"5\"/><t a=\"6\" b=\"7\" c=\"8\"/></r>",
        "<r><t a=\"1\"/><t a=\"2\" b=\"3\"/><t a=\"4\" b=\"5\"/><t/><t/></r>",
        "<r><t a=\"1\"/><u a=\"2\"/><t a=\"3\"/><u b=\"4\"/><t a=\"5\"/><u b=\"6\"/></r>",
        "<r><t a=\"1\" bb=\"2\"/><t  a='3'\tbb = \"4\" /><t a=\"&amp;\" bb=\"&lt;\"/><t a=\"5\" bc=\"6\"/></r>",
        "<r><t a=\"1\" b=\"2\"/><t a=\"3\" c=\"4\"/><t a=\"5\" b=\"6\"/><t a=\"7\" c=\"8\"/></r>",
        "<r><a x=\"1\"/><b x=\"1\"/><c x=\"1\"/><d x=\"1\"/><e y=\"1\"/><a y=\"1\"/><b x=\"1\"/><a y=\"2\"/></r>",
    };
    for (const char* t : texts) {
        const std::vector<char> text(t, t + std::strlen(t));
        std::vector<std::pair<std::string, uint64_t>> tags;
        ASSERT_TRUE(ShapeLister(text.data(), text.size()).List(tags)) << t;
        for (size_t i = 0; i < tags.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (tags[i].second != 0 && tags[i].second == tags[j].second) {
                    EXPECT_EQ(tags[j].first, tags[i].first) << t << ": tags " << j << " and " << i;
                }
            }
            // The tag before of the same name, within the last few names.
            for (size_t j = i; j-- > 0 && i - j <= 3;)
                if (tags[j].first.substr(0, tags[j].first.find(' ')) ==
                    tags[i].first.substr(0, tags[i].first.find(' '))) {
                    if (tags[j].first == tags[i].first) {
                        EXPECT_NE(0u, tags[i].second) << t << ": tag " << i;
                        EXPECT_EQ(tags[j].second, tags[i].second) << t << ": tags " << j << " and " << i;
                    }
                    break;
                }
        }
    }
}

namespace {

// The listing of a text, or "refused".
std::string Listed(const std::string& text)
{
    const std::vector<char> bytes(text.begin(), text.end());
    std::string tags;
    return TagLister(bytes.data(), bytes.size()).List(tags) ? tags : "refused";
}

} // namespace

// A tag of the names of the tag before it, and of its values' lengths, is
// read as the same tag is read with no tag before it: for every byte of it
// given each of a few other bytes, with room after it and without.
// A text compared with a pattern gives the first byte that differs from the
// pattern's outside its values, or that a value cannot hold as it is inside
// them, whole pieces at a time: sixteen bytes, and 32 where the processor has AVX2.
TEST(PlainXmlScanner, PatternComparedAlikeByPiecesOfEitherSize)
{
    namespace px = PavoToolKit::plainxml;
    // The pattern: "name" bytes, with value bytes at every third place and
    // in a run across the first 32-byte piece's end.
    const size_t kMost = 512;
    std::string pattern(kMost + 32, 'n');
    std::vector<uint16_t> values(kMost / 16, 0);
    auto value = [&](size_t i) { return i % 3 == 1 || (i >= 28 && i < 40); };
    for (size_t i = 0; i < kMost; ++i)
        if (value(i)) {
            pattern[i] = 'v';
            values[i / 16] = uint16_t(values[i / 16] | 1u << (i % 16));
        }
    auto reference = [&](const std::string& text, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const bool plain = c >= 32 && c != '<' && c != '&' && c != '"' && c != '\'';
            if (value(i) ? !plain : text[i] != pattern[i])
                return i;
        }
        return size;
    };
    auto check = [&](const std::string& text, size_t size, const std::string& what) {
        const size_t expected = reference(text, size);
        ASSERT_EQ(expected, px::PatternSame16(text.data(), pattern.data(), values.data(), size)) << what;
#if defined(PLAINXML_AVX2)
        if (px::kAvx2) {
            ASSERT_EQ(expected, px::PatternSame32(text.data(), pattern.data(), values.data(), size)) << what;
        }
#endif
    };
    const char others[] = {'x', 'n', 'v', ' ', '"', '\'', '&', '<', '>', '\0', '\x1f', '\x7f', '\x80', '\xff'};
    for (size_t size : {size_t(0), size_t(1), size_t(15), size_t(16), size_t(17), size_t(31), size_t(32), size_t(33),
                        size_t(47), size_t(63), size_t(64), size_t(65), size_t(100), size_t(480), size_t(511), kMost}) {
        // Past the size the text may hold anything: stop bytes only, or the
        // pattern's bytes with one stop byte soon after.
        std::string stops = pattern, soon = pattern;
        for (size_t i = size; i < stops.size(); ++i)
            stops[i] = '<';
        soon[size + 2] = '<';
        for (const std::string& same : {stops, soon}) {
            check(same, size, "the pattern's own bytes, size " + std::to_string(size));
            for (size_t at = 0; at < size; ++at)
                for (const char other : others) {
                    std::string text = same;
                    text[at] = other;
                    check(text, size,
                          std::to_string(int(other)) + " at " + std::to_string(at) + " of " + std::to_string(size));
                }
        }
    }
}

TEST(PlainXmlScanner, TagsLikeTheTagBeforeThemReadAsTagsAlone)
{
    const std::string first = "<t a=\"1\" name=\"abc\" id=\"1000001$1$0$0\" bb=\"\" longerName=\"x y\" c=\"-1\"/>";
    const std::string second = "<t a=\"2\" name=\"xyz\" id=\"1000042$1$0$0\" bb=\"\" longerName=\"z w\" c=\"77\"/>";
    const char others[] = {'x', ' ', '\t', '"', '\'', '&', '<', '>', '=', '/', '\0', '\x80'};
    for (const std::string& after : {std::string(70, ' '), std::string()})
        for (size_t at = 0; at <= second.size(); ++at)
            for (const char other : others) {
                std::string tag = second;
                if (at < tag.size())
                    tag[at] = other;
                else
                    tag = first;
                const std::string alone = Listed("<r>" + tag + "</r>" + after);
                const std::string both = Listed("<r>" + first + tag + "</r>" + after);
                if (alone == "refused") {
                    EXPECT_EQ("refused", both) << at << " " << int(other) << " " << tag;
                } else {
                    EXPECT_EQ(Listed("<r>" + first + "</r>") + (alone.empty() ? "" : "|" + alone), both)
                        << at << " " << int(other) << " " << tag;
                }
            }
}

// Tags of one name one after another, each read with the ones before it.
TEST(PlainXmlScanner, TagsAfterTagsOfTheirName)
{
    const std::string room(70, ' ');
    const struct {
        const char* name;
        std::string text;
        const char* tags;
    } cases[] = {
        {"values of the same lengths",
         "<r><t a=\"1\" bbbbbbbbbbbbbbbbbbbb=\"12\" c=\"xyz\"/><t a=\"2\" bbbbbbbbbbbbbbbbbbbb=\"34\" c=\"uvw\"/>"
         "<t a=\"3\" bbbbbbbbbbbbbbbbbbbb=\"56\" c=\"rst\"/></r>",
         "t a=1 bbbbbbbbbbbbbbbbbbbb=12 c=xyz|t a=2 bbbbbbbbbbbbbbbbbbbb=34 c=uvw|t a=3 bbbbbbbbbbbbbbbbbbbb=56 c=rst"},
        {"a value longer, then shorter",
         "<r><t a=\"1\" b=\"12\" c=\"xyz\"/><t a=\"2\" b=\"345\" c=\"uvw\"/><t a=\"3\" b=\"6\" c=\"rst\"/>"
         "<t a=\"4\" b=\"7\" c=\"opq\"/></r>",
         "t a=1 b=12 c=xyz|t a=2 b=345 c=uvw|t a=3 b=6 c=rst|t a=4 b=7 c=opq"},
        {"entities and the other quote at the places of plain bytes",
         "<r><t a=\"12345\" b=\"12\"/><t a=\"&amp;\" b=\"'x\"/><t a=\"1&lt;2\" b=\"12\"/><t a='1\"345' b=\"12\"/></r>",
         "t a=12345 b=12|t a=& b='x|t a=1<2 b=12|t a=1\"345 b=12"},
        {"a name of the same length in the place of one, then the first again",
         "<r><t a=\"1\" bb=\"2\"/><t a=\"3\" bc=\"4\"/><t a=\"5\" bb=\"6\"/><t a=\"7\" bb=\"8\"/></r>",
         "t a=1 bb=2|t a=3 bc=4|t a=5 bb=6|t a=7 bb=8"},
        {"a shorter name, then the first again",
         "<r><t a=\"1\" bb=\"2\"/><t a=\"3\" b=\"44\"/><t a=\"5\" bb=\"6\"/><t a=\"7\" bb=\"8\"/></r>",
         "t a=1 bb=2|t a=3 b=44|t a=5 bb=6|t a=7 bb=8"},
        {"a shorter name with an entity, then the first again",
         "<r><t a=\"1\" bb=\"2\"/><t a=\"3\" b=\"&lt;\"/><t a=\"5\" bb=\"6\"/></r>", "t a=1 bb=2|t a=3 b=<|t a=5 bb=6"},
        {"fewer and more attributes",
         "<r><t a=\"1\" b=\"2\" c=\"3\"/><t a=\"4\" b=\"5\"/><t a=\"6\" b=\"7\" c=\"8\"/><t a=\"9\" b=\"0\" c=\"1\"/>"
         "<t a=\"2\" b=\"3\" c=\"4\" d=\"5\"/></r>",
         "t a=1 b=2 c=3|t a=4 b=5|t a=6 b=7 c=8|t a=9 b=0 c=1|t a=2 b=3 c=4 d=5"},
        {"other spacing at the same length",
         "<r><t a=\"1\" b=\"2\"/><t\ta=\"3\" b=\"4\"/><t a=\"5\"\nb=\"6\"/><t a=\"7\" b=\"8\"/></r>",
         "t a=1 b=2|t a=3 b=4|t a=5 b=6|t a=7 b=8"},
        {"spaces around '=' in tags of the same lengths",
         "<r><t a=\"1\" b = \"2\"/><t a=\"3\" b = \"4\"/><t a=\"5\" b = \"6\"/></r>", "t a=1 b=2|t a=3 b=4|t a=5 b=6"},
        {"another tag between",
         "<r><t a=\"1\" b=\"2\"/><u a=\"1\" b=\"2\"/><t a=\"3\" b=\"4\"/><u a=\"5\" b=\"6\"/></r>",
         "t a=1 b=2|u a=1 b=2|t a=3 b=4|u a=5 b=6"},
        {"a tag after one with an entity",
         "<r><t a=\"1\" b=\"2\"/><t a=\"&lt;\" b=\"3\"/><t a=\"4\" b=\"5\"/><t a=\"6\" b=\"7\"/></r>",
         "t a=1 b=2|t a=< b=3|t a=4 b=5|t a=6 b=7"},
        {"values across sixteen-byte pieces",
         "<r><t a=\"123456789012345678\" b=\"1234567890123456789012345678901234\" c=\"1\"/><t a=\"abcdefghijklmnopqr\" "
         "b=\"abcdefghijklmnopqrstuvwxyzabcdefgh\" c=\"2\"/></r>",
         "t a=123456789012345678 b=1234567890123456789012345678901234 c=1|t a=abcdefghijklmnopqr "
         "b=abcdefghijklmnopqrstuvwxyzabcdefgh c=2"},
        {"a tag of more than 512 bytes",
         "<r><t a=\"" + std::string(600, 'x') + "\" b=\"1\"/><t a=\"" + std::string(600, 'y') + "\" b=\"2\"/></r>",
         nullptr},
    };
    for (const auto& c : cases)
        for (const std::string& after : {room, std::string()}) {
            const std::string expected =
                c.tags ? c.tags : "t a=" + std::string(600, 'x') + " b=1|t a=" + std::string(600, 'y') + " b=2";
            EXPECT_EQ(expected, Listed(c.text + after)) << c.name << (after.empty() ? "" : ", room after");
        }
}
