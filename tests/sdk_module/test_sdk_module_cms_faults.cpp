// Connection faults of the central server client: the server killed in the
// middle of a session and restarted, garbage and an oversized body on the
// stream. The re-login period is shortened through the module's setting.
#include "CmsFixture.h"
#include "sdk/Src/PavoRet.h"
#include <thread>

using namespace cmstest;
using namespace Pavo;

namespace {

// Posts a device-management-server query; its answer is collected later.
PavoCBMessage* PostQuery(CmsFixture* f, PavoEntityImpl* entity, CMSClientMdl* cms, PavoModule* replies)
{
    (void)f;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(5108);
    QueryDevServerMsg* q = dynamic_cast<QueryDevServerMsg*>(msg->GetInnerMsg());
    strcpy(q->szDeviceId, "D1");
    q->nSequence = entity->GetSequence();
    msg->SendTo(replies, cms, false);
    return q;
}

} // namespace

class CmsFaultTest : public CmsFixture {
protected:
    bool AnswerOf(PavoCBMessage* record, Seen& out, int ms) { return replies->WaitForRecord(record, out, ms, 0); }
    void LoggedIn()
    {
        ASSERT_GT(server.Start(), 0);
        cms->SetReconnectPeriodMs(300);
        Seen a;
        ASSERT_TRUE(Login(4, "secret", a));
        ASSERT_EQ(0, a.result);
    }
};

TEST_F(CmsFaultTest, KilledServerIsReportedParkedRequestsTimeOutAndReloginFollows)
{
    server.silent.insert("cuGetDevDms");
    LoggedIn();
    int port = server.Port();
    PavoCBMessage* parked = PostQuery(this, entity, cms, replies.get());
    ASSERT_TRUE(server.WaitFor("cuGetDevDms", 1, 5000));

    size_t from = CallbackCount();
    server.Kill();
    Seen close;
    ASSERT_TRUE(WaitCallback(10, PAVO_KIND_NOTIFY, close, 10000, from));
    Seen timedOut;
    ASSERT_TRUE(AnswerOf(parked, timedOut, 5000));
    EXPECT_EQ(PAVO_RET_REQUEST_TIMEOUT, timedOut.result);
    EXPECT_FALSE(cms->IsLogined());
    EXPECT_EQ(0, entity->GetGroupParser(2)->GetDevIdCount());

    // A request while the server is away is answered, with a failure.
    PavoCBMessage* away = PostQuery(this, entity, cms, replies.get());
    Seen refused;
    ASSERT_TRUE(AnswerOf(away, refused, 5000));
    EXPECT_NE(0, refused.result);
    ASSERT_EQ(port, server.Start(port));
    Seen relogin;
    LoginMsg* note = Note<LoginMsg>(4, from, relogin, 10000);
    ASSERT_NE(nullptr, note);
    EXPECT_EQ(4001, note->userId);
    EXPECT_STREQ("", note->password);
    EXPECT_TRUE(cms->IsLogined());
    // The re-login was a pre-login, then the plain login after 424.
    std::vector<std::string> auths;
    for (const Request& r : server.Seen())
        if (r.operation == "cuLogin")
            auths.push_back(r.keys.at("auth"));
    ASSERT_GE(auths.size(), 3u);
    EXPECT_EQ("1", auths[auths.size() - 2]);
    EXPECT_EQ("0", auths.back());

    // The new session works: a query is answered.
    server.silent.clear();
    PavoCBMessage* again = PostQuery(this, entity, cms, replies.get());
    Seen answered;
    ASSERT_TRUE(AnswerOf(again, answered, 5000));
    EXPECT_EQ(0, answered.result);
}

TEST_F(CmsFaultTest, LossDuringLoginAnswersTheLogin)
{
    server.silent.insert("cuLogin");
    ASSERT_GT(server.Start(), 0);
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(4);
    LoginMsg* r = dynamic_cast<LoginMsg*>(msg->GetInnerMsg());
    ASSERT_NE(nullptr, r);
    strcpy(r->serverIp, "127.0.0.1");
    r->serverPort = server.Port();
    strcpy(r->userName, "admin");
    ASSERT_EQ(0, msg->SendTo(replies.get(), cms, false));
    ASSERT_TRUE(server.WaitFor("cuLogin", 1, 5000));
    server.Kill();
    Seen a;
    ASSERT_TRUE(AnswerOf(r, a, 10000));
    EXPECT_EQ(PAVO_RET_NET_CONNECT_FAILED, a.result);
    EXPECT_EQ(0, cms->LoginSequence());
}

TEST_F(CmsFaultTest, BadStreamClosesTheSessionAndReconnects)
{
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", std::string(200 * 1024, 'x')},
        {"huge Content-Length",
         "HTTP/1.1 200 OK\r\nContent-Length: 999999999\r\nCFL_Asynch:operation=cuGetDevDms&session=77&sequence=1"
         "&unit=CMS&id=0\r\n\r\nabc"},
    };
    LoggedIn();
    for (const Case& c : cases) {
        int connections = server.Connections();
        size_t from = CallbackCount();
        server.SendRaw(c.bytes);
        Seen close;
        ASSERT_TRUE(WaitCallback(10, PAVO_KIND_NOTIFY, close, 10000, from)) << c.name;
        Seen relogin;
        ASSERT_TRUE(WaitCallback(4, PAVO_KIND_NOTIFY, relogin, 10000, from)) << c.name;
        EXPECT_GT(server.Connections(), connections) << c.name;
        EXPECT_TRUE(cms->IsLogined()) << c.name;
    }
}

TEST_F(CmsFaultTest, UnmatchedAndDuplicateAnswersAreDropped)
{
    server.silent.insert("cuGetDevDms");
    LoggedIn();
    PavoCBMessage* parked = PostQuery(this, entity, cms, replies.get());
    ASSERT_TRUE(server.WaitFor("cuGetDevDms", 1, 5000));
    Request req;
    for (const Request& r : server.Seen())
        if (r.operation == "cuGetDevDms")
            req = r;
    Request other = req;
    other.sequence = req.sequence + 100000;
    const std::string body = "<body><dmsId>dms-9</dmsId><dmsAddr>127.0.0.9:9000</dmsAddr></body>";
    server.SendRaw(ScriptedCms::Answer(other, 200, body)); // never parked
    server.SendRaw(ScriptedCms::Answer(req, 200, body));
    server.SendRaw(ScriptedCms::Answer(req, 200, body)); // duplicate
    Seen a;
    ASSERT_TRUE(AnswerOf(parked, a, 5000));
    EXPECT_EQ(0, a.result);
    EXPECT_STREQ("dms-9", dynamic_cast<QueryDevServerMsg*>(a.record.get())->szServerId);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int answers = 0;
    for (const Seen& s : replies->Items())
        answers += s.record.get() == parked;
    EXPECT_EQ(1, answers);
    EXPECT_TRUE(cms->IsLogined());
}

// What a login sets up is set up again by the automatic re-login: the server
// lists in their order, the FTP configurations, the dependent server clients'
// queues, the heartbeat at the new "expires", and the second server lists
// after the first device tree of the new session.
TEST_F(CmsFaultTest, ReloginRenewsEveryFollowUpOfTheLogin)
{
    server.serverLists[12] = "<PCSList><PCS Id=\"pcs-1\" TcpListenInfo=\"127.0.0.1:9100\"/></PCSList>";
    server.orgTree = "<Organization><Department coding=\"001\" name=\"HQ\"><Device id=\"D1\"/></Department>"
                     "</Organization>";
    server.devTree = "<Organization><Devices><Device id=\"D1\" name=\"Gate\"/></Devices></Organization>";
    LoggedIn();
    ASSERT_TRUE(server.WaitFor("cuGetServerList", 6, 5000));
    ASSERT_TRUE(server.WaitFor("queryFTPConfig", 5, 5000));
    LoadOrganisation();
    ASSERT_TRUE(server.WaitFor("cuGetServerList", 8, 5000));
    Collector* pcs = ManagerSlot(PAVO_MDL_PCS);
    Seen list;
    ASSERT_TRUE(pcs->WaitFor(5107, list));

    int port = server.Port();
    size_t from = CallbackCount();
    size_t pcsFrom = pcs->Size();
    server.Kill();
    Seen close;
    ASSERT_TRUE(WaitCallback(10, PAVO_KIND_NOTIFY, close, 10000, from));
    size_t before = server.Seen().size();
    server.expires = 2; // the new session beats every 500 ms
    ASSERT_EQ(port, server.Start(port));
    Seen relogin;
    ASSERT_NE(nullptr, Note<LoginMsg>(4, from, relogin, 10000));

    ASSERT_TRUE(server.WaitFor("cuGetServerList", 14, 5000));
    ASSERT_TRUE(server.WaitFor("queryFTPConfig", 10, 5000));
    std::vector<std::string> types, pictures;
    std::vector<Request> seen = server.Seen();
    for (size_t i = before; i < seen.size(); ++i) {
        if (seen[i].operation == "cuGetServerList")
            types.push_back(seen[i].keys.at("type"));
        if (seen[i].operation == "queryFTPConfig")
            pictures.push_back(seen[i].keys.at("picType"));
    }
    EXPECT_EQ((std::vector<std::string>{"16", "12", "11", "103", "28", "105"}), types);
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "6", "47"}), pictures);
    // The picture-server client's queue runs again: the new list reaches it.
    ASSERT_TRUE(pcs->WaitFor(5107, list, 5000, -1, pcsFrom));
    EXPECT_EQ(0, list.result);
    // At 10000 ms, the old period, no two heartbeats would come this soon.
    int beats = server.Count("cuHeartbeat");
    ASSERT_TRUE(server.WaitFor("cuHeartbeat", beats + 2, 3000));

    // The first device tree of the new session asks for the second lists again.
    LoadOrganisation();
    ASSERT_TRUE(server.WaitFor("cuGetServerList", 16, 5000));
    seen = server.Seen();
    types.clear();
    for (size_t i = before; i < seen.size(); ++i)
        if (seen[i].operation == "cuGetServerList")
            types.push_back(seen[i].keys.at("type"));
    ASSERT_EQ(8u, types.size());
    EXPECT_EQ("4", types[6]);
    EXPECT_EQ("16", types[7]);
}

// After a digest login and a password change, the automatic re-login answers
// the server's challenge with the digest of the new password.
TEST_F(CmsFaultTest, DigestReloginAfterAPasswordChangeUsesTheNewPassword)
{
    server.digest = true;
    server.script = [](const Request& r, int& status, std::string& body, std::string&) {
        if (r.operation != "cuChangePassword")
            return false;
        status = 200;
        body = "<body></body>";
        return true;
    };
    ASSERT_GT(server.Start(), 0);
    cms->SetReconnectPeriodMs(300);
    Seen a;
    ASSERT_TRUE(Login(3, "secret", a));
    ASSERT_EQ(1000443, a.result);
    ASSERT_TRUE(Login(5, "secret", a));
    ASSERT_EQ(0, a.result);
    ASSERT_TRUE(Ask<ChangeUserPswMsg>(
        32,
        [](ChangeUserPswMsg& m) {
            strcpy(m.oldPassword, "secret");
            strcpy(m.newPassword, "n3w");
        },
        a));
    ASSERT_EQ(0, a.result);

    int port = server.Port();
    size_t from = CallbackCount();
    server.Kill();
    Seen close;
    ASSERT_TRUE(WaitCallback(10, PAVO_KIND_NOTIFY, close, 10000, from));
    server.password = "n3w";
    ASSERT_EQ(port, server.Start(port));
    Seen relogin;
    LoginMsg* note = Note<LoginMsg>(5, from, relogin, 10000);
    ASSERT_NE(nullptr, note);
    EXPECT_EQ(4001, note->userId);
    EXPECT_TRUE(cms->IsLogined());
    const Request* last = nullptr;
    std::vector<Request> seen = server.Seen();
    for (const Request& r : seen)
        if (r.operation == "cuLogin")
            last = &r;
    ASSERT_NE(nullptr, last);
    // MD5 of "admin:tolva:n3w", then of that and ":5e1f0a".
    EXPECT_EQ("cd8b8707b5e1f610cc0e9615d889d2bb", last->keys.at("response"));
    EXPECT_EQ("", last->keys.at("password"));
}

// The connection drops while a large tree answer is being read: the device
// details cannot be asked for, and the caller of the download is answered
// with the failure instead of waiting for ever.
TEST_F(CmsFaultTest, TreeWhoseDetailsCannotBeAskedForIsAnsweredWithTheFailure)
{
    server.silent.insert("cuGetOrgTree");
    LoggedIn();
    std::string tree = "<Organization><Department coding=\"001\" name=\"HQ\">";
    for (int i = 0; i < 60000; ++i)
        tree += "<Device id=\"d" + std::to_string(i) + "\"/>";
    tree += "</Department></Organization>";
    qbx::DRef<PavoMessage> msg = Make<GetGroupMsg>(7, [](GetGroupMsg& r) {
        strcpy(r.orgCode, "001");
        r.subType = -1;
    });
    PavoCBMessage* record = msg->GetInnerMsg();
    ASSERT_EQ(0, msg->SendTo(replies.get(), cms, false));
    ASSERT_TRUE(server.WaitFor("cuGetOrgTree", 1, 5000));
    Request req;
    for (const Request& r : server.Seen())
        if (r.operation == "cuGetOrgTree")
            req = r;
    server.SendRaw(ScriptedCms::Answer(req, 200, tree));
    server.Kill();
    Seen a;
    ASSERT_TRUE(AnswerOf(record, a, 10000));
    EXPECT_NE(0, a.result);
    EXPECT_EQ(0, server.Count("cuGetDevTree"));
}
