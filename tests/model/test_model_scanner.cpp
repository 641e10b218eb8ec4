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

// The elements below node, one line each, as the store's flat tree holds them.
std::string Dumped(const pugi::xml_node& node)
{
    ZqoElemTree tree;
    tree.Build(node);
    std::string out;
    Dump(tree.Root(), 0, out);
    return out;
}

// What pugixml reads of run, parsed as the split parse parses one, or "fails".
std::string Parsed(const std::string& run)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(run.data(), run.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8))
        return "fails";
    return Dumped(doc);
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

// Devices whose first value grows by one byte each, from empty to past 64
// bytes, ended by each byte that may follow a value: values end at every
// place of a 64-byte stretch with a space, '/', '>', a tab or a line end after.
std::string Endings()
{
    static const char* const kAfter[] = {"/>",          "></Device>",     " b=\"x\"/>", "\tb=\"x\"/>",
                                         "\nb=\"x\"/>", "\r\nb=\"x\" />", " />"};
    std::string run;
    for (int n = 0; n <= 70; ++n)
        for (const char* after : kAfter)
            run += "<Device id=\"" + std::to_string(n) + "\" a=\"" + std::string(static_cast<size_t>(n), 'v') + "\"" +
                   after + "\n";
    return run;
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
        {"values of every length ended by every byte that may follow one", Endings()},
        {"names of every length up to past 64 bytes, one after the other", Lengths(1)},
        {"plain values beside values to decode", "<Device id=\"5022\" name=\"" + std::string(50, 'a') +
                                                     "&amp;b\" desc=\"" + std::string(58, 'c') +
                                                     "\td\" user=\"e\" password=\"f\r\ng\" regid=\"&#65;\" ip=\"h\"/>"},
        {"double quotes inside single-quoted values",
         "<Device id='5023' name='a=\"b' desc=\"c\" user='\" x=\"' ip=\"d\" manufacturer='=\"\"'/>"},
        {"the shortest attributes, a dozen to 64 bytes and hundreds to an element",
         [] {
             std::string run = "<Device id=\"5025\"";
             for (int n = 0; n < 300; ++n)
                 run += n % 2 ? " a=\"\"" : " b=\"1\"";
             return run + "/><Device id=\"5026\" c=\"\" d=\"\"></Device>";
         }()},
        {"texts the store keeps of every length from empty to past 16 bytes, read again longer and shorter",
         [] {
             std::string run;
             for (int pass = 0; pass < 2; ++pass)
                 for (int n = 0; n <= 20; ++n) {
                     const std::string id = std::to_string(7000 + n), a(static_cast<size_t>(pass ? 20 - n : n), 'a'),
                                       b(static_cast<size_t>(pass ? n : 20 - n), 'b');
                     run += "<Device id=\"" + id + "\" name=\"" + a + "\" ip=\"" + b + "\" user=\"" + a +
                            "&amp;\"><UnitNodes type=\"1\" index=\"0\"><Channel id=\"" + id + "$1$0$1\" name=\"" + b +
                            "\" desc=\"" + a + "\" latitude=\"" + b + "\" longitude=\"" + a +
                            "\" channelType=\"1\"/></UnitNodes></Device>\n";
                 }
             return run;
         }()},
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

// A load of text that fails with whole leaves a loaded store as it was
// (it takes back the runs read before the fault).
void ExpectFailedLoadKeepsTheStore(const std::string& text, int whole, const std::string& what)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, fixture::kOrgDoc));
    const std::string before = Save(p);
    EXPECT_EQ(whole, Load(p, text)) << what;
    EXPECT_TRUE(before == Save(p)) << what;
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
    // A value ended at every place of a 64-byte stretch by a byte no value
    // may have after it, or by the run's end.
    for (int n = 0; n <= 70; ++n) {
        const std::string open = "<Device id=\"1\" a=\"" + std::string(static_cast<size_t>(n), 'v');
        for (const std::string& run : {open + "\"b=\"x\"/>", open + "\"?/>", open + "\"", open, open + "\" b=\"x\""})
            EXPECT_EQ("refused", Scanned(run)) << run;
    }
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
        if (whole != 0)
            ExpectFailedLoadKeepsTheStore(text, whole, c.what);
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

namespace {

// The text around the device part of a large document, written out byte by
// byte: head from the declaration to the device table's start tag, tail
// from its end tag on.
struct Outer {
    const char* what;
    std::string head, tail;
    bool streamed = true; // the device part is read run by run
};

std::string WithOuter(const Outer& c)
{
    std::string s = std::string(largeorg::kDecl) + c.head + "\t<Devices MaxDevID=\"4000\">\n";
    for (int d = 0; d < 3000; ++d)
        s += largeorg::Device(1000 + d);
    return s + "\t</Devices>\n" + c.tail;
}

const char* kRights = "\t<ChannelRight>\n\t\t<Right id=\"1007\" right=\"111\"/>\n"
                      "\t\t<Right id=\"1008$1$0$2\" right=\"1\"/>\n\t\t<Right id=\"77\" right=\"1\"/>\n"
                      "\t</ChannelRight>\n</Organization>\n";

// Outer texts the scanner reads: every tree, member, value and right the
// store keeps is in them.
const std::vector<Outer>& TakenOuters()
{
    static const std::vector<Outer> cases = {
        {"two trees in the writer's form",
         "<Organization>\n\t<Department coding=\"001\" name=\"HQ\" modifytime=\"1700000000\" MaxDepID=\"2\" sn=\"S\" "
         "memo=\"m\" deptype=\"1\" depsort=\"3\" isPlatform=\"1\" chargebooth=\"4\" orgExtType=\"7\">\n"
         "\t\t<Device id=\"1000\"/>\n\t\t<Device id=\"1007\"/>\n"
         "\t\t<Channel id=\"1000$1$0$2\" optPrePoint=\"4\" sort=\"9\"/>\n\t\t<Channel id=\"1000$1$0$1\" sort=\"6\"/>\n"
         "\t\t<Customer type=\"2\" address=\"Main St\" node_code=\"C1\" login_name=\"cu\"/>\n"
         "\t\t<Department coding=\"001001\" name=\"East\">\n\t\t\t<Device id=\"1014\"/>\n"
         "\t\t\t<Net type=\"5\" address=\"Net St\" node_code=\"N9\" urgent_phone=\"555\"/>\n"
         "\t\t</Department>\n\t</Department>\n"
         "\t<Department coding=\"002\" name=\"Second\">\n\t\t<Device id=\"1000\"/>\n"
         "\t\t<Department coding=\"002001\" name=\"S1\"><Device id=\"1021\"/></Department>\n\t</Department>\n",
         kRights},
        {"texts to decode",
         "<Organization><Department coding=\"001\" name=\"R&amp;D &#x4E2D;&#20013;\" memo=\"a&lt;b&gt;\" "
         "sn=\"tab\there\" modifytime=\"x\r\ny\"><Customer address='say \"hi\"' node_code=\"&#65;\"/>"
         "<Department coding=\"001001\" name=\"it&apos;s\"/></Department>\n",
         kRights},
        {"members out of order and repeated",
         "<Organization><Department coding=\"001\"><Device id=\"1021\"/><Device id=\"1000\"/><Device id=\"1021\"/>"
         "<Channel id=\"1021$1$0$2\"/><Channel id=\"1000$1$0$1\" optPrePoint=\"3\"/><Channel id=\"1021$1$0$2\"/>"
         "<Channel id=\"1021$1$0$10\"/><Channel id=\"1021$1$0$9\"/></Department>\n",
         kRights},
        {"spaced otherwise, single quotes, open and close forms",
         "<Organization >\r\n<Department\r\ncoding = '001'\tname=\"Sp\"  ><Device id='1000'></Device>"
         "<Channel\nid=\"1000$1$0$1\"\nsort = \"2\" ></Channel><Department coding=\"001001\"></Department  >"
         "</Department >\r\n",
         "<ChannelRight ><Right id='1007' right='101' ></Right></ChannelRight></Organization >\r\n"},
        {"elements and text around the organisation",
         "<Extra a=\"1\"/>text<Organization><Department coding=\"001\" name=\"HQ\"><Device id=\"1000\"/>"
         "</Department>\n",
         "</Organization>\n<Tail/>\n"},
        {"members without ids and a department without a code",
         "<Organization><Department coding=\"001\"><Device/><Channel sort=\"3\"/><Department name=\"none\"/>"
         "<Device ident=\"1099\" id=\"1021\"/><Channel identity=\"1099$1$0$1\" id=\"1021$1$0$2\"/>"
         "<Department coding=\"001002\" name=\"Two\"><Device id=\"1000\"/></Department></Department>\n",
         "<ChannelRight><Right right=\"1\"/><Right id=\"1000\"/></ChannelRight></Organization>\n"},
        {"children whose names begin as the member names do, or stop short of them",
         "<Organization><Department coding=\"001\"><DeviceS id=\"1021\"/><Device id=\"1000\"/>"
         "<DeviceX id=\"1007\"/><Devic id=\"1014\"/><Channels id=\"1021$1$0$2\"/><Channe id=\"1000$1$0$2\"/>"
         "<Channel id=\"1000$1$0$1\"/><Departments coding=\"001009\"/><Departmen coding=\"001008\"/>"
         "<Department coding=\"001001\" name=\"East\"><Device id=\"1021\"/></Department></Department>\n",
         kRights},
        {"no rights, attributes on the device table",
         "<Organization><Department coding=\"001\"><Device id=\"1000\"/></Department>\n", "</Organization>\n"},
    };
    return cases;
}

// Outer texts left to pugixml: the scanner refuses them, or the device
// table is not where the split looked for it. Malformed ones fail.
const std::vector<Outer>& OtherOuters()
{
    static const std::vector<Outer> cases = {
        {"comment", "<Organization><Department coding=\"001\"><!-- c --><Device id=\"1000\"/></Department>\n", kRights},
        {"processing instruction", "<Organization><?pi x?><Department coding=\"001\" name=\"P\"/>\n", kRights},
        {"CDATA", "<Organization><Department coding=\"001\"><![CDATA[<x>]]></Department>\n", kRights},
        {"document type", "<!DOCTYPE Organization><Organization><Department coding=\"001\"/>\n", kRights},
        {"unknown entity", "<Organization><Department coding=\"001\" name=\"a&nbsp;b\"/>\n", kRights},
        {"comment in the rights", "<Organization><Department coding=\"001\"/>\n",
         "<ChannelRight><!-- r --><Right id=\"1007\" right=\"1\"/></ChannelRight></Organization>\n"},
        {"device table inside a department", "<Organization><Department coding=\"001\"><Device id=\"1000\"/>\n",
         "</Department></Organization>\n", false},
        {"device table outside the organisation", "<Organization><Department coding=\"001\"/></Organization>\n", "\n",
         false},
        {"department never closed", "<Organization><Department coding=\"001\"><Department coding=\"001001\">\n",
         kRights, false},
        {"mismatched end tag", "<Organization><Department coding=\"001\"></Departmen>\n", kRights, false},
        {"attribute without quotes", "<Organization><Department coding=001/>\n", kRights, false},
        {"rights never closed", "<Organization><Department coding=\"001\"/>\n",
         "<ChannelRight><Right id=\"1007\" right=\"1\"></ChannelRight></Organization>\n", false},
        {"end tag with nothing open", "<Organization><Department coding=\"001\"/>\n",
         "</Organization></Organization>\n", false},
        {"zero byte", std::string("<Organization><Department coding=\"001\" name=\"a\0b\"/>\n", 52), kRights, false},
    };
    return cases;
}

// What a store holds beyond what it writes: both trees, department values,
// sort numbers, the depth cut and the device ids.
std::string Facts(DGroupParser& p)
{
    std::string out;
    auto dep = [&](const char* code) {
        DepInfo d;
        if (p.GetDepInfo(code, d) == 0)
            out += std::string(code) + ": " + d.strName.str() + "|" + d.strModifyTime.str() + "|" + d.strSn.str() +
                   "|" + d.strMemo.str() + "|" + std::to_string(d.nDepType) + "|" + std::to_string(d.nDepSort) + "|" +
                   std::to_string(d.nChargeBooth) + "|" + std::to_string(d.nOrgExtType) + "\n";
        DepCustomerInfo cu;
        if (p.GetDepCustomer(code, cu) == 0)
            out += "  customer " + std::to_string(cu.type) + "|" + cu.address.str() + "|" + cu.node_code.str() + "|" +
                   cu.login_name.str() + "\n";
        DepNetInfo net;
        if (p.GetDepNet(code, net) == 0)
            out += "  net " + std::to_string(net.type) + "|" + net.address.str() + "|" + net.node_code.str() + "|" +
                   net.urgent_phone.str() + "\n";
        for (const char* chnl : {"1000$1$0$1", "1000$1$0$2", "", "1021$1$0$2"}) {
            int pre = 0, sort = 0;
            if (p.GetChnlSortInfo(code, chnl, pre, sort) == 0)
                out += std::string("  sort ") + chnl + " " + std::to_string(pre) + " " + std::to_string(sort) + "\n";
        }
        DepInfo d2;
        if (p.GetDepInfo2(code, d2) == 0)
            out += std::string("  second ") + d2.strName.str() + " " + std::to_string(p.GetDepChildCount2(code, 0)) +
                   " " + std::to_string(p.GetDepChildCount2(code, 1)) + "\n";
    };
    for (const char* code : {"001", "001001", "001002", "002", "002001"})
        dep(code);
    out += "second tree " + std::to_string(p.IsSecondTreeLoaded()) + "\n";
    const DepthCut cut = p.GetDepthCut();
    out += "cut " + std::to_string(cut.departments) + " " + cut.firstCode + "\n";
    const int n = p.GetDevIdCount();
    std::vector<qbx::DStr> ids(static_cast<size_t>(n > 0 ? n : 0));
    p.GetDevIdList(ids.data(), n);
    out += "ids";
    for (const qbx::DStr& id : ids)
        out += " " + id.str();
    return out + "\n";
}

// What pugixml reads of text, with the device table left empty, or "fails".
std::string ParsedOuter(const std::string& text)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size()))
        return "fails";
    pugi::xml_node devices = doc.child("Organization").child("Devices");
    while (devices.first_child())
        devices.remove_child(devices.first_child());
    return Dumped(doc);
}

// The store and the facts of text loaded on one thread (each run in turn)
// and on several (pugixml parses the text around the device part).
struct Loaded {
    int result;
    std::string saved, facts;
};

Loaded LoadOn(bool oneThread, const std::string& text, int forceRoot = 0)
{
    Zqo::SetLoadThreadLimit(oneThread ? 1 : 4);
    DGroupParser p;
    Loaded l{Load(p, text, forceRoot), Save(p), Facts(p)};
    Zqo::SetLoadThreadLimit(0);
    return l;
}

} // namespace

TEST(RunScanner, OuterTextReadsAsTheLibraryReadsIt)
{
    for (const Outer& c : TakenOuters()) {
        const std::string text = WithOuter(c);
        ZqoSplitParse split;
        ASSERT_TRUE(split.ScanOuter(text.data(), text.size())) << c.what;
        EXPECT_TRUE(split.OuterScanned()) << c.what;
        std::string scanned;
        Dump(split.OuterRoot(), 0, scanned);
        EXPECT_EQ(ParsedOuter(text), scanned) << c.what;
    }
    for (const Outer& c : OtherOuters()) {
        const std::string text = WithOuter(c);
        ZqoSplitParse split;
        ASSERT_EQ(c.streamed, split.ScanOuter(text.data(), text.size())) << c.what;
        if (!c.streamed)
            continue;
        EXPECT_FALSE(split.OuterScanned()) << c.what;
        std::string parsed;
        Dump(split.OuterRoot(), 0, parsed);
        EXPECT_EQ(ParsedOuter(text), parsed) << c.what;
    }
}

TEST(RunScanner, OuterTextLoadsAsOneWholeParse)
{
    for (const Outer& c : TakenOuters()) {
        const std::string text = WithOuter(c);
        int whole = -1;
        const std::string expected = WholeParse(text, &whole);
        ASSERT_EQ(0, whole) << c.what;
        const Loaded one = LoadOn(true, text), many = LoadOn(false, text);
        ASSERT_EQ(0, one.result) << c.what;
        EXPECT_TRUE(expected == one.saved) << c.what;
        EXPECT_EQ(many.facts, one.facts) << c.what;
    }
}

TEST(RunScanner, OtherOuterTextLoadsOrFailsAsOneWholeParse)
{
    OneThread one;
    for (const Outer& c : OtherOuters()) {
        const std::string text = WithOuter(c);
        int whole = 0;
        const std::string expected = WholeParse(text, &whole);
        DGroupParser p;
        EXPECT_EQ(whole, Load(p, text)) << c.what;
        if (whole == 0) {
            EXPECT_TRUE(expected == Save(p)) << c.what;
            continue;
        }
        ExpectFailedLoadKeepsTheStore(text, whole, c.what);
    }
}

TEST(RunScanner, OuterValuesByteForByte)
{
    // Spelled out once more without the library.
    const Loaded l = LoadOn(true, WithOuter(TakenOuters()[1]));
    ASSERT_EQ(0, l.result);
    EXPECT_NE(std::string::npos, l.facts.find("001: R&D \xE4\xB8\xAD\xE4\xB8\xAD|x y|tab here|a<b>|0|0|0|0\n"
                                              "  customer 0|say \"hi\"|A|\n"))
        << l.facts;
    EXPECT_NE(std::string::npos, l.facts.find("001001: it's|")) << l.facts;
    const Loaded first = LoadOn(true, WithOuter(TakenOuters()[0]));
    EXPECT_NE(std::string::npos, first.facts.find("  sort 1000$1$0$1 -1 6\n  sort 1000$1$0$2 4 9\n")) << first.facts;
    EXPECT_NE(std::string::npos, first.facts.find("  second Second 1 1\n")) << first.facts;
    EXPECT_NE(std::string::npos, first.facts.find("ids 1000 1007 1014\n")) << first.facts;
    EXPECT_NE(std::string::npos, first.saved.find("<Devices MaxDevID=\"4000\">")) << first.saved.substr(0, 300);
    // Members are named by "id" alone, not by a longer name that starts so.
    const Loaded ids = LoadOn(true, WithOuter(TakenOuters()[5]));
    EXPECT_NE(std::string::npos, ids.facts.find("ids 1000 1021\n")) << ids.facts;
}

TEST(RunScanner, OuterRootCodeAndDepthCut)
{
    // The first department filed as "001" whatever its code.
    const Outer forced{"root coded otherwise",
                       "<Organization><Department coding=\"009\" name=\"Nine\"><Department coding=\"009001\"/>"
                       "<Device id=\"1000\"/></Department>\n",
                       kRights};
    const Loaded one = LoadOn(true, WithOuter(forced), 1), many = LoadOn(false, WithOuter(forced), 1);
    ASSERT_EQ(0, one.result);
    EXPECT_EQ(many.saved, one.saved);
    EXPECT_NE(std::string::npos, one.facts.find("001: Nine|")) << one.facts;

    // Departments nested deeper than the trees keep are counted.
    std::string deep = "<Organization><Department coding=\"001\">";
    for (int i = 0; i < 300; ++i)
        deep += "<Department coding=\"d" + std::to_string(i) + "\">";
    for (int i = 0; i < 300; ++i)
        deep += "</Department>";
    const Outer nested{"300 levels", deep + "</Department>\n", kRights};
    const Loaded cutOne = LoadOn(true, WithOuter(nested)), cutMany = LoadOn(false, WithOuter(nested));
    ASSERT_EQ(0, cutOne.result);
    EXPECT_NE(std::string::npos, cutOne.facts.find("cut 44 d256\n")) << cutOne.facts;
    EXPECT_EQ(cutMany.facts, cutOne.facts);
}
