// Requests over general JSON transport whose whole answer goes back in the
// record, against tolva-sim: a device configuration request and a wall lock.
#include "SimLoginFixture.h"
#include "sdk/Src/PavoRecordsExtra.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include <cstring>
#include <json/json.h>

using namespace cmstest;
using namespace Pavo;

namespace {

class JsonAnswerSim : public SimLoginFixture {};

} // namespace

TEST_F(JsonAnswerSim, DeviceConfigurationAnswerInTheRecord)
{
    Seen reply;
    ASSERT_TRUE(Ask<DevConfigInfoMsg>(
        1026,
        [](DevConfigInfoMsg& m) {
            m.requestJson["method"] = "device.GetConfig";
            m.requestJson["id"] = 77;
            m.requestJson["params"]["devId"] = "1000001";
        },
        reply));
    ASSERT_EQ(0, reply.result);
    DevConfigInfoMsg* r = dynamic_cast<DevConfigInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(77, r->responseJson["id"].asInt());
    EXPECT_EQ("device.GetConfigResponse", r->responseJson["method"].asString());
    EXPECT_EQ(0, r->responseJson["result"].asInt());
}

TEST_F(JsonAnswerSim, WallLockAnswerInTheRecord)
{
    Seen reply;
    int own = 0;
    ASSERT_TRUE(Ask<TvWallLockMsg>(
        619,
        [&](TvWallLockMsg& m) {
            own = m.nSequence;
            m.tvwallid = 1;
            m.clientid = 5;
            strcpy(m.clientname, "demo");
            m.lock = 1;
            m.retaintime = 30;
        },
        reply));
    ASSERT_EQ(0, reply.result);
    TvWallLockMsg* r = dynamic_cast<TvWallLockMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(own, r->responseJson["id"].asInt());
    EXPECT_EQ("matrix.LockTvwallResponse", r->responseJson["method"].asString());
}
