// The decoder ability table read from "Localcfg.ini": its entries, its
// bounds and the fixed source rules, and the stream-type rule built on them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <map>

#include "tests/ui_tvwall/StreamDevicesFake.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/StreamTypeRule.h"

using Wyn::DeviceAbility;

namespace {

class Ability : public ::testing::Test {
protected:
    void Load(const std::string& open, const std::string& split, const std::string& extra = std::string())
    {
        const QString path = dir.path() + QStringLiteral("/Localcfg.ini");
        std::ofstream(path.toStdString())
            << "[OpenWindows]\nDeviceConfig=" << open << "\n[SpiteWindows]\nDeviceConfig=" << split << "\n"
            << extra;
        DeviceAbility::LoadFrom(path);
    }
    static QStringList List(const char* text) { return QString::fromLatin1(text).split(QLatin1Char(',')); }
    QTemporaryDir dir;
};

TEST_F(Ability, EntriesByTypeAndScreenKind)
{
    Load("301$0$16$1,4,9,16#301$1$64$1,4,9,16,36#7$0$4$1,4#7$0$9$1,4,9", "301$0$16#7$0$1,4#9$1$1,4,9,16",
         "[AddFrame]\nDeviceType=101#301\n[SpiteWindows]\nNVDBigSrcCapBySub=2\n");
    const struct {
        int type, combined, kind, max;
        const char* counts;
    } cases[] = {
        {301, 0, 0, 16, "1,4,9,16"},    // single screens open windows
        {301, 1, 0, 64, "1,4,9,16,36"}, // combined too
        {7, 0, 0, 9, "1,4,9"},          // listed twice: the later listing; the open entry wins over the split one
        {9, 1, 1, -1, "1,4,9,16"},      // split only
        {9, 0, 2, -1, ""},              // no entry for that kind
        {12, 0, 2, -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.kind, DeviceAbility::GetAbilityType(c.type, (unsigned char)c.combined)) << c.type;
        EXPECT_EQ(c.max, DeviceAbility::GetMaxOpenWindows(c.type, (unsigned char)c.combined)) << c.type;
        EXPECT_EQ(*c.counts ? List(c.counts) : QStringList(),
                  DeviceAbility::GetSplitList(c.type, (unsigned char)c.combined))
            << c.type;
    }
    EXPECT_TRUE(DeviceAbility::IsAddFrameDevice(301));
    EXPECT_FALSE(DeviceAbility::IsAddFrameDevice(0));
    EXPECT_TRUE(DeviceAbility::BigSourceFlag());
}

TEST_F(Ability, ShortEntriesAndTheByteOfTheScreenKind)
{
    // Three fields are too few for an open-window entry and enough for a split one.
    Load("301$0$16#5$256$4$1,4", "301$0$16");
    EXPECT_EQ(1, DeviceAbility::GetAbilityType(301, 0));
    EXPECT_EQ(List("16"), DeviceAbility::GetSplitList(301, 0));
    EXPECT_EQ(2, DeviceAbility::GetAbilityType(5, 0)) << "256 is no screen kind";
    EXPECT_TRUE(DeviceAbility::IsAddFrameDevice(0)) << "an empty add-frame text reads as type 0";
    EXPECT_FALSE(DeviceAbility::BigSourceFlag());
}

TEST_F(Ability, MissingFileGivesEmptyTables)
{
    DeviceAbility::LoadFrom(dir.path() + QStringLiteral("/none.ini"));
    EXPECT_EQ(2, DeviceAbility::GetAbilityType(301, 0));
    EXPECT_TRUE(DeviceAbility::GetSplitList(301, 0).isEmpty());
    EXPECT_FALSE(DeviceAbility::BigSourceFlag());
}

TEST_F(Ability, TextsAreBounded)
{
    // Maximum windows 1 to 64, counts the count buttons know, at most 64 entries.
    std::string many;
    for (int i = 0; i < 70; ++i)
        many += (i ? "#" : "") + std::to_string(1000 + i) + "$0$4$1,4";
    Load("301$x$99999$1,4#302$0$0$1#303$0$65$1#304$0$64$1,2,3,4,100,6,8,9,16,36,64#305$1$1$x", "401$0$4,5,13");
    EXPECT_EQ(2, DeviceAbility::GetAbilityType(301, 0)) << "301$x$99999$1,4 is skipped";
    EXPECT_EQ(2, DeviceAbility::GetAbilityType(302, 0));
    EXPECT_EQ(2, DeviceAbility::GetAbilityType(303, 0));
    EXPECT_EQ(64, DeviceAbility::GetMaxOpenWindows(304, 0));
    EXPECT_EQ(List("1,4,6,8,9,16,36,64"), DeviceAbility::GetSplitList(304, 0));
    EXPECT_EQ(1, DeviceAbility::GetMaxOpenWindows(305, 1));
    EXPECT_TRUE(DeviceAbility::GetSplitList(305, 1).isEmpty());
    EXPECT_EQ(List("4"), DeviceAbility::GetSplitList(401, 0));

    Load(many, "");
    EXPECT_EQ(0, DeviceAbility::GetAbilityType(1063, 0));
    EXPECT_EQ(2, DeviceAbility::GetAbilityType(1064, 0)) << "the 65th entry is not read";
}

TEST(AbilityRules, SourcesByTypeAndSubType)
{
    const struct {
        int type, sub;
        bool local, remote, other;
    } cases[] = {
        {301, 1, true, true, true},  {301, 3, true, false, false}, {301, 4, true, true, false},
        {301, 2, false, true, true}, {101, 1, true, false, true},  {101, 4, true, false, true},
        {101, 2, false, true, true}, {201, 1, false, true, true},  {0, 3, false, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.local, DeviceAbility::HasLocalSignal(c.type, c.sub)) << c.type << "/" << c.sub;
        EXPECT_EQ(c.remote, DeviceAbility::HasRemoteStream(c.type, c.sub)) << c.type << "/" << c.sub;
        EXPECT_EQ(c.other, DeviceAbility::CanUseOtherDeviceChannels(c.type, c.sub)) << c.type << "/" << c.sub;
    }
}

} // namespace

// One rule for the editor's stream cell, its batch and the canvas: which rule refuses.
TEST(StreamTypeRule, EachRuleRefusesWithItsOwnReason)
{
    using Wyn::StreamRule;
    tvwalltest::StreamDevices devices;
    devices.channels = {
        {"E1$1$0$0", {"E1", 3, 1, 0, 1}},   // a single-stream encoder
        {"E2$1$0$0", {"E2", 3, 1, 0, 2}},   // two streams
        {"E3$1$0$0", {"E3", 3, 1, 0, 3}},   // three streams
        {"K1$1$0$0", {"K1", 301, 1, 3, 3}}, // a decoder's local input only
        {"K2$1$0$0", {"K2", 301, 1, 1, 3}}, // local and remote
        {"T1$5$0$0", {"T1", 101, 5, 1, 0}}, // a TV-wall input with a local signal only
        {"T2$5$0$0", {"T2", 101, 5, 2, 0}}, // a remote-only TV-wall input
        {"X1$2$0$0", {"X1", 202, 2, 0, 0}}, // a decoder output
    };
    const struct {
        const char* channel;
        int type;
        const char* decoder;
        StreamRule rule;
    } cases[] = {
        {"E1$1$0$0", 1, "", StreamRule::Fits},           {"E1$1$0$0", 2, "", StreamRule::NoAssist},
        {"E2$1$0$0", 2, "", StreamRule::Fits},           {"E2$1$0$0", 3, "", StreamRule::NoThird},
        {"E3$1$0$0", 3, "", StreamRule::Fits},           {"E3$1$0$0", 5, "E3", StreamRule::NoLocalSignal},
        {"K1$1$0$0", 1, "K1", StreamRule::NoStream},     {"K1$1$0$0", 5, "K1", StreamRule::Fits},
        {"K1$1$0$0", 5, "K9", StreamRule::OtherDecoder}, {"K2$1$0$0", 2, "", StreamRule::Fits},
        {"T1$5$0$0", 5, "", StreamRule::Fits},           {"T1$5$0$0", 1, "", StreamRule::NoStream},
        {"T2$5$0$0", 5, "", StreamRule::NoLocalSignal},  {"T2$5$0$0", 1, "", StreamRule::Fits},
        {"X1$2$0$0", 1, "", StreamRule::Unknown},        {"E1$1$0$0", 4, "", StreamRule::Unknown},
        {"nobody", 1, "", StreamRule::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(c.rule), int(Wyn::CheckStreamType(&devices, c.channel, c.type, c.decoder)))
            << c.channel << " type " << c.type;
    EXPECT_EQ(int(StreamRule::Unknown), int(Wyn::CheckStreamType(nullptr, "E1$1$0$0", 1, "")));
    const struct {
        StreamRule rule;
        const char* text;
    } texts[] = {
        {StreamRule::NoStream, "This device has no any Stream!"},
        {StreamRule::NoAssist, "This device has no AssisStream!"},
        {StreamRule::NoThird, "This device has no ThirdStream!"},
        {StreamRule::NoLocalSignal, "Only K72 have Local signal!"},
        {StreamRule::OtherDecoder, "Only K72 have Local signal!"},
    };
    for (const auto& t : texts)
        EXPECT_STREQ(t.text, Wyn::StreamRuleText(t.rule));
    EXPECT_EQ(nullptr, Wyn::StreamRuleText(StreamRule::Fits));
    EXPECT_EQ(nullptr, Wyn::StreamRuleText(StreamRule::Unknown));
}
