// The device management server client introduces itself with the name of the
// central server login: a scripted central server logs the user in, and the
// scripted device management server sees that name in the connect request.
// The name is read from other threads while the central module logs in.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CmsFixture.h"
#include "WaitUntil.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/GetCmsUserName.h"

using namespace cmstest;
using namespace Pavo;

namespace {

class DmsConnectTest : public CmsFixture {
protected:
    void TearDown() override
    {
        if (dms.get())
            dms->StopMdl();
        dmsPeer.Kill();
        CmsFixture::TearDown();
    }
    // A device management client told of the scripted server "dms-c"; true once logged in there.
    bool ConnectDms()
    {
        dmsPeer.script = [](const Request& r, int&, std::string& body, std::string&) {
            if (r.operation != "cuConnectToDMS")
                return false;
            body = "<body><session>77</session></body>";
            return true;
        };
        if (dmsPeer.Start() <= 0)
            return false;
        StartDms();
        Change(1, {dmsPeer.Port()});
        return WaitUntil([&] { return dms->IsLoggedIn("dms-c"); });
    }
    void StartDms()
    {
        dms = qbx::DRef<DMSClientMdl>::adopt(new DMSClientMdl(entity));
        ServerClientSetup setup;
        setup.engine = entity->GetNetEngine();
        setup.clientId = 4001;
        setup.userName = "not-the-login"; // the session reads the central login's own name
        dms->Configure(setup);
        dms->SetThreadName("pDmsMdl");
        dms->Start();
    }
    // The server list's news of "dms-c" at these loopback ports, in this order.
    void Change(int kind, const std::vector<int>& ports)
    {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_SEVER_CHANGE_NOTIFY);
        auto* change = dynamic_cast<SeverChangeNotifyMsg*>(note->GetInnerMsg());
        change->nChangeKind = kind;
        qbx::DStr::strcpy_x(change->szServerId, sizeof change->szServerId, "dms-c");
        for (int port : ports) {
            PavoServerEntry entry;
            qbx::DStr::strcpy_x(entry.serverId, sizeof entry.serverId, "dms-c");
            qbx::DStr::strcpy_x(entry.serverIp, sizeof entry.serverIp, "127.0.0.1");
            entry.serverPort = port;
            change->servers.push_back(entry);
        }
        note->SendTo(nullptr, dms.get(), true);
    }
    std::string ConnectName()
    {
        for (const Request& r : dmsPeer.Seen())
            if (r.operation == "cuConnectToDMS")
                return r.keys.count("clientname") ? r.keys.at("clientname") : "(no clientname)";
        return "(no connect)";
    }

    ScriptedCms dmsPeer;
    qbx::DRef<DMSClientMdl> dms;
};

TEST_F(DmsConnectTest, ConnectRequestCarriesTheCentralLoginName)
{
    EXPECT_EQ(GetCmsUserName(nullptr), "");
    EXPECT_EQ(GetCmsUserName(cms), "");
    server.user = "operator7";
    server.digest = true;
    ASSERT_GT(server.Start(), 0);

    // Copies taken on other threads while the module thread takes the name in.
    std::atomic<bool> done{false};
    std::atomic<int> sawName{0};
    std::thread reader([&] {
        // Until the login is done and the name was seen at least once (10 s at most).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!(done && sawName > 0) && std::chrono::steady_clock::now() < deadline) {
            const std::string name = GetCmsUserName(cms);
            if (name == "operator7")
                ++sawName;
            else if (!name.empty())
                ADD_FAILURE() << "a torn or foreign name: " << name;
        }
    });
    // The digest login: a challenge first, then the answer to it.
    auto login = [&](int cmd, Seen& a) {
        return Ask<LoginMsg>(
            cmd,
            [&](LoginMsg& r) {
                qbx::DStr::strcpy_x(r.serverIp, sizeof r.serverIp, "127.0.0.1");
                r.serverPort = server.Port();
                qbx::DStr::strcpy_x(r.userName, sizeof r.userName, "operator7");
                qbx::DStr::strcpy_x(r.password, sizeof r.password, "secret");
                r.loginType = 1;
            },
            a);
    };
    Seen challenge, a;
    const bool asked = login(3, challenge) && challenge.result == 1000443 && login(5, a);
    done = true;
    reader.join();
    ASSERT_TRUE(asked) << challenge.result;
    ASSERT_EQ(0, a.result);
    EXPECT_GT(sawName.load(), 0);
    EXPECT_EQ(GetCmsUserName(cms), "operator7");

    ASSERT_TRUE(ConnectDms());
    EXPECT_EQ(ConnectName(), "operator7");
}

// A loopback port that nothing listens on: bound once and closed again.
int ClosedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = -1;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0)
        close(fd);
    return port;
}

// The first reachable address of the list is taken; a replaced server's old
// session is stopped, and the new one counts only once its login is answered.
TEST_F(DmsConnectTest, FirstReachableAddressAndAReplacedServer)
{
    dmsPeer.script = [](const Request& r, int&, std::string& body, std::string&) {
        if (r.operation != "cuConnectToDMS")
            return false;
        body = "<body><session>77</session></body>";
        return true;
    };
    ASSERT_GT(dmsPeer.Start(), 0);
    const int before = ClosedPort(), after = ClosedPort();
    ASSERT_GT(before, 0);
    ASSERT_GT(after, 0);
    StartDms();
    Change(1, {before, dmsPeer.Port(), after});
    ASSERT_TRUE(WaitUntil([&] { return dms->IsLoggedIn("dms-c"); }));
    EXPECT_EQ(1, dmsPeer.Count("cuConnectToDMS"));

    ScriptedCms quiet;
    quiet.silent = {"cuConnectToDMS"};
    ASSERT_GT(quiet.Start(), 0);
    Change(3, {quiet.Port()});
    ASSERT_TRUE(quiet.WaitFor("cuConnectToDMS", 1, 10000));
    EXPECT_FALSE(dms->IsLoggedIn("dms-c"));
    EXPECT_EQ(1, dmsPeer.Count("cuConnectToDMS"));
    dms->StopMdl();
    dms = qbx::DRef<DMSClientMdl>();
    quiet.Kill();
}

} // namespace
