// Traffic-flow reports and the traffic-violation write and query: bodies
// written out by hand, answers read from hand-written XML, malformed answers
// refused, round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLDevTrafficFlow.h"
#include "protocol/messages/CFLQueryTrafficViolation.h"
#include "protocol/messages/CFLReportSpanTestInfo.h"
#include "protocol/messages/CFLTrafficFlow.h"
#include "protocol/messages/CFLWriteTrafficViolation.h"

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

const std::string kRequiredQueryElements =
    "<id>V-7</id><DeviceID>dev4</DeviceID><channelid>dev4$1$0$3</channelid><devName>Gate</devName>"
    "<chnlname>North lane</chnlname><carNum>AB123</carNum><captureDate>2026-12-29 03:00:00</captureDate>"
    "<optNote>seen</optNote><picName1>p1.jpg</picName1><picName2>p2.jpg</picName2><picName3>p3.jpg</picName3>";

} // namespace

TEST(Traffic, FlowReportIsReadFromHandWrittenPairs)
{
    CFLTrafficFlowRequest flow;
    strcpy(flow.channelid, "dev4$1$0$3");
    strcpy(flow.direct, "NE");
    flow.interval = 60;
    flow.type = 2;
    flow.time = 1767000000123LL;
    EXPECT_EQ("channelid=dev4$1$0$3&direct=NE&interval=60&type=2&time=1767000000123", body(flow));

    CFLTrafficFlowRequest in;
    ASSERT_LT(
        0, decodeBytes(in, cutest::request("TolvaTTrafficFlow", "channelid=c9&direct=SWXY&interval=-5&type=7&time=-1",
                                           "application/x-www-form-urlencoded")));
    EXPECT_STREQ("c9", in.channelid);
    EXPECT_STREQ("SWX", in.direct); // 3 characters at most
    EXPECT_EQ(-5, in.interval);
    EXPECT_EQ(7, in.type);
    EXPECT_EQ(-1, in.time);
}

TEST(Traffic, LaneFlowIsReadFromTheAttributesOfTheFirstLanes)
{
    const std::string lane1 =
        "<flowState DateTime=\"1767000000000\" DetectorID=\"1\" Volume=\"30\" FlowRate=\"1800\" AverageSpeed=\"52.5\" "
        "TimeOccupancy=\"0.25\" TimeHeadway=\"2.5\" Length=\"4.5\" BackOfQueue=\"12\" TravelTime=\"30.5\" "
        "Delay=\"1.5\" MotoVehicles=\"2\" SmallVehicles=\"20\" MediumVehicles=\"5\" LargeVehicles=\"2\" "
        "LongVehicles=\"1\" State=\"1\" Flow=\"30\" Period=\"60\" DrivingDir=\"1\" Direction=\"2\" "
        "PeriodBySeconds=\"60\" SpaceOccupyRatio=\"9\" SpaceHeadway=\"9\"/>";
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DevTrafficFlow><channelId>d4$1$0$3</channelId>"
        "<direct>N</direct><trafficLaneNum>2</trafficLaneNum>" +
        lane1 +
        "<flowState DetectorID=\"2\" Volume=\"7\"/><flowState DetectorID=\"3\"/>"
        "</DevTrafficFlow>";
    CFLDevTrafficFlowRequest in;
    ASSERT_LT(0, decodeBytes(in, cutest::request("devTrafficFlow", doc, "text/xml")));
    EXPECT_STREQ("d4$1$0$3", in.channelId);
    EXPECT_STREQ("N", in.direct);
    EXPECT_EQ(2, in.trafficLaneNum);
    ASSERT_EQ(2, in.laneCount); // the third flowState is beyond trafficLaneNum
    EXPECT_EQ(1767000000000LL, in.lanes[0].DateTime);
    EXPECT_EQ(1800, in.lanes[0].FlowRate);
    EXPECT_FLOAT_EQ(52.5f, in.lanes[0].AverageSpeed);
    EXPECT_FLOAT_EQ(0.25f, in.lanes[0].TimeOccupancy);
    EXPECT_FLOAT_EQ(1.5f, in.lanes[0].Delay);
    EXPECT_EQ(20, in.lanes[0].SmallVehicles);
    EXPECT_EQ(60, in.lanes[0].PeriodBySeconds);
    EXPECT_EQ(2, in.lanes[1].DetectorID);
    EXPECT_EQ(7, in.lanes[1].Volume);
    EXPECT_EQ(0, in.lanes[1].FlowRate);

    // More lanes announced than room: eight kept; fewer elements than announced: those there.
    std::string many = "<DevTrafficFlow><trafficLaneNum>20</trafficLaneNum>";
    for (int i = 0; i < 12; ++i)
        many += "<flowState DetectorID=\"" + std::to_string(i) + "\"/>";
    many += "</DevTrafficFlow>";
    CFLDevTrafficFlowRequest big;
    ASSERT_LT(0, decodeBytes(big, cutest::request("devTrafficFlow", many, "text/xml")));
    EXPECT_EQ(CFLDevTrafficFlowRequest::kMaxLanes, big.laneCount);
    EXPECT_EQ(7, big.lanes[7].DetectorID);

    const struct {
        const char* what;
        std::string bytes;
        long contentLength;
    } bad[] = {
        {"not xml", "<DevTrafficFlow><channelId>d</chan", -1},
        {"other root", "<TrafficFlow/>", -1},
        {"empty", "", -1},
        {"shorter than its length", doc, long(doc.size()) + 40},
    };
    for (const auto& c : bad) {
        CFLDevTrafficFlowRequest r;
        EXPECT_GT(0, decodeBytes(r, cutest::request("devTrafficFlow", c.bytes, "text/xml", c.contentLength))) << c.what;
    }
}

TEST(Traffic, LaneFlowRoundTrip)
{
    CFLDevTrafficFlowRequest out;
    strcpy(out.channelId, "c11");
    strcpy(out.direct, "SW");
    out.trafficLaneNum = 2;
    out.laneCount = 2;
    for (int i = 0; i < 2; ++i) {
        CuFieldSet fs;
        CFLDevTrafficFlowRequest::bindLane(fs, out.lanes[i]);
        for (size_t k = 0; k < fs.size(); ++k)
            CuFieldSet::assign(
                fs[k], (std::to_string(i * 100 + int(k) + 2) + (fs[k].kind == CuKind::F32 ? ".5" : "")).c_str());
    }
    out.setServer("127.0.0.1", 9000);
    ASSERT_EQ(0, out.encode());
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::wire(out), rc);
    auto* in = dynamic_cast<CFLDevTrafficFlowRequest*>(m);
    ASSERT_TRUE(in);
    EXPECT_STREQ("c11", in->channelId);
    EXPECT_STREQ("SW", in->direct);
    ASSERT_EQ(2, in->laneCount);
    for (int i = 0; i < 2; ++i) {
        CuFieldSet want, have;
        CFLDevTrafficFlowRequest::bindLane(want, out.lanes[i]);
        CFLDevTrafficFlowRequest::bindLane(have, in->lanes[i]);
        for (size_t k = 0; k < want.size(); ++k)
            EXPECT_EQ(CuFieldSet::format(want[k]), CuFieldSet::format(have[k])) << want[k].key;
    }
    m->release();
}

TEST(Traffic, SectionSpeedReportIsReadFromHandWrittenPairs)
{
    const std::string pairs =
        "areaId=A1&areaName=Ring road&startDevId=d1&startChnNum=2&startChnId=d1$1$0$2&startDevName=West&"
        "startDevChnName=W lane&startCapTime=1767000000000&startCarSpeed=71&startPosId=P1&startPosName=Km 3&"
        "endDevId=d9&endChnNum=4&endChnId=d9$1$0$4&endDevName=East&endDevChnName=E lane&endCapTime=1767000090000&"
        "endCarSpeed=95&endPosId=P9&endPosName=Km 5&areaRange=2000&minSpeed=30&maxSpeed=80&carNum=AB123&"
        "carNumType=1&carNumColor=2&carColor=3&carType=4&carLogo=5&carAvgSpeed=84&isIllegalSpeed=1&picNum=2&"
        "picURL0=http://p/0.jpg&picURL1=http://p/1.jpg&picURL2=&picURL3=&picURL4=&picURL5=&rtPlate0=10&"
        "rtPlate1=20&rtPlate2=30&rtPlate3=40&carPlatePicURL=http://p/plate.jpg";
    CFLReportSpanTestInfoRequest in;
    ASSERT_LT(0, decodeBytes(in, cutest::request("reportSpanTestInfo", pairs, "application/x-www-form-urlencoded")));
    EXPECT_STREQ("Ring road", in.areaName);
    EXPECT_STREQ("d1$1$0$2", in.start.chnId);
    EXPECT_EQ(1767000000000LL, in.start.capTime);
    EXPECT_STREQ("Km 3", in.start.posName);
    EXPECT_EQ(4, in.end.chnNum);
    EXPECT_EQ(95, in.end.carSpeed);
    EXPECT_STREQ("E lane", in.end.devChnName);
    EXPECT_EQ(2000, in.areaRange);
    EXPECT_EQ(84, in.carAvgSpeed);
    EXPECT_EQ(1, in.isIllegalSpeed);
    EXPECT_STREQ("http://p/1.jpg", in.picURL[1]);
    EXPECT_EQ(40, in.rtPlate[3]);
    EXPECT_STREQ("http://p/plate.jpg", in.carPlatePicURL);
    EXPECT_EQ(pairs, body(in)); // written back in the same order

    std::string longUrl = "picURL0=" + std::string(400, 'u');
    CFLReportSpanTestInfoRequest cut;
    ASSERT_LT(0, decodeBytes(cut, cutest::request("reportSpanTestInfo", longUrl, "application/x-www-form-urlencoded")));
    EXPECT_EQ(255u, strlen(cut.picURL[0]));
}

TEST(Traffic, ViolationWriteSendsEveryFieldInItsOrder)
{
    CFLWriteTrafficViolationRequest w;
    CuTrafficViolation& v = w.violation;
    strcpy(v.id, "V-7");
    strcpy(v.DeviceID, "not sent");
    strcpy(v.channelid, "dev4$1$0$3");
    strcpy(v.devName, "Gate");
    strcpy(v.chnlname, "North lane");
    strcpy(v.carNum, "AB123");
    strcpy(v.captureDate, "2026-12-29 03:00:00");
    strcpy(v.optNote, "seen");
    strcpy(v.picName[0], "p1.jpg");
    strcpy(v.picName[5], "p6.jpg");
    v.channelno = 3;
    v.type = 20;
    v.carNumType = 1;
    v.carNumColor = 2;
    v.carColor = 4;
    v.carType = 5;
    v.logo = 6;
    v.wayNo = 7;
    v.carSpeed = 88;
    v.carLen = 450;
    v.carDirect = 9;
    v.maxSpeed = 80;
    v.minSpeed = 10;
    v.serianum = 11;
    v.url[0] = 12;
    v.url[3] = 15;
    v.dataType = 1;
    EXPECT_EQ("id=V-7&channelid=dev4$1$0$3&devName=Gate&chnlname=North lane&carNum=AB123&"
              "captureDate=2026-12-29 03:00:00&optNote=seen&picName1=p1.jpg&picName2=&picName3=&picName4=&"
              "picName5=&picName6=p6.jpg&channelno=3&type=20&carNumType=1&carNumColor=2&carColor=4&carType=5&"
              "logo=6&wayNo=7&carSpeed=88&carLen=450&carDirect=9&maxSpeed=80&minSpeed=10&serianum=11&url=12&"
              "url2=0&url3=0&url4=15&dataType=1",
              body(w));

    CFLQueryTrafficViolationRequest q;
    strcpy(q.id, "V-7");
    EXPECT_EQ("id=V-7", body(q));
}

TEST(Traffic, WriteAnswerIsReadUpToTheFirstMissingElement)
{
    const struct {
        const char* what;
        std::string xml;
        const char* id;
        const char* pic2;
        const char* pic6;
        int picNum;
    } cases[] = {
        {"all there",
         "<body><id>S1</id><picName1>a</picName1><picName2>b</picName2><picName3>c</picName3><picName4>d</picName4>"
         "<picName5>e</picName5><picName6>f</picName6><picNum>6</picNum></body>",
         "S1", "b", "f", 6},
        {"stops at a gap", "<body><id>S2</id><picName1>a</picName1><picName3>c</picName3><picNum>3</picNum></body>",
         "S2", "", "", 0},
        {"empty body", "<body/>", "", "", "", 0},
    };
    for (const auto& c : cases) {
        CFLWriteTrafficViolationResponse a;
        ASSERT_LT(0, decodeBytes(a, cutest::response("TolvaTWriteTrafficViolation", c.xml))) << c.what;
        EXPECT_STREQ(c.id, a.id) << c.what;
        EXPECT_STREQ(c.pic2, a.picName[1]) << c.what;
        EXPECT_STREQ(c.pic6, a.picName[5]) << c.what;
        EXPECT_EQ(c.picNum, a.picNum) << c.what;
    }
}

TEST(Traffic, QueryAnswerNeedsItsLeadingElementsAndStopsAtAGapAfterThem)
{
    CFLQueryTrafficViolationResponse full;
    ASSERT_LT(0, decodeBytes(full, cutest::response("TolvaTQueryTrafficViolation",
                                                    "<body>" + kRequiredQueryElements +
                                                        "<picName4>p4.jpg</picName4><picName5>p5.jpg</picName5>"
                                                        "<picName6>p6.jpg</picName6><channelno>3</channelno>"
                                                        "<type>20</type><carNumType>1</carNumType>"
                                                        "<carNumColor>2</carNumColor><carColor>4</carColor>"
                                                        "<carType>5</carType><logo>6</logo><wayNo>7</wayNo>"
                                                        "<carSpeed>88</carSpeed><carLen>450</carLen>"
                                                        "<carDirect>9</carDirect><maxSpeed>80</maxSpeed>"
                                                        "<minSpeed>10</minSpeed><serianum>11</serianum>"
                                                        "<url>12</url><url2>13</url2><url3>14</url3><url4>15</url4>"
                                                        "<dataType>1</dataType></body>")));
    const CuTrafficViolation& v = full.violation;
    EXPECT_STREQ("V-7", v.id);
    EXPECT_STREQ("dev4", v.DeviceID);
    EXPECT_STREQ("dev4$1$0$3", v.channelid);
    EXPECT_STREQ("North lane", v.chnlname);
    EXPECT_STREQ("2026-12-29 03:00:00", v.captureDate);
    EXPECT_STREQ("p3.jpg", v.picName[2]);
    EXPECT_STREQ("p6.jpg", v.picName[5]);
    EXPECT_EQ(20u, v.type);
    EXPECT_EQ(450u, v.carLen);
    EXPECT_EQ(11u, v.serianum);
    EXPECT_EQ(13u, v.url[1]);
    EXPECT_EQ(15u, v.url[3]);
    EXPECT_EQ(1u, v.dataType);

    CFLQueryTrafficViolationResponse gap;
    ASSERT_LT(0, decodeBytes(gap, cutest::response("TolvaTQueryTrafficViolation",
                                                   "<body>" + kRequiredQueryElements +
                                                       "<picName4>p4.jpg</picName4><channelno>3</channelno>"
                                                       "<type>20</type></body>")));
    EXPECT_STREQ("p4.jpg", gap.violation.picName[3]);
    EXPECT_EQ(0u, gap.violation.channelno); // read stopped at the missing picName5
    EXPECT_EQ(0u, gap.violation.type);
}

TEST(Traffic, MalformedAndTruncatedAnswersAreRefused)
{
    std::string withoutDevice = kRequiredQueryElements;
    withoutDevice.erase(withoutDevice.find("<DeviceID>"), strlen("<DeviceID>dev4</DeviceID>"));
    std::string withoutPic3 = kRequiredQueryElements;
    withoutPic3.erase(withoutPic3.find("<picName3>"));
    const struct {
        const char* what;
        std::string bytes;
        long contentLength;
    } cases[] = {
        {"not xml", "<body><id>V</i", -1},
        {"no body element", "<other/>", -1},
        {"no DeviceID", "<body>" + withoutDevice + "</body>", -1},
        {"no picName3", "<body>" + withoutPic3 + "</body>", -1},
        {"shorter than its length", "<body>" + kRequiredQueryElements + "</body>", 2000},
    };
    for (const auto& c : cases) {
        CFLQueryTrafficViolationResponse q;
        EXPECT_GT(0,
                  decodeBytes(q, cutest::response("TolvaTQueryTrafficViolation", c.bytes, "text/xml", c.contentLength)))
            << c.what;
    }
    for (int i = 0; i < 2; ++i) {
        CFLWriteTrafficViolationResponse w;
        EXPECT_GT(0, decodeBytes(w, cutest::response("TolvaTWriteTrafficViolation", cases[i].bytes))) << cases[i].what;
    }
}

TEST(Traffic, RoundTrips)
{
    CFLTrafficFlowRequest a;
    sstest::roundTrip(a);
    CFLWriteTrafficViolationRequest b;
    sstest::roundTrip(b);
    CFLWriteTrafficViolationResponse c;
    sstest::roundTrip(c);
    CFLQueryTrafficViolationRequest d;
    sstest::roundTrip(d);
    CFLQueryTrafficViolationResponse e;
    sstest::roundTrip(e);
    CFLReportSpanTestInfoRequest f;
    sstest::roundTrip(f);
}
