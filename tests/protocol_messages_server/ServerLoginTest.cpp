// Server login, subscription, notification, PTZ and preset-point messages:
// bodies written out by hand, the raw data of "msgNotify", the lenient and
// strict useless answers, and round trips through the operation table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLCUPoint.h"
#include "protocol/messages/CFLLoginFunServer.h"
#include "protocol/messages/CFLLogoutFunServer.h"
#include "protocol/messages/CFLMessageNotify.h"
#include "protocol/messages/CFLMessageSubscribe.h"
#include "protocol/messages/CFLPoint.h"
#include "protocol/messages/CFLPtz.h"

namespace {

template <class M>
int decodeBytes(M& m, const std::string& bytes)
{
    return m.decode(bytes.data(), int(bytes.size()));
}

int received(const std::string& bytes)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(bytes, rc);
    if (m)
        m->release();
    return m && rc == int(bytes.size()) ? 1 : rc;
}

} // namespace

TEST(ServerLogin, RequestBodies)
{
    CFLLoginFunServerRequest login;
    login.setUseless("ab");
    EXPECT_EQ("POST http://127.0.0.1:9000/loginSvr HTTP/1.1\r\n"
              "Content-Length: 10\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=loginSvr&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n"
              "useless=ab",
              msgkit::encoded(login));
    CFLMessageSubscribeRequest sub;
    sub.type = 3;
    strcpy(sub.ip, "10.1.1.1");
    sub.port = 9000;
    EXPECT_EQ("type=3&port=9000&ip=10.1.1.1&useless=", cutest::bodyOf(msgkit::encoded(sub)));
    CFLPtzRequest ptz;
    ptz.direct = 4;
    ptz.step = 5;
    strcpy(ptz.id, "cam");
    EXPECT_EQ("direct=4&step=5&id=cam", cutest::bodyOf(msgkit::encoded(ptz)));
    CFLPointRequest point;
    point.channelno = 1;
    point.point = 9;
    strcpy(point.devid, "d");
    strcpy(point.endtime, "e");
    EXPECT_EQ("channelno=1&type=0&point=9&clientid=0&devid=d&filename=&begintime=&endtime=e",
              cutest::bodyOf(msgkit::encoded(point)));
    CFLLogoutFunServerRequest logout;
    EXPECT_EQ("useless=", cutest::bodyOf(msgkit::encoded(logout)));
}

TEST(ServerLogin, NotifyData)
{
    CFLMessageNotifyRequest out;
    out.msgtype = 5;
    out.size = 3;
    memcpy(out.data, "x\0z", 3);
    std::string w = msgkit::encoded(out);
    EXPECT_EQ(std::string("msgtype=5&size=3&data=x\0z", 25), cutest::bodyOf(w));
    EXPECT_NE(std::string::npos, w.find("Content-Length: 25\r\n"));
    CFLMessageNotifyRequest empty;
    std::string e = msgkit::encoded(empty);
    EXPECT_EQ("msgtype=0&size=0&data=", cutest::bodyOf(e));
    EXPECT_NE(std::string::npos, e.find("Content-Length: 22\r\n"));

    struct Case {
        const char* body;
        uint32_t msgtype;
        uint32_t size;
        const char* data;
    } cases[] = {
        {"msgtype=5&size=3&data=xyz", 5, 3, "xyz"},
        {"size=3&msgtype=5&data=xyz", 5, 3, "xyz"},
        {"msgtype=5&data=xyz&size=3", 5, 0, ""},
        {"data=xyz&size=3", 0, 0, ""},
        {"size=9&data=ab", 0, 9, "ab"},
        {"size=5000&data=ab", 0, 5000, "ab"},
    };
    for (const Case& c : cases) {
        CFLMessageNotifyRequest in;
        ASSERT_LT(0, decodeBytes(in, cutest::request("msgNotify", c.body))) << c.body;
        EXPECT_EQ(c.msgtype, in.msgtype) << c.body;
        EXPECT_EQ(c.size, in.size) << c.body;
        EXPECT_STREQ(c.data, in.data) << c.body;
    }
}

TEST(ServerLogin, RequestReading)
{
    CFLPointRequest point;
    ASSERT_LT(
        0, decodeBytes(point, cutest::request("prePoint", "point=300&ClientId=5&begintime=" + std::string(40, 'b'))));
    EXPECT_EQ(44, point.point);
    EXPECT_EQ(0u, point.clientid);
    EXPECT_EQ(31u, strlen(point.begintime));
    CFLPtzRequest ptz;
    ASSERT_LT(0, decodeBytes(ptz, cutest::request("internalPtz", "direct=1&&step=2&id=c")));
    EXPECT_EQ(1, ptz.direct);
    EXPECT_EQ(0, ptz.step);
    CFLPtzRequest wrap;
    ASSERT_LT(0, decodeBytes(wrap, cutest::request("internalPtz", "direct=256")));
    EXPECT_EQ(0, wrap.direct);
    CFLMessageSubscribeRequest sub;
    ASSERT_LT(0, decodeBytes(sub, cutest::request("msgSubscribe", "port=65537&useless=abcdef")));
    EXPECT_EQ(1, sub.port);
    EXPECT_STREQ("abc", sub.useless());
    CFLLoginFunServerRequest login;
    ASSERT_LT(0, decodeBytes(login, cutest::request("loginSvr", "a=b&useless=xyz")));
    EXPECT_STREQ("b&u", login.useless());
    // A value cut to its field is trimmed again, so it encodes as it reads back.
    CFLLoginFunServerRequest cut;
    ASSERT_LT(0, decodeBytes(cut, cutest::request("loginSvr", "useless=on X")));
    EXPECT_STREQ("on", cut.useless());
    EXPECT_EQ("useless=on", cutest::bodyOf(msgkit::encoded(cut)));
    CFLLogoutFunServerRequest logout;
    logout.setUseless("k");
    ASSERT_LT(0, decodeBytes(logout, cutest::request("logoutSvr", "other=1")));
    EXPECT_STREQ("k", logout.useless());
    CFLPtzRequest shortBody;
    EXPECT_EQ(-1, decodeBytes(shortBody, cutest::request("internalPtz", "direct=1", "application/octet-stream", 40)));
}

TEST(ServerLogin, Answers)
{
    CFLLoginFunServerResponse out;
    out.sessionkey = 11;
    out.heartbeat = 30;
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <sessionkey>11</sessionkey>\n  <heartbeat>30</heartbeat>\n"
                                 "  <useless></useless>\n</body>\n",
              cutest::bodyOf(msgkit::encoded(out)));
    CFLLoginFunServerResponse noBeat;
    EXPECT_EQ(-1,
              decodeBytes(noBeat, cutest::response("loginSvr", "<body><sessionkey>4</sessionkey><useless/></body>")));
    EXPECT_EQ(4u, noBeat.sessionkey);

    struct Case {
        const char* op;
        const char* body;
        int rc;
    } cases[] = {
        {"logoutSvr", "<body/>", 1},
        {"msgSubscribe", "<body/>", 1},
        {"msgNotify", "<body/>", 1},
        {"internalPtz", "<body/>", -1},
        {"internalPtz", "<body><useless>x</useless></body>", 1},
        {"logoutSvr", "<nobody/>", -1},
        {"logoutSvr", "<body>", -1},
        {"loginSvr", "<body><sessionkey>1</sessionkey><heartbeat>2</heartbeat></body>", 1},
        {"prePoint", "<body><useless/></body>", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rc, received(cutest::response(c.op, c.body))) << c.op << " " << c.body;

    CFLLogoutFunServerResponse lenient;
    lenient.setUseless("q");
    ASSERT_LT(0, decodeBytes(lenient, cutest::response("logoutSvr", "<body></body>")));
    EXPECT_STREQ("q", lenient.useless());
    ASSERT_LT(0, decodeBytes(lenient, cutest::response("logoutSvr", "<body><useless>abcdef</useless></body>")));
    EXPECT_STREQ("abc", lenient.useless());

    // "prePoint" is answered by the client unit's point answer, under code 79.
    int rc = 0;
    CFLMessage* m =
        cutest::receive(cutest::response("prePoint", "<body><clientname>n</clientname><useless/></body>"), rc);
    ASSERT_TRUE(m);
    auto* point = dynamic_cast<CFLCUPointResponse*>(m);
    ASSERT_TRUE(point);
    EXPECT_STREQ("n", point->clientname);
    EXPECT_EQ(79u, m->operation());
    m->release();
    CFLPointResponse strict;
    EXPECT_EQ(-1, decodeBytes(strict, cutest::response("prePoint", "<body/>")));
}

TEST(ServerLogin, RoundTrips)
{
    {
        CFLLoginFunServerResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLLogoutFunServerResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLMessageSubscribeRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLMessageSubscribeResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLMessageNotifyResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLPtzRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLPtzResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLPointRequest m;
        sstest::roundTrip(m);
    }

    CFLMessageNotifyRequest out;
    out.msgtype = 8;
    out.size = 4;
    memcpy(out.data, "a=bc", 4);
    out.setServer("127.0.0.1", 9000);
    ASSERT_EQ(0, out.encode());
    int rc = 0;
    CFLMessage* in = cutest::receive(cutest::wire(out), rc);
    auto* got = dynamic_cast<CFLMessageNotifyRequest*>(in);
    ASSERT_TRUE(got);
    EXPECT_EQ(8u, got->msgtype);
    EXPECT_EQ(std::string("a=bc"), std::string(got->data, got->size));
    in->release();
}

// A 32-bit number of a server-to-server answer reads as strtoul of a 32-bit
// unsigned long: past 4294967295 it stays 4294967295.
TEST(ServerLogin, ThirtyTwoBitNumbersSaturate)
{
    for (const auto& c : sstest::kSaturatingNumbers) {
        const std::string v = c.text;
        CFLLoginFunServerResponse login;
        ASSERT_LT(
            0, decodeBytes(login, cutest::response("loginSvr", "<body><sessionkey>" + v + "</sessionkey><heartbeat>" +
                                                                   v + "</heartbeat></body>")))
            << v;
        EXPECT_EQ(c.value, login.sessionkey) << v;
        EXPECT_EQ(c.value, login.heartbeat) << v;
    }
}
