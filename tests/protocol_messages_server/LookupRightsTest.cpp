// Operation reports and organisation changes, channel rights, batch device
// status, TV-wall configuration and tasks, redirect server lists, alarm-record
// extensions, redirects, door rules, menu rights, device resets and device
// lookups: bodies written out by hand, documents read back, and round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLAlarmRecordExtend.h"
#include "protocol/messages/CFLCUBatchGetStatus.h"
#include "protocol/messages/CFLCUDeviceModifyMessage.h"
#include "protocol/messages/CFLCUGetDeviceByChannelID.h"
#include "protocol/messages/CFLCUGetManuFacByID.h"
#include "protocol/messages/CFLCUGetMenuRight.h"
#include "protocol/messages/CFLCUGetOrgByID.h"
#include "protocol/messages/CFLCUOperationReport.h"
#include "protocol/messages/CFLCUOrgMessage.h"
#include "protocol/messages/CFLCUResetDevice.h"
#include "protocol/messages/CFLDoorOvertimeRule.h"
#include "protocol/messages/CFLFunGetServerList.h"
#include "protocol/messages/CFLFunGetTVWallConfig.h"
#include "protocol/messages/CFLFunGetTVWallTaskInfo.h"
#include "protocol/messages/CFLGetChnRight.h"
#include "protocol/messages/CFLIvsAlarmWithPic.h"
#include "protocol/messages/CFLRedirect.h"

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

TEST(LookupRights, RequestBodies)
{
    CFLCUOrgMessageRequest org;
    org.info->id = 3;
    strcpy(org.info->coding, "c1");
    EXPECT_EQ("regionOpt=0&op=0&parentId=0&id=3&name=&type=&encode=&mem=&lastencode=&parentencode=&coding=c1",
              body(org));
    CFLCUOrgMessageRequest orgIn;
    strcpy(orgIn.info->coding, "keep");
    std::string ob = cutest::request("cuOrgMessage", "id=4&coding=c1&name=n");
    ASSERT_LT(0, decodeBytes(orgIn, ob));
    EXPECT_STREQ("keep", orgIn.info->coding);
    EXPECT_EQ(4u, orgIn.info->id);
    ASSERT_LT(0, decodeBytes(orgIn, cutest::request("cuOrgMessage", "codeing=c2")));
    EXPECT_STREQ("c2", orgIn.info->coding);

    struct Case {
        std::string body;
        const char* expect;
    } cases[] = {
        {[] {
             CFLCUOperationReportRequest m;
             strcpy(m.message, "m");
             return body(m);
         }(),
         "userId=0&username=&ip=&logintime=0&optime=0&optype=0&opvalue=0&message=m"},
        {[] {
             CFLGetChnRightRequest m;
             m.userId = 5;
             return body(m);
         }(),
         "type=0&unitId=0&channelno=0&id=&userId=5"},
        {[] {
             CFLRedirectRequest m;
             m.proxyPort = 8000;
             return body(m);
         }(),
         "cameraid=&devip=&devport=0&devtype=0&username=&userpsw=&streamtype=0&regid=&ip=&proxyPort=8000"},
        {[] {
             CFLDoorOvertimeRuleRequest m;
             m.time5 = 5000000000ll;
             return body(m);
         }(),
         "level1=0&level2=0&level3=0&level4=0&level5=0&time1=0&time2=0&time3=0&time4=0&time5=5000000000"},
        {[] {
             CFLCUGetMenuRightRequest m;
             strcpy(m.userId, "u1");
             return body(m);
         }(),
         "userId=u1"},
        {[] {
             CFLCUResetDeviceRequest m;
             m.command = 2;
             return body(m);
         }(),
         "id=&channelno=0&command=2"},
        {[] {
             CFLCUGetManuFacByIDRequest m;
             strcpy(m.id, "d9");
             return body(m);
         }(),
         "id=d9&"},
        {[] {
             CFLAlarmRecordExtendRequest m;
             m.planid = -1;
             return body(m);
         }(),
         "planid=-1&extendtime=0&cameraId=&alarmCode="},
        {[] {
             CFLFunGetServerListRequest m;
             m.type = 4;
             return body(m);
         }(),
         "type=4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expect, c.body);

    CFLRedirectRequest redirect;
    ASSERT_LT(0, decodeBytes(redirect, cutest::request("redirect", "devport=65536&proxyPort=65537&regid=" +
                                                                       std::string(200, 'r'))));
    EXPECT_EQ(0, redirect.devport);
    EXPECT_EQ(1, redirect.proxyPort);
    EXPECT_EQ(127u, strlen(redirect.regid));
    CFLDoorOvertimeRuleRequest door;
    ASSERT_LT(0, decodeBytes(door, cutest::request("doorOvertimeRule", "time1=5000000000&level2=-3")));
    EXPECT_EQ(5000000000ll, door.time1);
    EXPECT_EQ(-3, door.level2);

    CFLCUGetDeviceByChannelIDRequest lookup;
    std::string lw = msgkit::encoded(lookup);
    EXPECT_NE(std::string::npos, lw.find("Content-Length: 0\r\nContent-Type: application/octet-stream\r\n"));
}

TEST(LookupRights, Answers)
{
    CFLGetChnRightResponse right;
    right.statusRight = 1ull << 40;
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <time>0</time>\n  <level>0</level>\n"
                                 "  <statusRight>1099511627776</statusRight>\n  <useless></useless>\n</body>\n",
              body(right));
    CFLCUGetMenuRightResponse menu;
    menu.types = {3, -1};
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<type>3</type>\n\t<type>-1</type>\n</body>\n",
              body(menu));
    CFLCUGetMenuRightResponse menuBack;
    ASSERT_LT(0, decodeBytes(menuBack, cutest::response("getMenuRight", body(menu))));
    EXPECT_EQ((std::vector<int32_t>{3, -1}), menuBack.types);
    ASSERT_LT(0, decodeBytes(menuBack, cutest::response("getMenuRight", "<body/>")));
    EXPECT_TRUE(menuBack.types.empty());
    // Not XML: an empty list, and the answer still decodes.
    menuBack.types = {5};
    ASSERT_LT(0, decodeBytes(menuBack, cutest::response("getMenuRight", "<body><type>1")));
    EXPECT_TRUE(menuBack.types.empty());
    ASSERT_LT(0, decodeBytes(menuBack, cutest::response("getMenuRight", "<body><type>x</type><type>9</type></body>")));
    EXPECT_EQ((std::vector<int32_t>{0, 9}), menuBack.types);

    struct Case {
        const char* op;
        const char* body;
        int rc;
    } cases[] = {
        {"getChnRight", "<body><time>1</time></body>", -1},
        {"getChnRight", "<body><statusRight>5</statusRight></body>", 1},
        {"cuResetDevice", "<body/>", 1},
        {"cuResetDevice", "<nobody/>", -1},
        {"cuResetDevice", "", -1},
        {"redirect", "<body/>", -1},
        {"cuOperationReport", "<body><useless/></body>", 1},
        {"cuOrgMessage", "<body/>", -1},
        {"cuGetManuFacByID", "<body><devid>d</devid></body>", 1},
        {"cuGetManuFacByID", "", -1},
        {"getTVWallConfigInfoVMS", "<body/>", -1},
        {"AlarmRecordExtend", "<body><planid>-2</planid></body>", 1},
        {"doorOvertimeRule", "", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rc, received(cutest::response(c.op, c.body))) << c.op << " " << c.body;
    EXPECT_EQ(-2, received(cutest::response("batchGetStatus", "count=1", "text/xml", 100)));
    EXPECT_EQ(-2, received(cutest::response("GetRedirectServerList", "<x", "text/xml", 100)));
}

TEST(LookupRights, Documents)
{
    CFLFunGetServerListResponse list;
    const std::string doc =
        "<DMSList><DMS><Id>d1</Id><TcpListenInfo>10.0.0.1:9000|:5|10.0.0.2:0|10.0.0.3:9001</TcpListenInfo></DMS>"
        "<DMS><Id>d2</Id><TcpListenInfo>h:1</TcpListenInfo></DMS></DMSList>";
    ASSERT_EQ(0, list.parseBody(doc.c_str(), int(doc.size()), 4));
    ASSERT_EQ(2u, list.servers.size());
    ASSERT_EQ(2u, list.servers["d1"].size());
    EXPECT_STREQ("10.0.0.3", list.servers["d1"][1].host);
    EXPECT_EQ(9001, list.servers["d1"][1].port);
    EXPECT_EQ(1, list.servers["d2"][0].port);
    EXPECT_EQ(-1, list.parseBody(doc.c_str(), int(doc.size()), 99));
    EXPECT_EQ(-2, list.parseBody(doc.c_str(), int(doc.size()), 3));
    EXPECT_EQ(-2, list.parseBody("<DMSList/>", 10, 4));
    EXPECT_EQ(-1, list.parseBody(nullptr, 0, 4));

    CFLCUGetDeviceByChannelIDResponse status;
    const std::string st = "<DevStatus><item Id=\"d1\" Status=\"1\"/><item Id=\"d1\" Status=\"3\"/><item Id=\"d2\" "
                           "Status=\"-1\"/></DevStatus>";
    ASSERT_EQ(0, status.parseBody(st.c_str(), int(st.size()), false));
    ASSERT_EQ(2u, status.statuses.size());
    EXPECT_EQ(3, status.statuses["d1"]);
    EXPECT_EQ(-1, status.statuses["d2"]);
    EXPECT_EQ(-2, status.parseBody("<Other/>", 8, false));
    EXPECT_EQ(0, status.parseBody("<Other/>", 8, true));
    EXPECT_EQ(-1, status.parseBody("x", -1, false));

    CFLCUBatchGetStatusRequest batch;
    batch.setData("<DevStatus/>", 12);
    ASSERT_EQ(0, batch.buildBody());
    EXPECT_EQ(std::string("count=12&data=<DevStatus/>"), std::string(batch.getBody(), batch.getBodyLength()));
    EXPECT_EQ(0u, msgkit::encoded(batch).find("POST http://127.0.0.1:9000/batchGetStatus HTTP/1.1\r\n"));
    CFLCUBatchGetStatusResponse answer;
    const char* text = "count=5&data=a&b=c";
    ASSERT_EQ(0, answer.parseBody(text, int(strlen(text))));
    EXPECT_EQ(5u, answer.getCount());
    EXPECT_STREQ("a&b=c", answer.getData());
    CFLFunGetTVWallConfigRequest wall;
    EXPECT_EQ(0u, msgkit::encoded(wall).find("POST  HTTP/1.1\r\n"));

    CFLFunGetTVWallTaskInfoResponse task;
    const char* tt = "count=99&data=<task/>";
    ASSERT_EQ(0, task.parseBody(uint32_t(strlen(tt)), tt));
    EXPECT_EQ(7u, task.count);
    EXPECT_STREQ("<task/>", task.getData());
    // No copy of the body is kept, even after one was built.
    EXPECT_EQ(nullptr, task.getBody());
    EXPECT_EQ(0, task.getBodyLength());
    task.setData(3, "abc");
    ASSERT_EQ(0, task.buildBody());
    ASSERT_NE(nullptr, task.getBody());
    ASSERT_EQ(0, task.parseBody(uint32_t(strlen(tt)), tt));
    EXPECT_EQ(nullptr, task.getBody());
    // The plain task answer keeps its copy.
    CFLCUGetTVWallTaskInfoResponse kept;
    ASSERT_EQ(0, kept.parseBody(uint32_t(strlen(tt)), tt));
    EXPECT_EQ(99u, kept.count);
    EXPECT_EQ(std::string(tt), std::string(kept.getBody(), strlen(tt)));
}

TEST(LookupRights, RoundTrips)
{
    {
        CFLCUOperationReportRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUOperationReportResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUOrgMessageResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLGetChnRightRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLGetChnRightResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFunGetTVWallConfigResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFunGetServerListRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLAlarmRecordExtendRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLAlarmRecordExtendResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFunGetTVWallTaskInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLRedirectRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLRedirectResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDoorOvertimeRuleRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUGetMenuRightRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUResetDeviceRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUResetDeviceResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUGetManuFacByIDRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUGetManuFacByIDResponse m;
        sstest::roundTrip(m);
    }
}

TEST(LookupRights, AlarmWithPictureBody)
{
    CFLIvsAlarmWithPicRequest out;
    out.type = 3;
    strcpy(out.id, "dev");
    out.alarmSeq = 9;
    out.setData("ab", 2);
    out.setPicData("\xff\x00\x01", 3);
    ASSERT_EQ(0, out.buildBody());
    EXPECT_EQ(
        std::string("type=3&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=dev&ip=&alarmSeq=9&count=4&"
                    "data=YWI=&picDataLen=4&picData=-wAB"),
        std::string(out.getBody(), out.getBodyLength()));
    EXPECT_EQ(4u, out.getDataLength());

    CFLIvsAlarmWithPicRequest in;
    ASSERT_EQ(0, in.parseBody(out.getBody(), out.getBodyLength()));
    EXPECT_EQ(3u, in.type);
    EXPECT_STREQ("dev", in.id);
    EXPECT_EQ(9u, in.alarmSeq);
    ASSERT_EQ(2u, in.getDataLength());
    EXPECT_EQ(std::string("ab"), std::string(in.getData(), 2));
    ASSERT_EQ(3u, in.getPicDataLength());
    EXPECT_EQ(std::string("\xff\x00\x01", 3), std::string(in.getPicData(), 3));

    // A block whose length is no multiple of 4 decodes to nothing; a zero count skips it.
    CFLIvsAlarmWithPicRequest odd;
    const char* text = "count=3&data=YWI&picDataLen=0&picData=YWI=";
    ASSERT_EQ(0, odd.parseBody(text, uint32_t(strlen(text))));
    EXPECT_EQ(0u, odd.getDataLength());
    EXPECT_EQ(0u, odd.getPicDataLength());
    EXPECT_EQ(-1, odd.parseBody(nullptr, 4));
    EXPECT_EQ(-1, received(cutest::response("cuIVSAlarmWithPic", "ab", nullptr, 10)));
    EXPECT_EQ(-2, received(cutest::request("cuIVSAlarmWithPic", "ab", "application/octet-stream", 10)));
}

TEST(LookupRights, DepartmentByCode)
{
    CFLCUGetOrgByIDRequest out;
    strcpy(out.encodeCode, "001");
    VrpiEntry a;
    a.sequence = 1;
    a.value0 = 2;
    a.value1 = 3;
    a.value3 = 4;
    a.value4 = 5;
    VrpiEntry b;
    b.sequence = 6;
    b.value0 = 7;
    b.value1 = 8;
    b.value3 = 9;
    b.value4 = 10;
    out.appendVrpiEntry(a);
    out.appendVrpiEntry(b);
    EXPECT_EQ("encode=001&root_encode=&vrpi=1|2|3|4|5|,6|7|8|9|10|,", body(out));
    EXPECT_NE(std::string::npos, msgkit::encoded(out).find("unit=OP_CLIENT"));

    CFLCUGetOrgByIDRequest in;
    ASSERT_LT(0, decodeBytes(in, cutest::request("cuGetOrgByID", "vrpi=1|2|3|4|5|,6|7|8|9|10|,11|12|&encode=x")));
    ASSERT_EQ(2u, in.vrpi.size());
    EXPECT_EQ(6, in.vrpi[1].sequence);
    EXPECT_EQ(10, in.vrpi[1].value4);
    EXPECT_EQ(2, in.vrpi[0].value0);
    EXPECT_STREQ("x", in.encodeCode);

    CFLCUGetOrgByIDResponse answer;
    answer.vrpi = {a, b};
    int n = answer.buildBody("<org a=\"1\"/>");
    EXPECT_EQ("<orgxml>&lt;org a=&quot;1&quot;/&gt;</orgxml>\n<vrpi>1|2|3|4|5|,</vrpi>\n",
              std::string(answer.getBody(), size_t(n)));
    CFLCUGetOrgByIDResponse back;
    ASSERT_EQ(0, back.parseBody(answer.getBody()));
    EXPECT_STREQ("<org a=\"1\"/>", back.getOrgXml());
    ASSERT_EQ(1u, back.vrpi.size());
    EXPECT_EQ(1u, back.sequence());
    EXPECT_EQ(-1, back.parseBody("<orgxml>"));
    EXPECT_EQ(-2, received(cutest::response("cuGetOrgByID", "<orgxml>", "text/xml", 100)));
}

TEST(LookupRights, DeviceChange)
{
    CFLCUDeviceModifyMessageRequest out;
    EXPECT_EQ(-1, out.buildBody());
    out.device.reset(new DeviceModifyInfo);
    strcpy(out.device->id, "d1");
    strcpy(out.device->name, "a&b");
    out.device->port = -1;
    out.device->devDBId = 4000000000u;
    out.op = 2;
    DeviceModifyChannel c;
    c.channelno = 1;
    strcpy(c.title, "t");
    out.channels[1] = c;
    ASSERT_EQ(0, out.buildBody());
    const std::string text(out.getBody(), out.getBodyLength());
    EXPECT_EQ(0u,
              text.find("xml=<device op=\"2\" id=\"d1\" name=\"a&amp;b\" desc=\"\" manufac=\"\" username=\"\" "
                        "password=\"\" ip=\"\" port=\"-1\" type=\"0\" model=\"\" channels=\"0\" alarms=\"0\" "
                        "devDBId=\"4000000000\" status=\"0\" orgCoding=\"\" loginType=\"0\" phyIp=\"\" phyPort=\"0\" "
                        "regId=\"\" serverId=\"0\" assistStream=\"0\" encode=\"\">"));
    EXPECT_NE(std::string::npos,
              text.find("<channel dbid=\"0\" channelid=\"\" title=\"t\" type=\"0\" channelno=\"1\" "));

    CFLCUDeviceModifyMessageRequest in;
    ASSERT_EQ(0, in.parseBody(uint32_t(text.size()), text.c_str()));
    ASSERT_TRUE(in.device);
    EXPECT_STREQ("a&b", in.device->name);
    EXPECT_EQ(-1, in.device->port);
    EXPECT_EQ(4000000000u, in.device->devDBId);
    EXPECT_EQ(2u, in.op);
    ASSERT_EQ(1u, in.channels.count(1));
    EXPECT_STREQ("t", in.channels[1].title);

    const std::string two =
        "xml=<any><channel channelno=\"5\" title=\"x\"/><channel channelno=\"5\" title=\"y\"/></any>";
    CFLCUDeviceModifyMessageRequest repl;
    ASSERT_EQ(0, repl.parseBody(uint32_t(two.size()), two.c_str()));
    ASSERT_EQ(1u, repl.channels.size());
    EXPECT_STREQ("y", repl.channels[5].title);
    CFLCUDeviceModifyMessageRequest none;
    EXPECT_EQ(-2, none.parseBody(5, "other"));
    EXPECT_EQ(-2, none.parseBody(6, "xml=ab"));
    EXPECT_FALSE(none.device);
    EXPECT_EQ(-1, received(cutest::response("cuDeviceModifyMessage", "<body/>")));
}
