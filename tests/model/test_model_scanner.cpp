// Device runs read by the run scanner: what it takes it reads as pugixml's
// parse of the run does, and a document with such a run loads to the store
// one whole parse gives; what it refuses goes through pugixml and still
// loads (or fails) as one whole parse does.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "LargeOrg.h"
#include "OrgFixture.h"
#include "model/ZqoElemTree.h"
#include "model/ZqoRunScanner.h"
#include "model/ZqoSplitParse.h"

using namespace Zqo;
using fixture::Load;
using fixture::Save;
using largeorg::OneThread;
using largeorg::Org;
using largeorg::WholeParse;

namespace {

// Every element below root with its attributes, one line each, indented by depth.
void Dump(const ZqoElem& e, int depth, std::string& out)
{
    for (ZqoElem c = e.FirstChild(); c; c = c.Next()) {
        out += std::string(depth, ' ') + c.Name();
        for (const ZqoElemAttr* a = c.AttrBegin(); a != c.AttrEnd(); ++a) {
            EXPECT_EQ(strlen(a->name), a->nameSize) << a->name;
            out += std::string(" [") + a->name + "]=[" + a->value + "]";
        }
        out += "\n";
        Dump(c, depth + 1, out);
    }
}

// What a scanner looking at 16 or 32 bytes at a time reads of run, or "refused".
std::string ScannedBy(const std::string& run, bool wide)
{
    std::vector<char> copy(run.begin(), run.end());
    copy.resize(copy.size() + ZqoRunScanner::PADDING, '\0');
    ZqoRunScanner scanner(wide);
    if (!scanner.Scan(copy.data(), run.size()))
        return "refused";
    std::string out;
    Dump(scanner.Root(), 0, out);
    return out;
}

// What the scanner reads of run, or "refused": the same either way it looks.
std::string Scanned(const std::string& run)
{
    const std::string narrow = ScannedBy(run, false);
    if (ZqoRunScanner::WideWindowsAvailable()) {
        EXPECT_EQ(narrow, ScannedBy(run, true)) << run;
    }
    return narrow;
}

// What pugixml reads of run, parsed as the split parse parses one, or "fails".
std::string Parsed(const std::string& run)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(run.data(), run.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8))
        return "fails";
    ZqoElemTree tree;
    tree.Build(doc);
    std::string out;
    Dump(tree.Root(), 0, out);
    return out;
}

struct Case {
    const char* what;
    std::string run; // device elements, written out byte by byte
};

// A device whose attributes grow by one byte each, from empty to past 64
// bytes: their values (what 0) or their names (what 1), so that attributes
// begin and end at every place of a 64-byte stretch.
std::string Lengths(int what)
{
    std::string run = "<Device id=\"5030\"";
    for (int n = 0; n <= 70; ++n) {
        const std::string value(static_cast<size_t>(what ? 1 : n), 'v');
        const std::string name = what ? "n" + std::string(static_cast<size_t>(n), 'a') : "v" + std::to_string(n);
        run += " " + name + "=\"" + value + "\"";
    }
    return run + "><UnitNodes type=\"1\" index=\"0\"/></Device>";
}

// Device runs the scanner must read exactly as pugixml does. The texts sit
// in attributes the store keeps, so the loaded stores show them too.
const std::vector<Case>& TakenRuns()
{
    static const std::vector<Case> cases = {
        {"named entities", "<Device id=\"5001\" name=\"a&lt;b&gt;c&amp;d&quot;e&apos;f\" desc='&amp;amp;'/>"},
        {"decimal and hex references", "<Device id=\"5002\" name=\"&#65;&#x42;&#x6a;&#x6A;&#0065;&#x0000043;\" "
                                       "desc=\"&#233;&#xE9;&#x7FF;&#2048;\"/>"},
        {"references beyond the BMP", "<Device id=\"5003\" name=\"&#x1F600;&#128512;&#x10FFFF;\" desc=\"&#x20AC;\"/>"},
        {"references to controls", "<Device id=\"5004\" name=\"a&#9;b&#10;c&#13;&#10;d\"/>"},
        {"line ends in values", "<Device id=\"5005\" name=\"a\r\nb\rc\nd\" desc=\"\r\n\r\n\" user=\"x\r\"/>"},
        {"tabs in values", "<Device id=\"5006\" name=\"a\tb\t\" desc=\"\t\"/>"},
        {"line ends between elements and around attributes",
         "<Device\r\nid=\"5007\"\r\n\tname=\"n\"\r>\r\n\t<UnitNodes\ttype=\"1\"\nindex=\"0\">\r\n"
         "<Channel id=\"5007$1$0$1\"\r\nname=\"c\"/>\r\n</UnitNodes>\r\n</Device>\r\n"},
        {"quotes of both kinds", "<Device id='5008' name='say \"hi\"' desc=\"it's\" user='&apos;&quot;'/>"},
        {"empty values", "<Device id=\"5009\" name=\"\" desc='' port=\"\" status=''/>"},
        {"attributes out of the writer's order",
         "<Device status=\"1\" name=\"late\" port=\"81\" id=\"5010\" desc=\"d\" type=\"65538\" ip=\"192.0.2.1\">"
         "<UnitNodes subType=\"1\" channelnum=\"1\" index=\"0\" type=\"1\">"
         "<Channel channelType=\"1\" name=\"c\" id=\"5010$1$0$1\" cameraType=\"3\"/></UnitNodes></Device>"},
        {"repeated attributes keep the first",
         "<Device id=\"5011\" name=\"first\" name=\"second\" id=\"9999\"><UnitNodes type=\"1\" type=\"2\" index=\"0\" "
         "index=\"4\"><Channel id=\"5011$1$0$1\" id=\"x\" channelType=\"1\" channelType=\"2\" name=\"a\" "
         "name=\"b\"/></UnitNodes></Device>"},
        {"open and close forms",
         "<Device id=\"5012\"></Device><Device id=\"5013\"><UnitNodes type=\"1\" index=\"0\"></UnitNodes>"
         "<UnitNodes type=\"3\" index=\"1\"><Channel id=\"5013$3$1$1\"></Channel><Channel id=\"5013$3$1$2\"/>"
         "</UnitNodes></Device>"},
        {"spaces around '=' and before the tag's end",
         "<Device id = \"5014\"  name=\t'spaced' \n desc\r\n=\r\n\"d\" ><UnitNodes type=\"1\" index=\"0\" />"
         "</Device  >"},
        {"numbers the library reads its own way",
         "<Device id=\"5015\" port=\"-7\" status=\" 1\" proxyport=\"0x1F\" unitnum=\"+5\" devicePort=\"99999999999\" "
         "role=\"-2147483649\" serviceType=\"12a\"/>"},
        {"text between elements",
         "text &amp; more<Device id=\"5016\">inner &bogus; text<UnitNodes type=\"1\" index=\"0\">x > y"
         "<Channel id=\"5016$1$0$1\">chan</Channel></UnitNodes>tail</Device>after"},
        {"markup bytes inside values", "<Device id=\"5017\" name=\"a>b\" desc=\"c/>d\" user=\"&lt;e&gt;\"/>"},
        {"bytes beyond ASCII in values",
         "<Device id=\"5018\" name=\"caf\xC3\xA9 \xE2\x82\xAC\" desc=\"\xF0\x9F\x98\x80\"/>"},
        {"sort numbers of a channel",
         "<Device id=\"5019\"><UnitNodes type=\"1\" index=\"0\"><Channel id=\"5019$1$0$1\" channelType=\"1\">"
         "<sortInfo coding=\"0&#48;1\" sort=\"7\"/><other coding=\"002\" sort=\"3\"/>"
         "<sortInfo sort=\"9\" coding=\"001\"/></Channel></UnitNodes></Device>"},
        {"names with every name byte",
         "<Dev_ice.x-1:y id=\"5020\" a.b-c_d:e9=\"v\"><Unit-Nodes type=\"1\" index=\"0\"/></Dev_ice.x-1:y>"},
        {"long values and names", "<Device id=\"5021\" name=\"" + std::string(300, 'n') + "&amp;" +
                                      std::string(40, 'm') + "\" deviceLocPliceStation=\"s\" devMaintainerPh=\"p\" x" +
                                      std::string(100, 'y') + "=\"z\"/>"},
        {"values of every length up to past 64 bytes, one after the other", Lengths(0)},
        {"names of every length up to past 64 bytes, one after the other", Lengths(1)},
        {"plain values beside values to decode", "<Device id=\"5022\" name=\"" + std::string(50, 'a') +
                                                     "&amp;b\" desc=\"" + std::string(58, 'c') +
                                                     "\td\" user=\"e\" password=\"f\r\ng\" regid=\"&#65;\" ip=\"h\"/>"},
        {"double quotes inside single-quoted values",
         "<Device id='5023' name='a=\"b' desc=\"c\" user='\" x=\"' ip=\"d\" manufacturer='=\"\"'/>"},
        {"attributes spaced otherwise than by one space",
         "<Device  id=\"5024\"  name=\"a\"\tdesc=\"b\"\n user=\"c\" ip =\"d\" port= \"1\"\r\n/>"},
    };
    return cases;
}

// Device runs the scanner must leave to pugixml: whether pugixml takes them
// or not, the load ends as one whole parse ends.
const std::vector<Case>& RefusedRuns()
{
    static const std::vector<Case> cases = {
        {"comment", "<Device id=\"5101\"><!-- note --></Device>"},
        {"processing instruction", "<Device id=\"5102\"><?pi x?></Device>"},
        {"CDATA", "<Device id=\"5103\"><![CDATA[<x>]]></Device>"},
        {"document type", "<!DOCTYPE x><Device id=\"5104\"/>"},
        {"unknown entity", "<Device id=\"5105\" name=\"&nbsp;\"/>"},
        {"bare ampersand", "<Device id=\"5106\" name=\"a & b\"/>"},
        {"entity without ';'", "<Device id=\"5107\" name=\"&amp\"/>"},
        {"reference to zero", "<Device id=\"5108\" name=\"a&#0;b\"/>"},
        {"reference to a surrogate", "<Device id=\"5109\" name=\"&#xD800;\"/>"},
        {"reference beyond Unicode", "<Device id=\"5110\" name=\"&#x110000;\"/>"},
        {"huge reference", "<Device id=\"5111\" name=\"&#99999999999999999999;\"/>"},
        {"capital X reference", "<Device id=\"5112\" name=\"&#X41;\"/>"},
        {"empty reference", "<Device id=\"5113\" name=\"&#;&#x;\"/>"},
        {"name beyond ASCII", "<D\xC3\xA9vice id=\"5114\"/>"},
        {"attribute name beyond ASCII", "<Device id=\"5115\" n\xC3\xA4me=\"x\"/>"},
        {"never closed", "<Device id=\"5116\">"},
        {"mismatched end tag", "<Device id=\"5117\"></Devic>"},
        {"longer end tag", "<Device id=\"5118\"></Devices>"},
        {"end tag with nothing open", "</Device>"},
        {"attribute without a value", "<Device id=\"5119\" name/>"},
        {"attribute without quotes", "<Device id=5120/>"},
        {"attributes without a space between", "<Device id=\"5121\"name=\"x\"/>"},
        {"space after '<'", "< Device id=\"5122\"/>"},
        {"'/' not before '>'", "<Device id=\"5123\" / >"},
        {"unterminated value", "<Device id=\"5124\" name=\"x/>"},
        {"'<' then a digit", "<1Device id=\"5125\"/>"},
        {"attribute name with a byte no name has", "<Device id=\"5126\" na$me=\"x\" desc=\"y\"/>"},
        {"attribute name ending in a quote", "<Device id=\"5127\" name'=\"x\"/>"},
        {"value without '=' before it", "<Device id=\"5128\" name \"x\"/>"},
        {"value after another byte than '='", "<Device id=\"5129\" name/\"x\"/>"},
        {"'/' between attributes", "<Device id=\"5130\"/name=\"x\"/>"},
        {"'=' and a value without a name", "<Device id=\"5131\" =\"x\"/>"},
    };
    return cases;
}

// A document of devices large enough to be read run by run, with run among them.
std::string WithRun(const std::string& run)
{
    const std::string text = Org(3000, "\n" + run + "\n", 1500);
    ZqoSplitParse split;
    EXPECT_TRUE(split.ParseOuter(text.data(), text.size()));
    return text;
}

} // namespace

TEST(RunScanner, TakesWhatItReadsAsTheLibraryDoes)
{
    for (const Case& c : TakenRuns()) {
        const std::string parsed = Parsed(c.run);
        ASSERT_NE("fails", parsed) << c.what;
        EXPECT_EQ(parsed, Scanned(c.run)) << c.what;
    }
}

TEST(RunScanner, DecodesValuesByteForByte)
{
    // Spelled out once more without the library: a fault both share shows here.
    struct Expect {
        std::string run, dump;
    } cases[] = {
        {"<D a=\"&lt;&gt;&amp;&quot;&apos;\"/>", "D [a]=[<>&\"']\n"},
        {"<D a=\"&#65;&#x42;&#xe9;&#x20AC;&#x1F600;\"/>", "D [a]=[AB\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80]\n"},
        {"<D a=\"1\r\n2\r3\n4\t5\"/>", "D [a]=[1 2 3 4 5]\n"},
        {"<D a=\"&#13;&#10;&#9;\"/>", "D [a]=[\r\n\t]\n"},
        {"<D a='\"' b=\"'\" c=\"\"/>", "D [a]=[\"] [b]=['] [c]=[]\n"},
        {"<D>\r\n <E x = 'y' />\r\n</D >", "D\n E [x]=[y]\n"},
        {"<D a=\"1\" b='=\"2' c=\"3\"/>", "D [a]=[1] [b]=[=\"2] [c]=[3]\n"},
        {"<D a='x=\"y' b=\"&amp;\"  c=\"4\"\td=\"\"/>", "D [a]=[x=\"y] [b]=[&] [c]=[4] [d]=[]\n"},
        {"<D a=\"" + std::string(62, 'p') + "\" b=\"q\" c=\"" + std::string(70, 'r') + "\"/>",
         "D [a]=[" + std::string(62, 'p') + "] [b]=[q] [c]=[" + std::string(70, 'r') + "]\n"},
    };
    for (const Expect& c : cases)
        EXPECT_EQ(c.dump, Scanned(c.run)) << c.run;
}

TEST(RunScanner, RefusesWhatItIsNotSureOf)
{
    for (const Case& c : RefusedRuns())
        EXPECT_EQ("refused", Scanned(c.run)) << c.what;
    // A zero byte ends the text for the library; the scanner refuses it.
    EXPECT_EQ("refused", Scanned(std::string("<Device id=\"1\"/>\0<Device id=\"2\"/>", 33)));
    EXPECT_EQ("refused", Scanned(std::string("<Device id=\"1\" name=\"a\0b\"/>", 27)));
}

TEST(RunScanner, TakenRunsLoadAsOneWholeParse)
{
    OneThread one;
    for (const Case& c : TakenRuns()) {
        const std::string text = WithRun(c.run);
        int whole = -1;
        const std::string expected = WholeParse(text, &whole);
        ASSERT_EQ(0, whole) << c.what;
        DGroupParser p;
        ASSERT_EQ(0, Load(p, text)) << c.what;
        EXPECT_TRUE(expected == Save(p)) << c.what;
    }
}

TEST(RunScanner, RefusedRunsLoadOrFailAsOneWholeParse)
{
    OneThread one;
    for (const Case& c : RefusedRuns()) {
        const std::string text = WithRun(c.run);
        int whole = 0;
        const std::string expected = WholeParse(text, &whole);
        DGroupParser empty;
        const std::string none = Save(empty);
        EXPECT_EQ(whole, Load(empty, text)) << c.what;
        EXPECT_TRUE((whole == 0 ? expected : none) == Save(empty)) << c.what;
        if (whole == 0)
            continue;
        // A failed load takes back the runs read before the fault.
        DGroupParser p;
        ASSERT_EQ(0, Load(p, fixture::kOrgDoc));
        const std::string before = Save(p);
        EXPECT_EQ(whole, Load(p, text)) << c.what;
        EXPECT_TRUE(before == Save(p)) << c.what;
    }
}

TEST(RunScanner, SplitRunsAreScannedOrParsedInTurn)
{
    // Every run of a document goes to read once, in order, whichever reads it.
    const std::string texts[] = {Org(3000), WithRun("<Device id=\"5201\"><!-- c --></Device>")};
    for (const std::string& text : texts) {
        ZqoSplitParse split;
        ASSERT_TRUE(split.ParseOuter(text.data(), text.size()));
        std::string scanned;
        ASSERT_TRUE(split.ScanRuns([&](const ZqoElem& run) { Dump(run, 0, scanned); }));
        std::string parsed;
        ZqoSplitParse again;
        ASSERT_TRUE(again.ParseOuter(text.data(), text.size()));
        ASSERT_TRUE(again.ReadRuns([&](pugi::xml_node run) {
            ZqoElemTree tree;
            tree.Build(run);
            Dump(tree.Root(), 0, parsed);
        }));
        EXPECT_EQ(parsed, scanned);
    }
}
