// What the general module reads of the central server client on the
// caller's thread: the addresses of the device-management, peripheral-device
// and alarm servers of the server lists, and the local address of the login.
#include "CmsFixture.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoFuncModules.h"
#include <list>

using namespace cmstest;
using namespace Pavo;

class CmsGeneralTest : public CmsFixture {
protected:
    void RegisterMore() override { RegisterFuncModules(); }
    // Waits until the server manager stand-in has the lists of these types.
    bool ListsArrived(std::vector<int> types)
    {
        return WaitUntil([&] {
            for (int type : types) {
                bool seen = false;
                for (const Seen& s : ManagerSlot(PAVO_MDL_SERVER_MGR)->Items()) {
                    GetServerListMsg* r = dynamic_cast<GetServerListMsg*>(s.record.get());
                    seen = seen || (s.cmd == 5107 && r && int(r->nServerType) == type);
                }
                if (!seen)
                    return false;
            }
            return true;
        });
    }
};

TEST_F(CmsGeneralTest, ServerAddressesOfTheListsAreTakenOnceInOrder)
{
    server.serverLists[16] = "<ADSList><ADS Id=\"ads-1\" TcpListenInfo=\"127.0.0.9:9300|127.0.0.5:9301\"/></ADSList>";
    server.serverLists[11] = "<PESList><PES Id=\"pes-1\" TcpListenInfo=\"127.0.0.7:9400\"/>"
                             "<PES Id=\"pes-2\" TcpListenInfo=\"127.0.0.5:9401\"/></PESList>";
    // Picture servers are not collected.
    server.serverLists[12] = "<PCSList><PCS Id=\"pcs-1\" TcpListenInfo=\"127.0.0.3:9100\"/></PCSList>";
    ASSERT_GT(server.Start(), 0);
    IPavoGeneral* g = dynamic_cast<IPavoGeneral*>(entity->GetFuncMdl(PAVO_FUNC_GENERAL));
    ASSERT_NE(nullptr, g);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_EQ(0, a.result);
    ASSERT_TRUE(ListsArrived({16, 11}));

    std::list<std::string> ids = {"kept"};
    EXPECT_EQ(0, g->TakeServerListIds(ids));
    EXPECT_EQ((std::list<std::string>{"kept", "127.0.0.5", "127.0.0.7", "127.0.0.9"}), ids);
    // Taken: a second call adds nothing.
    EXPECT_EQ(0, g->TakeServerListIds(ids));
    EXPECT_EQ(4u, ids.size());

    char local[46] = "junk";
    g->GetLocalAddress(local, sizeof local);
    EXPECT_STREQ("127.0.0.1", local);
    char cut[4] = "xyz";
    g->GetLocalAddress(cut, sizeof cut);
    EXPECT_STREQ("127", cut);
}
