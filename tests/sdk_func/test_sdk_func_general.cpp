// General module: session operations with their local answers, the JSON
// transport, and the organisation, configuration, file and user requests.
#include "FuncCheck.h"
#include "sdk/Src/PavoGeneral.h"
#include "sdk/Src/PavoRet.h"

using namespace Pavo;
using namespace functest;

namespace {

const int CMS = PAVO_MDL_CMS;

TEST(FuncGeneral, LoginFamilyWhenNotLoggedIn)
{
    Entity e;
    e.Module(CMS)->logined = false;
    IPavoGeneral* g = e.Func<IPavoGeneral>(PAVO_FUNC_GENERAL);
    const std::string longName = Long('u', 70);
    std::vector<RequestCase<IPavoGeneral>> rows = {
        {"PreLogin", [](IPavoGeneral* m) { return m->PreLogin("10.0.0.5", 9000, "alice"); }, 3, CMS,
         Chk<LoginMsg>([](LoginMsg* r) {
             EXPECT_STREQ(r->serverIp, "10.0.0.5");
             EXPECT_EQ(r->serverPort, 9000);
             EXPECT_STREQ(r->userName, "alice");
             EXPECT_STREQ(r->password, "");
         })},
        {"Login", [&](IPavoGeneral* m) { return m->Login("10.0.0.6", 9001, longName.c_str(), "pw1", 2); }, 4, CMS,
         Chk<LoginMsg>([&](LoginMsg* r) {
             EXPECT_STREQ(r->serverIp, "10.0.0.6");
             EXPECT_EQ(r->serverPort, 9001);
             EXPECT_EQ(std::string(r->userName), longName.substr(0, 63));
             EXPECT_STREQ(r->password, "pw1");
             EXPECT_EQ(r->loginType, 2);
         })},
        {"LoginWithEncryption", [](IPavoGeneral* m) { return m->LoginWithEncryption("10.0.0.7", 9002, "bob", "pw2"); },
         5, CMS, Chk<LoginMsg>([](LoginMsg* r) {
             EXPECT_STREQ(r->userName, "bob");
             EXPECT_STREQ(r->password, "pw2");
             EXPECT_EQ(r->loginType, 1);
         })},
    };
    RunRequestTable(e, g, rows);
    int seq = 0;
    int before = e.entity->GetSequence();
    EXPECT_EQ(g->LoginEx("10.0.0.8", 1, "carol", "pw3", &seq), 0);
    EXPECT_EQ(seq, before + 1);
    EXPECT_EQ(e.Module(CMS)->Last()->GetInnerMsg()->nSequence, seq);
    EXPECT_EQ(g->Login(nullptr, 1, "a", "b", 1), -1);
    EXPECT_EQ(g->Login("a", 1, "a", nullptr, 1), -1);
    EXPECT_EQ(g->PreLogin("a", 1, nullptr), -1);
    // Logout before login in client mode: refused silently.
    CallbackSink sink;
    ASSERT_EQ(g->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    EXPECT_EQ(g->Logout(), -1);
    EXPECT_FALSE(sink.WaitFor(1, 100));
}

TEST(FuncGeneral, LoginWhileLoggedInIsAnsweredLocally)
{
    Entity e;
    IPavoGeneral* g = e.Func<IPavoGeneral>(PAVO_FUNC_GENERAL);
    CallbackSink sink;
    ASSERT_EQ(g->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    e.Module(CMS)->Clear();
    EXPECT_EQ(g->Login("h", 1, "u", "p", 1), -1);
    ASSERT_TRUE(sink.WaitFor(1));
    Seen s = sink.Items()[0];
    EXPECT_EQ(s.cmd, 4);
    EXPECT_EQ(s.kind, PAVO_KIND_RESPONSE);
    EXPECT_EQ(s.result, PAVO_RET_ALREADY_LOGIN);
    EXPECT_EQ(s.sequence, 0);
    int seq = 0;
    EXPECT_EQ(g->LoginEx("h", 1, "u", "p", &seq), PAVO_RET_ALREADY_LOGIN);
    EXPECT_EQ(g->PreLogin("h", 1, "u"), -1);
    EXPECT_EQ(g->LoginWithEncryption("h", 1, "u", "p"), -1);
    EXPECT_EQ(e.Module(CMS)->Count(), 0u);
    EXPECT_GT(g->Logout(), 0);
    EXPECT_EQ(e.Module(CMS)->Last()->GetInnerMsg()->nCmd, 6);
    EXPECT_FALSE(sink.WaitFor(2, 100));
}

TEST(FuncGeneral, LogoutWithoutSessionOutsideClientModeAnswersAlreadyLoggedOut)
{
    Entity e(0);
    e.Module(CMS)->logined = false;
    IPavoGeneral* g = e.Func<IPavoGeneral>(PAVO_FUNC_GENERAL);
    CallbackSink sink;
    ASSERT_EQ(g->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    EXPECT_EQ(g->Logout(), -1);
    ASSERT_TRUE(sink.WaitFor(1));
    EXPECT_EQ(sink.Items()[0].cmd, 6);
    EXPECT_EQ(sink.Items()[0].result, PAVO_RET_ALREADY_LOGOUT);
    // Pre-login and encrypted login are client-mode operations.
    EXPECT_EQ(g->PreLogin("h", 1, "u"), -1);
    EXPECT_EQ(g->LoginWithEncryption("h", 1, "u", "p"), -1);
    EXPECT_GT(g->Login("h", 1, "u", "p", 1), 0);
}

TEST(FuncGeneral, JsonTransportTargetsAndIds)
{
    Entity e;
    IPavoGeneral* g = e.Func<IPavoGeneral>(PAVO_FUNC_GENERAL);
    struct Row {
        int moduleId;
        int target;
    };
    const Row rows[] = {{1, CMS},
                        {2, PAVO_MDL_PCS},
                        {3, PAVO_MDL_SERVER_MGR},
                        {4, PAVO_MDL_SERVER_MGR},
                        {8, PAVO_MDL_SERVER_MGR},
                        {5, PAVO_MDL_TRANSIT},
                        {12, PAVO_MDL_SCS}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moduleId);
        Json::Value v;
        v["method"] = "matrix.getCurrentTask";
        int seq = g->GeneralJsonTransport(v, row.moduleId, 0);
        ASSERT_GT(seq, 0);
        EXPECT_EQ(v["id"].asInt(), seq);
        auto msg = e.Module(row.target)->Last();
        auto* r = As<GeneralJsonTransportMsg>(msg->GetInnerMsg());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->nSequence, seq);
        EXPECT_EQ(r->moduleId, row.moduleId);
        EXPECT_EQ(r->transMode, 0);
        EXPECT_EQ(r->requestJson["method"].asString(), "matrix.getCurrentTask");
        EXPECT_EQ(r->requestJson["id"].asInt(), seq);
    }
    Json::Value two;
    two["id"] = 9;
    EXPECT_GT(g->GeneralJsonTransport(two, 1, 2), 0);
    EXPECT_EQ(two["id"].asInt(), 0);
    Json::Value one;
    one["id"] = 9;
    EXPECT_GT(g->GeneralJsonTransport(one, 1, 1), 0);
    EXPECT_EQ(one["id"].asInt(), 9);
    Json::Value bad;
    bad["x"] = 1;
    EXPECT_EQ(g->GeneralJsonTransport(bad, 7, 0), -1);
    EXPECT_EQ(g->GeneralJsonTransport(bad, -1, 0), -1);
    EXPECT_EQ(g->GeneralJsonTransport(bad, 13, 0), -1);
    EXPECT_EQ(g->GeneralJsonTransport(bad, 1, 3), -1);
    Json::Value empty;
    EXPECT_EQ(g->GeneralJsonTransport(empty, 1, 0), -1);
}

TEST(FuncGeneral, RequestTable)
{
    Entity e;
    IPavoGeneral* g = e.Func<IPavoGeneral>(PAVO_FUNC_GENERAL);
    const int32_t route[7] = {1, 2, 3, 4, 5, 6, 7};
    ShareVideoInfo items[2];
    strcpy(items[0].channelId, "s$1$0$1");
    items[1].shareParam4 = 44;
    const int32_t users[3] = {7, 8, 9};
    UploadPictureInfo pic;
    strcpy(pic.channelId, "p$1$0$1");
    pic.operateTimeLow = 5;
    strcpy(pic.picUrl, "http://p");
    UploadPictureInfo longPic = pic;
    memset(longPic.picUrl, 'u', sizeof longPic.picUrl); // no terminator within the field
    char chans[2][64] = {"c$1$0$1", "c$1$0$2"};
    char paths[2][256] = {"/a.jpg", "/b.jpg"};
    char devs[2][64] = {"dv1", "dv2"};
    std::vector<RequestCase<IPavoGeneral>> rows = {
        {"GetGroup", [](IPavoGeneral* m) { return m->GetGroup("001", 5, 2); }, 7, CMS,
         Chk<GetGroupMsg>([](GetGroupMsg* r) {
             EXPECT_STREQ(r->orgCode, "001");
             EXPECT_EQ(r->userParam, 5);
             EXPECT_EQ(r->subType, 2);
         })},
        {"GetOwnerFile", [](IPavoGeneral* m) { return m->GetOwnerFile("favorite.xml", -1); }, 11, CMS,
         Chk<GetOwnerFileMsg>([](GetOwnerFileMsg* r) {
             EXPECT_STREQ(r->fileName, "favorite.xml");
             EXPECT_EQ(r->ownerId, -1);
         })},
        {"SaveOwnerFile", [](IPavoGeneral* m) { return m->SaveOwnerFile("f.xml", "abcdef", 3, 2, 3, 4, "rem", 9); }, 12,
         CMS, Chk<SaveOwnerFileMsg>([](SaveOwnerFileMsg* r) {
             EXPECT_STREQ(r->fileName, "f.xml");
             EXPECT_EQ(r->dataLen, 3);
             ASSERT_EQ(r->data.size(), 4u);
             EXPECT_STREQ(r->data.data(), "abc");
             EXPECT_EQ(r->fileType, 2);
             EXPECT_EQ(r->fileParam1, 3);
             EXPECT_EQ(r->fileParam2, 4);
             EXPECT_STREQ(r->fileRemark, "rem");
             EXPECT_EQ(r->ownerId, 9);
         })},
        {"SaveRoutingFile", [&](IPavoGeneral* m) { return m->SaveRoutingFile(6, route, "route", 5); }, 57, CMS,
         Chk<SaveRoutingFileMsg>([](SaveRoutingFileMsg* r) {
             EXPECT_EQ(r->routeType, 6);
             EXPECT_EQ(r->routeParams[0], 1);
             EXPECT_EQ(r->routeParams[6], 7);
             EXPECT_EQ(r->dataLen, 5);
             EXPECT_STREQ(r->data.data(), "route");
         })},
        {"GetConfigInfo", [](IPavoGeneral* m) { return m->GetConfigInfo(1); }, 13, CMS,
         Chk<GetConfigInfoMsg>([](GetConfigInfoMsg* r) { EXPECT_EQ(r->configType, 1); })},
        {"SetSyncTime", [](IPavoGeneral* m) { return m->SetSyncTime(0); }, 14, CMS,
         Chk<SetSyncTimeMsg>([](SetSyncTimeMsg* r) { EXPECT_EQ(r->syncEnable, 0); })},
        {"SaveOptLog", [](IPavoGeneral* m) { return m->SaveOptLog("o$1$0$1", 0x123456789LL, 3, "opened"); }, 15, CMS,
         Chk<SaveOptLogMsg>([](SaveOptLogMsg* r) {
             EXPECT_STREQ(r->channelId, "o$1$0$1");
             EXPECT_EQ(r->optTime, 0x123456789LL);
             EXPECT_EQ(r->optType, 3);
             EXPECT_STREQ(r->optMsg, "opened");
         })},
        {"GetMenuRight", [](IPavoGeneral* m) { return m->GetMenuRight(); }, 16, CMS, nullptr},
        {"GetFunRight", [](IPavoGeneral* m) { return m->GetFunRight("u", "p", 12); }, 17, CMS,
         Chk<GetFunRightMsg>([](GetFunRightMsg* r) {
             EXPECT_STREQ(r->userName, "u");
             EXPECT_STREQ(r->password, "p");
             EXPECT_EQ(r->right, 12);
         })},
        {"LoadMCaliInfo", [](IPavoGeneral* m) { return m->LoadMCaliInfo("cal.xml"); }, 18, CMS,
         Chk<LoadMCaliInfoMsg>([](LoadMCaliInfoMsg* r) { EXPECT_STREQ(r->fileName, "cal.xml"); })},
        {"SaveMCaliInfo", [](IPavoGeneral* m) { return m->SaveMCaliInfo("cal.xml", "<c/>", 4); }, 19, CMS,
         Chk<SaveMCaliInfoMsg>([](SaveMCaliInfoMsg* r) {
             EXPECT_EQ(r->dataLen, 4);
             EXPECT_STREQ(r->data.data(), "<c/>");
         })},
        {"OperatorFtpFile", [](IPavoGeneral* m) { return m->OperatorFtpFile("/l", "/r", "fu", "fp", 3); }, 21,
         PAVO_MDL_FTP, Chk<OperatorFtpFileMsg>([](OperatorFtpFileMsg* r) {
             EXPECT_STREQ(r->localPath, "/l");
             EXPECT_STREQ(r->remotePath, "/r");
             EXPECT_STREQ(r->ftpUser, "fu");
             EXPECT_STREQ(r->ftpPassword, "fp");
             EXPECT_EQ(r->optType, 3);
         })},
        {"GetUserOrgInfo", [](IPavoGeneral* m) { return m->GetUserOrgInfo(); }, 22, CMS, nullptr},
        {"ShareVideo", [&](IPavoGeneral* m) { return m->ShareVideo(items, 2, users, 3, "look"); }, 23, CMS,
         Chk<ShareVideoMsg>([](ShareVideoMsg* r) {
             ASSERT_EQ(r->shareItems.size(), 2u);
             EXPECT_STREQ(r->shareItems[0].channelId, "s$1$0$1");
             EXPECT_EQ(r->shareItems[1].shareParam4, 44);
             EXPECT_EQ(r->shareCount, 2);
             EXPECT_EQ(r->targetUserIds, std::vector<int32_t>({7, 8, 9}));
             EXPECT_EQ(r->targetCount, 3);
             EXPECT_STREQ(r->shareText, "look");
         })},
        {"SaveUploadPictureInfo", [&](IPavoGeneral* m) { return m->SaveUploadPictureInfo(pic); }, 26, CMS,
         Chk<SaveUploadPictureInfoMsg>([](SaveUploadPictureInfoMsg* r) {
             EXPECT_STREQ(r->channelId, "p$1$0$1");
             EXPECT_EQ(r->operateTimeLow, 5u);
             EXPECT_STREQ(r->picUrl, "http://p");
         })},
        {"SaveUploadPictureInfo overlong address", [&](IPavoGeneral* m) { return m->SaveUploadPictureInfo(longPic); },
         26, CMS, Chk<SaveUploadPictureInfoMsg>([](SaveUploadPictureInfoMsg* r) {
             EXPECT_EQ(std::string(r->picUrl), Long('u', 255));
             EXPECT_STREQ(r->channelId, "p$1$0$1");
         })},
        {"AskForUserAuthority", [](IPavoGeneral* m) { return m->AskForUserAuthority(); }, 29, CMS, nullptr},
        {"AskForSystemTime", [](IPavoGeneral* m) { return m->AskForSystemTime(); }, 30, CMS, nullptr},
        {"ChangeUserPwd overlong", [](IPavoGeneral* m) { return m->ChangeUserPwd(3, Long('o', 100).c_str(), "new"); },
         58, CMS, Chk<ChangeUserPwdMsg>([](ChangeUserPwdMsg* r) {
             EXPECT_EQ(r->unitId, 3);
             EXPECT_EQ(std::string(r->oldPassword), Long('o', 63));
             EXPECT_STREQ(r->newPassword, "new");
         })},
        {"UserClientChangePsw", [](IPavoGeneral* m) { return m->UserClientChangePsw(Long('a', 20).c_str(), "b"); }, 31,
         CMS, Chk<UserClientChangePswMsg>([](UserClientChangePswMsg* r) {
             EXPECT_EQ(std::string(r->oldPassword), Long('a', 15));
             EXPECT_STREQ(r->newPassword, "b");
         })},
        {"ChangeUserPsw", [](IPavoGeneral* m) { return m->ChangeUserPsw(4, "old", "new"); }, 32, CMS,
         Chk<ChangeUserPswMsg>([](ChangeUserPswMsg* r) {
             EXPECT_EQ(r->unitId, 4);
             EXPECT_STREQ(r->oldPassword, "old");
             EXPECT_STREQ(r->newPassword, "new");
         })},
        {"RequestSleepAlarm", [](IPavoGeneral* m) { return m->RequestSleepAlarm(); }, 38, CMS,
         Chk<SleepMsg>([](SleepMsg* r) {
             EXPECT_STREQ(r->strMsg1, "RequestSleepArlarm");
             EXPECT_STREQ(r->strMsg2, "RequestSleepArlarm");
         })},
        {"SaveSleep", [](IPavoGeneral* m) { return m->SaveSleep(8, 99, "t1", "t2"); }, 39, CMS,
         Chk<SaveSleepMsg>([](SaveSleepMsg* r) {
             EXPECT_EQ(r->iParam1, 8);
             EXPECT_EQ(r->iParam2, 0);
             EXPECT_STREQ(r->strMsg1, "t1");
             EXPECT_STREQ(r->strMsg2, "t2");
         })},
        {"GetMemberBelogToLeader", [](IPavoGeneral* m) { return m->GetMemberBelogToLeader(); }, 40, CMS, nullptr},
        {"DirSearch", [](IPavoGeneral* m) { return m->DirSearch("dir9"); }, 42, CMS,
         Chk<DirSearchMsg>([](DirSearchMsg* r) { EXPECT_STREQ(r->dirCode, "dir9"); })},
        {"GetGroupByType", [](IPavoGeneral* m) { return m->GetGroupByType("002", 3, 4); }, 44, CMS,
         Chk<GetGroupByTypeMsg>([](GetGroupByTypeMsg* r) {
             EXPECT_STREQ(r->orgCode, "002");
             EXPECT_EQ(r->type, 3);
             EXPECT_EQ(r->subType, 4);
         })},
        {"GetServerInfo", [](IPavoGeneral* m) { return m->GetServerInfo(47); }, 45, CMS,
         Chk<GetServerInfoMsg>([](GetServerInfoMsg* r) { EXPECT_EQ(r->serverType, 47); })},
        {"QueryHDDeviceInfo", [](IPavoGeneral* m) { return m->QueryHDDeviceInfo("hd1"); }, 33, PAVO_MDL_SERVER_MGR,
         Chk<HDDevInfoMsg>([](HDDevInfoMsg* r) { EXPECT_STREQ(r->deviceId, "hd1"); })},
        {"QueryHDDeviceStatus", [](IPavoGeneral* m) { return m->QueryHDDeviceStatus("hd2"); }, 34, PAVO_MDL_SERVER_MGR,
         Chk<HDDevStatusMsg>([](HDDevStatusMsg* r) { EXPECT_STREQ(r->deviceId, "hd2"); })},
        {"QueryHDPlatformFlow", [](IPavoGeneral* m) { return m->QueryHDPlatformFlow("003"); }, 35, CMS,
         Chk<HDPlatformFlowMsg>([](HDPlatformFlowMsg* r) { EXPECT_STREQ(r->orgCode, "003"); })},
        {"QueryFtpPicById", [&](IPavoGeneral* m) { return m->QueryFtpPicById(chans, 2, 0x100000002LL, 0x300000004LL); },
         48, CMS, Chk<QueryRequFtpPicMsg>([](QueryRequFtpPicMsg* r) {
             EXPECT_EQ(r->queryKind, 0);
             EXPECT_EQ(r->itemCount, 2);
             EXPECT_STREQ(r->channelIds[1], "c$1$0$2");
             EXPECT_EQ(r->queryParam1, 2);
             EXPECT_EQ(r->queryParam2, 1);
             EXPECT_EQ(r->queryParam3, 4);
             EXPECT_EQ(r->queryParam4, 3);
         })},
        {"DeleteFtpPicByPath", [&](IPavoGeneral* m) { return m->DeleteFtpPicByPath(paths, 2); }, 48, CMS,
         Chk<QueryRequFtpPicMsg>([](QueryRequFtpPicMsg* r) {
             EXPECT_EQ(r->queryKind, 1);
             EXPECT_EQ(r->itemCount, 2);
             EXPECT_STREQ(r->picPaths[1], "/b.jpg");
         })},
        {"GetDeviceList", [](IPavoGeneral* m) { return m->GetDeviceList("004", 6, 1); }, 50, CMS,
         Chk<GetDeviceListMsg>([](GetDeviceListMsg* r) {
             EXPECT_STREQ(r->orgCode, "004");
             EXPECT_EQ(r->userParam, 6);
             EXPECT_EQ(r->subType, 1);
         })},
        {"GetDevicesInfo", [&](IPavoGeneral* m) { return m->GetDevicesInfo(devs, 2); }, 51, CMS,
         Chk<GetDevicesInfoMsg>([](GetDevicesInfoMsg* r) {
             ASSERT_EQ(r->deviceIds.size(), 2u);
             EXPECT_STREQ(r->deviceIds[1].data(), "dv2");
             EXPECT_EQ(r->deviceCount, 2);
         })},
        {"SetPoliceStatus", [](IPavoGeneral* m) { return m->SetPoliceStatus("rcpt-1", 2); }, 53, CMS,
         Chk<SetPoliceStatusMsg>([](SetPoliceStatusMsg* r) {
             EXPECT_EQ(r->receiptAlarmId, "rcpt-1");
             EXPECT_EQ(r->alarmStatus, 2);
         })},
        {"GetServerSPMConfig", [](IPavoGeneral* m) { return m->GetServerSPMConfig(); }, 54, CMS, nullptr},
        {"SaveUploadFileInfo", [](IPavoGeneral* m) { return m->SaveUploadFileInfo("{\"name\":\"f\",\"size\":3}", 0); },
         59, CMS, Chk<SaveUploadFileInfoMsg>([](SaveUploadFileInfoMsg* r) {
             EXPECT_EQ(r->fileInfo["name"].asString(), "f");
             EXPECT_EQ(r->fileInfo["size"].asInt(), 3);
         })},
        {"OperatorRemoteFile", [](IPavoGeneral* m) { return m->OperatorRemoteFile("r.jpg", "/l.jpg"); }, 60,
         PAVO_MDL_FTP, Chk<OperatorRemoteFileMsg>([](OperatorRemoteFileMsg* r) {
             EXPECT_STREQ(r->remoteName, "r.jpg");
             EXPECT_STREQ(r->localPath, "/l.jpg");
         })},
        {"SyncTimeToCms", [](IPavoGeneral* m) { return m->SyncTimeToCms(); }, 61, CMS, nullptr},
        {"ReportPeopleNum", [](IPavoGeneral* m) { return m->ReportPeopleNum("src", "12", "34", 77); }, 65, CMS,
         Chk<ReportPeopleNumMsg>([](ReportPeopleNumMsg* r) {
             EXPECT_STREQ(r->sourceText, "src");
             EXPECT_STREQ(r->param1Text, "12");
             EXPECT_STREQ(r->param2Text, "34");
             EXPECT_EQ(r->countValue, 77);
         })},
        {"GetEmapCarIconType", [](IPavoGeneral* m) { return m->GetEmapCarIconType(); }, 67, CMS, nullptr},
    };
    RunRequestTable(e, g, rows);
}

TEST(FuncGeneral, RefusalsAndLocalOperations)
{
    Entity e;
    IPavoGeneral* g = e.Func<IPavoGeneral>(PAVO_FUNC_GENERAL);
    char ids[33][64] = {};
    char paths[300][256] = {};
    EXPECT_EQ(g->QueryFtpPicById(ids, 33, 0, 0), -1);
    ASSERT_GT(g->DeleteFtpPicByPath(paths, 300), 0);
    EXPECT_EQ(As<QueryRequFtpPicMsg>(e.Module(CMS)->Last()->GetInnerMsg())->itemCount, 256);
    EXPECT_EQ(g->SaveUploadFileInfo("{not json", 0), -1);
    EXPECT_EQ(g->SaveUploadFileInfo(nullptr, 0), -1);
    EXPECT_EQ(g->SaveMCaliInfo("f", "x", 0), -1);
    EXPECT_EQ(g->SaveOwnerFile(nullptr, "x", 1, 0, 0, 0, nullptr, 0), -1);
    EXPECT_EQ(g->SaveOwnerFile("f", nullptr, 5, 0, 0, 0, nullptr, 0), -1);
    EXPECT_EQ(g->OperatorFtpFile("/l", nullptr, "u", "p", 1), -1);
    EXPECT_EQ(g->SaveSleep(1, 0, "a", nullptr), -1);
    EXPECT_EQ(g->GetGroup(nullptr, 0, 0), -1);
    EXPECT_EQ(g->GetDevicesInfo(nullptr, 3), -1);
    EXPECT_EQ(g->CheckZeroFlag(0, 5), 0);
    EXPECT_EQ(g->CheckZeroFlag(1, 0), -1);
    int a = g->GetSequence();
    EXPECT_EQ(g->GetSequence(), a + 1);
    EXPECT_EQ(g->GetOrgParser(), e.entity->GetGroupParser(2));
    EXPECT_EQ(g->GetDeviceListParser(), e.entity->GetGroupParser(3));
    EXPECT_EQ(g->GetDevicesInfoParser(), e.entity->GetGroupParser(4));
    char addr[8] = "junk";
    g->GetLocalAddress(addr, sizeof addr);
    EXPECT_STREQ(addr, "");
    char name[8] = "x", pw[8] = "y";
    EXPECT_EQ(g->GetFtpAccount(name, 8, pw, 8), 0);
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(pw, "");
    std::list<std::string> list;
    EXPECT_EQ(g->TakeServerListIds(list), 0);
    EXPECT_TRUE(list.empty());
}

TEST(FuncGeneral, ClientModeOnlyRequestsOutsideModeOne)
{
    Entity e(0);
    IPavoGeneral* g = e.Func<IPavoGeneral>(PAVO_FUNC_GENERAL);
    char devs[1][64] = {"d"};
    int32_t route[7] = {};
    EXPECT_EQ(g->GetServerInfo(1), -1);
    EXPECT_EQ(g->QueryHDDeviceInfo("d"), -1);
    EXPECT_EQ(g->QueryHDPlatformFlow("001"), -1);
    EXPECT_EQ(g->GetDeviceList("001", 0, 0), -1);
    EXPECT_EQ(g->GetDevicesInfo(devs, 1), -1);
    EXPECT_EQ(g->GetServerSPMConfig(), -1);
    EXPECT_EQ(g->GetEmapCarIconType(), -1);
    EXPECT_EQ(g->SaveRoutingFile(1, route, "x", 1), -1);
    EXPECT_EQ(g->ChangeUserPwd(1, "a", "b"), -1);
    EXPECT_EQ(g->ReportPeopleNum("a", "1", "2", 3), -1);
    EXPECT_EQ(e.Module(CMS)->Count(), 0u);
    EXPECT_EQ(e.Module(PAVO_MDL_SERVER_MGR)->Count(), 0u);
}

} // namespace
