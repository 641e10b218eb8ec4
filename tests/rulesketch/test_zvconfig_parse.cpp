// The device-configuration parsers: rule configuration text into rule slots,
// people-count items of a rule packet into event records.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "zvconfigsdk/ZvConfigParse.h"

namespace {

uint32_t At32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

struct Counts {
    std::vector<std::pair<int32_t, int32_t>> seen;
    int code = 0;
};

int Collect(int code, void* record, int, int, int, void* user)
{
    auto* c = static_cast<Counts*>(user);
    const auto* r = static_cast<const unsigned char*>(record);
    c->code = code;
    c->seen.emplace_back(int32_t(At32(r + 176)), int32_t(At32(r + 196)));
    return 0;
}

} // namespace

TEST(ZvConfigParse, RuleTextFillsOneSlotPerRule)
{
    std::vector<unsigned char> buffer(3 * RULESKETCH_RULE_SIZE, 0xEE);
    RuleSketchBuffer rules{0, buffer.data(), int32_t(buffer.size())};
    int returned = -1;
    const char* text = "line name=Door color=FF8000 points=0,4096;8192,4096\r\n"
                       "\n"
                       "region name=Yard color=00FF00 points=1024,1024;3072,1024;2048,3072\n";
    ASSERT_EQ(CLIENT_ParseData("VideoAnalyseRule", text, &rules, int(sizeof rules), &returned), 0);
    EXPECT_EQ(rules.count, 2);
    EXPECT_EQ(returned, 2 * RULESKETCH_RULE_SIZE);
    const unsigned char* r0 = buffer.data();
    EXPECT_EQ(At32(r0), 1u);              // line
    EXPECT_EQ(At32(r0 + 4), 0x000080FFu); // colour as 0x00BBGGRR
    EXPECT_EQ(At32(r0 + 8), 2u);
    EXPECT_STREQ(reinterpret_cast<const char*>(r0 + 12), "Door");
    EXPECT_EQ(At32(r0 + 140), 0u);
    EXPECT_EQ(At32(r0 + 144), 4096u);
    EXPECT_EQ(At32(r0 + 148), 8192u);
    EXPECT_EQ(At32(r0 + 152), 4096u);
    EXPECT_EQ(r0[160], 0) << "the rest of the slot is zeroed";
    const unsigned char* r1 = buffer.data() + RULESKETCH_RULE_SIZE;
    EXPECT_EQ(At32(r1), 2u);
    EXPECT_EQ(At32(r1 + 4), 0x0000FF00u);
    EXPECT_EQ(At32(r1 + 8), 3u);
    EXPECT_EQ(At32(r1 + 156), 2048u);
    EXPECT_EQ(At32(r1 + 160), 3072u);
    EXPECT_EQ(buffer[2 * RULESKETCH_RULE_SIZE], 0xEE) << "the third slot is untouched";
}

TEST(ZvConfigParse, BadRuleLinesAreSkipped)
{
    const char* bad[] = {"circle points=0,0;1,1",           "line points=0,0",
                         "line points=0,0;8193,0",          "line points=0,0;-1,0",
                         "line color=12345 points=0,0;1,1", "line color=GG0000 points=0,0;1,1",
                         "line points=0,0;1,1 width=3",     "line name=x",
                         "\x02line points=0,0;1,1"};
    for (const char* line : bad) {
        std::vector<unsigned char> buffer(RULESKETCH_RULE_SIZE, 0);
        RuleSketchBuffer rules{0, buffer.data(), int32_t(buffer.size())};
        const std::string text = std::string(line) + "\nline points=10,10;20,20";
        EXPECT_EQ(CLIENT_ParseData("VideoAnalyseRule", text.c_str(), &rules, int(sizeof rules), nullptr), -1) << line;
        EXPECT_EQ(rules.count, 1) << line;
        EXPECT_EQ(At32(buffer.data() + 140), 10u) << line;
    }
    std::vector<unsigned char> buffer(RULESKETCH_RULE_SIZE, 0);
    RuleSketchBuffer rules{0, buffer.data(), int32_t(buffer.size())};
    EXPECT_EQ(CLIENT_ParseData("Other", "line points=0,0;1,1", &rules, int(sizeof rules), nullptr), -1);
    EXPECT_EQ(CLIENT_ParseData("VideoAnalyseRule", nullptr, &rules, int(sizeof rules), nullptr), -1);
    EXPECT_EQ(CLIENT_ParseData("VideoAnalyseRule", "line points=0,0;1,1", &rules, 4, nullptr), -1);
    // more rules than slots
    EXPECT_EQ(CLIENT_ParseData("VideoAnalyseRule", "line points=0,0;1,1\nline points=0,0;2,2", &rules,
                               int(sizeof rules), nullptr),
              -1);
    EXPECT_EQ(rules.count, 1);
}

TEST(ZvConfigParse, PeopleCountItemsBecomeEventRecords)
{
    const unsigned char packet[] = {
        0x02, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, // 5 in, 2 out
        0x07, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x99, // tag 7: skipped
        0x02, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, // -1 in, 0 out
    };
    Counts c;
    EXPECT_EQ(CLIENT_ParseDataByCallback(reinterpret_cast<const char*>(packet), int(sizeof packet), &Collect, &c), 1);
    EXPECT_EQ(c.code, 0x1000000);
    ASSERT_EQ(c.seen.size(), 2u);
    EXPECT_EQ(c.seen[0], std::make_pair(5, 2));
    EXPECT_EQ(c.seen[1], std::make_pair(-1, 0));

    // a cut item, a count item of the wrong size, a head cut short: no callback at all
    const std::vector<std::vector<unsigned char>> bad = {
        std::vector<unsigned char>(packet, packet + 20),
        {0x02, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00},
        {0x02, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01}};
    for (const auto& b : bad) {
        Counts none;
        EXPECT_EQ(CLIENT_ParseDataByCallback(reinterpret_cast<const char*>(b.data()), int(b.size()), &Collect, &none),
                  0)
            << b.size();
        EXPECT_TRUE(none.seen.empty());
    }
    EXPECT_EQ(CLIENT_ParseDataByCallback(nullptr, 10, &Collect, &c), 0);
    EXPECT_EQ(CLIENT_ParseDataByCallback(reinterpret_cast<const char*>(packet), int(sizeof packet), nullptr, &c), 0);
}
