// A sample of the feature requests tolva-sim serves, each read back with the
// answer class the client reads it with.
#include <gtest/gtest.h>

#include <cstring>

#include "protocol/messages/CFLCUChangePassword.h"
#include "protocol/messages/CFLCUConnectToDMS.h"
#include "protocol/messages/CFLCuGetTVWallList.h"
#include "protocol/messages/CFLCUGetFile.h"
#include "protocol/messages/CFLCUGetRecordStatus.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLCUQueryPoint.h"
#include "protocol/messages/CFLCUStartPlayBack.h"
#include "protocol/messages/CFLCUStartTalk.h"
#include "protocol/messages/CFLCUTimePlay.h"
#include "protocol/messages/CFLCUVideo.h"
#include "protocol/messages/CuLoginDigest.h"
#include "protocol/messages/CuSizedXmlBody.h"
#include "protocol/messages/CFLDMSGeneralJson.h"
#include "qbx/DMD5.h"
#include "qbx/DXml.h"
#include "tests/simulator/SimProcess.h"

using namespace simtest;

namespace {

class SimRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.startDefault());
        ASSERT_TRUE(client.connectTo(sim.port()));
        ASSERT_EQ("HTTP/1.1 200 OK", ask("cuLogin", plainLogin("admin", "s3cret")).startLine());
    }
    Frame ask(const char* op, const std::string& body)
    {
        Frame f;
        EXPECT_TRUE(client.sendBytes(request(op, sim.port(), ++seq, body, 1)));
        EXPECT_TRUE(client.next(f)) << op;
        return f;
    }
    // Sends a request object encoded by its class.
    Frame ask(CFLMessageRequest& m)
    {
        m.setServer("127.0.0.1", sim.port());
        m.setSequence(++seq);
        m.setSession(1);
        EXPECT_EQ(0, m.encode());
        int n = 0;
        const char* out = m.http().output(n);
        Frame f;
        EXPECT_TRUE(client.sendBytes(std::string(out, (size_t)n)));
        EXPECT_TRUE(client.next(f));
        return f;
    }
    template <class R>
    bool read(R& r, const Frame& f)
    {
        std::string b = f.bytes();
        return r.decode(b.data(), (int)b.size()) == (int)b.size();
    }
    SimProcess sim;
    Client client;
    unsigned seq = 0;
};

} // namespace

TEST_F(SimRequests, LiveVideoAndTalkOfKnownCamerasOnly)
{
    Frame v = ask("cuRequestVideo", "cameraid=1000007$7&type=0&mobile=0&planId=0&_trackID=701&streamtype=1");
    ASSERT_EQ("HTTP/1.1 200 OK", v.startLine());
    CFLCUVideoResponse vr;
    ASSERT_TRUE(read(vr, v));
    EXPECT_STREQ("127.0.0.1", vr.ip);
    EXPECT_EQ(std::string("rtsp://127.0.0.1:") + std::to_string(vr.port) + "/1000007$7", vr.url);
    EXPECT_EQ(701u, vr.trackID);
    EXPECT_NE(0u, vr.session);
    EXPECT_EQ("HTTP/1.1 431 Invalid Camera", ask("cuRequestVideo", "cameraid=9999$1&type=0").startLine());
    EXPECT_EQ("HTTP/1.1 431 Invalid Camera", ask("cuRequestVideo", "cameraid=1000007&type=0").startLine());

    CFLCUStartTalkRequest t;
    strcpy(t.cameraid, "1000002$1");
    t.autiotype = 2;
    Frame tf = ask(t);
    ASSERT_EQ("HTTP/1.1 200 OK", tf.startLine());
    CFLCUStartTalkResponse tr;
    ASSERT_TRUE(read(tr, tf));
    EXPECT_EQ(2u, tr.autiotype);
    EXPECT_NE(std::string::npos, std::string(tr.url).find("/talk/1000002$1"));
    EXPECT_NE(vr.session, tr.session);
}

TEST_F(SimRequests, PlaybackCalendarAndPresets)
{
    CFLCUStartPlayBackRequest p;
    strcpy(p.cameraid, "1000001$2");
    Frame pf = ask(p);
    ASSERT_EQ("HTTP/1.1 200 OK", pf.startLine());
    CFLCUStartPlayBackResponse pr;
    ASSERT_TRUE(read(pr, pf));
    EXPECT_NE(std::string::npos, std::string(pr.url).find("/playback/1000001$2"));
    EXPECT_EQ(1, pr.prot);

    CFLCUTimePlayRequest tp;
    strcpy(tp.cameraid, "nosuch$1");
    EXPECT_EQ("HTTP/1.1 431 Invalid Camera", ask(tp).startLine());

    // The record calendar: one value per day of the month asked, 1 for a day
    // with recordings (all but the 7th, 14th, 21st and from the 28th on).
    const struct {
        const char* month;
        const char* days;
    } calendars[] = {
        {"202502", "1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0"},
        {"202402", "1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,0"},
        {"202504", "1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,0,0"},
        {"", "1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,0,0,0"},
        {"202513", "1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,0,0,0"},
        {"999999999", "1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,0,0,0"},
    };
    for (const auto& c : calendars) {
        CFLCUGetRecordStatusRequest rs;
        strcpy(rs.id, "1000007");
        rs.channelno = 1;
        strcpy(rs.data, c.month);
        Frame rf = ask(rs);
        ASSERT_EQ("HTTP/1.1 200 OK", rf.startLine()) << c.month;
        CFLCUGetRecordStatusResponse rr;
        ASSERT_TRUE(read(rr, rf)) << c.month;
        EXPECT_STREQ(c.days, rr.day) << c.month;
    }

    CFLCUQueryPointRequest q;
    strcpy(q.cameraid, "1000007$7");
    strcpy(q.devid, "1000007");
    Frame qf = ask(q);
    ASSERT_EQ("HTTP/1.1 200 OK", qf.startLine());
    // Entries of 36 bytes: code, three bytes of mark, a name of 32 bytes.
    ASSERT_EQ(4u * 36u, qf.body.size());
    EXPECT_EQ(2, qf.body[36]);
    EXPECT_EQ("Gate", std::string(qf.body.c_str() + 36 + 4));
    CFLCUQueryPointResponse qr;
    ASSERT_TRUE(read(qr, qf));
    EXPECT_EQ(4, qr.count);
    EXPECT_STREQ("Yard", qr.points[3].name);
}

TEST_F(SimRequests, ListsOfWallsSchemesDomainsAndPeopleCounts)
{
    struct Case {
        const char* op;
        const char* root;
        const char* item;
        int count;
        const char* attr;
        const char* first;
    } cases[] = {
        {"getTVWallConfigList", "TVWallList", "TVWallInfo", 2, "name", "Control Room Wall"},
        {"cuGetSchemeList", "Scheme", "SchemeList", 3, "schemename", "Night intrusion"},
        {"CUGetAllDomainInfo", "DomainInfos", "Domain", 1, "ip", "127.0.0.1"},
        {"cuGetPeopleCount", "root", "Data", 4, "department_code", "001001001"},
    };
    for (const Case& c : cases) {
        Frame f;
        if (std::string(c.op) == "getTVWallConfigList") {
            CFLCuGetTVWallListRequest r; // its placeholder body is XML
            f = ask(r);
        } else {
            f = ask(c.op, "useless=");
        }
        ASSERT_EQ("HTTP/1.1 200 OK", f.startLine()) << c.op;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_buffer(f.body.data(), f.body.size())) << c.op;
        pugi::xml_node root = doc.child(c.root);
        ASSERT_TRUE(root) << c.op;
        int n = 0;
        for (pugi::xml_node i = root.child(c.item); i; i = i.next_sibling(c.item))
            ++n;
        EXPECT_EQ(c.count, n) << c.op;
        EXPECT_STREQ(c.first, root.child(c.item).attribute(c.attr).value()) << c.op;
        if (std::string(c.op) == "getTVWallConfigList") {
            CFLCuGetTVWallListResponse r;
            ASSERT_EQ(0, r.parseBody(f.body.data(), (int)f.body.size()));
            ASSERT_EQ(2u, r.walls.size());
            EXPECT_EQ(2u, r.walls[1].dbid);
            EXPECT_STREQ("001002", r.walls[1].orgCode);
        }
    }
}

TEST_F(SimRequests, FunctionMessageOfTheClientIsAnsweredWithItsCode)
{
    CFLCUMessageRequest m;
    m.code = 586;
    m.fromtype = 7;
    m.totype = 3;
    m.param1 = 5;
    strcpy(m.msg1, "hello");
    Frame f = ask(m);
    ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());
    CFLCUMessageResponse r;
    ASSERT_TRUE(read(r, f));
    EXPECT_EQ(586, r.code);
    EXPECT_STREQ("hello", r.msg1);
}

TEST_F(SimRequests, OtherOperationsGetTheirEmptyAnswer)
{
    // Known operations without content of their own in the simulator.
    for (const char* op : {"cuStopVideo", "cuStopTalk", "cuStopPlayBack", "cuQueryRecord", "cuStartRecord"}) {
        Frame f = ask(op, "session=1");
        EXPECT_EQ("HTTP/1.1 200 OK", f.startLine()) << op;
        EXPECT_NE(std::string::npos, f.head.find(std::string("operation=") + op + "&")) << op;
    }
}

TEST_F(SimRequests, PasswordChangeInClearThenAsDigestAfterADigestLogin)
{
    CFLCUChangePasswordRequest bad;
    bad.unitId = 1001;
    strcpy(bad.oldpassword, "wrong");
    strcpy(bad.newpassword, "next");
    EXPECT_EQ("HTTP/1.1 424 Password Invalid", ask(bad).startLine());

    CFLCUChangePasswordRequest c;
    c.unitId = 1001;
    strcpy(c.oldpassword, "s3cret");
    strcpy(c.newpassword, "n3xt");
    ASSERT_EQ("HTTP/1.1 200 OK", ask(c).startLine());

    // The old password is gone, the new one works, in clear and by digest.
    Client other;
    ASSERT_TRUE(other.connectTo(sim.port()));
    Frame f;
    ASSERT_TRUE(other.sendBytes(request("cuLogin", sim.port(), 1, plainLogin("admin", "s3cret"))));
    ASSERT_TRUE(other.next(f));
    EXPECT_EQ("HTTP/1.1 424 Password Invalid", f.startLine());
    ASSERT_TRUE(other.sendBytes(request("cuLogin", sim.port(), 2, digestLogin("admin", "tolva", "", ""))));
    ASSERT_TRUE(other.next(f));
    std::string nonce = element(f.body, "nonce");
    std::string response = qbx::DMD5::HexDigest(cuDigestHa1("admin", "tolva", "n3xt") + ":" + nonce);
    ASSERT_TRUE(other.sendBytes(request("cuLogin", sim.port(), 3, digestLogin("admin", "tolva", nonce, response))));
    ASSERT_TRUE(other.next(f));
    ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());

    // In a digest session both passwords travel as their HA1.
    CFLCUChangePasswordRequest d;
    d.unitId = 1001;
    strcpy(d.oldpassword, cuDigestHa1("admin", "tolva", "n3xt").c_str());
    strcpy(d.newpassword, cuDigestHa1("admin", "tolva", "third").c_str());
    d.setServer("127.0.0.1", sim.port());
    d.setSequence(4);
    ASSERT_EQ(0, d.encode());
    int n = 0;
    const char* out = d.http().output(n);
    ASSERT_TRUE(other.sendBytes(std::string(out, (size_t)n)));
    ASSERT_TRUE(other.next(f));
    EXPECT_EQ("HTTP/1.1 200 OK", f.startLine());
    ASSERT_TRUE(other.sendBytes(request("cuLogin", sim.port(), 5, plainLogin("admin", "third"))));
    ASSERT_TRUE(other.next(f));
    EXPECT_EQ("HTTP/1.1 200 OK", f.startLine());
}

TEST_F(SimRequests, DeviceStatusFileAreasAndDeviceClock)
{
    Frame f = ask("cuGetFile", "id=1001&type=14&compresstype=0&filename=&_orgCode=");
    ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());
    CFLCUGetFileResponse r;
    ASSERT_EQ(0, r.parseBody(f.body.data(), (int)f.body.size(), 14));
    EXPECT_EQ(22u, r.devStatus.size());
    EXPECT_EQ(1, r.devStatus["1000001"]);
    EXPECT_EQ(2, r.devStatus["1000008"]); // the offline warehouse camera
    EXPECT_EQ("HTTP/1.1 400 Not Found",
              ask("cuGetFile", "id=1001&type=3&compresstype=0&filename=x&_orgCode=").startLine());

    Frame a = ask("cuLoadAreaInfo", "AreaReqType=0&type=0");
    ASSERT_EQ("HTTP/1.1 200 OK", a.startLine());
    EXPECT_EQ(0u, a.body.find("size="));
    CuSizedXmlBody areas;
    ASSERT_EQ(0, areas.parseBody(a.body.data(), (uint32_t)a.body.size()));
    EXPECT_EQ(0u, std::string(areas.getXml()).find("<AreaList>"));
    EXPECT_EQ(strlen(areas.getXml()), areas.getSize());

    Frame t = ask("CU_SyncTime", "flag1=0&userId=1001&devid=1000006&devip=127.0.0.1&username=admin");
    ASSERT_EQ("HTTP/1.1 200 OK", t.startLine());
    EXPECT_GT(std::atoll(element(t.body, "time").c_str()), 1600000000LL);
    EXPECT_EQ("HTTP/1.1 432 No Device", ask("CU_SyncTime", "flag1=0&userId=1001&devid=nosuch").startLine());
}

// A device JSON request of another shape than the server reads: refused, and
// the server goes on answering on the same connection.
TEST_F(SimRequests, CentralJsonOfAnotherShapeIsRefusedAndTheSessionGoesOn)
{
    const struct {
        const char* name;
        const char* json;
        const char* answer;
    } cases[] = {
        {"method a list", R"({"method":["record.queryLockInfo"],"id":1})", "HTTP/1.1 400 Bad Request"},
        {"params a text", R"({"method":"record.queryLockInfo","id":2,"params":"x"})", "HTTP/1.1 400 Bad Request"},
        {"file list of texts", R"({"method":"record.lockOperation","id":3,"params":{"RecordFileList":["a"]}})",
         "HTTP/1.1 400 Bad Request"},
        {"device list of texts", R"({"method":"userCMS.QueryPicRequest","id":4,"params":{"DevInfoList":["d"]}})",
         "HTTP/1.1 400 Bad Request"},
        {"well formed", R"({"method":"record.queryLockInfo","id":5,"params":{"ChannelId":"1000001$1$0$1"}})",
         "HTTP/1.1 200 OK"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.answer, ask("generalJsonTransport", c.json).startLine()) << c.name;
    EXPECT_EQ("HTTP/1.1 200 OK", ask("cuStopVideo", "session=1").startLine());
}

TEST_F(SimRequests, DeviceJsonOfAnotherShapeIsRefused)
{
    const std::string status = sim.command("peer dms-01 status");
    const size_t at = status.find(" port=");
    ASSERT_NE(std::string::npos, at) << status;
    const int port = std::atoi(status.c_str() + at + 6);
    Client dms;
    ASSERT_TRUE(dms.connectTo(port));
    auto ask = [&](CFLMessageRequest& m) {
        m.setServer("127.0.0.1", port);
        m.setSequence(++seq);
        m.setSession(1);
        Frame f;
        if (m.encode() != 0)
            return std::string("not encoded");
        int n = 0;
        const char* out = m.http().output(n);
        if (!dms.sendBytes(std::string(out, (size_t)n)) || !dms.next(f))
            return std::string("no answer");
        return f.startLine();
    };
    CFLCUConnectToDMSRequest login;
    login.clientid = 1001;
    strcpy(login.clientname, "admin");
    ASSERT_EQ("HTTP/1.1 200 OK", ask(login));
    struct Case {
        const char* name;
        const char* json;
        const char* answer;
    } cases[] = {
        {"head a text", R"({"_head":"M_GetRecordPlan"})", "HTTP/1.1 400 Bad Request"},
        {"command a list", R"({"_head":{"cmd":["M_GetRecordPlan"],"devId":"1000001"}})", "HTTP/1.1 400 Bad Request"},
        {"device an object", R"({"_head":{"cmd":"M_GetRecordPlan","devId":{"id":1}}})", "HTTP/1.1 400 Bad Request"},
        {"channel a text", R"({"_head":{"cmd":"M_GetRecordPlan","devId":"1000001"},"common":{"chId":"two"}})",
         "HTTP/1.1 200 OK"},
        {"common a list", R"({"_head":{"cmd":"M_GetRecordPlan","devId":"1000001"},"common":[2]})", "HTTP/1.1 200 OK"},
    };
    for (const Case& c : cases) {
        CFLDMSGeneralJsonRequest odd;
        ASSERT_TRUE(Json::Reader().parse(c.json, odd.json)) << c.name;
        EXPECT_EQ(c.answer, ask(odd)) << c.name;
        CFLDMSGeneralJsonRequest plain;
        plain.json["_head"]["cmd"] = "M_GetRecordPlan";
        plain.json["_head"]["devId"] = "1000001";
        plain.json["common"]["chId"] = 2;
        EXPECT_EQ("HTTP/1.1 200 OK", ask(plain)) << "after " << c.name;
    }
}

TEST(SimPeer, VideoDevicePeerRegistersAndKeepsAlive)
{
    SimProcess sim;
    ASSERT_TRUE(sim.startDefault({"--expires", "30"}));
    Client c;
    ASSERT_TRUE(c.connectTo(sim.port()));
    std::string body = "type=6&id=77&capability=1000&session=0&path=&sn=&isCloud=0";
    std::string reg = "POST http://127.0.0.1:" + std::to_string(sim.port()) +
                      "/register HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
                      "\r\nContent-Type: application/octet-stream\r\n"
                      "CFL_Asynch:operation=register&session=0&sequence=3&unit=VMS&id=0\r\n\r\n" +
                      body;
    ASSERT_TRUE(c.sendBytes(reg));
    Frame f;
    ASSERT_TRUE(c.next(f));
    ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());
    EXPECT_NE(std::string::npos, f.head.find("CFL_Asynch:operation=register&session=1&sequence=3&unit=VMS&id=0\r\n"));
    EXPECT_EQ("30", element(f.body, "expires"));
    EXPECT_EQ("77", element(f.body, "id"));
    EXPECT_GT(std::atoll(element(f.body, "time").c_str()), 1600000000LL);
    ASSERT_TRUE(c.sendBytes("POST http://127.0.0.1:1/heartbeat HTTP/1.1\r\nContent-Length: 0\r\n"
                            "CFL_Asynch:operation=heartbeat&session=1&sequence=4&unit=VMS&id=77\r\n\r\n"));
    ASSERT_TRUE(c.next(f));
    EXPECT_EQ("HTTP/1.1 200 OK", f.startLine());
    EXPECT_NE(std::string::npos, f.head.find("operation=heartbeat&session=1&sequence=4&unit=VMS&id=77\r\n"));
}
