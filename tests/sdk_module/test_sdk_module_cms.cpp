// The central server client driven through the SDK entity against a scripted
// loopback server: login kinds, refusals, heartbeats, server lists, the
// organisation tree (plain and compressed), organisation changes and notifications.
#include "CmsFixture.h"
#include "sdk/Module/CmsHandlerTable.h"
#include "model/DGroupParser.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStatus.h"
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include "sdk/Src/PavoRet.h"
#include <thread>

using namespace cmstest;
using namespace Pavo;

namespace {

const char* kOrgTree = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ" modifytime="1700000000">
    <Device id="D1"/>
    <Department coding="001001" name="East" modifytime="1700000100">
      <Device id="D2"/>
      <Device id="D3"/>
    </Department>
  </Department>
</Organization>
)XML";

const char* kDevTree = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Devices>
    <Device id="D1" type="65537" name="Gate" status="1">
      <UnitNodes type="1" index="0" channelnum="2">
        <Channel id="D1$1$0$1" name="Gate left" channelType="1" status="1"/>
        <Channel id="D1$1$0$2" name="Gate right" channelType="1" status="2"/>
      </UnitNodes>
    </Device>
    <Device id="D2" type="65537" name="Hall" status="1">
      <UnitNodes type="1" index="0" channelnum="1">
        <Channel id="D2$1$0$1" name="Hall" channelType="1" status="1"/>
      </UnitNodes>
    </Device>
    <Device id="D3" type="65537" name="Yard" status="0">
      <UnitNodes type="1" index="0" channelnum="1">
        <Channel id="D3$1$0$1" name="Yard" channelType="1" status="2"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)XML";

bool HasDevice(Zqo::DGroupParser* p, const char* id)
{
    Zqo::DeviceInfo info;
    return p->GetDeviceInfo(&info, id) == 0;
}

} // namespace

TEST(CmsStatusMapping, FailingStatusesBecomeSdkCodes)
{
    struct Case {
        int status, op, expected;
    } cases[] = {
        {421, 41, 1000421},
        {443, 41, 1000443},
        {443, 156, 1000443},
        {520, 156, PAVO_RET_CMS_RET_ERROR},
        {521, 156, 1000521},
        {572, 2003, 1000572},
        {573, 2003, PAVO_RET_CMS_RET_ERROR},
        {5600, 45, 1005600},
        {5600, 52, 1005600},
        {5600, 98, 1005600},
        {5600, 51, PAVO_RET_CMS_RET_ERROR},
        {5520, 45, PAVO_RET_CMS_RET_ERROR},
        {5999, 98, 1005999},
        {6000, 98, PAVO_RET_CMS_RET_ERROR},
        {1002000, 156, 1002000},
        {1003000, 156, 1003000},
        {1003001, 156, PAVO_RET_CMS_RET_ERROR},
        {1007000, 156, PAVO_RET_CMS_RET_ERROR},
        {1007001, 156, 1007001},
        {1007999, 156, 1007999},
        {400, 156, PAVO_RET_CMS_ERR_NOT_FOUND},
        {404, 156, PAVO_RET_CMS_RET_ERROR},
        {199, 41, PAVO_RET_CMS_RET_ERROR},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CMSClientMdl::MapStatus(c.status, c.op)) << c.status << " op " << c.op;
}

TEST_F(CmsFixture, DispatchAnswersLocallyWithoutServer)
{
    Seen a;
    // Command 9 is answered at once with 0; a catalogued command outside the
    // dispatcher gets 50; the server address query before a login gets 5.
    ASSERT_TRUE(Ask<PavoCBMessage>(
        9, [](PavoCBMessage&) {}, a));
    EXPECT_EQ(0, a.result);
    ASSERT_TRUE(Ask<GetSPMServerListMsg>(
        66, [](GetSPMServerListMsg&) {}, a));
    EXPECT_EQ(PAVO_RET_MSG_INVALID_CMD, a.result);
    ASSERT_TRUE(Ask<GetServerInfoMsg>(
        45, [](GetServerInfoMsg& r) { r.serverType = 12; }, a));
    EXPECT_EQ(PAVO_RET_ALREADY_LOGOUT, a.result);
    // Logout while logged out.
    ASSERT_TRUE(Ask<LogoutMsg>(
        6, [](LogoutMsg&) {}, a));
    EXPECT_EQ(PAVO_RET_ALREADY_LOGOUT, a.result);
}

// Every command of the dispatcher's table has its handler.
TEST_F(CmsFixture, DispatcherServesEveryCommandOfItsTable)
{
    std::vector<int> commands = {
        3,    4,    5,    6,    7,    8,    50,   51,   45,   5107, 5108, 11,   12,   13,   14,  15,   16,   17,
        18,   19,   22,   23,   29,   30,   32,   38,   39,   40,   42,   44,   57,   61,   213, 35,   48,   53,
        54,   58,   59,   65,   67,   1026, 31,   102,  107,  109,  150,  151,  152,  204,  205, 208,  209,  246,
        402,  408,  409,  561,  562,  567,  569,  570,  571,  1112, 1113, 1114, 1202, 1211, 26,  1018, 1019, 1020,
        1023, 1025, 1036, 1038, 1039, 1040, 1042, 1054, 1055, 1056, 302,  312,  313,  314,  350, 351,  452,  475,
        476,  602,  603,  604,  608,  621,  623,  624,  1430, 1431, 1902, 1903, 2007, 2008};
    auto range = [&](int from, int to) {
        for (int c = from; c <= to; ++c)
            commands.push_back(c);
    };
    for (int c : {1502, 1504, 1507, 1509, 1510, 1511, 1513, 1514, 1515, 1516, 1602,
                  1604, 1606, 1609, 1610, 1613, 1614, 1615, 1616, 1617, 1618})
        commands.push_back(c);
    range(1203, 1208);
    range(1002, 1012);
    range(1044, 1050);
    range(303, 305);
    range(318, 321);
    range(453, 456);
    range(612, 619);
    range(1402, 1420);
    range(1802, 1808);
    const CmsHandlerTable& table = CmsHandlerTable::Instance();
    for (int c : commands)
        EXPECT_TRUE(table.FindRequest(c) != nullptr) << "command " << c;
    for (int c : {2, 10, 66, 99, 5104})
        EXPECT_TRUE(table.FindRequest(c) == nullptr) << "command " << c;
}

// Every operation the answer routing names has its answer handler, and every
// server request it routes has its notification handler ("cuDeleteRecord",
// "cuReportPeopleCount" and the area change are answered 0 without one).
TEST_F(CmsFixture, AnswerAndNotificationRoutingServesEveryOperationItNames)
{
    const CmsHandlerTable& table = CmsHandlerTable::Instance();
    struct Answer {
        int operation;
        int parkedCmd;
    };
    const Answer answers[] = {
        {41, 4},      {2002, 7},  {2003, 7},  {2022, 7},  {2022, 1502}, {44, 22},    {156, 5107}, {156, 54},
        {174, 5108},  {46, 32},   {87, 11},   {87, 1005}, {137, 61},    {355, 13},   {371, 5111}, {2043, 18},
        {2120, 29},   {2135, 44}, {2207, 16}, {2219, 17}, {2220, 40},   {45, 102},   {45, 150},   {45, 151},
        {45, 1511},   {98, 402},  {2149, -1}, {2159, -1}, {2160, -1},   {2161, -1},  {2186, -1},  {2187, -1},
        {2218, -1},   {74, 204},  {76, 208},  {161, 571}, {2013, 567},  {2024, -1},  {2025, -1},  {2154, 246},
        {2155, 205},  {47, 65},   {2209, 35}, {2052, -1}, {2053, -1},   {2056, -1},  {2057, -1},  {2060, -1},
        {2066, -1},   {51, -1},   {52, -1},   {84, -1},   {157, -1},    {359, -1},   {369, -1},   {370, -1},
        {358, -1},    {372, -1},  {373, -1},  {169, -1},  {1032, 452},  {1033, 453}, {1034, 454}, {1010, -1},
        {1011, 1009}, {1013, -1}, {1016, -1}, {2065, -1}, {2181, -1},   {2079, -1},  {2081, -1},  {2084, -1},
        {2085, -1},   {2086, -1}, {2088, -1}, {2089, -1}, {2090, -1},   {2094, -1},  {2097, -1},  {2167, -1},
        {2168, -1},   {2169, -1}, {2171, -1}, {2172, -1}, {2205, -1},   {2224, -1},  {2225, -1},
    };
    for (const Answer& a : answers)
        EXPECT_TRUE(table.FindAnswer(a.operation, a.parkedCmd) != nullptr)
            << "operation " << a.operation << ", parked command " << a.parkedCmd;
    for (int op : {47, 137, 2012, 2044, 2049, 2141, 2023, 2026, 2051, 2053, 2058, 2060, 2067, 2096, 2119, 2193})
        EXPECT_TRUE(table.FindNotify(op) != nullptr) << "notification " << op;
}

TEST_F(CmsFixture, LoginToAClosedPortFailsToConnect)
{
    ASSERT_GT(server.Start(), 0);
    int port = server.Port();
    server.Kill();
    Seen a;
    ASSERT_TRUE(Ask<LoginMsg>(
        4,
        [&](LoginMsg& r) {
            strcpy(r.serverIp, "127.0.0.1");
            r.serverPort = port;
            strcpy(r.userName, "admin");
        },
        a));
    EXPECT_EQ(PAVO_RET_NET_CONNECT_FAILED, a.result);
}

// The web port is the one of the web address whose host is the central server's.
struct WebPortCase {
    const char* webAddrs;
    int port;
};

class WebPort : public CmsFixture, public ::testing::WithParamInterface<WebPortCase> {};

TEST_P(WebPort, IsTheCentralServersEntryOfTheWebAddresses)
{
    server.webAddrs = GetParam().webAddrs;
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_EQ(0, a.result);
    LoginMsg* login = dynamic_cast<LoginMsg*>(a.record.get());
    ASSERT_NE(nullptr, login);
    EXPECT_EQ(GetParam().port, login->webPort);
}

INSTANTIATE_TEST_SUITE_P(Answers, WebPort,
                         ::testing::Values(WebPortCase{"10.9.9.9:8080|127.0.0.1:9090", 9090},
                                           WebPortCase{" 127.0.0.1 : 8081 |10.9.9.9:8080", 8081}, // trimmed
                                           WebPortCase{"10.9.9.9:8080", 80}, // no entry of the central server
                                           WebPortCase{"", 80}, WebPortCase{"127.0.0.1:", 80}));

TEST_F(CmsFixture, PlainLoginFillsTheRecordAndStartsHeartbeats)
{
    server.expires = 2; // heartbeat every 500 ms
    ASSERT_GT(server.Start(), 0);
    EXPECT_EQ(0, entity->GetState());
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_EQ(0, a.result);
    // The entity is in state 5 and holds the login's identity for the
    // modules that work under it.
    EXPECT_EQ(5, entity->GetState());
    PavoLoginIdentity identity = entity->GetLoginIdentity();
    EXPECT_EQ(4001u, identity.userId);
    EXPECT_EQ("admin", identity.userName);
    EXPECT_EQ("127.0.0.1", identity.localAddress);
    EXPECT_EQ("127.0.0.1", identity.serverAddress);
    LoginMsg* login = dynamic_cast<LoginMsg*>(a.record.get());
    ASSERT_NE(nullptr, login);
    EXPECT_EQ(4001, login->userId);
    EXPECT_EQ(3, login->userLevel);
    EXPECT_STREQ("2.1.7", login->clientVersion);
    EXPECT_STREQ("5.0", login->platformVersion);
    EXPECT_EQ(80, login->webPort); // "127.0.0.1" without a port
    EXPECT_TRUE(cms->IsLogined());

    std::vector<Request> seen = server.Seen();
    ASSERT_FALSE(seen.empty());
    const Request& req = seen.front();
    EXPECT_EQ("cuLogin", req.operation);
    EXPECT_EQ(0u, req.head.find("POST http://127.0.0.1:" + std::to_string(server.Port()) + "/cuLogin HTTP/1.1\r\n"));
    EXPECT_EQ("OP_CLIENT", req.unit);
    EXPECT_EQ("secret", req.keys.at("password"));
    EXPECT_EQ("0", req.keys.at("auth"));
    EXPECT_EQ("tolva", req.keys.at("realm"));
    EXPECT_EQ("1", req.keys.at("loginType"));

    ASSERT_TRUE(server.WaitFor("cuHeartbeat", 2, 5000));
    for (const Request& r : server.Seen())
        if (r.operation == "cuHeartbeat") {
            EXPECT_EQ("4001", r.keys.at("id"));
            EXPECT_EQ(4001u, r.id);    // the session's identity in the header
            EXPECT_EQ(77u, r.session); // the login answer's session value
        }

    // A second plain login is refused while logged in.
    ASSERT_TRUE(Login(4, "secret", a));
    EXPECT_EQ(PAVO_RET_ALREADY_LOGIN, a.result);

    // Logout answers at once; a second one finds the session closed.
    ASSERT_TRUE(Ask<LogoutMsg>(
        6, [](LogoutMsg&) {}, a));
    EXPECT_EQ(0, a.result);
    EXPECT_FALSE(cms->IsLogined());
    ASSERT_TRUE(Ask<LogoutMsg>(
        6, [](LogoutMsg&) {}, a));
    EXPECT_EQ(PAVO_RET_ALREADY_LOGOUT, a.result);
}

// Heartbeat answers keep the session, also those whose body cannot be read
// (this server answers them with none): only a heartbeat left unanswered for
// the keep-alive time (2 s here) loses the server.
TEST_F(CmsFixture, AnsweredHeartbeatsKeepTheSessionBeyondTheKeepAliveTime)
{
    server.expires = 2; // heartbeat every 500 ms
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_EQ(0, a.result);
    const size_t from = CallbackCount();
    ASSERT_TRUE(server.WaitFor("cuHeartbeat", 10, 10000));
    EXPECT_TRUE(cms->IsLogined());
    Seen close;
    EXPECT_FALSE(WaitCallback(10, PAVO_KIND_NOTIFY, close, 0, from));
}

TEST_F(CmsFixture, LogoutRequestReachesTheServerBeforeTheDisconnect)
{
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_EQ(0, a.result);
    ASSERT_TRUE(Ask<LogoutMsg>(
        6, [](LogoutMsg&) {}, a));
    EXPECT_EQ(0, a.result);
    ASSERT_TRUE(server.WaitFor("cuLogout", 1, 5000));
    for (const Request& r : server.Seen())
        if (r.operation == "cuLogout") {
            EXPECT_EQ("4001", r.keys.at("id"));
            EXPECT_EQ("OP_CLIENT", r.unit);
        }
    EXPECT_EQ(1, server.Count("cuLogout"));
}

TEST_F(CmsFixture, DigestLoginAfterTheChallenge)
{
    server.digest = true;
    server.realm = "zone-7";
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(3, "secret", a));
    EXPECT_EQ(1000443, a.result);
    EXPECT_TRUE(cms->IsEncryptedLogin());
    EXPECT_EQ("zone-7", cms->GetRealm());
    ASSERT_TRUE(Login(5, "secret", a));
    ASSERT_EQ(0, a.result);
    EXPECT_EQ(4001, dynamic_cast<LoginMsg*>(a.record.get())->userId);

    std::vector<Request> logins;
    for (const Request& r : server.Seen())
        if (r.operation == "cuLogin")
            logins.push_back(r);
    ASSERT_EQ(2u, logins.size());
    EXPECT_EQ("1", logins[0].keys.at("auth"));
    EXPECT_EQ("", logins[0].keys.at("password"));
    EXPECT_EQ("1", logins[1].keys.at("auth"));
    EXPECT_EQ("", logins[1].keys.at("password")); // the digest only
    EXPECT_EQ("zone-7", logins[1].keys.at("realm"));
    EXPECT_EQ("5e1f0a", logins[1].keys.at("nonce"));
    // MD5(MD5("admin:zone-7:secret") ":" nonce)
    EXPECT_EQ("21c18c314e3230f357c9552986c6a52d", logins[1].keys.at("response"));
    EXPECT_EQ("0", logins[1].keys.at("loginType"));
}

// A challenge without a nonce is still a challenge: 1000443, the flag set,
// and the digest login answers it with an empty nonce.
TEST_F(CmsFixture, ChallengeWithoutNonceAsksForTheDigest)
{
    server.digest = true;
    server.realm = "zone-7";
    server.nonce = "";
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(3, "secret", a));
    EXPECT_EQ(1000443, a.result);
    EXPECT_TRUE(cms->IsEncryptedLogin());
    EXPECT_EQ("zone-7", cms->GetRealm());
    ASSERT_TRUE(Login(5, "secret", a));
    ASSERT_EQ(0, a.result);
    std::vector<Request> logins;
    for (const Request& r : server.Seen())
        if (r.operation == "cuLogin")
            logins.push_back(r);
    ASSERT_EQ(2u, logins.size());
    // Every login names the host's adapters by their hardware addresses.
    std::vector<qbx::AdapterInfo> adapters;
    ASSERT_GE(qbx::DStatus::getAdapterInfo(adapters), 0);
    std::string macs;
    for (const qbx::AdapterInfo& adapter : adapters)
        macs += (macs.empty() ? "" : ",") + adapter.mac;
    for (const Request& login : logins)
        EXPECT_EQ(macs, login.keys.at("_macAddr"));
    EXPECT_EQ("", logins[1].keys.at("nonce"));
    EXPECT_EQ("", logins[1].keys.at("password"));
    // MD5(MD5("admin:zone-7:secret") ":")
    EXPECT_EQ("0f9057b3a2e7d5efcf9ded5f5ea6fcb2", logins[1].keys.at("response"));
}

TEST_F(CmsFixture, WrongPasswordIsRefused)
{
    struct Case {
        bool digest;
        int cmd;
        int expected;
    } cases[] = {
        {false, 4, 1000422}, // plain login, wrong password
        {false, 3, 1000424}, // pre-login to a server without digest
        {true, 5, 1000422},  // digest of a wrong password
    };
    for (const Case& c : cases) {
        server.Kill();
        server.digest = c.digest;
        ASSERT_GT(server.Start(), 0);
        Seen a;
        ASSERT_TRUE(Login(c.cmd, "wrong", a));
        EXPECT_EQ(c.expected, a.result) << "cmd " << c.cmd;
        EXPECT_FALSE(cms->IsLogined());
        EXPECT_FALSE(cms->IsConnected()); // a refused login disconnects
        EXPECT_EQ(0, entity->GetState());
    }
}

TEST_F(CmsFixture, ServerListsAfterLoginGoToTheirModules)
{
    server.serverLists[12] = "<PCSList><PCS Id=\"pcs-1\" TcpListenInfo=\"127.0.0.1:9100\"/>"
                             "<PCS Id=\"pcs-2\" TcpListenInfo=\"127.0.0.2:9101|127.0.0.3:9102\"/></PCSList>";
    server.serverLists[16] = "<ADSList><ADS Id=\"ads-1\" TcpListenInfo=\"127.0.0.5:9300\"/></ADSList>";
    server.serverLists[105] =
        "<DGWList><DGW Id=\"dgw-1\" TcpListenInfo=\"127.0.0.7:9500\" OrgCode=\"001002\"/></DGWList>";
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_EQ(0, a.result);
    ASSERT_TRUE(server.WaitFor("cuGetServerList", 6, 5000));
    // The device-gateway list also goes to the callback module as command 66.
    Seen spm;
    ASSERT_TRUE(WaitCallback(66, PAVO_KIND_NOTIFY, spm));
    auto* gateways = dynamic_cast<GetSPMServerListMsg*>(spm.record.get());
    ASSERT_NE(nullptr, gateways);
    EXPECT_EQ(105, gateways->serverType);
    EXPECT_EQ(0, gateways->serverFlag);
    ASSERT_EQ(1u, gateways->servers.size());
    EXPECT_STREQ("127.0.0.7", gateways->servers[0].serverIp);
    EXPECT_EQ(9500, gateways->servers[0].serverPort);
    EXPECT_EQ("001002", gateways->extra["dgw-1"]);
    std::vector<std::string> types;
    for (const Request& r : server.Seen())
        if (r.operation == "cuGetServerList")
            types.push_back(r.keys.at("type"));
    EXPECT_EQ((std::vector<std::string>{"16", "12", "11", "103", "28", "105"}), types);

    Seen list;
    ASSERT_TRUE(ManagerSlot(PAVO_MDL_PCS)->WaitFor(5107, list));
    GetServerListMsg* pcs = dynamic_cast<GetServerListMsg*>(list.record.get());
    ASSERT_NE(nullptr, pcs);
    EXPECT_EQ(0, list.result);
    ASSERT_EQ(3u, pcs->servers.size());
    EXPECT_STREQ("127.0.0.3", pcs->servers[2].serverIp);
    EXPECT_EQ(9102, pcs->servers[2].serverPort);
    ASSERT_TRUE(ManagerSlot(PAVO_MDL_SCS)->WaitFor(5107, list));

    // Command 45: the last address of the last server of the type.
    ASSERT_TRUE(Ask<GetServerInfoMsg>(
        45, [](GetServerInfoMsg& r) { r.serverType = 12; }, a));
    EXPECT_EQ(0, a.result);
    EXPECT_STREQ("127.0.0.3", dynamic_cast<GetServerInfoMsg*>(a.record.get())->serverAddr);
    ASSERT_TRUE(Ask<GetServerInfoMsg>(
        45, [](GetServerInfoMsg& r) { r.serverType = 99; }, a));
    EXPECT_EQ(1000524, a.result);
    // Alarm servers feed the address-to-port map.
    std::map<std::string, int> ports;
    cms->TakeAddressPorts(ports);
    EXPECT_EQ(9300, ports["127.0.0.5"]);
}

class CmsTreeTest : public CmsFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CmsTreeTest, OrganisationTreeIsLoadedIntoTheStores)
{
    entity->SetDevInfoCompress(GetParam());
    server.orgTree = kOrgTree;
    server.devTree = kDevTree;
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_EQ(0, a.result);
    ASSERT_TRUE(Ask<GetGroupMsg>(
        7,
        [](GetGroupMsg& r) {
            strcpy(r.orgCode, "001");
            r.subType = -1;
            r.userParam = 42;
        },
        a));
    ASSERT_EQ(0, a.result);
    GetGroupMsg* group = dynamic_cast<GetGroupMsg*>(a.record.get());
    EXPECT_EQ(1, group->complete);
    EXPECT_EQ(0, group->partsLeft);

    Zqo::DGroupParser* org = entity->GetGroupParser(2);
    EXPECT_EQ(3, org->GetDevIdCount());
    for (const char* id : {"D1", "D2", "D3"})
        EXPECT_TRUE(HasDevice(org, id)) << id;
    Zqo::DepInfo dep;
    EXPECT_EQ(0, org->GetDepInfo("001001", dep));
    EXPECT_STREQ("East", dep.strName.c_str());

    for (const Request& r : server.Seen()) {
        if (r.operation == "cuGetOrgTree") {
            EXPECT_EQ("13", r.keys.at("type"));
            EXPECT_EQ(std::to_string(GetParam()), r.keys.at("compresstype"));
            EXPECT_EQ("001", r.keys.at("code"));
            EXPECT_EQ("-1", r.keys.at("subType"));
        }
        if (r.operation == "cuGetDevTree") {
            EXPECT_EQ("3", r.keys.at("count"));
            EXPECT_EQ("D1$D2$D3", r.keys.at("devid"));
        }
    }
    // The tree-arrived notification carries the caller's value.
    Seen note;
    ASSERT_TRUE(WaitCallback(7, PAVO_KIND_NOTIFY, note));
    EXPECT_EQ(42, dynamic_cast<GetGroupMsg*>(note.record.get())->userParam);
    // The first device tree asks for the device-management and alarm server lists.
    ASSERT_TRUE(server.WaitFor("cuGetServerList", 8, 5000));

    // A second tree of the session asks for them no more: a list asked after
    // it reaches the server behind anything the tree would have sent.
    ASSERT_TRUE(Ask<GetGroupMsg>(
        7,
        [](GetGroupMsg& r) {
            strcpy(r.orgCode, "001");
            r.subType = -1;
        },
        a));
    ASSERT_EQ(0, a.result);
    ASSERT_TRUE(Ask<GetServerListMsg>(
        5107, [](GetServerListMsg& r) { r.nServerType = 12; }, a));
    std::map<std::string, int> asked;
    for (const Request& r : server.Seen())
        if (r.operation == "cuGetServerList")
            ++asked[r.keys.at("type")];
    EXPECT_EQ(1, asked["4"]);
    EXPECT_EQ(2, asked["16"]);
    EXPECT_EQ(2, asked["12"]);
}

INSTANTIATE_TEST_SUITE_P(PlainAndCompressed, CmsTreeTest, ::testing::Values(0, 1));

TEST_F(CmsFixture, RemovalChangeRemovesOnlyTheListedDevices)
{
    server.orgTree = kOrgTree;
    server.devTree = kDevTree;
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_TRUE(Ask<GetGroupMsg>(
        7,
        [](GetGroupMsg& r) {
            strcpy(r.orgCode, "001");
            r.subType = -1;
        },
        a));
    ASSERT_EQ(0, a.result);
    Zqo::DGroupParser* org = entity->GetGroupParser(2);
    ASSERT_EQ(3, org->GetDevIdCount());

    // Change kind 3 posted with the callback module as reply-to, as the
    // function-message path does.
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(8);
    OrgChangeMsg* change = dynamic_cast<OrgChangeMsg*>(msg->GetInnerMsg());
    change->changeKind = 3;
    strcpy(change->changeText, "D2$001001");
    size_t from = CallbackCount();
    ASSERT_EQ(0, msg->SendTo(entity->GetCallbackModule(), cms, false));
    Seen done;
    ASSERT_TRUE(WaitCallback(8, PAVO_KIND_RESPONSE, done, 10000, from));
    EXPECT_EQ(0, done.result);
    // Give the callback module's store update a moment (it runs after delivery).
    for (int i = 0; i < 100 && HasDevice(org, "D2"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(HasDevice(org, "D2"));
    EXPECT_TRUE(HasDevice(org, "D1"));
    EXPECT_TRUE(HasDevice(org, "D3"));
    EXPECT_EQ(2, org->GetDevIdCount());
    // The server manager is told which device left.
    Seen told;
    ASSERT_TRUE(ManagerSlot(PAVO_MDL_SERVER_MGR)->WaitFor(8, told));
    EXPECT_STREQ("D2", dynamic_cast<OrgChangeMsg*>(told.record.get())->changeText);
}

namespace {

Request LastOf(ScriptedCms& server, const std::string& operation)
{
    Request last;
    for (const Request& r : server.Seen())
        if (r.operation == operation)
            last = r;
    return last;
}

} // namespace

// The device ids a department of the organisation store lists.
std::vector<std::string> DevicesOf(Zqo::DGroupParser* p, const char* code)
{
    std::vector<std::string> out;
    int n = p->GetDepChildCount(code, 1);
    for (int i = 0; i < n; ++i) {
        qbx::DStr id;
        if (p->GetDepChildId(code, i, 0, id) == 0)
            out.push_back(id.c_str());
    }
    return out;
}

class CmsChangeTest : public CmsFixture {
protected:
    // Logs in and loads kOrgTree and kDevTree.
    void LoadTree()
    {
        server.orgTree = kOrgTree;
        server.devTree = kDevTree;
        ASSERT_GT(server.Start(), 0);
        Seen a;
        ASSERT_TRUE(Login(4, "secret", a));
        ASSERT_TRUE(Ask<GetGroupMsg>(
            7,
            [](GetGroupMsg& r) {
                strcpy(r.orgCode, "001");
                r.subType = -1;
            },
            a));
        ASSERT_EQ(0, a.result);
        org = entity->GetGroupParser(2);
    }
    // Posts an organisation change as the function-message path does; its answer.
    Seen Change(int kind, const char* text)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(8);
        OrgChangeMsg* change = dynamic_cast<OrgChangeMsg*>(msg->GetInnerMsg());
        change->changeKind = kind;
        strcpy(change->changeText, text);
        size_t from = CallbackCount();
        EXPECT_EQ(0, msg->SendTo(entity->GetCallbackModule(), cms, false));
        Seen done;
        EXPECT_TRUE(WaitCallback(8, PAVO_KIND_RESPONSE, done, 10000, from));
        return done;
    }
    // The texts of the changes the server manager was told of, from index from.
    std::vector<std::string> ToldManager(size_t count, size_t from)
    {
        Collector* manager = ManagerSlot(PAVO_MDL_SERVER_MGR);
        std::vector<std::string> out;
        for (int i = 0; i < 500; ++i) {
            out.clear();
            std::vector<Seen> items = manager->Items();
            for (size_t k = from; k < items.size(); ++k)
                if (items[k].cmd == 8)
                    out.push_back(dynamic_cast<OrgChangeMsg*>(items[k].record.get())->changeText);
            if (out.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return out;
    }
    Zqo::DGroupParser* org = nullptr;
};

// Removing several devices tells the server manager of each one apart, so
// that every removed device's server entry goes.
TEST_F(CmsChangeTest, RemovalOfSeveralDevicesTellsTheManagerOfEach)
{
    ASSERT_NO_FATAL_FAILURE(LoadTree());
    size_t from = ManagerSlot(PAVO_MDL_SERVER_MGR)->Size();
    Seen done = Change(3, "D1$001,D3$001001");
    EXPECT_EQ(0, done.result);
    EXPECT_EQ(std::vector<std::string>({"D1", "D3"}), ToldManager(2, from));
    for (int i = 0; i < 100 && HasDevice(org, "D3"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(HasDevice(org, "D1"));
    EXPECT_FALSE(HasDevice(org, "D3"));
    EXPECT_TRUE(HasDevice(org, "D2"));
}

// A move (change type 2) takes the device out of its old department into the
// new one, asks for its details again and tells the server manager.
TEST_F(CmsChangeTest, MovedDeviceChangesDepartmentAndIsAskedForAgain)
{
    ASSERT_NO_FATAL_FAILURE(LoadTree());
    ASSERT_EQ(std::vector<std::string>({"D2", "D3"}), DevicesOf(org, "001001"));
    size_t from = ManagerSlot(PAVO_MDL_SERVER_MGR)->Size();
    int asked = server.Count("cuGetDevTree");
    Seen done = Change(2, "D2$001$001001");
    EXPECT_EQ(0, done.result);
    EXPECT_EQ(std::vector<std::string>({"D3"}), DevicesOf(org, "001001"));
    EXPECT_EQ(std::vector<std::string>({"D1", "D2"}), DevicesOf(org, "001"));
    EXPECT_TRUE(HasDevice(org, "D2")); // its details came back
    ASSERT_EQ(asked + 1, server.Count("cuGetDevTree"));
    EXPECT_EQ("D2", LastOf(server, "cuGetDevTree").keys.at("devid"));
    EXPECT_EQ(std::vector<std::string>({"D2"}), ToldManager(1, from));
    // The same department on both sides moves nothing.
    done = Change(2, "D3$001001$001001");
    EXPECT_EQ(0, done.result);
    EXPECT_EQ(std::vector<std::string>({"D3"}), DevicesOf(org, "001001"));
}

// A channel move (change type 11) takes the channel itself from its old
// department into the new one.
TEST_F(CmsChangeTest, MovedChannelChangesDepartment)
{
    ASSERT_NO_FATAL_FAILURE(LoadTree());
    auto channelsOf = [&](const char* code) {
        std::vector<std::string> out;
        int n = org->GetDepChildCount(code, 2);
        for (int i = 0; i < n; ++i) {
            qbx::DStr id;
            if (org->GetDepChildId(code, i, 1, id) == 0)
                out.push_back(id.c_str());
        }
        return out;
    };
    Seen done = Change(11, "CH9$001001$001");
    EXPECT_EQ(0, done.result);
    EXPECT_EQ(std::vector<std::string>({"CH9"}), channelsOf("001001"));
    EXPECT_TRUE(channelsOf("001").empty());
    done = Change(11, "CH9$001$001001");
    EXPECT_EQ(0, done.result);
    EXPECT_EQ(std::vector<std::string>({"CH9"}), channelsOf("001"));
    EXPECT_TRUE(channelsOf("001001").empty());
    // The devices stay where they were.
    EXPECT_EQ(std::vector<std::string>({"D2", "D3"}), DevicesOf(org, "001001"));
}

// An empty device-tree answer ends the download at once, the tree marked
// not complete.
TEST_F(CmsFixture, EmptyDeviceTreeAnswerLeavesTheTreeIncomplete)
{
    server.orgTree = kOrgTree;
    server.devTree = "";
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_TRUE(Ask<GetGroupMsg>(
        7,
        [](GetGroupMsg& r) {
            strcpy(r.orgCode, "001");
            r.subType = -1;
        },
        a));
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(1, server.Count("cuGetDevTree"));
    EXPECT_EQ(0, dynamic_cast<GetGroupMsg*>(a.record.get())->complete);
}

TEST_F(CmsFixture, DepartmentRemovalAnswersAtOnceAndNotifyReloads)
{
    server.orgTree = kOrgTree;
    server.devTree = kDevTree;
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_TRUE(Ask<GetGroupMsg>(
        7,
        [](GetGroupMsg& r) {
            strcpy(r.orgCode, "001");
            r.subType = -1;
        },
        a));
    int trees = server.Count("cuGetOrgTree");
    ASSERT_TRUE(Ask<OrgChangeMsg>(
        8,
        [](OrgChangeMsg& r) {
            r.changeKind = 6;
            strcpy(r.changeText, "001001,009");
        },
        a));
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(trees, server.Count("cuGetOrgTree"));
    Zqo::DepInfo dep;
    EXPECT_NE(0, entity->GetGroupParser(2)->GetDepInfo("001001", dep));

    // "notify" with a broken body changes nothing; a good one loads and tells the callback.
    size_t from = CallbackCount();
    server.Notify("notify", "<Organization><Department");
    server.Notify("notify", "<?xml version=\"1.0\"?><Organization><Department coding=\"001\" name=\"HQ\">"
                            "<Department coding=\"001002\" name=\"North\"/></Department></Organization>");
    Seen note;
    ASSERT_TRUE(WaitCallback(8, PAVO_KIND_NOTIFY, note, 10000, from));
    OrgChangeMsg* change = dynamic_cast<OrgChangeMsg*>(note.record.get());
    EXPECT_EQ(7, change->changeKind);
    EXPECT_EQ(1, change->reloaded);
    EXPECT_EQ(0, entity->GetGroupParser(2)->GetDepInfo("001002", dep));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int notes = 0;
    {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i)
            notes += callbacks[i].cmd == 8;
    }
    EXPECT_EQ(1, notes);
}

namespace {

// An organisation of n devices under "001", and their details.
void ManyDevices(int n, std::string& tree, std::string& details)
{
    tree = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Organization>\n<Department coding=\"001\" name=\"HQ\">\n";
    details = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Organization>\n<Devices>\n";
    for (int i = 0; i < n; ++i) {
        std::string id = "M" + std::to_string(1000 + i);
        tree += "<Device id=\"" + id + "\"/>\n";
        details += "<Device id=\"" + id + "\" type=\"65537\" name=\"cam\"/>\n";
    }
    tree += "</Department>\n</Organization>\n";
    details += "</Devices>\n</Organization>\n";
}

} // namespace

TEST_F(CmsFixture, ThreeHundredDevicesTakeTwoDetailRequests)
{
    ManyDevices(300, server.orgTree, server.devTree);
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_TRUE(Ask<GetGroupMsg>(
        7,
        [](GetGroupMsg& r) {
            strcpy(r.orgCode, "001");
            r.subType = -1;
        },
        a));
    ASSERT_EQ(0, a.result);
    std::vector<std::string> counts;
    size_t ids = 0;
    for (const Request& r : server.Seen())
        if (r.operation == "cuGetDevTree") {
            counts.push_back(r.keys.at("count"));
            if (!r.keys.at("devid").empty())
                ids += size_t(std::count(r.keys.at("devid").begin(), r.keys.at("devid").end(), '$')) + 1;
        }
    EXPECT_EQ((std::vector<std::string>{"300", "0"}), counts);
    EXPECT_EQ(300u, ids);
    EXPECT_EQ(300, entity->GetGroupParser(2)->GetDevIdCount());
}

TEST_F(CmsFixture, DeviceTreeDocumentInOneRequest)
{
    entity->SetInitOptions(1, 0, 0, 0);
    server.orgTree = kOrgTree;
    server.devTree = kDevTree;
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_TRUE(Ask<GetGroupMsg>(
        7,
        [](GetGroupMsg& r) {
            strcpy(r.orgCode, "001");
            r.subType = -1;
        },
        a));
    ASSERT_EQ(0, a.result);
    EXPECT_EQ(0, server.Count("cuGetDevTree"));
    ASSERT_EQ(1, server.Count("cuGetDevTreeEx"));
    for (const Request& r : server.Seen())
        if (r.operation == "cuGetDevTreeEx") {
            EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<DeviceTree userId=\"4001\" compressType=\"0\">\n"
                      "\t<Device id=\"D1\" />\n\t<Device id=\"D2\" />\n\t<Device id=\"D3\" />\n"
                      "</DeviceTree>\n",
                      r.body);
            EXPECT_NE(std::string::npos, r.head.find("Content-Type: application/octet-stream\r\n"));
        }
    EXPECT_TRUE(HasDevice(entity->GetGroupParser(2), "D3"));

    // A reload of every device asks for all of them in the compressed form.
    entity->SetDevInfoCompress(1);
    ASSERT_TRUE(Ask<OrgChangeMsg>(
        8, [](OrgChangeMsg& r) { r.changeKind = 7; }, a));
    EXPECT_EQ(0, a.result);
    ASSERT_EQ(2, server.Count("cuGetDevTreeEx"));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<DeviceTree userId=\"4001\" compressType=\"1\" allDevices=\"1\" />\n",
              server.Seen().back().body);
}

TEST_F(CmsFixture, NoPasswordOrDigestReachesTheLog)
{
    char dir[] = "/tmp/cmslogXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    qbx::DPrintLog::instance()->SetLogDir(dir, "cmslog");
    qbx::DPrintLog::instance()->SetLevel(qbx::LOG_TRACE);
    server.digest = true;
    server.password = "Pw-9f3k";
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(3, "Pw-9f3k", a));
    ASSERT_TRUE(Login(5, "Pw-9f3k", a));
    ASSERT_EQ(0, a.result);
    std::string digest;
    for (const Request& r : server.Seen())
        if (r.operation == "cuLogin" && !r.keys.at("response").empty())
            digest = r.keys.at("response");
    ASSERT_EQ(32u, digest.size());
    std::string path = qbx::DPrintLog::instance()->LogPath();
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, f) << path;
    std::string log;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        log.append(buf, n);
    fclose(f);
    EXPECT_NE(std::string::npos, log.find("HandleLoginWithEncryption")); // the log is this session's
    EXPECT_EQ(std::string::npos, log.find("Pw-9f3k"));
    EXPECT_EQ(std::string::npos, log.find(digest));
}

TEST_F(CmsFixture, DeviceDetailsInBatchesOfThreeHundred)
{
    server.devTree = kDevTree;
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    struct Case {
        size_t ids;
        std::vector<std::string> counts;
    } cases[] = {
        {650, {"300", "300", "50"}},
        {600, {"300", "300", "0"}},
        {3, {"3"}},
    };
    for (const Case& c : cases) {
        int before = server.Count("cuGetDevTree");
        ASSERT_TRUE(Ask<GetDevicesInfoMsg>(
            51,
            [&](GetDevicesInfoMsg& r) {
                for (size_t i = 0; i < c.ids; ++i) {
                    std::array<char, 64> id{};
                    snprintf(id.data(), id.size(), "%s",
                             i < 3 ? (i == 0   ? "D1"
                                      : i == 1 ? "D2"
                                               : "D3")
                                   : ("X" + std::to_string(i)).c_str());
                    r.deviceIds.push_back(id);
                }
                r.deviceCount = int(c.ids);
            },
            a));
        EXPECT_EQ(0, a.result);
        ASSERT_TRUE(server.WaitFor("cuGetDevTree", before + int(c.counts.size()), 5000));
        std::vector<std::string> counts;
        std::vector<Request> seen = server.Seen();
        int index = 0;
        for (const Request& r : seen)
            if (r.operation == "cuGetDevTree" && index++ >= before)
                counts.push_back(r.keys.at("count"));
        EXPECT_EQ(c.counts, counts) << c.ids;
    }
    EXPECT_TRUE(HasDevice(entity->GetGroupParser(4), "D2"));
    // Nothing is asked for an empty list, and no answer follows.
    int before = server.Count("cuGetDevTree");
    EXPECT_FALSE(Ask<GetDevicesInfoMsg>(
        51, [](GetDevicesInfoMsg&) {}, a, 300));
    EXPECT_EQ(before, server.Count("cuGetDevTree"));
}

TEST_F(CmsFixture, SecondLoginWhileTheFirstIsPending)
{
    server.silent.insert("cuLogin");
    ASSERT_GT(server.Start(), 0);
    qbx::DRef<PavoMessage> first = PavoMessage::Create(3);
    LoginMsg* r = dynamic_cast<LoginMsg*>(first->GetInnerMsg());
    ASSERT_NE(nullptr, r);
    r->nCmd = 3;
    strcpy(r->serverIp, "127.0.0.1");
    r->serverPort = server.Port();
    strcpy(r->userName, "admin");
    ASSERT_EQ(0, first->SendTo(replies.get(), cms, false));
    ASSERT_TRUE(server.WaitFor("cuLogin", 1, 5000));
    int pending = cms->LoginSequence();
    EXPECT_NE(0, pending);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a)); // connected: refused
    EXPECT_EQ(PAVO_RET_ALREADY_LOGIN, a.result);
    qbx::DRef<PavoMessage> second = PavoMessage::Create(5);
    LoginMsg* r5 = dynamic_cast<LoginMsg*>(second->GetInnerMsg());
    r5->nCmd = 5;
    strcpy(r5->serverIp, "127.0.0.1");
    r5->serverPort = server.Port();
    strcpy(r5->userName, "admin");
    ASSERT_EQ(0, second->SendTo(replies.get(), cms, false));
    ASSERT_TRUE(server.WaitFor("cuLogin", 2, 5000));
    EXPECT_NE(pending, cms->LoginSequence());
    EXPECT_EQ(1, server.Connections()); // no new connection

    // The replaced login's 200 still answers its caller, and leaves the
    // session with the later login.
    int current = cms->LoginSequence();
    std::vector<Request> seen = server.Seen();
    ASSERT_FALSE(seen.empty());
    ASSERT_EQ(unsigned(pending), seen.front().sequence);
    server.SendRaw(ScriptedCms::Answer(seen.front(), 200, "<body><id>4001</id><expires>40</expires></body>"));
    Seen old;
    ASSERT_TRUE(replies->WaitForRecord(r, old, 5000, 0));
    EXPECT_EQ(PAVO_RET_ALREADY_CANCELED, old.result);
    EXPECT_FALSE(cms->IsLogined());
    EXPECT_EQ(current, cms->LoginSequence());
}

TEST_F(CmsFixture, CompressedTreeThatDoesNotInflateIsRefused)
{
    entity->SetDevInfoCompress(1);
    server.orgTree = kOrgTree;
    server.devTree = kDevTree;
    server.corruptZip = true; // "not zlib data" in Base64
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_TRUE(Ask<GetGroupMsg>(
        7,
        [](GetGroupMsg& r) {
            strcpy(r.orgCode, "001");
            r.subType = -1;
        },
        a));
    EXPECT_EQ(PAVO_RET_SERIALIZE_XML_FAILED, a.result);
    EXPECT_EQ(0, entity->GetGroupParser(2)->GetDevIdCount());
    EXPECT_EQ(0, server.Count("cuGetDevTree"));
}

namespace {

// zlib of kZippedOrg, then Base64 with '-' for the 63rd digit: bytes made
// outside the project (Python's zlib and base64 modules).
const char* kZippedOrg = "<Organization><Department coding=\"001\" name=\"Zipped 1480\"><Device id=\"Z1\"/>"
                         "<Device id=\"Z2\"/></Department></Organization>";
const char* kZippedOrgBase64 =
    "eJyz8S9KT8zLrEosyczPs7NxSS1ILCrJTc0rUUjOT8nMS7dVMjAwVFLIS8xNtVWKyiwoSE1RMDSxMFACqS3LTE5VyE"
    "wBShgq6aMKGIEE9BHGATkoNgEAa-Anfw==";

std::string ReadFile(const std::string& path)
{
    std::string text;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    fclose(f);
    return text;
}

size_t CountOf(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

// With the compression flag on, a tree answer is Base64 of zlib data: it is
// inflated (the length logged) and loaded, answer after answer; the
// organisation text of command 1502 asks plain and is handed on unchanged.
TEST_F(CmsFixture, CompressedTreeFromOutsideBytesIsInflatedLoggedAndLoaded)
{
    char dir[] = "/tmp/cmszipXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    qbx::DPrintLog::instance()->SetLogDir(dir, "cmszip");
    qbx::DPrintLog::instance()->SetLevel(qbx::LOG_TRACE);
    entity->SetDevInfoCompress(1);
    const std::string plain = "<Organization><Department coding=\"001\" name=\"Plain\"/></Organization>";
    server.script = [&plain](const Request& r, int& status, std::string& body, std::string& type) {
        if (r.operation != "cuGetOrgTree")
            return false;
        status = 200;
        bool zip = r.keys.count("compresstype") && r.keys.at("compresstype") == "1";
        body = zip ? kZippedOrgBase64 : plain;
        type = zip ? "application/octet-stream" : "text/xml";
        return true;
    };
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_EQ(0, a.result);
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(Ask<GetGroupMsg>(
            7,
            [](GetGroupMsg& r) {
                strcpy(r.orgCode, "001");
                r.subType = -1;
            },
            a));
        ASSERT_EQ(0, a.result) << round;
        Zqo::DGroupParser* org = entity->GetGroupParser(2);
        // The department's devices are asked for in detail.
        ASSERT_TRUE(server.WaitFor("cuGetDevTree", round, 5000));
        EXPECT_EQ("Z1$Z2", LastOf(server, "cuGetDevTree").keys.at("devid"));
        Zqo::DepInfo dep;
        ASSERT_EQ(0, org->GetDepInfo("001", dep));
        EXPECT_STREQ("Zipped 1480", dep.strName.c_str());
        EXPECT_EQ(size_t(round), CountOf(ReadFile(qbx::DPrintLog::instance()->LogPath()),
                                         "UncompressData Len:" + std::to_string(strlen(kZippedOrg))));
    }

    ASSERT_TRUE(Ask<GetOrgTreeMsg>(
        1502, [](GetOrgTreeMsg& r) { strcpy(r.code, "001"); }, a));
    ASSERT_EQ(0, a.result);
    auto* text = dynamic_cast<GetOrgTreeMsg*>(a.record.get());
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(int(plain.size()), text->treeTextLen);
    ASSERT_EQ(plain.size() + 1, text->treeText.size());
    EXPECT_EQ(plain, std::string(text->treeText.data()));
    EXPECT_EQ("0", LastOf(server, "cuGetOrgTree").keys.at("compresstype"));
    EXPECT_EQ(2u, CountOf(ReadFile(qbx::DPrintLog::instance()->LogPath()), "UncompressData Len:"));
}

// With the compression option on, the details that follow a tree answer are
// asked packed and the details of command 51 plain; a server that honours the
// request is read either way, and a device-tree answer that is neither XML
// nor a packed tree is refused with 6.
TEST_F(CmsFixture, DeviceTreeAnswersAreReadAsTheirRequestAsked)
{
    entity->SetDevInfoCompress(1);
    std::string devBody = kDevTree; // answered to cuGetDevTree asking plain; "" honours the request
    server.script = [&devBody](const Request& r, int& status, std::string& body, std::string& type) {
        const bool zip = r.keys.count("compresstype") && r.keys.at("compresstype") == "1";
        status = 200;
        type = "text/xml";
        if (r.operation == "cuGetOrgTree")
            body = zip ? ScriptedCms::ZipBase64(kOrgTree) : std::string(kOrgTree);
        else if (r.operation == "cuGetDevTree")
            body = devBody.empty() ? (zip ? ScriptedCms::ZipBase64(kDevTree) : std::string(kDevTree)) : devBody;
        else
            return false;
        return true;
    };
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    auto group = [&] {
        return Ask<GetGroupMsg>(
            7,
            [](GetGroupMsg& r) {
                strcpy(r.orgCode, "001");
                r.subType = -1;
            },
            a);
    };
    auto details = [&] {
        return Ask<GetDevicesInfoMsg>(
            51,
            [](GetDevicesInfoMsg& r) {
                for (const char* id : {"D1", "D2", "D3"}) {
                    std::array<char, 64> one{};
                    strcpy(one.data(), id);
                    r.deviceIds.push_back(one);
                }
                r.deviceCount = 3;
            },
            a);
    };
    const struct {
        std::string devBody;
        int result;
    } cases[] = {
        {"", 0},                               // packed after the tree, plain for command 51
        {kDevTree, 0},                         // plain although packed was asked
        {ScriptedCms::ZipBase64(kDevTree), 0}, // packed although plain was asked
        {"bm90IHpsaWIgZGF0YQ==", 6},           // Base64 of bytes that are no zlib stream
        {std::string(300, '\xe8'), 6},         // neither
    };
    for (const auto& c : cases) {
        devBody = c.devBody;
        entity->GetGroupParser(2)->Clear();
        entity->GetGroupParser(4)->Clear();
        ASSERT_TRUE(group());
        EXPECT_EQ(c.result, a.result) << c.devBody;
        EXPECT_EQ("1", LastOf(server, "cuGetDevTree").keys.at("compresstype"));
        EXPECT_EQ(c.result == 0, HasDevice(entity->GetGroupParser(2), "D2")) << c.devBody;
        ASSERT_TRUE(details());
        EXPECT_EQ(c.result, a.result) << c.devBody;
        EXPECT_EQ("0", LastOf(server, "cuGetDevTree").keys.at("compresstype"));
        EXPECT_EQ(c.result == 0, HasDevice(entity->GetGroupParser(4), "D3")) << c.devBody;
    }
}

// Packed trees of extreme content: names of 255 bytes of Chinese stay whole,
// the largest time and an organisation without devices answer at once, an
// empty device list loads nothing.
TEST_F(CmsFixture, PackedTreesWithLongChineseNamesAndEmptyLists)
{
    entity->SetDevInfoCompress(1);
    std::string cn;
    while (cn.size() < 255)
        cn += "\xe4\xb8\x9c"; // 85 characters of three bytes
    const std::string org = "<Organization><Department coding=\"001\" name=\"" + cn +
                            "\" modifytime=\"18446744073709551615\"/></Organization>";
    std::string dev = "<Organization><Devices><Device id=\"D1\" type=\"65537\" name=\"" + cn +
                      "\" status=\"1\"/></Devices></Organization>";
    server.script = [&](const Request& r, int& status, std::string& body, std::string& type) {
        status = 200;
        type = "text/xml";
        if (r.operation == "cuGetOrgTree")
            body = ScriptedCms::ZipBase64(org);
        else if (r.operation == "cuGetDevTree")
            body = ScriptedCms::ZipBase64(dev);
        else
            return false;
        return true;
    };
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_TRUE(Ask<GetGroupMsg>(
        7,
        [](GetGroupMsg& r) {
            strcpy(r.orgCode, "001");
            r.subType = -1;
        },
        a));
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(0, server.Count("cuGetDevTree"));
    Zqo::DepInfo dep;
    ASSERT_EQ(0, entity->GetGroupParser(2)->GetDepInfo("001", dep));
    EXPECT_EQ(cn, dep.strName.c_str());
    auto details = [&] {
        return Ask<GetDevicesInfoMsg>(
            51,
            [](GetDevicesInfoMsg& r) {
                std::array<char, 64> one{};
                strcpy(one.data(), "D1");
                r.deviceIds.push_back(one);
                r.deviceCount = 1;
            },
            a);
    };
    ASSERT_TRUE(details());
    EXPECT_EQ(0, a.result);
    Zqo::DeviceInfo info;
    ASSERT_EQ(0, entity->GetGroupParser(4)->GetDeviceInfo(&info, "D1"));
    EXPECT_EQ(cn, info.strName.c_str());
    dev = "<Organization><Devices/></Organization>";
    ASSERT_TRUE(details());
    EXPECT_EQ(0, a.result);
    EXPECT_NE(0, entity->GetGroupParser(4)->GetDeviceInfo(&info, "D1"));
}

// A packed tree unpacks whole up to the unpack bound and not a byte beyond;
// a packed body cut short is refused.
TEST_F(CmsFixture, PackedTreesUnpackWithinTheBoundOnly)
{
    entity->SetDevInfoCompress(1);
    auto* cms = dynamic_cast<CMSClientMdl*>(entity->GetServerModule(PAVO_MDL_CMS));
    ASSERT_NE(nullptr, cms);
    const std::string small = kOrgTree;
    // Padded with a comment to a given length; "001001" is in every one.
    auto sized = [&](size_t length) {
        std::string t = small;
        t.insert(t.find("<Organization>"), "<!--" + std::string(length - small.size() - 7, 'x') + "-->");
        return t;
    };
    const size_t bound = 3 * 1024 * 1024 + 5;
    const std::string whole = ScriptedCms::ZipBase64(sized(bound));
    struct Case {
        std::string body;
        bool loads;
    } cases[] = {
        {whole, true},
        {ScriptedCms::ZipBase64(sized(bound + 1)), false},
        {ScriptedCms::ZipBase64(sized(200000)), true},
        {whole.substr(0, whole.size() / 2 / 4 * 4), false},
    };
    std::string body;
    server.script = [&](const Request& r, int& status, std::string& answer, std::string& type) {
        if (r.operation != "cuGetOrgTree")
            return false;
        status = 200;
        answer = body;
        type = "application/octet-stream";
        return true;
    };
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    cms->SetInflateBound(bound);
    for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
        entity->GetGroupParser(2)->Clear();
        body = cases[k].body;
        ASSERT_TRUE(Ask<GetGroupMsg>(
            7,
            [](GetGroupMsg& r) {
                strcpy(r.orgCode, "001");
                r.subType = -1;
            },
            a))
            << k;
        Zqo::DepInfo dep;
        EXPECT_EQ(cases[k].loads ? 0 : PAVO_RET_SERIALIZE_XML_FAILED, a.result) << k;
        EXPECT_EQ(cases[k].loads ? 0 : -1, entity->GetGroupParser(2)->GetDepInfo("001001", dep)) << k;
    }
}

// A tree larger than the first unpack buffer grows it for that answer; the
// next, small tree unpacks into the buffer of the first size again.
TEST_F(CmsFixture, CompressedTreeLargerThanTheFirstBufferIsInflatedWhole)
{
    char dir[] = "/tmp/cmsbigXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    qbx::DPrintLog::instance()->SetLogDir(dir, "cmsbig");
    qbx::DPrintLog::instance()->SetLevel(qbx::LOG_TRACE);
    entity->SetDevInfoCompress(1);
    const std::string small = kOrgTree;
    std::string big = small;
    big.insert(big.find("<Organization>"),
               "<!--" + std::string(size_t(CMSClientMdl::kInflateBufSize) + 4096, 'x') + "-->");
    ASSERT_GT(big.size(), size_t(CMSClientMdl::kInflateBufSize));
    const std::string bigBody = ScriptedCms::ZipBase64(big), smallBody = ScriptedCms::ZipBase64(small);
    std::atomic<int> asked{0};
    server.script = [&](const Request& r, int& status, std::string& body, std::string& type) {
        if (r.operation != "cuGetOrgTree")
            return false;
        status = 200;
        body = asked++ == 0 ? bigBody : smallBody;
        type = "application/octet-stream";
        return true;
    };
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    for (size_t length : {big.size(), small.size()}) {
        ASSERT_TRUE(Ask<GetGroupMsg>(
            7,
            [](GetGroupMsg& r) {
                strcpy(r.orgCode, "001");
                r.subType = -1;
            },
            a));
        ASSERT_EQ(0, a.result) << length;
        Zqo::DepInfo dep;
        EXPECT_EQ(0, entity->GetGroupParser(2)->GetDepInfo("001001", dep)) << length;
        EXPECT_EQ(1u, CountOf(ReadFile(qbx::DPrintLog::instance()->LogPath()),
                              "UncompressData Len:" + std::to_string(length) + "\n"))
            << length;
    }
}
