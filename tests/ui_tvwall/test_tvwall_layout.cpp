// The TV-wall layout document read from texts written by hand: walls,
// screens nested to any depth, sub-TV rectangles and screen groups.
#include <gtest/gtest.h>

#include "components/Task/TVWallLayoutXml.h"

using namespace Wyn;

namespace {

const char* kWall = R"(<?xml version="1.0" encoding="utf-8"?>
<tvwall id="7" name="Hall" code="W7" xmultiple="2.5" ymultiple="1" state="3">
	<screen id="2" type="0" name="Right" top="0" left="1920" width="1920" height="1080" code="DEC-1" unit="1" seq="4" deviceType="0" screenAlarmWall="0" screenSeq="2" sn="s2">
		<SubTv id="1" top="540" left="1920" width="960" height="540"/>
		<SubTv id="0" top="0" left="1920" width="960" height="540"/>
		<SubTv id="1" top="1" left="2" width="3" height="4"/>
	</screen>
	<screen id="1" name="Left" left="0" width="1920" height="1080" code="DEC-1" deviceType="0"/>
	<screen id="5" name="Both" code="G1" deviceType="1" type="2"/>
	<screen id="3" name="Grouped" code="G1" deviceType="3">
		<screen id="1" name="Inner" deviceType="6">
			<screen id="9" name="Deep" deviceType="3" seq="11"/>
		</screen>
	</screen>
	<screen id="4" name="Also" code="G1" deviceType="4"/>
	<screen id="6" name="Dropped" code="G1" deviceType="6"/>
	<screen id="8" name="Negative" code="G1" deviceType="-1"/>
	<other id="99"/>
</tvwall>
<tvwall id="2" name="first"/>
<tvwall id="2" name="second"/>
)";

std::vector<int> ScreenIds(TVWall_Info& wall)
{
    std::vector<int> ids;
    for (auto s = wall.GetFirstScreen(); s; s = wall.GetNextScreen())
        ids.push_back(s->Info().id);
    return ids;
}

} // namespace

TEST(TvWallLayout, ReadsWallsScreensRectanglesAndGroups)
{
    TVWallLayoutXml doc;
    ASSERT_EQ(0, doc.ParseData(kWall));
    auto first = doc.GetFirstTVWall();
    ASSERT_TRUE(first);
    EXPECT_EQ(2, first->Info().id);
    EXPECT_EQ("second", first->Info().name) << "a later wall of the same id replaces the earlier";
    auto wall = doc.GetNextTVWall();
    ASSERT_TRUE(wall);
    EXPECT_FALSE(doc.GetNextTVWall());
    const TVWall_t& w = wall->Info();
    EXPECT_EQ(7, w.id);
    EXPECT_EQ("Hall", w.name);
    EXPECT_EQ("W7", w.code);
    EXPECT_FLOAT_EQ(2.5f, w.xmultiple);
    EXPECT_EQ(3, w.state);
    // deviceType 0 and 1 stand in the wall's screens; 3 to 5 only in the group; 6 and -1 nowhere.
    EXPECT_EQ((std::vector<int>{1, 2, 5}), ScreenIds(*wall));

    auto right = wall->FindScreen(2);
    ASSERT_TRUE(right);
    const TVWallScreen_t& r = right->Info();
    EXPECT_EQ("Right", r.name);
    EXPECT_FLOAT_EQ(1920.f, r.left);
    EXPECT_EQ("DEC-1", r.code);
    EXPECT_EQ(1, r.unit);
    EXPECT_EQ(4, r.seq);
    EXPECT_EQ(2, r.screenSeq);
    EXPECT_EQ("s2", r.sn);
    auto rect = right->GetFirstRect();
    ASSERT_TRUE(rect);
    EXPECT_EQ(0, rect->id) << "rectangles in ascending id";
    rect = right->GetNextRect();
    ASSERT_TRUE(rect);
    EXPECT_EQ(1, rect->id);
    EXPECT_FLOAT_EQ(2.f, rect->left) << "a later SubTv of the same id wins";
    EXPECT_FLOAT_EQ(4.f, rect->height);
    EXPECT_FALSE(right->GetNextRect());

    // Missing attributes read as 0 or empty.
    auto left = wall->FindScreen(1);
    ASSERT_TRUE(left);
    EXPECT_FLOAT_EQ(0.f, left->Info().top);
    EXPECT_EQ(0, left->Info().seq);
    EXPECT_EQ("", left->Info().sn);

    auto group = wall->GetFirstGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ("G1", group->Code());
    EXPECT_EQ(3, group->DeviceType()) << "the group keeps the deviceType of its lowest id, sorted first";
    EXPECT_FALSE(wall->GetNextGroup());
    std::vector<int> first1;
    for (auto s = group->GetFirstScreen1(); s; s = group->GetNextScreen1())
        first1.push_back(s->Info().id);
    EXPECT_EQ((std::vector<int>{3, 4}), first1);
    auto second = group->GetFirstScreen2();
    ASSERT_TRUE(second);
    EXPECT_EQ(5, second->Info().id) << "type 2 goes to the second map";
    EXPECT_FALSE(group->GetNextScreen2());

    // Nested screens stay inside their parent at their depth, whatever their deviceType.
    auto grouped = group->FindScreen1(3);
    ASSERT_TRUE(grouped);
    auto inner = grouped->GetFirstSubScreen();
    ASSERT_TRUE(inner);
    EXPECT_EQ("Inner", inner->Info().name);
    auto deep = inner->GetFirstSubScreen();
    ASSERT_TRUE(deep);
    EXPECT_EQ(11, deep->Info().seq);
}

TEST(TvWallLayout, BadTextsAndRepeatedParses)
{
    TVWallLayoutXml doc;
    EXPECT_EQ(-101, doc.ParseData(nullptr));
    EXPECT_STREQ("Invalid Param", doc.LastError());
    ASSERT_EQ(0, doc.ParseData(kWall));
    EXPECT_EQ(-102, doc.ParseData("<tvwall id=\"1\"><screen></tvwall>"));
    EXPECT_STREQ("Document Parse Data Failed, Maybe Invalid XML Format", doc.LastError());
    EXPECT_FALSE(doc.GetFirstTVWall()) << "a failed parse leaves the document empty";
    EXPECT_EQ(0, doc.ParseData("<?xml version=\"1.0\"?><walls/>"));
    EXPECT_FALSE(doc.GetFirstTVWall());
    EXPECT_STREQ("Document Parse Data Failed, Maybe Invalid XML Format", doc.LastError())
        << "a success keeps the last error";
    ASSERT_EQ(0, doc.ParseData(kWall));
    ASSERT_EQ(0, doc.ParseData(kWall));
    int walls = 0;
    for (auto w = doc.GetFirstTVWall(); w; w = doc.GetNextTVWall())
        ++walls;
    EXPECT_EQ(2, walls) << "a second parse does not keep the first one's walls";
    EXPECT_FALSE(doc.GetNextTVWall());
    // Walls added by hand are copies; an id already there is refused.
    auto seven = doc.GetTVWall(7);
    ASSERT_TRUE(seven);
    EXPECT_EQ(-1, doc.AddTVWall(7, seven.get()));
    EXPECT_EQ(-1, doc.AddTVWall(8, nullptr));
    EXPECT_EQ(0, doc.AddTVWall(8, seven.get()));
    seven.reset();
    auto eight = doc.GetTVWall(8);
    ASSERT_TRUE(eight);
    EXPECT_TRUE(eight->FindScreen(2));
    EXPECT_FALSE(doc.GetTVWall(9));
}

TEST(TvWallLayout, CopiesAreIndependentAndCursorsNeedFirst)
{
    TVWall_Info wall;
    EXPECT_FALSE(wall.GetNextScreen()) << "no GetFirstScreen yet";
    auto a = std::make_unique<TVWallScreen_Info>();
    TVWallScreen_t info;
    info.id = 1;
    info.name = "one";
    a->SetInfo(info);
    EXPECT_EQ(0, wall.AddScreen(1, a));
    EXPECT_FALSE(a);
    auto b = std::make_unique<TVWallScreen_Info>();
    EXPECT_EQ(-1, wall.AddScreen(1, b));
    EXPECT_TRUE(b) << "a refused record stays with the caller";
    auto copy = wall.GetFirstScreen();
    ASSERT_TRUE(copy);
    info.name = "changed";
    copy->SetInfo(info);
    copy.reset();
    EXPECT_EQ("one", wall.FindScreen(1)->Info().name);
    EXPECT_FALSE(wall.GetNextScreen());
    // Codes order bytewise.
    for (const char* code : {"a1", "A2", "10", "2", "1"}) {
        auto g = std::make_unique<TVWallScreenGroup_Info>();
        g->SetInfo(code, 3);
        wall.AddGroup(code, g);
    }
    std::vector<std::string> codes;
    for (auto g = wall.GetFirstGroup(); g; g = wall.GetNextGroup())
        codes.push_back(g->Code());
    EXPECT_EQ((std::vector<std::string>{"1", "10", "2", "A2", "a1"}), codes);
}
