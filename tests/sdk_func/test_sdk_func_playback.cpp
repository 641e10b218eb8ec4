// Playback module: every request it builds, its checks and its answers.
#include "FuncTestSupport.h"
#include "sdk/Src/PavoPlayback.h"

using namespace Pavo;
using namespace functest;

namespace {

void DataCb(int32_t, int32_t, const char*, int32_t, const unsigned char*, int32_t, void*) {}
int g_user;
const int T = PAVO_MDL_TRANSIT;
const int CMS = PAVO_MDL_CMS;

template <class R>
std::function<void(PavoCBMessage*)> Chk(std::function<void(R*)> f)
{
    return [f](PavoCBMessage* r) {
        R* t = As<R>(r);
        ASSERT_NE(t, nullptr);
        f(t);
    };
}

PlaybackQueryParam FileParam()
{
    PlaybackQueryParam p;
    p.nSource = 3;
    p.nPlayMode = 2;
    strcpy(p.szFileName, "rec.dat");
    p.nSsId = 12;
    strcpy(p.szDiskId, "disk9");
    p.nFileHandle = 0x100000002LL;
    p.nBeginTime = 1700000000;
    p.nEndTime = 1700003600;
    memcpy(p.szUserText, "0123456789abcdefghij", 20); // fills the field: no terminator
    return p;
}

TEST(FuncPlayback, RequestTable)
{
    Entity e;
    void* user = &g_user;
    std::vector<int32_t> types = {1, 4, 9};
    std::vector<RequestCase<IPavoPlayback>> rows = {
        {"QueryRecord",
         [&](IPavoPlayback* m) { return m->QueryRecord("c$1$0$1", 2, 5, 100, 200, 1, 1, "al7", 3, &types); }, 302, CMS,
         Chk<QueryRecordMsg>([&](QueryRecordMsg* r) {
             EXPECT_STREQ(r->szCameraId, "c$1$0$1");
             EXPECT_EQ(r->nSource, 2);
             EXPECT_EQ(r->nRecordType, 5);
             EXPECT_EQ(r->nBeginTime, 100);
             EXPECT_EQ(r->nEndTime, 200);
             EXPECT_EQ(r->bOutOfOrg, 1);
             EXPECT_EQ(r->nSubStream, 1);
             EXPECT_STREQ(r->szAlarmId, "al7");
             EXPECT_EQ(r->bExtended, 1);
             EXPECT_EQ(r->recordTypeList, types);
         })},
        {"QueryDateHasRecord", [](IPavoPlayback* m) { return m->QueryDateHasRecord("c$1$0$2", 2, 6, 300, 400); }, 303,
         CMS, Chk<QueryDateHasRecordMsg>([](QueryDateHasRecordMsg* r) {
             EXPECT_STREQ(r->szCameraId, "c$1$0$2");
             EXPECT_EQ(r->nSource, 2);
             EXPECT_EQ(r->nRecordType, 6);
             EXPECT_EQ(r->nBeginTime, 300);
             EXPECT_EQ(r->nEndTime, 400);
         })},
        {"StartPlaybackByFile block",
         [&](IPavoPlayback* m) {
             unsigned char block[196];
             for (int i = 0; i < 196; ++i)
                 block[i] = uint8_t(i);
             return m->StartPlaybackByFile("c$1$0$3", block, &DataCb, user);
         },
         304, T, Chk<StartPbByFileExMsg>([&](StartPbByFileExMsg* r) {
             EXPECT_STREQ(r->szCameraId, "c$1$0$3");
             EXPECT_EQ(r->pFileBlock[0], 0);
             EXPECT_EQ(r->pFileBlock[195], 195);
             EXPECT_EQ(r->pDataCallback, &DataCb);
             EXPECT_EQ(r->pUserParam, user);
         })},
        {"StartPlaybackByFile param",
         [&](IPavoPlayback* m) {
             PlaybackQueryParam p = FileParam();
             return m->StartPlaybackByFile("c$1$0$4", &p, &DataCb, user, 1, 2, 1);
         },
         304, T, Chk<StartPbByFileExMsg>([&](StartPbByFileExMsg* r) {
             EXPECT_EQ(r->nSource, 3);
             EXPECT_EQ(r->nPlayMode, 2);
             EXPECT_STREQ(r->szFileName, "rec.dat");
             EXPECT_EQ(r->nSsId, 12);
             EXPECT_STREQ(r->szDiskId, "disk9");
             EXPECT_EQ(r->nFileHandle, 0x100000002LL);
             EXPECT_EQ(r->nBeginTime, 1700000000);
             EXPECT_EQ(r->nEndTime, 1700003600);
             EXPECT_EQ(r->strUserText, "0123456789abcdefghij");
             EXPECT_EQ(r->bOutOfOrg, 1);
             EXPECT_EQ(r->nTransType, 2);
             EXPECT_EQ(r->bReverse, 1);
         })},
        {"StartPlaybackByFileEx",
         [](IPavoPlayback* m) {
             PlaybackQueryParamEx p;
             p.nSource = 2;
             strcpy(p.szFileName, "f2");
             strcpy(p.szDestIp, "192.168.1.9");
             strcpy(p.szUrlSuffix, "&t=1");
             p.nDestPort = 0x18888;
             p.nForwardMode = 2;
             return m->StartPlaybackByFileEx("c$1$0$5", &p);
         },
         350, T, Chk<StartPbByFileExMsgEx>([](StartPbByFileExMsgEx* r) {
             EXPECT_EQ(r->nSource, 2);
             EXPECT_STREQ(r->szFileName, "f2");
             EXPECT_EQ(r->bForward, 1);
             EXPECT_EQ(r->strDestIp, "192.168.1.9");
             EXPECT_EQ(r->strUrlSuffix, "&t=1");
             EXPECT_EQ(r->nDestPort, 0x8888);
             EXPECT_EQ(r->nForwardMode, 2);
             EXPECT_EQ(r->pDataCallback, nullptr);
         })},
        {"StartPlaybackByTime",
         [&](IPavoPlayback* m) {
             return m->StartPlaybackByTime("c$1$0$6", 2, 500, 600, 3, &DataCb, user, 0, 2, "ut", 0, 1, 1);
         },
         305, T, Chk<StartPbByTimeExMsg>([&](StartPbByTimeExMsg* r) {
             EXPECT_STREQ(r->szCameraId, "c$1$0$6");
             EXPECT_EQ(r->nSource, 2);
             EXPECT_EQ(r->nBeginTime, 500);
             EXPECT_EQ(r->nEndTime, 600);
             EXPECT_EQ(r->nPlayMode, 3);
             EXPECT_EQ(r->pUserParam, user);
             EXPECT_EQ(r->bOutOfOrg, 0);
             EXPECT_EQ(r->nStreamType, 2);
             EXPECT_EQ(r->strUserText, "ut");
             EXPECT_EQ(r->nTransType, 0);
             EXPECT_EQ(r->bReverse, 1);
             EXPECT_EQ(r->bCheckPlaybackRight, 1);
         })},
        {"StartPlaybackByTimeEx",
         [](IPavoPlayback* m) {
             return m->StartPlaybackByTimeEx("c$1$0$7", 3, 700, 800, 1, "10.0.0.1", 40000, "&s", 1, 3, 2.0f);
         },
         351, T, Chk<StartPbByTimeExMsgEx>([](StartPbByTimeExMsgEx* r) {
             EXPECT_EQ(r->nSource, 3);
             EXPECT_EQ(r->nBeginTime, 700);
             EXPECT_EQ(r->strDestIp, "10.0.0.1");
             EXPECT_EQ(r->nDestPort, 40000);
             EXPECT_EQ(r->strUrlSuffix, "&s");
             EXPECT_EQ(r->nStreamType, 1);
             EXPECT_EQ(r->nForwardMode, 3);
             EXPECT_FLOAT_EQ(r->fSpeed, 2.0f);
             EXPECT_EQ(r->bForward, 1);
         })},
        {"StopPlayback", [](IPavoPlayback* m) { return m->StopPlayback(31); }, 306, T,
         Chk<StopPlaybackExMsg>([](StopPlaybackExMsg* r) { EXPECT_EQ(r->nSessionId, 31); })},
        {"PausePlayback", [](IPavoPlayback* m) { return m->PausePlayback(32, 1); }, 308, T,
         Chk<PausePlaybackMsg>([](PausePlaybackMsg* r) {
             EXPECT_EQ(r->nSessionId, 32);
             EXPECT_EQ(r->nPauseType, 1);
         })},
        {"ResumePlayback", [](IPavoPlayback* m) { return m->ResumePlayback(33, 4.0f, 1); }, 309, T,
         Chk<ResumePlaybackMsg>([](ResumePlaybackMsg* r) {
             EXPECT_EQ(r->nSessionId, 33);
             EXPECT_FLOAT_EQ(r->fSpeed, 4.0f);
             EXPECT_EQ(r->nRangeFlag, 1);
         })},
        {"SeekPlayback", [](IPavoPlayback* m) { return m->SeekPlayback(34, 900, 950); }, 307, T,
         Chk<SeekPlaybackMsg>([](SeekPlaybackMsg* r) {
             EXPECT_EQ(r->nSessionId, 34);
             EXPECT_EQ(r->nBeginTime, 900);
             EXPECT_EQ(r->nEndTime, 950);
         })},
        {"SetPlaybackSpeed", [](IPavoPlayback* m) { return m->SetPlaybackSpeed(35, 0.5f, 2); }, 310, T,
         Chk<SetSpeedPlaybackMsg>([](SetSpeedPlaybackMsg* r) {
             EXPECT_EQ(r->nSessionId, 35);
             EXPECT_FLOAT_EQ(r->fSpeed, 0.5f);
             EXPECT_EQ(r->nRangeFlag, 2);
         })},
        {"QueryAlarmRecord", [](IPavoPlayback* m) { return m->QueryAlarmRecord("alarm-1"); }, 312, CMS,
         Chk<QueryAlarmRecordMsg>([](QueryAlarmRecordMsg* r) { EXPECT_STREQ(r->szAlarmId, "alarm-1"); })},
        {"QueryRecordTag", [](IPavoPlayback* m) { return m->QueryRecordTag(nullptr, 1, 2, 3, 4, "subj"); }, 313, CMS,
         Chk<QueryTagInfoMsg>([](QueryTagInfoMsg* r) {
             EXPECT_STREQ(r->szCameraId, "");
             EXPECT_EQ(r->nBeginTime, 1);
             EXPECT_EQ(r->nEndTime, 2);
             EXPECT_EQ(r->nSource, 3);
             EXPECT_EQ(r->nOwner, 4);
             EXPECT_STREQ(r->szSubject, "subj");
         })},
        {"OperatorTagInfo",
         [](IPavoPlayback* m) {
             RecordTagInfo tag;
             tag.nTagId = 8;
             strcpy(tag.szCameraId, "c$1$0$8");
             strcpy(tag.szSubject, "s8");
             tag.nTime = 123456789012LL;
             return m->OperatorTagInfo(tag, 2);
         },
         314, CMS, Chk<OperatorTagInfoMsg>([](OperatorTagInfoMsg* r) {
             EXPECT_EQ(r->nOperationType, 2);
             EXPECT_EQ(r->tagInfo.nTagId, 8);
             EXPECT_STREQ(r->tagInfo.szCameraId, "c$1$0$8");
             EXPECT_STREQ(r->tagInfo.szSubject, "s8");
             EXPECT_EQ(r->tagInfo.nTime, 123456789012LL);
         })},
        {"OperatorTagImage", [](IPavoPlayback* m) { return m->OperatorTagImage(1, "/tmp/a.jpg", "tags/a.jpg"); }, 315,
         PAVO_MDL_FTP, Chk<OperatorTagImageMsg>([](OperatorTagImageMsg* r) {
             EXPECT_EQ(r->nOperationType, 1);
             EXPECT_STREQ(r->szLocalFile, "/tmp/a.jpg");
             EXPECT_STREQ(r->szRemoteFile, "tags/a.jpg");
         })},
        {"OptionPlayback", [](IPavoPlayback* m) { return m->OptionPlayback(36); }, 317, T,
         Chk<OptionPlaybackMsg>([](OptionPlaybackMsg* r) { EXPECT_EQ(r->nSessionId, 36); })},
        {"QueryFirstRecord", [](IPavoPlayback* m) { return m->QueryFirstRecord("c$1$0$9"); }, 318, CMS,
         Chk<FirstRecordMsg>([](FirstRecordMsg* r) { EXPECT_STREQ(r->szCameraId, "c$1$0$9"); })},
        {"DeleteRecord", [](IPavoPlayback* m) { return m->DeleteRecord(4, "d4", 44, "f44"); }, 319, CMS,
         Chk<DeleteRecordMsg>([](DeleteRecordMsg* r) {
             EXPECT_EQ(r->nSsId, 4);
             EXPECT_STREQ(r->szDiskId, "d4");
             EXPECT_EQ(r->nFileHandle, 44);
             EXPECT_STREQ(r->szFileName, "f44");
         })},
        {"GetPbByTimeUrl", [](IPavoPlayback* m) { return m->GetPbByTimeUrl("c$1$0$10", 2, 11, 22, 1); }, 320, CMS,
         Chk<GetPbByTimeUrlMsg>([](GetPbByTimeUrlMsg* r) {
             EXPECT_STREQ(r->szCameraId, "c$1$0$10");
             EXPECT_EQ(r->nSource, 2);
             EXPECT_EQ(r->nBeginTime, 11);
             EXPECT_EQ(r->nEndTime, 22);
             EXPECT_EQ(r->bOutOfOrg, 1);
         })},
        {"ClosePbByTimeUrl", [](IPavoPlayback* m) { return m->ClosePbByTimeUrl(55); }, 321, CMS,
         Chk<ClosePbByTimeUrlMsg>([](ClosePbByTimeUrlMsg* r) { EXPECT_EQ(r->nSessionForCMS, 55); })},
    };
    RunRequestTable(e, e.Func<IPavoPlayback>(PAVO_FUNC_PLAYBACK), rows);
}

TEST(FuncPlayback, EntityOptionForcesOutsideOrganisation)
{
    Entity e;
    e.entity->SetInitOptions(0, 1, 0, 0);
    IPavoPlayback* pb = e.Func<IPavoPlayback>(PAVO_FUNC_PLAYBACK);
    CaptureModule* transit = e.Module(PAVO_MDL_TRANSIT);
    EXPECT_GT(pb->StartPlaybackByTime("c$1$0$6", 2, 500, 600, 3, nullptr, nullptr, 0, 2, nullptr, 0, 1, 1), 0);
    EXPECT_EQ(As<StartPbByTimeExMsg>(transit->Last()->GetInnerMsg())->bOutOfOrg, 1);
}

TEST(FuncPlayback, StopWithSequenceAndRefusals)
{
    Entity e;
    IPavoPlayback* pb = e.Func<IPavoPlayback>(PAVO_FUNC_PLAYBACK);
    EXPECT_EQ(pb->StopPlaybackWithSequence(8, 88), 0);
    EXPECT_EQ(e.Module(PAVO_MDL_TRANSIT)->Last()->GetInnerMsg()->nSequence, 88);
    e.Module(PAVO_MDL_TRANSIT)->Clear();
    PlaybackQueryParam p;
    EXPECT_EQ(pb->StartPlaybackByFile("c", static_cast<const PlaybackQueryParam*>(nullptr), nullptr, nullptr, 0, 1, 0),
              -1);
    EXPECT_EQ(pb->StartPlaybackByFile(nullptr, &p, nullptr, nullptr, 0, 1, 0), -1);
    EXPECT_EQ(pb->StartPlaybackByFile(nullptr, static_cast<const unsigned char*>(nullptr), nullptr, nullptr), -1);
    EXPECT_EQ(pb->StartPlaybackByFileEx("c", nullptr), -1);
    EXPECT_EQ(pb->StartPlaybackByTimeEx("c", 1, 1, 2, 1, nullptr, 5000, nullptr, 1, 1, 1.0f), -1);
    EXPECT_EQ(pb->StartPlaybackByTimeEx("c", 1, 1, 2, 1, "1.2.3.4", 0x10000, nullptr, 1, 1, 1.0f), -1);
    EXPECT_EQ(pb->DeleteRecord(1, nullptr, 1, "f"), -1);
    EXPECT_EQ(pb->DeleteRecord(1, "d", 1, nullptr), -1);
    EXPECT_EQ(pb->QueryRecord(nullptr, 1, 0, 0, 0, 0, 0, nullptr, 0, nullptr), -1);
    EXPECT_EQ(e.Module(PAVO_MDL_TRANSIT)->Count(), 0u);
    EXPECT_EQ(e.Module(PAVO_MDL_CMS)->Count(), 0u);
}

TEST(FuncPlayback, ClientModeOnlyRequestsOutsideModeOne)
{
    Entity e(0);
    IPavoPlayback* pb = e.Func<IPavoPlayback>(PAVO_FUNC_PLAYBACK);
    EXPECT_EQ(pb->GetPbByTimeUrl("c$1$0$1", 2, 1, 2, 0), -1);
    EXPECT_EQ(pb->ClosePbByTimeUrl(3), -1);
    EXPECT_EQ(e.Module(PAVO_MDL_CMS)->Count(), 0u);
    EXPECT_GT(pb->QueryFirstRecord("c$1$0$1"), 0);
}

TEST(FuncPlayback, QueryAnswerReachesItsCallbacksWithTheRecords)
{
    Entity e;
    IPavoPlayback* pb = e.Func<IPavoPlayback>(PAVO_FUNC_PLAYBACK);
    CallbackSink sink;
    std::string files;
    sink.inspect = [&](PavoCBMessage* r) {
        if (auto* q = dynamic_cast<QueryRecordMsg*>(r))
            for (const RecordFileInfo& f : q->pRecords)
                files += std::string(f.szFileName) + ";";
    };
    ASSERT_EQ(pb->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    int seq = pb->QueryRecord("c$1$0$1", 3, 0, 1, 2, 0, 0, nullptr, 0, nullptr);
    auto msg = e.Module(PAVO_MDL_CMS)->Last();
    auto* q = As<QueryRecordMsg>(msg->GetInnerMsg());
    q->pRecords.resize(2);
    strcpy(q->pRecords[0].szFileName, "a");
    strcpy(q->pRecords[1].szFileName, "b");
    q->nRecordCount = 2;
    msg->Reply(0);
    ASSERT_TRUE(sink.WaitFor(1));
    EXPECT_EQ(sink.Items()[0].sequence, seq);
    EXPECT_EQ(sink.Items()[0].cmd, 302);
    EXPECT_EQ(files, "a;b;");
}

} // namespace
