// Rights of the channels of the demo organisation as the device-information
// component answers them after a login to tolva-sim.
#include "components/TreeDataManager/TreeSharedState.h"
#include "tests/components/LoginSimFixture.h"

namespace logintest {
namespace {

TEST_F(LoginSimFixture, ChannelRightsAfterLogin)
{
    StartAll();
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Wyn::TreeShared::Parser() && std::chrono::steady_clock::now() < end)
        tree->WaitIdle(100);
    // Rights "1111111111111111" on every video channel: the sixteen low right bits.
    struct Case {
        const char* channel;
        int right, unitType;
        bool has;
    } cases[] = {
        {"1000001$1$0$1", 0x1, 1, true},     {"1000001$1$0$1", 0x2, 1, true},
        {"1000001$1$0$1", 0x4000, 1, true},  {"1000001$1$0$1", 0x8, 1, false},
        {"1000001$1$0$1", 0x10, 1, true},    {"1000001$1$0$1", 0x10000, 1, false},
        {"1000001$1$0$1", 0x1, 3, false},
        {"1000001$3$0$1", 0x40, 3, false},   {"1000006$3$0$1", 0x40, 3, false},
        {"9999999$1$0$1", 0x1, 1, false},    {"", 0x1, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.has, device->IsRight(c.channel, c.right, c.unitType)) << c.channel << " " << c.right;
    EXPECT_FALSE(device->IsRight(nullptr, 0x1, 1));
    int flags = 0;
    EXPECT_EQ(-1, device->GetChnlStatus("9999999$1$0$1", &flags));
}

} // namespace
} // namespace logintest
