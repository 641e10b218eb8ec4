// Checkpoint vehicle and alarm messages; traffic device and survey
// messages: bodies written out by hand, optional and repeated pairs, the
// 64-entry lists, owned data bodies, and round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLAddTFZDevice.h"
#include "protocol/messages/CFLCUCarInfo.h"
#include "protocol/messages/CFLCUDpAlarm.h"
#include "protocol/messages/CFLCUMfAlarm.h"
#include "protocol/messages/CFLCUStopCarInfo.h"
#include "protocol/messages/CFLCUWantedAlarm.h"
#include "protocol/messages/CFLDeleteTfzDevice.h"
#include "protocol/messages/CFLFUNBatchSurvey.h"
#include "protocol/messages/CFLFUNPtsWorkNotify.h"
#include "protocol/messages/CFLFUNRegDevComplete.h"
#include "protocol/messages/CFLFUNSingleSurAdd.h"
#include "protocol/messages/CFLFUNSingleSurMod.h"
#include "protocol/messages/CFLFUNSurveyComplete.h"
#include "protocol/messages/CFLSaveDomainFile.h"
#include "protocol/messages/CFL_FUN_Way.h"
#include "protocol/messages/CFL_NotifyPoliceSurvery.h"
#include "protocol/messages/CPtsRtpToPts.h"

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

TEST(CheckpointSurvey, RequestBodies)
{
    CFLCUCarInfoRequest car;
    strcpy(car.cameraid, "A");
    car.type = 3;
    EXPECT_EQ("POST http://127.0.0.1:9000/cuStartCarInfo HTTP/1.1\r\nContent-Length: 30\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=cuStartCarInfo&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n"
              "cameraid=A&type=3&streamtype=0",
              msgkit::encoded(car));
    strcpy(car.msg1, "x");
    EXPECT_EQ("cameraid=A&type=3&streamtype=0&msg1=x", body(car));

    CFLCUStopCarInfoRequest stop;
    stop.session = 8;
    EXPECT_EQ("session=8&useless=", body(stop));
    CFLCUMfAlarmRequest mf;
    mf.channelno = 2;
    strcpy(mf.message, "m");
    EXPECT_EQ("type=0&status=0&channelno=2&alarmLevel=0&alarmTime=0&devtype=0&id=&mfAlarmMsg1=0&mfAlarmMsg2=0&omtype=0&"
              "message=m",
              body(mf));
    CFLCUDpAlarmRequest dp;
    std::string dpBody = body(dp);
    EXPECT_EQ(0u, dpBody.find(
                      "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&ptsIp=&ptsIpy=&"
                      "carNumColor=0&carColor=0&logo=0&wayNo=0&picGroupStoreID=0&isNeedStore=1&isStored=0&img0Path=&"));
    EXPECT_EQ(dpBody.size() - strlen("_nRtPlate3=0"), dpBody.rfind("_nRtPlate3=0"));
    EXPECT_EQ(dpBody, body(dp));
    CFLCUWantedAlarmRequest wanted;
    wanted.beginDate = 5000000000ull;
    std::string wb = body(wanted);
    EXPECT_NE(std::string::npos, wb.find("&optType=0&beginDate=5000000000&endDate=0&identify=&"));
    EXPECT_EQ(wb.size() - strlen("&picPorty=0&message="), wb.rfind("&picPorty=0&message="));

    struct Case {
        std::string body;
        const char* expect;
    } cases[] = {
        {[] {
             CFLDeleteTfzDeviceRequest m;
             m.id = 7;
             return body(m);
         }(),
         "id=7"},
        {[] {
             CFLFUNPtsWorkNotifyRequest m;
             m.workNotify = 1;
             return body(m);
         }(),
         "workNotify=1&"},
        {[] {
             CFLFUNSurveyCompleteRequest m;
             return body(m);
         }(),
         "surComplete=0&"},
        {[] {
             CFLFUNRegDevCompleteRequest m;
             m.complete = 2;
             return body(m);
         }(),
         "complete=2&"},
        {[] {
             CPtsRtpToPtsReq m;
             m.port = 9;
             strcpy(m.alias, "a");
             return body(m);
         }(),
         "cameraid=&ip=&port=9&alias=a"},
        {[] {
             CFL_FUN_WayRequest m;
             strcpy(m.way, "1,2");
             return body(m);
         }(),
         "id=&channelno=0&way=1,2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expect, c.body);
    CFLFUNSingleSurAddRequest sur;
    sur.endDate = 7;
    std::string sb = body(sur);
    EXPECT_EQ(0u, sb.find("optSurvet=&surveyId=0&optOrg=&captureOrg=&opteUser=&optAlart=0&"));
    EXPECT_NE(std::string::npos, sb.find("&beginDate=0&endDate=7&identify=&"));
    EXPECT_EQ(sb.size() - strlen("&oriUrl="), sb.rfind("&oriUrl="));
}

TEST(CheckpointSurvey, RequestReading)
{
    CFLCUDpAlarmRequest dp;
    ASSERT_LT(0, decodeBytes(dp, cutest::request("cuDpAlarm", "status=300&img2Path=" + std::string(300, 'p'))));
    EXPECT_EQ(1u, dp.isNeedStore);
    EXPECT_EQ(44, dp.status);
    EXPECT_EQ(255u, strlen(dp.img2Path));
    // A path clipped to 255 bytes drops the blanks its cut ends in, in both alarms.
    const std::string blank = "img0Path=" + std::string(253, 'p') + " \tq&img5Path= " + std::string(254, 'r') + " s";
    ASSERT_LT(0, decodeBytes(dp, cutest::request("cuDpAlarm", blank)));
    EXPECT_EQ(std::string(253, 'p'), dp.img0Path);
    EXPECT_EQ(std::string(254, 'r'), dp.img5Path);
    CFLCUWantedAlarmRequest wanted;
    ASSERT_LT(0, decodeBytes(wanted, cutest::request("cuWantedAlarm", blank)));
    EXPECT_EQ(std::string(253, 'p'), wanted.img0Path);
    CFLCUMfAlarmRequest mf;
    ASSERT_LT(0, decodeBytes(mf, cutest::request("cuMfAlarm", "channelno=300&omtype=257")));
    EXPECT_EQ(44, mf.channelno);
    EXPECT_EQ(1, mf.omtype);
    CFLCUCarInfoRequest car;
    ASSERT_LT(0, decodeBytes(car, cutest::request("cuStartCarInfo", "streamtype=2&type=3&msg1=m")));
    EXPECT_EQ(2u, car.streamtype);
    EXPECT_EQ(3u, car.type);
    EXPECT_STREQ("m", car.msg1);

    std::string url(300, 'u');
    CFLFUNSingleSurAddRequest add;
    ASSERT_LT(0, decodeBytes(add, cutest::request("funSingleSurAdd", "oriUrl=" + url)));
    EXPECT_EQ(248u, strlen(add.oriUrl));
    CFLFUNSingleSurModRequest mod;
    ASSERT_LT(0, decodeBytes(mod, cutest::request("funSingleSurMod", "oriUrl=" + url)));
    EXPECT_EQ(300u, strlen(mod.oriUrl));

    CFLAddTFZDeviceRequset dev;
    ASSERT_LT(0, decodeBytes(dev, cutest::request("funAddTfzDevice",
                                                  "chnlname=a&bPause=4&chnlname=b&id=D&chnlname=c&useless=abcdef")));
    EXPECT_STREQ("a", dev.chnlname[0]);
    EXPECT_STREQ("b", dev.chnlname[1]);
    EXPECT_STREQ("c", dev.chnlname[2]);
    EXPECT_STREQ("", dev.chnlname[3]);
    EXPECT_EQ(4u, dev.bPause[0]);
    EXPECT_EQ(0u, dev.bPause[1]);
    EXPECT_STREQ("D", dev.id);
    EXPECT_STREQ("abc", dev.useless());
    std::string many;
    for (int i = 0; i < 70; ++i)
        many += "laneNo=" + std::to_string(i) + "&";
    CFLAddTFZDeviceRequset over;
    ASSERT_LT(0, decodeBytes(over, cutest::request("funAddTfzDevice", many)));
    EXPECT_STREQ("63", over.laneNo[63]);
}

TEST(CheckpointSurvey, DeviceLists)
{
    CFLAddTFZDeviceRequset dev;
    std::string b = body(dev);
    EXPECT_EQ(6284u, b.size());
    EXPECT_EQ(0u, b.find("port=0&devtype=0&id=&name=&username=&userpsw=&ip=&chnlname=&chnlname=&"));
    EXPECT_NE(std::string::npos, b.find("&chnlname=&channelno=&"));
    EXPECT_NE(std::string::npos, b.find("&bPause=0&bPause=0&"));
    EXPECT_EQ(
        b.size() - strlen("&smallmin=&model=0&provider=0&channelnum=0&minSpeed=0&maxSpeed=0&bigminSpeed=0&bigmaxSpeed="
                          "0&useless="),
        b.rfind(
            "&smallmin=&model=0&provider=0&channelnum=0&minSpeed=0&maxSpeed=0&bigminSpeed=0&bigmaxSpeed=0&useless="));
    for (int i = 0; i < 64; ++i)
        memset(dev.chnlname[i], 'n', 200);
    std::string full = body(dev);
    EXPECT_EQ(8191u, full.size());

    CFLAddTFZDeviceRequset out;
    strcpy(out.chnlname[5], "five");
    out.bPause[63] = 1;
    strcpy(out.smallmin[0], "s");
    out.bigmaxSpeed = 9;
    out.setServer("127.0.0.1", 9000);
    ASSERT_EQ(0, out.encode());
    int rc = 0;
    CFLMessage* in = cutest::receive(cutest::wire(out), rc);
    auto* got = dynamic_cast<CFLAddTFZDeviceRequset*>(in);
    ASSERT_TRUE(got);
    EXPECT_STREQ("five", got->chnlname[5]);
    EXPECT_EQ(1u, got->bPause[63]);
    EXPECT_STREQ("s", got->smallmin[0]);
    EXPECT_EQ(9u, got->bigmaxSpeed);
    in->release();
}

TEST(CheckpointSurvey, OwnedBodies)
{
    CFLFUNBatchSurveyRequest batch;
    strcpy(batch.optSurvet, "o");
    batch.surNum = 2;
    ASSERT_EQ(0, batch.buildBody());
    EXPECT_EQ(std::string("optSurvet=o&surComplete=0&surNum=2&count=0&data="),
              std::string(batch.getBody(), batch.getBodyLength()));
    batch.setData("a=b&c", 5);
    ASSERT_EQ(0, batch.buildBody());
    EXPECT_EQ(std::string("optSurvet=o&surComplete=0&surNum=2&count=5&data=a=b&c"), batch.getBody());
    CFLFUNBatchSurveyRequest back;
    const char* text = "optSurvet=o&surComplete=1&surNum=2&count=5&data=a=b&c";
    ASSERT_EQ(0, back.parseBody(text, int(strlen(text))));
    EXPECT_STREQ("a=b&c", back.getData());
    EXPECT_EQ(5u, back.getDataLength());
    EXPECT_EQ(1u, back.surComplete);
    EXPECT_EQ(-1, back.parseBody(nullptr, 3));

    CFLSaveDomainFileRequest domain;
    strcpy(domain.name, "n");
    domain.setData("d", 1);
    ASSERT_EQ(0, domain.buildBody());
    EXPECT_EQ(std::string("srcId=0&srcType=0&server=0&type=0&name=n&authString=&count=1&data=d"), domain.getBody());

    CFL_NotifyPoliceSurveryRequest police;
    police._opreateType = 2;
    police.setData("<Survey/>", 9);
    ASSERT_EQ(0, police.buildBody());
    EXPECT_EQ(std::string("_opreateType=2&data=<Survey/>"), police.getBody());
    CFL_NotifyPoliceSurveryRequest policeBack;
    const char* ptext = " _opreateType = 3 &data=<Survey a=\"1\"/>&rest";
    ASSERT_EQ(0, policeBack.parseBody(ptext, int(strlen(ptext))));
    EXPECT_EQ(3u, policeBack._opreateType);
    EXPECT_STREQ("<Survey a=\"1\"/>", policeBack.getData());
    CFL_NotifyPoliceSurveryRequest noData;
    noData.count = 3;
    EXPECT_EQ(-1, noData.buildBody());

    std::string w = msgkit::encoded(police);
    EXPECT_EQ(0u, w.find("POST http://127.0.0.1:9000/NotifyPoliceSurvery HTTP/1.1\r\n"));
    EXPECT_NE(std::string::npos, w.find("Content-Type: application/octet-stream\r\n"));
}

TEST(CheckpointSurvey, Answers)
{
    CFLCUCarInfoResponse car;
    car.rate = -1;
    car.stum = -1;
    strcpy(car.ip, "1.2.3.4");
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <ip>1.2.3.4</ip>\n  <port>0</port>\n  <rate>4294967295</rate>\n"
                                 "  <type>0</type>\n  <stum>4294967295</stum>\n  <protocol>0</protocol>\n"
                                 "  <stumport>0</stumport>\n  <model>0</model>\n  <manufacturer>0</manufacturer>\n"
                                 "  <session>0</session>\n  <token>0</token>\n  <url></url>\n  <username></username>\n"
                                 "  <password></password>\n</body>\n",
              body(car));
    CFLCUCarInfoResponse back;
    ASSERT_LT(0, decodeBytes(back, cutest::response("cuStartCarInfo", body(car))));
    EXPECT_EQ(-1, back.rate);
    EXPECT_STREQ("1.2.3.4", back.ip);
    CFLCUCarInfoResponse missing;
    EXPECT_EQ(-1,
              decodeBytes(missing, cutest::response("cuStartCarInfo", "<body><port>5</port><type>1</type></body>")));
    EXPECT_EQ(5u, missing.port);

    struct Case {
        const char* op;
        const char* body;
        int rc;
    } cases[] = {
        {"cuStopCarInfo", "<body/>", -1},
        {"cuDpAlarm", "<body><useless/></body>", 1},
        {"cuWantedAlarm", "<body/>", -1},
        {"cuMfAlarm", "<body><useless>u</useless></body>", 1},
        {"funAddTfzDevice", "<body/>", -1},
        {"funAddTfzDevice", "<body><session>3</session></body>", 1},
        {"fundelTfzDevice", "<body/>", -1},
        {"funPtsRtpToPts", "<body><result>1</result></body>", -1},
        {"funPtsRtpToPts", "<body><result>1</result><cameraid>c</cameraid></body>", 1},
        {"funConfigWay", "<body><useless/></body>", 1},
        {"funBatchSurvey", "<body/>", -1},
        {"NotifyPoliceSurvery", "", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rc, received(cutest::response(c.op, c.body))) << c.op << " " << c.body;
    EXPECT_EQ(-2, received(cutest::response("NotifyPoliceSurvery", "abc", nullptr, 100)));
    EXPECT_EQ(-2, received(cutest::request("funBatchSurvey", "abc", "application/octet-stream", 100)));
}

TEST(CheckpointSurvey, RoundTrips)
{
    {
        CFLCUCarInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUCarInfoResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUStopCarInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUStopCarInfoResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUDpAlarmRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUDpAlarmResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUWantedAlarmRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUWantedAlarmResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUMfAlarmRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUMfAlarmResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLAddTFZDeviceResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDeleteTfzDeviceRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDeleteTfzDeviceResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNPtsWorkNotifyRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNPtsWorkNotifyResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNBatchSurveyResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNSurveyCompleteRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNSurveyCompleteResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNSingleSurAddRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNSingleSurAddResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNSingleSurModRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNSingleSurModResponse m;
        sstest::roundTrip(m);
    }
    {
        CPtsRtpToPtsReq m;
        sstest::roundTrip(m);
    }
    {
        CPtsRtpToPtsRes m;
        sstest::roundTrip(m);
    }
    {
        CFL_FUN_WayRequest m;
        sstest::roundTrip(m);
    }
    {
        CFL_FUN_WayResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNRegDevCompleteRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNRegDevCompleteResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLSaveDomainFileResponse m;
        sstest::roundTrip(m);
    }
}
