// The task file: documents written by hand are read as the format says, and
// what is written is the format's exact text.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "EndOfPage.h"
#include "components/Task/MonitorScheme.h"

using namespace Wyn;

namespace {

const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

std::string Print(MonitorScheme& doc)
{
    std::vector<char> buffer(1 << 20);
    size_t length = 0;
    EXPECT_EQ(0, doc.ToString(buffer.data(), buffer.size(), &length));
    return std::string(buffer.data(), length);
}

std::string TempPath(const char* name)
{
    return std::string(::testing::TempDir()) + "/taskfile-" + name;
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Two tasks (one with a split, one with a channel carrying every optional
// attribute), an absolute and a relative project, and the OSD text block.
const char kFull[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<MonitorScheme>"
    "<OsdTxt enable=\"1\" posX=\"70000\" posY=\"20\" color=\"4294967295\" fontSize=\"12\" font=\"2\" bold=\"1\""
    " transparent=\"0\" bkcolor=\"255\"/>"
    "<Tasks idCreator=\"7\">"
    "<Task id=\"3\" name=\"Gate\" windows=\"2\" text=\"front gate\">"
    "<Window wndNO=\"1\">"
    "<Channel id=\"d1$1$0$0\" subStream=\"1\" timeSpan=\"10\" presetPos=\"-1\"/>"
    "<Channel id=\"d1$1$0$1\" subStream=\"0\" timeSpan=\"20\" presetPos=\"7\" rotateDegree=\"90\" deviceId=\"d1\""
    " no=\"4\" devType=\"2\" text=\"Gate east\" devInfo=\"box\" nodeType=\"3\"/>"
    "</Window>"
    "<Window wndNO=\"2\"/>"
    "</Task>"
    "<Task id=\"7\" name=\"Hall\" windows=\"4\" right=\"5\">"
    "<Split row=\"2\" col=\"2\" count=\"4\">"
    "<Wnd id=\"0\" enable=\"1\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\"/>"
    "<Wnd id=\"3\" enable=\"2\" combine=\"1\" x1=\"1\" y1=\"1\" x2=\"1\" y2=\"1\"/>"
    "<Wnd id=\"9\" enable=\"1\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\"/>"
    "</Split>"
    "</Task>"
    "</Tasks>"
    "<Projects>"
    "<Project name=\"Day\"><ITask id=\"3\" beginTime=\"0\" endTime=\"0\"/>"
    "<ITask id=\"7\" beginTime=\"28800\" endTime=\"43199\"/></Project>"
    "<Project name=\"Loop\" mode=\"1\"><ITask id=\"7\" beginTime=\"0\" endTime=\"0\" runtime=\"60\"/></Project>"
    "</Projects>"
    "</MonitorScheme>";

} // namespace

TEST(TaskFile, ReadsEveryRecordOfAHandWrittenDocument)
{
    MonitorScheme doc;
    ASSERT_EQ(0, doc.ParseData(kFull)) << doc.LastError();
    EXPECT_EQ(7u, doc.IdCreator());
    EXPECT_EQ(1, doc.OsdTxt().enable);
    EXPECT_EQ(4464, doc.OsdTxt().posX); // low 16 bits of 70000
    EXPECT_EQ(0xFFFFFFFFu, doc.OsdTxt().color);

    XmlTask* gate = doc.FindTask(3);
    ASSERT_NE(nullptr, gate);
    EXPECT_EQ("Gate", gate->Name());
    EXPECT_EQ("front gate", gate->Text());
    EXPECT_EQ(2, gate->Windows());
    EXPECT_EQ(0, gate->Right());
    EXPECT_EQ(nullptr, gate->Split());
    ASSERT_NE(nullptr, gate->GetWindow(0));
    ASSERT_NE(nullptr, gate->GetWindow(1));
    EXPECT_EQ(0u, gate->GetWindow(1)->ChannelCount());
    const XmlChannel* plain = gate->GetWindow(0)->GetFirstChannel();
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ("d1$1$0$0", plain->id);
    EXPECT_EQ(10u, plain->timeSpan);
    EXPECT_EQ(-1, plain->presetPos);
    EXPECT_EQ(0, plain->rotateDegree);
    EXPECT_EQ(-1, plain->no);
    const XmlChannel* full = gate->GetWindow(0)->GetNextChannel();
    ASSERT_NE(nullptr, full);
    EXPECT_EQ(7, full->presetPos);
    EXPECT_EQ(90, full->rotateDegree);
    EXPECT_EQ("d1", full->deviceId);
    EXPECT_EQ(4, full->no);
    EXPECT_EQ(2, full->devType);
    EXPECT_EQ("Gate east", full->text);
    EXPECT_EQ("box", full->devInfo);
    EXPECT_EQ(3, full->nodeType);

    XmlTask* hall = doc.FindTask(7);
    ASSERT_NE(nullptr, hall);
    EXPECT_EQ(5, hall->Right());
    ASSERT_NE(nullptr, hall->Split());
    EXPECT_EQ(4u, hall->Split()->Wnds().size()); // id 9 is not a cell: passed over
    EXPECT_EQ(1, hall->Split()->FindWnd(0)->enable);
    EXPECT_EQ(0, hall->Split()->FindWnd(3)->enable); // "2" is stored as 0
    EXPECT_EQ(1, hall->Split()->FindWnd(3)->combine);

    XmlProject* day = doc.FindProject("Day");
    ASSERT_NE(nullptr, day);
    EXPECT_EQ(0, day->Mode());
    ASSERT_EQ(2u, day->Items().size());
    EXPECT_EQ(28800u, day->Items().back().beginTime);
    XmlProject* loop = doc.FindProject("Loop");
    ASSERT_NE(nullptr, loop);
    EXPECT_EQ(1, loop->Mode());
    EXPECT_EQ(60u, loop->Items().front().runtime);

    // Ids go on from idCreator.
    XmlTask* added = doc.AddTask("New", 1);
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(8u, added->Id());
}

TEST(TaskFile, WritesTheFormatsExactText)
{
    MonitorScheme doc;
    ASSERT_EQ(0, doc.ParseData(kFull)) << doc.LastError();
    const std::string expected =
        std::string(kDecl) +
        "<MonitorScheme>\n"
        "    <OsdTxt enable=\"1\" posX=\"4464\" posY=\"20\" color=\"4294967295\" fontSize=\"12\" font=\"2\" bold=\"1\""
        " transparent=\"0\" bkcolor=\"255\" />\n"
        "    <Tasks idCreator=\"7\">\n"
        "        <Task id=\"3\" name=\"Gate\" windows=\"2\" text=\"front gate\" right=\"0\">\n"
        "            <Window wndNO=\"1\">\n"
        "                <Channel id=\"d1$1$0$0\" subStream=\"1\" timeSpan=\"10\" presetPos=\"-1\" rotateDegree=\"0\""
        " nodeType=\"0\" />\n"
        "                <Channel id=\"d1$1$0$1\" subStream=\"0\" timeSpan=\"20\" presetPos=\"7\" rotateDegree=\"90\""
        " deviceId=\"d1\" no=\"4\" devType=\"2\" text=\"Gate east\" devInfo=\"box\" nodeType=\"3\" />\n"
        "            </Window>\n"
        "            <Window wndNO=\"2\" />\n"
        "        </Task>\n"
        "        <Task id=\"7\" name=\"Hall\" windows=\"4\" right=\"5\">\n"
        "            <Split row=\"2\" col=\"2\" count=\"4\">\n"
        "                <Wnd id=\"0\" enable=\"1\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\" />\n"
        "                <Wnd id=\"1\" enable=\"0\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\" />\n"
        "                <Wnd id=\"2\" enable=\"0\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\" />\n"
        "                <Wnd id=\"3\" enable=\"0\" combine=\"1\" x1=\"1\" y1=\"1\" x2=\"1\" y2=\"1\" />\n"
        "            </Split>\n"
        "            <Window wndNO=\"1\" />\n"
        "            <Window wndNO=\"2\" />\n"
        "            <Window wndNO=\"3\" />\n"
        "            <Window wndNO=\"4\" />\n"
        "        </Task>\n"
        "    </Tasks>\n"
        "    <Projects>\n"
        "        <Project name=\"Day\" mode=\"0\">\n"
        "            <ITask id=\"3\" beginTime=\"0\" endTime=\"0\" runtime=\"0\" />\n"
        "            <ITask id=\"7\" beginTime=\"28800\" endTime=\"43199\" runtime=\"0\" />\n"
        "        </Project>\n"
        "        <Project name=\"Loop\" mode=\"1\">\n"
        "            <ITask id=\"7\" beginTime=\"0\" endTime=\"0\" runtime=\"60\" />\n"
        "        </Project>\n"
        "    </Projects>\n"
        "</MonitorScheme>\n";
    EXPECT_EQ(expected, Print(doc));

    // What was written reads back to the same text.
    MonitorScheme again;
    ASSERT_EQ(0, again.ParseData(expected.c_str()));
    EXPECT_EQ(expected, Print(again));
}

TEST(TaskFile, AnEmptyDocumentIsTheDeclarationAndAnEmptyRoot)
{
    MonitorScheme doc;
    EXPECT_EQ(std::string(kDecl) + "<MonitorScheme />\n", Print(doc));
    MonitorScheme loaded;
    ASSERT_EQ(0, loaded.ParseData("<MonitorScheme/>"));
    EXPECT_EQ(0u, loaded.IdCreator());
    EXPECT_TRUE(loaded.Tasks().empty());
}

TEST(TaskFile, BadDocumentsGiveTheirCodesAndTexts)
{
    struct Case {
        const char* text;
        int rc;
        const char* error;
        size_t tasks;
        size_t projects;
    } cases[] = {
        {"<Other><Tasks idCreator=\"1\"/></Other>", -201, "Not Found Root Node", 0, 0},
        {"<MonitorScheme><Tasks idCreator=\"2\"><Task id=\"1\" name=\"A\" windows=\"1\"/>"
         "<Task id=\"2\" windows=\"1\"/></Tasks><Projects><Project name=\"P\"/></Projects></MonitorScheme>",
         -202, "Not Found Attribute=[name]", 1, 0},
        {"<MonitorScheme><Tasks><Task id=\"1\" name=\"A\" windows=\"1\"/></Tasks></MonitorScheme>", -202,
         "Not Found Attribute=[idCreator]", 0, 0},
        {"<MonitorScheme><Tasks idCreator=\"1\"><Task id=\"1\" name=\"A\" windows=\"1\"><Window wndNO=\"1\">"
         "<Channel id=\"c\" subStream=\"0\" presetPos=\"0\"/></Window></Task></Tasks></MonitorScheme>",
         -202, "Not Found Attribute=[timeSpan]", 1, 0},
        {"<MonitorScheme><Projects><Project name=\"P\"><ITask id=\"1\" endTime=\"0\"/></Project></Projects>"
         "</MonitorScheme>",
         -202, "Not Found Attribute=[beginTime]", 0, 1},
        {"<MonitorScheme><Tasks idCreator=\"1\">", -102, "Document Parse Data Failed, Maybe Invalid XML Format", 0, 0},
        {"not xml at all", -102, "Document Parse Data Failed, Maybe Invalid XML Format", 0, 0},
    };
    for (const Case& c : cases) {
        MonitorScheme doc;
        ASSERT_NE(nullptr, doc.AddTask("old", 1));
        EXPECT_EQ(c.rc, doc.ParseData(c.text)) << c.text;
        EXPECT_STREQ(c.error, doc.LastError()) << c.text;
        EXPECT_EQ(c.tasks, doc.Tasks().size()) << c.text;
        EXPECT_EQ(c.projects, doc.Projects().size()) << c.text;
        // A later success keeps the text of the failure.
        EXPECT_EQ(0, doc.ParseData("<MonitorScheme/>"));
        EXPECT_STREQ(c.error, doc.LastError());
    }
    MonitorScheme doc;
    EXPECT_EQ(-101, doc.ParseData(nullptr));
    EXPECT_STREQ("Invalid Param", doc.LastError());
}

TEST(TaskFile, WindowsAndSplitsOutsideTheirRangesArePassedOver)
{
    MonitorScheme doc;
    ASSERT_EQ(0, doc.ParseData(
                     "<MonitorScheme><Tasks idCreator=\"2\">"
                     "<Task id=\"1\" name=\"Wide\" windows=\"300\"><Window wndNO=\"1\"/></Task>"
                     "<Task id=\"2\" name=\"Few\" windows=\"2\">"
                     "<Split row=\"2\" col=\"2\" count=\"0\"><Wnd id=\"0\"/></Split>"
                     "<Window wndNO=\"0\"><Channel id=\"a\" subStream=\"0\" timeSpan=\"1\" presetPos=\"0\"/></Window>"
                     "<Window wndNO=\"3\"><Channel id=\"b\" subStream=\"0\" timeSpan=\"1\" presetPos=\"0\"/></Window>"
                     "<Window wndNO=\"257\"/>"
                     "<Window wndNO=\"2\"><Channel id=\"c\" subStream=\"0\" timeSpan=\"1\" presetPos=\"0\"/></Window>"
                     "</Task></Tasks></MonitorScheme>"))
        << doc.LastError();
    XmlTask* wide = doc.FindTask(1);
    EXPECT_EQ(300, wide->Windows());
    EXPECT_EQ(nullptr, wide->GetWindow(0));
    XmlTask* few = doc.FindTask(2);
    EXPECT_EQ(nullptr, few->Split());
    EXPECT_EQ(0u, few->GetWindow(0)->ChannelCount());
    ASSERT_EQ(1u, few->GetWindow(1)->ChannelCount());
    EXPECT_EQ("c", few->GetWindow(1)->GetFirstChannel()->id);

    const std::string text = Print(doc);
    EXPECT_NE(std::string::npos, text.find("<Task id=\"1\" name=\"Wide\" windows=\"300\" right=\"0\" />"));
    EXPECT_EQ(std::string::npos, text.find("<Split"));
}

TEST(TaskFile, DeletingATaskRemovesItsProjectEntries)
{
    MonitorScheme doc;
    ASSERT_EQ(0, doc.ParseData(kFull));
    EXPECT_EQ(0, doc.DeleteTask(7));
    EXPECT_EQ(-1, doc.DeleteTask(7));
    ASSERT_EQ(1u, doc.FindProject("Day")->Items().size());
    EXPECT_TRUE(doc.FindProject("Loop")->Items().empty()); // the project stays
    EXPECT_EQ(nullptr, doc.FindTask(7));
}

TEST(TaskFile, TheTourStepsRoundTheChannels)
{
    XmlWindow w(0);
    EXPECT_EQ(nullptr, w.NextTourChannel(true));
    XmlChannel* a = w.AddChannel("A", 0, 10, -1, 0);
    XmlChannel* b = w.AddChannel("B", 0, 20, -1, 0);
    XmlChannel* c = w.AddChannel("C", 0, 5, -1, 0);
    EXPECT_EQ(a, w.NextTourChannel(true));
    EXPECT_EQ(b, w.NextTourChannel(true));
    // Browsing does not move the tour.
    EXPECT_EQ(a, w.GetFirstChannel());
    EXPECT_EQ(c, w.NextTourChannel(true));
    EXPECT_EQ(a, w.NextTourChannel(true));
    EXPECT_EQ(b, w.NextTourChannel(true));
    EXPECT_EQ(a, w.NextTourChannel(false));
}

TEST(TaskFile, PrintingIntoASmallBufferFails)
{
    MonitorScheme doc;
    const std::string text = Print(doc);
    std::vector<char> buffer(text.size());
    size_t length = 0;
    EXPECT_EQ(-102, doc.ToString(buffer.data(), buffer.size(), &length));
    EXPECT_EQ(buffer.size() - 1, length);
    EXPECT_STREQ("Document to String Failed", doc.LastError());
    buffer.resize(text.size() + 1);
    EXPECT_EQ(0, doc.ToString(buffer.data(), buffer.size(), &length));
    EXPECT_EQ(text.size(), length);
    EXPECT_EQ(-101, doc.ToString(nullptr, 10, &length));
}

TEST(TaskFile, FilesAreWrittenWholeAndReadBack)
{
    const std::string path = TempPath("whole.xml");
    MonitorScheme doc;
    ASSERT_EQ(0, doc.ParseData(kFull));
    ASSERT_EQ(0, doc.SaveFile(path.c_str()));
    EXPECT_EQ(Print(doc), ReadFile(path));

    MonitorScheme loaded;
    ASSERT_NE(nullptr, loaded.AddTask("gone", 1));
    ASSERT_EQ(0, loaded.LoadFile(path.c_str()));
    EXPECT_EQ(nullptr, loaded.FindTaskByName("gone"));
    EXPECT_EQ(Print(doc), Print(loaded));

    // A folder that is not there: the old file is untouched, no temporary is left.
    const std::string dir = TempPath("nodir");
    EXPECT_EQ(-102, doc.SaveFile((dir + "/x.xml").c_str()));
    EXPECT_STREQ("Save File Failed", doc.LastError());
    EXPECT_EQ(-101, doc.SaveFile(nullptr));

    struct Case {
        const char* name;
        const char* content;
        int rc;
    } cases[] = {{"missing.xml", nullptr, -102},
                 {"empty.xml", "", -102},
                 {"broken.xml", "<MonitorScheme><Ta", -102},
                 {"other.xml", "<Layout/>", -201}};
    for (const Case& c : cases) {
        const std::string p = TempPath(c.name);
        remove(p.c_str());
        if (c.content)
            WriteFile(p, c.content);
        MonitorScheme d;
        EXPECT_EQ(c.rc, d.LoadFile(p.c_str())) << c.name;
        EXPECT_STREQ(c.rc == -201 ? "Not Found Root Node" : "Load File Failed", d.LastError()) << c.name;
    }
}

// A text that ends inside a UTF-8 character is refused without a read past its end.
TEST(TaskFile, TextEndingInsideACharacterIsRefused)
{
    EndOfPage page;
    ASSERT_TRUE(page.Ready());
    for (const char* text : {"<MonitorScheme><Tasks idCreator=\"1\"><Task id=\"1\" name=\"\xF3", "<MonitorScheme>\xE4",
                             "<MonitorScheme><Tasks idCreator=\"1\" x=\"\xF0\xF0"}) {
        MonitorScheme doc;
        EXPECT_EQ(XMLDOC_FAILED, doc.ParseData(page.Place(text))) << text;
    }
    MonitorScheme doc;
    EXPECT_EQ(0, doc.ParseData(page.Place("<MonitorScheme><Tasks idCreator=\"1\"><Task id=\"1\" name=\"\xE4\xB8\xAD\" "
                                          "windows=\"1\" right=\"0\"/></Tasks></MonitorScheme>")));
    EXPECT_TRUE(doc.HasTask("\xE4\xB8\xAD"));
}
