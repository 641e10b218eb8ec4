// The session gate operation by operation: in mode 1 before the central
// server login, a gated operation returns -1, draws no number and posts
// nothing; an operation without the gate is posted as usual.
#include "FuncCheck.h"
#include "sdk/Src/PavoAlarm.h"
#include "sdk/Src/PavoGeneral.h"
#include "sdk/Src/PavoPec.h"
#include "sdk/Src/PavoPlayback.h"
#include "sdk/Src/PavoReal.h"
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

TEST(FuncGates, RealTimeVideoModule)
{
    const char* cam = "dev$1$0$1";
    ExternalStreamUrlParam external;
    std::vector<GateCase<IPavoReal>> rows = {
        {"OpenVideo", [&](IPavoReal* m) { return m->OpenVideo(cam, 0, 0, 1, nullptr, nullptr, 0, nullptr); }, true},
        {"OpenVideoForward", [&](IPavoReal* m) { return m->OpenVideoForward(cam, 0, 0, 1, "127.0.0.1", 5000, "", 1); },
         true},
        {"OpenVideoByChannelNo",
         [](IPavoReal* m) { return m->OpenVideoByChannelNo("dev", 0, 0, 1, 2, nullptr, nullptr, 0); }, true},
        {"OpenMulticastVideo", [&](IPavoReal* m) { return m->OpenMulticastVideo(cam, 0, 0, nullptr, nullptr, 701); },
         true},
        {"OpenMulticastVideoByChannelNo",
         [](IPavoReal* m) { return m->OpenMulticastVideoByChannelNo("dev", 0, 0, 2, nullptr, nullptr, 701); }, true},
        {"GetStreamUrl", [&](IPavoReal* m) { return m->GetStreamUrl(cam, 0, 0, 1); }, true},
        {"CloseStreamUrl", [](IPavoReal* m) { return m->CloseStreamUrl(5); }, true},
        {"LockVideo", [&](IPavoReal* m) { return m->LockVideo(cam, 1); }, true},
        {"GetExternalStreamUrl", [&](IPavoReal* m) { return m->GetExternalStreamUrl(&external); }, true},
        {"OpenVideoViaGateway",
         [&](IPavoReal* m) { return m->OpenVideoViaGateway(cam, 0, nullptr, nullptr, 0, 0, 0, 1, 256); }, true},
        {"VideoRecord", [&](IPavoReal* m) { return m->VideoRecord(1, cam, 0); }, true},
        {"CloseVideo", [](IPavoReal* m) { return m->CloseVideo(5); }, false},
        {"PauseVideo", [](IPavoReal* m) { return m->PauseVideo(5); }, false},
        {"ResumeVideo", [](IPavoReal* m) { return m->ResumeVideo(5); }, false},
    };
    RunGateTable<IPavoReal>(PAVO_FUNC_REAL, rows);
}

TEST(FuncGates, PlaybackModule)
{
    const char* cam = "dev$1$0$1";
    PlaybackQueryParam file;
    PlaybackQueryParamEx fileEx;
    const unsigned char block[16] = {};
    std::vector<GateCase<IPavoPlayback>> rows = {
        {"QueryRecord",
         [&](IPavoPlayback* m) { return m->QueryRecord(cam, 1, 0, 0, 10, 0, 0, nullptr, 0, nullptr); }, true},
        {"QueryDateHasRecord", [&](IPavoPlayback* m) { return m->QueryDateHasRecord(cam, 1, 0, 0, 10); }, true},
        {"StartPlaybackByFile (param)",
         [&](IPavoPlayback* m) { return m->StartPlaybackByFile(cam, &file, nullptr, nullptr, 0, 1, 0); }, true},
        {"StartPlaybackByFileEx", [&](IPavoPlayback* m) { return m->StartPlaybackByFileEx(cam, &fileEx); }, true},
        {"StartPlaybackByTime",
         [&](IPavoPlayback* m) {
             return m->StartPlaybackByTime(cam, 1, 0, 10, 0, nullptr, nullptr, 0, 0, nullptr, 1, 0, 0);
         },
         true},
        {"StartPlaybackByTimeEx",
         [&](IPavoPlayback* m) { return m->StartPlaybackByTimeEx(cam, 1, 0, 10, 0, "127.0.0.1", 5000, "", 0, 1, 1); },
         true},
        {"ResumePlayback", [](IPavoPlayback* m) { return m->ResumePlayback(5, 1, 0); }, true},
        {"SeekPlayback", [](IPavoPlayback* m) { return m->SeekPlayback(5, 0, 10); }, true},
        {"SetPlaybackSpeed", [](IPavoPlayback* m) { return m->SetPlaybackSpeed(5, 2, 0); }, true},
        {"QueryAlarmRecord", [](IPavoPlayback* m) { return m->QueryAlarmRecord("al-1"); }, true},
        {"QueryRecordTag", [&](IPavoPlayback* m) { return m->QueryRecordTag(cam, 0, 10, 1, 0, "s"); }, true},
        {"OperatorTagInfo", [](IPavoPlayback* m) { return m->OperatorTagInfo(RecordTagInfo(), 1); }, true},
        {"OperatorTagImage", [](IPavoPlayback* m) { return m->OperatorTagImage(1, "l", "r"); }, true},
        {"DeleteRecord", [](IPavoPlayback* m) { return m->DeleteRecord(1, "disk", 2, "f.dav"); }, true},
        {"GetPbByTimeUrl", [&](IPavoPlayback* m) { return m->GetPbByTimeUrl(cam, 1, 0, 10, 0); }, true},
        {"ClosePbByTimeUrl", [](IPavoPlayback* m) { return m->ClosePbByTimeUrl(5); }, true},
        {"StartPlaybackByFile (block)",
         [&](IPavoPlayback* m) { return m->StartPlaybackByFile(cam, block, nullptr, nullptr); }, false},
        {"StopPlayback", [](IPavoPlayback* m) { return m->StopPlayback(5); }, false},
        {"PausePlayback", [](IPavoPlayback* m) { return m->PausePlayback(5, 0); }, false},
        {"OptionPlayback", [](IPavoPlayback* m) { return m->OptionPlayback(5); }, false},
        {"QueryFirstRecord", [&](IPavoPlayback* m) { return m->QueryFirstRecord(cam); }, false},
    };
    RunGateTable<IPavoPlayback>(PAVO_FUNC_PLAYBACK, rows);
}

// The face and intelligent-video requests have no gate; the picture query,
// the client alarm and the transfer test the login themselves.
TEST(FuncGates, AlarmModule)
{
    const char* cam = "dev$1$0$1";
    AlarmQueryParam cond;
    ConfirmAlarmParam confirm;
    strcpy(confirm.szChannelId, cam);
    RequestAlarmParam raise;
    auto transfer = qbx::DRef<ADSTransferAlarmMsg>::adopt(new ADSTransferAlarmMsg());
    std::vector<GateCase<IPavoAlarm>> rows = {
        {"GetSchemeList", [](IPavoAlarm* m) { return m->GetSchemeList(1); }, true},
        {"GetSchemeFile", [](IPavoAlarm* m) { return m->GetSchemeFile(3); }, true},
        {"DelSchemeFile", [](IPavoAlarm* m) { return m->DelSchemeFile(3, 1); }, true},
        {"SaveSchemeFile", [](IPavoAlarm* m) { return m->SaveSchemeFile(0, "s", 1, 1, "d", "x", 1, 1); }, true},
        {"GetTimeTemplate", [](IPavoAlarm* m) { return m->GetTimeTemplate(1); }, true},
        {"GetShowLevelAlarmType", [](IPavoAlarm* m) { return m->GetShowLevelAlarmType(); }, true},
        {"GetCustomAlarmType", [](IPavoAlarm* m) { return m->GetCustomAlarmType(); }, true},
        {"SetAlarmEnable", [](IPavoAlarm* m) { return m->SetAlarmEnable("x", 1); }, true},
        {"SetAlarmAcceptCapacity", [](IPavoAlarm* m) { return m->SetAlarmAcceptCapacity(5); }, true},
        {"QueryAlarmCount", [&](IPavoAlarm* m) { return m->QueryAlarmCount(&cond, 0, "p"); }, true},
        {"QueryAlarm", [&](IPavoAlarm* m) { return m->QueryAlarm(&cond, 0, 10, "p"); }, true},
        {"QueryZhAlarm", [&](IPavoAlarm* m) { return m->QueryZhAlarm(&cond, 1, 0, 0, 10); }, true},
        {"QueryDoorInAndOut", [](IPavoAlarm* m) { return m->QueryDoorInAndOut("001", 0, 10); }, true},
        {"NotifySchemeInvalidate", [](IPavoAlarm* m) { return m->NotifySchemeInvalidate(3, 1); }, true},
        {"ConfirmAlarm", [&](IPavoAlarm* m) { return m->ConfirmAlarm(&confirm); }, true},
        {"QueryIvsbAlarmPic", [](IPavoAlarm* m) { return m->QueryIvsbAlarmPic(1, "i", "r", "l"); }, true},
        {"ClientAlarmToServer", [&](IPavoAlarm* m) { return m->ClientAlarmToServer(cam, 1, 1, 1, 1, "m"); }, true},
        {"RequestAlarm", [&](IPavoAlarm* m) { return m->RequestAlarm(&raise); }, true},
        {"TransferAlarm", [&](IPavoAlarm* m) { return m->TransferAlarm(transfer.get()); }, true},
        {"UpdateAlarmPicPath", [](IPavoAlarm* m) { return m->UpdateAlarmPicPath("a", "p"); }, true},
        {"ExtractFacePic", [&](IPavoAlarm* m) { return m->ExtractFacePic(cam, 0, "pic", 3, 1, 1); }, false},
        {"QueryFaceCount", [&](IPavoAlarm* m) { return m->QueryFaceCount(cam, 0, "c", 1); }, false},
        {"QueryFaceData", [&](IPavoAlarm* m) { return m->QueryFaceData(cam, 1, 0, 10); }, false},
        {"OperateFaceLib", [&](IPavoAlarm* m) { return m->OperateFaceLib(cam, 0, 1, "d", 1); }, false},
        {"StopFaceQuery", [&](IPavoAlarm* m) { return m->StopFaceQuery(cam, 1); }, false},
        {"QueryIvsfAlarmCount", [&](IPavoAlarm* m) { return m->QueryIvsfAlarmCount(cam, 0, 0, 10, "a", -1); }, false},
        {"QueryIvsfAlarmData", [&](IPavoAlarm* m) { return m->QueryIvsfAlarmData(cam, 1, 0, 10); }, false},
        {"StopIvsfAlarmQuery", [&](IPavoAlarm* m) { return m->StopIvsfAlarmQuery(cam, 1); }, false},
        {"GetIvsfAlarmPic", [&](IPavoAlarm* m) { return m->GetIvsfAlarmPic(cam, 0, "c", 1); }, false},
    };
    RunGateTable<IPavoAlarm>(PAVO_FUNC_ALARM, rows);
}
