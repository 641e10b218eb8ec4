// Video-alarm queries and confirmation, door counts, power-channel state and
// the traffic-flow subscription: bodies written out by hand, answers read
// from hand-written XML, malformed answers refused, round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLCUAlarmUpdateConfirm.h"
#include "protocol/messages/CFLCUGetSCSChnState.h"
#include "protocol/messages/CFLCUQueryAllAlarm.h"
#include "protocol/messages/CFLCUQueryDoorInAndOut.h"
#include "protocol/messages/CFLSubscribeTrafficFlow.h"

namespace {

template <class M>
std::string body(M& m)
{
    return cutest::bodyOf(msgkit::encoded(m));
}

template <class M>
int decodeBytes(M& m, const std::string& bytes)
{
    return m.decode(bytes.data(), int(bytes.size()));
}

} // namespace

TEST(AlarmQuery, AlarmQueryBodiesKeepTheirKeyOrderAndLeaveOutAnEmptyPlan)
{
    CFLCUQueryAllAlarmRequest all;
    all.filter.userId = 5;
    strcpy(all.devid, "D");
    all.filter.channelno = -1;
    all.filter.startTime = 100;
    all.filter.endtime = 200;
    all.filter.dealState = 5;
    all.filter.channelId_n = "c1,c2";
    all.count = 500;
    EXPECT_EQ("userId=5&devid=D&channelno=-1&startTime=100&endtime=200&alarmLevel=0&source=0&devtype=0&type=0&"
              "channelAlarmType=0&firstNo=0&dealState=5&devId_n=&alarmType_n=&channelAlarmType_n=&handleUser_n=&"
              "dealState_n=&level_n=&channelId_n=c1,c2&orderType=0&structType=0&count=500",
              body(all));

    CFLCUQueryAllAlarmCountRequest count;
    strcpy(count.filter.planname, "night");
    count.filter.source = 1;
    count.filter.devtype = 2;
    EXPECT_EQ("userId=0&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=1&devtype=2&planname=night&"
              "dealState=0&devId_n=&alarmType_n=&channelAlarmType_n=&handleUser_n=&dealState_n=&level_n=&"
              "channelId_n=&orderType=0",
              body(count));
}

TEST(AlarmQuery, ConfirmationDoorAndSubscriptionBodies)
{
    CFLCUAlarmUpdateConfirmRequest confirm;
    strcpy(confirm.deviceId, "dev1");
    confirm.channel = 2;
    confirm.alarmTime = 1700000000000LL;
    strcpy(confirm.message, "checked on site");
    confirm.userId = 11;
    EXPECT_EQ("deviceId=dev1&channel=2&type=0&status=0&alarmLevel=0&alarmTime=1700000000000&confirmTime=0&"
              "message=checked on site&userId=11&alarmId=&alarmNewLevel=0",
              body(confirm));

    CFLCUQueryDoorInAndOutRequest door;
    door.timeBegin = 10;
    door.timeEnd = 20;
    EXPECT_EQ("timeBegin=10&timeEnd=20", body(door));
    strcpy(door.szDepId, "0101");
    EXPECT_EQ("szDepId=0101&timeBegin=10&timeEnd=20", body(door));

    CFLCUGetSCSChnStateRequest scs;
    strcpy(scs.deviceId, "m1");
    strcpy(scs.chnId, "ch3");
    scs.label = 4;
    EXPECT_EQ("deviceId=m1&chnId=ch3&label=4", body(scs));

    CFLSubscribeTrafficFlowRequest sub;
    sub.flag1 = 1;
    EXPECT_EQ("flag1=1&type=0", body(sub));
}

TEST(AlarmQuery, AnswersReadFromHandWrittenXml)
{
    CFLCUQueryDoorInAndOutResponse door;
    ASSERT_LT(0, decodeBytes(door, cutest::response("QueryDoorInAndOut",
                                                    "<body><inDoorCount>12</inDoorCount><outDoorCount>9</outDoorCount>"
                                                    "</body>")));
    EXPECT_EQ(12, door.inDoorCount);
    EXPECT_EQ(9, door.outDoorCount);

    CFLCUGetSCSChnStateResponse scs;
    std::string longDes(300, 'd');
    ASSERT_LT(0, decodeBytes(scs, cutest::response("cuGetSCSChnStatus",
                                                   "<body><res>1</res><chnId>ch3</chnId><devType>6</devType>"
                                                   "<time>2026-12-29 01:00:00</time><var>220.5</var><des>" +
                                                       longDes + "</des></body>")));
    EXPECT_EQ(1, scs.res);
    EXPECT_STREQ("ch3", scs.chnId);
    EXPECT_EQ(6, scs.devType);
    EXPECT_STREQ("2026-12-29 01:00:00", scs.time);
    EXPECT_STREQ("220.5", scs.var);
    EXPECT_EQ(255u, strlen(scs.des));

    // The video-alarm count answer; the alarms answer keeps its binary body for its reader.
    CFLCUQueryAllAlarmCountResponse count;
    ASSERT_LT(0, decodeBytes(count, cutest::response("CU_QueryAllAlarmCount", "<body><count>17</count></body>")));
    EXPECT_EQ(17, count.count);
    CFLCUQueryAllAlarmCountResponse written;
    written.setStatusCode(200);
    written.setReason("OK");
    written.count = 40;
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <count>40</count>\n</body>\n", body(written));
    CFLCUQueryAllAlarmResponse alarms;
    const std::string records(20, '\x01');
    ASSERT_LT(0, decodeBytes(alarms, cutest::response("CU_QueryAllAlarm", records, "application/octet-stream")));
    int length = 0;
    const char* received = alarms.http().body(length);
    ASSERT_EQ(20, length);
    EXPECT_EQ(records, std::string(received, size_t(length)));
}

TEST(AlarmQuery, MalformedAndTruncatedAnswersAreRefused)
{
    const struct {
        const char* what;
        std::string bytes;
        long contentLength;
    } cases[] = {
        {"not xml", "<body><inDoorCount>1</in", -1},
        {"no body element", "<other/>", -1},
        {"shorter than its length", "<body><inDoorCount>1</inDoorCount></body>", 90},
    };
    for (const auto& c : cases) {
        CFLCUQueryDoorInAndOutResponse door;
        EXPECT_GT(0, decodeBytes(door, cutest::response("QueryDoorInAndOut", c.bytes, "text/xml", c.contentLength)))
            << c.what;
    }
}

TEST(AlarmQuery, RoundTrips)
{
    CFLCUQueryAllAlarmRequest a;
    sstest::roundTrip(a);
    CFLCUQueryAllAlarmCountRequest b;
    sstest::roundTrip(b);
    CFLCUAlarmUpdateConfirmRequest c;
    sstest::roundTrip(c);
    CFLCUQueryDoorInAndOutRequest d;
    sstest::roundTrip(d);
    CFLCUQueryDoorInAndOutResponse e;
    sstest::roundTrip(e);
    CFLCUGetSCSChnStateRequest f;
    sstest::roundTrip(f);
    CFLCUGetSCSChnStateResponse g;
    sstest::roundTrip(g);
    CFLSubscribeTrafficFlowRequest h;
    sstest::roundTrip(h);
    CFLCUQueryAllAlarmCountResponse i;
    i.count = 40;
    sstest::roundTrip(i);
}
