// The TV-wall scheme document: a document written by hand from the format
// tables is read and printed back element for element; defaults, result
// codes and texts, bounds, and both printers checked by xmllint.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "components/Task/TVWallScheme.h"
#include "components/Task/TVWallSchemeReader.h"
#include "components/Task/TVWallText.h"
#include "tests/components_tvwall/XmlLint.h"

using namespace Wyn;
using tvwalltest::XmlLint;

namespace {

// Two tasks (the second with a combined screen and an empty screen entry),
// two projects and two external channels, every attribute in written order.
const char* kHandWritten = R"(<?xml version="1.0" encoding="UTF-8"?>
<TVWallScheme>
	<Tasks>
		<Task id="4294967295" name="Day shift" screen="2" tvWallCfgId="1" desc="gates" isOnlineSend="true" isAlarmTime="1" prefTime="30" recordType="2" taskType="3">
			<Screen wndNo="0" decodeId="1000003" tvIdx="1" splitNum="2" visitorMode="1" screenId="1" screenMode="1" isCombined="false" name="Screen 1" left="0" top="0" width="0.5" height="0.5" screenAlarmWall="0" screenSeq="0">
				<SubTv id="0" left="0" top="0" width="50" height="100" name="left" zorder="1" isAlarm="0" isHighLight="-1" isOpenAudio="1">
					<Channel id="1000001$1$0$1" subStream="1" timeSpan="4294967295" presetPos="-1" deviceId="1000001" no="1" devType="1" alarmType="0" manufacturerType="1" trackID="701" OsdText="Roof" enableOsd="true" connType="2" patrolMode="0" fishFitMode="1" fishShowMode="2" groupId="g1" />
					<Channel id="1000001$1$0$2" subStream="2" timeSpan="10" presetPos="3" deviceId="1000001" no="2" devType="5" alarmType="4" manufacturerType="0" trackID="9" OsdText="" enableOsd="false" connType="-1" patrolMode="1" fishFitMode="0" fishShowMode="0" groupId="" />
				</SubTv>
				<SubTv id="7" left="50" top="0" width="50" height="100" name="right" zorder="0" isAlarm="1" isHighLight="2" isOpenAudio="-1" />
			</Screen>
			<Screen wndNo="1" decodeId="1000010" tvIdx="2" splitNum="1" visitorMode="0" screenId="2" screenMode="2" isCombined="false" name="Screen 2" left="0.5" top="0" width="0.5" height="0.5" screenAlarmWall="1" screenSeq="2">
				<SubTv id="0" left="0" top="0" width="100" height="100" name="" zorder="0" isAlarm="0" isHighLight="-1" isOpenAudio="-1" />
			</Screen>
		</Task>
		<Task id="5" name="Night" screen="1" tvWallCfgId="2" desc="" isOnlineSend="false" isAlarmTime="0" prefTime="0" recordType="0" taskType="0">
			<Screen wndNo="0" decodeId="1000003" tvIdx="9" splitNum="1" visitorMode="1" screenId="9" screenMode="1" isCombined="true" name="Big" left="0" top="0.5" width="1" height="0.5" screenAlarmWall="0" screenSeq="0">
				<SubTv id="0" left="0" top="0" width="100" height="100" name="all" zorder="0" isAlarm="0" isHighLight="-1" isOpenAudio="-1" />
				<CombinedScreenTV tvIdx="3" screenId="3" left="0" top="0" width="0.5" height="1" screenAlarmWall="0" screenSeq="0" />
				<CombinedScreenTV tvIdx="4" screenId="4" left="0.5" top="0" width="0.5" height="1" screenAlarmWall="0" screenSeq="0" />
			</Screen>
		</Task>
	</Tasks>
	<Projects>
		<Project name="Rota" type="0">
			<ITask id="4294967295" beginTime="0" endTime="3600" span="0" />
			<ITask id="5" beginTime="3600" endTime="4294967295" span="0" />
		</Project>
		<Project name="Cycle" type="1" />
	</Projects>
	<ChnlExtern>
		<Channel id="1000001$1$0$1" ip="127.0.0.1" port="37777" username="admin" password="roof-secret" no="1" type="0" channelNum="4" />
		<Channel id="1000002$1$0$1" ip="127.0.0.2" port="-1" username="" password="" no="-1" type="1" channelNum="1" />
	</ChnlExtern>
</TVWallScheme>
)";

// Every element with its attributes in document order, one line each.
void Flatten(const pugi::xml_node& n, const std::string& path, std::vector<std::string>& out)
{
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        std::string line = path + "/" + c.name();
        for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute())
            line += std::string(" ") + a.name() + "=" + a.value();
        out.push_back(line);
        Flatten(c, path + "/" + c.name(), out);
    }
}

std::vector<std::string> Lines(const std::string& text)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str())) << text;
    std::vector<std::string> out;
    Flatten(doc, "", out);
    return out;
}

std::string Print(TVWallScheme& s, const char* decoder = nullptr)
{
    std::vector<char> buf(static_cast<size_t>(kTVWallPrintWindow));
    int len = 0;
    EXPECT_EQ(0, decoder ? s.ToStringForDecoder(buf.data(), &len, decoder) : s.ToString(buf.data(), &len));
    return std::string(buf.data(), size_t(len));
}

std::string WithoutLogins(std::string text)
{
    for (const char* v : {"username=\"admin\"", "password=\"roof-secret\""}) {
        const std::string key = std::string(v).substr(0, std::string(v).find('=') + 1);
        size_t at = text.find(v);
        if (at != std::string::npos)
            text.replace(at, std::strlen(v), key + "\"\"");
    }
    return text;
}

} // namespace

TEST(TVWallSchemeDocument, HandWrittenDocumentReadsAndPrintsBackElementForElement)
{
    TVWallScheme s;
    ASSERT_EQ(0, s.ParseData(kHandWritten)) << s.LastError();
    ASSERT_EQ(2, s.GetTaskCount());
    TVWallTask_Info* first = s.FindTask(-1);
    ASSERT_NE(nullptr, first) << "id 4294967295 reads as -1";
    EXPECT_EQ(6, s.GetNextTaskId()) << "one above the highest id read";
    EXPECT_EQ("gates", first->Info().desc);
    EXPECT_TRUE(first->Info().isOnlineSend);
    TVWallTaskScreen_Info* screen = first->GetScreen(0);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(2, screen->GetSubTvCount());
    EXPECT_EQ(7, screen->GetSubTv(1)->GetId()) << "the id is stored as read";
    EXPECT_EQ(2, screen->GetSubTv(0)->GetChannelCount());
    TVWallChannel_Info* c = screen->GetSubTv(0)->GetFirstChannel();
    EXPECT_EQ(-1, c->timeSpan);
    EXPECT_TRUE(c->enableOsd);
    EXPECT_EQ(2u, s.FindTask(5)->GetScreen(0)->Info().combined.size());
    EXPECT_EQ(2, s.GetProjectCount());
    EXPECT_EQ(2, s.FindProject("Rota")->GetITaskCount());

    // The whole document leaves the external channels' logins empty.
    const std::string printed = Print(s);
    EXPECT_EQ(Lines(WithoutLogins(kHandWritten)), Lines(printed));
    EXPECT_EQ(std::string::npos, printed.find("roof-secret"));
    EXPECT_EQ(0u, printed.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0)) << printed;
    EXPECT_EQ("", XmlLint(printed, "TVWallScheme.xsd"));
}

TEST(TVWallSchemeDocument, DecoderDocumentHoldsOnlyItsScreensAndTheLogins)
{
    TVWallScheme s;
    ASSERT_EQ(0, s.ParseData(kHandWritten));
    const std::string text = Print(s, "1000010");
    const std::vector<std::string> lines = Lines(text);
    int tasks = 0, screens = 0;
    for (const std::string& l : lines) {
        tasks += l.rfind("/TVWallScheme/Tasks/Task ", 0) == 0;
        screens += l.rfind("/TVWallScheme/Tasks/Task/Screen ", 0) == 0;
    }
    EXPECT_EQ(2, tasks) << "every task is written, also without screens";
    EXPECT_EQ(1, screens);
    EXPECT_NE(std::string::npos, text.find("decodeId=\"1000010\""));
    EXPECT_NE(std::string::npos, text.find("password=\"roof-secret\"")) << "the decoder gets the login";
    EXPECT_EQ("", XmlLint(text, "TVWallScheme.xsd"));
    const char* ids[] = {s.GetFirstDecoder(), s.GetNextDecoder(), s.GetNextDecoder()};
    EXPECT_STREQ("1000003", ids[0]);
    EXPECT_STREQ("1000010", ids[1]);
    EXPECT_EQ(nullptr, ids[2]);
}

TEST(TVWallSchemeDocument, AbsentAttributesTakeTheirDefaults)
{
    TVWallScheme s;
    ASSERT_EQ(0, s.ParseData("<TVWallScheme><Tasks><Task id=\"-1\" screen=\"1\"><Screen><SubTv><Channel/></SubTv>"
                             "<CombinedScreenTV screenAlarmWall=\"5\" screenSeq=\"6\"/></Screen></Task></Tasks>"
                             "<ChnlExtern><Channel id=\"x\"/><Channel ip=\"no id\"/></ChnlExtern></TVWallScheme>"));
    TVWallTaskScreen_Info* screen = s.GetFirstTask()->GetScreen(0);
    EXPECT_EQ(1, screen->Info().splitNum);
    TVWallSubTv_t w;
    screen->GetSubTv(0)->GetInfo(w);
    EXPECT_EQ(-1, w.isHighLight);
    EXPECT_EQ(-1, w.isOpenAudio);
    TVWallChannel_Info* c = screen->GetSubTv(0)->GetFirstChannel();
    EXPECT_EQ(701, c->trackID);
    EXPECT_EQ(1, c->devType);
    EXPECT_EQ(0, screen->Info().combined[0].screenAlarmWall);
    EXPECT_EQ(0, screen->Info().combined[0].screenSeq);
    EXPECT_EQ(1, s.ChnlExterns().Count()) << "a channel without id is passed over";
    EXPECT_EQ(-1, s.ChnlExterns().FindChannel("x")->port);
    const std::string printed = Print(s);
    EXPECT_NE(std::string::npos, printed.find("id=\"4294967295\""));
    EXPECT_NE(std::string::npos, printed.find("isHighLight=\"-1\" isOpenAudio=\"-1\""));
    EXPECT_NE(std::string::npos, printed.find("screenAlarmWall=\"0\" screenSeq=\"0\" />"));
    EXPECT_EQ("", XmlLint(printed, "TVWallScheme.xsd"));
}

TEST(TVWallSchemeDocument, AScreenWithoutWindowsReadsBack)
{
    const char* doc = "<TVWallScheme><Tasks><Task id=\"7\" name=\"t\" screen=\"2\">"
                      "<Screen wndNo=\"0\" splitNum=\"0\" screenId=\"1\"/>"
                      "<Screen wndNo=\"1\" splitNum=\"1\" screenId=\"2\"><SubTv id=\"0\"/></Screen>"
                      "</Task></Tasks></TVWallScheme>";
    for (bool externs : {false, true}) {
        TVWallScheme s;
        if (externs)
            s.AddChnlExtern("kept", "1.1.1.1", 1, "", "", 1, 0, 1);
        ASSERT_EQ(0, s.ParseData(doc)) << s.LastError();
        TVWallTask_Info* t = s.FindTask(7);
        ASSERT_NE(nullptr, t) << "externs " << externs;
        EXPECT_EQ(0, t->GetScreen(0)->Info().splitNum);
        EXPECT_EQ(0, t->GetScreen(0)->GetSubTvCount());
        EXPECT_EQ(1, t->GetScreen(1)->GetSubTvCount());
        TVWallScheme back;
        ASSERT_EQ(0, back.ParseData(Print(s).c_str())) << "printed again, read again";
        ASSERT_NE(nullptr, back.FindTask(7));
        EXPECT_EQ(0, back.FindTask(7)->GetScreen(0)->GetSubTvCount());
    }
}

TEST(TVWallSchemeDocument, ScreensOutsideTheTaskAndSubTvsBeyondTheSplitArePassedOver)
{
    TVWallScheme s;
    ASSERT_EQ(0, s.ParseData("<TVWallScheme><Tasks><Task id=\"1\" screen=\"2\">"
                             "<Screen wndNo=\"3\" name=\"out\"/><Screen wndNo=\"-1\" name=\"out\"/>"
                             "<Screen wndNo=\"1\" splitNum=\"4\"><SubTv id=\"10\"/><SubTv id=\"11\"/><SubTv id=\"12\"/>"
                             "<SubTv id=\"13\"/><SubTv id=\"14\"/><SubTv id=\"15\"/></Screen></Task>"
                             "<Task id=\"2\"><Screen wndNo=\"0\"/></Task></Tasks></TVWallScheme>"));
    TVWallTask_Info* t = s.FindTask(1);
    EXPECT_EQ("", t->GetScreen(0)->Info().name);
    ASSERT_EQ(4, t->GetScreen(1)->GetSubTvCount());
    EXPECT_EQ(13, t->GetScreen(1)->GetSubTv(3)->GetId());
    EXPECT_EQ(0, s.FindTask(2)->GetScreenCount()) << "no \"screen\": no screens";
    const std::string printed = Print(s);
    EXPECT_NE(std::string::npos, printed.find("<Task id=\"2\" name=\"\" screen=\"0\""));
}

TEST(TVWallSchemeDocument, ResultCodesAndTexts)
{
    const std::string dir = ::testing::TempDir();
    struct Case {
        const char* what;
        std::function<int(TVWallScheme&)> call;
        int code;
        const char* text;
    } cases[] = {
        {"no text", [](TVWallScheme& s) { return s.ParseData(nullptr); }, -101, "Invalid Param"},
        {"no path", [](TVWallScheme& s) { return s.LoadFile(nullptr); }, -101, "Invalid Param"},
        {"no save path", [](TVWallScheme& s) { return s.SaveFile(nullptr); }, -101, "Invalid Param"},
        {"no buffer", [](TVWallScheme& s) { return s.ToString(nullptr, nullptr); }, -101, "Invalid Param"},
        {"missing file", [&](TVWallScheme& s) { return s.LoadFile((dir + "/none.xml").c_str()); }, -102,
         "Load File Failed"},
        {"unwritable", [](TVWallScheme& s) { return s.SaveFile("/proc/no/such/dir/x.xml"); }, -102, "Save File Failed"},
        {"not XML", [](TVWallScheme& s) { return s.ParseData("this is <not xml"); }, -102,
         "Document Parse Data Failed, Maybe Invalid XML Format"},
        {"other root", [](TVWallScheme& s) { return s.ParseData("<Other><Tasks/></Other>"); }, -201,
         "Not Found Root Node"},
        {"2^31 screens",
         [](TVWallScheme& s) {
             return s.ParseData("<TVWallScheme><Tasks><Task screen=\"2147483647\"/></Tasks></TVWallScheme>");
         },
         -203, "Count Out Of Range"},
        {"splitNum 65",
         [](TVWallScheme& s) {
             return s.ParseData(
                 "<TVWallScheme><Tasks><Task screen=\"1\"><Screen splitNum=\"65\"/></Task></Tasks></TVWallScheme>");
         },
         -203, "Count Out Of Range"},
        {"splitNum -1",
         [](TVWallScheme& s) {
             return s.ParseData(
                 "<TVWallScheme><Tasks><Task screen=\"1\"><Screen splitNum=\"-1\"/></Task></Tasks></TVWallScheme>");
         },
         -203, "Count Out Of Range"},
    };
    for (const Case& c : cases) {
        TVWallScheme s;
        s.AddTask("kept?", 1, 1);
        EXPECT_EQ(c.code, c.call(s)) << c.what;
        EXPECT_STREQ(c.text, s.LastError()) << c.what;
        if (c.code != -101 && std::string(c.what) != "unwritable") {
            EXPECT_EQ(0, s.GetTaskCount()) << c.what << ": the scheme is left empty";
        }
    }
    // A later success keeps the text of the last failure.
    TVWallScheme s;
    s.ParseData("<x>");
    EXPECT_EQ(0, s.ParseData("<TVWallScheme/>"));
    EXPECT_STREQ("Document Parse Data Failed, Maybe Invalid XML Format", s.LastError());
}

TEST(TVWallSchemeDocument, ChannelsOfAWindowAndTasksAreBounded)
{
    std::string text = "<TVWallScheme><Tasks><Task screen=\"1\"><Screen><SubTv>";
    for (int i = 0; i < 257; ++i)
        text += "<Channel id=\"c\"/>";
    text += "</SubTv></Screen></Task></Tasks></TVWallScheme>";
    TVWallScheme s;
    EXPECT_EQ(-203, s.ParseData(text.c_str()));
    std::string tasks = "<TVWallScheme><Tasks>";
    for (int i = 0; i < 4097; ++i)
        tasks += "<Task/>";
    tasks += "</Tasks></TVWallScheme>";
    EXPECT_EQ(-203, s.ParseData(tasks.c_str()));
    EXPECT_EQ(0, s.GetTaskCount());
}

TEST(TVWallSchemeDocument, FileRoundTripAndExternalChannelsOnParse)
{
    TVWallScheme s;
    ASSERT_EQ(0, s.ParseData(kHandWritten));
    const std::string path = std::string(::testing::TempDir()) + "/tvwall-scheme.xml";
    ASSERT_EQ(0, s.SaveFile(path.c_str()));
    std::ifstream in(path);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(std::string::npos, saved.find("roof-secret")) << "no password reaches the file";
    EXPECT_EQ("", XmlLint(saved, "TVWallScheme.xsd"));
    TVWallScheme back;
    back.AddChnlExtern("old", "1.1.1.1", 1, "", "", 1, 0, 0);
    ASSERT_EQ(0, back.ParseData(
                     "<TVWallScheme><ChnlExtern><Channel id=\"old\" ip=\"2.2.2.2\"/></ChnlExtern></TVWallScheme>"));
    EXPECT_EQ("1.1.1.1", back.ChnlExterns().FindChannel("old")->ip) << "ParseData keeps and does not change them";
    ASSERT_EQ(0, back.LoadFile(path.c_str()));
    EXPECT_EQ(nullptr, back.ChnlExterns().FindChannel("old")) << "LoadFile deletes them first";
    EXPECT_EQ(Lines(saved), Lines(Print(back)));
    std::remove(path.c_str());
}

TEST(TVWallSchemeDocument, PrintLongerThanTheWindowReportsTheFullLength)
{
    TVWallScheme s;
    const std::string name(63, 'n');
    for (int i = 0; i < 6000; ++i)
        s.AddTask(name.c_str(), 0, i);
    std::vector<char> buf(static_cast<size_t>(kTVWallPrintWindow));
    int len = 0;
    ASSERT_EQ(0, s.ToString(buf.data(), &len));
    EXPECT_GT(len, kTVWallPrintWindow);
    EXPECT_EQ('\0', buf[size_t(kTVWallPrintWindow) - 1]);
    EXPECT_EQ(size_t(kTVWallPrintWindow) - 1, strnlen(buf.data(), buf.size()));
}

TEST(TVWallSchemeDocument, TextsAreCutOnACharacterBoundary)
{
    // 62 ASCII bytes and a three-byte character do not fit 63 bytes.
    const std::string name = std::string(62, 'a') + "\xE5\x8D\x97";
    TVWallScheme s;
    TVWallTask_Info* t = s.AddTask(name.c_str(), 0, 0);
    EXPECT_EQ(std::string(62, 'a'), t->Info().name);
    EXPECT_EQ("ab\xE5\x8D\x97", TVWallCutText("ab\xE5\x8D\x97xyz", 5));
    char field[7];
    TVWallCopyField(field, sizeof field, "abcde\xC3\xA9");
    EXPECT_STREQ("abcde", field);
}

TEST(TVWallSchemeDocument, PrintIsByteForByteTheSavedFile)
{
    TVWallScheme s;
    ASSERT_EQ(0, s.ParseData(kHandWritten));
    TVWallTask_Info* t = s.AddTask("a&b<c>d\"e'f\tg\x01h\ri\nj", 1, 2);
    TVWallTaskScreen_t info;
    info.decodeId = "1000003";
    info.left = 0.1f;
    info.top = -0.0f;
    info.width = 1e9f;
    info.height = 33.25f;
    t->GetScreen(0)->SetInfo(info);
    s.AddProject("empty", 1);
    const std::string path = std::string(::testing::TempDir()) + "/tvwall-print.xml";
    ASSERT_EQ(0, s.SaveFile(path.c_str()));
    std::ifstream in(path);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, Print(s));
    TVWallScheme empty;
    ASSERT_EQ(0, empty.SaveFile(path.c_str()));
    std::ifstream again(path);
    const std::string bare((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bare, Print(empty));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TVWallScheme />\n", bare);
    std::remove(path.c_str());
}

// A text given with its length is read up to there only, by either reader:
// an answer's buffer need not end the text with a zero byte.
TEST(TVWallSchemeDocument, TextWithALengthIsReadUpToItsLength)
{
    const char* const texts[] = {
        "<TVWallScheme><Tasks><Task id=\"7\"/></Tasks></TVWallScheme>",
        "<TVWallScheme><!-- left to the tree reader --><Tasks><Task id=\"7\"/></Tasks></TVWallScheme>",
    };
    for (const char* text : texts) {
        const std::string buffer = std::string(text) + "<Tasks>";
        TVWallScheme s;
        ASSERT_EQ(0, s.ParseData(buffer.data(), std::strlen(text))) << text;
        EXPECT_NE(nullptr, s.FindTask(7)) << text;
        EXPECT_NE(0, TVWallScheme().ParseData(buffer.c_str())) << "the whole buffer is no document: " << text;
    }
}

// A text read up to its first zero byte is read as the bytes before that
// byte alone, by either reader, whatever follows the zero byte.
TEST(TVWallSchemeDocument, TextUpToItsFirstZeroByteIsReadAsTheBytesBeforeIt)
{
    using namespace std::string_literals;
    const std::string plain = "<TVWallScheme><Tasks><Task id=\"7\" name=\"seven\"/></Tasks></TVWallScheme>";
    const std::string tree = "<TVWallScheme><!-- left to the tree reader --><Tasks><Task id=\"7\"/></Tasks>"
                             "</TVWallScheme>";
    const struct {
        const char* what;
        std::string bytes;
        bool read; // task 7 is read
    } cases[] = {
        {"a last zero byte", plain + "\0"s, true},
        {"no zero byte", plain, true},
        {"no zero byte, the tree reader's", tree, true},
        {"other bytes after the zero byte", plain + "\0<Tasks><Task id=\"8\"/>"s, true},
        {"a document after the zero byte", plain + "\0"s + plain, true},
        {"the tree reader's, other bytes after", tree + "\0</Tasks>\0"s, true},
        {"a zero byte inside a value", "<TVWallScheme><Tasks><Task id=\"7\0\"/></Tasks></TVWallScheme>\0"s, false},
        {"a zero byte between the tags", "<TVWallScheme><Tasks>\0<Task id=\"7\"/></Tasks></TVWallScheme>"s, false},
        {"a zero byte in a name", "<TVWallScheme><Tas\0ks><Task id=\"7\"/></Tasks></TVWallScheme>"s, false},
        {"a zero byte first", "\0"s + plain, false},
        {"a zero byte alone", "\0"s, false},
        {"nothing", "", false},
    };
    for (const auto& c : cases) {
        const size_t before = strnlen(c.bytes.data(), c.bytes.size());
        TVWallScheme cut, whole;
        const int expected = cut.ParseData(c.bytes.data(), before);
        EXPECT_EQ(expected, whole.ParseUpToZero(c.bytes.data(), c.bytes.size())) << c.what;
        EXPECT_EQ(c.read, whole.FindTask(7) != nullptr) << c.what;
        EXPECT_EQ(c.read, expected == 0) << c.what;
        EXPECT_EQ(Print(cut), Print(whole)) << c.what;
        EXPECT_EQ(nullptr, whole.FindTask(8)) << c.what;
    }
    // Read again over the records of an earlier text, and of a spent scheme.
    TVWallScheme again, spent;
    ASSERT_EQ(0, spent.ParseData(plain.data(), plain.size()));
    ASSERT_EQ(0, again.ParseUpToZero(plain.data(), plain.size()));
    const std::string later = "<TVWallScheme><Tasks><Task id=\"9\"/></Tasks></TVWallScheme>\0<Task id=\"7\"/>"s;
    ASSERT_EQ(0, again.ParseUpToZero(later.data(), later.size(), &spent));
    EXPECT_NE(nullptr, again.FindTask(9));
    EXPECT_EQ(nullptr, again.FindTask(7));
    EXPECT_EQ(nullptr, spent.FindTask(7)) << "the spent scheme loses its tasks";
    EXPECT_EQ(-101, again.ParseUpToZero(nullptr, 4));
}

// The quick reader of plain texts reads what the tree reader reads, and
// leaves every other text to it.
TEST(TVWallSchemeDocument, QuickReaderAgreesWithTheTreeReader)
{
    const std::string plain = std::string(kHandWritten);
    // Both prints: the external channels' logins are only in the decoders' one.
    auto Both = [](TVWallScheme& s) { return Print(s) + Print(s, ""); };
    const struct {
        const char* name;
        std::string text;
        bool quick;
    } cases[] = {
        {"hand-written", plain, true},
        {"defaults",
         "<TVWallScheme><Tasks><Task id=\"-1\" screen=\"1\"><Screen><SubTv><Channel/></SubTv>"
         "<CombinedScreenTV/></Screen></Task></Tasks><ChnlExtern><Channel id=\"x\"/><Channel ip=\"y\"/>"
         "<Channel id=\"x\" port=\"5\"/></ChnlExtern></TVWallScheme>",
         true},
        {"passed over",
         "<TVWallScheme><Foo><Bar/></Foo><Tasks><Task id=\"1\" screen=\"2\"><Screen wndNo=\"3\"/>"
         "<Screen wndNo=\"1\" splitNum=\"2\"><SubTv id=\"1\"/><SubTv id=\"2\"/><SubTv id=\"3\"><Channel "
         "id=\"c\"/></SubTv></Screen></Task></Tasks></TVWallScheme>",
         true},
        {"repeated attributes",
         "<TVWallScheme><Tasks><Task id=\"1\" id=\"2\" screen=\"1\"><Screen><SubTv><Channel "
         "no=\"1\" no=\"2\" id=\"a\" id=\"b\"/></SubTv></Screen></Task></Tasks></TVWallScheme>",
         true},
        {"repeated window attributes",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen splitNum=\"2\"><SubTv id=\"3\" id=\"x\" zorder=\"2\" "
         "zorder=\"5\" name=\"a\" name=\"b\" left=\"1\" left=\"2\" isHighLight=\"4\" isHighLight=\"\"/><SubTv "
         "top=\"7\" top=\"x\" isOpenAudio=\"0\" isOpenAudio=\"1\"/></Screen></Task></Tasks></TVWallScheme>",
         true},
        {"names like those of the tag before",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen splitNum=\"2\"><SubTv id=\"1\" left=\"5\"><Channel "
         "no=\"1\" deviceId=\"d\"/><Channel no=\"2\" deviceId=\"e\"/><Channel nox=\"3\" deviceIdentity=\"f\"/>"
         "<Channel n=\"4\" deviceIe=\"g\"/><Channel no =\"5\"  deviceId=\"h\"/><Channel deviceId=\"i\" "
         "no=\"6\"/></SubTv><SubTv idx=\"2\" left=\"6\"/></Screen></Task></Tasks></TVWallScheme>",
         true},
        {"windows and channels repeating the names before them, repeated names among them",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen splitNum=\"3\"><SubTv id=\"1\" id=\"x\" left=\"5\"><Channel "
         "no=\"1\" no=\"2\" id=\"a\" OsdText=\"o\" enableOsd=\"1\"/><Channel no=\"3\" no=\"4\" id=\"b\" "
         "OsdText=\"\" enableOsd=\"0\"/></SubTv><SubTv id=\"2\" id=\"y\" left=\"6\"><Channel id=\"c\" no=\"5\" "
         "no=\"6\" OsdText=\"p\" enableOsd=\"t\"/><Channel id=\"d\" no=\"7\" no=\"8\" OsdText=\"\" "
         "enableOsd=\"n\"/></SubTv><SubTv left=\"7\" id=\"3\" id=\"z\"><Channel id=\"e\" no=\"9\"/></SubTv>"
         "</Screen></Task></Tasks></TVWallScheme>",
         true},
        {"texts given again empty",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen><SubTv><Channel id=\"a\" id=\"\" OsdText=\"o\" OsdText=\"\" "
         "groupId=\"g\" groupId=\"\" deviceId=\"d\" deviceId=\"\"/></SubTv></Screen></Task></Tasks></TVWallScheme>",
         true},
        {"window names longer than the record holds, cut before a character",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen splitNum=\"3\"><SubTv name=\"" + std::string(126, 'a') +
             "\xC3\xA9" + std::string(50, 'b') + "\"/><SubTv name=\"" + std::string(200, 'c') + "\"/><SubTv name=\"" +
             std::string(128, 'd') + "\"/></Screen></Task></Tasks></TVWallScheme>",
         true},
        {"channel texts of the field's size and longer, cut before a character",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen><SubTv><Channel id=\"" + std::string(63, 'a') +
             "\" deviceId=\"" + std::string(64, 'b') + "\" groupId=\"" + std::string(62, 'c') + "\xC3\xA9" +
             "\" OsdText=\"" + std::string(300, 'd') + "\"/><Channel id=\"" + std::string(70, 'e') + "\" deviceId=\"" +
             std::string(61, 'f') + "\xC3\xA9\" groupId=\"" + std::string(65, 'g') +
             "\"/></SubTv></Screen></Task>"
             "</Tasks></TVWallScheme>",
         true},
        {"external channels between windows' channels of the same shape",
         "<TVWallScheme><ChnlExtern><Channel id=\"x\" no=\"1\"/><Channel id=\"y\" no=\"2\"/></ChnlExtern><Tasks><Task "
         "screen=\"1\"><Screen><SubTv><Channel id=\"a\" no=\"3\"/><Channel id=\"b\" no=\"4\"/></SubTv></Screen>"
         "</Task></Tasks></TVWallScheme>",
         true},
        {"windows and channels of the lengths of the ones before, with entities, quotes and other numbers",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen splitNum=\"4\"><SubTv id=\"1\" left=\"5\" name=\"abc\">"
         "<Channel id=\"abcde\" no=\"1\" OsdText=\"xyz\" deviceId=\"d1\"/></SubTv><SubTv id=\"2\" left=\"6\" "
         "name=\"&lt;b\"><Channel id=\"a&amp;\" no=\"2\" OsdText=\"'y'\" deviceId=\"d2\"/></SubTv><SubTv id=\"3\" "
         "left=\"7\" name=\"ghi\"><Channel id=\"fghij\" no=\"-\" OsdText=\"x&lt;\" deviceId=\"d3\"/></SubTv>"
         "<SubTv id=\"4\" left=\"8\" name=\"jkl\"><Channel id=\"klmno\" no=\"4\" OsdText=\"uvw\" deviceId=\"d4\"/>"
         "</SubTv></Screen></Task></Tasks></TVWallScheme>",
         false},
        {"windows and channels of the lengths of the ones before, with entities and quotes",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen splitNum=\"4\"><SubTv id=\"1\" left=\"5\" name=\"abc\">"
         "<Channel id=\"abcde\" no=\"1\" OsdText=\"xyz\" deviceId=\"d1\"/></SubTv><SubTv id=\"2\" left=\"6\" "
         "name=\"&lt;b\"><Channel id=\"a&amp;\" no=\"2\" OsdText=\"'y'\" deviceId=\"d2\"/></SubTv><SubTv id=\"3\" "
         "left=\"7\" name=\"ghi\"><Channel id=\"fghij\" no=\"3\" OsdText=\"x&lt;\" deviceId=\"d3\"/></SubTv>"
         "<SubTv id=\"4\" left=\"8\" name=\"jkl\"><Channel id=\"klmno\" no=\"4\" OsdText=\"uvw\" deviceId=\"d4\"/>"
         "</SubTv></Screen></Task></Tasks></TVWallScheme>",
         true},
        {"bad repeated window id in a window like the one before",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen splitNum=\"2\"><SubTv id=\"1\" zorder=\"1\"/><SubTv "
         "id=\"2\" zorder=\"x\"/></Screen></Task></Tasks></TVWallScheme>",
         false},
        {"bad number in a channel like the one before",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen><SubTv><Channel id=\"a\" no=\"1\"/><Channel id=\"b\" "
         "no=\"1x\"/></SubTv></Screen></Task></Tasks></TVWallScheme>",
         false},
        {"bad first window id",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen><SubTv id=\"x\" id=\"3\"/></Screen></Task></Tasks>"
         "</TVWallScheme>",
         false},
        {"projects carry names and values",
         "<TVWallScheme><Projects><Project name=\"p\" type=\"2\"><ITask id=\"1\" "
         "span=\"9\"/><ITask beginTime=\"5\"/></Project><Project/><Project "
         "name=\"\"/></Projects></TVWallScheme>",
         true},
        {"floats",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen left=\"12.5\" top=\"1e2\" width=\"x\" "
         "height=\"-0\"/></Task></Tasks></TVWallScheme>",
         true},
        {"hex number", "<TVWallScheme><Tasks><Task id=\"0x10\"/></Tasks></TVWallScheme>", false},
        {"spaced number", "<TVWallScheme><Tasks><Task id=\" 5\"/></Tasks></TVWallScheme>", false},
        {"second task list", "<TVWallScheme><Tasks/><Tasks><Task id=\"3\"/></Tasks></TVWallScheme>", false},
        {"comment", "<TVWallScheme><!-- x --></TVWallScheme>", false},
        {"other root", "<Scheme/>", false},
        {"split out of range",
         "<TVWallScheme><Tasks><Task screen=\"1\"><Screen splitNum=\"65\"/></Task></Tasks>"
         "</TVWallScheme>",
         false},
        {"not xml", "<TVWallScheme><Tasks>", false},
    };
    for (const auto& c : cases) {
        TVWallScheme quick, tree, parsed;
        EXPECT_EQ(c.quick, TVWallSchemeReader(c.text.data(), c.text.size()).Read(quick)) << c.name;
        pugi::xml_document doc;
        const int treeResult = doc.load_string(c.text.c_str()) ? tree.Parse(doc) : -102;
        EXPECT_EQ(treeResult, parsed.ParseData(c.text.c_str())) << c.name;
        EXPECT_EQ(Both(tree), Both(parsed)) << c.name;
        EXPECT_EQ(tree.GetNextTaskId(), parsed.GetNextTaskId()) << c.name;
        if (c.quick) {
            EXPECT_EQ(Both(tree), Both(quick)) << c.name;
            EXPECT_EQ(tree.GetNextTaskId(), quick.GetNextTaskId()) << c.name;
        }
    }
    // The hand-written text with a few bytes changed: where the quick reader
    // takes one, the tree reader reads the same.
    const char bytes[] = "<>/=\"' &;!-?aZ09.\t\n\r\x80";
    uint32_t state = 777;
    auto next = [&state] { return state = state * 1103515245u + 12345u; };
    int taken = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = plain;
        for (int k = 0; k < 1 + round % 2; ++k)
            text[(next() >> 8) % text.size()] = bytes[(next() >> 8) % (sizeof bytes - 1)];
        TVWallScheme quick, tree;
        if (!TVWallSchemeReader(text.data(), text.size()).Read(quick))
            continue;
        ++taken;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str())) << text;
        ASSERT_EQ(0, tree.Parse(doc)) << text;
        ASSERT_EQ(Both(tree), Both(quick)) << text;
    }
    EXPECT_GT(taken, 100);
}

// Read again in the records of an earlier reading, its own or a spent
// scheme's, a text reads as into a new scheme: no value, channel, window or
// browse position of the earlier reading is left over.
TEST(TVWallSchemeDocument, ReadingInTheRecordsOfAnEarlierReadingReadsAsNew)
{
    const std::string full = kHandWritten;
    const std::string bare = "<TVWallScheme><Tasks><Task id=\"4294967295\" screen=\"2\"><Screen wndNo=\"1\" "
                             "splitNum=\"2\"><SubTv><Channel/></SubTv></Screen></Task></Tasks></TVWallScheme>";
    const std::string wide =
        "<TVWallScheme><Tasks><Task id=\"1\" screen=\"3\"><Screen wndNo=\"2\" splitNum=\"4\"><SubTv><Channel id=\"a\"/>"
        "<Channel id=\"b\"/><Channel id=\"c\"/></SubTv><SubTv/><SubTv><Channel/></SubTv></Screen></Task><Task "
        "id=\"2\"/><Task id=\"3\" screen=\"1\"/></Tasks></TVWallScheme>";
    // Three windows of two channels each, then the same windows with fewer,
    // with none, with an empty window, one left without its "SubTv" and one
    // beyond the split.
    auto windows = [](const std::vector<int>& channels, int split) {
        std::string text =
            "<TVWallScheme><Tasks><Task id=\"1\" screen=\"1\"><Screen splitNum=\"" + std::to_string(split) + "\">";
        for (size_t w = 0; w < channels.size(); ++w) {
            text += "<SubTv id=\"" + std::to_string(w) + "\">";
            for (int c = 0; c < channels[w]; ++c)
                text += "<Channel id=\"w" + std::to_string(w) + "c" + std::to_string(c) + "\" no=\"" +
                        std::to_string(c) + "\" OsdText=\"t" + std::to_string(c) + "\" groupId=\"g\"/>";
            text += "</SubTv>";
        }
        return text + "</Screen></Task></Tasks></TVWallScheme>";
    };
    const std::string treeOnly = "<TVWallScheme><!-- x --><Tasks><Task id=\"6\" screen=\"1\"><Screen><SubTv><Channel "
                                 "id=\"z\"/></SubTv></Screen></Task></Tasks></TVWallScheme>";
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"fewer records, defaults again", full, bare},
        {"more records", bare, full},
        {"more channels and tasks", full, wide},
        {"left to the tree reader", full, treeOnly},
        {"no document", full, "<TVWallScheme><Tasks>"},
        {"the same text", full, full},
        {"windows with fewer channels", windows({2, 2, 2}, 3), windows({1, 0, 2}, 3)},
        {"windows with more channels", windows({1, 0, 2}, 3), windows({3, 2, 2}, 3)},
        {"a window without its SubTv", windows({2, 2, 2}, 3), windows({2, 2}, 3)},
        {"a window beyond the split", windows({2, 2, 2}, 3), windows({1, 1, 2}, 2)},
        {"an empty window", windows({2, 2, 2}, 3),
         "<TVWallScheme><Tasks><Task id=\"1\" screen=\"1\"><Screen "
         "splitNum=\"3\"><SubTv/><SubTv/></Screen></Task></Tasks></TVWallScheme>"},
    };
    auto Both = [](TVWallScheme& s) { return Print(s) + Print(s, ""); };
    // Every browse and tour position placed, as a user of the records leaves them.
    auto Browse = [](TVWallScheme& s) {
        for (TVWallTask_Info* t = s.GetFirstTask(); t; t = s.GetNextTask())
            for (int i = 0; i < t->GetScreenCount(); ++i)
                if (TVWallTaskScreen_Info* screen = t->GetScreen(i)) {
                    for (TVWallSubTv_Info* w = screen->GetFirstSubTv(); w; w = screen->GetNextSubTv()) {
                        w->GetFirstChannel();
                        w->NextTourChannel(true);
                        w->NextTourChannel(true);
                    }
                    screen->GetFirstSubTv();
                }
    };
    auto Unplaced = [](TVWallScheme& s) {
        for (TVWallTask_Info* t = s.GetFirstTask(); t; t = s.GetNextTask())
            for (int i = 0; i < t->GetScreenCount(); ++i) {
                TVWallTaskScreen_Info* screen = t->GetScreen(i);
                if (!screen || screen->GetNextSubTv())
                    return false;
                for (int p = 0; p < screen->GetSubTvCount(); ++p) {
                    TVWallSubTv_Info* w = screen->GetSubTv(p);
                    if (w->GetNextChannel() || w->NextTourChannel(true) != w->GetFirstChannel())
                        return false;
                }
            }
        return true;
    };
    for (const auto& c : cases) {
        TVWallScheme fresh;
        const int expected = fresh.ParseData(c.after.c_str());
        TVWallScheme own, spent, taking;
        ASSERT_EQ(0, own.ParseData(c.before.c_str())) << c.name;
        ASSERT_EQ(0, spent.ParseData(c.before.c_str())) << c.name;
        Browse(own);
        Browse(spent);
        // External channels stay on a second reading: the component clears them first.
        own.ChnlExterns().Clear();
        EXPECT_EQ(expected, own.ParseData(c.after.data(), c.after.size())) << c.name;
        EXPECT_EQ(expected, taking.ParseData(c.after.data(), c.after.size(), &spent)) << c.name;
        EXPECT_EQ(0, spent.GetTaskCount()) << c.name;
        for (TVWallScheme* s : {&own, &taking}) {
            EXPECT_EQ(Both(fresh), Both(*s)) << c.name;
            EXPECT_EQ(fresh.GetNextTaskId(), s->GetNextTaskId()) << c.name;
            EXPECT_TRUE(Unplaced(*s)) << c.name;
        }
    }
}

// Every cut of a text, each in a buffer of just its length: the quick reader
// never looks past the end (the tag at the text's last '<' is read with
// bounds), and what it takes the tree reader reads the same.
TEST(TVWallSchemeDocument, EveryCutOfATextIsReadWithinItsLength)
{
    const std::string texts[] = {
        "<TVWallScheme><Tasks><Task id=\"7\" screen=\"1\"><Screen><SubTv id=\"2\"><Channel id=\"a\" "
        "OsdText=\"x &amp; y\" no='3'/></SubTv></Screen></Task></Tasks></TVWallScheme>",
        "<TVWallScheme version=\"1\" note='a \"b\"' />",
        // Windows alike: the later ones read by the template of the first.
        "<TVWallScheme><Tasks><Task id=\"7\" screen=\"1\"><Screen splitNum=\"3\"><SubTv id=\"1\"><Channel "
        "id=\"a\"/></SubTv><SubTv id=\"2\"><Channel id=\"b\"/></SubTv><SubTv id=\"3\"><Channel id=\"c\"/>"
        "</SubTv></Screen></Task></Tasks></TVWallScheme>",
    };
    auto Both = [](TVWallScheme& s) { return Print(s) + Print(s, ""); };
    for (const std::string& text : texts)
        for (size_t n = 0; n <= text.size(); ++n) {
            std::unique_ptr<char[]> cut(new char[n]);
            std::memcpy(cut.get(), text.data(), n);
            TVWallScheme quick;
            const bool taken = TVWallSchemeReader(cut.get(), n).Read(quick);
            EXPECT_EQ(n == text.size(), taken) << text.substr(0, n);
            if (!taken)
                continue;
            pugi::xml_document doc;
            TVWallScheme tree;
            ASSERT_TRUE(doc.load_buffer(cut.get(), n)) << text.substr(0, n);
            ASSERT_EQ(0, tree.Parse(doc));
            EXPECT_EQ(Both(tree), Both(quick)) << text.substr(0, n);
        }
}

// Screens of windows alike but for their values, in a few sizes of them (as
// grids of windows are): each window is read as the tree reader reads it,
// where one differs from those before in a value's size, an entity, a quote,
// a name, a channel more or one with content, or a value the quick reader
// leaves to the tree reader.
TEST(TVWallSchemeDocument, WindowsAlikeReadAsTheTreeReaderReadsThem)
{
    struct Window {
        int id, left, top;
        std::string name = "w", channel = "1000001$1$0$0", no = "1", more = "", channelMore = "", zorder = "";
    };
    auto window = [](const Window& w) {
        char head[256];
        std::snprintf(head, sizeof head,
                      "\n\t\t\t\t<SubTv id=\"%d\" left=\"%d\" top=\"%d\" width=\"25\" height=\"25\" name=\"", w.id,
                      w.left, w.top);
        return head + w.name + "\" zorder=\"" + (w.zorder.empty() ? std::to_string(w.id) : w.zorder) +
               "\" isAlarm=\"0\"" + w.more + ">\n\t\t\t\t\t<Channel id=\"" + w.channel + "\" no=\"" + w.no +
               "\" deviceId=\"d" + w.channel.substr(0, 7) + "\" OsdText=\"\" enableOsd=\"true\"" + w.channelMore +
               " />\n\t\t\t\t</SubTv>";
    };
    // A 4 x 4 grid: ids, lefts and tops of one and two digits.
    auto grid = [&](int count) {
        std::vector<Window> g;
        for (int i = 0; i < count; ++i)
            g.push_back(Window{i, (i % 4) * 25, (i / 4) * 25});
        return g;
    };
    auto scheme = [&](const std::vector<Window>& first, const std::vector<Window>& second, int split = 16) {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TVWallScheme>\n\t<Tasks>\n\t\t<Task id=\"3\" "
                          "screen=\"2\">\n\t\t\t<Screen wndNo=\"0\" splitNum=\"" +
                          std::to_string(split) + "\">";
        for (const Window& w : first)
            out += window(w);
        out += "\n\t\t\t</Screen>\n\t\t\t<Screen wndNo=\"1\" splitNum=\"4\">";
        for (const Window& w : second)
            out += window(w);
        return out + "\n\t\t\t</Screen>\n\t\t</Task>\n\t</Tasks>\n</TVWallScheme>\n";
    };
    auto with = [&](std::function<void(Window&)> change, int at = 9) {
        std::vector<Window> g = grid(16);
        change(g[size_t(at)]);
        return g;
    };
    std::vector<Window> shapes;
    for (int i = 0; i < 12; ++i)
        shapes.push_back(Window{i, 0, 0, std::string(size_t(i + 1), 'n')});
    for (int i = 0; i < 12; ++i)
        shapes.push_back(Window{i, 0, 0, std::string(size_t(12 - i), 'm')});
    const auto Both = [](TVWallScheme& s) { return Print(s) + Print(s, ""); };
    const struct {
        const char* name;
        std::string text;
        bool quick;
    } cases[] = {
        {"a grid", scheme(grid(16), grid(4)), true},
        {"another channel of the same size", scheme(with([](Window& w) { w.channel = "1000002$1$0$0"; }), grid(4)),
         true},
        {"an entity in a name of the size before", scheme(with([](Window& w) { w.name = "&lt;"; }), grid(4)), true},
        {"a quote in a name", scheme(with([](Window& w) { w.name = "'"; }), grid(4)), true},
        {"an entity in a channel id", scheme(with([](Window& w) { w.channel = "1&lt;01$1$0$0"; }), grid(4)), true},
        {"a name of another case", scheme(with([](Window& w) { w.more = " IsAlarm=\"1\""; }), grid(4)), true},
        {"a second channel", scheme(with([](Window& w) { w.channelMore = " /><Channel id=\"x\" no=\"2\""; }), grid(4)),
         true},
        {"windows of two channels",
         scheme(
             [&] {
                 std::vector<Window> g = grid(16);
                 for (Window& w : g)
                     w.channelMore = " /><Channel id=\"x\" no=\"2\"";
                 return g;
             }(),
             grid(4)),
         true},
        {"a channel with content",
         scheme(with([](Window& w) { w.channelMore = "><Other a=\"1\"/></Channel><Foo"; }), grid(4)), true},
        {"windows beyond the split", scheme(grid(16), grid(4), 6), true},
        {"more sizes than templates", scheme(shapes, grid(4)), true},
        {"a bad window number of the size before", scheme(with([](Window& w) { w.zorder = "1x"; }, 12), grid(4)),
         false},
        {"a bad channel number of the size before", scheme(with([](Window& w) { w.no = "x"; }), grid(4)), false},
        {"a bad channel number in the second screen",
         scheme(grid(16),
                [&] {
                    std::vector<Window> g = grid(4);
                    g[3].no = "-";
                    return g;
                }()),
         false},
        {"a control byte in a name of the size before", scheme(with([](Window& w) { w.name = "\t"; }), grid(4)), false},
    };
    for (const auto& c : cases) {
        TVWallScheme quick, tree, parsed;
        EXPECT_EQ(c.quick, TVWallSchemeReader(c.text.data(), c.text.size()).Read(quick)) << c.name;
        pugi::xml_document doc;
        const int treeResult = doc.load_string(c.text.c_str()) ? tree.Parse(doc) : -102;
        EXPECT_EQ(treeResult, parsed.ParseData(c.text.c_str())) << c.name;
        EXPECT_EQ(Both(tree), Both(parsed)) << c.name;
        if (c.quick) {
            EXPECT_EQ(0, treeResult) << c.name;
            EXPECT_EQ(Both(tree), Both(quick)) << c.name;
        }
    }
    // Every window of a grid in its place, as written.
    TVWallScheme s;
    ASSERT_EQ(0, s.ParseData(cases[0].text.c_str()));
    const std::string printed = Print(s);
    for (int i = 0; i < 16; ++i) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "<SubTv id=\"%d\" left=\"%d\" top=\"%d\" width=\"25\" height=\"25\" name=\"w\"", i, (i % 4) * 25,
                      (i / 4) * 25);
        EXPECT_NE(std::string::npos, printed.find(line)) << line;
    }
    // A grid with a few bytes changed: where the quick reader takes one, the
    // tree reader reads the same.
    const std::string seed = cases[0].text;
    const char bytes[] = "<>/=\"' &;!-?aZ09.\t\n\r\x80";
    uint32_t state = 4242;
    auto next = [&state] { return state = state * 1103515245u + 12345u; };
    const size_t from = seed.find("<SubTv"), span = seed.rfind("</SubTv>") - from;
    int taken = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        for (int k = 0; k < 1 + round % 3; ++k)
            text[from + (next() >> 8) % span] = bytes[(next() >> 8) % (sizeof bytes - 1)];
        TVWallScheme quick, tree;
        if (!TVWallSchemeReader(text.data(), text.size()).Read(quick))
            continue;
        ++taken;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str())) << text;
        ASSERT_EQ(0, tree.Parse(doc)) << text;
        ASSERT_EQ(Both(tree), Both(quick)) << text;
    }
    EXPECT_GT(taken, 300);
}
