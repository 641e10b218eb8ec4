// Camera, client and device operations; record, storage-plan, alarm and
// notice operations: bodies written out by hand, reading rules, required
// elements, the binary DDNS body, and round trips through the operation table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLAddCamera.h"
#include "protocol/messages/CFLAddClient.h"
#include "protocol/messages/CFLAddDvr.h"
#include "protocol/messages/CFLAddDvrVolume.h"
#include "protocol/messages/CFLAddISCSIRecordNotify.h"
#include "protocol/messages/CFLAddRecordPlan.h"
#include "protocol/messages/CFLAlarm.h"
#include "protocol/messages/CFLDdnsConfigNotify.h"
#include "protocol/messages/CFLDecoderPrint.h"
#include "protocol/messages/CFLDeleteCamera.h"
#include "protocol/messages/CFLDeleteClient.h"
#include "protocol/messages/CFLDeleteDvr.h"
#include "protocol/messages/CFLDeletePlanStorage.h"
#include "protocol/messages/CFLDeleteRecord.h"
#include "protocol/messages/CFLFunDeletePicInfo.h"

namespace {

template <class M>
int decodeBytes(M& m, const std::string& bytes)
{
    return m.decode(bytes.data(), int(bytes.size()));
}

// The decode result of a received answer of op with this body: 1 for the byte count.
int answerResult(const char* op, const char* body)
{
    std::string bytes = cutest::response(op, body);
    int rc = 0;
    CFLMessage* m = cutest::receive(bytes, rc);
    if (!m)
        return -1;
    m->release();
    return rc == int(bytes.size()) ? 1 : rc;
}

} // namespace

TEST(CameraDevice, FreshRequestBodies)
{
    CFLAddClientRequest client;
    EXPECT_EQ("POST http://127.0.0.1:9000/addClient HTTP/1.1\r\n"
              "Content-Length: 113\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=addClient&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n"
              "clientport=0&clienttype=0&prot=0&token=0&cameraSessionId=0&clientname=&clientip=&clientid=0&"
              "_trackID=701&useless=",
              msgkit::encoded(client));

    struct Case {
        std::string body;
        std::string expect;
    } cases[] = {
        {[] {
             CFLAddCameraRequest m;
             strcpy(m.cameraid, "c");
             m.devport = 80;
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "cameraid=c&devip=&devport=80&devtype=0&username=&userpsw=&streamtype=0&prot=0&keyframe=0&url=&token=0&"
         "regid=&multicastIp=&multicastPort=0&subMulticastIp=&subMulticastPort=0"},
        {[] {
             CFLDeleteCameraRequest m;
             m.cameraSessionId = 4;
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "cameraSessionId=4&useless="},
        {[] {
             CFLDeleteClientRequest m;
             m.clientSessionId = 5;
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "clientSessionId=5&useless="},
        {[] {
             CFLAddDvrRequest m;
             strcpy(m.id, "d");
             m._combineStatus = 2;
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "port=0&streamtype=0&model=&ip=&username=&userpsw=&provider=&id=d&devtype=0&proxyPort=0&regid=&"
         "deviceThrid=&streammode=0&channelnum=0&loginType=0&useless=&_combineStatus=2"},
        {[] {
             CFLDeleteDvrRequest m;
             m.id = 12;
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "id=12"},
        {[] {
             CFLAddRecordPlanRequest m;
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "id=0&cameraid=&devip=&devport=0&devtype=0&username=&userpsw=&rectype=0&policy=0&policyValue=0&provider=&"
         "model=&mtsIp=&mtsPort=0&begintime=0&"},
        {[] {
             CFLDeletePlanStorageRequest m;
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "id=&channelno=0&planId=0&"},
        {[] {
             CFLDeleteRecordRequest m;
             m.dbId = 3;
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "id=0&ssId=0&dbId=3&handle=0&diskid=&filename=&useless="},
        {[] {
             CFLAlarmRequest m;
             m.status = 1;
             strcpy(m.message, "m");
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "type=0&status=1&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&message=m"},
        {[] {
             CFLDecoderPrintRequest m;
             m.time = 8;
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "time=8&id="},
        {[] {
             CFLAddISCSIRecordNotifyRequest m;
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "id=&channelno=0&streamtype=0&streamid=0&begintime=0&endtime=0&filesize=0&diskid=&filename="},
        {[] {
             CFLFunDeletePicInfoRequest m;
             m.startTime = 5;
             return cutest::bodyOf(msgkit::encoded(m));
         }(),
         "startTime=5&endtime=0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expect, c.body);

    // No URI and no body.
    CFLAddDvrVolumeRequest volume;
    volume.setSession(1);
    volume.setSequence(9);
    volume.setUnit(7);
    ASSERT_EQ(0, volume.encode());
    EXPECT_EQ("POST  HTTP/1.1\r\nContent-Length: "
              "0\r\nCFL_Asynch:operation=addDvrVolume&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n",
              cutest::wire(volume));
}

TEST(CameraDevice, RequestReading)
{
    CFLAddCameraRequest cam;
    std::string b1 = cutest::request("addCamera", "cameraid=A&&devip=B");
    ASSERT_EQ(int(b1.size()), decodeBytes(cam, b1));
    EXPECT_STREQ("A", cam.cameraid);
    EXPECT_STREQ("", cam.devip);
    CFLAddCameraRequest cam2;
    std::string b2 =
        cutest::request("addCamera", " devip = 10.1.1.1 &DevIp=x&devport=70000&cameraid=" + std::string(70, 'c'));
    ASSERT_LT(0, decodeBytes(cam2, b2));
    EXPECT_STREQ("10.1.1.1", cam2.devip);
    EXPECT_EQ(4464, cam2.devport);
    EXPECT_EQ(std::string(63, 'c'), cam2.cameraid);
    CFLAddDvrRequest dvr;
    std::string b3 = cutest::request("addDvr", "channelnum=abc&useless=abcdef");
    ASSERT_LT(0, decodeBytes(dvr, b3));
    EXPECT_EQ(0u, dvr.channelnum);
    EXPECT_STREQ("abc", dvr.useless());
    CFLAlarmRequest alarm;
    std::string b4 = cutest::request("internalAlarm", "status=300&message=" + std::string(4095, 'm'));
    ASSERT_LT(0, decodeBytes(alarm, b4));
    EXPECT_EQ(44, alarm.status);
    EXPECT_EQ(4095u, strlen(alarm.message));
    CFLFunDeletePicInfoRequest pic;
    std::string b5 = cutest::request("funDeletePicInfo", "startTime=5&endtime=9&starttime=7");
    ASSERT_LT(0, decodeBytes(pic, b5));
    EXPECT_EQ(5u, pic.startTime);
    EXPECT_EQ(9u, pic.endtime);
    CFLAddClientRequest client;
    std::string b6 = cutest::request("addClient", "clientid=5000000000&_trackID=3");
    ASSERT_LT(0, decodeBytes(client, b6));
    EXPECT_EQ(5000000000ull, client.clientid);
    EXPECT_EQ(3u, client._trackID);

    // A long file name is cut within its pair; the pairs behind it survive.
    CFLDeleteRecordRequest del;
    memset(del.filename, 'f', 500);
    del.setUseless("u");
    std::string body = cutest::bodyOf(msgkit::encoded(del));
    EXPECT_NE(std::string::npos, body.find("&filename=" + std::string(383 - 10, 'f') + "&useless=u"));
    CFLDeleteRecordRequest back;
    std::string b7 = cutest::request("deleteRecord", body);
    ASSERT_LT(0, decodeBytes(back, b7));
    EXPECT_EQ(373u, strlen(back.filename));
    EXPECT_STREQ("u", back.useless());

    for (long length : {100L, 9000L}) {
        std::string b = cutest::request("addCamera", "cameraid=A", "application/octet-stream", length);
        CFLAddCameraRequest r;
        EXPECT_EQ(-1, decodeBytes(r, b)) << length;
    }
    std::string partial = cutest::request("addDvrVolume", "", nullptr, 40);
    CFLAddDvrVolumeRequest volume;
    EXPECT_EQ(-2, decodeBytes(volume, partial));
}

TEST(CameraDevice, Answers)
{
    CFLAddCameraResponse cam;
    strcpy(cam.url, "rtsp://a/b?x=1&y=2");
    cam.cameraSessionId = 6;
    EXPECT_EQ(msgkit::kXmlDecl +
                  "<body>\n  <url>rtsp://a/b?x=1&amp;y=2</url>\n  <registerAddr></registerAddr>\n"
                  "  <md5></md5>\n  <cameraSessionId>6</cameraSessionId>\n  <useless></useless>\n</body>\n",
              cutest::bodyOf(msgkit::encoded(cam)));

    struct Case {
        const char* op;
        const char* body;
        int rc;
    } cases[] = {
        {"addCamera", "<body><cameraSessionId>1</cameraSessionId></body>", -1},
        {"addCamera", "<body><url></url><cameraSessionId>1</cameraSessionId></body>", 1},
        {"deleteCamera", "<body></body>", 1},
        {"deleteClient", "<body/>", 1},
        {"deleteDvr", "<body/>", 1},
        {"addDvr", "<body/>", -1},
        {"addDvrVolume", "<body/>", -1},
        {"addDvrVolume", "<body><session>3</session></body>", 1},
        {"addClient", "<body><clientSessionId>2</clientSessionId></body>", 1},
        {"addClient", "<body><token>2</token></body>", -1},
        {"deleteRecord", "<body><id>1</id><ssId>2</ssId><handle>3</handle><diskid/></body>", -1},
        {"deleteRecord", "<body><id>1</id><ssId>2</ssId><handle>3</handle><diskid/><filename>f</filename></body>", 1},
        {"internalAlarm", "<body/>", -1},
        {"dnsNotify", "<body/>", -1},
        {"recordPlanAdd", "<body/>", -1},
        {"funDecoderPrint", "<body/>", -1},
        {"funDeleteStoragePlan", "<body/>", -1},
        {"addIscsiRecord", "<body/>", -1},
        {"funDeletePicInfo", "<body/>", -1},
        {"funDeletePicInfo", "<body><useless>x</useless></body>", 1},
        {"addCamera", "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rc, answerResult(c.op, c.body)) << c.op << " " << c.body;

    CFLAddCameraResponse in;
    std::string b = cutest::response("addCamera", "<body><url>u</url><cameraSessionId>9</cameraSessionId></body>");
    ASSERT_LT(0, decodeBytes(in, b));
    EXPECT_STREQ("", in.md5);
    EXPECT_STREQ("", in.registerAddr);
    EXPECT_EQ(9u, in.cameraSessionId);
}

TEST(CameraDevice, DdnsRecords)
{
    CFLDdnsConfigNotifyRequest out;
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 68; ++i)
            out.records[r][i] = uint8_t(r * 68 + i);
    std::string bytes = msgkit::encoded(out);
    std::string body = cutest::bodyOf(bytes);
    ASSERT_EQ(272u, body.size());
    for (int i = 0; i < 272; ++i)
        EXPECT_EQ(char(uint8_t(i)), body[size_t(i)]) << i;
    EXPECT_NE(std::string::npos, bytes.find("Content-Length: 272\r\n"));

    // A body of 100 bytes: the rest of the records reads as zero.
    std::string hundred(100, '\0');
    for (int i = 0; i < 100; ++i)
        hundred[size_t(i)] = char(i + 1);
    CFLDdnsConfigNotifyRequest in;
    memset(in.records, 0xee, sizeof in.records);
    std::string b = cutest::request("dnsNotify", hundred);
    ASSERT_EQ(int(b.size()), decodeBytes(in, b));
    EXPECT_EQ(1, in.records[0][0]);
    EXPECT_EQ(68, in.records[0][67]);
    EXPECT_EQ(69, in.records[1][0]);
    EXPECT_EQ(100, in.records[1][31]);
    EXPECT_EQ(0, in.records[1][32]);
    EXPECT_EQ(0, in.records[3][67]);
}

TEST(CameraDevice, RoundTrips)
{
    {
        CFLAddCameraRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLAddCameraResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDeleteCameraRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDeleteCameraResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLAddClientRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLAddClientResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDeleteClientRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDeleteClientResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLAddDvrRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLAddDvrResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDeleteDvrRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDeleteDvrResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLAddDvrVolumeResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDeleteRecordRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDeleteRecordResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLAlarmRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLAlarmResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDdnsConfigNotifyResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLAddRecordPlanRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLAddRecordPlanResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDecoderPrintRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDecoderPrintResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDeletePlanStorageRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDeletePlanStorageResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLAddISCSIRecordNotifyRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLAddISCSIRecordNotifyResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFunDeletePicInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLFunDeletePicInfoResponse m;
        sstest::roundTrip(m);
    }
}
