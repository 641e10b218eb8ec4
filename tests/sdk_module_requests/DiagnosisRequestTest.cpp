// Video-quality diagnosis, people-count and energy-data requests of the
// central server client: the bytes each SDK request sends, and how each
// answer fills the SDK record or fails it.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsBusiness.h"
#include "sdk/Src/PavoRecordsService.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class DiagnosisRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuGetDiagReportCount", "cuGetDiagReportData", "cuStopGetDiagReport", "cuGetVqdChnList",
               "cuGetChnDiagResultCount", "cuGetChnDiagResultData", "cuStopGetChnDiagResult", "cuReportPeopleCount",
               "cuGetPeopleCount", "cuGetPeDataCount", "cuGetPeData"});
        LogIn();
    }
};

const char* kKv = "application/octet-stream";

} // namespace

TEST_F(DiagnosisRequests, ReportCountAndChannelResultCount)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<QueryDiagnoseCountMsg>(
        1802, [](QueryDiagnoseCountMsg& m) { strcpy(m.orgCode, "001002"); }, "cuGetDiagReportCount",
        [&](const Request& r) { return Ok(r, "count=42&querySession=7", kKv); }, sent, reply));
    EXPECT_EQ(Addressed("cuGetDiagReportCount"), RequestLine(sent));
    EXPECT_EQ("orgCode=001002", sent.body);
    EXPECT_EQ(0, reply.result);
    QueryDiagnoseCountMsg* c = dynamic_cast<QueryDiagnoseCountMsg*>(reply.record.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(42, c->count);
    EXPECT_EQ(7, c->querySession);

    // The channel id's device and index, the low 32 bits of both times; a
    // missing session reads 0.
    ASSERT_TRUE(Exchange<QueryChnDiagnoseCountMsg>(
        1806,
        [](QueryChnDiagnoseCountMsg& m) {
            strcpy(m.cameraId, "1000001$1$0$3");
            m.beginDate = 0x100000010LL;
            m.endDate = 1700000000;
        },
        "cuGetChnDiagResultCount", [&](const Request& r) { return Ok(r, "count=3", kKv); }, sent, reply));
    EXPECT_EQ(Addressed("cuGetChnDiagResultCount"), RequestLine(sent));
    EXPECT_EQ("cameraId=1000001$3&beginDate=16&endDate=1700000000", sent.body);
    EXPECT_EQ(0, reply.result);
    QueryChnDiagnoseCountMsg* rc = dynamic_cast<QueryChnDiagnoseCountMsg*>(reply.record.get());
    ASSERT_NE(nullptr, rc);
    EXPECT_EQ(3, rc->count);
    EXPECT_EQ(0, rc->querySession);
}

TEST_F(DiagnosisRequests, ReportPagesAccumulate)
{
    qbx::DRef<PavoMessage> keep;
    const char* pages[] = {
        "<?xml version=\"1.0\"?><DiagReportInfo><DiagInfo item=\"1\" cameraId=\"D1$1\"/>"
        "<DiagInfo item=\"2\" cameraId=\"D1$2\"/></DiagReportInfo>",
        "<DiagReportInfo><Other item=\"9\"/><DiagInfo cameraId=\"D2$1\"/></DiagReportInfo>",
    };
    std::vector<DiagnoseReportEntry> held;
    for (const char* page : pages) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<GetDiagnoseDateMsg>(
            1803,
            [&](GetDiagnoseDateMsg& m) {
                m.querySession = 7;
                m.startIndex = int32_t(held.size());
                m.count = 2;
                m.reports = held;
            },
            "cuGetDiagReportData", [&](const Request& r) { return Ok(r, page); }, sent, reply));
        EXPECT_EQ("querySession=7&startIndex=" + std::to_string(held.size()) + "&count=2", sent.body);
        EXPECT_EQ(0, reply.result);
        GetDiagnoseDateMsg* r = dynamic_cast<GetDiagnoseDateMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        held = r->reports;
    }
    ASSERT_EQ(3u, held.size());
    EXPECT_EQ(1, held[0].item);
    EXPECT_EQ("D1$2", held[1].cameraId);
    EXPECT_EQ(0, held[2].item);
    EXPECT_EQ("D2$1", held[2].cameraId);
}

TEST_F(DiagnosisRequests, ListAnswersThatCannotBeRead)
{
    // 1803 and 1805 fail on an empty body and on a body that is no document;
    // 1807 fails only on an empty body.
    struct Case {
        int cmd;
        const char* op;
        const char* body;
        int result;
    } cases[] = {
        {1803, "cuGetDiagReportData", "", PAVO_RET_DECODE_PDU_FAILED},
        {1803, "cuGetDiagReportData", "<DiagReportInfo><DiagInfo", PAVO_RET_DECODE_PDU_FAILED},
        {1805, "cuGetVqdChnList", "", PAVO_RET_DECODE_PDU_FAILED},
        {1805, "cuGetVqdChnList", "not xml", PAVO_RET_DECODE_PDU_FAILED},
        {1807, "cuGetChnDiagResultData", "", PAVO_RET_DECODE_PDU_FAILED},
        {1807, "cuGetChnDiagResultData", "not xml", 0},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        bool ok = false;
        auto answer = [&](const Request& r) { return Ok(r, c.body); };
        if (c.cmd == 1803)
            ok = Exchange<GetDiagnoseDateMsg>(
                c.cmd, [](GetDiagnoseDateMsg&) {}, c.op, answer, sent, reply);
        else if (c.cmd == 1805)
            ok = Exchange<QueryChnListDiagnoseDateMsg>(
                c.cmd, [](QueryChnListDiagnoseDateMsg&) {}, c.op, answer, sent, reply);
        else
            ok = Exchange<GetChnDiagnoseDateMsg>(
                c.cmd, [](GetChnDiagnoseDateMsg&) {}, c.op, answer, sent, reply);
        ASSERT_TRUE(ok) << c.cmd << " " << c.body;
        EXPECT_EQ(c.result, reply.result) << c.cmd << " " << c.body;
    }
}

TEST_F(DiagnosisRequests, ChannelsAndResults)
{
    Request sent;
    Seen reply;
    const char* channels = "<VqdChnInfo><ChnInfo cameraId=\"D1$1\" diagTime=\"1700000000\" loss=\"1\" highbright=\"2\" "
                           "lowbright=\"3\" clarify=\"4\" constract=\"5\" color=\"6\"/><ChnInfo cameraId=\"D3$2\"/>"
                           "</VqdChnInfo>";
    ASSERT_TRUE(Exchange<QueryChnListDiagnoseDateMsg>(
        1805, [](QueryChnListDiagnoseDateMsg& m) { strcpy(m.orgCode, "001"); }, "cuGetVqdChnList",
        [&](const Request& r) { return Ok(r, channels); }, sent, reply));
    EXPECT_EQ(Addressed("cuGetVqdChnList"), RequestLine(sent));
    EXPECT_EQ("orgCode=001", sent.body);
    EXPECT_EQ(0, reply.result);
    QueryChnListDiagnoseDateMsg* l = dynamic_cast<QueryChnListDiagnoseDateMsg*>(reply.record.get());
    ASSERT_NE(nullptr, l);
    ASSERT_EQ(2u, l->channels.size());
    EXPECT_EQ("D1$1", l->channels[0].cameraId);
    EXPECT_EQ(6, l->channels[0].color);
    EXPECT_EQ("D3$2", l->channels[1].cameraId);
    EXPECT_EQ(0, l->channels[1].color);

    // diagTime is a 32-bit number widened with its sign.
    const char* results = "<VqdChnDiagResult><ChnResult diagTime=\"-2\" loss=\"1\" highbright=\"0\" lowbright=\"1\" "
                          "clarify=\"0\" constract=\"1\" color=\"0\"/><ChnResult diagTime=\"4294967295\" color=\"9\"/>"
                          "</VqdChnDiagResult>";
    ASSERT_TRUE(Exchange<GetChnDiagnoseDateMsg>(
        1807,
        [](GetChnDiagnoseDateMsg& m) {
            m.querySession = 12;
            m.startIndex = 0;
            m.count = 50;
            m.results.resize(1);
        },
        "cuGetChnDiagResultData", [&](const Request& r) { return Ok(r, results); }, sent, reply));
    EXPECT_EQ("querySession=12&startIndex=0&count=50", sent.body);
    EXPECT_EQ(0, reply.result);
    GetChnDiagnoseDateMsg* g = dynamic_cast<GetChnDiagnoseDateMsg*>(reply.record.get());
    ASSERT_NE(nullptr, g);
    ASSERT_EQ(3u, g->results.size());
    EXPECT_EQ(-2, g->results[1].diagTime);
    EXPECT_EQ(1, g->results[1].loss);
    EXPECT_EQ(1, g->results[1].constract);
    EXPECT_EQ(-1, g->results[2].diagTime);
    EXPECT_EQ(9, g->results[2].color);
}

TEST_F(DiagnosisRequests, StopRequests)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<StopDiagnoseMsg>(
        1804, [](StopDiagnoseMsg& m) { m.querySession = 7; }, "cuStopGetDiagReport",
        [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ(Addressed("cuStopGetDiagReport"), RequestLine(sent));
    EXPECT_EQ("querySession=7", sent.body);
    EXPECT_EQ(0, reply.result);
    ASSERT_TRUE(Exchange<StopChnDiagnoseMsg>(
        1808, [](StopChnDiagnoseMsg& m) { m.querySession = 12; }, "cuStopGetChnDiagResult",
        [&](const Request& r) { return ScriptedCms::Answer(r, 400, ""); }, sent, reply));
    EXPECT_EQ("querySession=12", sent.body);
    EXPECT_EQ(PAVO_RET_CMS_ERR_NOT_FOUND, reply.result);
}

TEST_F(DiagnosisRequests, PeopleCounts)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<ReportPeopleCountMsg>(
        1902,
        [](ReportPeopleCountMsg& m) {
            strcpy(m.beginTime, "2026-12-28 08:00:00");
            strcpy(m.endTime, "2026-12-28 09:00:00");
            m.countIn = 31;
            m.countOut = -2;
            strcpy(m.memo, "gate A");
            strcpy(m.depCode, "001002");
        },
        "cuReportPeopleCount", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ(Addressed("cuReportPeopleCount"), RequestLine(sent));
    EXPECT_EQ("_begin_time=2026-12-28 08:00:00&_end_time=2026-12-28 09:00:00&_count_in_ship=31&_count_out_ship=-2"
              "&_memo=gate A&_department_code=001002",
              sent.body);
    EXPECT_EQ(0, reply.result);

    struct Case {
        const char* body;
        size_t items;
    } cases[] = {
        {"<root><Data beginTime=\"08:00\" endTime=\"09:00\" count_in_ship=\"5\" count_out_ship=\"4\" memo=\"m\" "
         "department_code=\"001\"/><Item beginTime=\"09:00\" count_in_ship=\"7\"/></root>",
         2},
        {"<root><Skip/><Data count_in_ship=\"1\"/></root>", 1},
        {"no document", 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Exchange<GetPeopleCountMsg>(
            1903,
            [](GetPeopleCountMsg& m) {
                strcpy(m.beginTime, "08:00");
                strcpy(m.endTime, "10:00");
                m.entryCount = 5;
            },
            "cuGetPeopleCount", [&](const Request& r) { return Ok(r, c.body); }, sent, reply));
        EXPECT_EQ("_begin_time=08:00&_end_time=10:00", sent.body);
        EXPECT_EQ(0, reply.result);
        GetPeopleCountMsg* g = dynamic_cast<GetPeopleCountMsg*>(reply.record.get());
        ASSERT_NE(nullptr, g);
        EXPECT_EQ(int32_t(c.items), g->entryCount) << c.body;
        ASSERT_EQ(c.items, g->entries.size()) << c.body;
        if (c.items == 2) {
            EXPECT_EQ("08:00", g->entries[0].beginTime);
            EXPECT_EQ("09:00", g->entries[0].endTime);
            EXPECT_EQ(5, g->entries[0].countIn);
            EXPECT_EQ(4, g->entries[0].countOut);
            EXPECT_EQ("m", g->entries[0].memo);
            EXPECT_EQ("001", g->entries[0].depCode);
            EXPECT_EQ(7, g->entries[1].countIn);
            EXPECT_EQ("", g->entries[1].endTime);
        }
    }
}

TEST_F(DiagnosisRequests, EnergyDataCountAndPage)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<QueryPEDataCountMsg>(
        2007,
        [](QueryPEDataCountMsg& m) {
            strcpy(m._devCode, "PE-01");
            m._channelSeq = 2;
            m._beginDate = 1700000000000LL;
            m._endDate = 1700003600000LL;
            m._type = 4;
        },
        "cuGetPeDataCount", [&](const Request& r) { return Ok(r, "_count=17", kKv); }, sent, reply));
    EXPECT_EQ(Addressed("cuGetPeDataCount"), RequestLine(sent));
    EXPECT_EQ("_type=4&_devCode=PE-01&_unitSeq=0&_channelSeq=2&_beginDate=1700000000000&_endDate=1700003600000",
              sent.body);
    EXPECT_EQ(0, reply.result);
    QueryPEDataCountMsg* c = dynamic_cast<QueryPEDataCountMsg*>(reply.record.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(17, c->count);

    struct Case {
        const char* body;
        int result;
        size_t entries;
    } cases[] = {
        {"", 0, 0},
        {"<root><Data devCode=\"PE-01\" value=\"3.5\"/></root>", 0, 1},
        {"<root><Data", PAVO_RET_DECODE_PDU_FAILED, 0},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(Exchange<QueryPEDataMsg>(
            2008,
            [](QueryPEDataMsg& m) {
                strcpy(m._devCode, "PE-01");
                m._channelSeq = 2;
                m._type = -1;
                m._startIndex = 10;
                m._count = 5;
            },
            "cuGetPeData", [&](const Request& r) { return Ok(r, k.body); }, sent, reply));
        EXPECT_EQ("_type=-1&_devCode=PE-01&_unitSeq=0&_channelSeq=2&_beginDate=0&_endDate=0&_startIndex=10&_count=5",
                  sent.body);
        EXPECT_EQ(k.result, reply.result) << k.body;
        QueryPEDataMsg* p = dynamic_cast<QueryPEDataMsg*>(reply.record.get());
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(k.entries, p->measurements.size()) << k.body;
    }
}

// Every item of the page, whatever its name after the first "Data", is
// appended after the entries the record already holds; the unit sequence
// is not carried and a missing attribute reads 0 or empty.
TEST_F(DiagnosisRequests, EnergyPageAppendsEveryItem)
{
    Request sent;
    Seen reply;
    const std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>"
                             "<Data devCode=\"PE-01\" unitSeq=\"9\" channelSeq=\"2\" type=\"3\" value=\"3.5\" "
                             "picUrl=\"http://pic/1.jpg\" date=\"1767000000123\" dataStatus=\"1\"/>"
                             "<Reading devCode=\"PE-02\" value=\"-0.25\"/></root>";
    ASSERT_TRUE(Exchange<QueryPEDataMsg>(
        2008,
        [](QueryPEDataMsg& m) {
            strcpy(m._devCode, "PE-01");
            PEDataEntry earlier;
            strcpy(earlier.devCode, "PE-00");
            m.measurements.push_back(earlier);
        },
        "cuGetPeData", [&](const Request& r) { return Ok(r, body); }, sent, reply));
    ASSERT_EQ(0, reply.result);
    QueryPEDataMsg* p = dynamic_cast<QueryPEDataMsg*>(reply.record.get());
    ASSERT_NE(nullptr, p);
    ASSERT_EQ(3u, p->measurements.size());
    EXPECT_STREQ("PE-00", p->measurements[0].devCode);
    const PEDataEntry& a = p->measurements[1];
    EXPECT_STREQ("PE-01", a.devCode);
    EXPECT_EQ(2, a.channelSeq);
    EXPECT_EQ(3, a.type);
    EXPECT_DOUBLE_EQ(3.5, a.value);
    EXPECT_STREQ("http://pic/1.jpg", a.picUrl);
    EXPECT_EQ(1, a.dataStatus);
    EXPECT_EQ(1767000000123LL, a.date);
    const PEDataEntry& b = p->measurements[2];
    EXPECT_STREQ("PE-02", b.devCode);
    EXPECT_DOUBLE_EQ(-0.25, b.value);
    EXPECT_EQ(0, b.channelSeq);
    EXPECT_EQ(0, b.type);
    EXPECT_STREQ("", b.picUrl);
    EXPECT_EQ(0, b.dataStatus);
    EXPECT_EQ(0, b.date);
}
