// How a channel is bound to a wall window: its starting stream type by the
// decoder's rules, the streams and presets its table row offers, and the
// texts of refused binds.
#include <gtest/gtest.h>

#include "tests/ui_ptz/PtzFakes.h"
#include "tests/ui_tvwall/StreamDevicesFake.h"
#include "ui/tvwall/TVWallChannelRules.h"

using namespace Wyn;

namespace {

class ChannelRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        devices.channels = {
            {"E1$1$0$0", {"E1", 3, 1, 0, 1}},      // a single-stream encoder
            {"E2$1$0$0", {"E2", 3, 1, 0, 2}},      // two streams
            {"E3$1$0$0", {"E3", 3, 1, 0, 3, 1}},   // three streams, a PTZ camera
            {"K1$1$0$0", {"K1", 301, 1, 3, 3}},    // a decoder's local input only
            {"K2$1$0$0", {"K2", 301, 1, 1, 3}},    // local and remote
            {"T1$5$0$0", {"T1", 101, 5, 1, 0}},    // a TV-wall input with a local signal only
            {"T2$5$0$0", {"T2", 101, 5, 2, 0}},    // a remote-only TV-wall input
            {"X1$2$0$0", {"X1", 202, 2, 0, 0}},    // a decoder output
        };
        rules.SetComponents(&devices, &ptz);
        saved = TVWallChannelRules::DefaultStreamType();
    }
    void TearDown() override { TVWallChannelRules::SetDefaultStreamType(saved); }

    int DeviceType(const std::string& channel) { return devices.channels.at(channel).deviceType; }

    tvwalltest::StreamDevices devices;
    ptztest::FakePtz ptz;
    TVWallChannelRules rules;
    int saved = 1;
};

} // namespace

// The stream a dropped or double-clicked channel starts with, by the default
// stream D, the stream count, the remote type and the screen's decoder.
TEST_F(ChannelRules, ABoundChannelStartsWithTheStreamItsDecoderAllows)
{
    const std::string k1 = "K1", k9 = "K9";
    const struct {
        const char* channel;
        int defaultStream;
        const std::string* decoder;
        int stream;
        bool refused;
    } cases[] = {
        {"E1$1$0$0", 2, nullptr, 1, false}, // one stream: main
        {"E2$1$0$0", 2, nullptr, 2, false},
        {"E2$1$0$0", 3, nullptr, 1, false}, // two streams have no third
        {"E3$1$0$0", 3, nullptr, 3, false},
        {"E2$1$0$0", 1, nullptr, 1, false},
        {"E3$1$0$0", 5, nullptr, 1, false}, // an encoder has no local signal
        {"K1$1$0$0", 1, &k1, 5, false},     // local only, on its own decoder
        {"K1$1$0$0", 1, &k9, 0, true},      // not on another decoder
        {"K1$1$0$0", 1, nullptr, 0, true},  // nor on a screen without one
        {"K2$1$0$0", 5, &k9, 1, false},
        {"T1$5$0$0", 5, nullptr, 5, false},
        {"T1$5$0$0", 2, nullptr, 1, false}, // no remote stream
        {"T2$5$0$0", 2, nullptr, 2, false},
        {"T2$5$0$0", 5, nullptr, 1, false},
        {"X1$2$0$0", 3, nullptr, 1, false}, // other channels: main
    };
    for (const auto& c : cases) {
        TVWallChannelRules::SetDefaultStreamType(c.defaultStream);
        bool refused = !c.refused;
        EXPECT_EQ(c.stream, rules.StreamForBinding(c.channel, DeviceType(c.channel), c.decoder, &refused))
            << c.channel << " D " << c.defaultStream;
        EXPECT_EQ(c.refused, refused) << c.channel << " D " << c.defaultStream;
    }
    const std::string k2 = "K2";
    TVWallChannelRules::SetDefaultStreamType(5);
    bool refused = true;
    EXPECT_EQ(5, rules.StreamForBinding("K2$1$0$0", 301, &k2, &refused)) << "local signal on its own decoder";
    EXPECT_FALSE(refused);
}

// The page's call takes the default by the stream count alone, without the
// other-decoder rule.
TEST_F(ChannelRules, ThePageBindsByTheStreamCountAlone)
{
    const struct {
        const char* channel;
        int defaultStream, stream;
    } cases[] = {
        {"E1$1$0$0", 2, 1}, {"E2$1$0$0", 2, 2}, {"E2$1$0$0", 3, 1}, {"E3$1$0$0", 3, 3}, {"E3$1$0$0", 5, 1},
        {"K1$1$0$0", 5, 5}, {"K1$1$0$0", 1, 1}, {"T1$5$0$0", 5, 1}, {"X1$2$0$0", 2, 1}, {"nobody", 2, 1},
    };
    for (const auto& c : cases) {
        TVWallChannelRules::SetDefaultStreamType(c.defaultStream);
        EXPECT_EQ(c.stream, rules.StreamForPageBinding(c.channel)) << c.channel << " D " << c.defaultStream;
    }
}

TEST_F(ChannelRules, TheLocalSignalIsOfferedOnTheChannelsOwnDecoderOnly)
{
    const std::string k2 = "K2", k9 = "K9", t1 = "T1";
    EXPECT_TRUE(rules.LocalSignalOffered("K2$1$0$0", &k2));
    EXPECT_FALSE(rules.LocalSignalOffered("K2$1$0$0", &k9));
    EXPECT_FALSE(rules.LocalSignalOffered("K2$1$0$0", nullptr));
    EXPECT_TRUE(rules.LocalSignalOffered("T1$5$0$0", &t1));
    EXPECT_FALSE(rules.LocalSignalOffered("T2$5$0$0", &t1));
    const std::string e3 = "E3";
    EXPECT_FALSE(rules.LocalSignalOffered("E3$1$0$0", &e3)) << "an encoder";
    EXPECT_FALSE(rules.LocalSignalOffered("", &k2));
}

TEST_F(ChannelRules, PresetsOfAPtzCameraOnceEach)
{
    PtzPrePoint one, three;
    one.number = 1;
    three.number = 3;
    ptz.presets["E3$1$0$0"] = {three, one, three};
    ptz.presets["E2$1$0$0"] = {one};
    std::vector<int> numbers{99};
    EXPECT_TRUE(rules.ChannelPresets("E3$1$0$0", &numbers));
    EXPECT_EQ((std::vector<int>{3, 1}), numbers);
    EXPECT_FALSE(rules.ChannelPresets("E2$1$0$0", &numbers)) << "not a PTZ camera";
    EXPECT_TRUE(numbers.empty());
    EXPECT_FALSE(rules.ChannelPresets("T1$5$0$0", &numbers)) << "not an encoder";
    rules.SetComponents(&devices, nullptr);
    EXPECT_FALSE(rules.ChannelPresets("E3$1$0$0", &numbers)) << "no PTZ component";
}

TEST_F(ChannelRules, WithoutDeviceInformationEveryChannelIsMainAndOffersNothing)
{
    rules.SetComponents(nullptr, nullptr);
    TVWallChannelRules::SetDefaultStreamType(3);
    bool refused = true;
    const std::string k1 = "K1";
    EXPECT_EQ(1, rules.StreamForBinding("K1$1$0$0", 301, &k1, &refused));
    EXPECT_FALSE(refused);
    EXPECT_EQ(1, rules.StreamForPageBinding("E3$1$0$0"));
    EXPECT_FALSE(rules.LocalSignalOffered("K1$1$0$0", &k1));
}

TEST(TvWallBindRefusal, EachRefusalOfTheBindCheckHasItsText)
{
    EXPECT_STREQ("Please select one screen with decoder", TVWallChannelRules::BindRefusalText(-1, false));
    EXPECT_STREQ("Open window first to bind videos to Big Screen", TVWallChannelRules::BindRefusalText(-2, false));
    EXPECT_STREQ("please bind to k35 decode channel", TVWallChannelRules::BindRefusalText(-3, true));
    EXPECT_STREQ("please selsct a Screen", TVWallChannelRules::BindRefusalText(-4, true)) << "a double click";
    EXPECT_EQ(nullptr, TVWallChannelRules::BindRefusalText(-4, false)) << "a drop or the page: silent";
    EXPECT_EQ(nullptr, TVWallChannelRules::BindRefusalText(0, true));
    EXPECT_EQ(nullptr, TVWallChannelRules::BindRefusalText(-5, true));
}
