// People-count, door and vehicle, and video-diagnosis messages: the
// people-count list, the door authorisation list and command, the card
// holder answer, and the video-diagnosis documents with their three failure
// results, against texts written out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "CuLargeText.h"
#include "protocol/messages/CFLCUDoorProgram.h"
#include "protocol/messages/CFLCUGetDoorAuth.h"
#include "protocol/messages/CFLCUQueryCarInfo.h"
#include "protocol/messages/CFLCUQueryDiagnosisCount.h"
#include "protocol/messages/CFLCUQueryDiagnosisId.h"
#include "protocol/messages/CFLCUQueryDiagnosisInfo.h"
#include "protocol/messages/CFLCUQueryPersonCount.h"
#include "protocol/messages/CFLCUQueryPersons.h"
#include "protocol/messages/CFLCURealVideoDiagnosisAlarm.h"
#include "protocol/messages/CFLCUSaveCarInfo.h"
#include "protocol/messages/CFLCUStartQueryPersonCount.h"
#include "protocol/messages/CFLCUStopQueryDiagnosisInfo.h"

using cutest::bodyOfFresh;

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";

std::string person(int channel, const std::string& rule, bool withMax = true)
{
    return "<Person channel=\"" + std::to_string(channel) + "\" ruleName=\"" + rule +
           "\" startTime=\"4000000000\" endTime=\"5\" enteredSubTotal=\"-2\" exitedSubtotal=\"3\" avgInside=\"4\"" +
           (withMax ? " maxInside=\"9\"" : "") + " />";
}

} // namespace

TEST(CuPersonCount, RequestAndStartAnswer)
{
    CFLCUStartQueryPersonCountRequest s;
    strcpy(s.id, "dev1");
    s.channelno = 2;
    s.granularity = 60;
    EXPECT_EQ("id=dev1&channelno=2&startTime=0&endtime=0&granularity=60", bodyOfFresh(s));
    int rc = 0;
    CFLMessage* m = cutest::receive(
        cutest::response("cuStartQPersonCount", "<body><querySession>8</querySession><count>31</count></body>"), rc);
    ASSERT_TRUE(m);
    EXPECT_EQ(31u, static_cast<CFLCUStartQueryPersonCountResponse*>(m)->count);
    EXPECT_EQ(8u, static_cast<CFLCUStartQueryPersonCountResponse*>(m)->querySession);
    m->release();
    CFLCUStartQueryPersonCountResponse half;
    std::string w = cutest::response("cuStartQPersonCount", "<body><count>3</count></body>");
    EXPECT_EQ(-1, half.decode(w.c_str(), (int)w.size()));
    EXPECT_EQ(3u, half.count);
}

TEST(CuPersonCount, PageListOfZeroOneAndMany)
{
    struct Case {
        const char* name;
        std::string text;
        int rc;
        size_t records;
    };
    const Case cases[] = {
        {"count 0, none", "<PersonInfo count=\"0\" />", 0, 0},
        {"count 0 with elements", "<PersonInfo count=\"0\">" + person(1, "a") + "</PersonInfo>", 0, 0},
        {"one", "<PersonInfo count=\"1\">" + person(1, "a") + "</PersonInfo>", 0, 1},
        {"count 1, three elements",
         "<PersonInfo count=\"1\">" + person(1, "a") + person(2, "b") + person(3, std::string(70, 'r')) +
             "</PersonInfo>",
         0, 3},
        {"count 3, one element", "<PersonInfo count=\"3\">" + person(1, "a") + "</PersonInfo>", 0, 1},
        {"count 1, no element", "<PersonInfo count=\"1\" />", -2, 0},
        {"missing attribute", "<PersonInfo count=\"2\">" + person(1, "a") + person(2, "b", false) + "</PersonInfo>", -2,
         1},
        {"not XML", "<PersonInfo count=", -2, 0},
        {"other root", "<Other count=\"1\" />", -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLCUQueryPersonCountResponse r;
        std::string text = kDecl + c.text;
        EXPECT_EQ(c.rc, r.parseBody(text.c_str(), (int)text.size()));
        ASSERT_EQ(c.records, r.persons.size());
        if (c.records == 3) {
            EXPECT_EQ(std::string(63, 'r'), r.persons[2].ruleName);
            EXPECT_EQ(4000000000u, r.persons[2].startTime);
            EXPECT_EQ(-2, r.persons[2].enteredSubTotal);
            EXPECT_EQ(9, r.persons[2].maxInside);
        }
    }
    CFLCUQueryPersonCountResponse kept;
    std::string one = kDecl + "<PersonInfo count=\"1\">" + person(5, "x") + "</PersonInfo>";
    ASSERT_EQ(0, kept.parseBody(one.c_str(), (int)one.size()));
    EXPECT_EQ(-1, kept.parseBody(nullptr, 10));
    EXPECT_EQ(-1, kept.parseBody(one.c_str(), 0));
    EXPECT_EQ(1u, kept.persons.size());

    CFLCUQueryPersonCountResponse empty;
    ASSERT_EQ(0, empty.buildBody());
    std::string built(empty.getBody());
    EXPECT_EQ((int)built.size() + 1, empty.getBodyLength());
    EXPECT_NE(std::string::npos, built.find("<PersonInfo count=\"0\" />"));
    EXPECT_EQ(std::string::npos, built.find("<Person "));
    ASSERT_EQ(0, kept.buildBody());
    CFLCUQueryPersonCountResponse back;
    ASSERT_EQ(0, back.parseBody(kept.getBody(), kept.getBodyLength()));
    ASSERT_EQ(1u, back.persons.size());
    EXPECT_EQ(5, back.persons[0].channel);
    EXPECT_EQ(3, back.persons[0].exitedSubtotal);
}

TEST(CuDoor, AuthorisationListAndCommand)
{
    auto info = [](int id, const std::string& name) {
        return "<DAInfo><tgId>" + std::to_string(id) + "</tgId><tgName>" + name +
               "</tgName><subName>s</subName><weekDay>3</weekDay>"
               "<BT>08:00</BT><ET>18:00</ET><HS>1</HS></DAInfo>";
    };
    struct Case {
        const char* name;
        std::string params;
        bool ok;
        size_t records;
    };
    const Case cases[] = {
        {"empty list", "<DAList/>", false, 0},
        {"one", "<DAList>" + info(1, "day") + "</DAList>", true, 1},
        {"many", "<DAList>" + info(1, "day") + info(2, std::string(130, 'n')) + info(-3, "night") + "</DAList>", true,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLCUGetDoorAuthResponse r;
        std::string body = cutest::largeBody(c.params);
        EXPECT_EQ(c.ok, r.parseBody(body.c_str(), (int)body.size()) == 0);
        ASSERT_EQ(c.records, r.doorAuths.size());
        if (c.records == 3) {
            EXPECT_EQ(std::string(127, 'n'), r.doorAuths[1].tgName);
            EXPECT_EQ(-3, r.doorAuths[2].tgId);
            EXPECT_STREQ("18:00", r.doorAuths[2].ET);
        }
    }
    CFLCUGetDoorAuthResponse none;
    ASSERT_EQ(0, none.buildBody());
    EXPECT_NE(std::string::npos, cutest::compact(std::string(none.largeBody(), (size_t)none.largeBodyLength()))
                                     .find("<Params><DAList /></Params>"));

    CFLCUDoorProgramRequest cmd;
    strcpy(cmd.DeviceId, "door$2");
    cmd.Type = 4;
    cmd.StartTime = 10;
    cmd.EndTime = 20;
    ASSERT_EQ(0, cmd.buildBody());
    std::string built(cmd.largeBody(), (size_t)cmd.largeBodyLength());
    EXPECT_NE(std::string::npos,
              cutest::compact(built).find("<DoorProgram><UserId>0</UserId><DeviceId>door$2</DeviceId><Type>4</Type>"
                                          "<StartTime>10</StartTime><EndTime>20</EndTime></DoorProgram>"))
        << built;
    CFLCUDoorProgramRequest back;
    ASSERT_EQ(0, back.parseBody(built.c_str(), (int)built.size()));
    EXPECT_STREQ("door$2", back.DeviceId);
    EXPECT_EQ(20u, back.EndTime);
}

TEST(CuDoor, CardHolderAndPersonsAnswers)
{
    const std::string head = "<name>n</name><gender>1</gender><department>d</department><mobile>m</mobile><phone>p</"
                             "phone><remark>r</remark>";
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::response("cuQueryCarInfo", "<body>" + head + "<url>u</url></body>"), rc);
    ASSERT_TRUE(m);
    auto* a = static_cast<CFLCUQueryCarInfoResponse*>(m);
    EXPECT_STREQ("u", a->url);
    EXPECT_STREQ("", a->identification);
    m->release();
    CFLCUQueryCarInfoResponse noUrl;
    std::string w = cutest::response("cuQueryCarInfo", "<body>" + head + "<addr>a</addr></body>");
    EXPECT_EQ(-1, noUrl.decode(w.c_str(), (int)w.size()));
    EXPECT_STREQ("r", noUrl.remark);

    CFLCUQueryPersonsResponse persons;
    w = cutest::response("cuQueryRersons", "<body><devid>d</devid><channelno>2</channelno><duenum>10</duenum></body>");
    EXPECT_EQ(-1, persons.decode(w.c_str(), (int)w.size()));
    EXPECT_EQ(10u, persons.duenum);
    // An answer under 8192 bytes that is not all there waits for the rest.
    w = cutest::response("cuQueryRersons", "<body>", "text/xml", 200);
    EXPECT_EQ(-2, persons.decode(w.c_str(), (int)w.size()));
}

TEST(CuDoor, PassageRecordKeepsTheLow32BitsOfItsTimes)
{
    CFLCUSaveCarInfoRequest r;
    strcpy(r.doorID, "g1");
    r.time = 0x100000005ull;
    r.operation = 7;
    r.type = 1;
    strcpy(r.carNum, "AB123");
    memset(r.orgCode, 'o', sizeof r.orgCode - 1);
    memset(r.remark, 'k', sizeof r.remark - 1);
    std::string b = bodyOfFresh(r);
    EXPECT_EQ(0u, b.find("doorID=g1&doorName=&orgCode=" + std::string(2047, 'o') +
                         "&orgName=&cardID=&swipeName=&time=5&username=&open=0&operation=7&url=&"));
    EXPECT_EQ(b.size() - 263, b.rfind("&remark=" + std::string(255, 'k')));
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::request("cuSaveCarInfo", b), rc);
    ASSERT_TRUE(m);
    auto* in = static_cast<CFLCUSaveCarInfoRequest*>(m);
    EXPECT_EQ(5u, in->time);
    EXPECT_EQ(7u, in->operation);
    EXPECT_STREQ("AB123", in->carNum);
    EXPECT_EQ(std::string(2047, 'o'), in->orgCode);
    m->release();
}

TEST(CuDiagnosis, ListDocuments)
{
    auto ids = [](int count, int n) {
        std::string t = kDecl + "<DiagnosisIdInfo count=\"" + std::to_string(count) + "\">";
        for (int i = 0; i < n; ++i)
            t += "<DiagnosisId id=\"" + std::to_string(i + 1) + "\" planName=\"plan" + std::to_string(i) + "\" />";
        return t + "</DiagnosisIdInfo>";
    };
    struct Case {
        std::string text;
        int rc;
        size_t records;
    };
    const Case cases[] = {
        {ids(0, 3), 0, 0},
        {ids(1, 3), 0, 3},
        {ids(1, 1), 0, 1},
        {ids(2, 0), -2, 0},
        {kDecl + "<DiagnosisIdInfo />", -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CFLCUQueryDiagnosisIdResponse r;
        EXPECT_EQ(c.rc, r.parseBody(c.text.c_str(), (int)c.text.size()));
        EXPECT_EQ(c.records, r.records.size());
    }
    CFLCUQueryDiagnosisIdResponse none;
    EXPECT_EQ(-1, none.parseBody(nullptr, 3));
    EXPECT_EQ(-1, none.parseBody("x", 0));
    ASSERT_EQ(0, none.buildBody());
    std::string empty(none.getBody());
    EXPECT_EQ((int)empty.size() + 1, none.getBodyLength());
    EXPECT_NE(std::string::npos, empty.find("<DiagnosisIdInfo count=\"0\" />"));
    CFLCUQueryDiagnosisIdResponse back;
    EXPECT_EQ(0, back.parseBody(none.getBody(), none.getBodyLength()));
    EXPECT_TRUE(back.records.empty());

    const std::string info =
        kDecl + "<DiagnosisInfo count=\"1\"><Diagnosis diagnosisID=\"4294967295\" project=\"p\" task=\"t\" "
                "profile=\"f\" deviceID=\"d\""
                " startTime=\"-1\" endTime=\"7\" videoChannel=\"2\" videoStreamType=\"1\" count=\"2\">"
                "<VideoDetection type=\"blur\" state=\"1\" value=\"4294967294\" duration=\"30\" />"
                "<VideoDetection type=\"snow\" state=\"0\" value=\"5\" duration=\"6\" /></Diagnosis></DiagnosisInfo>";
    CFLCUQueryDiagnosisInfoResponse r;
    ASSERT_EQ(0, r.parseBody(info.c_str(), (int)info.size()));
    ASSERT_EQ(1u, r.records.size());
    EXPECT_EQ(-1, r.records[0].diagnosisID);
    EXPECT_EQ(4294967295u, r.records[0].startTime);
    ASSERT_EQ(2u, r.records[0].detections.size());
    EXPECT_EQ(-2, r.records[0].detections[0].value);
    EXPECT_STREQ("snow", r.records[0].detections[1].type);
    ASSERT_EQ(0, r.buildBody());
    CFLCUQueryDiagnosisInfoResponse again;
    ASSERT_EQ(0, again.parseBody(r.getBody(), r.getBodyLength()));
    EXPECT_EQ(2u, again.records[0].detections.size());
    EXPECT_EQ(4294967295u, again.records[0].startTime);
    std::string noChild = kDecl + "<DiagnosisInfo count=\"2\" />";
    EXPECT_EQ(-2, again.parseBody(noChild.c_str(), (int)noChild.size()));

    CFLCUQueryDiagnosisCountResponse counts;
    std::string ct =
        kDecl + "<DiagnosisCountInfo count=\"1\"><DiagnosisCount type=\"blur\" count=\"12\" /></DiagnosisCountInfo>";
    ASSERT_EQ(0, counts.parseBody(ct.c_str(), (int)ct.size()));
    EXPECT_EQ(12u, counts.records.at(0).count);
}

TEST(CuDiagnosis, AlarmAppendsDetectionsAndRequests)
{
    const std::string text = kDecl + "<DiagnosisInfo devId=\"" + std::string(40, 'v') +
                             "\" occurTime=\"9\" diagnosisID=\"1\" project=\"p\" task=\"t\""
                             " profile=\"f\" deviceID=\"d\" startTime=\"1\" endTime=\"2\" videoChannel=\"3\" "
                             "videoStreamType=\"0\" count=\"1\">"
                             "<VideoDetection type=\"lost\" state=\"1\" value=\"1\" duration=\"1\" /></DiagnosisInfo>";
    CFLCURealVideoDiagnosisAlarmRequest a;
    ASSERT_EQ(0, a.parseBody(text.c_str(), (int)text.size()));
    ASSERT_EQ(0, a.parseBody(text.c_str(), (int)text.size()));
    EXPECT_EQ(std::string(31, 'v'), a.devId);
    EXPECT_EQ(9u, a.occurTime);
    EXPECT_EQ(2u, a.record.detections.size());
    ASSERT_EQ(0, a.buildBody());
    EXPECT_NE(std::string::npos, std::string(a.getBody()).find("<VideoDetection type=\"lost\""));

    CFLCUQueryDiagnosisCountRequest c;
    memset(c.id, 'i', 40);
    EXPECT_EQ("id=" + std::string(40, 'i') +
                  "&diagnosisId=0&diagDeviceId=&startTime=0&endtime=0&channelno=4294967295&diagType=",
              bodyOfFresh(c));
    int rc = 0;
    CFLMessage* m = cutest::receive(
        cutest::request("cuQueryDiagInfo", "id=" + std::string(40, 'i') + "&count=10&beginNum=1&diagType=t"), rc);
    ASSERT_TRUE(m);
    EXPECT_EQ(std::string(31, 'i'), static_cast<CFLCUQueryDiagnosisInfoRequest*>(m)->id);
    m->release();
    m = cutest::receive(cutest::request("cuStopQueryDiagInfo", "id=" + std::string(40, 'i')), rc);
    ASSERT_TRUE(m);
    EXPECT_EQ(std::string(40, 'i'), static_cast<CFLCUStopQueryDiagnosisInfoRequest*>(m)->id);
    m->release();
}

// The printed document without the blanks between its elements.
std::string Tight(const char* text)
{
    return std::regex_replace(std::string(text), std::regex(">\\s+<"), "><");
}

TEST(CuDiagnosis, RecordsAreWrittenInTheirAttributeOrder)
{
    DiagnosisRecord d;
    d.diagnosisID = 7;
    strcpy(d.project, "p");
    strcpy(d.task, "t");
    strcpy(d.profile, "f");
    strcpy(d.deviceID, "dev");
    d.startTime = 4294967295u; // written "%d"
    d.endTime = 2;
    d.videoChannel = -1; // written "%u"
    d.videoStreamType = 1;
    VideoDetectionRecord v;
    strcpy(v.type, "blur");
    v.state = 4294967295u; // written "%d"
    v.value = -2;          // written "%u"
    v.duration = 30;
    d.detections.push_back(v);
    CFLCUQueryDiagnosisInfoResponse info;
    info.records.push_back(d);
    ASSERT_EQ(0, info.buildBody());
    const std::string body = Tight(info.getBody());
    EXPECT_EQ(0u, body.find("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")) << body;
    EXPECT_NE(std::string::npos,
              body.find("<DiagnosisInfo count=\"1\"><Diagnosis diagnosisID=\"7\" project=\"p\" task=\"t\" "
                        "profile=\"f\" deviceID=\"dev\" startTime=\"-1\" endTime=\"2\" videoChannel=\"4294967295\" "
                        "videoStreamType=\"1\" count=\"1\"><VideoDetection type=\"blur\" state=\"-1\" "
                        "value=\"4294967294\" duration=\"30\" />"))
        << body;

    DiagnosisIdRecord plan;
    plan.id = 4294967295u; // written "%d"
    strcpy(plan.planName, "night");
    CFLCUQueryDiagnosisIdResponse ids;
    ids.records.push_back(plan);
    ASSERT_EQ(0, ids.buildBody());
    EXPECT_NE(std::string::npos, Tight(ids.getBody()).find("<DiagnosisId id=\"-1\" planName=\"night\" />"));

    DiagnosisCountRecord count;
    strcpy(count.type, "snow");
    count.count = 3;
    CFLCUQueryDiagnosisCountResponse counts;
    counts.records.push_back(count);
    ASSERT_EQ(0, counts.buildBody());
    EXPECT_NE(std::string::npos, Tight(counts.getBody())
                                     .find("<DiagnosisCountInfo count=\"1\"><DiagnosisCount "
                                           "type=\"snow\" count=\"3\" />"));
}
