// Alarm report, handling and query messages, and the alarm configuration
// messages: request bodies against bytes written out by hand, the alarm count
// answer, the length-prefixed alarm record list, the large template, alarm
// type and setting bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol_messages/CuTestUtil.h"
#include "CuLargeText.h"
#include "protocol/messages/CFLCUAlarm.h"
#include "protocol/messages/CFLCUAlarmTypeQuery.h"
#include "protocol/messages/CFLCUAlarmUpdate.h"
#include "protocol/messages/CFLCUControlOut.h"
#include "protocol/messages/CFLCUDatetimeTemplateQuery.h"
#include "protocol/messages/CFLCUOSDAlarm.h"
#include "protocol/messages/CFLCUQueryAlarm.h"
#include "protocol/messages/CFLCUQueryAlarmCount.h"
#include "protocol/messages/CFLCUQueryAlarmEx.h"
#include "protocol/messages/CFLCUSetAlarmHost.h"
#include "protocol/messages/CFLCUSetElectricNet.h"

using cutest::bodyOfFresh;

namespace {

std::string le32(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = (char)((v >> (8 * i)) & 0xff);
    return s;
}

} // namespace

TEST(CuAlarm, FreshRequestBodies)
{
    CFLCUAlarmRequest alarm;
    EXPECT_EQ("type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&gpsType=0&picPath=&lastTime="
              "4294967295&message=",
              bodyOfFresh(alarm));
    CFLCUQueryAlarmRequest q;
    EXPECT_EQ(
        "userId=0&devid=&channelno=4294967295&startTime=0&endtime=4294967295&alarmLevel=0&source=0&devtype=4294967295"
        "&type=0&channelAlarmType=0&planname=&firstNo=0&count=0&handle=-1",
        bodyOfFresh(q));
    CFLCUQueryAlarmExRequest ex;
    EXPECT_EQ(
        "userId=0&devid=&channelno=4294967295&startTime=0&endtime=4294967295&alarmLevel=0&source=0&devtype=4294967295"
        "&type=0&channelAlarmType=0&planname=&firstNo=0&count=0&handle=4294967295&handle_user=&handle_date=0&handle_"
        "message=",
        bodyOfFresh(ex));
    CFLCUQueryAlarmCountRequest count;
    count.alarmtype = 4294967295u;
    strcpy(count.planname, "north");
    EXPECT_EQ("userId=0&devid=&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=0&alarmtype=4294967295&"
              "type=0&planname=north&",
              bodyOfFresh(count));
    CFLCUOSDAlarmRequest osd;
    strcpy(osd.id, "dev1$2");
    strcpy(osd.message, "smoke at gate");
    EXPECT_EQ("channelno=0&id=dev1$2&message=smoke at gate", bodyOfFresh(osd));
}

TEST(CuAlarm, RequestReadingNarrowFieldsAndWideValues)
{
    struct Case {
        const char* op;
        std::string body;
    };
    int rc = 0;
    // 8-bit fields keep the low bits; a 64-bit "handle_date" travels whole;
    // the separator behind the last pair of the count request matches no key.
    CFLMessage* m = cutest::receive(cutest::request("cuAlarm", "status=300&message=m"), rc);
    ASSERT_TRUE(m);
    EXPECT_EQ(44, static_cast<CFLCUAlarmRequest*>(m)->status);
    EXPECT_EQ(4294967295u, static_cast<CFLCUAlarmRequest*>(m)->lastTime);
    m->release();
    m = cutest::receive(cutest::request("cuAlarmUpdate", "status=300&alarmId=a1&message=ok"), rc);
    ASSERT_TRUE(m);
    EXPECT_EQ(44, static_cast<CFLCUAlarmUpdateRequest*>(m)->status);
    EXPECT_STREQ("a1", static_cast<CFLCUAlarmUpdateRequest*>(m)->alarmId);
    m->release();
    m = cutest::receive(cutest::request("cuOsdAlarm", "channelno=300&id=x"), rc);
    ASSERT_TRUE(m);
    EXPECT_EQ(44, static_cast<CFLCUOSDAlarmRequest*>(m)->channelno);
    m->release();
    m = cutest::receive(cutest::request("cuQueryAlarmEx", "handle=4294967295&handle_date=9000000000&handle_message=x"),
                        rc);
    ASSERT_TRUE(m);
    EXPECT_EQ(-1, static_cast<CFLCUQueryAlarmExRequest*>(m)->handle);
    EXPECT_EQ(9000000000ull, static_cast<CFLCUQueryAlarmExRequest*>(m)->handle_date);
    m->release();
    m = cutest::receive(cutest::request("cuQueryAlarmCount", "userId=5&planname=p1&"), rc);
    ASSERT_TRUE(m);
    EXPECT_EQ(5u, static_cast<CFLCUQueryAlarmCountRequest*>(m)->userId);
    EXPECT_STREQ("p1", static_cast<CFLCUQueryAlarmCountRequest*>(m)->planname);
    m->release();
}

TEST(CuAlarm, CountAnswerWithZeroOneAndManyPlans)
{
    struct Case {
        std::string body;
        int32_t count;
        std::vector<std::string> plans;
    };
    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";
    const Case cases[] = {
        {decl + "<result count=\"12\" />", 12, {}},
        {decl + "<result count=\"3\"><plan name=\"7\" /></result>", 3, {"7"}},
        {decl + "<result count=\"abc\"><plan name=\"1\" /><plan name=\"22\" /><other /><plan name=\"x\" /></result>",
         0,
         {"1", "22", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        int rc = 0;
        CFLMessage* m = cutest::receive(cutest::response("cuQueryAlarmCount", c.body), rc);
        ASSERT_TRUE(m);
        auto* a = dynamic_cast<CFLCUQueryAlarmCountResponse*>(m);
        ASSERT_TRUE(a);
        EXPECT_EQ(c.count, a->count);
        EXPECT_EQ(c.plans, a->planNames);
        m->release();
    }
    for (const std::string& bad :
         {std::string("<result />"), std::string("<other count=\"1\" />"), std::string("<result count=\"1\"")}) {
        CFLCUQueryAlarmCountResponse r;
        std::string w = cutest::response("cuQueryAlarmCount", bad);
        EXPECT_EQ(-1, r.decode(w.c_str(), (int)w.size())) << bad;
    }
    CFLCUQueryAlarmCountResponse fresh;
    EXPECT_EQ(-1, fresh.count);
    fresh.addPlanName("5");
    fresh.addPlanName("6");
    ASSERT_EQ(0, fresh.encode());
    std::string w = cutest::wire(fresh);
    EXPECT_NE(std::string::npos, w.find("Content-Type: text/xml\r\n"));
    EXPECT_NE(std::string::npos, cutest::bodyOf(w).find("<result count=\"4294967295\">"));
    CFLCUQueryAlarmCountResponse back;
    ASSERT_GT(back.decode(w.c_str(), (int)w.size()), 0);
    EXPECT_EQ(-1, back.count);
    EXPECT_EQ((std::vector<std::string>{"5", "6"}), back.planNames);
}

TEST(CuAlarm, RecordListOfZeroOneAndMany)
{
    struct Case {
        const char* name;
        std::string bytes;
        int rc;
        std::vector<std::string> records;
    };
    std::string many = le32(3) + "abc" + le32(0) + le32(5) + "hello";
    const Case cases[] = {
        {"total 0", le32(0), -1, {}},
        {"total 3", le32(3) + "xyz", 0, {}},
        {"one", le32(7) + le32(3) + "abc", 0, {"abc"}},
        {"many with an empty one", le32((uint32_t)many.size()) + many, 0, {"abc", "", "hello"}},
        {"trailing length without bytes", le32(11) + le32(3) + "abc" + le32(4), 0, {"abc"}},
        {"record past the bytes", le32(100) + le32(3) + "abc" + le32(90) + "short", 0, {"abc"}},
        {"negative total", le32(0xfffffff0u) + le32(1) + "a", -1, {}},
        {"too short for total", std::string("\x05\x00", 2), -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLCUQueryAlarmExResponse r;
        EXPECT_EQ(c.rc, r.unpackRecords(c.bytes.data(), (int)c.bytes.size()));
        EXPECT_EQ(c.records, r.records);
    }
    CFLCUQueryAlarmExResponse none;
    EXPECT_EQ(-1, none.unpackRecords(nullptr, 8));
    EXPECT_EQ(-1, none.packRecords());
    CFLCUQueryAlarmExResponse packed;
    packed.records = {"abc", "", "hello"};
    ASSERT_EQ(0, packed.packRecords());
    std::string want = le32(16) + le32(3) + "abc" + le32(5) + "hello";
    EXPECT_EQ(want, std::string(packed.packed(), packed.packedLength()));
    EXPECT_EQ((int)want.size(), packed.http().contentLength());
}

TEST(CuAlarm, FixedRecordAnswerWaitsForItsBody)
{
    // A separate body under 8192 bytes that is not all there gives -2.
    CFLCUQueryAlarmResponse r;
    std::string w = cutest::response("cuQueryAlarm", std::string(100, 'r'), "application/octet-stream", 4776);
    EXPECT_EQ(-2, r.decode(w.c_str(), (int)w.size()));
}

TEST(CuAlarmConfig, ControlOutAndTemplateRequests)
{
    CFLCUControlOutRequest out;
    memset(out.id, 'd', 63);
    out.channelno = 2;
    out.type = 2;
    out.command = 9;
    std::string b = bodyOfFresh(out);
    EXPECT_EQ("id=" + std::string(63, 'd') + "&channelno=2&clientid=0&command=9&type=2", b);
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::response("cuControlOut", "<body><useless/></body>"), rc);
    ASSERT_TRUE(m);
    EXPECT_STREQ("", static_cast<CFLCUControlOutResponse*>(m)->clientname);
    EXPECT_EQ(0u, static_cast<CFLCUControlOutResponse*>(m)->level);
    m->release();
    CFLCUControlOutResponse strict;
    std::string w = cutest::response("cuControlOut", "<body><clientname>a</clientname><level>70000</level></body>");
    EXPECT_EQ(-1, strict.decode(w.c_str(), (int)w.size()));

    CFLCUDatetimeTemplateQueryRequest t;
    t.id = 7;
    EXPECT_EQ("id=7", bodyOfFresh(t));
    for (auto c : {std::make_pair("id=7", 7u), std::make_pair("xid=3", 3u)}) {
        m = cutest::receive(cutest::request("datetimeTempQuery", c.first), rc);
        ASSERT_TRUE(m);
        EXPECT_EQ(c.second, static_cast<CFLCUDatetimeTemplateQueryRequest*>(m)->id) << c.first;
        m->release();
    }
}

TEST(CuAlarmConfig, TemplateListOfZeroOneAndMany)
{
    auto dtt = [](const std::string& id, const std::string& name, const std::string& remark) {
        return "<DTT><DTIId>" + id + "</DTIId><DTIName>" + name + "</DTIName><DTIRemark>" + remark +
               "</DTIRemark><DTIFlag>1100</DTIFlag></DTT>";
    };
    struct Case {
        const char* name;
        std::string params;
        bool ok;
        size_t records;
    };
    const Case cases[] = {
        {"empty list", "<DTTList></DTTList>", false, 0},
        {"no list", "", false, 0},
        {"one", "<DTTList>" + dtt("4", "work", "") + "</DTTList>", true, 1},
        {"three",
         "<DTTList>" + dtt("1", "a", "r") + dtt("2", std::string(80, 'n'), "") + dtt("3", "c", "x") + "</DTTList>",
         true, 3},
        {"empty id", "<DTTList>" + dtt("1", "a", "r") + dtt("", "b", "") + "</DTTList>", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLCUDatetimeTemplateQueryResponse r;
        std::string body = cutest::largeBody(c.params);
        int rc = r.parseBody(body.c_str(), (int)body.size());
        EXPECT_EQ(c.ok, rc == 0) << rc;
        EXPECT_EQ(c.records, r.timeTemplates.size());
        if (c.records == 3) {
            EXPECT_EQ(2, r.timeTemplates[1].DTIId);
            EXPECT_EQ(std::string(63, 'n'), r.timeTemplates[1].DTIName);
            EXPECT_STREQ("", r.timeTemplates[1].DTIRemark);
            EXPECT_STREQ("x", r.timeTemplates[2].DTIRemark);
            EXPECT_STREQ("1100", r.timeTemplates[2].DTIFlag);
        }
    }
    // What the answer writes, it reads.
    CFLCUAlarmTypeQueryResponse out;
    CuAlarmTypeRecord a;
    a.ATId = -3;
    strcpy(a.ATName, "fire");
    strcpy(a.DeviceType, "1,2");
    a.ATCategory = 4;
    strcpy(a.RemarkInfo, "r");
    a.ATSys = 1;
    out.alarmTypes = {a, a};
    out.alarmTypes[1].ATId = 8;
    ASSERT_EQ(0, out.buildBody());
    std::string built(out.largeBody(), (size_t)out.largeBodyLength());
    EXPECT_NE(std::string::npos, built.find("<ATList>"));
    EXPECT_NE(std::string::npos, built.find("<ATId>-3</ATId>"));
    CFLCUAlarmTypeQueryResponse in;
    ASSERT_EQ(0, in.parseBody(built.c_str(), (int)built.size()));
    ASSERT_EQ(2u, in.alarmTypes.size());
    EXPECT_EQ(-3, in.alarmTypes[0].ATId);
    EXPECT_EQ(8, in.alarmTypes[1].ATId);
    EXPECT_STREQ("1,2", in.alarmTypes[1].DeviceType);
    EXPECT_EQ(1, in.alarmTypes[1].ATSys);
}

TEST(CuAlarmConfig, SettingBodies)
{
    CFLCUSetElectricNetRequest net;
    std::string body = cutest::largeBody("<SetElectricNet><UserId>3</UserId><DeviceId>dev$1</DeviceId><Type>2</Type>"
                                         "<StartTime>0</StartTime><EndTime>0</EndTime></SetElectricNet>");
    net.ChnlId = 77;
    ASSERT_EQ(0, net.parseBody(body.c_str(), (int)body.size()));
    EXPECT_EQ(3u, net.UserId);
    EXPECT_STREQ("dev$1", net.DeviceId);
    EXPECT_EQ(77u, net.ChnlId);

    CFLCUSetAlarmHostRequest host;
    body = cutest::largeBody(
        "<SetAlarmHost><UserId>0</UserId><DeviceId>d</DeviceId><Type>1</Type><StartTime>5</StartTime></SetAlarmHost>");
    EXPECT_LT(host.parseBody(body.c_str(), (int)body.size()), 0);

    CFLCUSetAlarmHostRequest out;
    strcpy(out.DeviceId, "dev$4");
    out.Type = 6;
    out.EndTime = 4000000000u;
    ASSERT_EQ(0, out.buildBody());
    out.setServer("127.0.0.1", 9000);
    ASSERT_EQ(0, out.encode());
    std::string built(out.largeBody(), (size_t)out.largeBodyLength());
    EXPECT_NE(std::string::npos,
              cutest::compact(built).find(
                  "<SetAlarmHost><UserId>0</UserId><DeviceId>dev$4</DeviceId><Type>6</Type><StartTime>0</StartTime>"
                  "<EndTime>4000000000</EndTime></SetAlarmHost>"))
        << built;
    EXPECT_NE(std::string::npos, built.find("&size=0&data="));
    CFLCUSetAlarmHostRequest in;
    ASSERT_EQ(0, in.parseBody(built.c_str(), (int)built.size()));
    EXPECT_EQ(4000000000u, in.EndTime);
    EXPECT_STREQ("dev$4", in.DeviceId);
}
