// Talk and call modules: their requests, the session marks, and the audio
// send function they hand out.
#include "FuncCheck.h"
#include "sdk/Src/PavoCall.h"
#include "sdk/Src/PavoTalk.h"

using namespace Pavo;
using namespace functest;

namespace {

void DataCb(int32_t, int32_t, const char*, int32_t, const unsigned char*, int32_t, void*) {}
int g_user;
const int T = PAVO_MDL_TRANSIT;

TEST(FuncTalk, RequestTable)
{
    Entity e;
    void* user = &g_user;
    std::vector<RequestCase<IPavoTalk>> rows = {
        {"StartTalk", [&](IPavoTalk* m) { return m->StartTalk("c$1$0$1", 3, 2, 16, 8000, 0, &DataCb, user, 1, 0); },
         402, T, Chk<StartTalkExMsg>([&](StartTalkExMsg* r) {
             EXPECT_STREQ(r->szCameraId, "c$1$0$1");
             EXPECT_EQ(r->nTalkType, 3);
             EXPECT_EQ(r->nAudioType, 2);
             EXPECT_EQ(r->nAudioBits, 16);
             EXPECT_EQ(r->nSampleRate, 8000);
             EXPECT_EQ(r->nTransType, 0);
             EXPECT_EQ(r->pDataCallback, &DataCb);
             EXPECT_EQ(r->pUserParam, user);
             EXPECT_EQ(r->bRelayFirst, 1);
             EXPECT_EQ(r->bRelaySecond, 0);
         })},
        {"StopTalk", [](IPavoTalk* m) { return m->StopTalk("c$1$0$1", 9, 21); }, 403, T,
         Chk<StopTalkExMsg>([](StopTalkExMsg* r) { EXPECT_EQ(r->nSessionId, 21); })},
        {"PauseTalk", [](IPavoTalk* m) { return m->PauseTalk(22); }, 404, T,
         Chk<PauseTalkMsg>([](PauseTalkMsg* r) { EXPECT_EQ(r->nSessionId, 22); })},
        {"ResumeTalk", [](IPavoTalk* m) { return m->ResumeTalk(23); }, 405, T,
         Chk<ResumeTalkMsg>([](ResumeTalkMsg* r) { EXPECT_EQ(r->nSessionId, 23); })},
        {"OperTalkFile", [](IPavoTalk* m) { return m->OperTalkFile(2, "/l/a.amr", "r/a.amr"); }, 407, PAVO_MDL_FTP,
         Chk<OperTalkFileMsg>([](OperTalkFileMsg* r) {
             EXPECT_EQ(r->nOperationType, 2);
             EXPECT_STREQ(r->szLocalFile, "/l/a.amr");
             EXPECT_STREQ(r->szRemoteFile, "r/a.amr");
         })},
        {"SaveTalkFileInfo",
         [](IPavoTalk* m) {
             TalkFileInfo f;
             f.szTalkRecId = "rec1";
             f.szChnlId = "c$1$0$2";
             f.nRecLength = 30;
             f.nRecStartTime = 1700000000ULL;
             f.szDeviceName = "gate";
             return m->SaveTalkFileInfo(f);
         },
         408, PAVO_MDL_CMS, Chk<SaveTalkFileInfoMsg>([](SaveTalkFileInfoMsg* r) {
             EXPECT_EQ(r->talkFile.szTalkRecId, "rec1");
             EXPECT_EQ(r->talkFile.szChnlId, "c$1$0$2");
             EXPECT_EQ(r->talkFile.nRecLength, 30);
             EXPECT_EQ(r->talkFile.nRecStartTime, 1700000000ULL);
             EXPECT_EQ(r->talkFile.szDeviceName, "gate");
         })},
        {"QueryTalkFileInfo",
         [](IPavoTalk* m) {
             TalkFileQueryParam q;
             q.nStartTime = 5;
             q.nEndTime = 6;
             q.strChnlId = "c$1$0$3";
             q.strAlarmId = "a3";
             return m->QueryTalkFileInfo(q);
         },
         409, PAVO_MDL_CMS, Chk<QueryTalkFileInfoMsg>([](QueryTalkFileInfoMsg* r) {
             EXPECT_EQ(r->nStartTime, 5u);
             EXPECT_EQ(r->nEndTime, 6u);
             EXPECT_EQ(r->strChnlId, "c$1$0$3");
             EXPECT_EQ(r->strAlarmId, "a3");
         })},
    };
    RunRequestTable(e, e.Func<IPavoTalk>(PAVO_FUNC_TALK), rows);
}

TEST(FuncTalk, StopMarksAndCallersSequence)
{
    Entity e;
    IPavoTalk* talk = e.Func<IPavoTalk>(PAVO_FUNC_TALK);
    EXPECT_EQ(talk->StopTalk("c", 0, 4, 66), 0);
    EXPECT_EQ(e.Module(T)->Last()->GetInnerMsg()->nSequence, 66);
    talk->PauseTalk(5);
    talk->ResumeTalk(6);
    std::vector<std::pair<int, int>> expected = {{4, 2}, {5, 1}, {6, 0}};
    EXPECT_EQ(e.Module(T)->playStates, expected);
    EXPECT_EQ(talk->StopTalk(nullptr, 0, 4), -1);
    EXPECT_EQ(talk->StartTalk(nullptr, 1, 1, 0, 0, 1, nullptr, nullptr, 0, 0), -1);
}

TEST(FuncTalk, AudioSendFunctionFeedsTheTransitModule)
{
    for (int mode : {1, 0}) {
        Entity e(mode);
        for (int type : {PAVO_FUNC_TALK, PAVO_FUNC_CALL}) {
            fPavoSendAudio send = nullptr;
            void* context = nullptr;
            int got = type == PAVO_FUNC_TALK ? e.Func<IPavoTalk>(type)->GetAudioSendFunction(&send, &context)
                                             : e.Func<IPavoCall>(type)->GetAudioSendFunc(&send, &context);
            EXPECT_EQ(got, 0);
            if (mode != 1) {
                EXPECT_EQ(send, nullptr);
                EXPECT_EQ(context, nullptr);
                continue;
            }
            ASSERT_NE(send, nullptr);
            // Talk audio goes to the talks, call audio to the calls.
            EXPECT_EQ(send("abc", 3, context), type == PAVO_FUNC_TALK ? 7 : 8);
            EXPECT_EQ(send("abc", 3, nullptr), 0);
            // A null context pointer: nothing written.
            fPavoSendAudio untouched = nullptr;
            EXPECT_EQ(e.Func<IPavoTalk>(PAVO_FUNC_TALK)->GetAudioSendFunction(&untouched, nullptr), 0);
            EXPECT_EQ(untouched, nullptr);
        }
        if (mode == 1) {
            EXPECT_EQ(e.Module(T)->audio, "abc");
            EXPECT_EQ(e.Module(T)->callAudio, "abc");
        }
    }
}

TEST(FuncCall, RequestTable)
{
    Entity e;
    void* user = &g_user;
    const std::string sdp = "v=0\r\n" + Long('s', 200);
    std::vector<RequestCase<IPavoCall>> rows = {
        {"StartCall", [&](IPavoCall* m) { return m->StartCall(2, "group7", &DataCb, user); }, 3003, T,
         Chk<StartCallMsg>([&](StartCallMsg* r) {
             EXPECT_EQ(r->nCallType, 2);
             EXPECT_STREQ(r->szGroupId, "group7");
             EXPECT_EQ(r->pDataCallback, &DataCb);
             EXPECT_EQ(r->pUserParam, user);
             EXPECT_EQ(r->nValue2, 1);
             EXPECT_EQ(r->nValue5, 1);
         })},
        {"StopCall", [](IPavoCall* m) { return m->StopCall("group8", 81); }, 3004, T,
         Chk<StopCallMsg>([](StopCallMsg* r) {
             EXPECT_STREQ(r->szGroupId, "group8");
             EXPECT_EQ(r->nSessionId, 81);
         })},
        {"InviteCall",
         [&](IPavoCall* m) {
             return m->InviteCall(0, "id1", "id2", sdp.c_str(), int(sdp.size()), 4, 5, 6, &DataCb, user);
         },
         3006, T, Chk<InviteCallMsg>([&](InviteCallMsg* r) {
             EXPECT_EQ(r->nMode, 0);
             EXPECT_STREQ(r->szCallId1, "id1");
             EXPECT_STREQ(r->szCallId2, "id2");
             EXPECT_EQ(r->strSdp, sdp);
             EXPECT_EQ(r->nSdpLen, int(sdp.size()));
             EXPECT_EQ(r->nSipId1, 4);
             EXPECT_EQ(r->nSipId2, 5);
             EXPECT_EQ(r->nSipId3, 6);
             EXPECT_EQ(r->pUserParam, user);
         })},
        {"ByeCall", [](IPavoCall* m) { return m->ByeCall("group9", 91, 3); }, 3007, T,
         Chk<ByeCallMsg>([](ByeCallMsg* r) {
             EXPECT_STREQ(r->szGroupId, "group9");
             EXPECT_EQ(r->nSessionId, 91);
             EXPECT_EQ(r->nSipId3, 3);
         })},
        {"ModifyCallStatus", [](IPavoCall* m) { return m->ModifyCallStatus("cid", 3, 92); }, 3008, T,
         Chk<ModifyCallStatusMsg>([](ModifyCallStatusMsg* r) {
             EXPECT_EQ(r->nSessionState, 3);
             EXPECT_EQ(r->nSessionId, 92);
         })},
    };
    RunRequestTable(e, e.Func<IPavoCall>(PAVO_FUNC_CALL), rows);
}

TEST(FuncCall, CallServerLoginGatesStartAndInviteOnly)
{
    Entity e;
    e.Module(PAVO_MDL_SCS)->logined = false;
    e.Module(PAVO_MDL_CMS)->logined = false;
    IPavoCall* call = e.Func<IPavoCall>(PAVO_FUNC_CALL);
    EXPECT_EQ(call->StartCall(1, "g", nullptr, nullptr), -1);
    EXPECT_EQ(call->InviteCall(0, "a", "b", "", 0, 0, 0, 0, nullptr, nullptr), -1);
    EXPECT_GT(call->StopCall("g", 1), 0);
    EXPECT_GT(call->ByeCall("g", 1, 0), 0);
    EXPECT_GT(call->ModifyCallStatus("x", 2, 1), 0);
    EXPECT_EQ(call->ModifyCallStatus(nullptr, 2, 1), -1);
    EXPECT_EQ(call->StopCall(nullptr, 1), -1);
    e.Module(PAVO_MDL_SCS)->logined = true;
    EXPECT_GT(call->StartCall(1, "g", nullptr, nullptr), 0);
}

TEST(FuncCall, OfferNotificationReachesItsCallbacks)
{
    Entity e;
    CallbackSink sink;
    int sip3 = 0;
    sink.inspect = [&](PavoCBMessage* r) {
        if (auto* n = dynamic_cast<CallInviteNotifyMsg*>(r))
            sip3 = n->nSipId3;
    };
    ASSERT_EQ(e.entity->GetFuncMdl(PAVO_FUNC_CALL)->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    auto note = PavoMessage::Create(3010);
    As<CallInviteNotifyMsg>(note->GetInnerMsg())->nSipId3 = 42;
    e.Deliver(note, PAVO_KIND_NOTIFY);
    ASSERT_TRUE(sink.WaitFor(1));
    EXPECT_EQ(sink.Items()[0].cmd, 3010);
    EXPECT_EQ(sip3, 42);
}

} // namespace
