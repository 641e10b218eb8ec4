// Video-quality diagnosis, people-count and energy-data requests against
// tolva-sim: report and result counts read in pages under the session the
// simulator opens, the diagnosed channels of a department, people counts and
// meter readings of a demo device.
#include "SimLoginFixture.h"
#include "sdk/Src/PavoRecordsBusiness.h"
#include "sdk/Src/PavoRecordsService.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class DiagnosisSim : public SimLoginFixture {};

} // namespace

TEST_F(DiagnosisSim, ReportsReadInPages)
{
    Seen count;
    ASSERT_TRUE(Ask<QueryDiagnoseCountMsg>(
        1802, [](QueryDiagnoseCountMsg& m) { strcpy(m.orgCode, "001"); }, count));
    ASSERT_EQ(0, count.result);
    QueryDiagnoseCountMsg* c = dynamic_cast<QueryDiagnoseCountMsg*>(count.record.get());
    ASSERT_GT(c->count, 2);
    ASSERT_GT(c->querySession, 0);

    std::vector<DiagnoseReportEntry> reports;
    for (int start = 0; start < c->count; start += 2) {
        Seen page;
        ASSERT_TRUE(Ask<GetDiagnoseDateMsg>(
            1803,
            [&](GetDiagnoseDateMsg& m) {
                m.querySession = c->querySession;
                m.startIndex = start;
                m.count = 2;
                m.reports = reports;
            },
            page));
        ASSERT_EQ(0, page.result);
        reports = dynamic_cast<GetDiagnoseDateMsg*>(page.record.get())->reports;
    }
    ASSERT_EQ(size_t(c->count), reports.size());
    EXPECT_EQ(1, reports[0].item);
    EXPECT_EQ("1000001$1", reports[0].cameraId);
    EXPECT_EQ(c->count, reports.back().item);

    Seen stop;
    ASSERT_TRUE(Ask<StopDiagnoseMsg>(
        1804, [&](StopDiagnoseMsg& m) { m.querySession = c->querySession; }, stop));
    EXPECT_EQ(0, stop.result);

    Seen unknown;
    ASSERT_TRUE(Ask<QueryDiagnoseCountMsg>(
        1802, [](QueryDiagnoseCountMsg& m) { strcpy(m.orgCode, "009"); }, unknown));
    EXPECT_EQ(PAVO_RET_CMS_ERR_NOT_FOUND, unknown.result);
}

TEST_F(DiagnosisSim, ChannelsAndResultsOfAChannel)
{
    Seen list;
    ASSERT_TRUE(Ask<QueryChnListDiagnoseDateMsg>(
        1805, [](QueryChnListDiagnoseDateMsg& m) { strcpy(m.orgCode, "001"); }, list));
    ASSERT_EQ(0, list.result);
    QueryChnListDiagnoseDateMsg* l = dynamic_cast<QueryChnListDiagnoseDateMsg*>(list.record.get());
    ASSERT_GT(l->channels.size(), 2u);
    EXPECT_EQ("1000001$2", l->channels[1].cameraId);
    EXPECT_EQ(1, l->channels[1].color);

    Seen count;
    ASSERT_TRUE(Ask<QueryChnDiagnoseCountMsg>(
        1806,
        [](QueryChnDiagnoseCountMsg& m) {
            strcpy(m.cameraId, "1000001$1$0$3");
            m.beginDate = 1767000000;
            m.endDate = 1767086400;
        },
        count));
    ASSERT_EQ(0, count.result);
    QueryChnDiagnoseCountMsg* c = dynamic_cast<QueryChnDiagnoseCountMsg*>(count.record.get());
    ASSERT_EQ(5, c->count);

    Seen page;
    ASSERT_TRUE(Ask<GetChnDiagnoseDateMsg>(
        1807,
        [&](GetChnDiagnoseDateMsg& m) {
            m.querySession = c->querySession;
            m.startIndex = 3;
            m.count = 10;
        },
        page));
    ASSERT_EQ(0, page.result);
    GetChnDiagnoseDateMsg* g = dynamic_cast<GetChnDiagnoseDateMsg*>(page.record.get());
    ASSERT_EQ(2u, g->results.size());
    EXPECT_EQ(1767000000 + 3 * 3600, g->results[0].diagTime);
    EXPECT_EQ(1, g->results[0].loss);
    EXPECT_EQ(3, g->results[0].color);

    Seen stop;
    ASSERT_TRUE(Ask<StopChnDiagnoseMsg>(
        1808, [&](StopChnDiagnoseMsg& m) { m.querySession = c->querySession; }, stop));
    EXPECT_EQ(0, stop.result);

    Seen unknown;
    ASSERT_TRUE(Ask<QueryChnDiagnoseCountMsg>(
        1806, [](QueryChnDiagnoseCountMsg& m) { strcpy(m.cameraId, "9$1$0$1"); }, unknown));
    EXPECT_EQ(1000431, unknown.result);
}

TEST_F(DiagnosisSim, PeopleCountsAndEnergyData)
{
    Seen report;
    ASSERT_TRUE(Ask<ReportPeopleCountMsg>(
        1902,
        [](ReportPeopleCountMsg& m) {
            strcpy(m.beginTime, "2026-12-28 08:00:00");
            strcpy(m.endTime, "2026-12-28 09:00:00");
            m.countIn = 12;
            m.countOut = 3;
            strcpy(m.depCode, "001");
        },
        report));
    EXPECT_EQ(0, report.result);

    Seen counts;
    ASSERT_TRUE(Ask<GetPeopleCountMsg>(
        1903,
        [](GetPeopleCountMsg& m) {
            strcpy(m.beginTime, "2026-12-28 08:00:00");
            strcpy(m.endTime, "2026-12-28 12:00:00");
        },
        counts));
    ASSERT_EQ(0, counts.result);
    GetPeopleCountMsg* g = dynamic_cast<GetPeopleCountMsg*>(counts.record.get());
    ASSERT_GT(g->entryCount, 0);
    EXPECT_EQ(size_t(g->entryCount), g->entries.size());
    EXPECT_FALSE(g->entries[0].beginTime.empty());

    Seen count;
    ASSERT_TRUE(Ask<QueryPEDataCountMsg>(
        2007,
        [](QueryPEDataCountMsg& m) {
            strcpy(m._devCode, "1000001");
            m._channelSeq = 1;
            m._beginDate = 1767000000;
            m._endDate = 1767086400;
            m._type = 1;
        },
        count));
    ASSERT_EQ(0, count.result);
    EXPECT_EQ(24, dynamic_cast<QueryPEDataCountMsg*>(count.record.get())->count);

    Seen page;
    ASSERT_TRUE(Ask<QueryPEDataMsg>(
        2008,
        [](QueryPEDataMsg& m) {
            strcpy(m._devCode, "1000001");
            m._startIndex = 20;
            m._count = 10;
        },
        page));
    EXPECT_EQ(0, page.result);
    QueryPEDataMsg* readings = dynamic_cast<QueryPEDataMsg*>(page.record.get());
    ASSERT_NE(nullptr, readings);
    ASSERT_EQ(4u, readings->measurements.size());
    EXPECT_STREQ("1000001", readings->measurements[0].devCode);
    EXPECT_DOUBLE_EQ(225.0, readings->measurements[0].value);
    EXPECT_EQ(20 * 3600, readings->measurements[0].date);
    EXPECT_EQ(-1, readings->measurements[3].type);
    EXPECT_DOUBLE_EQ(225.75, readings->measurements[3].value);

    Seen unknown;
    ASSERT_TRUE(Ask<QueryPEDataCountMsg>(
        2007, [](QueryPEDataCountMsg& m) { strcpy(m._devCode, "42"); }, unknown));
    EXPECT_EQ(1000432, unknown.result);
}
