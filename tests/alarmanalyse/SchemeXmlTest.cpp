// The scheme XML against texts written out by hand, and read again by Python's xml.etree.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "components/AlarmAnalyse/SchemeTextReader.h"
#include "components/AlarmAnalyse/XMLAlarmParser.h"
#include "qbx/DXml.h"
#include "tests/alarmanalyse/XmlCheck.h"

namespace {

std::string Print(AlarmSchemeData& d, int mask = ALARM_SECTION_ALL)
{
    std::string text;
    EXPECT_TRUE(XMLAlarmParser::Print(&d, mask, text));
    return text;
}

int Parse(AlarmSchemeData& d, const std::string& text)
{
    return XMLAlarmParser(&d).ParseBuffer(text.data(), int(text.size()), false);
}

// Sections in reverse order, times in short form.
const char kReversed[] =
    "<?xml version=\"1.0\"?>"
    "<Alarm>"
    "<AlarmEnable schemeID=\"7\" ruleID=\"2\" toDomain=\"\">"
    "<Sound><AlarmSound soundfile=\"a.wav\"/></Sound>"
    "<Object><Department coding=\"001\"/><Device id=\"1000001\"><Channel num=\"2\"/>"
    "<Input num=\"1\"/></Device></Object>"
    "<Type><AlarmType type=\"3\" baseType=\"3\"/><AlarmType type=\"1\" baseType=\"1,2\"/></Type>"
    "</AlarmEnable>"
    "<AlarmLink schemeID=\"7\" ruleID=\"0\" toDomain=\"\"><Todo><![CDATA[<AlarmConfig/>]]></Todo></AlarmLink>"
    "<AlarmPeriod schemeID=\"7\" toDomain=\"\"><Time id=\"0\"><BeginTime>8:5:0</BeginTime>"
    "<EndTime>23:59:59</EndTime><AlarmGrade>2</AlarmGrade></Time></AlarmPeriod>"
    "<AlarmMetadata schemeID=\"7\" templateID=\"4294967295\" toDomain=\"\" schemeName=\"Night &amp; day\" "
    "configType=\"0\"><Other><![CDATA[guards]]></Other></AlarmMetadata>"
    "</Alarm>";

const char kReversedPrinted[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                "<Alarm>\n"
                                "\t<AlarmMetadata schemeID=\"7\" templateID=\"4294967295\" toDomain=\"\" "
                                "schemeName=\"Night &amp; day\" configType=\"0\">\n"
                                "\t\t<Other><![CDATA[guards]]></Other>\n"
                                "\t</AlarmMetadata>\n"
                                "\t<AlarmPeriod schemeID=\"7\" toDomain=\"\">\n"
                                "\t\t<Time id=\"0\">\n"
                                "\t\t\t<BeginTime>08:05:00</BeginTime>\n"
                                "\t\t\t<EndTime>23:59:59</EndTime>\n"
                                "\t\t\t<AlarmGrade>2</AlarmGrade>\n"
                                "\t\t</Time>\n"
                                "\t</AlarmPeriod>\n"
                                "\t<AlarmLink schemeID=\"7\" ruleID=\"0\" toDomain=\"\">\n"
                                "\t\t<Todo><![CDATA[<AlarmConfig/>]]></Todo>\n"
                                "\t</AlarmLink>\n"
                                "\t<AlarmEnable schemeID=\"7\" ruleID=\"2\" toDomain=\"\">\n"
                                "\t\t<Type>\n"
                                "\t\t\t<AlarmType type=\"1\" baseType=\"1,2\" />\n"
                                "\t\t\t<AlarmType type=\"3\" baseType=\"3\" />\n"
                                "\t\t</Type>\n"
                                "\t\t<Object>\n"
                                "\t\t\t<Device id=\"1000001\">\n"
                                "\t\t\t\t<Input num=\"1\" />\n"
                                "\t\t\t\t<Channel num=\"2\" />\n"
                                "\t\t\t</Device>\n"
                                "\t\t\t<Department coding=\"001\" />\n"
                                "\t\t</Object>\n"
                                "\t\t<Sound>\n"
                                "\t\t\t<AlarmSound soundfile=\"a.wav\" />\n"
                                "\t\t</Sound>\n"
                                "\t</AlarmEnable>\n"
                                "</Alarm>\n";

// What the alarm server's session sends after each login.
const char kSdkEmptyScheme[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Alarm />\n";

// Texts made from seed by changing 1 to edits bytes in [from, from + span) to
// bytes of the set, 3000 times: where the quick reader takes one, the tree
// reader must read the same. The number taken; -1 at the first that differs.
int QuickTakesReadAsTheTree(const std::string& seed, const char* set, size_t setSize, uint32_t state, size_t from,
                            size_t span, int edits)
{
    auto next = [&state] { return state = state * 1103515245u + 12345u; };
    int taken = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        for (int k = 0; k < 1 + round % edits; ++k)
            text[from + (next() >> 8) % span] = set[(next() >> 8) % setSize];
        AlarmSchemeData quick, tree;
        if (!SchemeTextReader(text.data(), text.size()).Read(quick))
            continue;
        ++taken;
        if (XMLAlarmParser::ParseTree(&tree, text.data(), int(text.size()), false) != 0 ||
            Print(tree) != Print(quick)) {
            ADD_FAILURE() << "the readers differ on " << text;
            return -1;
        }
    }
    return taken;
}

} // namespace

TEST(SchemeXml, SectionsPrintInFixedOrderByteForByte)
{
    AlarmSchemeData d;
    ASSERT_EQ(0, Parse(d, kReversed));
    ASSERT_EQ(1u, d.Metadata().size());
    EXPECT_EQ(-1, d.Metadata()[0]->templateId);
    EXPECT_EQ("Night & day", d.Metadata()[0]->schemeName);
    const AlarmPeriodTime& t = d.Periods()[0]->TimeAt(0);
    EXPECT_EQ(8, t.beginHour);
    EXPECT_EQ(5, t.beginMinute);
    EXPECT_EQ(0, t.beginSecond);
    std::string printed = Print(d);
    EXPECT_EQ(kReversedPrinted, printed);
    EXPECT_EQ("Alarm\n"
              "AlarmMetadata schemeID=7 templateID=4294967295 toDomain= schemeName=Night & day configType=0\n"
              "Other|guards|\n"
              "AlarmPeriod schemeID=7 toDomain=\n"
              "Time id=0\n"
              "BeginTime|08:05:00|\n"
              "EndTime|23:59:59|\n"
              "AlarmGrade|2|\n"
              "AlarmLink schemeID=7 ruleID=0 toDomain=\n"
              "Todo|<AlarmConfig/>|\n"
              "AlarmEnable schemeID=7 ruleID=2 toDomain=\n"
              "Type\n"
              "AlarmType type=1 baseType=1,2\n"
              "AlarmType type=3 baseType=3\n"
              "Object\n"
              "Device id=1000001\n"
              "Input num=1\n"
              "Channel num=2\n"
              "Department coding=001\n"
              "Sound\n"
              "AlarmSound soundfile=a.wav\n",
              alarmtest::EtreeDump(printed));
}

TEST(SchemeXml, MaskSelectsSectionsAndParsingAppends)
{
    AlarmSchemeData d;
    ASSERT_EQ(0, Parse(d, kReversed));
    std::string onlyMeta = Print(d, ALARM_SECTION_METADATA);
    AlarmSchemeData back;
    ASSERT_EQ(0, Parse(back, onlyMeta));
    EXPECT_EQ(1u, back.Metadata().size());
    EXPECT_TRUE(back.Periods().empty());
    EXPECT_TRUE(back.Links().empty());
    EXPECT_TRUE(back.Enables().empty());
    // Parsing again appends.
    ASSERT_EQ(0, Parse(back, onlyMeta));
    EXPECT_EQ(2u, back.Metadata().size());
}

TEST(SchemeXml, SaveBufferCapacityAndEmptyDocument)
{
    AlarmSchemeData empty;
    std::vector<char> small(128, 'x');
    int length = 0;
    XMLAlarmParser parser(&empty);
    ASSERT_EQ(0, parser.SaveBuffer(small.data(), 128, length, ALARM_SECTION_ALL));
    EXPECT_EQ(kSdkEmptyScheme, std::string(small.data()));
    EXPECT_EQ(int(sizeof kSdkEmptyScheme - 1), length);
    EXPECT_EQ("Alarm\n", alarmtest::EtreeDump(small.data()));

    AlarmSchemeData d;
    ASSERT_EQ(0, Parse(d, kReversed));
    const int n = int(sizeof kReversedPrinted - 1);
    XMLAlarmParser p(&d);
    std::vector<char> exact(size_t(n), 'x');
    ASSERT_EQ(5, p.SaveBuffer(exact.data(), unsigned(n), length, ALARM_SECTION_ALL));
    EXPECT_EQ(n, length);
    EXPECT_EQ(std::string(kReversedPrinted, size_t(n - 1)), std::string(exact.data()));
    std::vector<char> one(size_t(n) + 1, 'x');
    ASSERT_EQ(0, p.SaveBuffer(one.data(), unsigned(n + 1), length, ALARM_SECTION_ALL));
    EXPECT_EQ(kReversedPrinted, std::string(one.data()));
    char untouched = 'x';
    EXPECT_EQ(5, p.SaveBuffer(&untouched, 0, length, ALARM_SECTION_ALL));
    EXPECT_EQ('x', untouched);
    EXPECT_EQ(2, p.SaveBuffer(nullptr, 100, length, ALARM_SECTION_ALL));
}

TEST(SchemeXml, ParseCases)
{
    struct Case {
        const char* name;
        std::string text;
        int result;
        size_t enables, periods, metadata;
    } cases[] = {
        {"not xml", "<Alarm", 3, 0, 0, 0},
        {"empty", "", 3, 0, 0, 0},
        {"other root", "<Scheme><AlarmEnable schemeID=\"1\"/></Scheme>", 2, 0, 0, 0},
        {"enable without id", "<Alarm><AlarmEnable ruleID=\"1\"/></Alarm>", 4, 0, 0, 0},
        {"type 0 stops, rule stays",
         "<Alarm><AlarmEnable schemeID=\"1\"><Type><AlarmType type=\"5\" baseType=\"5\"/>"
         "<AlarmType type=\"0\" baseType=\"0\"/></Type></AlarmEnable><AlarmPeriod schemeID=\"1\"/></Alarm>",
         4, 1, 0, 0},
        {"metadata without template", "<Alarm><AlarmMetadata schemeID=\"1\" schemeName=\"x\"/></Alarm>", 4, 0, 0, 1},
        {"time without id", "<Alarm><AlarmPeriod schemeID=\"1\"><Time/></AlarmPeriod></Alarm>", 4, 0, 1, 0},
        {"unknown children skipped", "<Alarm><Foo/><AlarmPeriod schemeID=\"1\"><Time id=\"3\"/></AlarmPeriod></Alarm>",
         0, 0, 1, 0},
        {"channel without num",
         "<Alarm><AlarmEnable schemeID=\"1\"><Object><Device "
         "id=\"d\"><Channel/></Device></Object></AlarmEnable></Alarm>",
         4, 1, 0, 0},
    };
    for (const Case& c : cases) {
        AlarmSchemeData d;
        EXPECT_EQ(c.result, Parse(d, c.text)) << c.name;
        EXPECT_EQ(c.enables, d.Enables().size()) << c.name;
        EXPECT_EQ(c.periods, d.Periods().size()) << c.name;
        EXPECT_EQ(c.metadata, d.Metadata().size()) << c.name;
    }
    AlarmSchemeData d;
    EXPECT_EQ(3, XMLAlarmParser(&d).ParseBuffer(nullptr, 5, false));
}

TEST(SchemeXml, RuleDetails)
{
    AlarmSchemeData d;
    ASSERT_EQ(
        0, Parse(d, "<Alarm><AlarmEnable schemeID=\"1\"><Object><Device id=\"d\"><Channel num=\"1\"/></Device>"
                    "<Device id=\"d\"><Input num=\"4\"/><Channel num=\"2\"/></Device></Object></AlarmEnable>"
                    "<AlarmEnable schemeID=\"1\"/><AlarmPeriod schemeID=\"1\"><Time id=\"1\"/></AlarmPeriod></Alarm>"));
    const AlarmEnableDevice& dev = d.Enables()[0]->devices.at("d");
    EXPECT_EQ((std::vector<int32_t>{1, 2}), dev.channels);
    EXPECT_EQ((std::vector<int32_t>{4}), dev.inputs);
    const AlarmPeriodTime& t = d.Periods()[0]->TimeAt(0);
    EXPECT_EQ(0, t.beginHour + t.endHour + t.endSecond);
    EXPECT_EQ(1, t.grade);
    // A rule without types, devices and sound prints an empty "Type" only.
    std::string printed = Print(d, ALARM_SECTION_ENABLE);
    EXPECT_NE(
        std::string::npos,
        printed.find("\t<AlarmEnable schemeID=\"1\" ruleID=\"0\" toDomain=\"\">\n\t\t<Type />\n\t</AlarmEnable>\n"));
}

TEST(SchemeXml, RemoveSchemeAndCopyTo)
{
    AlarmSchemeData d;
    d.AddPeriod(5);
    d.AddEnable(6);
    d.AddEnable(5);
    qbx::DRef<AlarmEnable> foreign = d.AddEnable(5);
    foreign->SetToDomain("other");
    qbx::DRef<AlarmMetadata> kept = d.AddMetadata(5);
    d.AddLink(9);
    d.RemoveScheme(5, "");
    ASSERT_EQ(2u, d.Enables().size());
    EXPECT_EQ(6u, d.Enables()[0]->schemeId);
    EXPECT_EQ("other", d.Enables()[1]->toDomain);
    EXPECT_TRUE(d.Periods().empty());
    EXPECT_TRUE(d.Metadata().empty());
    EXPECT_EQ(5u, kept->schemeId); // the holder outlives its removal
    AlarmSchemeData copy;
    ASSERT_EQ(0, d.CopyTo(&copy));
    ASSERT_EQ(2u, copy.Enables().size());
    EXPECT_NE(d.Enables()[0].get(), copy.Enables()[0].get());
    EXPECT_EQ(Print(d), Print(copy));
    ASSERT_EQ(0, d.CopyTo(&d));
    EXPECT_EQ(4u, d.Enables().size());
}

// Every byte in names, texts and CDATA is printed as pugixml itself prints it.
TEST(SchemeXml, EscapingMatchesPugixmlForEveryByte)
{
    for (int c = 1; c < 256; ++c) {
        std::string odd = std::string("a") + char(c) + "b]]>c";
        AlarmSchemeData d;
        qbx::DRef<AlarmMetadata> m = d.AddMetadata(3);
        m->SetSchemeName(odd);
        m->AddOther(odd);
        d.AddLink(3)->AddTodo(odd);
        qbx::DRef<AlarmEnable> r = d.AddEnable(3);
        r->SetAlarmType(2, odd);
        r->AddDevice(odd);
        r->SetSoundFile(odd);

        qbx::pugi::xml_document ref;
        qbx::pugi::xml_node decl = ref.append_child(qbx::pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "utf-8";
        qbx::pugi::xml_node root = ref.append_child("Alarm");
        qbx::pugi::xml_node me = root.append_child("AlarmMetadata");
        for (const char* a : {"schemeID", "templateID", "toDomain", "schemeName", "configType"})
            me.append_attribute(a) = std::strcmp(a, "schemeID") == 0     ? "3"
                                     : std::strcmp(a, "schemeName") == 0 ? odd.c_str()
                                     : std::strcmp(a, "toDomain") == 0   ? ""
                                                                         : "0";
        me.append_child("Other").append_child(qbx::pugi::node_cdata).set_value(odd.c_str());
        qbx::pugi::xml_node li = root.append_child("AlarmLink");
        li.append_attribute("schemeID") = "3";
        li.append_attribute("ruleID") = "0";
        li.append_attribute("toDomain") = "";
        li.append_child("Todo").append_child(qbx::pugi::node_cdata).set_value(odd.c_str());
        qbx::pugi::xml_node en = root.append_child("AlarmEnable");
        en.append_attribute("schemeID") = "3";
        en.append_attribute("ruleID") = "0";
        en.append_attribute("toDomain") = "";
        qbx::pugi::xml_node at = en.append_child("Type").append_child("AlarmType");
        at.append_attribute("type") = "2";
        at.append_attribute("baseType") = odd.c_str();
        en.append_child("Object").append_child("Device").append_attribute("id") = odd.c_str();
        en.append_child("Sound").append_child("AlarmSound").append_attribute("soundfile") = odd.c_str();
        qbx::pugi::xml_string_writer expected;
        ref.save(expected, "\t", qbx::pugi::format_default, qbx::pugi::encoding_utf8);
        EXPECT_EQ(expected.result, Print(d)) << "byte " << c;
    }
}

// The quick reader of plain texts gives what the full XML reader gives, and
// leaves every other text to it.
TEST(SchemeXml, QuickReaderAgreesWithTheTreeReader)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    const std::string rule = "<AlarmEnable schemeID=\"9\" ruleID=\"3\" toDomain=\"d\">"
                             "<Type><AlarmType type=\"12\" baseType=\"a\"/><AlarmType type=\"5\" baseType=\"b\"/>"
                             "<AlarmType type=\"12\" baseType=\"c\"/></Type>"
                             "<Object><Device id=\"x\"><Channel num=\"1\"/></Device><Department coding=\"7\"/>"
                             "<Device id=\"x\"><Input num=\"2\"/></Device></Object>"
                             "<Sound><AlarmSound soundfile=\"one\"/><AlarmSound soundfile=\"two\"/></Sound>"
                             "</AlarmEnable>";
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep = "<a>" + deep + "</a>";
    const struct {
        const char* name;
        std::string text;
        bool quick;
    } cases[] = {
        {"plain", head + "<Alarm>" + rule + "</Alarm>", true},
        {"no declaration, spaces around", "  \n<Alarm >" + rule + "</Alarm >\n\t", true},
        {"empty root", "<Alarm/>", true},
        {"entities and quotes",
         "<Alarm><AlarmMetadata schemeID='4' templateID=\"1\" schemeName='a &amp; \"b\" &lt;&gt;&apos;'>"
         "<Other>  x &amp; y </Other><Other>   </Other><Other><![CDATA[]]>z</Other></AlarmMetadata></Alarm>",
         true},
        {"times and texts",
         "<Alarm><AlarmPeriod schemeID=\"2\"><Time id=\"1\">text<BeginTime> 8:5</BeginTime><EndTime/>"
         "<AlarmGrade>3</AlarmGrade><Other/></Time></AlarmPeriod><AlarmLink schemeID=\"2\" ruleID=\"-1\">"
         "<Todo><![CDATA[<a>&amp;]]></Todo><Todo>b</Todo><Foo><Todo>c</Todo></Foo></AlarmLink></Alarm>",
         true},
        {"unknown sections skipped", "<Alarm><Foo a=\"1\"><Bar><Baz/></Bar>t</Foo><AlarmLink schemeID=\"3\"/></Alarm>",
         true},
        {"latin-1 declaration",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Alarm><AlarmLink schemeID=\"3\"/></Alarm>", false},
        {"comment", "<Alarm><!-- c --><AlarmLink schemeID=\"3\"/></Alarm>", false},
        {"numeric entity", "<Alarm><AlarmLink schemeID=\"3\" toDomain=\"&#65;\"/></Alarm>", false},
        {"carriage return", "<Alarm><AlarmLink schemeID=\"3\"><Todo>a\r\nb</Todo></AlarmLink></Alarm>", false},
        {"tab in a value", "<Alarm><AlarmLink schemeID=\"3\" toDomain=\"a\tb\"/></Alarm>", false},
        {"hex scheme id", "<Alarm><AlarmLink schemeID=\"0x10\"/></Alarm>", false},
        {"byte-order mark", "\xEF\xBB\xBF<Alarm/>", false},
        {"other root first", "<Foo/><Alarm><AlarmLink schemeID=\"3\"/></Alarm>", false},
        {"text after the root", "<Alarm/>x", false},
        {"mismatched end", "<Alarm><AlarmLink schemeID=\"3\"></AlarmLinks></Alarm>", false},
        {"unclosed", "<Alarm><AlarmLink schemeID=\"3\">", false},
        {"section error", "<Alarm><AlarmLink ruleID=\"3\"/></Alarm>", false},
        {"type 0",
         "<Alarm>" + rule.substr(0, rule.find("<Type>") + 6) + "<AlarmType type=\"0\" baseType=\"0\"/>" +
             rule.substr(rule.find("<Type>") + 6) + "</Alarm>",
         false},
        {"zero byte", std::string("<Alarm><AlarmLink schemeID=\"3\"/>\0</Alarm>", 40), false},
        {"deep unknown nesting", "<Alarm>" + deep + "</Alarm>", false},
    };
    for (const auto& c : cases) {
        AlarmSchemeData quick;
        EXPECT_EQ(c.quick, SchemeTextReader(c.text.data(), c.text.size()).Read(quick)) << c.name;
        AlarmSchemeData viaParser, viaTree;
        const int rc = Parse(viaParser, c.text);
        EXPECT_EQ(XMLAlarmParser::ParseTree(&viaTree, c.text.data(), int(c.text.size()), false), rc) << c.name;
        EXPECT_EQ(Print(viaTree), Print(viaParser)) << c.name;
        if (c.quick) {
            EXPECT_EQ(Print(viaTree), Print(quick)) << c.name;
        }
    }
    // Texts with a few bytes changed: where the quick reader takes one, the
    // tree reader reads the same.
    std::string seed;
    for (const auto& c : cases)
        if (c.quick)
            seed += c.text.substr(c.text.find("<Alarm") + 7, c.text.rfind("</Alarm") - c.text.find("<Alarm") - 7);
    seed = "<Alarm>" + seed + "</Alarm>";
    const char bytes[] = "<>/=\"' &;![]-?aZ09xy\t\n\r\0\x80";
    EXPECT_GT(QuickTakesReadAsTheTree(seed, bytes, sizeof bytes - 1, 12345, 0, seed.size(), 2), 100);
    // Of a type given twice the last text is kept, types print in order.
    AlarmSchemeData d;
    ASSERT_EQ(0, Parse(d, cases[0].text));
    EXPECT_NE(std::string::npos,
              Print(d).find("<AlarmType type=\"5\" baseType=\"b\" />\n\t\t\t<AlarmType type=\"12\" baseType=\"c\" />"));
    EXPECT_EQ("one", d.Enables()[0]->soundFile);
}

// Alarm types in runs of tags alike: each is read as the tree reader reads
// it, where one differs from the one before in a value's size, an entity, an
// attribute, its white space or its content, and where it is not taken.
TEST(SchemeXml, RunsOfAlikeAlarmTypesReadAsTheTreeReaderReadsThem)
{
    auto type = [](int t, const std::string& base, const std::string& space = "\n\t\t\t") {
        return space + "<AlarmType type=\"" + std::to_string(t) + "\" baseType=\"" + base + "\" />";
    };
    std::string run;
    for (int t = 301; t < 340; ++t)
        run += type(t, std::to_string(t));
    auto scheme = [](const std::string& types) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Alarm>\n\t<AlarmEnable schemeID=\"4\" ruleID=\"1\" "
               "toDomain=\"\">\n\t\t<Type>" +
               types + "\n\t\t</Type>\n\t</AlarmEnable>\n</Alarm>\n";
    };
    const struct {
        const char* name;
        std::string types;
        bool quick;
    } cases[] = {
        {"a run", run, true},
        {"a longer type", run + type(1000, "1000") + type(1001, "1001"), true},
        {"a shorter type", run + type(99, "340") + type(98, "341"), true},
        {"a longer base", run + type(340, "3400") + type(341, "341"), true},
        {"an empty base", run + type(340, "") + type(341, "341"), true},
        {"an entity in the base", run + type(340, "a&amp;") + type(341, "b&lt;") + type(342, "342"), true},
        {"single quotes", run + "\n\t\t\t<AlarmType type='340' baseType='340' />" + type(341, "341"), true},
        {"other white space", run + type(340, "340", "\n\t\t") + type(341, "341", " ") + type(342, "342"), true},
        {"attributes the other way",
         run + "\n\t\t\t<AlarmType baseType=\"340\" type=\"340\" />" + type(341, "341") + type(342, "342"), true},
        {"another attribute",
         run +
             "\n\t\t\t<AlarmType type=\"340\" baseType=\"340\" x=\"1\" />\n\t\t\t<AlarmType type=\"341\" "
             "baseType=\"341\" x=\"222\" />" +
             type(342, "342"),
         true},
        {"a type given twice", run + type(305, "new") + type(306, "two"), true},
        {"types with content",
         run + "\n\t\t\t<AlarmType type=\"340\" baseType=\"340\"><a/></AlarmType>" +
             "\n\t\t\t<AlarmType type=\"341\" baseType=\"341\"><a/></AlarmType>" + type(342, "342"),
         true},
        {"a text between", run + "\n\t\t\tt" + type(340, "340") + type(341, "341"), true},
        {"another child between", run + "\n\t\t\t<Other />" + type(340, "340") + type(341, "341"), true},
        {"a plain name after", run + "\n\t\t\t<AlarmTypes type=\"340\" baseType=\"340\" />" + type(341, "341"), true},
        {"a type 0 in the run", run + "\n\t\t\t<AlarmType type=\"000\" baseType=\"340\" />" + type(341, "341"), false},
        {"no base in the run", run + "\n\t\t\t<AlarmType type=\"340\" basetype=\"340\" />", false},
        {"a quote in the base", run + "\n\t\t\t<AlarmType type=\"340\" baseType=\"3\"0\" />", false},
        {"a tab in the base", run + type(340, "3\t0") + type(341, "341"), false},
        {"a comment", run + "\n\t\t\t<!-- c -->" + type(340, "340"), false},
        {"unclosed", run + "\n\t\t\t<AlarmType type=\"340\" baseType=\"340\" ", false},
    };
    for (const auto& c : cases) {
        const std::string text = scheme(c.types);
        AlarmSchemeData quick, tree, parsed;
        EXPECT_EQ(c.quick, SchemeTextReader(text.data(), text.size()).Read(quick)) << c.name;
        const int rc = XMLAlarmParser::ParseTree(&tree, text.data(), int(text.size()), false);
        EXPECT_EQ(rc, Parse(parsed, text)) << c.name;
        EXPECT_EQ(Print(tree), Print(parsed)) << c.name;
        if (c.quick) {
            EXPECT_EQ(0, rc) << c.name;
            EXPECT_EQ(Print(tree), Print(quick)) << c.name;
        }
    }
    // Every entry of a run, as written out by hand.
    AlarmSchemeData d;
    ASSERT_EQ(0, Parse(d, scheme(type(7, "a") + type(8, "b") + type(9, "c") + type(100, "1,2") + type(101, "d&amp;") +
                                 type(102, "e"))));
    ASSERT_EQ(1u, d.Enables().size());
    std::string read;
    for (const auto& e : d.Enables()[0]->alarmTypes)
        read += std::to_string(e.type) + "=" + d.Enables()[0]->alarmTypes.TextOf(e) + ";";
    EXPECT_EQ("7=a;8=b;9=c;100=1,2;101=d&;102=e;", read);
    // A run with a few bytes changed: where the quick reader takes the text,
    // the tree reader reads the same.
    const std::string seed = scheme(run);
    const char bytes[] = "<>/=\"' &;!09x\t\n\r\0";
    const size_t from = seed.find("<AlarmType"), span = seed.rfind("</Type>") - from;
    EXPECT_GT(QuickTakesReadAsTheTree(seed, bytes, sizeof bytes - 1, 777, from, span, 3), 300);
}

// Every cut of a text with a run of alarm types, each in a buffer of just its
// length: the quick reader never looks past the end, and what it takes the
// tree reader reads the same.
TEST(SchemeXml, EveryCutOfARunIsReadWithinItsLength)
{
    const std::string text = "<Alarm><AlarmEnable schemeID=\"1\"><Type>\n<AlarmType type=\"11\" baseType=\"a\"/>\n"
                             "<AlarmType type=\"12\" baseType=\"b\"/>\n<AlarmType type=\"13\" baseType=\"c\"/>\n"
                             "</Type></AlarmEnable></Alarm>";
    for (size_t n = 0; n <= text.size(); ++n) {
        std::unique_ptr<char[]> cut(new char[n]);
        std::memcpy(cut.get(), text.data(), n);
        AlarmSchemeData quick;
        const bool taken = SchemeTextReader(cut.get(), n).Read(quick);
        EXPECT_EQ(n == text.size(), taken) << text.substr(0, n);
        if (!taken)
            continue;
        AlarmSchemeData tree;
        ASSERT_EQ(0, XMLAlarmParser::ParseTree(&tree, cut.get(), int(n), false));
        EXPECT_EQ(Print(tree), Print(quick));
        EXPECT_EQ(3u, quick.Enables()[0]->alarmTypes.size());
    }
}
