// The session gate operation by operation: in mode 1 before the central
// server login, a gated operation returns -1, draws no number and posts
// nothing; an operation without the gate is posted as usual.
#include "FuncCheck.h"
#include "sdk/Src/PavoGeneral.h"
#include "sdk/Src/PavoPec.h"
#include "sdk/Src/PavoTalk.h"
#include <list>
#include <string>

using namespace Pavo;
using namespace functest;

namespace {

template <class Api>
struct GateCase {
    const char* name;
    std::function<int(Api*)> call;
    bool gated;
};

size_t Posted(Entity& e)
{
    size_t n = 0;
    for (int type : {PAVO_MDL_CMS, PAVO_MDL_PCS, PAVO_MDL_TRANSIT, PAVO_MDL_FTP, PAVO_MDL_SERVER_MGR, PAVO_MDL_SCS})
        n += e.Module(type)->Count();
    return n;
}

template <class Api>
void RunGateTable(int funcType, const std::vector<GateCase<Api>>& rows)
{
    Entity e(1);
    e.Module(PAVO_MDL_CMS)->logined = false;
    Api* api = e.Func<Api>(funcType);
    ASSERT_NE(nullptr, api);
    for (const GateCase<Api>& row : rows) {
        SCOPED_TRACE(row.name);
        size_t posted = Posted(e);
        int before = e.entity->GetSequence();
        int result = row.call(api);
        if (row.gated) {
            EXPECT_EQ(-1, result);
            EXPECT_EQ(posted, Posted(e));
            EXPECT_EQ(before + 1, e.entity->GetSequence());
        } else {
            EXPECT_EQ(before + 1, result);
            EXPECT_EQ(posted + 1, Posted(e));
        }
    }
}

} // namespace

TEST(FuncGates, GeneralModule)
{
    const char ids[1][64] = {"dev"};
    const char paths[1][256] = {"/p/1.jpg"};
    const int32_t params[7] = {1, 2, 3, 4, 5, 6, 7};
    ShareVideoInfo share[1] = {};
    const int32_t users[1] = {7};
    std::vector<GateCase<IPavoGeneral>> rows = {
        {"GetGroup", [](IPavoGeneral* m) { return m->GetGroup("001", 0, -1); }, true},
        {"GetGroupByType", [](IPavoGeneral* m) { return m->GetGroupByType("001", 1, 1); }, true},
        {"GetServerInfo", [](IPavoGeneral* m) { return m->GetServerInfo(12); }, true},
        {"QueryHDDeviceInfo", [](IPavoGeneral* m) { return m->QueryHDDeviceInfo("dev"); }, true},
        {"QueryHDDeviceStatus", [](IPavoGeneral* m) { return m->QueryHDDeviceStatus("dev"); }, true},
        {"QueryHDPlatformFlow", [](IPavoGeneral* m) { return m->QueryHDPlatformFlow("001"); }, true},
        {"GetDeviceList", [](IPavoGeneral* m) { return m->GetDeviceList("001", 0, -1); }, true},
        {"GetDevicesInfo", [&](IPavoGeneral* m) { return m->GetDevicesInfo(ids, 1); }, true},
        {"GetUserOrgInfo", [](IPavoGeneral* m) { return m->GetUserOrgInfo(); }, true},
        {"GetServerSPMConfig", [](IPavoGeneral* m) { return m->GetServerSPMConfig(); }, true},
        {"SyncTimeToCms", [](IPavoGeneral* m) { return m->SyncTimeToCms(); }, true},
        {"GetEmapCarIconType", [](IPavoGeneral* m) { return m->GetEmapCarIconType(); }, true},
        {"GetOwnerFile", [](IPavoGeneral* m) { return m->GetOwnerFile("f.xml", 1); }, true},
        {"SaveOwnerFile", [](IPavoGeneral* m) { return m->SaveOwnerFile("f.xml", "c", 1, 0, 0, 0, "r", 1); }, true},
        {"SaveRoutingFile", [&](IPavoGeneral* m) { return m->SaveRoutingFile(1, params, "c", 1); }, true},
        {"GetConfigInfo", [](IPavoGeneral* m) { return m->GetConfigInfo(0); }, true},
        {"SaveOptLog", [](IPavoGeneral* m) { return m->SaveOptLog("dev$1$0$1", 1, 1, "m"); }, true},
        {"GetMenuRight", [](IPavoGeneral* m) { return m->GetMenuRight(); }, true},
        {"GetFunRight", [](IPavoGeneral* m) { return m->GetFunRight("u", "p", 1); }, true},
        {"LoadMCaliInfo", [](IPavoGeneral* m) { return m->LoadMCaliInfo("m.xml"); }, true},
        {"SaveMCaliInfo", [](IPavoGeneral* m) { return m->SaveMCaliInfo("m.xml", "c", 1); }, true},
        {"SaveUploadPictureInfo", [](IPavoGeneral* m) { return m->SaveUploadPictureInfo(UploadPictureInfo()); }, true},
        {"OperatorRemoteFile", [](IPavoGeneral* m) { return m->OperatorRemoteFile("r", "l"); }, true},
        {"ShareVideo", [&](IPavoGeneral* m) { return m->ShareVideo(share, 1, users, 1, "t"); }, true},
        {"UserClientChangePsw", [](IPavoGeneral* m) { return m->UserClientChangePsw("o", "n"); }, true},
        {"RequestSleepAlarm", [](IPavoGeneral* m) { return m->RequestSleepAlarm(); }, true},
        {"SaveSleep", [](IPavoGeneral* m) { return m->SaveSleep(1, 0, "a", "b"); }, true},
        {"GetMemberBelogToLeader", [](IPavoGeneral* m) { return m->GetMemberBelogToLeader(); }, true},
        {"DirSearch", [](IPavoGeneral* m) { return m->DirSearch("d"); }, true},
        {"ReportPeopleNum", [](IPavoGeneral* m) { return m->ReportPeopleNum("s", "a", "b", 1); }, true},
        {"Logout", [](IPavoGeneral* m) { return m->Logout(); }, true},
        {"TakeServerListIds",
         [](IPavoGeneral* m) {
             std::list<std::string> out;
             return m->TakeServerListIds(out);
         },
         true},
        {"SetSyncTime", [](IPavoGeneral* m) { return m->SetSyncTime(1); }, false},
        {"OperatorFtpFile", [](IPavoGeneral* m) { return m->OperatorFtpFile("l", "r", "u", "p", 1); }, false},
        {"AskForUserAuthority", [](IPavoGeneral* m) { return m->AskForUserAuthority(); }, false},
        {"AskForSystemTime", [](IPavoGeneral* m) { return m->AskForSystemTime(); }, false},
        {"QueryFtpPicById", [&](IPavoGeneral* m) { return m->QueryFtpPicById(ids, 1, 0, 1); }, false},
        {"DeleteFtpPicByPath", [&](IPavoGeneral* m) { return m->DeleteFtpPicByPath(paths, 1); }, false},
        {"SaveUploadFileInfo", [](IPavoGeneral* m) { return m->SaveUploadFileInfo("{\"a\":1}", 0); }, false},
        {"ChangeUserPwd", [](IPavoGeneral* m) { return m->ChangeUserPwd(1, "o", "n"); }, false},
        {"ChangeUserPsw", [](IPavoGeneral* m) { return m->ChangeUserPsw(1, "o", "n"); }, false},
        {"SetPoliceStatus", [](IPavoGeneral* m) { return m->SetPoliceStatus("a-1", 1); }, false},
    };
    RunGateTable<IPavoGeneral>(PAVO_FUNC_GENERAL, rows);
}

TEST(FuncGates, PeripheralDeviceModule)
{
    std::vector<GateCase<IPavoPec>> rows = {
        {"SetDoorCmd", [](IPavoPec* m) { return m->SetDoorCmd("door", 1, 0, 1); }, false},
        {"SetAHost", [](IPavoPec* m) { return m->SetAHost("ah", 1, 1, 0, 1); }, false},
        {"QueryAHostDefence", [](IPavoPec* m) { return m->QueryAHostDefence("ah", 1); }, false},
        {"QueryAHostAbility", [](IPavoPec* m) { return m->QueryAHostAbility("ah"); }, false},
        {"QueryDoorInfo", [](IPavoPec* m) { return m->QueryDoorInfo("door"); }, false},
        {"SetRoadGateCmd", [](IPavoPec* m) { return m->SetRoadGateCmd("gate", 1, 0, 1); }, false},
        {"PowerGridControl", [](IPavoPec* m) { return m->PowerGridControl("grid", 1); }, false},
        {"SavePicUrl", [](IPavoPec* m) { return m->SavePicUrl(2, "r", "l"); }, false},
        {"SaveDoorInfo", [](IPavoPec* m) { return m->SaveDoorInfo(DoorInfo()); }, true},
        {"QueryCardInfo", [](IPavoPec* m) { return m->QueryCardInfo("door"); }, true},
        {"GetLinkResource", [](IPavoPec* m) { return m->GetLinkResource(); }, true},
        {"SetLinkChangeResource", [](IPavoPec* m) { return m->SetLinkChangeResource("<a/>", 4); }, true},
        {"SaveRoadGateInfo", [](IPavoPec* m) { return m->SaveRoadGateInfo(RoadGateInfo()); }, true},
        {"QueryCarInfo", [](IPavoPec* m) { return m->QueryCarInfo("CAR1"); }, true},
    };
    RunGateTable<IPavoPec>(PAVO_FUNC_PEC, rows);
}

TEST(FuncGates, TalkModule)
{
    std::vector<GateCase<IPavoTalk>> rows = {
        {"StartTalk",
         [](IPavoTalk* m) { return m->StartTalk("dev$1$0$1", 0, 0, 16, 8000, 1, nullptr, nullptr, 0, 0); }, true},
        {"ResumeTalk", [](IPavoTalk* m) { return m->ResumeTalk(5); }, true},
        {"PauseTalk", [](IPavoTalk* m) { return m->PauseTalk(5); }, false},
        {"StopTalk", [](IPavoTalk* m) { return m->StopTalk("dev$1$0$1", 0, 5); }, false},
        {"OperTalkFile", [](IPavoTalk* m) { return m->OperTalkFile(1, "l", "r"); }, false},
        {"SaveTalkFileInfo", [](IPavoTalk* m) { return m->SaveTalkFileInfo(TalkFileInfo()); }, false},
        {"QueryTalkFileInfo", [](IPavoTalk* m) { return m->QueryTalkFileInfo(TalkFileQueryParam()); }, false},
    };
    RunGateTable<IPavoTalk>(PAVO_FUNC_TALK, rows);
}
