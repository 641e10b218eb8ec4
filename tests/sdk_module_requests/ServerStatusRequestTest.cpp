// Server-status requests of the central server client: the servers of a
// domain, a server's description, a restart, and the server's status report
// handed on as a notification.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsServer.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

const char* kStatus = R"XML(<?xml version="1.0" encoding="UTF-8"?>
<ServersStatus>
  <Platform domainID="dom-1" version="8.2" status="1">
    <Server code="5" type="4" version="4.1" cpu="23" memUsed="61" diskUsed="5000000000" diskTotal="9000000000"
            status="1" org="001" ip="10.0.0.5" port="9000" name="Central" startTime="1700000000">
      <User activeNum="17"/>
      <User activeNum="99"/>
      <Device activeNum="40" totalNum="44"/>
      <Channel activeNum="120"/>
      <Alarm totalNum="6000000000"/>
    </Server>
    <Server code="6" type="11" status="0" name="Media" ip="10.0.0.6" port="554"/>
    <Platform domainID="dom-2" status="0"/>
  </Platform>
</ServersStatus>
)XML";

class ServerStatusRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"GetServersStatus", "GetServerDesc", "RestartServer"});
        LogIn();
        ListenToCategoryOf(ServerStatusNotifyMsg());
    }
};

} // namespace

TEST_F(ServerStatusRequests, ServersOfADomain)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<QueryServerListMsg>(
        1202, [](QueryServerListMsg& m) { strcpy(m.domainId, "dom-1"); }, "GetServersStatus",
        [&](const Request& r) { return Ok(r, kStatus); }, sent, reply));
    EXPECT_EQ("POST http://:0/GetServersStatus HTTP/1.1", RequestLine(sent));
    EXPECT_EQ("level=1&domainID=dom-1", sent.body);
    EXPECT_EQ(0, reply.result);
    QueryServerListMsg* r = dynamic_cast<QueryServerListMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("8.2", r->platformVersion);
    EXPECT_EQ(1, r->platformStatus);
    ASSERT_EQ(2, r->serverCount);
    EXPECT_EQ(4, r->servers[0].type);
    EXPECT_STREQ("5", r->servers[0].code);
    EXPECT_STREQ("Central", r->servers[0].name);
    EXPECT_STREQ("001", r->servers[0].organisation);
    EXPECT_STREQ("10.0.0.6", r->servers[1].ip);
    EXPECT_EQ(554, r->servers[1].port);
    ASSERT_EQ(1, r->subPlatformCount);
    EXPECT_STREQ("dom-2", r->subPlatforms[0].domainId);

    ASSERT_TRUE(Exchange<QueryServerListMsg>(
        1202, [](QueryServerListMsg&) {}, "GetServersStatus", [&](const Request& q) { return Ok(q, ""); }, sent,
        reply));
    EXPECT_EQ(PAVO_RET_SENDDATA_EMPTY, reply.result);
}

TEST_F(ServerStatusRequests, DescriptionOfOneServer)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<QueryCMSInfoMsg>(
        1203,
        [](QueryCMSInfoMsg& m) {
            strcpy(m.serverCode, "5");
            strcpy(m.domainId, "dom-1");
            m.serverType = 4;
        },
        "GetServerDesc", [&](const Request& r) { return Ok(r, kStatus); }, sent, reply));
    EXPECT_EQ("serverCode=5&serverType=4&domainID=dom-1", sent.body);
    EXPECT_EQ(0, reply.result);
    QueryCMSInfoMsg* c = dynamic_cast<QueryCMSInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, c);
    EXPECT_STREQ("4.1", c->version);
    EXPECT_EQ(23, c->cpu);
    EXPECT_EQ(61, c->memUsed);
    EXPECT_EQ(5000000000LL, c->diskUsed);
    EXPECT_EQ(9000000000LL, c->diskTotal);
    EXPECT_EQ(17, c->activeUsers);

    ASSERT_TRUE(Exchange<QueryDMSInfoMsg>(
        1204,
        [](QueryDMSInfoMsg& m) {
            strcpy(m.serverCode, "5");
            m.serverType = 4;
        },
        "GetServerDesc", [&](const Request& r) { return Ok(r, kStatus); }, sent, reply));
    QueryDMSInfoMsg* d = dynamic_cast<QueryDMSInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(40, d->activeDevices);
    EXPECT_EQ(44, d->totalDevices);
    EXPECT_EQ(120, d->activeChannels);
    EXPECT_EQ(6000000000LL, d->alarmTotal);

    // No matching server: answered 0, the record unchanged.
    ASSERT_TRUE(Exchange<QueryCMSInfoMsg>(
        1203,
        [](QueryCMSInfoMsg& m) {
            strcpy(m.serverCode, "6");
            m.serverType = 11;
        },
        "GetServerDesc", [&](const Request& r) { return Ok(r, kStatus); }, sent, reply));
    EXPECT_EQ(0, reply.result);
    EXPECT_STREQ("", dynamic_cast<QueryCMSInfoMsg*>(reply.record.get())->version);
}

TEST_F(ServerStatusRequests, RestartAndStatusReport)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<RestartServerMsg>(
        1211,
        [](RestartServerMsg& m) {
            strcpy(m.serverCode, "6");
            m.serverType = 11;
        },
        "RestartServer", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("serverCode=6&serverType=11&domainID=", sent.body);
    EXPECT_EQ(0, reply.result);

    size_t from = CallbackCount();
    server.Notify("ReportServerStatus", kStatus);
    Seen note;
    ServerStatusNotifyMsg* n = Note<ServerStatusNotifyMsg>(1212, from, note);
    ASSERT_NE(nullptr, n);
    EXPECT_STREQ("dom-1", n->domainId);
    EXPECT_STREQ("8.2", n->platformVersion);
    ASSERT_EQ(2, n->serverCount);
    EXPECT_STREQ("6", n->servers[1].code);
    EXPECT_EQ(11, n->servers[1].type);
    EXPECT_STREQ("", n->servers[1].name); // type, code and status only
    EXPECT_EQ(0, n->servers[1].port);
}

TEST_F(ServerStatusRequests, ServerKinds)
{
    const char* doc = R"XML(<ServersStatus><Platform domainID="d" version="1" status="1">
      <Server code="7" type="9" version="a1" cpu="1"><Alarm totalNum="10"/></Server>
      <Server code="7" type="9" version="a2" cpu="2"><Alarm totalNum="20"/>
        <Stream inputNum="3" outputNum="4"/><Net netIn="7000000000" netOut="8"/></Server>
      <Server code="7" type="9" version="a3" cpu="3"><Stream inputNum="5" outputNum="6"/></Server>
    </Platform></ServersStatus>)XML";
    Request sent;
    Seen reply;
    auto fill = [](QueryServerInfoBaseMsg& m) {
        strcpy(m.serverCode, "7");
        m.serverType = 9;
    };
    // Alarm servers: every server, the last match stays.
    ASSERT_TRUE(Exchange<QueryADSInfoMsg>(
        1205, [&](QueryADSInfoMsg& m) { fill(m); }, "GetServerDesc", [&](const Request& r) { return Ok(r, doc); }, sent,
        reply));
    QueryADSInfoMsg* ads = dynamic_cast<QueryADSInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, ads);
    EXPECT_STREQ("a3", ads->version);
    EXPECT_EQ(20, ads->alarmTotal); // the last server has no Alarm list: left as it was
    // Media servers: up to the first match.
    ASSERT_TRUE(Exchange<QueryMTSInfoMsg>(
        1206, [&](QueryMTSInfoMsg& m) { fill(m); }, "GetServerDesc", [&](const Request& r) { return Ok(r, doc); }, sent,
        reply));
    QueryMTSInfoMsg* mts = dynamic_cast<QueryMTSInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, mts);
    EXPECT_STREQ("a1", mts->version);
    EXPECT_EQ(0, mts->streamInputs);
    // Storage servers: the first server only, with the disk quotient.
    const char* ss = R"XML(<ServersStatus><Platform><Server code="7" type="9" version="s">
      <Record inputNum="1" storageNum="2" outputNum="3"/><Disk name="d0" diskIn="4" diskOut="5" diskUsed="250" diskTotal="1000"/>
      </Server></Platform></ServersStatus>)XML";
    ASSERT_TRUE(Exchange<QuerySSInfoMsg>(
        1207, [&](QuerySSInfoMsg& m) { fill(m); }, "GetServerDesc", [&](const Request& r) { return Ok(r, ss); }, sent,
        reply));
    QuerySSInfoMsg* st = dynamic_cast<QuerySSInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, st);
    EXPECT_EQ(2, st->recordStorageCount);
    EXPECT_EQ(1000, st->diskTotal);
    EXPECT_EQ(4, st->diskQuotient);
}
