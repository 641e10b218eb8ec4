// PTS, EAS, peccancy alarm and dactylogram messages: bodies written out by
// hand, the readers' widths and required elements, the PTS list's heap body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLCheckDactylogram.h"
#include "protocol/messages/CFLEASHeartBeat.h"
#include "protocol/messages/CFLLoginPts.h"
#include "protocol/messages/CFLNotifyPtsList.h"
#include "protocol/messages/CFLNotifyPtsPictureInfo.h"
#include "protocol/messages/CFLPeccancyAlarm.h"

namespace {

template <class M>
int decodeBytes(M& m, const std::string& bytes)
{
    return m.decode(bytes.data(), int(bytes.size()));
}

} // namespace

TEST(PtsEas, RequestBodies)
{
    CFLLoginPtsRequest login;
    strcpy(login.username, "pts");
    strcpy(login.password, "pw");
    EXPECT_EQ("POST http://127.0.0.1:9000/funLoginPts HTTP/1.1\r\n"
              "Content-Length: 24\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=funLoginPts&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n"
              "username=pts&password=pw",
              msgkit::encoded(login));

    CFLEASHeartBeatRequest hb;
    hb.easId = 3;
    hb.sessionkey = 4;
    hb.expires = 30;
    EXPECT_EQ("easId=3&sessionkey=4&expires=30", cutest::bodyOf(msgkit::encoded(hb)));

    CFLPeccancyAlarmRequest p;
    p.type = 1;
    strcpy(p.id, "c1");
    strcpy(p.latidude, "30.1");
    p.State = 2;
    EXPECT_EQ("type=1&alarmTime=0&id=c1&areaId=0&areaType=0&driverId=&currentSpeed=0&message=&diffSpeed=0&"
              "diffAlarmTime=0&limitSpeed=0&code=&longitude=&latidude=30.1&State=2&chnId=0&devName=&AlarmID=",
              cutest::bodyOf(msgkit::encoded(p)));

    CFLNotifyPtsPictureInfoRequest pic;
    strcpy(pic.devid, "d");
    pic.captureTime = 5000000000ull;
    strcpy(pic.imgPlatePath, "/p.jpg");
    EXPECT_EQ("devid=d&devChnId=0&chnId=&devName=&devChnName=&carNum=&carNumType=0&carNumColor=0&carSpeed=0&"
              "carType=0&carColor=0&carLen=0&carDirect=0&wayId=0&captureTime=5000000000&picGroupStoreID=0&"
              "isNeedStore=1&isStored=0&captureOrg=&optOrg=&opteUser=&optNote=&img0Path=&img1Path=&img2Path=&"
              "img3Path=&img4Path=&img5Path=&imgPlatePath=/p.jpg&carLog=0&iLeft=0&iTop=0&iRight=0&iBottom=0",
              cutest::bodyOf(msgkit::encoded(pic)));

    CFLCheckDactylogramRequest d;
    d.envID = "e1";
    d.str = std::string(500, 's');
    std::string body = cutest::bodyOf(msgkit::encoded(d));
    EXPECT_EQ("envID=e1&str=" + std::string(383 - 4, 's'), body); // the pair is cut within its line
}

TEST(PtsEas, RequestReading)
{
    CFLNotifyPtsPictureInfoRequest pic;
    std::string bytes = cutest::request("funNotifyPtsPictureInfo",
                                        "captureTime=5000000000&carSpeed=5000000000&optNote=" + std::string(300, 'n'));
    ASSERT_EQ(int(bytes.size()), decodeBytes(pic, bytes));
    EXPECT_EQ(5000000000ull, pic.captureTime);
    EXPECT_EQ(1u, pic.isNeedStore); // absent: the constructor's value
    EXPECT_EQ(std::string(254, 'n'), pic.optNote);

    CFLPeccancyAlarmRequest p;
    std::string alarm = cutest::request("peccancyAlarm", "latitude=1&latidude=2&message=" + std::string(4100, 'm'));
    ASSERT_LT(0, decodeBytes(p, alarm));
    EXPECT_STREQ("2", p.latidude);
    EXPECT_EQ(std::string(4095, 'm'), p.message);
    CFLPeccancyAlarmRequest stop;
    std::string twoAmps = cutest::request("peccancyAlarm", "type=1&&id=7");
    ASSERT_LT(0, decodeBytes(stop, twoAmps));
    EXPECT_EQ(1u, stop.type);
    EXPECT_STREQ("", stop.id);

    CFLCheckDactylogramRequest d;
    std::string dact = cutest::request("CheckDactylogram", "envID=" + std::string(3000, 'e') + "&str=x");
    ASSERT_LT(0, decodeBytes(d, dact));
    EXPECT_EQ(3000u, d.envID.size());
    EXPECT_EQ("x", d.str);
}

TEST(PtsEas, Answers)
{
    CFLLoginPtsResponse login;
    login.sessionkey = 11;
    login.heartbeat = 30;
    login.setUseless("ok");
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <sessionkey>11</sessionkey>\n  <heartbeat>30</heartbeat>\n"
                                 "  <useless>ok</useless>\n</body>\n",
              cutest::bodyOf(msgkit::encoded(login)));

    CFLLoginPtsResponse noUseless;
    std::string b1 = cutest::response("funLoginPts", "<body><sessionkey>5</sessionkey><heartbeat>6</heartbeat></body>");
    EXPECT_EQ(-1, decodeBytes(noUseless, b1));
    EXPECT_EQ(5u, noUseless.sessionkey);
    EXPECT_EQ(6u, noUseless.heartbeat);

    CFLEASHeartBeatResponse eas;
    std::string b2 =
        cutest::response("easHeartbeat", "<body><easId>1</easId><sessionkey>2</sessionkey><expires>3</expires></body>");
    EXPECT_EQ(-1, decodeBytes(eas, b2));
    EXPECT_EQ(1u, eas.easId);
    EXPECT_EQ(2u, eas.sessionkey);
    EXPECT_EQ(0u, eas.expires);

    CFLCheckDactylogramResponse d;
    d.state = 4;
    std::string b3 = cutest::response("CheckDactylogram", "<body></body>");
    ASSERT_EQ(int(b3.size()), decodeBytes(d, b3));
    EXPECT_EQ(4u, d.state);
    std::string partial = cutest::response("CheckDactylogram", std::string(20, ' '), "text/xml", 50);
    EXPECT_EQ(-2, decodeBytes(d, partial));
    CFLNotifyPtsListResponse list;
    std::string partial2 = cutest::response("funNotifyPtsList", "<body><result>1</result></body>", "text/xml", 60);
    EXPECT_EQ(-1, decodeBytes(list, partial2));
    std::string noResult = cutest::response("funNotifyPtsPictureInfo", "<body/>");
    CFLNotifyPtsPictureInfoResponse pic;
    EXPECT_EQ(-1, decodeBytes(pic, noResult));
}

// A body that is no XML fails, its parse error printed on the standard output
// as "Error in <document name, empty>: <the parser's description>".
TEST(PtsEas, AnswersThatAreNoXmlPrintTheirParseError)
{
    const std::string bytes[] = {
        cutest::response("funLoginPts", "<body><sessionkey>5</sess"),
        cutest::response("easHeartbeat", "no xml at all"),
        cutest::response("CheckDactylogram", "<body><state>1</body>"),
    };
    CFLLoginPtsResponse login;
    CFLEASHeartBeatResponse eas;
    CFLCheckDactylogramResponse d;
    CFLMessage* messages[] = {&login, &eas, &d};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        testing::internal::CaptureStdout();
        const int rc = messages[i]->decode(bytes[i].data(), int(bytes[i].size()));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(-1, rc);
        ASSERT_GT(out.size(), strlen("Error in : \n"));
        EXPECT_EQ(0u, out.find("Error in : ")) << out;
        EXPECT_EQ('\n', out.back()) << out;
        EXPECT_EQ(1, std::count(out.begin(), out.end(), '\n')) << out;
    }
}

TEST(PtsEas, PtsListHeapBody)
{
    CFLNotifyPtsListRequest r;
    r.setXml(5, "abcde");
    EXPECT_EQ(5u, r.getXmlLength());
    ASSERT_EQ(0, r.buildBody());
    EXPECT_STREQ("size=5&xml=abcde", r.getBody());
    EXPECT_EQ(16u, r.getBodyLength());

    // The value ends at the next '&'; the pair without '=' is skipped.
    CFLNotifyPtsListRequest in;
    ASSERT_EQ(0, in.parseBody("size=3&xml=a&b", 64));
    EXPECT_EQ(3u, in.size);
    EXPECT_STREQ("a", in.getXml());
    ASSERT_EQ(0, in.parseBody(("xml=" + std::string(100, 'x')).c_str(), 10));
    EXPECT_EQ(std::string(5, 'x'), in.getXml()); // the pair itself is cut to 9 characters
    EXPECT_EQ(-1, in.parseBody(nullptr, 10));

    CFLNotifyPtsListRequest unset;
    unset.size = 4;
    EXPECT_EQ(-1, unset.buildBody());

    // The fixed body goes out unchanged and is not interpreted on receipt.
    CFLNotifyPtsListRequest out;
    strcpy(out.http().bodyBuffer(), "raw=1");
    EXPECT_EQ("raw=1", cutest::bodyOf(msgkit::encoded(out)));
    std::string bytes = cutest::request("funNotifyPtsList", "anything");
    CFLNotifyPtsListRequest got;
    EXPECT_EQ(int(bytes.size()), decodeBytes(got, bytes));
    std::string shortBody = cutest::request("funNotifyPtsList", "x", "application/octet-stream", 10);
    EXPECT_EQ(-1, decodeBytes(got, shortBody));
}

TEST(PtsEas, RoundTrips)
{
    {
        CFLLoginPtsRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLLoginPtsResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLNotifyPtsListResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLNotifyPtsPictureInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLNotifyPtsPictureInfoResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLEASHeartBeatRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLEASHeartBeatResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLPeccancyAlarmRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLPeccancyAlarmResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCheckDactylogramRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCheckDactylogramResponse m;
        sstest::roundTrip(m);
    }
}

// A 32-bit number of a received traffic message reads as strtoul of a 32-bit
// unsigned long: past 4294967295, with either sign, it stays 4294967295.
TEST(PtsEas, ThirtyTwoBitNumbersSaturate)
{
    const struct {
        const char* text;
        uint32_t value;
    } cases[] = {
        {"4294967295", 4294967295u},
        {"4294967296", 4294967295u},
        {"5000000000", 4294967295u},
        {"99999999999999999999999", 4294967295u},
        {"-1", 4294967295u},
        {"-4294967295", 1u},
        {"-5000000000", 4294967295u},
        {"0012", 12u},
        {"7km", 7u},
        {"fast", 0u},
        {"", 0u},
    };
    for (const auto& c : cases) {
        const std::string v = c.text;
        const std::string picBody = "devid=d&carSpeed=" + v + "&carLen=" + v + "&captureTime=5000000000";
        const std::string pic = "POST http://127.0.0.1:9000/funNotifyPtsPictureInfo HTTP/1.1\r\n"
                                "Content-Length: " +
                                std::to_string(picBody.size()) +
                                "\r\n"
                                "Content-Type: application/octet-stream\r\n"
                                "CFL_Asynch:operation=funNotifyPtsPictureInfo&session=1&sequence=9&unit=OP_CLIENT&id=0"
                                "\r\n\r\n" +
                                picBody;
        CFLNotifyPtsPictureInfoRequest p;
        ASSERT_EQ(int(pic.size()), decodeBytes(p, pic)) << v;
        EXPECT_EQ(c.value, p.carSpeed) << v;
        EXPECT_EQ(c.value, p.carLen) << v;
        EXPECT_EQ(5000000000ull, p.captureTime) << v;
        EXPECT_STREQ("d", p.devid) << v;

        const std::string alarmBody = "type=3&currentSpeed=" + v + "&limitSpeed=" + v + "&chnId=" + v;
        const std::string alarm = "POST http://127.0.0.1:9000/peccancyAlarm HTTP/1.1\r\n"
                                  "Content-Length: " +
                                  std::to_string(alarmBody.size()) +
                                  "\r\n"
                                  "Content-Type: application/octet-stream\r\n"
                                  "CFL_Asynch:operation=peccancyAlarm&session=1&sequence=9&unit=OP_CLIENT&id=0"
                                  "\r\n\r\n" +
                                  alarmBody;
        CFLPeccancyAlarmRequest a;
        ASSERT_EQ(int(alarm.size()), decodeBytes(a, alarm)) << v;
        EXPECT_EQ(3u, a.type) << v;
        EXPECT_EQ(c.value, a.currentSpeed) << v;
        EXPECT_EQ(c.value, a.limitSpeed) << v;
        EXPECT_EQ(c.value, a.chnId) << v;

        const std::string hbBody = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <easId>" + v +
                                   "</easId>\n  <sessionkey>2</sessionkey>\n  <time>" + v +
                                   "</time>\n  <expires>30</expires>\n</body>\n";
        const std::string hb = "HTTP/1.1 200 OK\r\n"
                               "Content-Length: " +
                               std::to_string(hbBody.size()) +
                               "\r\n"
                               "Content-Type: text/xml\r\n"
                               "CFL_Asynch:operation=easHeartbeat&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n" +
                               hbBody;
        CFLEASHeartBeatResponse h;
        ASSERT_EQ(int(hb.size()), decodeBytes(h, hb)) << v;
        if (v.empty())
            continue; // an empty element keeps the field
        EXPECT_EQ(c.value, h.easId) << v;
        EXPECT_EQ(c.value, h.time) << v;
        EXPECT_EQ(30u, h.expires) << v;

        CFLNotifyPtsListRequest list;
        const std::string heap = "size=" + v + "&xml=<a/>";
        ASSERT_EQ(0, list.parseBody(heap.c_str(), 64)) << v;
        EXPECT_EQ(c.value, list.getXmlLength()) << v;
        EXPECT_STREQ("<a/>", list.getXml()) << v;
    }
}

// Names of 255 bytes of Chinese fill their 256-byte fields whole; one byte more
// is cut at the field and the next pair is still read.
TEST(PtsEas, LongChineseNamesFitTheirFields)
{
    std::string name;
    while (name.size() < 255)
        name += "\xe8\xbd\xa6"; // 85 characters of three bytes
    const std::string body = "devName=" + name + "&devChnName=" + name + "x&carNumType=4294967296&wayId=2";
    const std::string bytes = "POST http://127.0.0.1:9000/funNotifyPtsPictureInfo HTTP/1.1\r\n"
                              "Content-Length: " +
                              std::to_string(body.size()) +
                              "\r\n"
                              "Content-Type: application/octet-stream\r\n"
                              "CFL_Asynch:operation=funNotifyPtsPictureInfo&session=1&sequence=9&unit=OP_CLIENT&id=0"
                              "\r\n\r\n" +
                              body;
    CFLNotifyPtsPictureInfoRequest p;
    ASSERT_EQ(int(bytes.size()), decodeBytes(p, bytes));
    EXPECT_EQ(name, p.devName);
    EXPECT_EQ(name, p.devChnName);
    EXPECT_EQ(4294967295u, p.carNumType);
    EXPECT_EQ(2u, p.wayId);
}
