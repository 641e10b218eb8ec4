// Intelligent-video and GB/T 28181 modules: device requests through the
// server manager (and the central server for decoders).
#include "FuncCheck.h"
#include "sdk/Src/PavoGbt28181.h"
#include "sdk/Src/PavoIntelligent.h"

using namespace Pavo;
using namespace functest;

namespace {

const int SM = PAVO_MDL_SERVER_MGR;

TEST(FuncIntelligent, RequestTable)
{
    Entity e;
    const std::string longId = Long('i', 70);
    std::vector<RequestCase<IPavoIntelligent>> rows = {
        {"GetIvsRule", [](IPavoIntelligent* m) { return m->GetIvsRule("c$1$0$1", 4); }, 502, SM,
         Chk<GetIvsRuleMsg>([](GetIvsRuleMsg* r) {
             EXPECT_STREQ(r->cameraId, "c$1$0$1");
             EXPECT_EQ(r->value, 4);
             EXPECT_STREQ(r->serverId, "");
         })},
        {"QueryPersonCount", [](IPavoIntelligent* m) { return m->QueryPersonCount("c$1$0$2", 10, 20, 3); }, 503, SM,
         Chk<QueryPersonCountMsg>([](QueryPersonCountMsg* r) {
             EXPECT_EQ(r->startTime, 10);
             EXPECT_EQ(r->endTime, 20);
             EXPECT_EQ(r->granularity, 3);
         })},
        {"QueryPersonCountBypage", [](IPavoIntelligent* m) { return m->QueryPersonCountBypage("c$1$0$3", 7, 8, 9); },
         504, SM, Chk<QueryPersonCountByPageMsg>([](QueryPersonCountByPageMsg* r) {
             EXPECT_EQ(r->querySession, 7);
             EXPECT_EQ(r->beginNumber, 8);
             EXPECT_EQ(r->count, 9);
         })},
        {"StopQueryPersonCount", [](IPavoIntelligent* m) { return m->StopQueryPersonCount("c$1$0$4", 11); }, 505, SM,
         Chk<StopQueryPersonCountMsg>([](StopQueryPersonCountMsg* r) { EXPECT_EQ(r->querySession, 11); })},
        {"IntelligentManualTrack",
         [&](IPavoIntelligent* m) { return m->IntelligentManualTrack(longId.c_str(), 2, 1, 2, 3, 4); }, 506, SM,
         Chk<IntelligentManualTrackMsg>([&](IntelligentManualTrackMsg* r) {
             EXPECT_EQ(std::string(r->cameraId), longId.substr(0, 63));
             EXPECT_EQ(r->object, 2);
             EXPECT_EQ(r->left, 1);
             EXPECT_EQ(r->top, 2);
             EXPECT_EQ(r->right, 3);
             EXPECT_EQ(r->bottom, 4);
         })},
        {"MasterSlaveIntellManualTrack",
         [](IPavoIntelligent* m) { return m->MasterSlaveIntellManualTrack("c$1$0$5", 6); }, 507, SM,
         Chk<IntelligentMasterSlaveTrackMsg>([](IntelligentMasterSlaveTrackMsg* r) {
             EXPECT_STREQ(r->cameraId, "c$1$0$5");
             EXPECT_EQ(r->object, 6);
         })},
        {"MasterSlaveIntellFixedPointTrack",
         [](IPavoIntelligent* m) { return m->MasterSlaveIntellFixedPointTrack("c$1$0$6", 100, 200); }, 508, SM,
         Chk<IntelligentFixedPointTrackMsg>([](IntelligentFixedPointTrackMsg* r) {
             EXPECT_EQ(r->pointX, 100);
             EXPECT_EQ(r->pointY, 200);
         })},
    };
    RunRequestTable(e, e.Func<IPavoIntelligent>(PAVO_FUNC_INTELLIGENT), rows);
    IPavoIntelligent* ivs = e.Func<IPavoIntelligent>(PAVO_FUNC_INTELLIGENT);
    EXPECT_EQ(ivs->IntelligentManualTrack(nullptr, 1, 1, 1, 1, 1), -1);
    EXPECT_EQ(ivs->GetIvsRule(nullptr, 1), -1);
    EXPECT_EQ(ivs->MasterSlaveIntellFixedPointTrack(nullptr, 1, 1), -1);
}

TEST(FuncGbt28181, RequestTable)
{
    Entity e;
    const int CMS = PAVO_MDL_CMS;
    std::vector<RequestCase<IPavoGbt28181>> rows = {
        {"AdjustTime", [](IPavoGbt28181* m) { return m->AdjustTime("gb1", "2026-12-28T10:00:00"); }, 1102, SM,
         Chk<AdjustTimeMsg>([](AdjustTimeMsg* r) {
             EXPECT_STREQ(r->szDeviceId, "gb1");
             EXPECT_STREQ(r->szTime, "2026-12-28T10:00:00");
             EXPECT_STREQ(r->szServerId, "");
         })},
        {"GetDeviceStatusInfo", [](IPavoGbt28181* m) { return m->GetDeviceStatusInfo("gb2", "sn2"); }, 1103, SM,
         Chk<GetDeviceStatusInfoExMsg>([](GetDeviceStatusInfoExMsg* r) {
             EXPECT_STREQ(r->szDeviceId, "gb2");
             EXPECT_STREQ(r->szExtText, "sn2");
         })},
        {"GetDeviceInfo without serial", [](IPavoGbt28181* m) { return m->GetDeviceInfo("gb3", nullptr); }, 1104, SM,
         Chk<GetDeviceInfoExMsg>([](GetDeviceInfoExMsg* r) { EXPECT_STREQ(r->szExtText, ""); })},
        {"StartManualRecord", [](IPavoGbt28181* m) { return m->StartManualRecord("gb4", "sn4"); }, 1105, SM,
         Chk<StartManualRecordMsg>([](StartManualRecordMsg* r) { EXPECT_STREQ(r->szExtText, "sn4"); })},
        {"StopManualRecord", [](IPavoGbt28181* m) { return m->StopManualRecord("gb5", "sn5"); }, 1106, SM,
         Chk<StopManualRecordMsg>([](StopManualRecordMsg* r) { EXPECT_STREQ(r->szDeviceId, "gb5"); })},
        {"DeviceRecovery", [](IPavoGbt28181* m) { return m->DeviceRecovery("gb6", "sn6", 2, 3); }, 1107, SM,
         Chk<DeviceRecoveryMsg>([](DeviceRecoveryMsg* r) {
             EXPECT_EQ(r->nRecoveryType, 2);
             EXPECT_EQ(r->nChannel, 3);
         })},
        {"StopRecovery", [](IPavoGbt28181* m) { return m->StopRecovery("gb7", "sn7", 4, 5); }, 1108, SM,
         Chk<StopRecoveryMsg>([](StopRecoveryMsg* r) {
             EXPECT_EQ(r->nRecoveryType, 4);
             EXPECT_EQ(r->nChannel, 5);
         })},
        {"DeviceAlarmReset", [](IPavoGbt28181* m) { return m->DeviceAlarmReset("gb8", "sn8", 6, 7); }, 1109, SM,
         Chk<DeviceAlarmResetMsg>([](DeviceAlarmResetMsg* r) {
             EXPECT_EQ(r->nResetType, 6);
             EXPECT_EQ(r->nChannel, 7);
         })},
        {"DeviceReboot", [](IPavoGbt28181* m) { return m->DeviceReboot("gb9", "sn9"); }, 1110, SM,
         Chk<DeviceRebootMsg>([](DeviceRebootMsg* r) { EXPECT_STREQ(r->szExtText, "sn9"); })},
        {"GetDecorderDeviceStatusInfo", [](IPavoGbt28181* m) { return m->GetDecorderDeviceStatusInfo("dec1"); }, 1112,
         CMS, Chk<GetDecorderDeviceStatusInfoExMsg>([](GetDecorderDeviceStatusInfoExMsg* r) {
             EXPECT_STREQ(r->szDeviceId, "dec1");
             EXPECT_STREQ(r->szExtText, "");
         })},
        {"GetDecorderDeviceInfo", [](IPavoGbt28181* m) { return m->GetDecorderDeviceInfo("dec2"); }, 1113, CMS,
         Chk<GetDecorderDeviceInfoExMsg>([](GetDecorderDeviceInfoExMsg* r) { EXPECT_STREQ(r->szDeviceId, "dec2"); })},
        {"DecorderDeviceReboot", [](IPavoGbt28181* m) { return m->DecorderDeviceReboot("dec3"); }, 1114, CMS,
         Chk<DecorderDeviceRebootMsg>([](DecorderDeviceRebootMsg* r) { EXPECT_STREQ(r->szDeviceId, "dec3"); })},
    };
    RunRequestTable(e, e.Func<IPavoGbt28181>(PAVO_FUNC_GBT28181), rows);
    IPavoGbt28181* gbt = e.Func<IPavoGbt28181>(PAVO_FUNC_GBT28181);
    EXPECT_EQ(gbt->AdjustTime("gb", nullptr), -1);
    EXPECT_EQ(gbt->AdjustTime(nullptr, "t"), -1);
    EXPECT_EQ(gbt->DeviceReboot(nullptr, "sn"), -1);
    e.Module(PAVO_MDL_CMS)->logined = false;
    EXPECT_EQ(gbt->GetDeviceInfo("gb", "sn"), -1);
}

} // namespace
