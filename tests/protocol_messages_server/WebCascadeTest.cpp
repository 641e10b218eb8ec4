// Web cascade requests and the patrol refresh; cards, users, safe login,
// record status of camera lists; user status, video sharing and oil fields:
// URIs, form content type and bodies written out by hand, the answer's
// result text, owned bodies, and round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLAllCardInfo.h"
#include "protocol/messages/CFLAllUserExtInfo.h"
#include "protocol/messages/CFLCUGetRecordStatusPlus.h"
#include "protocol/messages/CFLCUUserStat.h"
#include "protocol/messages/CFLCU_VideoShare.h"
#include "protocol/messages/CFLFunGetRecordStatusPlus.h"
#include "protocol/messages/CFLOilFieldInfo.h"
#include "protocol/messages/CFLSafeLogin.h"
#include "protocol/messages/CFLWebAddALLOrganization.h"
#include "protocol/messages/CFLWebAddAllDevice.h"
#include "protocol/messages/CFLWebAddAllLinkedDevice.h"
#include "protocol/messages/CFLWebAddDevice.h"
#include "protocol/messages/CFLWebAddLinkedDevice.h"
#include "protocol/messages/CFLWebAddOrganization.h"
#include "protocol/messages/CFLWebChangeChnOwer.h"
#include "protocol/messages/CFLWebDeleteDevice.h"
#include "protocol/messages/CFLWebDeleteLinkedDevice.h"
#include "protocol/messages/CFLWebDeleteOrganization.h"
#include "protocol/messages/CFLWebLinkedResource.h"
#include "protocol/messages/CFLWebModifyDevice.h"
#include "protocol/messages/CFLWebModifyLinkedDevice.h"
#include "protocol/messages/CFLWebModifyOrganization.h"
#include "protocol/messages/CFLWebPatrolMsgUpdate.h"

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

template <class M>
std::string body(M& m)
{
    return cutest::bodyOf(msgkit::encoded(m));
}

} // namespace

TEST(WebCascade, Requests)
{
    CFLWebDeleteOrganizationRequest delOrg;
    delOrg.sessionId = 4;
    delOrg.domainId = 2;
    strcpy(delOrg.orgCode, "001");
    EXPECT_EQ("POST http://127.0.0.1/admin/cascade_deleteOrg.action HTTP/1.1\r\nContent-Length: 34\r\n"
              "Content-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n"
              "CFL_Asynch:operation=deleteOrganization&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n"
              "sessionId=4&domainId=2&orgCode=001",
              msgkit::encoded(delOrg));
    CFLWebDeleteDeviceRequest delDev;
    strcpy(delDev.deviceCode, "d");
    EXPECT_EQ("domainId=0&sessionId=0&deviceCode=d", body(delDev));
    CFLWebChangeChnOwerRequest chn;
    chn.domainId = 7;
    strcpy(chn.channelId, "c$1");
    EXPECT_EQ("domainId=7&sessionId=0&channelId=c$1", body(chn));

    CFLWebAddOrganizationRequest org;
    org.domainId = 1;
    org.sessionId = 2;
    org.setData("<org a=\"1&2\"/>", 14);
    ASSERT_EQ(0, org.buildBody());
    EXPECT_EQ(std::string("domainId=1&sessionId=2&xmlInfo=<org a=\"1&2\"/>"),
              std::string(org.getBody(), org.getBodyLength()));
    std::string w = msgkit::encoded(org);
    EXPECT_EQ(0u, w.find("POST http://127.0.0.1/admin/cascade_addOrg.action HTTP/1.1\r\n"));
    CFLWebAddDeviceRequest dev;
    strcpy(dev.orgCode, "o");
    ASSERT_EQ(0, dev.buildBody());
    EXPECT_EQ(std::string("domainId=0&sessionId=0&orgCode=o&xmlInfo="), dev.getBody());

    CFLWebPatrolMsgUpdateRequest patrol;
    patrol.type = -1;
    patrol.act = 2;
    std::string pw = msgkit::encoded(patrol);
    EXPECT_EQ(0u, pw.find("POST http://127.0.0.1:9000/customize-patrol/reflash.action?type=-1&act=2 HTTP/1.1\r\n"));
    EXPECT_EQ("", cutest::bodyOf(pw));

    CFLWebLinkedResourceRequest linked;
    EXPECT_EQ(0u,
              msgkit::encoded(linked).find("POST http://127.0.0.1/admin/cascade_linkedResource.action HTTP/1.1\r\n"));

    // A server address with a line break does not reach the start line.
    CFLWebDeleteDeviceRequest bad;
    bad.setServer("10.0.0.1\r\nX: y", 80);
    if (bad.encode() == 0) {
        EXPECT_EQ(std::string::npos, cutest::wire(bad).find("\r\nX: y"));
    }
}

// Every data-body request: its path after the address, and the body that
// buildBody makes (with "orgCode" on the kinds that carry it).
struct DataBodyCase {
    const char* operation;
    const char* path;
    bool orgCode;
    std::string (*run)(std::string& body);
};

template <class R>
std::string dataBodyWire(std::string& built)
{
    R r;
    r.domainId = 5;
    r.sessionId = 7;
    strcpy(r.orgCode, "001");
    r.setData("<a b=\"1&2\"/>", 12);
    EXPECT_EQ(0, r.buildBody());
    built.assign(r.getBody(), r.getBodyLength());
    return msgkit::encoded(r);
}

TEST(WebCascade, EveryDataBodyRequestHasItsPathAndBody)
{
    const DataBodyCase cases[] = {
        {"addAllOrganization", "/admin/cascade_addAllOrg.action", false,
         dataBodyWire<CFLWebAddALLOrganizationRequest>},
        {"addOrganization", "/admin/cascade_addOrg.action", false, dataBodyWire<CFLWebAddOrganizationRequest>},
        {"addAllDevice", "/admin/cascade_addAllDev.action", false, dataBodyWire<CFLWebAddAllDeviceRequest>},
        {"addDevice", "/admin/cascade_addDev.action", true, dataBodyWire<CFLWebAddDeviceRequest>},
        {"modifyOrganization", "/admin/cascade_modifyOrg.action", false, dataBodyWire<CFLWebModifyOrganizationRequest>},
        {"modifyDevice", "/admin/cascade_modifyDev.action", true, dataBodyWire<CFLWebModifyDeviceRequest>},
        {"webAddAllLinkedDev", "/admin/cascade_addAllLinkedDev.action", false,
         dataBodyWire<CFLWebAddAllLinkedDeviceRequest>},
        {"webAddLinkedDev", "/admin/cascade_addLinkedDev.action", true, dataBodyWire<CFLWebAddLinkedDeviceRequest>},
        {"webModifyLinkedDev", "/admin/cascade_modifyLinkedDev.action", true,
         dataBodyWire<CFLWebModifyLinkedDeviceRequest>},
        {"webDeleteLinkedDev", "/admin/cascade_deleteLinkedDev.action", true,
         dataBodyWire<CFLWebDeleteLinkedDeviceRequest>},
    };
    for (const DataBodyCase& c : cases) {
        std::string built;
        const std::string wire = c.run(built);
        EXPECT_EQ(std::string("POST http://127.0.0.1") + c.path +
                      " HTTP/1.1\r\nContent-Length: 0\r\n"
                      "Content-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n"
                      "CFL_Asynch:operation=" +
                      c.operation + "&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n",
                  wire)
            << c.operation;
        EXPECT_EQ(std::string(c.orgCode ? "domainId=5&sessionId=7&orgCode=001&xmlInfo=<a b=\"1&2\"/>"
                                        : "domainId=5&sessionId=7&xmlInfo=<a b=\"1&2\"/>"),
                  built)
            << c.operation;
    }
    // The refresh sends an empty body whatever the buffer held.
    CFLWebPatrolMsgUpdateRequest patrol;
    strcpy(patrol.bodyBuffer(), "left=over");
    patrol.type = 1;
    patrol.act = 2;
    const std::string pw = msgkit::encoded(patrol);
    EXPECT_EQ(0u, pw.find("POST http://127.0.0.1:9000/customize-patrol/reflash.action?type=1&act=2 HTTP/1.1\r\n"
                          "Content-Length: 0\r\n"));
    EXPECT_EQ("", cutest::bodyOf(pw));
}

TEST(WebCascade, Answers)
{
    CFLWebAddOrganizationResponse r;
    ASSERT_LT(0, decodeBytes(r, cutest::response("addOrganization", "success and then a long text", "text/html")));
    EXPECT_STREQ("success and the", r.result);
    EXPECT_EQ(-1, received(cutest::response("deleteDevice", "ok", "text/html", 20)));
    EXPECT_EQ(1, received(cutest::response("cuPatrolMsgUpdate", "", nullptr)));
    EXPECT_EQ(1, received(cutest::request("addAllDevice", "domainId=1&xmlInfo=<a/>", "text/html")));
}

TEST(WebCascade, CardsUsersAndRecordStatus)
{
    CFLAllCardInfoRequest cards;
    std::string cw = msgkit::encoded(cards);
    EXPECT_NE(std::string::npos, cw.find("Content-Length: 0\r\nContent-Type: application/octet-stream\r\n"));
    EXPECT_EQ("", cutest::bodyOf(cw));
    CFLAllUserExtInfoRequest users;
    EXPECT_EQ("", body(users));
    EXPECT_EQ(-2, received(cutest::response("allCardInfo", "<a>", "text/xml", 100)));

    CFLSafeLoginRequest login;
    strcpy(login.username, "u");
    EXPECT_EQ("username=u&digest=", body(login));
    CFLSafeLoginResponse lr;
    ASSERT_LT(0, decodeBytes(lr, cutest::response("SafeLogin", "<body><random>r</random><id>-4</id></body>")));
    EXPECT_STREQ("r", lr.random);
    EXPECT_EQ(-4, lr.id);

    CFLCUGetRecordStatusPlusRequest plus;
    plus.type = 1;
    strcpy(plus.day, "20261228");
    plus.count = 2;
    plus.cameras = {"c1", "c2"};
    ASSERT_EQ(0, plus.buildBody());
    const std::string doc = msgkit::kXmlDecl + "<Record type=\"1\" day=\"20261228\" count=\"2\">\n"
                                               "  <list camaraID=\"c1\" />\n  <list camaraID=\"c2\" />\n</Record>\n";
    EXPECT_EQ(doc, std::string(plus.getBody(), plus.getBodyLength()));
    CFLFunGetRecordStatusPlusRequest back;
    back.cameras = {"old"};
    ASSERT_EQ(0, back.parseBody(doc.c_str()));
    EXPECT_EQ((std::vector<std::string>{"old", "c1", "c2"}), back.cameras);
    EXPECT_STREQ("20261228", back.day);
    ASSERT_EQ(0, back.parseBody("<Record type=\"-1\" day=\"2026-12-28\" count=\"0\"/>"));
    EXPECT_STREQ("2026-12-2", back.day);
    EXPECT_EQ(4294967295u, back.type);
    EXPECT_EQ(-1, back.parseBody("<other/>"));
    EXPECT_NE(std::string::npos, msgkit::encoded(plus).find("Content-Type: text/xml\r\n"));
    EXPECT_EQ(1, received(cutest::response("cuGetRecordStatusPlus", "<body/>")));
    EXPECT_EQ(-1, received(cutest::response("funGetRecordStatusPlus", "<nobody/>")));

    CFLCUUserStatRequest stat;
    stat.status = 7;
    EXPECT_EQ("status=7", body(stat));
    CFLCUUserStatRequest statIn;
    ASSERT_LT(0, decodeBytes(statIn, cutest::request("userStat", "  status  =  9 ")));
    EXPECT_EQ(9u, statIn.status);
    CFLOilFieldInfoRequest oil;
    strcpy(oil._oilCode, "o1");
    EXPECT_EQ("_oilCode=o1&_ip=", body(oil));
    CFLCU_VideoShareRequest share;
    share._operateCode = -2;
    EXPECT_EQ("_operateCode=-2&_fromCameraID=&_toCameraID=&_rtspUrl=&_shareCameraID=", body(share));
    CFLCU_VideoShareResponse shareAnswer;
    strcpy(shareAnswer._fromCameraID, "f");
    std::string sw = msgkit::encoded(shareAnswer);
    EXPECT_EQ("_fromCameraID=f&_toCameraID=", cutest::bodyOf(sw));
    EXPECT_NE(std::string::npos, sw.find("Content-Type: application/octet-stream\r\n"));
}

TEST(WebCascade, RoundTrips)
{
    {
        CFLSafeLoginRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLSafeLoginResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUGetRecordStatusPlusResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFunGetRecordStatusPlusResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUUserStatRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUUserStatResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCU_VideoShareRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCU_VideoShareResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLOilFieldInfoRequest m;
        sstest::roundTrip(m);
    }
}
