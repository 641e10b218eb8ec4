// The video-device peer client registers with tolva-sim and keeps the
// registration with heartbeats at two thirds of the simulator's expires.
#include "../sdk_module/CmsFixture.h"
#include "../sdk_module/SimProcess.h"
#include "sdk/Module/CMSClientMdlForSnvd.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class SnvdPeerSim : public CmsFixture {
protected:
    // Command 1302 to the peer client; the reply's result, or -1 without one.
    int Register(int port)
    {
        CMSClientMdlForSnvd* peer = Peer();
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(1302);
        RegisterToCmsMsg* r = msg ? dynamic_cast<RegisterToCmsMsg*>(msg->GetInnerMsg()) : nullptr;
        if (!r || !peer)
            return -1;
        strcpy(r->serverAddr, "127.0.0.1");
        r->serverPort = port;
        r->peerId = 2001;
        size_t from = replies->Size();
        if (msg->SendTo(replies.get(), peer, false) != 0)
            return -1;
        Seen reply;
        return replies->WaitForRecord(r, reply, 5000, from) ? reply.result : -1;
    }
    CMSClientMdlForSnvd* Peer()
    {
        return dynamic_cast<CMSClientMdlForSnvd*>(entity->GetServerModule(PAVO_MDL_CMS_SNVD));
    }
    SimProcess sim;
};

} // namespace

TEST_F(SnvdPeerSim, RegistersWithTheSimulator)
{
    int port = sim.Start({"--port", "0", "--password", "demo123", "--quiet", "--expires", "6"});
    ASSERT_GT(port, 0);
    EXPECT_EQ(0, Register(port));
    EXPECT_EQ(int(PAVO_RET_ALREADY_LOGIN), Register(port));
    ASSERT_NE(nullptr, Peer());
    EXPECT_TRUE(Peer()->IsLogined());
    EXPECT_EQ(4000, Peer()->HeartbeatPeriodMs());
}
