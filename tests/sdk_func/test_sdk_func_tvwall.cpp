// TV-wall module: requests to the central server, the slots that build a
// record without sending it, and the client-mode-only slots.
#include "FuncCheck.h"
#include "sdk/Src/PavoTvWall.h"

using namespace Pavo;
using namespace functest;

namespace {

const int CMS = PAVO_MDL_CMS;

TEST(FuncTvWall, RequestTable)
{
    Entity e;
    std::vector<RequestCase<IPavoTvWall>> rows = {
        {"GetTvWallList", [](IPavoTvWall* m) { return m->GetTvWallList(); }, 602, CMS, nullptr},
        {"GetTvWallInfo", [](IPavoTvWall* m) { return m->GetTvWallInfo(12, 3); }, 603, CMS,
         Chk<GetTvWallInfoMsg>([](GetTvWallInfoMsg* r) {
             EXPECT_EQ(r->tvWallId, 12);
             EXPECT_EQ(r->value, 3);
         })},
        {"GetTvWallSchemeList", [](IPavoTvWall* m) { return m->GetTvWallSchemeList(13); }, 612, CMS,
         Chk<GetTvWallSchemeListMsg>([](GetTvWallSchemeListMsg* r) { EXPECT_EQ(r->tvWallId, 13); })},
        {"GetTvWallSchemeInfo", [](IPavoTvWall* m) { return m->GetTvWallSchemeInfo(14, 2, nullptr, 77); }, 613, CMS,
         Chk<GetTvWallSchemeInfoMsg>([](GetTvWallSchemeInfoMsg* r) {
             EXPECT_EQ(r->tvWallId, 14);
             EXPECT_EQ(r->type, 2);
             EXPECT_STREQ(r->deviceCode, "");
             EXPECT_EQ(r->taskId, 77);
         })},
        {"ModifySchemeBaseInfo",
         [](IPavoTvWall* m) { return m->ModifySchemeBaseInfo(15, 78, "plan", std::string(300, 'd').c_str()); }, 615,
         CMS, Chk<ModifySchemeBaseInfoMsg>([](ModifySchemeBaseInfoMsg* r) {
             EXPECT_EQ(r->tvWallId, 15);
             EXPECT_EQ(r->taskId, 78);
             EXPECT_STREQ(r->name, "plan");
             EXPECT_EQ(std::string(r->desc), std::string(255, 'd'));
         })},
        {"DelTvWallTask", [](IPavoTvWall* m) { return m->DelTvWallTask(16, 79); }, 614, CMS,
         Chk<DelTvWallTaskMsg>([](DelTvWallTaskMsg* r) {
             EXPECT_EQ(r->tvWallId, 16);
             EXPECT_EQ(r->taskId, 79);
         })},
        {"MapToTvWall",
         [](IPavoTvWall* m) {
             TvWallMapInfo i;
             i.type = 3;
             strcpy(i.matrixId, "mx1");
             i.tvIndex = 1;
             i.subTvIndex = 2;
             i.tvType = 4;
             i.splitNum = 9;
             i.taskData = {'a', 'b', 'c', 'd'};
             i.taskDataLen = 3;
             i.left = 0.25f;
             i.top = 0.5f;
             i.width = 0.75f;
             i.height = 1.0f;
             i.tvWallDBId = 17;
             i.tvWallVersion = 5;
             i.screenId = 6;
             return m->MapToTvWall(&i);
         },
         604, CMS, Chk<MapToTvWallMsg>([](MapToTvWallMsg* r) {
             EXPECT_EQ(r->type, 3);
             EXPECT_STREQ(r->matrixId, "mx1");
             EXPECT_EQ(r->tvIndex, 1);
             EXPECT_EQ(r->subTvIndex, 2);
             EXPECT_EQ(r->tvType, 4);
             EXPECT_EQ(r->splitNum, 9);
             EXPECT_EQ(r->taskDataLen, 3);
             EXPECT_EQ(std::string(r->taskData.data()), "abc");
             EXPECT_FLOAT_EQ(r->left, 0.25f);
             EXPECT_FLOAT_EQ(r->height, 1.0f);
             EXPECT_EQ(r->tvWallDBId, 17);
             EXPECT_EQ(r->tvWallVersion, 5);
             EXPECT_EQ(r->screenId, 6);
         })},
        {"TvWallPowerControl", [](IPavoTvWall* m) { return m->TvWallPowerControl("mx2", 18, 2, 1); }, 608, CMS,
         Chk<TvWallPowerControlMsg>([](TvWallPowerControlMsg* r) {
             EXPECT_STREQ(r->matrixId, "mx2");
             EXPECT_EQ(r->tvWallDBId, 18);
             EXPECT_EQ(r->tvIndex, 2);
             EXPECT_EQ(r->power, 1);
         })},
        {"TvWallLayoutCfg", [](IPavoTvWall* m) { return m->TvWallLayoutCfg(19); }, 616, CMS,
         Chk<TvWallLayoutCfgMsg>([](TvWallLayoutCfgMsg* r) { EXPECT_EQ(r->tvWallId, 19); })},
        {"PIPMapToTvWall",
         [](IPavoTvWall* m) {
             TvWallPipInfo i;
             strcpy(i.matrixId, "mx3");
             for (int s = 0; s < 4; ++s)
                 for (int v = 0; v < 8; ++v)
                     i.entries[s][v] = s * 10 + v;
             return m->PIPMapToTvWall(&i);
         },
         618, CMS, Chk<PIPMapToTvWallMsg>([](PIPMapToTvWallMsg* r) {
             EXPECT_STREQ(r->matrixId, "mx3");
             EXPECT_EQ(r->entries[0].screenID, 0);
             EXPECT_EQ(r->entries[1].left, 11);
             EXPECT_EQ(r->entries[2].bottom, 24);
             EXPECT_EQ(r->entries[3].pip, 37);
         })},
        {"TvWallSNVDPlayPort", [](IPavoTvWall* m) { return m->TvWallSNVDPlayPort("dev5", 0.5f, -1); }, 617, CMS,
         Chk<TvWallSNVDPlayPortMsg>([](TvWallSNVDPlayPortMsg* r) {
             EXPECT_STREQ(r->devid, "dev5");
             EXPECT_FLOAT_EQ(r->speed, 0.5f);
             EXPECT_EQ(r->port, -1);
         })},
        {"TvWallLock", [](IPavoTvWall* m) { return m->TvWallLock(20, 1, 30, 4, "op", 2); }, 619, CMS,
         Chk<TvWallLockMsg>([](TvWallLockMsg* r) {
             EXPECT_EQ(r->tvwallid, 20);
             EXPECT_EQ(r->lock, 1);
             EXPECT_EQ(r->retaintime, 30);
             EXPECT_EQ(r->clientid, 4);
             EXPECT_STREQ(r->clientname, "op");
             EXPECT_EQ(r->clientlevel, 2);
         })},
        {"TvWallScreenAddFrame",
         [](IPavoTvWall* m) {
             TvWallFrameInfo i;
             strcpy(i.matrixId, "mx4");
             i.tvWallDBId = 21;
             i.screenId = 2;
             i.subTvIndex = 3;
             i.tvIndex = 4;
             i.tvType = 5;
             i.frame = 1;
             return m->TvWallScreenAddFrame(&i);
         },
         623, CMS, Chk<TvWallScreenAddFrameMsg>([](TvWallScreenAddFrameMsg* r) {
             EXPECT_STREQ(r->matrixId, "mx4");
             EXPECT_EQ(r->tvWallDBId, 21);
             EXPECT_EQ(r->screenId, 2);
             EXPECT_EQ(r->subTvIndex, 3);
             EXPECT_EQ(r->tvIndex, 4);
             EXPECT_EQ(r->tvType, 5);
             EXPECT_EQ(r->frame, 1);
         })},
        {"TvWallProjRunInfo", [](IPavoTvWall* m) { return m->TvWallProjRunInfo(22); }, 621, CMS,
         Chk<TvWallProjRunInfoMsg>([](TvWallProjRunInfoMsg* r) { EXPECT_EQ(r->tvWallId, 22); })},
        {"TvWallCurrentTask", [](IPavoTvWall* m) { return m->TvWallCurrentTask(); }, 624, CMS, nullptr},
    };
    RunRequestTable(e, e.Func<IPavoTvWall>(PAVO_FUNC_TVWALL), rows);
}

TEST(FuncTvWall, LocalSlotsSendNothing)
{
    Entity e;
    IPavoTvWall* wall = e.Func<IPavoTvWall>(PAVO_FUNC_TVWALL);
    int before = e.entity->GetSequence();
    int rect[4] = {1, 2, 3, 4};
    TvWallSchemeConfigEntry cfg[2];
    cfg[0].data1.assign(3, 'x');
    cfg[0].data1Len = 3;
    EXPECT_EQ(wall->DecoderConfig("abc", 3), 0);
    EXPECT_EQ(wall->TvWallSchemeConfig("s", cfg, 2), 0);
    EXPECT_EQ(wall->TvWallSchemeConfig(std::string(300, 'n').c_str(), cfg, 1), 0);
    EXPECT_EQ(wall->TvWallSchemeConfig("s", nullptr, 1), -1);
    EXPECT_EQ(wall->TvWallSchemeConfig("s", cfg, -1), -1);
    EXPECT_EQ(wall->TvWallGetRunTask("t"), 0);
    EXPECT_EQ(wall->TvWallSignalAdjust("n", 0, rect, 1, 2), 0);
    EXPECT_EQ(wall->TvWallSignalAdjustByName("n", 0), 0);
    EXPECT_EQ(wall->Reserved(1, 2), 0);
    EXPECT_EQ(wall->MapToTvWall(nullptr), -1);
    EXPECT_EQ(wall->PIPMapToTvWall(nullptr), -1);
    EXPECT_EQ(wall->TvWallScreenAddFrame(nullptr), -1);
    EXPECT_EQ(e.Module(PAVO_MDL_CMS)->Count(), 0u);
    EXPECT_EQ(e.entity->GetSequence(), before + 1);
}

TEST(FuncTvWall, ClientModeOnlySlotsAndTheRunInfoBeforeLogin)
{
    {
        Entity e(0);
        IPavoTvWall* wall = e.Func<IPavoTvWall>(PAVO_FUNC_TVWALL);
        TvWallPipInfo pip;
        TvWallFrameInfo frame;
        EXPECT_EQ(wall->PIPMapToTvWall(&pip), -1);
        EXPECT_EQ(wall->TvWallLock(1, 1, 1, 1, "x", 1), -1);
        EXPECT_EQ(wall->TvWallScreenAddFrame(&frame), -1);
        EXPECT_EQ(wall->TvWallProjRunInfo(1), -1);
        EXPECT_EQ(e.Module(PAVO_MDL_CMS)->Count(), 0u);
        EXPECT_GT(wall->GetTvWallList(), 0);
    }
    {
        Entity e(1);
        e.Module(PAVO_MDL_CMS)->logined = false;
        IPavoTvWall* wall = e.Func<IPavoTvWall>(PAVO_FUNC_TVWALL);
        EXPECT_EQ(wall->TvWallLock(1, 1, 1, 1, "x", 1), -1);
        EXPECT_GT(wall->TvWallProjRunInfo(1), 0);
    }
}

} // namespace
