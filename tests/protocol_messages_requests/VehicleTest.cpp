// Traffic, OSD, short-message, picture-record and car-park messages: the
// request bodies written out by hand, values that would change the body
// refused, and the server's traffic reports read back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/messages/CFLCUSmsOsd.h"
#include "protocol/messages/CFLCuQueryLotPoints.h"
#include "protocol/messages/CFLTrafficMsg.h"
#include "protocol/messages/CFLUploadPicture.h"

TEST(Vehicle, TrafficBodies)
{
    CFLTrafficMsgRequest gps;
    gps.type = 200;
    const std::string data = std::string("BUS7,31.2&fix=1") + '\0' + "tail";
    gps.setData(data.data(), data.size());
    EXPECT_EQ(15u, gps.count);
    EXPECT_EQ("type=200&count=15&data=BUS7,31.2&fix=1", gps.buildBody());
    // The header only: the body travels apart, under the request's own URI.
    EXPECT_EQ(cutest::request("TrafficMsg", "", nullptr, 0), msgkit::encoded(gps));

    struct Case {
        std::string body;
        uint32_t type;
        uint32_t count;
        std::string data;
    } cases[] = {
        {"type=2&count=3&data=4G:12MB&roaming=0", 2, 3, "4G:12MB&roaming=0"},
        {"data=x=y&type=9", 0, 0, "x=y&type=9"},
        {"type=1&count=4", 1, 4, ""},
    };
    for (const Case& c : cases) {
        CFLTrafficMsgRequest in;
        ASSERT_EQ(0, in.parseBody(c.body.data(), int(c.body.size()))) << c.body;
        EXPECT_EQ(c.type, in.type) << c.body;
        EXPECT_EQ(c.count, in.count) << c.body;
        EXPECT_EQ(c.data, in.getData()) << c.body;
    }
    CFLTrafficMsgRequest none;
    EXPECT_EQ(-1, none.parseBody(nullptr, 0));
}

TEST(Vehicle, UploadResultOfTheServer)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(
        cutest::request(
            "CFL_CU_TRAFFICMSG",
            "code=65535&fromtype=3&totype=7&param1=18446744073709551615&param2=22&param3=33&msg1=BUS7&msg2=5"),
        rc);
    ASSERT_NE(nullptr, m);
    auto* r = dynamic_cast<CFLCUTrafficMessageRequest*>(m);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(-1, r->code);
    EXPECT_EQ(3, r->fromtype);
    EXPECT_EQ(7, r->totype);
    EXPECT_EQ(UINT64_MAX, r->param1);
    EXPECT_EQ(22u, r->param2);
    EXPECT_EQ(33u, r->param3);
    EXPECT_STREQ("BUS7", r->msg1);
    EXPECT_STREQ("5", r->msg2);
    m->release();
}

TEST(Vehicle, OsdAndShortMessageBodies)
{
    CFLCUOSDOperationRequest osd;
    osd.type = 1;
    osd.tgID = -1;
    osd.name = "Welcome";
    osd.msgtype = 2;
    osd.content = "Next stop";
    EXPECT_EQ(cutest::request("CU_OSD_Operation", "type=1&tgID=-1&name=Welcome&msgtype=2&content=Next stop&memo="),
              msgkit::encoded(osd));

    CFLCUQuerySMSRequest history;
    history.type = -1;
    history.begintime = 1700000000;
    history.endtime = 0xFFFFFFFFFFFFFFFFull;
    strcpy(history.deviceCode, "BUS7");
    EXPECT_EQ(
        cutest::request("CU_Query_SMS", "type=-1&begintime=1700000000&endtime=18446744073709551615&deviceCode=BUS7"),
        msgkit::encoded(history));

    CFLCUSaveSMSRequest sms;
    sms.userId = 9;
    sms.msgtype = 2;
    sms.content = "late";
    sms.phone = "555";
    sms.time = 4294967295u;
    EXPECT_EQ(cutest::request("CU_SaveSMS", "id=0&userId=9&msgtype=2&content=late&deviceCode=&devName=&phone=555"
                                            "&time=4294967295&IsSucceed=0&IsDelivery=0"),
              msgkit::encoded(sms));

    for (const char* bad : {"a&b", "&", "a=b\n&"}) {
        CFLCUSaveSMSRequest s;
        s.content = bad;
        EXPECT_EQ(-1, s.encode()) << bad;
        CFLCUOSDOperationRequest o;
        o.memo = bad;
        EXPECT_EQ(-1, o.encode()) << bad;
    }
}

TEST(Vehicle, PictureRecordAndCarParkPoints)
{
    CFLUploadPictureRequest pic;
    strcpy(pic.deviceId, "BUS7");
    strcpy(pic.deviceName, "Bus 7");
    pic.unit_seq = 0;
    pic.chn_seq = 2;
    strcpy(pic.chnName, "Rear");
    pic.operateTime = 4294967301ull;
    pic.opratorId = 4001;
    strcpy(pic.opratorName, "admin");
    strcpy(pic.picUrl, "ftp://p/1.jpg");
    EXPECT_EQ(cutest::request("UploadPicture", "deviceId=BUS7&deviceName=Bus 7&unit_seq=0&chn_seq=2&chnName=Rear"
                                               "&operateTime=4294967301&opratorId=4001&opratorName=admin"
                                               "&operateReason=&alarmCode=&remark=&picUrl=ftp://p/1.jpg"),
              msgkit::encoded(pic));

    // An address with a query string goes as it stands and is read back whole; only '&' is refused.
    strcpy(pic.picUrl, "http://10.0.0.5/pic.jpg?id=881&");
    EXPECT_NE(0, pic.encode());
    strcpy(pic.picUrl, "http://10.0.0.5/pic.jpg?id=881");
    strcpy(pic.remark, "gate\r\nleft=1");
    const std::string query = cutest::request(
        "UploadPicture", "deviceId=BUS7&deviceName=Bus 7&unit_seq=0&chn_seq=2&chnName=Rear&operateTime=4294967301"
                         "&opratorId=4001&opratorName=admin&operateReason=&alarmCode=&remark=gate\r\nleft=1"
                         "&picUrl=http://10.0.0.5/pic.jpg?id=881");
    EXPECT_EQ(query, msgkit::encoded(pic));
    int rc = 0;
    CFLMessage* m = cutest::receive(query, rc);
    auto* back = dynamic_cast<CFLUploadPictureRequest*>(m);
    ASSERT_NE(nullptr, back);
    EXPECT_STREQ("http://10.0.0.5/pic.jpg?id=881", back->picUrl);
    EXPECT_STREQ("gate\r\nleft=1", back->remark);
    m->release();

    m = cutest::receive(
        cutest::response("UploadPicture",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <dbId>PIC-881</dbId>\n"
                         "</body>\n"),
        rc);
    ASSERT_NE(nullptr, m);
    auto* stored = dynamic_cast<CFLUploadPictureResponse*>(m);
    ASSERT_NE(nullptr, stored);
    EXPECT_STREQ("PIC-881", stored->dbId);
    m->release();

    CFLCuQueryLotPointsRequest lots;
    lots.setServer("", 0);
    lots.setSession(1);
    lots.setSequence(9);
    lots.setUnit(7);
    ASSERT_EQ(0, lots.encode());
    EXPECT_EQ(0u, cutest::wire(lots).find("POST http://:0/cuQueryLogPoints HTTP/1.1\r\n"));
}
