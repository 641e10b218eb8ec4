// The web server's data-body requests operation by operation, the alarm
// server's notices and resource requests and the platform flow query: start
// lines and bodies written out by hand, round trips, bad bodies refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/messages/CFLGetResource.h"
#include "protocol/messages/CFLGetServerInfo.h"
#include "protocol/messages/CFLNotifyAlarmSchemeChange.h"
#include "protocol/messages/CFLNotifyAlarmSchemeInfo.h"
#include "protocol/messages/CFLQueryPlatformFlow.h"
#include "protocol/messages/SsWebMessage.h"

TEST(WebDataAlarmNotice, EveryDataBodyRequestOfTheWebServer)
{
    struct Case {
        const char* op;
        const char* path;
        bool orgCode;
    } cases[] = {
        {"addAllOrganization", "/admin/cascade_addAllOrg.action", false},
        {"addOrganization", "/admin/cascade_addOrg.action", false},
        {"addAllDevice", "/admin/cascade_addAllDev.action", false},
        {"addDevice", "/admin/cascade_addDev.action", true},
        {"modifyOrganization", "/admin/cascade_modifyOrg.action", false},
        {"modifyDevice", "/admin/cascade_modifyDev.action", true},
        {"webAddAllLinkedDev", "/admin/cascade_addAllLinkedDev.action", false},
        {"webAddLinkedDev", "/admin/cascade_addLinkedDev.action", true},
        {"webModifyLinkedDev", "/admin/cascade_modifyLinkedDev.action", true},
        {"webDeleteLinkedDev", "/admin/cascade_deleteLinkedDev.action", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        const uint32_t code = CFLOperationCodeOf(c.op);
        CFLMessageRequest* q = CFLCreateRequest(code);
        auto* m = dynamic_cast<SsWebDataRequest*>(q);
        ASSERT_TRUE(m);
        m->domainId = 3;
        m->sessionId = 41;
        strcpy(m->orgCode, "0012");
        m->setData("<Dev id=\"a&b\"/>", 15);
        ASSERT_EQ(0, m->buildBody());
        const std::string want =
            std::string("domainId=3&sessionId=41&") + (c.orgCode ? "orgCode=0012&" : "") + "xmlInfo=<Dev id=\"a&b\"/>";
        EXPECT_EQ(want, std::string(m->getBody(), m->getBodyLength()));
        const std::string head = msgkit::encoded(*m);
        EXPECT_EQ(0u, head.find(std::string("POST http://127.0.0.1") + c.path + " HTTP/1.1\r\n")) << head;
        EXPECT_NE(std::string::npos, head.find("Content-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n"));
        q->release();

        // The web server's reply: its first 15 characters are the result.
        int rc = 0;
        const std::string reply = cutest::response(c.op, "success, stored", "text/html");
        CFLMessage* r = cutest::receive(reply, rc);
        auto* answer = dynamic_cast<SsWebResponse*>(r);
        ASSERT_TRUE(answer);
        EXPECT_EQ(int(reply.size()), rc);
        EXPECT_STREQ("success, stored", answer->result);
        r->release();
        CFLMessage* cut = cutest::receive(cutest::response(c.op, "ok", "text/html", 30), rc);
        EXPECT_EQ(nullptr, cut);
        EXPECT_GT(0, rc);
        if (cut)
            cut->release();
    }
}

TEST(WebDataAlarmNotice, AlarmNoticeAndResourceBodies)
{
    CFLNotifyAlarmSchemeChangeRequest change;
    change.SchemeID = 5000000001LL;
    change.NotifyType = 2;
    change.State = 1;
    EXPECT_EQ("SchemeID=5000000001&NotifyType=2&State=1", cutest::bodyOf(msgkit::encoded(change)));
    CFLNotifyAlarmSchemeInfoRequest info;
    info.SchemeID = 8;
    info.NotifyType = "add";
    EXPECT_EQ("SchemeID=8&NotifyType=add&State=0", cutest::bodyOf(msgkit::encoded(info)));
    CFLGetResourceRequest res;
    res.ResURL = "ftp://10.0.0.2/a.jpg";
    EXPECT_EQ("ResURL=ftp://10.0.0.2/a.jpg", cutest::bodyOf(msgkit::encoded(res)));
    CFLGetServerInfoRequest server;
    server.Type = 4;
    EXPECT_EQ("Type=4", cutest::bodyOf(msgkit::encoded(server)));

    // Received: numbers read up to the first other character, a cut body refused.
    int rc = 0;
    CFLMessage* m =
        cutest::receive(cutest::request("NotifyAlarmSchemeChange", "SchemeID=-7&NotifyType=3x&State=2", nullptr), rc);
    auto* got = dynamic_cast<CFLNotifyAlarmSchemeChangeRequest*>(m);
    ASSERT_TRUE(got);
    EXPECT_EQ(-7, got->SchemeID);
    EXPECT_EQ(3u, got->NotifyType);
    EXPECT_EQ(2u, got->State);
    m->release();
    EXPECT_EQ(nullptr, cutest::receive(cutest::request("NotifyAlarmSchemeInfo", "SchemeID=1", nullptr, 80), rc));
    EXPECT_GT(0, rc);
}

TEST(WebDataAlarmNotice, PlatformFlowAnswer)
{
    CFLQueryPlatformFlowRequest q;
    strcpy(q._orgCode, "001");
    EXPECT_EQ("_orgCode=001", cutest::bodyOf(msgkit::encoded(q)));
    const std::string doc = "<body><_platformName>North</_platformName><_totalWB>1000</_totalWB><_usedWB>250</_usedWB>"
                            "<_totalWay>64</_totalWay><_resultFlag>0</_resultFlag></body>";
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::response("queryPlatformFlow", doc), rc);
    auto* r = dynamic_cast<CFLQueryPlatformFlowResponse*>(m);
    ASSERT_TRUE(r);
    EXPECT_STREQ("North", r->_platformName);
    EXPECT_STREQ("250", r->_usedWB);
    EXPECT_STREQ("64", r->_totalWay);
    m->release();
    EXPECT_EQ(nullptr, cutest::receive(cutest::response("queryPlatformFlow", "<body><_platformName>N"), rc));
}

TEST(WebDataAlarmNotice, RoundTrips)
{
    {
        CFLNotifyAlarmSchemeChangeRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLNotifyAlarmSchemeInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLGetResourceRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLGetServerInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLQueryPlatformFlowRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLQueryPlatformFlowResponse m;
        sstest::roundTrip(m);
    }
}
