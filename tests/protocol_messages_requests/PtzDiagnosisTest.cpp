// Timed-preset, video-diagnosis, people-count and energy-data messages: the
// request bodies written out by hand, values that would change the body
// refused, the binary timed-preset entries, and the list readers.
#include <gtest/gtest.h>

#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/messages/CFLCUPeData.h"
#include "protocol/messages/CFLCUPeopleCount.h"
#include "protocol/messages/CFLCUQueryPointTime.h"
#include "protocol/messages/CFLCUVqdDiagnosis.h"

namespace {

// One 100-byte entry: number, 3-byte mark, three 32-byte texts, zero-padded.
std::string Entry(char number, const std::string& mark, const std::string& name, const std::string& begin,
                  const std::string& end)
{
    std::string e(1, number);
    e += mark + std::string(3 - mark.size(), '\0');
    for (const std::string* t : {&name, &begin, &end})
        e += *t + std::string(32 - t->size(), '\0');
    return e;
}

} // namespace

TEST(PtzDiagnosis, RequestBodies)
{
    CFLCUQueryPointTimeRequest timed;
    timed.channelno = 2;
    strcpy(timed.devid, "D1");
    EXPECT_EQ(cutest::request("queryPointTime", "clientid=0&channelno=2&cameraid=&devid=D1"), msgkit::encoded(timed));

    CFLCUGetDiagReportCountRequest reports;
    strcpy(reports.orgCode, "001002");
    EXPECT_EQ(cutest::request("cuGetDiagReportCount", "orgCode=001002"), msgkit::encoded(reports));
    CFLCUGetVqdChnListRequest channels;
    strcpy(channels.orgCode, "001");
    EXPECT_EQ(cutest::request("cuGetVqdChnList", "orgCode=001"), msgkit::encoded(channels));

    CFLCUGetDiagReportDataRequest page;
    page.querySession = 7;
    page.startIndex = 20;
    page.count = -1;
    EXPECT_EQ(cutest::request("cuGetDiagReportData", "querySession=7&startIndex=20&count=-1"), msgkit::encoded(page));
    CFLCUGetChnDiagResultDataRequest results;
    results.querySession = 8;
    EXPECT_EQ(cutest::request("cuGetChnDiagResultData", "querySession=8&startIndex=0&count=0"),
              msgkit::encoded(results));
    CFLCUStopGetDiagReportRequest stop;
    stop.querySession = 7;
    EXPECT_EQ(cutest::request("cuStopGetDiagReport", "querySession=7"), msgkit::encoded(stop));
    CFLCUStopGetChnDiagResultRequest stopResults;
    EXPECT_EQ(cutest::request("cuStopGetChnDiagResult", "querySession=0"), msgkit::encoded(stopResults));

    CFLCUGetChnDiagResultCountRequest count;
    strcpy(count.cameraId, "1000001$3");
    count.beginDate = 4294967295u;
    count.endDate = 5;
    EXPECT_EQ(cutest::request("cuGetChnDiagResultCount", "cameraId=1000001$3&beginDate=4294967295&endDate=5"),
              msgkit::encoded(count));

    CFLCUReportPeopleCountRequest report;
    strcpy(report._begin_time, "08:00");
    strcpy(report._end_time, "09:00");
    report._count_in_ship = 3;
    report._count_out_ship = -4;
    strcpy(report._department_code, "001");
    EXPECT_EQ(cutest::request("cuReportPeopleCount", "_begin_time=08:00&_end_time=09:00&_count_in_ship=3"
                                                     "&_count_out_ship=-4&_memo=&_department_code=001"),
              msgkit::encoded(report));
    CFLCUGetPeopleCountRequest people;
    strcpy(people._begin_time, "08:00");
    EXPECT_EQ(cutest::request("cuGetPeopleCount", "_begin_time=08:00&_end_time="), msgkit::encoded(people));

    CFLCUGetPeDataCountRequest peCount;
    peCount._type = -1;
    strcpy(peCount._devCode, "PE-1");
    peCount._channelSeq = 3;
    peCount._beginDate = -1;
    peCount._endDate = 1700000000000LL;
    EXPECT_EQ(cutest::request("cuGetPeDataCount", "_type=-1&_devCode=PE-1&_unitSeq=0&_channelSeq=3&_beginDate=-1"
                                                  "&_endDate=1700000000000"),
              msgkit::encoded(peCount));
    CFLCUGetPeDataRequest peData;
    peData._startIndex = 10;
    peData._count = 5;
    EXPECT_EQ(cutest::request("cuGetPeData", "_type=0&_devCode=&_unitSeq=0&_channelSeq=0&_beginDate=0&_endDate=0"
                                             "&_startIndex=10&_count=5"),
              msgkit::encoded(peData));
}

TEST(PtzDiagnosis, ValuesThatWouldChangeTheBodyAreRefused)
{
    for (const char* bad : {"001&count=9", "&", "a=b&"}) {
        CFLCUGetVqdChnListRequest channels;
        strcpy(channels.orgCode, bad);
        EXPECT_EQ(-1, channels.encode()) << bad;
        CFLCUReportPeopleCountRequest report;
        strcpy(report._memo, bad);
        EXPECT_EQ(-1, report.encode()) << bad;
        CFLCUGetPeDataRequest peData;
        strcpy(peData._devCode, bad);
        EXPECT_EQ(-1, peData.encode()) << bad;
    }
}

TEST(PtzDiagnosis, TimedPresetEntries)
{
    CFLCUQueryPointTimeResponse out;
    out.setSession(1);
    out.setSequence(9);
    out.count = 2;
    out.points[0].code = 1;
    memcpy(out.points[0].mark, "ab", 2);
    memcpy(out.points[0].name, "Gate", 4);
    memcpy(out.points[0].beginTime, "08:00", 5);
    memcpy(out.points[0].endTime, "18:00", 5);
    out.points[1].code = 200;
    memcpy(out.points[1].mark, "xyz", 3);
    memset(out.points[1].name, 'N', 32);
    ASSERT_EQ(0, out.encode());
    std::string body = Entry(1, "ab", "Gate", "08:00", "18:00") + Entry(char(200), "xyz", std::string(32, 'N'), "", "");
    EXPECT_EQ(body, cutest::bodyOf(cutest::wire(out)));

    // Whole entries only; past 128 the count stops, the return names them all.
    struct Case {
        size_t bytes;
        int held;
        int count;
    } cases[] = {{0, 0, 0}, {99, 0, 0}, {250, 2, 2}, {12900, 129, 128}};
    for (const Case& c : cases) {
        std::string data;
        while (data.size() < c.bytes)
            data += Entry(char(data.size() / 100 + 1), "m", "P", "b", "e");
        data.resize(c.bytes);
        CFLCUQueryPointTimeResponse in;
        EXPECT_EQ(c.held, in.parseBody(data.data(), int(data.size()))) << c.bytes;
        EXPECT_EQ(c.count, in.count) << c.bytes;
        if (c.count > 0) {
            EXPECT_EQ(c.count, in.points[c.count - 1].code) << c.bytes;
        }
    }
    CFLCUQueryPointTimeResponse none;
    EXPECT_EQ(-1, none.parseBody(nullptr, 10));

    // The factory gives the class for the operation, with the body kept.
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::response("queryPointTime", body, "application/octet-stream"), rc);
    ASSERT_NE(nullptr, m);
    EXPECT_NE(nullptr, dynamic_cast<CFLCUQueryPointTimeResponse*>(m));
    int length = 0;
    const char* kept = m->http().body(length);
    EXPECT_EQ(body, std::string(kept, size_t(length)));
    m->release();
}

TEST(PtzDiagnosis, CountAnswers)
{
    struct Case {
        const char* op;
        std::string body;
        int32_t count;
        int32_t session;
    } cases[] = {
        {"cuGetDiagReportCount", "count=42&querySession=7", 42, 7},
        {"cuGetChnDiagResultCount", "querySession=3", 0, 3},
        {"cuGetDiagReportCount", "", 0, 0},
    };
    for (const Case& c : cases) {
        int rc = 0;
        CFLMessage* m = cutest::receive(cutest::response(c.op, c.body, nullptr), rc);
        ASSERT_NE(nullptr, m) << c.body;
        EXPECT_GE(rc, 0);
        if (auto* r = dynamic_cast<CFLCUGetDiagReportCountResponse*>(m)) {
            EXPECT_EQ(c.count, r->count);
            EXPECT_EQ(c.session, r->querySession);
        } else if (auto* r2 = dynamic_cast<CFLCUGetChnDiagResultCountResponse*>(m)) {
            EXPECT_EQ(c.count, r2->count);
            EXPECT_EQ(c.session, r2->querySession);
        } else {
            ADD_FAILURE() << c.op;
        }
        m->release();
    }
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::response("cuGetPeDataCount", "_count=17", nullptr), rc);
    ASSERT_NE(nullptr, m);
    auto* pe = dynamic_cast<CFLCUGetPeDataCountResponse*>(m);
    ASSERT_NE(nullptr, pe);
    EXPECT_EQ(17, pe->_count);
    m->release();
}

TEST(PtzDiagnosis, DiagnosisLists)
{
    CFLCUGetDiagReportDataResponse reports;
    const std::string doc = "<DiagReportInfo><DiagInfo item=\"4\" cameraId=\"D1$2\"/><Note item=\"9\"/>"
                            "<DiagInfo/></DiagReportInfo>";
    ASSERT_EQ(0, reports.parseBody(doc.data(), int(doc.size())));
    ASSERT_EQ(2u, reports.items.size());
    EXPECT_EQ(4, reports.items[0].item);
    EXPECT_EQ("D1$2", reports.items[0].cameraId);
    EXPECT_EQ(0, reports.items[1].item);
    EXPECT_EQ("", reports.items[1].cameraId);
    EXPECT_EQ(-1, reports.parseBody("", 0));
    EXPECT_EQ(-2, reports.parseBody("<DiagReportInfo>", 16));
    EXPECT_TRUE(reports.items.empty());

    CFLCUGetVqdChnListResponse channels;
    const std::string list = "<VqdChnInfo><ChnInfo cameraId=\"C1\" diagTime=\"-5\" loss=\"1\" highbright=\"2\" "
                             "lowbright=\"3\" clarify=\"4\" constract=\"5\" color=\"6\"/></VqdChnInfo>";
    ASSERT_EQ(0, channels.parseBody(list.data(), int(list.size())));
    ASSERT_EQ(1u, channels.items.size());
    EXPECT_EQ("C1", channels.items[0].cameraId);
    EXPECT_EQ(-5, channels.items[0].values.diagTime);
    EXPECT_EQ(1, channels.items[0].values.loss);
    EXPECT_EQ(2, channels.items[0].values.highbright);
    EXPECT_EQ(3, channels.items[0].values.lowbright);
    EXPECT_EQ(4, channels.items[0].values.clarify);
    EXPECT_EQ(5, channels.items[0].values.constract);
    EXPECT_EQ(6, channels.items[0].values.color);

    CFLCUGetChnDiagResultDataResponse results;
    const std::string res = "<VqdChnDiagResult><ChnResult diagTime=\"4294967294\"/><ChnResult color=\"2\"/>"
                            "</VqdChnDiagResult>";
    ASSERT_EQ(0, results.parseBody(res.data(), int(res.size())));
    ASSERT_EQ(2u, results.items.size());
    EXPECT_EQ(-2, results.items[0].diagTime);
    EXPECT_EQ(2, results.items[1].color);
    EXPECT_EQ(-2, results.parseBody("x", 1));
}

TEST(PtzDiagnosis, PeopleAndEnergyLists)
{
    CFLCUGetPeopleCountResponse people;
    const std::string doc = "<root><Skip/><Data beginTime=\"08:00\" endTime=\"09:00\" count_in_ship=\"5\" "
                            "count_out_ship=\"-1\" memo=\"m\" department_code=\"001\"/><Other count_in_ship=\"2\"/>"
                            "</root>";
    ASSERT_EQ(0, people.parseBody(doc.data(), int(doc.size())));
    ASSERT_EQ(2u, people.items.size());
    EXPECT_EQ("08:00", people.items[0].beginTime);
    EXPECT_EQ("09:00", people.items[0].endTime);
    EXPECT_EQ(5, people.items[0].countIn);
    EXPECT_EQ(-1, people.items[0].countOut);
    EXPECT_EQ("m", people.items[0].memo);
    EXPECT_EQ("001", people.items[0].departmentCode);
    EXPECT_EQ(2, people.items[1].countIn);
    EXPECT_EQ(-1, people.parseBody("no", 2));
    EXPECT_TRUE(people.items.empty());

    CFLCUGetPeDataResponse energy;
    EXPECT_EQ(0, energy.parseBody("", 0));
    EXPECT_TRUE(energy.items.empty());
    EXPECT_EQ(-1, energy.parseBody("<root><Data", 11));
    const std::string readings = "<root><Data devCode=\"" + std::string(80, 'd') +
                                 "\" unitSeq=\"2\" channelSeq=\"3\" "
                                 "type=\"4\" value=\"220.25\" picUrl=\"ftp://p/1.jpg\" date=\"1700000000123\" "
                                 "dataStatus=\"1\"/><Data/></root>";
    ASSERT_EQ(0, energy.parseBody(readings.data(), int(readings.size())));
    ASSERT_EQ(2u, energy.items.size());
    EXPECT_EQ(std::string(63, 'd'), energy.items[0].devCode);
    EXPECT_EQ(2, energy.items[0].unitSeq);
    EXPECT_EQ(3, energy.items[0].channelSeq);
    EXPECT_EQ(4, energy.items[0].type);
    EXPECT_DOUBLE_EQ(220.25, energy.items[0].value);
    EXPECT_STREQ("ftp://p/1.jpg", energy.items[0].picUrl);
    EXPECT_EQ(1700000000123LL, energy.items[0].date);
    EXPECT_EQ(1, energy.items[0].dataStatus);
    EXPECT_EQ(0, energy.items[1].date);
}
