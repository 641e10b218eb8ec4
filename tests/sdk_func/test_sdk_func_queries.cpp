// Server-information, registration, people-count and diagnosis modules.
#include "FuncCheck.h"
#include "sdk/Src/PavoDiagnose.h"
#include "sdk/Src/PavoIvspcStat.h"
#include "sdk/Src/PavoServerInfo.h"
#include "sdk/Src/PavoSnvd.h"

using namespace Pavo;
using namespace functest;

namespace {

const int CMS = PAVO_MDL_CMS;

ServerInfoQuery Query(int type)
{
    ServerInfoQuery q;
    strcpy(q.domainId, "dom1");
    strcpy(q.serverCode, "1001");
    q.serverType = type;
    return q;
}

TEST(FuncServerInfo, RequestTable)
{
    Entity e;
    std::vector<RequestCase<IPavoServerInfo>> rows = {
        {"QueryServerList", [](IPavoServerInfo* m) { return m->QueryServerList("dom0", 3); }, 1202, PAVO_MDL_TRANSIT,
         Chk<QueryServerListMsg>([](QueryServerListMsg* r) {
             EXPECT_STREQ(r->domainId, "dom0");
             EXPECT_EQ(r->level, 3);
         })},
        {"RestartServer central", [](IPavoServerInfo* m) { return m->RestartServer("dom2", "2002", 4); }, 1211, CMS,
         Chk<RestartServerMsg>([](RestartServerMsg* r) {
             EXPECT_STREQ(r->domainId, "dom2");
             EXPECT_STREQ(r->serverCode, "2002");
             EXPECT_EQ(r->serverType, 4);
         })},
        {"RestartServer picture", [](IPavoServerInfo* m) { return m->RestartServer("dom3", "3003", 13); }, 1211,
         PAVO_MDL_PCS, Chk<RestartServerMsg>([](RestartServerMsg* r) { EXPECT_EQ(r->serverType, 13); })},
    };
    // QueryServerInfo: the server type picks command and module.
    const int byType[][3] = {{1, 1207, CMS}, {2, 1206, CMS},  {3, 1203, CMS},           {4, 1204, CMS},
                             {6, 1208, CMS}, {16, 1205, CMS}, {13, 1209, PAVO_MDL_PCS}, {12, 1210, PAVO_MDL_PCS}};
    for (auto& t : byType) {
        int type = t[0];
        rows.push_back({"QueryServerInfo", [type](IPavoServerInfo* m) { return m->QueryServerInfo(Query(type)); }, t[1],
                        t[2], Chk<QueryServerInfoBaseMsg>([type](QueryServerInfoBaseMsg* r) {
                            EXPECT_STREQ(r->domainId, "dom1");
                            EXPECT_STREQ(r->serverCode, "1001");
                            EXPECT_EQ(r->serverType, type);
                        })});
    }
    RunRequestTable(e, e.Func<IPavoServerInfo>(PAVO_FUNC_SERVER_INFO), rows);
}

TEST(FuncServerInfo, UnknownServerTypesAndLoginBeforeMode)
{
    Entity e(0);
    IPavoServerInfo* si = e.Func<IPavoServerInfo>(PAVO_FUNC_SERVER_INFO);
    int before = e.entity->GetSequence();
    EXPECT_EQ(si->QueryServerInfo(Query(5)), -1);
    EXPECT_EQ(si->RestartServer("d", "c", 5), -1);
    EXPECT_EQ(si->RestartServer(nullptr, "c", 1), -1);
    EXPECT_EQ(e.entity->GetSequence(), before + 1);
    // The server list needs the central login whatever the mode.
    e.Module(CMS)->logined = false;
    EXPECT_EQ(si->QueryServerList("d", 1), -1);
    EXPECT_GT(si->QueryServerInfo(Query(1)), 0);
}

TEST(FuncSnvd, RegisterOnceAndCutTheAddress)
{
    Entity e;
    IPavoSnvd* snvd = e.Func<IPavoSnvd>(PAVO_FUNC_SNVD);
    CaptureModule* peer = e.Module(PAVO_MDL_CMS_SNVD);
    peer->logined = false;
    e.Module(CMS)->logined = false; // no gate of the central client
    const std::string addr = Long('9', 50);
    std::vector<RequestCase<IPavoSnvd>> rows = {
        {"RegisterToCms", [&](IPavoSnvd* m) { return m->RegisterToCms(addr.c_str(), 5060, 77); }, 1302,
         PAVO_MDL_CMS_SNVD, Chk<RegisterToCmsMsg>([&](RegisterToCmsMsg* r) {
             EXPECT_EQ(std::string(r->serverAddr), addr.substr(0, 45));
             EXPECT_EQ(r->serverPort, 5060);
             EXPECT_EQ(r->peerId, 77);
         })},
    };
    RunRequestTable(e, snvd, rows);
    peer->logined = true;
    peer->Clear();
    EXPECT_EQ(snvd->RegisterToCms("1.2.3.4", 1, 1), -1);
    EXPECT_EQ(snvd->RegisterToCms(nullptr, 1, 1), -1);
    EXPECT_EQ(peer->Count(), 0u);
}

TEST(FuncIvspcStat, RequestTable)
{
    Entity e;
    const std::string memo = Long('m', 600);
    std::vector<RequestCase<IPavoIvspcStat>> rows = {
        {"ReportPeopleCount",
         [&](IPavoIvspcStat* m) {
             return m->ReportPeopleCount("2026-12-01 08:00", "2026-12-01 09:00", "001002", memo.c_str(), 12, 9);
         },
         1902, CMS, Chk<ReportPeopleCountMsg>([&](ReportPeopleCountMsg* r) {
             EXPECT_STREQ(r->beginTime, "2026-12-01 08:00");
             EXPECT_STREQ(r->endTime, "2026-12-01 09:00");
             EXPECT_STREQ(r->depCode, "001002");
             EXPECT_EQ(std::string(r->memo), memo.substr(0, 511));
             EXPECT_EQ(r->countIn, 12);
             EXPECT_EQ(r->countOut, 9);
         })},
        {"ReportPeopleCount empty memo",
         [](IPavoIvspcStat* m) { return m->ReportPeopleCount("a", "b", "c", "", 0, 0); }, 1902, CMS,
         Chk<ReportPeopleCountMsg>([](ReportPeopleCountMsg* r) { EXPECT_STREQ(r->memo, ""); })},
        {"GetPeopleCount", [](IPavoIvspcStat* m) { return m->GetPeopleCount("t1", "t2"); }, 1903, CMS,
         Chk<GetPeopleCountMsg>([](GetPeopleCountMsg* r) {
             EXPECT_STREQ(r->beginTime, "t1");
             EXPECT_STREQ(r->endTime, "t2");
         })},
    };
    IPavoIvspcStat* stat = e.Func<IPavoIvspcStat>(PAVO_FUNC_IVSPC_STAT);
    RunRequestTable(e, stat, rows);
    EXPECT_EQ(stat->ReportPeopleCount("a", "b", "c", nullptr, 0, 0), -1);
    EXPECT_EQ(stat->GetPeopleCount("a", nullptr), -1);
}

TEST(FuncDiagnose, RequestTable)
{
    Entity e;
    std::vector<RequestCase<IPavoDiagnose>> rows = {
        {"QueryDiagnoseCount", [](IPavoDiagnose* m) { return m->QueryDiagnoseCount("001"); }, 1802, CMS,
         Chk<QueryDiagnoseCountMsg>([](QueryDiagnoseCountMsg* r) { EXPECT_STREQ(r->orgCode, "001"); })},
        {"GetDiagnoseDate", [](IPavoDiagnose* m) { return m->GetDiagnoseDate(3, 10, 20); }, 1803, CMS,
         Chk<GetDiagnoseDateMsg>([](GetDiagnoseDateMsg* r) {
             EXPECT_EQ(r->querySession, 3);
             EXPECT_EQ(r->startIndex, 10);
             EXPECT_EQ(r->count, 20);
         })},
        {"StopDiagnose", [](IPavoDiagnose* m) { return m->StopDiagnose(0); }, 1804, CMS,
         Chk<StopDiagnoseMsg>([](StopDiagnoseMsg* r) { EXPECT_EQ(r->querySession, 0); })},
        {"QueryChnListDiagnoseDate", [](IPavoDiagnose* m) { return m->QueryChnListDiagnoseDate("001002"); }, 1805, CMS,
         Chk<QueryChnListDiagnoseDateMsg>([](QueryChnListDiagnoseDateMsg* r) { EXPECT_STREQ(r->orgCode, "001002"); })},
        {"QueryChnDiagnoseCount", [](IPavoDiagnose* m) { return m->QueryChnDiagnoseCount("d$1$0$2", 100, 200); }, 1806,
         CMS, Chk<QueryChnDiagnoseCountMsg>([](QueryChnDiagnoseCountMsg* r) {
             EXPECT_STREQ(r->cameraId, "d$1$0$2");
             EXPECT_EQ(r->beginDate, 100);
             EXPECT_EQ(r->endDate, 200);
         })},
        {"QueryChnDiagnoseCount wide dates, long id",
         [](IPavoDiagnose* m) {
             return m->QueryChnDiagnoseCount(Long('c', 70).c_str(), 0x1234567890LL, -0x100000001LL);
         },
         1806, CMS, Chk<QueryChnDiagnoseCountMsg>([](QueryChnDiagnoseCountMsg* r) {
             EXPECT_EQ(std::string(r->cameraId), Long('c', 63));
             EXPECT_EQ(r->beginDate, 0x1234567890LL);
             EXPECT_EQ(r->endDate, -0x100000001LL);
         })},
        {"QueryDiagnoseCount long code", [](IPavoDiagnose* m) { return m->QueryDiagnoseCount(Long('o', 64).c_str()); },
         1802, CMS,
         Chk<QueryDiagnoseCountMsg>([](QueryDiagnoseCountMsg* r) { EXPECT_EQ(std::string(r->orgCode), Long('o', 63)); })},
        {"GetChnDiagnoseDate", [](IPavoDiagnose* m) { return m->GetChnDiagnoseDate(4, 5, 6); }, 1807, CMS,
         Chk<GetChnDiagnoseDateMsg>([](GetChnDiagnoseDateMsg* r) {
             EXPECT_EQ(r->querySession, 4);
             EXPECT_EQ(r->startIndex, 5);
             EXPECT_EQ(r->count, 6);
         })},
        {"StopChnDiagnose", [](IPavoDiagnose* m) { return m->StopChnDiagnose(7); }, 1808, CMS,
         Chk<StopChnDiagnoseMsg>([](StopChnDiagnoseMsg* r) { EXPECT_EQ(r->querySession, 7); })},
    };
    IPavoDiagnose* diag = e.Func<IPavoDiagnose>(PAVO_FUNC_DIAGNOSE);
    RunRequestTable(e, diag, rows);
    e.Module(CMS)->Clear();
    int before = e.entity->GetSequence();
    EXPECT_EQ(diag->GetDiagnoseDate(-1, 0, 1), -1);
    EXPECT_EQ(diag->StopChnDiagnose(-2), -1);
    EXPECT_EQ(diag->QueryDiagnoseCount(nullptr), -1);
    EXPECT_EQ(diag->QueryChnDiagnoseCount(nullptr, 0, 0), -1);
    EXPECT_EQ(e.Module(CMS)->Count(), 0u);
    EXPECT_EQ(e.entity->GetSequence(), before + 1);
}

} // namespace
