// The cruise document "CruiseConfig": the text written for the platform byte
// for byte, documents written by hand read back, and the failure codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EndOfPage.h"
#include "components/Ptz/CCruiseConfig.h"

using Wyn::CCruise;
using Wyn::CCruiseConfig;
using Wyn::CCruisePrePoint;

namespace {

const char kGate[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                     "<CruiseConfig>\n"
                     "  <Cruise id=\"1\" name=\"Gate\" pointId=\"2\">\n"
                     "    <PrePoint id=\"1\" code=\"3\" stay=\"10\" />\n"
                     "    <PrePoint id=\"2\" code=\"4\" stay=\"15\" />\n"
                     "  </Cruise>\n"
                     "</CruiseConfig>\n";

const char kEmpty[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<CruiseConfig />\n";

std::string Written(CCruiseConfig& model, int size = 7168, int* rc = nullptr)
{
    std::vector<char> buffer(size_t(size) + 1, '#');
    int length = -5;
    int r = model.WriteToBuffer(buffer.data(), size, &length);
    if (rc)
        *rc = r;
    std::string text(buffer.data());
    if (r == 0) {
        EXPECT_EQ(int(text.size()), length);
    }
    return text;
}

void MakeGate(CCruiseConfig& model)
{
    CCruise* c = model.AddCruise(1, "Gate");
    ASSERT_NE(nullptr, c);
    c->AddPoint(3, 10);
    c->AddPoint(4, 15);
}

std::string Tour(CCruiseConfig& model)
{
    std::string out;
    for (CCruise* c = model.FirstCruise(); c; c = model.NextCruise()) {
        out += std::to_string(c->id) + " " + c->name + " " + std::to_string(c->pointId) + ":";
        for (CCruisePrePoint* p = c->FirstPoint(); p; p = c->NextPoint())
            out += " " + std::to_string(p->id) + "/" + std::to_string(p->code) + "/" + std::to_string(p->stay);
        out += ";";
    }
    return out;
}

} // namespace

TEST(CruiseConfig, WritesTheDocumentByteForByte)
{
    CCruiseConfig model;
    EXPECT_EQ(kEmpty, Written(model));
    EXPECT_EQ(57u, std::strlen(kEmpty));
    MakeGate(model);
    EXPECT_EQ(kGate, Written(model));
    EXPECT_EQ(211u, std::strlen(kGate));

    // A cruise without points, escaping, and numbers as unsigned 32-bit values.
    CCruiseConfig other;
    other.AddCruise(5, "B");
    other.AddCruise(-1, "a&b<c>\"d'e\x01\x7f&#x41;\xc3\xa9");
    EXPECT_EQ(
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<CruiseConfig>\n"
                    "  <Cruise id=\"5\" name=\"B\" pointId=\"0\" />\n"
                    "  <Cruise id=\"4294967295\" name=\"a&amp;b&lt;c&gt;&quot;d&apos;e&#x01;&#x7F;&amp;#x41;\xc3\xa9\""
                    " pointId=\"0\" />\n</CruiseConfig>\n"),
        Written(other));
}

// A name holding a reference's text is written with its ampersand escaped,
// so a save keeps the name as it was read.
TEST(CruiseConfig, NameLikeAReferenceSurvivesASave)
{
    CCruiseConfig model;
    ASSERT_EQ(0,
              model.LoadFromText("<CruiseConfig><Cruise id=\"3\" name=\"&amp;#x;\" pointId=\"0\" /></CruiseConfig>"));
    ASSERT_NE(nullptr, model.FirstCruise());
    EXPECT_STREQ("&#x;", model.FirstCruise()->name);
    const std::string written = Written(model);
    EXPECT_NE(std::string::npos, written.find("name=\"&amp;#x;\""));
    CCruiseConfig again;
    ASSERT_EQ(0, again.LoadFromText(written.c_str()));
    ASSERT_NE(nullptr, again.FirstCruise());
    EXPECT_STREQ("&#x;", again.FirstCruise()->name);
}

TEST(CruiseConfig, BufferMustLeaveRoom)
{
    CCruiseConfig model;
    MakeGate(model);
    int rc = 0;
    // The text must stay below size - 1 characters.
    std::string cut = Written(model, 212, &rc);
    EXPECT_EQ(-102, rc);
    EXPECT_EQ(std::string(kGate, 211), cut);
    cut = Written(model, 100, &rc);
    EXPECT_EQ(-102, rc);
    EXPECT_EQ(std::string(kGate, 99), cut);
    EXPECT_EQ(kGate, Written(model, 213, &rc));
    EXPECT_EQ(0, rc);
    int length = 0;
    EXPECT_EQ(-101, model.WriteToBuffer(nullptr, 10, &length));
}

TEST(CruiseConfig, ReadsHandWrittenDocuments)
{
    CCruiseConfig model;
    // Attributes in any order, other elements and attributes ignored, a
    // comment before the root, numbers read as atoi does.
    ASSERT_EQ(0, model.LoadFromText(
                     "<!-- x --><Other/><CruiseConfig version=\"2\">"
                     "<Cruise name=\"Yard\" pointId=\"2\" id=\"7\" extra=\"1\">"
                     "<PrePoint stay=\" 12s\" code=\"+3\" id=\"9\"/><Note/>"
                     "<PrePoint id=\"10\" code=\"4\" stay=\"abc\"/></Cruise>"
                     "<Cruise id=\"4294967295\" name=\"Neg\" pointId=\"0\"/>"
                     "</CruiseConfig><CruiseConfig><Cruise id=\"99\" name=\"no\" pointId=\"0\"/></CruiseConfig>"));
    // The counter goes on from "pointId": 2 and two points give 4.
    EXPECT_EQ("7 Yard 4: 9/3/12 10/4/0;-1 Neg 0:;", Tour(model));
    CCruise* yard = model.FindCruise(7);
    ASSERT_NE(nullptr, yard);
    EXPECT_EQ(5, yard->AddPoint(5, 5)->id);
    EXPECT_EQ(5, yard->pointId);

    // Written back, it is the document of the writer's form.
    CCruiseConfig gate;
    ASSERT_EQ(0, gate.LoadFromText(kGate));
    EXPECT_EQ("1 Gate 4: 1/3/10 2/4/15;", Tour(gate));
    std::string text = Written(gate);
    EXPECT_NE(std::string::npos, text.find("pointId=\"4\"")) << text;

    // A name of 40 bytes keeps its first 31.
    CCruiseConfig names;
    ASSERT_NE(nullptr, names.AddCruise(1, std::string(40, 'n').c_str()));
    EXPECT_EQ(std::string(31, 'n'), names.FirstCruise()->name);
    EXPECT_EQ(nullptr, names.AddCruise(2, nullptr));
}

TEST(CruiseConfig, RefusesBadDocuments)
{
    const struct {
        const char* text;
        int rc;
        const char* kept;
    } cases[] = {
        {"", -101, "1 Gate 2: 1/3/10 2/4/15;"},
        {"<CruiseConfig><Cruise id=\"1\"", -101, "1 Gate 2: 1/3/10 2/4/15;"},
        {"<Cruises/>", -201, ""},
        {"<CruiseConfig><Cruise id=\"1\" name=\"A\" pointId=\"0\"/><Cruise id=\"2\" name=\"B\"/></CruiseConfig>", -202,
         "1 A 0:;"},
        {"<CruiseConfig><Cruise id=\"1\" name=\"A\" pointId=\"0\"><PrePoint id=\"1\" "
         "code=\"2\"/></Cruise></CruiseConfig>",
         -202, "1 A 0:;"},
    };
    for (const auto& c : cases) {
        CCruiseConfig model;
        MakeGate(model);
        EXPECT_EQ(c.rc, model.LoadFromText(c.text)) << c.text;
        EXPECT_EQ(c.kept, Tour(model)) << c.text;
    }
    CCruiseConfig model;
    EXPECT_EQ(-101, model.LoadFromText(nullptr));
}

TEST(CruiseConfig, CursorsAndRemoval)
{
    CCruise tour(1, "T");
    EXPECT_EQ(nullptr, tour.FirstPointCyclic());
    EXPECT_EQ(nullptr, tour.NextPointCyclic());
    tour.AddPoint(11, 1);
    tour.AddPoint(12, 1);
    tour.AddPoint(13, 1);
    EXPECT_EQ(nullptr, tour.NextPointCyclic()); // never placed
    std::string order = std::to_string(tour.FirstPointCyclic()->code);
    for (int i = 0; i < 4; ++i)
        order += "," + std::to_string(tour.NextPointCyclic()->code);
    EXPECT_EQ("11,12,13,11,12", order);
    EXPECT_EQ(0, tour.RemovePoint(2));
    EXPECT_EQ(-1, tour.RemovePoint(2));
    tour.ClearPoints();
    EXPECT_EQ(nullptr, tour.FirstPoint());
    EXPECT_EQ(4, tour.AddPoint(1, 1)->id);

    CCruiseConfig model;
    EXPECT_EQ(nullptr, model.FirstCruise());
    model.AddCruise(3, "a");
    model.AddCruise(3, "b");
    EXPECT_STREQ("a", model.FindCruise(3)->name);
    EXPECT_TRUE(model.HasCruise(3));
    EXPECT_EQ(0, model.RemoveCruise(3));
    EXPECT_STREQ("b", model.FindCruise(3)->name);
    EXPECT_EQ(0, model.RemoveCruise(3));
    EXPECT_EQ(-1, model.RemoveCruise(3));
    EXPECT_FALSE(model.HasCruise(3));
}

TEST(CruiseConfig, FileFormUsesFourSpaces)
{
    const std::string path = std::string(::testing::TempDir()) + "/cruise-config-test.xml";
    CCruiseConfig model;
    MakeGate(model);
    ASSERT_EQ(0, model.SaveToFile(path.c_str()));
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<CruiseConfig>\n    <Cruise id=\"1\" name=\"Gate\" "
        "pointId=\"2\">\n"
        "        <PrePoint id=\"1\" code=\"3\" stay=\"10\" />\n        <PrePoint id=\"2\" code=\"4\" stay=\"15\" />\n"
        "    </Cruise>\n</CruiseConfig>\n",
        text.str());
    CCruiseConfig back;
    ASSERT_EQ(0, back.LoadFromFile(path.c_str()));
    EXPECT_EQ("1 Gate 4: 1/3/10 2/4/15;", Tour(back));
    EXPECT_EQ(-101, back.SaveToFile(nullptr));
    EXPECT_EQ(-101, back.LoadFromFile(nullptr));
    EXPECT_EQ(-102, back.LoadFromFile((path + ".missing").c_str()));
    EXPECT_EQ(-102, back.SaveToFile("/nonexistent-dir/x.xml"));
    std::ofstream(path, std::ios::trunc) << "";
    EXPECT_EQ(-102, back.LoadFromFile(path.c_str()));
    std::ofstream(path, std::ios::trunc) << "<CruiseConfig>";
    EXPECT_EQ(-102, back.LoadFromFile(path.c_str()));
    EXPECT_EQ("1 Gate 4: 1/3/10 2/4/15;", Tour(back));
    std::remove(path.c_str());
}

// A text that ends inside a UTF-8 character is refused without a read past its end.
TEST(CruiseConfig, TextEndingInsideACharacterIsRefused)
{
    EndOfPage page;
    ASSERT_TRUE(page.Ready());
    for (const char* text : {"<CruiseConfig><Cruise id=\"1\" name=\"\xF3", "<CruiseConfig>\xE4",
                             "<CruiseConfig><Cruise id=\"1\" name=\"a\xF0\xF0"}) {
        CCruiseConfig model;
        EXPECT_EQ(-101, model.LoadFromText(page.Place(text))) << text;
    }
    CCruiseConfig model;
    EXPECT_EQ(0, model.LoadFromText(page.Place("<CruiseConfig><Cruise id=\"2\" name=\"\xE4\xB8\xAD\" pointId=\"0\"/>"
                                               "</CruiseConfig>")));
    ASSERT_NE(nullptr, model.FindCruise(2));
    EXPECT_STREQ("\xE4\xB8\xAD", model.FindCruise(2)->name);
}
