// DMS client, grant and tracking messages: request bodies written out by
// hand, the grant's channel flag texts, the answers' required elements and
// reading order, and round trips through the operation table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLAddDMSClient.h"
#include "protocol/messages/CFLCUConIntelliTracler.h"
#include "protocol/messages/CFLCancelGrant.h"
#include "protocol/messages/CFLCheckGrant.h"
#include "protocol/messages/CFLDeleteDMSClient.h"
#include "protocol/messages/CFLGrantClient.h"

namespace {

template <class M>
int decodeBytes(M& m, const std::string& bytes)
{
    return m.decode(bytes.data(), int(bytes.size()));
}

} // namespace

TEST(DmsClient, TrackerRequestBytes)
{
    CFLCUConIntelliTraclerRequest r;
    strcpy(r.id, "1000001");
    r.channelno = 2;
    r.object = 3;
    r.left = 10;
    r.top = 20;
    r.right = 30;
    r.bottom = 40;
    EXPECT_EQ("POST http://127.0.0.1:9000/cuTracker HTTP/1.1\r\n"
              "Content-Length: 65\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=cuTracker&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n"
              "id=1000001&channelno=2&object=3&left=10&top=20&right=30&bottom=40",
              msgkit::encoded(r));
}

TEST(DmsClient, RequestBodiesInWireOrder)
{
    CFLDeleteDMSClientRequest del;
    del.clientid = 9;
    del.session = 7;
    CFLAddDMSClientRequest add;
    add.clientid = 5;
    add.token = 6;
    strcpy(add.clientname, "op");
    CFLCancelGrantRequest cancel;
    cancel.session = 1;
    cancel.clientid = 2;
    strcpy(cancel.cameraid, "cam");
    CFLCheckGrantRequest check;
    check.id = 4;
    check.session = 8;
    EXPECT_EQ("session=7&clientid=9", cutest::bodyOf(msgkit::encoded(del)));
    EXPECT_EQ("token=6&clientid=5&clientname=op", cutest::bodyOf(msgkit::encoded(add)));
    EXPECT_EQ("session=1&clientid=2&cameraid=cam", cutest::bodyOf(msgkit::encoded(cancel)));
    EXPECT_EQ("id=4&session=8", cutest::bodyOf(msgkit::encoded(check)));
}

TEST(DmsClient, GrantFlagTexts)
{
    CFLGrantClientRequest g;
    strcpy(g.id, "d1");
    g.level = 3;
    g.ptzChannel[0] = 1;
    g.ptzChannel[5] = 7;
    g.videoChannel[2047] = 1;
    std::string body = cutest::bodyOf(msgkit::encoded(g));
    EXPECT_EQ(0u, body.find("id=d1&reserved=0&diskspace=0&diskfailed=0&clientid=0&level=3&ptzRight=0&"
                            "ptzChannel=100001&configRight=0&configChannel=0&alarmRight=0&alarmChannel=0&"
                            "statusRight=0&videoRight=0&videoChannel="))
        << body;
    std::string video = body.substr(body.find("videoChannel=") + 13);
    ASSERT_EQ(2048u, video.size());
    EXPECT_EQ(std::string(2047, '0') + "1", video);

    // Character i sets entry i; entries behind the text keep their values.
    CFLGrantClientRequest in;
    in.configChannel[3] = 1;
    in.configChannel[0] = 1;
    std::string bytes =
        cutest::request("dmsGrantClient", "configChannel=0x1&level=300&ptzChannel=" + std::string(3000, '1'));
    ASSERT_EQ(int(bytes.size()), decodeBytes(in, bytes));
    EXPECT_EQ(0, in.configChannel[0]);
    EXPECT_EQ(1, in.configChannel[1]);
    EXPECT_EQ(1, in.configChannel[2]);
    EXPECT_EQ(1, in.configChannel[3]);
    EXPECT_EQ(0, in.configChannel[4]);
    EXPECT_EQ(44, in.level);
    EXPECT_EQ(1, in.ptzChannel[2047]); // a longer text stops at the array's end
}

TEST(DmsClient, RequestReading)
{
    struct Case {
        const char* body;
        uint32_t session, clientid;
    } cases[] = {
        {"session=7&&clientid=9", 7, 0},    // pairs behind "&&" are not read
        {" session = 7 &clientid=9", 7, 9}, // keys and values trimmed
        {"session=7&ClientId=9&x=1&noequals", 7, 0},
        {"session=1&session=2&clientid=abc", 2, 0},
    };
    for (const Case& c : cases) {
        CFLDeleteDMSClientRequest r;
        std::string bytes = cutest::request("dmsDeleteClient", c.body);
        ASSERT_EQ(int(bytes.size()), decodeBytes(r, bytes)) << c.body;
        EXPECT_EQ(c.session, r.session) << c.body;
        EXPECT_EQ(c.clientid, r.clientid) << c.body;
    }
    CFLCancelGrantRequest cancel;
    std::string longId = cutest::request("dmsCancelGrant", "cameraid=" + std::string(100, 'c'));
    ASSERT_LT(0, decodeBytes(cancel, longId));
    EXPECT_EQ(std::string(63, 'c'), cancel.cameraid);
}

TEST(DmsClient, AddClientAnswer)
{
    CFLAddDMSClientResponse a;
    strcpy(a.ip, "10.0.0.1");
    a.port = 9000;
    a.prot = 1;
    a.session = 12;
    EXPECT_EQ(msgkit::kXmlDecl +
                  "<body>\n  <ip>10.0.0.1</ip>\n  <port>9000</port>\n  <devip></devip>\n  <devport>0</devport>\n"
                  "  <prot>1</prot>\n  <session>12</session>\n  <clientid>0</clientid>\n  <token>0</token>\n"
                  "  <ip2></ip2>\n  <port2>0</port2>\n  <ip3></ip3>\n  <port3>0</port3>\n  <ip4></ip4>\n"
                  "  <port4>0</port4>\n</body>\n",
              cutest::bodyOf(msgkit::encoded(a)));

    // Without the optional "token" and "ip4" it reads; 70000 keeps its low 16 bits.
    CFLAddDMSClientResponse ok;
    std::string good =
        cutest::response("dmsAddClient", "<body><session>5</session><ip>1.2.3.4</ip><port>70000</port><devip>d</devip>"
                                         "<devport>8</devport><prot>300</prot><port4>4</port4></body>");
    ASSERT_LT(0, decodeBytes(ok, good));
    EXPECT_EQ(4464, ok.port);
    EXPECT_EQ(44, ok.prot);
    EXPECT_EQ(4, ok.port4);

    // Without "devport" it fails, after session, ip, port and devip were stored.
    CFLAddDMSClientResponse bad;
    std::string noDevport = cutest::response(
        "dmsAddClient",
        "<body><session>5</session><ip>1.2.3.4</ip><port>80</port><devip>d</devip><prot>1</prot></body>");
    EXPECT_EQ(-1, decodeBytes(bad, noDevport));
    EXPECT_EQ(5u, bad.session);
    EXPECT_STREQ("1.2.3.4", bad.ip);
    EXPECT_EQ(80, bad.port);
    EXPECT_STREQ("d", bad.devip);
    EXPECT_EQ(0, bad.prot);
}

TEST(DmsClient, SmallAnswers)
{
    struct Case {
        const char* op;
        const char* body;
        int ok; // 1: decodes
    } cases[] = {
        {"dmsGrantClient", "<body><session>3</session><useless>abcdef</useless></body>", 1},
        {"dmsGrantClient", "<body><session>3</session></body>", 0},
        {"checkGrant", "<body><right/></body>", 1},
        {"checkGrant", "<body></body>", 0},
        {"dmsDeleteClient", "<body><useless>x</useless></body>", 1},
        {"dmsDeleteClient", "<body/>", 0},
        {"dmsCancelGrant", "<body><useless", 0},
        {"cuTracker", "<nobody><useless>x</useless></nobody>", 0},
    };
    for (const Case& c : cases) {
        std::string bytes = cutest::response(c.op, c.body);
        int rc = 0;
        CFLMessage* m = cutest::receive(bytes, rc);
        if (c.ok) {
            ASSERT_TRUE(m) << c.body;
            EXPECT_EQ(int(bytes.size()), rc);
            m->release();
        } else {
            EXPECT_FALSE(m) << c.body;
        }
    }
    CFLGrantClientResponse g;
    std::string bytes =
        cutest::response("dmsGrantClient", "<body><session>3</session><useless>abcdef</useless></body>");
    ASSERT_LT(0, decodeBytes(g, bytes));
    EXPECT_STREQ("abc", g.useless());
    CFLCheckGrantResponse c;
    c.right = 6;
    std::string empty = cutest::response("checkGrant", "<body><right></right></body>");
    ASSERT_LT(0, decodeBytes(c, empty));
    EXPECT_EQ(6u, c.right);
}

TEST(DmsClient, ShortAndOversizedBodies)
{
    for (long length : {100L, 9000L}) {
        std::string bytes = cutest::request("dmsAddClient", "token=1&clientid=2", "application/octet-stream", length);
        CFLAddDMSClientRequest r;
        EXPECT_EQ(-1, decodeBytes(r, bytes)) << length;
        std::string answer = cutest::response("checkGrant", "<body><right>1</right></body>", "text/xml", length);
        CFLCheckGrantResponse a;
        EXPECT_EQ(-1, decodeBytes(a, answer)) << length;
    }
}

TEST(DmsClient, RoundTrips)
{
    {
        CFLDeleteDMSClientRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDeleteDMSClientResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLAddDMSClientRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLAddDMSClientResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCancelGrantRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCancelGrantResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLGrantClientRequest m;
        m.alarmChannel[9] = 1;
        sstest::roundTrip(m);
    }
    {
        CFLGrantClientResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCheckGrantRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCheckGrantResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUConIntelliTraclerRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUConIntelliTraclerResponse m;
        sstest::roundTrip(m);
    }
}

// A 32-bit number of a DMS client answer reads as strtoul of a 32-bit unsigned
// long: past 4294967295 it stays 4294967295; the 16-bit port keeps its low bits.
TEST(DmsClient, ThirtyTwoBitNumbersSaturate)
{
    for (const auto& c : sstest::kSaturatingNumbers) {
        const std::string v = c.text;
        CFLAddDMSClientResponse added;
        ASSERT_LT(0, decodeBytes(added, cutest::response("dmsAddClient", "<body><session>" + v +
                                                                             "</session><ip>1.2.3.4</ip><port>70000</"
                                                                             "port><devip>d</devip><devport>8</"
                                                                             "devport><prot>1</prot><clientid>" +
                                                                             v + "</clientid></body>")))
            << v;
        EXPECT_EQ(c.value, added.session) << v;
        EXPECT_EQ(c.value, added.clientid) << v;
        EXPECT_EQ(4464, added.port) << v;
        CFLGrantClientResponse grant;
        ASSERT_LT(0, decodeBytes(grant, cutest::response("dmsGrantClient",
                                                         "<body><session>" + v + "</session><useless/></body>")))
            << v;
        EXPECT_EQ(c.value, grant.session) << v;
    }
}
