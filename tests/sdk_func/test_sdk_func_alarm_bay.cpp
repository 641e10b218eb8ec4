// Alarm and bay modules.
#include "FuncCheck.h"
#include "sdk/Src/PavoAlarm.h"
#include "sdk/Src/PavoBay.h"
#include "sdk/Src/PavoRet.h"
#include <sys/resource.h>
#include <cstdio>
#include <unistd.h>

using namespace Pavo;
using namespace functest;

namespace {

const int CMS = PAVO_MDL_CMS;
const int SM = PAVO_MDL_SERVER_MGR;
const int PCS = PAVO_MDL_PCS;
void DataCb(int32_t, int32_t, const char*, int32_t, const unsigned char*, int32_t, void*) {}

TEST(FuncAlarm, RequestTable)
{
    Entity e;
    AlarmQueryParam cond;
    strcpy(cond.szChannelId, "a$1$0$1");
    cond.nStartTime = 10;
    cond.nEndTime = 20;
    cond.nDealState = -1;
    cond.bDetail = 1;
    ConfirmAlarmParam confirm;
    strcpy(confirm.szChannelId, "a$1$0$2");
    strcpy(confirm.szAlarmId, "al-9");
    confirm.nNewLevel = 3;
    auto expectCond = [](const AlarmQueryParam& c) {
        EXPECT_STREQ(c.szChannelId, "a$1$0$1");
        EXPECT_EQ(c.nStartTime, 10);
        EXPECT_EQ(c.nEndTime, 20);
        EXPECT_EQ(c.nDealState, -1);
        EXPECT_EQ(c.bDetail, 1);
    };
    std::vector<RequestCase<IPavoAlarm>> rows = {
        {"GetSchemeList", [](IPavoAlarm* m) { return m->GetSchemeList(0x100); }, 452, CMS,
         Chk<GetSchemeListMsg>([](GetSchemeListMsg* r) { EXPECT_EQ(r->nParam, 0); })},
        {"GetSchemeFile", [](IPavoAlarm* m) { return m->GetSchemeFile(31); }, 453, CMS,
         Chk<GetSchemeFileMsg>([](GetSchemeFileMsg* r) { EXPECT_EQ(r->nSchemeId, 31); })},
        {"DelSchemeFile", [](IPavoAlarm* m) { return m->DelSchemeFile(32, 0x101); }, 455, CMS,
         Chk<DelSchemeFileMsg>([](DelSchemeFileMsg* r) {
             EXPECT_EQ(r->nSchemeId, 32);
             EXPECT_EQ(r->nParam, 1);
         })},
        {"SaveSchemeFile", [](IPavoAlarm* m) { return m->SaveSchemeFile(5, "plan", 1, 6, "desc", "<x/>zz", 4, 2); },
         454, CMS, Chk<SaveSchemeFileMsg>([](SaveSchemeFileMsg* r) {
             EXPECT_EQ(r->nDBId, 5);
             EXPECT_STREQ(r->szSchemeName, "plan");
             EXPECT_EQ(r->nStatus, 1);
             EXPECT_EQ(r->nTemplateId, 6);
             EXPECT_STREQ(r->szDesc, "desc");
             EXPECT_EQ(r->data.Length(), 4);
             EXPECT_EQ(r->nDataLen, 4);
             EXPECT_STREQ(r->data.Data(), "<x/>");
             EXPECT_EQ(r->nParam, 1);
         })},
        // A length without its text keeps the length, so the save is refused, never made empty.
        {"SaveSchemeFile", [](IPavoAlarm* m) { return m->SaveSchemeFile(5, "plan", 1, 6, "desc", nullptr, 4, 0); }, 454,
         CMS, Chk<SaveSchemeFileMsg>([](SaveSchemeFileMsg* r) {
             EXPECT_EQ(r->data.Data(), nullptr);
             EXPECT_EQ(r->data.Length(), 0);
             EXPECT_EQ(r->nDataLen, 4);
         })},
        {"SaveSchemeFile", [](IPavoAlarm* m) { return m->SaveSchemeFile(5, "plan", 1, 6, "desc", "<x/>", -1, 0); }, 454,
         CMS, Chk<SaveSchemeFileMsg>([](SaveSchemeFileMsg* r) {
             EXPECT_EQ(r->data.Data(), nullptr);
             EXPECT_EQ(r->nDataLen, 0);
         })},
        {"GetTimeTemplate", [](IPavoAlarm* m) { return m->GetTimeTemplate(7); }, 456, CMS,
         Chk<TimeTemplateMsg>([](TimeTemplateMsg* r) { EXPECT_EQ(r->nTemplateId, 7); })},
        {"GetShowLevelAlarmType", [](IPavoAlarm* m) { return m->GetShowLevelAlarmType(); }, 475, CMS, nullptr},
        {"GetCustomAlarmType", [](IPavoAlarm* m) { return m->GetCustomAlarmType(); }, 476, CMS, nullptr},
        {"SetAlarmEnable", [](IPavoAlarm* m) { return m->SetAlarmEnable("enable", 6); }, 460, SM,
         Chk<SetAlarmEnableMsg>([](SetAlarmEnableMsg* r) {
             EXPECT_EQ(r->data.Length(), 6);
             EXPECT_STREQ(r->data.Data(), "enable");
         })},
        {"SetAlarmAcceptCapacity", [](IPavoAlarm* m) { return m->SetAlarmAcceptCapacity(90); }, 474, SM,
         Chk<SetAlarmAcceptCapacityMsg>([](SetAlarmAcceptCapacityMsg* r) { EXPECT_EQ(r->nCount, 90); })},
        {"QueryAlarmCount", [&](IPavoAlarm* m) { return m->QueryAlarmCount(&cond, 3, nullptr); }, 461, SM,
         Chk<QueryAlarmCountMsg>([&](QueryAlarmCountMsg* r) {
             expectCond(r->stCondition);
             EXPECT_EQ(r->nType, 3);
             EXPECT_STREQ(r->szPlanName, "");
         })},
        {"QueryAlarm", [&](IPavoAlarm* m) { return m->QueryAlarm(&cond, 4, 50, "night"); }, 462, SM,
         Chk<QueryAlarmMsg>([&](QueryAlarmMsg* r) {
             expectCond(r->stCondition);
             EXPECT_EQ(r->nFirstNo, 4);
             EXPECT_EQ(r->nCount, 50);
             EXPECT_STREQ(r->szPlanName, "night");
         })},
        {"QueryZhAlarm", [&](IPavoAlarm* m) { return m->QueryZhAlarm(&cond, 8, 9, 10, 11); }, 472, SM,
         Chk<QueryZhAlarmMsg>([&](QueryZhAlarmMsg* r) {
             expectCond(r->stCondition);
             EXPECT_EQ(r->nAlarmType, 8);
             EXPECT_EQ(r->nDbsn, 9);
             EXPECT_EQ(r->nFirstNum, 10);
             EXPECT_EQ(r->nQueryCount, 11);
         })},
        {"QueryDoorInAndOut", [](IPavoAlarm* m) { return m->QueryDoorInAndOut("001", 100, 200); }, 469, SM,
         Chk<QueryDoorInAndOutMsg>([](QueryDoorInAndOutMsg* r) {
             EXPECT_STREQ(r->szDepId, "001");
             EXPECT_EQ(r->nTimeBegin, 100);
             EXPECT_EQ(r->nTimeEnd, 200);
         })},
        {"NotifySchemeInvalidate", [](IPavoAlarm* m) { return m->NotifySchemeInvalidate(0x100000001LL, 2); }, 463, SM,
         Chk<NotifySchemeInvalidateMsg>([](NotifySchemeInvalidateMsg* r) {
             EXPECT_EQ(r->nSchemeId, 0x100000001LL);
             EXPECT_EQ(r->nNotifyType, 2);
         })},
        {"ConfirmAlarm", [&](IPavoAlarm* m) { return m->ConfirmAlarm(&confirm); }, 464, SM,
         Chk<ConfirmAlarmMsg>([](ConfirmAlarmMsg* r) {
             EXPECT_STREQ(r->stParam.szChannelId, "a$1$0$2");
             EXPECT_STREQ(r->stParam.szAlarmId, "al-9");
             EXPECT_EQ(r->stParam.nNewLevel, 3);
         })},
        {"QueryIvsbAlarmPic", [](IPavoAlarm* m) { return m->QueryIvsbAlarmPic(1, "id1", "r.jpg", "/l.jpg"); }, 466,
         PAVO_MDL_FTP, Chk<QueryIvsbAlarmPicMsg>([](QueryIvsbAlarmPicMsg* r) {
             EXPECT_EQ(r->nOperType, 1);
             EXPECT_STREQ(r->szId, "id1");
             EXPECT_STREQ(r->szRemoteName, "r.jpg");
             EXPECT_STREQ(r->szLocalPath, "/l.jpg");
         })},
        {"ExtractFacePic", [](IPavoAlarm* m) { return m->ExtractFacePic("f$1$0$1", 2, "JPEG", 4, 640, 480); }, 1702, SM,
         Chk<ExtractFacePicMsg>([](ExtractFacePicMsg* r) {
             EXPECT_STREQ(r->szChannelId, "f$1$0$1");
             EXPECT_EQ(r->nParam, 2);
             EXPECT_EQ(r->pic.Length(), 5);
             EXPECT_STREQ(r->pic.Data(), "JPEG");
             EXPECT_EQ(r->nPicWidth, 640);
             EXPECT_EQ(r->nPicHeight, 480);
         })},
        {"QueryFaceCount", [](IPavoAlarm* m) { return m->QueryFaceCount("f$1$0$2", 3, "cond", 4); }, 1704, SM,
         Chk<QueryFaceCountMsg>([](QueryFaceCountMsg* r) {
             EXPECT_EQ(r->condition.Length(), 5);
             EXPECT_EQ(r->nParam, 3);
         })},
        {"QueryFaceData", [](IPavoAlarm* m) { return m->QueryFaceData("f$1$0$3", 4, 5, 6); }, 1705, SM,
         Chk<QueryFaceDataMsg>([](QueryFaceDataMsg* r) {
             EXPECT_EQ(r->nQuerySequence, 4);
             EXPECT_EQ(r->nBeginNum, 5);
             EXPECT_EQ(r->nNeedCount, 6);
         })},
        {"OperateFaceLib", [](IPavoAlarm* m) { return m->OperateFaceLib("f$1$0$4", 7, 3, "lib", 3); }, 1703, SM,
         Chk<OperateFaceLibMsg>([](OperateFaceLibMsg* r) {
             EXPECT_EQ(r->nParam, 7);
             EXPECT_EQ(r->nOperType, 3);
             EXPECT_EQ(r->data.Length(), 4);
         })},
        {"StopFaceQuery", [](IPavoAlarm* m) { return m->StopFaceQuery("f$1$0$5", 8); }, 1706, SM,
         Chk<StopFaceQueryMsg>([](StopFaceQueryMsg* r) { EXPECT_EQ(r->nQuerySequence, 8); })},
        {"QueryIvsfAlarmCount",
         [](IPavoAlarm* m) { return m->QueryIvsfAlarmCount("f$1$0$6", 9, 1000, 2000, "gate", 4); }, 1707, SM,
         Chk<QueryIvsfAlarmCountMsg>([](QueryIvsfAlarmCountMsg* r) {
             EXPECT_EQ(r->nParam, 9);
             EXPECT_EQ(r->nStartTime, 1000);
             EXPECT_EQ(r->nEndTime, 2000);
             EXPECT_STREQ(r->szAddress, "gate");
             EXPECT_EQ(r->nAlarmType, 4);
         })},
        {"QueryIvsfAlarmData", [](IPavoAlarm* m) { return m->QueryIvsfAlarmData("f$1$0$7", 1, 2, 3); }, 1708, SM,
         Chk<QueryIvsfAlarmDataMsg>([](QueryIvsfAlarmDataMsg* r) { EXPECT_EQ(r->nQuerySequence, 1); })},
        {"StopIvsfAlarmQuery", [](IPavoAlarm* m) { return m->StopIvsfAlarmQuery("f$1$0$8", 2); }, 1709, SM,
         Chk<StopIvsfAlarmQueryMsg>([](StopIvsfAlarmQueryMsg* r) { EXPECT_EQ(r->nQuerySequence, 2); })},
        {"GetIvsfAlarmPic", [](IPavoAlarm* m) { return m->GetIvsfAlarmPic("f$1$0$9", 3, "pic?", 4); }, 1710, SM,
         Chk<GetIvsfAlarmPicMsg>([](GetIvsfAlarmPicMsg* r) {
             EXPECT_EQ(r->condition.Length(), 4);
             EXPECT_EQ(r->nParam, 3);
         })},
        {"ClientAlarmToServer", [](IPavoAlarm* m) { return m->ClientAlarmToServer("c$1$0$1", 5, 1, 123, 6, "smoke"); },
         471, SM, Chk<ClientAlarmToServerMsg>([](ClientAlarmToServerMsg* r) {
             EXPECT_STREQ(r->szChannelId, "c$1$0$1");
             EXPECT_EQ(r->nAlarmType, 5);
             EXPECT_EQ(r->nStatus, 1);
             EXPECT_EQ(r->nAlarmTime, 123);
             EXPECT_EQ(r->nParam, 6);
             EXPECT_STREQ(r->szMessage, "smoke");
         })},
        {"UpdateAlarmPicPath", [](IPavoAlarm* m) { return m->UpdateAlarmPicPath("al-1", "/p/1.jpg"); }, 473, SM,
         Chk<AlarmPicPathMsg>([](AlarmPicPathMsg* r) {
             EXPECT_STREQ(r->szAlarmId, "al-1");
             EXPECT_STREQ(r->szPicPath, "/p/1.jpg");
         })},
    };
    RunRequestTable(e, e.Func<IPavoAlarm>(PAVO_FUNC_ALARM), rows);
}

TEST(FuncAlarm, RaiseAndTransferAlarms)
{
    Entity e;
    IPavoAlarm* a = e.Func<IPavoAlarm>(PAVO_FUNC_ALARM);
    RequestAlarmParam raise;
    raise.nChannelNo = 2;
    strcpy(raise.szId, "dev$1$0$2");
    strcpy(raise.szDeviceId, "dev");
    raise.nAlarmType = 5;
    raise.nLevel = 3;
    memset(raise.szMessage, 'm', 100);
    strcpy(raise.szPicPath, "/p.jpg");
    auto transfer = qbx::DRef<ADSTransferAlarmMsg>::adopt(new ADSTransferAlarmMsg());
    strcpy(transfer->szSourceId, "src$1$0$1");
    strcpy(transfer->szAlarmId, "al-77");
    strcpy(transfer->szMsgExtra, "not copied");
    transfer->data.Set("abcd", 4);
    transfer->nDstId = 9;
    strcpy(transfer->szUserName, "op1");
    std::vector<RequestCase<IPavoAlarm>> rows = {
        {"RequestAlarm", [&](IPavoAlarm* m) { return m->RequestAlarm(&raise); }, 468, SM,
         Chk<RequestAlarmMsg>([](RequestAlarmMsg* r) {
             EXPECT_EQ(r->nChannelNo, 2);
             EXPECT_STREQ(r->szId, "dev$1$0$2");
             EXPECT_STREQ(r->szIdCopy, "dev$1$0$2");
             EXPECT_STREQ(r->szDeviceId, "dev");
             EXPECT_EQ(r->nAlarmType, 5);
             EXPECT_EQ(r->nLevel, 3);
             EXPECT_EQ(std::string(r->szMessage), Long('m', 63));
             EXPECT_STREQ(r->szPicPath, "/p.jpg");
         })},
        {"TransferAlarm", [&](IPavoAlarm* m) { return m->TransferAlarm(transfer.get()); }, 470, SM,
         Chk<ADSTransferAlarmMsg>([](ADSTransferAlarmMsg* r) {
             EXPECT_STREQ(r->szSourceId, "src$1$0$1");
             EXPECT_STREQ(r->szAlarmId, "al-77");
             EXPECT_STREQ(r->szMsgExtra, "");
             EXPECT_EQ(r->data.Length(), 4);
             EXPECT_STREQ(r->data.Data(), "abcd");
             EXPECT_EQ(r->nDstId, 9);
             EXPECT_STREQ(r->szUserName, "op1");
         })},
    };
    RunRequestTable(e, a, rows);
    EXPECT_EQ(a->TransferAlarm(nullptr), PAVO_RET_SENDDATA_EMPTY);
    EXPECT_EQ(a->RequestAlarm(nullptr), -1);
    e.Module(CMS)->logined = false;
    EXPECT_EQ(a->TransferAlarm(transfer.get()), -1);
}

// A picture that cannot be copied for want of memory is refused with 54 and
// nothing is posted (the address space of the forked child is cut below what
// the copy needs).
TEST(FuncAlarmDeathTest, TransferWithoutMemoryForThePictureIsRefused)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    Entity e;
    IPavoAlarm* a = e.Func<IPavoAlarm>(PAVO_FUNC_ALARM);
    auto run = [&] {
        const int32_t kPicture = 256 << 20;
        std::vector<char> bytes(size_t(kPicture), 'p');
        auto transfer = qbx::DRef<ADSTransferAlarmMsg>::adopt(new ADSTransferAlarmMsg());
        strcpy(transfer->szSourceId, "src$1$0$1");
        transfer->picData.Set(bytes.data(), kPicture);
        std::vector<char>().swap(bytes);
        long pages = 0;
        FILE* f = fopen("/proc/self/statm", "r");
        if (!f || fscanf(f, "%ld", &pages) != 1)
            _exit(100);
        fclose(f);
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (64u << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(101);
        int result = a->TransferAlarm(transfer.get());
        _exit(result == PAVO_RET_ALARMREPORT_NEW_FAILED && e.Module(SM)->Count() == 0 ? 0 : 102);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST(FuncAlarm, ChecksAndModes)
{
    Entity e(0);
    e.Module(CMS)->logined = false;
    IPavoAlarm* a = e.Func<IPavoAlarm>(PAVO_FUNC_ALARM);
    ConfirmAlarmParam empty;
    AlarmQueryParam cond;
    EXPECT_EQ(a->ConfirmAlarm(&empty), -1);
    EXPECT_EQ(a->ConfirmAlarm(nullptr), -1);
    EXPECT_EQ(a->QueryAlarm(&cond, 0, 1, nullptr), -1);
    EXPECT_EQ(a->GetShowLevelAlarmType(), -1);
    EXPECT_EQ(a->SetAlarmAcceptCapacity(1), -1);
    EXPECT_EQ(a->QueryZhAlarm(&cond, 0, 0, 0, 1), -1);
    EXPECT_EQ(a->UpdateAlarmPicPath("a", "b"), -1);
    RequestAlarmParam raise;
    EXPECT_EQ(a->RequestAlarm(&raise), -1);
    // Direct login tests whatever the mode.
    EXPECT_EQ(a->ClientAlarmToServer("c", 1, 1, 1, 1, "m"), -1);
    EXPECT_EQ(a->QueryIvsbAlarmPic(1, "i", "r", "l"), -1);
    // Face requests have no gate at all.
    EXPECT_GT(a->StopFaceQuery("f", 1), 0);
    EXPECT_GT(a->GetSchemeList(1), 0);
    EXPECT_EQ(e.Module(SM)->Count(), 1u);
}

TEST(FuncBay, RequestTable)
{
    Entity e;
    TrafficViolationInfo v;
    strcpy(v.szViolationId, "must-not-travel");
    strcpy(v.szCarNum, "CAR1");
    v.nChannelNo = 3;
    std::vector<RequestCase<IPavoBay>> rows = {
        {"StartPicMonitor", [](IPavoBay* m) { return m->StartPicMonitor("b$8$0$1", &DataCb, nullptr, 2); }, 704, PCS,
         Chk<StartPicMonitorExMsg>([](StartPicMonitorExMsg* r) {
             EXPECT_STREQ(r->szCameraId, "b$8$0$1");
             EXPECT_EQ(r->pDataCallback, &DataCb);
             EXPECT_EQ(r->nPicMode, 2);
         })},
        {"StopPicMonitor", [](IPavoBay* m) { return m->StopPicMonitor(12); }, 705, PCS,
         Chk<StopPicMonitorExMsg>([](StopPicMonitorExMsg* r) { EXPECT_EQ(r->nSessionId, 12); })},
        {"QueryParkingStatus", [](IPavoBay* m) { return m->QueryParkingStatus("park1"); }, 710, PCS,
         Chk<ParkingStatusQueryMsg>([](ParkingStatusQueryMsg* r) { EXPECT_STREQ(r->szDevId, "park1"); })},
        {"SubscribeTrafficFlow", [](IPavoBay* m) { return m->SubscribeTrafficFlow(1); }, 712, PCS,
         Chk<SubscribeTrafficFlowMsg>([](SubscribeTrafficFlowMsg* r) { EXPECT_EQ(r->nSubscribe, 1); })},
        {"SubscribeAreaSpeedDetect", [](IPavoBay* m) { return m->SubscribeAreaSpeedDetect(0); }, 715, PCS,
         Chk<SubscribeAreaSpeedDetectMsg>([](SubscribeAreaSpeedDetectMsg* r) { EXPECT_EQ(r->nSubscribe, 0); })},
        {"WriteTrafficViolation", [&](IPavoBay* m) { return m->WriteTrafficViolation(&v); }, 716, PCS,
         Chk<WriteTrafficViolationMsg>([](WriteTrafficViolationMsg* r) {
             EXPECT_STREQ(r->violation.szViolationId, "");
             EXPECT_STREQ(r->violation.szCarNum, "CAR1");
             EXPECT_EQ(r->violation.nChannelNo, 3);
         })},
        {"QueryTrafficViolation", [](IPavoBay* m) { return m->QueryTrafficViolation(Long('v', 200).c_str()); }, 717,
         PCS, Chk<QueryTrafficViolationMsg>([](QueryTrafficViolationMsg* r) {
             EXPECT_EQ(std::string(r->szViolationId), Long('v', 127));
         })},
        {"QueryAllWinding", [](IPavoBay* m) { return m->QueryAllWinding(); }, 720, PCS, nullptr},
        {"FaceDataOpt",
         [](IPavoBay* m) {
             Json::Value j;
             j["op"] = "add";
             return m->FaceDataOpt(2, j, 9);
         },
         724, PCS, Chk<FaceDataOptMsg>([](FaceDataOptMsg* r) {
             EXPECT_EQ(r->nOperation, 2);
             EXPECT_EQ(r->jsonRequest["op"].asString(), "add");
             EXPECT_EQ(r->nParam, 9);
         })},
    };
    RunRequestTable(e, e.Func<IPavoBay>(PAVO_FUNC_BAY), rows);
}

TEST(FuncBay, WithoutPictureServerLogin)
{
    Entity e;
    e.Module(PCS)->logined = false;
    IPavoBay* bay = e.Func<IPavoBay>(PAVO_FUNC_BAY);
    CallbackSink sink;
    ASSERT_EQ(bay->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    EXPECT_EQ(bay->StartPicMonitor("b", nullptr, nullptr, 1), -1);
    EXPECT_EQ(bay->SubscribeTrafficFlow(1), -1);
    EXPECT_EQ(bay->QueryTrafficViolation("x"), -1);
    int stop = bay->StopPicMonitor(3);
    int park = bay->QueryParkingStatus("p");
    int wind = bay->QueryAllWinding();
    ASSERT_GT(stop, 0);
    ASSERT_GT(park, 0);
    ASSERT_GT(wind, 0);
    EXPECT_EQ(e.Module(PCS)->Count(), 0u);
    ASSERT_TRUE(sink.WaitFor(3));
    std::map<int, Seen> byCmd;
    for (const Seen& s : sink.Items())
        byCmd[s.cmd] = s;
    EXPECT_EQ(byCmd[705].sequence, stop);
    EXPECT_EQ(byCmd[705].result, 0);
    EXPECT_EQ(byCmd[710].sequence, park);
    EXPECT_EQ(byCmd[710].result, PAVO_RET_PCS_NOT_LOGIN);
    EXPECT_EQ(byCmd[720].result, PAVO_RET_PCS_NOT_LOGIN);
    EXPECT_GT(bay->FaceDataOpt(1, Json::Value(), 0), 0);
}

} // namespace
