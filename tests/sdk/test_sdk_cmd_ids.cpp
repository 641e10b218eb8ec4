// The generated command names and the record-to-command trait, against ids
// written here by hand.
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecords.h"
#include <gtest/gtest.h>
#include <type_traits>

using namespace Pavo;

namespace {

template <class T, class = void>
struct HasCmd : std::false_type {
};
template <class T>
struct HasCmd<T, std::void_t<decltype(PavoCmdOf<T>::value)>> : std::true_type {
};

TEST(CmdIds, NamesCarryTheirIds)
{
    const struct {
        int value;
        int id;
    } cases[] = {
        {PAVO_CMD_GENERAL_JSON_TRANSPORT, 2},
        {PAVO_CMD_PRE_LOGIN, 3},
        {PAVO_CMD_LOGIN, 4},
        {PAVO_CMD_LOGIN_WITH_ENCRYPTION, 5},
        {PAVO_CMD_OPEN_VIDEO_EX, 102},
        {PAVO_CMD_PTZ_SAVE_CRUISE, 209},
        {PAVO_CMD_PTZ_SAVE_CRUISE_MODE, 210},
        {PAVO_CMD_QUERY_ALARM_CAMERA_STATUS, 241},
        {PAVO_CMD_PEC_QUERY_AHOST_DEFENCE, 556},
        {PAVO_CMD_PEC_QUERY_DOORINFO, 557},
        {PAVO_CMD_PEC_DEVICE_STATUS, 563},
        {PAVO_CMD_TV_WALL_SCHEME_CONFIG, 606},
        {PAVO_CMD_TV_WALL_SIGNAL_ADJUST_BY_NAME, 610},
        {PAVO_CMD_TV_WALL_NOTIFY, 611},
        {PAVO_CMD_VIDEO_ALARM_COUNT, 1612},
        {PAVO_CMD_NET_SIP_PDU, 5125},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.id);
}

TEST(CmdIds, TraitGivesTheRecordsOwnId)
{
    static_assert(PavoCmdOf<OpenVideoExMsg>::value == 102);
    static_assert(PavoCmdOf<QueryDefInfoMsg>::value == 556);
    static_assert(PavoCmdOf<CmsCloseMsg>::value == 10);
    // A class serving several ids names none of them.
    static_assert(!HasCmd<LoginMsg>::value);
    static_assert(!HasCmd<TvWallSignalAdjustMsg>::value);
    static_assert(HasCmd<LogoutMsg>::value);

    // The trait's id builds that very record.
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PavoCmdOf<OpenVideoExMsg>::value);
    ASSERT_TRUE(msg.get());
    EXPECT_NE(dynamic_cast<OpenVideoExMsg*>(msg->GetInnerMsg()), nullptr);
}

} // namespace
