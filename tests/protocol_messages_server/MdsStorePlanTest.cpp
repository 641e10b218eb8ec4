// MDS configuration and iSCSI store-plan messages: the useless bodies, the
// list carriers' body handling, and the list texts built and read by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLDevDMSCFGNotify.h"
#include "protocol/messages/CFLGetDevMdsCfg.h"
#include "protocol/messages/CFLGetIscsiStorePlan.h"
#include "protocol/messages/CFLIscsiStorePlanNotify.h"

namespace {

// The cursor prints two spaces per level and leaves an empty standalone out.
const std::string kListDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

template <class M>
int decodeBytes(M& m, const std::string& bytes)
{
    return m.decode(bytes.data(), int(bytes.size()));
}

} // namespace

TEST(MdsStorePlan, UselessRequestBytes)
{
    CFLGetDevMdsCfgRequest r;
    r.setUseless("ab");
    r.setSession(1);
    r.setSequence(9);
    r.setUnit(7);
    ASSERT_EQ(0, r.encode());
    const std::string body = msgkit::kXmlDecl + "<body>\n  <useless>ab</useless>\n</body>\n";
    // No URI is built: the start line carries the empty URI field.
    EXPECT_EQ("POST  HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
                  "\r\nContent-Type: text/xml\r\n"
                  "CFL_Asynch:operation=setMdsCfg&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n" +
                  body,
              cutest::wire(r));

    struct Case {
        const char* body;
        int rc; // 1: the byte count
        const char* useless;
    } cases[] = {
        {"<body><useless>abcdef</useless></body>", 1, "abc"},
        {"<body><useless/></body>", 1, ""},
        {"<body></body>", -1, ""},
        {"<other><useless>x</useless></other>", -1, ""},
        {"<body><useless>x</useless>", -1, ""},
    };
    for (const Case& c : cases) {
        std::string bytes = cutest::request("getIscsiStorePlan", c.body, "text/xml");
        CFLGetIscsiStorePlanRequest in;
        EXPECT_EQ(c.rc == 1 ? int(bytes.size()) : c.rc, decodeBytes(in, bytes)) << c.body;
        if (c.rc == 1) {
            EXPECT_STREQ(c.useless, in.useless()) << c.body;
        }
    }
}

TEST(MdsStorePlan, ListCarriersLeaveTheBodyAlone)
{
    CFLGetDevMdsCfgResponse a;
    strcpy(a.http().bodyBuffer(), "<MDS count=\"0\" />");
    a.setSession(1);
    a.setSequence(9);
    a.setUnit(7);
    ASSERT_EQ(0, a.encode());
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 17\r\nContent-Type: text/xml\r\n"
              "CFL_Asynch:operation=setMdsCfg&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n<MDS count=\"0\" />",
              cutest::wire(a));

    struct Case {
        long contentLength;
        int rc; // 1: the byte count
    } cases[] = {{100, -2}, {9000, 1}, {-1, 1}};
    for (const Case& c : cases) {
        std::string bytes = cutest::request("notifyDevMdsCfg", std::string(40, 'x'), "text/xml", c.contentLength);
        CFLDevDMSCFGNotifyRequest in;
        EXPECT_EQ(c.rc == 1 ? int(bytes.size()) : c.rc, decodeBytes(in, bytes)) << c.contentLength;
        EXPECT_TRUE(in.items.empty());
        std::string answer = cutest::response("getIscsiStorePlan", std::string(40, 'x'), "text/xml", c.contentLength);
        CFLGetIscsiStorePlanResponse r;
        EXPECT_EQ(c.rc == 1 ? int(answer.size()) : c.rc, decodeBytes(r, answer)) << c.contentLength;
    }
}

TEST(MdsStorePlan, MdsListText)
{
    CFLGetDevMdsCfgResponse a;
    a.count = 3;
    MdsCfgItem i;
    i.dbid = 1;
    strcpy(i.devid, "d1");
    strcpy(i.mdsip, "10.0.0.2");
    i.mdsport = 554;
    strcpy(i.username, "u");
    strcpy(i.password, "p");
    a.items.push_back(i);
    ASSERT_EQ(0, a.toXml());
    const std::string text = kListDecl + "<MDS count=\"3\">\n  <MDSList dbid=\"1\" devid=\"d1\" mdsip=\"10.0.0.2\" "
                                         "mdsport=\"554\" username=\"u\" password=\"p\" />\n</MDS>\n";
    EXPECT_EQ(text, a.xmlText);
    EXPECT_EQ(int32_t(text.size()), a.xmlTextLength);

    CFLGetDevMdsCfgResponse in;
    ASSERT_EQ(0, in.fromXml(text.c_str()));
    ASSERT_EQ(0, in.fromXml(text.c_str())); // a second reading appends again
    EXPECT_EQ(3, in.count);
    ASSERT_EQ(2u, in.items.size());
    EXPECT_STREQ("10.0.0.2", in.items[1].mdsip);
    EXPECT_EQ(554u, in.items[1].mdsport);

    CFLGetDevMdsCfgResponse neg;
    ASSERT_EQ(0, neg.fromXml("<MDS count=\"-1\"/>"));
    EXPECT_EQ(-1, neg.count);
    neg.toXml();
    EXPECT_NE(std::string::npos, neg.xmlText.find("count=\"-1\""));
    EXPECT_EQ(-1, neg.fromXml("<STORE count=\"1\"/>"));
    EXPECT_NE(std::string::npos, neg.fromXmlError().find("MDS"));
    EXPECT_EQ(-1, neg.fromXml(nullptr));
}

TEST(MdsStorePlan, NotifyTexts)
{
    CFLDevDMSCFGNotifyRequest n;
    strcpy(n.ip, "10.1.1.1");
    n.port = 8000;
    n.count = 1;
    n.items.resize(1);
    n.items[0].dbid = 4;
    ASSERT_EQ(0, n.toXml());
    EXPECT_EQ(kListDecl + "<xml>\n  <other ip=\"10.1.1.1\" port=\"8000\" />\n  <MDS count=\"1\">\n"
                          "    <MDSList dbid=\"4\" devid=\"\" mdsip=\"\" mdsport=\"0\" username=\"\" password=\"\" />\n"
                          "  </MDS>\n</xml>\n",
              n.xmlText);

    // Without "other" the address stays and the list is still read.
    CFLDevDMSCFGNotifyRequest in;
    strcpy(in.ip, "keep");
    std::string noOther =
        "<xml><MDS count=\"2\"><MDSList dbid=\"7\" devid=\"a\" mdsip=\"b\" mdsport=\"1\" username=\"c\" "
        "password=\"d\"/></MDS></xml>";
    ASSERT_EQ(0, in.fromXml(noOther.c_str(), int(noOther.size())));
    EXPECT_STREQ("keep", in.ip);
    EXPECT_EQ(2, in.count);
    ASSERT_EQ(1u, in.items.size());
    EXPECT_EQ(7u, in.items[0].dbid);

    // A record without "redundancy" stops the reading after the ones before it.
    std::string rec =
        "dbid=\"1\" devid=\"d\" channelid=\"c\" enable=\"1\" startHour=\"2\" startMins=\"3\" startSec=\"4\" "
        "endHour=\"5\" endMins=\"6\" endSec=\"7\" week=\"1111100\" assiststream=\"8\" prerectime=\"9\"";
    std::string store = "<xml><other devid=\"dv\" channelid=\"ch\"/><STORE count=\"2\"><StoreList " + rec +
                        " redundancy=\"10\"/><StoreList " + rec + "/></STORE></xml>";
    CFLIscsiStorePlanNotifyRequest plan;
    EXPECT_EQ(-1, plan.fromXml(store.c_str(), int(store.size())));
    EXPECT_STREQ("dv", plan.devid);
    EXPECT_STREQ("ch", plan.channelid);
    ASSERT_EQ(1u, plan.items.size());
    EXPECT_STREQ("1111100", plan.items[0].week);
    EXPECT_EQ(10u, plan.items[0].redundancy);
    EXPECT_EQ(9u, plan.items[0].prerectime);

    std::string storeText = "<STORE count=\"1\"><StoreList " + rec + "/></STORE>";
    CFLGetIscsiStorePlanResponse r;
    EXPECT_EQ(-1, r.fromXml(storeText.c_str(), int(storeText.size())));
    EXPECT_NE(std::string::npos, r.fromXmlError().find("redundancy"));

    // The store plan text written and read back.
    CFLIscsiStorePlanNotifyRequest out;
    strcpy(out.devid, "dv");
    out.count = 1;
    out.items.push_back(plan.items[0]);
    ASSERT_EQ(0, out.toXml());
    CFLIscsiStorePlanNotifyRequest back;
    ASSERT_EQ(0, back.fromXml(out.xmlText.c_str(), out.xmlTextLength));
    ASSERT_EQ(1u, back.items.size());
    EXPECT_EQ(0, memcmp(&plan.items[0], &back.items[0], sizeof(StorePlanItem)));
}

TEST(MdsStorePlan, RoundTrips)
{
    {
        CFLDevDMSCFGNotifyResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLIscsiStorePlanNotifyResponse m;
        sstest::roundTrip(m);
    }
    CFLGetDevMdsCfgRequest q;
    q.setUseless("u7");
    q.setSequence(5);
    ASSERT_EQ(0, q.encode());
    std::string bytes = cutest::wire(q);
    int rc = 0;
    CFLMessage* m = cutest::receive(bytes, rc);
    ASSERT_TRUE(dynamic_cast<CFLGetDevMdsCfgRequest*>(m));
    EXPECT_STREQ("u7", m->useless());
    EXPECT_EQ(5u, m->sequence());
    m->release();
}
