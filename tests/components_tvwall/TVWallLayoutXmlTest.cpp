// The TV-wall layout document: where each top-level screen is sorted, groups
// by code, later duplicates, nested screens, and the writer's output.
#include <gtest/gtest.h>

#include <string>

#include "components/Task/TVWallLayoutXml.h"
#include "tests/components_tvwall/XmlLint.h"

using namespace Wyn;
using tvwalltest::XmlLint;

namespace {

std::string Screen(int id, int deviceType, const char* code, int type = 0, const std::string& inner = "")
{
    return "<screen id=\"" + std::to_string(id) + "\" type=\"" + std::to_string(type) + "\" name=\"s" +
           std::to_string(id) + "\" code=\"" + code + "\" deviceType=\"" + std::to_string(deviceType) + "\"" +
           (inner.empty() ? "/>" : ">" + inner + "</screen>");
}

std::string Wall(int id, const std::string& screens)
{
    return "<tvwall id=\"" + std::to_string(id) +
           "\" name=\"W\" code=\"c\" xmultiple=\"2\" ymultiple=\"1.5\" "
           "state=\"1\">" +
           screens + "</tvwall>";
}

bool InWall(TVWall_Info& w, int id)
{
    return w.FindScreen(id) != nullptr;
}

// 1 first map, 2 second map, 0 none.
int InGroup(TVWall_Info& w, const char* code, int id)
{
    auto g = w.FindGroup(code);
    if (!g)
        return 0;
    return g->FindScreen1(id) ? 1 : g->FindScreen2(id) ? 2 : 0;
}

std::string Print(TVWallLayoutXml& doc)
{
    std::string buf(1 << 20, '\0');
    int len = 0;
    EXPECT_EQ(0, doc.ToString(&buf[0], int(buf.size()), &len));
    buf.resize(size_t(len));
    return buf;
}

} // namespace

TEST(TVWallLayoutXml, TopLevelScreensAreSortedByDeviceType)
{
    TVWallLayoutXml doc;
    ASSERT_EQ(
        0, doc.ParseData(Wall(1, Screen(1, 0, "A") + Screen(2, 1, "A") + Screen(3, 2, "B", 2) + Screen(4, 3, "C") +
                                     Screen(5, 4, "C", 2) + Screen(6, 5, "D") + Screen(7, 6, "E") + Screen(8, -1, "E"))
                             .c_str()));
    auto w = doc.GetFirstTVWall();
    ASSERT_TRUE(w);
    const struct {
        int id;
        bool wall;
        const char* code;
        int group;
    } table[] = {{1, true, "A", 0},  {2, true, "A", 1},  {3, true, "B", 2},  {4, false, "C", 1},
                 {5, false, "C", 2}, {6, false, "D", 1}, {7, false, "E", 0}, {8, false, "E", 0}};
    for (const auto& e : table) {
        EXPECT_EQ(e.wall, InWall(*w, e.id)) << "screen " << e.id;
        EXPECT_EQ(e.group, InGroup(*w, e.code, e.id)) << "screen " << e.id;
    }
    EXPECT_EQ(nullptr, w->FindGroup("E")) << "dropped screens make no group";
    EXPECT_EQ(3, w->FindGroup("C")->DeviceType()) << "the group keeps the type of its first screen";
}

TEST(TVWallLayoutXml, LaterDuplicatesWinAndNestingRoundTrips)
{
    const std::string nested =
        Screen(1, 0, "A", 0,
               Screen(10, 3, "x", 0, Screen(100, 1, "y", 0, Screen(1000, 0, "z"))) +
                   "<SubTv id=\"2\" left=\"0.5\"/><SubTv id=\"1\" top=\"0.25\"/><SubTv id=\"2\" left=\"0.75\"/>");
    TVWallLayoutXml doc;
    ASSERT_EQ(0, doc.ParseData(
                     (Wall(1, Screen(2, 0, "old")) + Wall(1, nested + Screen(3, 0, "B") + Screen(3, 0, "C"))).c_str()));
    auto w = doc.GetFirstTVWall();
    ASSERT_TRUE(w);
    EXPECT_FALSE(InWall(*w, 2)) << "the later wall replaces the earlier";
    EXPECT_EQ("C", w->FindScreen(3)->Info().code) << "the later screen wins";
    auto s1 = w->FindScreen(1);
    EXPECT_FLOAT_EQ(0.75f, s1->FindRect(2)->left) << "the later rectangle wins";
    auto deep = s1->FindSubScreen(10)->FindSubScreen(100)->FindSubScreen(1000);
    ASSERT_TRUE(deep) << "three levels below the screen";
    EXPECT_EQ(nullptr, w->FindGroup("x")) << "sub-screens are never sorted";

    const std::string printed = Print(doc);
    EXPECT_EQ(0u, printed.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0)) << printed;
    EXPECT_NE(std::string::npos, printed.find("xmultiple=\"2\" ymultiple=\"1.5\""));
    TVWallLayoutXml back;
    ASSERT_EQ(0, back.ParseData(printed.c_str()));
    EXPECT_EQ(printed, Print(back));
    auto again = back.GetFirstTVWall();
    ASSERT_TRUE(again->FindScreen(1)->FindSubScreen(10)->FindSubScreen(100)->FindSubScreen(1000));
    EXPECT_EQ("", XmlLint(printed, "TVWallLayout.xsd"));
}

TEST(TVWallLayoutXml, ScreensOfBothPlacesAreWrittenOnceInIdOrder)
{
    TVWallLayoutXml doc;
    ASSERT_EQ(0, doc.ParseData(Wall(3, Screen(9, 1, "G") + Screen(4, 3, "G", 2) + Screen(1, 0, "H")).c_str()));
    const std::string printed = Print(doc);
    const size_t a = printed.find("<screen id=\"1\""), b = printed.find("<screen id=\"4\""),
                 c = printed.find("<screen id=\"9\"");
    ASSERT_NE(std::string::npos, c);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(std::string::npos, printed.find("<screen id=\"9\"", c + 1)) << "written once";
    EXPECT_NE(std::string::npos, printed.find("unit=\"0\" seq=\"0\" deviceType=\"1\" screenAlarmWall=\"0\" "
                                              "screenSeq=\"0\" sn=\"\""))
        << "missing attributes are written explicitly";
    EXPECT_EQ("", XmlLint(printed, "TVWallLayout.xsd"));
}

TEST(TVWallLayoutXml, BadInputGivesCodesAndTexts)
{
    TVWallLayoutXml doc;
    EXPECT_EQ(-101, doc.ParseData(nullptr));
    EXPECT_STREQ("Invalid Param", doc.LastError());
    EXPECT_EQ(-102, doc.ParseData("<tvwall"));
    EXPECT_STREQ("Document Parse Data Failed, Maybe Invalid XML Format", doc.LastError());
    EXPECT_EQ(-102, doc.LoadFile("/no/such/layout.xml"));
    EXPECT_STREQ("Load File Failed", doc.LastError());
    EXPECT_EQ(-102, doc.SaveFile("/proc/no/such/dir/layout.xml"));
    EXPECT_STREQ("Save File Failed", doc.LastError());
    EXPECT_EQ(0, doc.ParseData("<other/>"));
    EXPECT_EQ(nullptr, doc.GetFirstTVWall());

    // Screens nested 1,000 deep: the reader stops at its bound.
    std::string deep;
    for (int i = 0; i < 1000; ++i)
        deep += "<screen id=\"" + std::to_string(i) + "\">";
    for (int i = 0; i < 1000; ++i)
        deep += "</screen>";
    EXPECT_EQ(-1, doc.ParseData((Wall(1, "<screen id=\"0\"/>") + Wall(2, deep)).c_str()));
    EXPECT_STREQ("Count Out Of Range", doc.LastError());
    EXPECT_TRUE(doc.GetTVWall(1)) << "the walls read before stay";
    EXPECT_FALSE(doc.GetTVWall(2));
}

TEST(TVWallLayoutXml, ToStringCutsToTheBufferAndFilesRoundTrip)
{
    TVWallLayoutXml doc;
    ASSERT_EQ(0, doc.ParseData(Wall(1, Screen(1, 0, "A")).c_str()));
    char small[16];
    int len = 0;
    ASSERT_EQ(0, doc.ToString(small, sizeof small, &len));
    EXPECT_EQ(15u, strnlen(small, sizeof small));
    char untouched = 'x';
    EXPECT_EQ(0, doc.ToString(&untouched, 0, &len));
    EXPECT_EQ('x', untouched);
    const std::string path = std::string(::testing::TempDir()) + "/tvwall-layout.xml";
    ASSERT_EQ(0, doc.SaveFile(path.c_str()));
    TVWallLayoutXml back;
    ASSERT_EQ(0, back.LoadFile(path.c_str()));
    EXPECT_EQ(Print(doc), Print(back));
    std::remove(path.c_str());
}
