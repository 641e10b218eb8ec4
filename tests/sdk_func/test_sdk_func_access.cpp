// Extra access and prison modules.
#include "FuncCheck.h"
#include "sdk/Src/PavoExtra_A.h"
#include "sdk/Src/PavoPrison.h"

using namespace Pavo;
using namespace functest;

namespace {

const int CMS = PAVO_MDL_CMS;
const int SM = PAVO_MDL_SERVER_MGR;
void DataCb(int32_t, int32_t, const char*, int32_t, const unsigned char*, int32_t, void*) {}

TEST(FuncExtraA, RequestTable)
{
    Entity e;
    ToCUParam params[3];
    for (int i = 0; i < 3; ++i) {
        snprintf(params[i].name, sizeof params[i].name, "n%d", i);
        snprintf(params[i].value, sizeof params[i].value, "v%d", i);
    }
    const int32_t talk[8] = {11, 12, 13, 14, 15, 16, 17, 18};
    std::vector<RequestCase<IPavoExtra_A>> rows = {
        {"GetOrgTree long code", [](IPavoExtra_A* m) { return m->GetOrgTree(Long('0', 300).c_str(), 4); }, 1502, CMS,
         Chk<GetOrgTreeMsg>([](GetOrgTreeMsg* r) {
             EXPECT_EQ(std::string(r->code), Long('0', 255));
             EXPECT_EQ(r->subType, 4);
         })},
        {"GetAllDomainInfo", [](IPavoExtra_A* m) { return m->GetAllDomainInfo(); }, 1504, CMS, nullptr},
        {"GetUserCameraId", [](IPavoExtra_A* m) { return m->GetUserCameraId(42); }, 1507, CMS,
         Chk<GetUserCameraIdMsg>([](GetUserCameraIdMsg* r) { EXPECT_EQ(r->userId, 42); })},
        {"ToCU", [&](IPavoExtra_A* m) { return m->ToCU(2, "me", "you", "hello", params, 3); }, 1509, CMS,
         Chk<ToCUMsg>([](ToCUMsg* r) {
             EXPECT_EQ(r->direction, 0);
             EXPECT_EQ(r->grade, 2);
             EXPECT_STREQ(r->from, "me");
             EXPECT_STREQ(r->to, "you");
             EXPECT_STREQ(r->messageName, "hello");
             EXPECT_EQ(r->paramCount, 3);
             ASSERT_EQ(r->params.size(), 3u);
             EXPECT_STREQ(r->params[0].name, "n0");
             EXPECT_STREQ(r->params[2].value, "v2");
         })},
        {"ToCUReply no params", [](IPavoExtra_A* m) { return m->ToCUReply(77, "a", "b", "ok", nullptr, 0); }, 1509, CMS,
         Chk<ToCUMsg>([](ToCUMsg* r) {
             EXPECT_EQ(r->direction, 1);
             EXPECT_EQ(r->answeredSequence, 77);
             EXPECT_TRUE(r->params.empty());
         })},
        {"TalkLog", [&](IPavoExtra_A* m) { return m->TalkLog(talk, "c$1$0$1", "ended"); }, 1510, CMS,
         Chk<TalkLogMsg>([](TalkLogMsg* r) {
             EXPECT_EQ(r->values[0], 11);
             EXPECT_EQ(r->values[7], 18);
             EXPECT_STREQ(r->text, "c$1$0$1");
             EXPECT_STREQ(r->longText, "ended");
         })},
        {"ShareRtspUrl", [](IPavoExtra_A* m) { return m->ShareRtspUrl(3, "f", "t", "s"); }, 1511, CMS,
         Chk<ShareRtspUrlMsg>([](ShareRtspUrlMsg* r) {
             EXPECT_EQ(r->_operateCode, 1);
             EXPECT_EQ(r->sessionId, 0);
             EXPECT_EQ(r->_grade, 3);
             EXPECT_STREQ(r->_fromCameraID, "f");
             EXPECT_STREQ(r->_toCameraID, "t");
             EXPECT_STREQ(r->_shareCameraID, "s");
         })},
        {"StopShareRtspUrl", [](IPavoExtra_A* m) { return m->StopShareRtspUrl(55, 3, "f", "t", "s"); }, 1511, CMS,
         Chk<ShareRtspUrlMsg>([](ShareRtspUrlMsg* r) {
             EXPECT_EQ(r->_operateCode, 2);
             EXPECT_EQ(r->sessionId, 55);
         })},
        {"PlayRtspUrl", [](IPavoExtra_A* m) { return m->PlayRtspUrl(1, 2, "rtsp://h/x", 3, &DataCb, nullptr); }, 1513,
         PAVO_MDL_TRANSIT, Chk<PlayRtspUrlMsg>([](PlayRtspUrlMsg* r) {
             EXPECT_EQ(r->serverSeq, 1);
             EXPECT_EQ(r->urlKey, 2);
             EXPECT_STREQ(r->url, "rtsp://h/x");
             EXPECT_EQ(r->token, 3u);
             EXPECT_EQ(r->dataCallback, &DataCb);
         })},
        {"TeardownRtspUrl", [](IPavoExtra_A* m) { return m->TeardownRtspUrl(4, 66); }, 1514, PAVO_MDL_TRANSIT,
         Chk<TeardownRtspUrlMsg>([](TeardownRtspUrlMsg* r) {
             EXPECT_EQ(r->serverSeq, 4);
             EXPECT_EQ(r->urlKey, 66);
         })},
        {"GetMenuTool", [](IPavoExtra_A* m) { return m->GetMenuTool(); }, 1515, CMS, nullptr},
        {"GetNews", [](IPavoExtra_A* m) { return m->GetNews(5); }, 1516, CMS,
         Chk<GetNewsMsg>([](GetNewsMsg* r) { EXPECT_EQ(r->newsId, 5); })},
    };
    IPavoExtra_A* x = e.Func<IPavoExtra_A>(PAVO_FUNC_EXTRA_A);
    RunRequestTable(e, x, rows);
    EXPECT_EQ(x->ToCU(1, "a", "b", "c", nullptr, 2), -1);
    EXPECT_EQ(x->TalkLog(nullptr, "a", "b"), -1);
    e.Module(CMS)->logined = false;
    EXPECT_EQ(x->GetNews(1), -1);
}

TEST(FuncPrison, RequestTable)
{
    Entity e;
    InterrogationQueryFields q;
    strcpy(q.caseId, "case1");
    strcpy(q.personName, "p1");
    q.interrogationStartTime = 100;
    q.dbOperation = 2;
    unsigned char header[1996] = {};
    memcpy(header, "burner-dev", 10);
    header[1995] = 0x5a;
    unsigned char header2[640] = {};
    header2[639] = 0xa5;
    EncodePlan plan;
    strcpy(plan.deviceId, "enc1");
    plan.channel = 2;
    plan.bitRate = 4096;
    plan.encodeType = "H264";
    BurnParam burn;
    strcpy(burn.deviceId, "bd1");
    burn.expectedTime = 60;
    strcpy(burn.password, "secret");
    burn.appendFile = 1;
    std::vector<RequestCase<IPavoPrison>> rows = {
        {"SyncTime", [](IPavoPrison* m) { return m->SyncTime("room-dev", 1); }, 1402, CMS,
         Chk<SyncTimeMsg>([](SyncTimeMsg* r) {
             EXPECT_STREQ(r->deviceId, "room-dev");
             EXPECT_EQ(r->flag, 1);
         })},
        {"QueryInterrogationPersonInfo", [&](IPavoPrison* m) { return m->QueryInterrogationPersonInfo(q); }, 1403, CMS,
         Chk<InterrogationPersonInfoMsg>([](InterrogationPersonInfoMsg* r) {
             EXPECT_STREQ(r->caseId, "case1");
             EXPECT_STREQ(r->personName, "p1");
             EXPECT_EQ(r->interrogationStartTime, 100);
             EXPECT_EQ(r->dbOperation, 2);
         })},
        {"QueryInterrogationCaseInfo", [&](IPavoPrison* m) { return m->QueryInterrogationCaseInfo(q); }, 1404, CMS,
         Chk<InterrogationCaseInfoMsg>([](InterrogationCaseInfoMsg* r) { EXPECT_STREQ(r->caseId, "case1"); })},
        {"DownLoadNote", [](IPavoPrison* m) { return m->DownLoadNote(Long('k', 40).c_str(), 3, 1); }, 1408, CMS,
         Chk<DownLoadNoteMsg>([](DownLoadNoteMsg* r) {
             EXPECT_EQ(std::string(r->caseId), Long('k', 31));
             EXPECT_EQ(r->trialSequence, 3);
             EXPECT_EQ(r->dbOperation, 1);
         })},
        {"SendGeneralMessage", [](IPavoPrison* m) { return m->SendGeneralMessage(1, 2, "m1", "m2"); }, 1409, CMS,
         Chk<GeneralMessageMsg>([](GeneralMessageMsg* r) {
             EXPECT_EQ(r->param1, 1);
             EXPECT_EQ(r->param2, 2);
             EXPECT_STREQ(r->message1, "m1");
             EXPECT_STREQ(r->message2, "m2");
         })},
        {"GetInterrogateLabelInfo", [](IPavoPrison* m) { return m->GetInterrogateLabelInfo(3, 4, "a", "b"); }, 1410,
         CMS, Chk<GetInterrogateLabelInfoMsg>([](GetInterrogateLabelInfoMsg* r) { EXPECT_EQ(r->param1, 3); })},
        {"GetInterrogationUserGroups", [](IPavoPrison* m) { return m->GetInterrogationUserGroups(7); }, 1411, CMS,
         Chk<GetInterrogationUserGroupsMsg>([](GetInterrogationUserGroupsMsg* r) { EXPECT_EQ(r->role, 7); })},
        {"GetSingleCaseInfo", [](IPavoPrison* m) { return m->GetSingleCaseInfo(5, 6, "c", "d"); }, 1412, CMS,
         Chk<GetSingleCaseInfoMsg>([](GetSingleCaseInfoMsg* r) { EXPECT_STREQ(r->message2, "d"); })},
        {"GetInterrogationSeq", [](IPavoPrison* m) { return m->GetInterrogationSeq("case2", 4); }, 1413, CMS,
         Chk<InterrogationSeqMsg>([](InterrogationSeqMsg* r) {
             EXPECT_STREQ(r->caseId, "case2");
             EXPECT_EQ(r->dbOperation, 4);
         })},
        {"CommonSentence", [](IPavoPrison* m) { return m->CommonSentence("u7", 2); }, 1415, CMS,
         Chk<CommonSentenceMsg>([](CommonSentenceMsg* r) {
             EXPECT_STREQ(r->userId, "u7");
             EXPECT_EQ(r->dbOperation, 2);
             EXPECT_TRUE(r->data.empty());
         })},
        {"LoginInterrogation", [](IPavoPrison* m) { return m->LoginInterrogation("judge"); }, 1417, CMS,
         Chk<LoginInterrogationMsg>([](LoginInterrogationMsg* r) { EXPECT_STREQ(r->loginUserName, "judge"); })},
        {"GetTemplateList", [](IPavoPrison* m) { return m->GetTemplateList(3); }, 1418, CMS,
         Chk<GetTemplateListMsg>([](GetTemplateListMsg* r) { EXPECT_EQ(r->dbOperation, 3); })},
        {"QueryTag", [](IPavoPrison* m) { return m->QueryTag("case3", 2, "001"); }, 1419, CMS,
         Chk<QueryTagMsg>([](QueryTagMsg* r) {
             EXPECT_STREQ(r->caseId.c_str(), "case3");
             EXPECT_EQ(r->trialSequence, 2);
             EXPECT_STREQ(r->depCode.c_str(), "001");
         })},
        {"AddTrialTag", [](IPavoPrison* m) { return m->AddTrialTag("case4", 1, 1234567890123LL, "mark", "002"); }, 1420,
         CMS, Chk<AddTrialTagMsg>([](AddTrialTagMsg* r) {
             EXPECT_STREQ(r->caseId.c_str(), "case4");
             EXPECT_EQ(r->tagTime, 1234567890123LL);
             EXPECT_STREQ(r->content.c_str(), "mark");
             EXPECT_STREQ(r->depCode.c_str(), "002");
         })},
        {"FtpUploadFile", [](IPavoPrison* m) { return m->FtpUploadFile("r/a", "/l/a"); }, 1421, PAVO_MDL_FTP,
         Chk<FtpSxMsg>([](FtpSxMsg* r) {
             EXPECT_EQ(r->operation, 2);
             EXPECT_STREQ(r->remoteName, "r/a");
             EXPECT_STREQ(r->localFile, "/l/a");
         })},
        {"FtpDownloadFile", [](IPavoPrison* m) { return m->FtpDownloadFile("r/b", "/l/b"); }, 1421, PAVO_MDL_FTP,
         Chk<FtpSxMsg>([](FtpSxMsg* r) { EXPECT_EQ(r->operation, 1); })},
        {"FtpDeleteFile", [](IPavoPrison* m) { return m->FtpDeleteFile("r/c"); }, 1421, PAVO_MDL_FTP,
         Chk<FtpSxMsg>([](FtpSxMsg* r) {
             EXPECT_EQ(r->operation, 3);
             EXPECT_STREQ(r->localFile, "");
         })},
        {"GetDevBurnerInfo", [](IPavoPrison* m) { return m->GetDevBurnerInfo("bdev"); }, 1422, SM,
         Chk<GetDevBurnerInfoMsg>([](GetDevBurnerInfoMsg* r) { EXPECT_STREQ(r->deviceId, "bdev"); })},
        {"SetDevBurnerHeader", [&](IPavoPrison* m) { return m->SetDevBurnerHeader(header, header2); }, 1423, SM,
         Chk<SetDevBurnerHeaderMsg>([](SetDevBurnerHeaderMsg* r) {
             EXPECT_STREQ(r->deviceId, "burner-dev");
             EXPECT_EQ(r->header[1995], 0x5a);
             EXPECT_EQ(r->header2[639], 0xa5);
         })},
        {"ControlDevBurnerEx", [](IPavoPrison* m) { return m->ControlDevBurnerEx("bdev", 1, 3, 5, 7, 9); }, 1424, SM,
         Chk<ControlDevBurnerMsg>([](ControlDevBurnerMsg* r) {
             EXPECT_EQ(r->controlType, 1);
             EXPECT_EQ(r->channelMask, 3);
             EXPECT_EQ(r->burnerMask, 5);
             EXPECT_EQ(r->emMode, 7);
             EXPECT_EQ(r->emPack, 9);
         })},
        {"ControlDevBurner", [](IPavoPrison* m) { return m->ControlDevBurner("bdev", 2, 4, 6); }, 1424, SM,
         Chk<ControlDevBurnerMsg>([](ControlDevBurnerMsg* r) {
             EXPECT_EQ(r->controlType, 2);
             EXPECT_EQ(r->emMode, -1);
             EXPECT_EQ(r->emPack, -1);
         })},
        {"GetDevBurnerCDState", [](IPavoPrison* m) { return m->GetDevBurnerCDState("bdev", 2); }, 1425, SM,
         Chk<GetDevBurnerCDStateMsg>([](GetDevBurnerCDStateMsg* r) { EXPECT_EQ(r->burnerId, 2); })},
        {"GetEncodePlan", [&](IPavoPrison* m) { return m->GetEncodePlan(&plan); }, 1426, SM,
         Chk<GetEncodePlanMsg>([](GetEncodePlanMsg* r) {
             EXPECT_STREQ(r->deviceId, "enc1");
             EXPECT_STREQ(r->plan.deviceId, "enc1");
             EXPECT_EQ(r->plan.channel, 2);
             EXPECT_EQ(r->plan.bitRate, 4096);
             EXPECT_STREQ(r->plan.encodeType.c_str(), "H264");
         })},
        {"SetEncodePlan", [&](IPavoPrison* m) { return m->SetEncodePlan(&plan); }, 1427, SM,
         Chk<SetEncodePlanMsg>([](SetEncodePlanMsg* r) { EXPECT_EQ(r->plan.channel, 2); })},
        {"SetBurnRecordFormat", [](IPavoPrison* m) { return m->SetBurnRecordFormat("bdev", "MP4"); }, 1428, SM,
         Chk<SetBurnRecordFormatMsg>([](SetBurnRecordFormatMsg* r) { EXPECT_STREQ(r->recordFormat, "MP4"); })},
        {"SaveBurnParam", [&](IPavoPrison* m) { return m->SaveBurnParam(&burn); }, 1430, CMS,
         Chk<SaveBurnParamMsg>([](SaveBurnParamMsg* r) {
             EXPECT_STREQ(r->param.deviceId, "bd1");
             EXPECT_EQ(r->param.expectedTime, 60);
             EXPECT_STREQ(r->param.password, "secret");
             EXPECT_EQ(r->param.appendFile, 1);
         })},
        {"QueryBurnParam", [](IPavoPrison* m) { return m->QueryBurnParam("bd2"); }, 1431, CMS,
         Chk<QueryBurnParamMsg>([](QueryBurnParamMsg* r) { EXPECT_STREQ(r->deviceId, "bd2"); })},
        {"VoiceImpel", [](IPavoPrison* m) { return m->VoiceImpel("vdev", 1); }, 1432, SM,
         Chk<VoiceImpelMsg>([](VoiceImpelMsg* r) {
             EXPECT_STREQ(r->deviceId, "vdev");
             EXPECT_EQ(r->operation, 1);
         })},
        {"DVDControl", [](IPavoPrison* m) { return m->DVDControl("ddev", 2, 3); }, 1433, SM,
         Chk<DVDControlMsg>([](DVDControlMsg* r) {
             EXPECT_EQ(r->channelId, 2);
             EXPECT_EQ(r->operation, 3);
         })},
        {"SetCombinedScreen",
         [](IPavoPrison* m) {
             return m->SetCombinedScreen("sdev", 1, 4, {9, 8, 7});
         },
         1434, SM, Chk<SetCombinedScreenMsg>([](SetCombinedScreenMsg* r) {
             EXPECT_EQ(r->channelId, 1);
             EXPECT_EQ(r->combineMode, 4);
             EXPECT_EQ(r->detail, std::vector<int32_t>({9, 8, 7}));
         })},
        {"GetCombinedScreen", [](IPavoPrison* m) { return m->GetCombinedScreen("sdev", 2); }, 1435, SM,
         Chk<GetCombinedScreenMsg>([](GetCombinedScreenMsg* r) {
             EXPECT_EQ(r->channelId, 2);
             EXPECT_EQ(r->combineMode, 0);
         })},
    };
    InterrogationPersonInfo person;
    person.personId = 3;
    strcpy(person.name, "li");
    person.sex = 1;
    memset(person.telephone, '7', 63);
    person.dbOperation = 2;
    InterrogationInfo info;
    info.id = 4;
    strcpy(info.discId, "disc1");
    info.interrogationRoomId = 12;
    InterrogationCaseInfo kase;
    strcpy(kase.caseName, "theft");
    strcpy(kase.caseRecordName, "rec");
    kase.caseSequence = 5;
    NoteTemplateInfo tpl;
    tpl.id = 6;
    strcpy(tpl.templateType, "t");
    strcpy(tpl.templateName, "n");
    NotifyAllInfo all;
    strcpy(all.userName, "u1");
    strcpy(all.ip, "10.1.1.1");
    all.firstAsk = 1;
    rows.push_back({"SaveInterrogationPersonInfo",
                    [&](IPavoPrison* m) { return m->SaveInterrogationPersonInfo(person); }, 1405, CMS,
                    Chk<SaveInterrogationPersonInfoMsg>([](SaveInterrogationPersonInfoMsg* r) {
                        EXPECT_EQ(r->personId, 3);
                        EXPECT_STREQ(r->name, "li");
                        EXPECT_EQ(r->sex, 1);
                        EXPECT_EQ(std::string(r->telephone), Long('7', 63));
                        EXPECT_EQ(r->dbOperation, 2);
                    })});
    rows.push_back({"SaveInterrogationInfo", [&](IPavoPrison* m) { return m->SaveInterrogationInfo(info); }, 1406, CMS,
                    Chk<SaveInterrogationInfoMsg>([](SaveInterrogationInfoMsg* r) {
                        EXPECT_EQ(r->id, 4);
                        EXPECT_STREQ(r->discId, "disc1");
                        EXPECT_EQ(r->interrogationRoomId, 12);
                        EXPECT_TRUE(r->noteData.empty());
                    })});
    rows.push_back({"SaveInterrogationCaseInfo", [&](IPavoPrison* m) { return m->SaveInterrogationCaseInfo(kase); },
                    1407, CMS, Chk<SaveInterrogationCaseInfoMsg>([](SaveInterrogationCaseInfoMsg* r) {
                        EXPECT_STREQ(r->caseName, "theft");
                        EXPECT_STREQ(r->caseRecordName, "rec");
                        EXPECT_EQ(r->caseSequence, 5);
                    })});
    rows.push_back({"NoteTemplate", [&](IPavoPrison* m) { return m->NoteTemplate(tpl); }, 1414, CMS,
                    Chk<NoteTemplateMsg>([](NoteTemplateMsg* r) {
                        EXPECT_EQ(r->id, 6);
                        EXPECT_STREQ(r->templateType, "t");
                        EXPECT_STREQ(r->templateName, "n");
                        EXPECT_TRUE(r->note.empty());
                    })});
    rows.push_back({"NotifyAll", [&](IPavoPrison* m) { return m->NotifyAll(all); }, 1416, CMS,
                    Chk<NotifyAllMsg>([](NotifyAllMsg* r) {
                        EXPECT_STREQ(r->userName, "u1");
                        EXPECT_STREQ(r->ip, "10.1.1.1");
                        EXPECT_EQ(r->firstAsk, 1);
                    })});
    IPavoPrison* p = e.Func<IPavoPrison>(PAVO_FUNC_PRISON);
    RunRequestTable(e, p, rows);
    EXPECT_EQ(p->SyncTime(nullptr, 1), -1);
    EXPECT_EQ(p->SendGeneralMessage(1, 2, "a", nullptr), -1);
    EXPECT_EQ(p->GetDevBurnerInfo(""), -1);
    EXPECT_EQ(p->GetEncodePlan(nullptr), -1);
    // Device and FTP requests need the central login as well.
    e.Module(CMS)->logined = false;
    EXPECT_EQ(p->VoiceImpel("v", 1), -1);
    EXPECT_EQ(p->FtpDeleteFile("r"), -1);
}

} // namespace
