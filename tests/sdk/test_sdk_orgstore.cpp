// What the SDK core reads and writes of the organisation stores: the channel
// check, device status and removed devices around callback delivery.
#include "model/ChannelInfo.h"
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

using namespace Pavo;

namespace {

const char* kOrg = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ">
    <Department coding="001001" name="West"><Device id="D1"/></Department>
    <Department coding="001002" name="East"><Device id="D2"/></Department>
  </Department>
  <Devices MaxDevID="10">
    <Device id="D1" type="65538" name="one" status="1">
      <UnitNodes type="1" index="0"><Channel id="D1$1$0$1" name="c1" channelType="1" rights="11"/></UnitNodes>
      <UnitNodes type="3" index="0"><Channel id="D1$3$0$1" name="in"/></UnitNodes>
    </Device>
    <Device id="D2" type="65538" name="two" status="2">
      <UnitNodes type="1" index="0"><Channel id="D2$1$0$1" name="c2" channelType="1" rights="11"/></UnitNodes>
    </Device>
  </Devices>
</Organization>
)XML";

void Load(Zqo::DGroupParser* store)
{
    std::string text(kOrg);
    std::vector<char> buf(text.begin(), text.end());
    ASSERT_EQ(store->LoadBuffer(buf.data(), int(buf.size()), 0), 0);
}

struct Fixture : ::testing::Test {
    void SetUp() override
    {
        entity = new PavoEntityImpl(1);
        Load(entity->GetGroupParser(1));
        Load(entity->GetGroupParser(2));
    }
    void TearDown() override { delete entity; }
    int Status(const char* dev)
    {
        int s = -9;
        return entity->GetGroupParser(2)->GetDeviceStatus(dev, &s) == 0 ? s : -1;
    }
    PavoEntityImpl* entity = nullptr;
};

} // namespace

TEST_F(Fixture, ChannelCheck)
{
    Zqo::EncChannelInfo info;
    ASSERT_EQ(entity->GetGroupParser(2)->GetChnlInfo(&info, "D1$1$0$1"), 0);
    uint64_t rights = info.nRights;
    int missing = 0;
    for (int bit = 0; bit < 31; ++bit)
        if (!(rights & (uint64_t(1) << bit))) {
            missing = 1 << bit;
            break;
        }
    ASSERT_NE(missing, 0);

    struct Case {
        const char* id;
        int mask;
        bool online;
        int result;
    };
    const Case cases[] = {
        {nullptr, -1, false, PAVO_RET_CHANNEL_EMPTY},
        {"", -1, false, PAVO_RET_CHANNEL_EMPTY},
        {"D1$9$0$1", -1, false, PAVO_RET_UNKNOW_CHANNEL}, // unit type 9 has no record class
        {"D1$1$0$7", -1, false, PAVO_RET_UNKNOW_CHANNEL}, // not in the store
        {"nodollars", -1, false, PAVO_RET_UNKNOW_CHANNEL},
        {"D1$1$0$1", -1, false, 0}, // any right
        {"D1$3$0$1", -1, true, 0},  // alarm input of an online device
        {"D1$1$0$1", missing, false, PAVO_RET_NODE_NO_RIGHT},
        {"D2$1$0$1", -1, false, 0},
        {"D2$1$0$1", -1, true, PAVO_RET_DEVICE_OFFLINE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PavoEntityImpl::CheckChannelRight(c.id, entity, c.mask, c.online), c.result)
            << (c.id ? c.id : "null") << " " << c.mask << " " << c.online;
    if (rights != 0 && (rights >> 31) == 0) {
        EXPECT_EQ(PavoEntityImpl::CheckChannelRight("D1$1$0$1", entity, int(rights), true), 0);
    }
    EXPECT_EQ(PavoEntityImpl::CheckChannelRight("D1$1$0$1", nullptr, -1, false), -1);
}

namespace {
struct Seen {
    Fixture* fixture;
    std::vector<int> statusDuringCallback;
    std::vector<int> presentDuringCallback;
};
int StatusCallback(int, PavoCBMessage*, void* user)
{
    Seen* s = static_cast<Seen*>(user);
    s->statusDuringCallback.push_back(s->fixture->Status("D2"));
    return 0;
}
int OrgCallback(int, PavoCBMessage*, void* user)
{
    Seen* s = static_cast<Seen*>(user);
    s->presentDuringCallback.push_back(s->fixture->Status("D1"));
    return 0;
}
} // namespace

TEST_F(Fixture, DeviceStatusIsWrittenBeforeTheCallbacks)
{
    Seen seen{this, {}, {}};
    MsgCallbackModule* cb = entity->GetCallbackModule();
    ASSERT_EQ(cb->AddCallbackInfo(PAVO_FUNC_PTZ, StatusCallback, &seen), 0);
    EXPECT_EQ(Status("D2"), 2);
    PavoMessagePtr msg = PavoMessage::Create(238);
    auto* rec = static_cast<DevStatusNotifyMsg*>(msg->GetInnerMsg());
    std::strcpy(rec->szDeviceId, "D2");
    rec->nStatus = 1;
    EXPECT_EQ(cb->DealWithOneMsg(msg.get()), 0);
    ASSERT_EQ(seen.statusDuringCallback.size(), 1u);
    EXPECT_EQ(seen.statusDuringCallback[0], 1);
    EXPECT_EQ(PavoEntityImpl::CheckChannelRight("D2$1$0$1", entity, -1, true), 0);
}

TEST_F(Fixture, RemovedDevicesLeaveTheStoresAfterTheCallbacks)
{
    Seen seen{this, {}, {}};
    MsgCallbackModule* cb = entity->GetCallbackModule();
    ASSERT_EQ(cb->AddCallbackInfo(PAVO_FUNC_GENERAL, OrgCallback, &seen), 0);
    ASSERT_GT(entity->GetGroupParser(1)->GetDevIdCount(), 0);

    // Another kind changes nothing.
    PavoMessagePtr other = PavoMessage::Create(8);
    auto* o = static_cast<OrgChangeMsg*>(other->GetInnerMsg());
    o->changeKind = 2;
    std::strcpy(o->changeText, "D1$001001");
    EXPECT_EQ(cb->DealWithOneMsg(other.get()), 0);
    EXPECT_EQ(Status("D1"), 1);

    PavoMessagePtr msg = PavoMessage::Create(8);
    auto* rec = static_cast<OrgChangeMsg*>(msg->GetInnerMsg());
    rec->changeKind = 3;
    std::strcpy(rec->changeText, "D1$001001,nodollar,D2$001002");
    EXPECT_EQ(cb->DealWithOneMsg(msg.get()), 0);
    ASSERT_EQ(seen.presentDuringCallback.size(), 2u);
    EXPECT_EQ(seen.presentDuringCallback[1], 1); // still there while the callbacks ran
    EXPECT_EQ(Status("D1"), -1);
    EXPECT_EQ(Status("D2"), -1);
    EXPECT_EQ(entity->GetGroupParser(2)->GetDepChildCount("001001", 1), 0);
    EXPECT_EQ(entity->GetGroupParser(2)->GetDepChildCount("001002", 1), 0);
    EXPECT_EQ(entity->GetGroupParser(1)->GetDevIdCount(), 0); // first store emptied
    EXPECT_EQ(PavoEntityImpl::CheckChannelRight("D1$1$0$1", entity, -1, false), PAVO_RET_UNKNOW_CHANNEL);
}
