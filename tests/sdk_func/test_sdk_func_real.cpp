// Live video module: every request it builds, the session marks of close,
// pause and resume, the outside-organisation option, and its notifications.
#include "FuncTestSupport.h"
#include "sdk/Src/PavoReal.h"

using namespace Pavo;
using namespace functest;

namespace {

void DataCb(int32_t, int32_t, const char*, int32_t, const unsigned char*, int32_t, void*) {}
int g_user;
const std::string kLongId = Long('c', 80);

TEST(FuncReal, RequestTable)
{
    Entity e;
    void* user = &g_user;
    std::vector<RequestCase<IPavoReal>> rows = {
        {"OpenVideo", [&](IPavoReal* m) { return m->OpenVideo("dev1$1$0$3", 2, 3, 0, &DataCb, user, 1, "note"); }, 102,
         PAVO_MDL_TRANSIT,
         [&](PavoCBMessage* r) {
             auto* m = As<OpenVideoExMsg>(r);
             ASSERT_NE(m, nullptr);
             EXPECT_STREQ(m->szCameraId, "dev1$1$0$3");
             EXPECT_EQ(m->nStreamType, 2);
             EXPECT_EQ(m->nMediaType, 3);
             EXPECT_EQ(m->nTransType, 0);
             EXPECT_EQ(m->pDataCallback, &DataCb);
             EXPECT_EQ(m->pUserParam, user);
             EXPECT_EQ(m->bOutOfOrg, 1);
             EXPECT_EQ(m->strUserText, "note");
             EXPECT_EQ(m->bDevAndChannel, 0);
             EXPECT_EQ(m->bMulticast, 0);
             EXPECT_EQ(m->nTrackId, 701);
         }},
        {"OpenVideo long id is cut to 63",
         [&](IPavoReal* m) { return m->OpenVideo(kLongId.c_str(), 0, 0, 1, nullptr, nullptr, 0, nullptr); }, 102,
         PAVO_MDL_TRANSIT,
         [&](PavoCBMessage* r) {
             auto* m = As<OpenVideoExMsg>(r);
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(std::string(m->szCameraId), kLongId.substr(0, 63));
             EXPECT_EQ(m->bOutOfOrg, 0);
             EXPECT_EQ(m->strUserText, "");
         }},
        {"OpenVideoForward",
         [&](IPavoReal* m) { return m->OpenVideoForward("dev2$1$0$1", 1, 4, 2, "10.1.2.3", 0x12345u, "&x=1", 3); }, 150,
         PAVO_MDL_TRANSIT,
         [&](PavoCBMessage* r) {
             auto* m = As<OpenVideoExMsgEx>(r);
             ASSERT_NE(m, nullptr);
             EXPECT_STREQ(m->szCameraId, "dev2$1$0$1");
             EXPECT_EQ(m->nStreamType, 1);
             EXPECT_EQ(m->nMediaType, 4);
             EXPECT_EQ(m->nTransType, 2);
             EXPECT_EQ(m->pDataCallback, nullptr);
             EXPECT_EQ(m->bForward, 1);
             EXPECT_EQ(m->strDestIp, "10.1.2.3");
             EXPECT_EQ(m->nDestPort, 0x2345);
             EXPECT_EQ(m->strUrlSuffix, "&x=1");
             EXPECT_EQ(m->nForwardMode, 3);
         }},
        {"OpenVideoByChannelNo",
         [&](IPavoReal* m) { return m->OpenVideoByChannelNo("dev3", 1, 2, 1, 7, &DataCb, user, 0); }, 102,
         PAVO_MDL_TRANSIT,
         [&](PavoCBMessage* r) {
             auto* m = As<OpenVideoExMsg>(r);
             ASSERT_NE(m, nullptr);
             EXPECT_STREQ(m->szCameraId, "dev3");
             EXPECT_EQ(m->bDevAndChannel, 1);
             EXPECT_EQ(m->nChannelNo, 7);
             EXPECT_EQ(m->nTransType, 1);
             EXPECT_EQ(m->pUserParam, user);
         }},
        {"OpenMulticastVideo",
         [&](IPavoReal* m) { return m->OpenMulticastVideo("dev4$1$0$2", 1, 5, &DataCb, user, 702); }, 102,
         PAVO_MDL_TRANSIT,
         [&](PavoCBMessage* r) {
             auto* m = As<OpenVideoExMsg>(r);
             ASSERT_NE(m, nullptr);
             EXPECT_STREQ(m->szCameraId, "dev4$1$0$2");
             EXPECT_EQ(m->nMediaType, 5);
             EXPECT_EQ(m->nTransType, 0);
             EXPECT_EQ(m->bMulticast, 1);
             EXPECT_EQ(m->nTrackId, 702);
             EXPECT_EQ(m->bDevAndChannel, 0);
         }},
        {"OpenMulticastVideoByChannelNo",
         [&](IPavoReal* m) { return m->OpenMulticastVideoByChannelNo("dev5", 0, 1, 9, &DataCb, user, 703); }, 102,
         PAVO_MDL_TRANSIT,
         [&](PavoCBMessage* r) {
             auto* m = As<OpenVideoExMsg>(r);
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->bDevAndChannel, 1);
             EXPECT_EQ(m->nChannelNo, 9);
             EXPECT_EQ(m->bMulticast, 1);
             EXPECT_EQ(m->nTrackId, 703);
         }},
        {"CloseVideo", [](IPavoReal* m) { return m->CloseVideo(41); }, 103, PAVO_MDL_TRANSIT,
         [](PavoCBMessage* r) { EXPECT_EQ(As<CloseVideoExMsg>(r)->nSessionId, 41); }},
        {"PauseVideo", [](IPavoReal* m) { return m->PauseVideo(42); }, 104, PAVO_MDL_TRANSIT,
         [](PavoCBMessage* r) { EXPECT_EQ(As<PauseVideoMsg>(r)->nSessionId, 42); }},
        {"ResumeVideo", [](IPavoReal* m) { return m->ResumeVideo(43); }, 105, PAVO_MDL_TRANSIT,
         [](PavoCBMessage* r) { EXPECT_EQ(As<ResumeVideoMsg>(r)->nSessionId, 43); }},
        {"GetStreamUrl", [](IPavoReal* m) { return m->GetStreamUrl("dev6$1$0$1", 1, 2, 0); }, 151, PAVO_MDL_TRANSIT,
         [](PavoCBMessage* r) {
             auto* m = As<GetStreamUrlMsg>(r);
             ASSERT_NE(m, nullptr);
             EXPECT_STREQ(m->szCameraId, "dev6$1$0$1");
             EXPECT_EQ(m->nStreamType, 1);
             EXPECT_EQ(m->nMediaType, 2);
             EXPECT_EQ(m->nTransType, 0);
         }},
        {"CloseStreamUrl", [](IPavoReal* m) { return m->CloseStreamUrl(44); }, 152, PAVO_MDL_TRANSIT,
         [](PavoCBMessage* r) { EXPECT_EQ(As<CloseStreamUrlMsg>(r)->nSessionId, 44); }},
        {"LockVideo", [](IPavoReal* m) { return m->LockVideo("dev7$1$0$1", 2); }, 107, PAVO_MDL_CMS,
         [](PavoCBMessage* r) {
             auto* m = As<LockVideoMsg>(r);
             ASSERT_NE(m, nullptr);
             EXPECT_STREQ(m->szCameraId, "dev7$1$0$1");
             EXPECT_EQ(m->nOperatorType, 2);
         }},
        {"GetExternalStreamUrl",
         [](IPavoReal* m) {
             ExternalStreamUrlParam p;
             strcpy(p.szCameraId, "dev8$1$0$4");
             p.nStreamType = 1;
             p.nMediaType = 2;
             p.nTransType = 0;
             p.nTrackId = 704;
             p.bUseVcs = 1;
             p.nVcsVideoCodec = 3;
             p.nVcsResolution = 4;
             p.nVcsFps = 25;
             p.nVcsBps = 2048;
             return m->GetExternalStreamUrl(&p);
         },
         154, PAVO_MDL_TRANSIT,
         [](PavoCBMessage* r) {
             auto* m = As<GetExternalStreamUrlMsg>(r);
             ASSERT_NE(m, nullptr);
             EXPECT_STREQ(m->szCameraId, "dev8$1$0$4");
             EXPECT_EQ(m->nStreamType, 1);
             EXPECT_EQ(m->nMediaType, 2);
             EXPECT_EQ(m->nTransType, 0);
             EXPECT_EQ(m->nTrackId, 704);
             EXPECT_EQ(m->bUseVcs, 1);
             EXPECT_EQ(m->nVcsVideoCodec, 3);
             EXPECT_EQ(m->nVcsResolution, 4);
             EXPECT_EQ(m->nVcsFps, 25);
             EXPECT_EQ(m->nVcsBps, 2048);
         }},
        {"OpenVideoViaGateway",
         [&](IPavoReal* m) {
             return m->OpenVideoViaGateway("dev9$1$0$1", 1, &DataCb, user, intptr_t(11), intptr_t(12), 13, 14, 15);
         },
         153, PAVO_MDL_TRANSIT,
         [&](PavoCBMessage* r) {
             auto* m = As<OpenVideoExMgw>(r);
             ASSERT_NE(m, nullptr);
             EXPECT_STREQ(m->szCameraId, "dev9$1$0$1");
             EXPECT_EQ(m->nStreamType, 1);
             EXPECT_EQ(m->pDataCallback, &DataCb);
             EXPECT_EQ(m->pUserParam, user);
             EXPECT_EQ(m->nGatewayWord1, 11);
             EXPECT_EQ(m->nGatewayWord2, 12);
             EXPECT_EQ(m->nGatewayWord3, 13);
             EXPECT_EQ(m->nGatewayWord4, 14);
             EXPECT_EQ(m->nGatewayWord5, 15);
             EXPECT_EQ(m->nTransType, 1);
         }},
        {"VideoRecord", [](IPavoReal* m) { return m->VideoRecord(0, "dev10$1$0$1", 1); }, 109, PAVO_MDL_CMS,
         [](PavoCBMessage* r) {
             auto* m = As<VideoRecordMsg>(r);
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->nRecordFlag, 0);
             EXPECT_STREQ(m->szCameraId, "dev10$1$0$1");
             EXPECT_EQ(m->nSubStream, 1);
         }},
    };
    RunRequestTable(e, e.Func<IPavoReal>(PAVO_FUNC_REAL), rows);
}

TEST(FuncReal, CloseWithSequenceCarriesTheCallersNumber)
{
    Entity e;
    IPavoReal* real = e.Func<IPavoReal>(PAVO_FUNC_REAL);
    int before = e.entity->GetSequence();
    EXPECT_EQ(real->CloseVideoWithSequence(5, 77), 0);
    auto msg = e.Module(PAVO_MDL_TRANSIT)->Last();
    ASSERT_TRUE(msg.get());
    EXPECT_EQ(msg->GetInnerMsg()->nSequence, 77);
    EXPECT_EQ(As<CloseVideoExMsg>(msg->GetInnerMsg())->nSessionId, 5);
    EXPECT_EQ(e.entity->GetSequence(), before + 1);
}

TEST(FuncReal, SessionMarksBeforePostingInClientModeOnly)
{
    for (int mode : {1, 0}) {
        Entity e(mode);
        IPavoReal* real = e.Func<IPavoReal>(PAVO_FUNC_REAL);
        real->CloseVideo(3);
        real->PauseVideo(4);
        real->ResumeVideo(5);
        real->CloseVideoWithSequence(6, 99);
        std::vector<std::pair<int, int>> expected;
        if (mode == 1)
            expected = {{3, 2}, {4, 1}, {5, 0}, {6, 2}};
        EXPECT_EQ(e.Module(PAVO_MDL_TRANSIT)->playStates, expected) << mode;
    }
}

TEST(FuncReal, EntityOptionForcesOutsideOrganisation)
{
    Entity e;
    e.entity->SetInitOptions(0, 1, 0, 0);
    IPavoReal* real = e.Func<IPavoReal>(PAVO_FUNC_REAL);
    CaptureModule* transit = e.Module(PAVO_MDL_TRANSIT);
    real->OpenVideo("a$1$0$1", 0, 0, 1, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(As<OpenVideoExMsg>(transit->Last()->GetInnerMsg())->bOutOfOrg, 1);
    real->OpenVideoByChannelNo("a", 0, 0, 1, 1, nullptr, nullptr, 0);
    EXPECT_EQ(As<OpenVideoExMsg>(transit->Last()->GetInnerMsg())->bOutOfOrg, 1);
    real->OpenMulticastVideo("a$1$0$1", 0, 0, nullptr, nullptr, 701);
    EXPECT_EQ(As<OpenVideoExMsg>(transit->Last()->GetInnerMsg())->bOutOfOrg, 1);
}

TEST(FuncReal, NullArgumentsAreRefused)
{
    Entity e;
    IPavoReal* real = e.Func<IPavoReal>(PAVO_FUNC_REAL);
    EXPECT_EQ(real->OpenVideo(nullptr, 0, 0, 1, nullptr, nullptr, 0, nullptr), -1);
    EXPECT_EQ(real->OpenVideoForward("a", 0, 0, 1, nullptr, 1, nullptr, 1), -1);
    EXPECT_EQ(real->OpenVideoForward(nullptr, 0, 0, 1, "1.2.3.4", 1, nullptr, 1), -1);
    EXPECT_EQ(real->OpenVideoByChannelNo(nullptr, 0, 0, 1, 1, nullptr, nullptr, 0), -1);
    EXPECT_EQ(real->OpenMulticastVideo(nullptr, 0, 0, nullptr, nullptr, 1), -1);
    EXPECT_EQ(real->GetStreamUrl(nullptr, 0, 0, 1), -1);
    EXPECT_EQ(real->GetExternalStreamUrl(nullptr), -1);
    EXPECT_EQ(real->OpenVideoViaGateway(nullptr, 0, nullptr, nullptr, 0, 0, 0, 1, 256), -1);
    EXPECT_EQ(e.Module(PAVO_MDL_TRANSIT)->Count(), 0u);
}

TEST(FuncReal, AnswersAndNotificationsReachItsCallbacksWithTheirRecords)
{
    Entity e;
    IPavoReal* real = e.Func<IPavoReal>(PAVO_FUNC_REAL);
    CallbackSink sink;
    std::vector<std::string> texts;
    sink.inspect = [&](PavoCBMessage* r) {
        if (auto* o = dynamic_cast<OpenVideoExMsg*>(r))
            texts.push_back(o->strUrl + "|" + std::to_string(o->nSessionId));
        if (auto* l = dynamic_cast<LockVideoNotifyMsg*>(r))
            texts.push_back(std::string(l->szCameraId) + "|" + std::to_string(l->nOperatorType));
    };
    ASSERT_EQ(real->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    int seq = real->OpenVideo("d$1$0$1", 0, 0, 1, nullptr, nullptr, 0, nullptr);
    auto msg = e.Module(PAVO_MDL_TRANSIT)->Last();
    auto* open = As<OpenVideoExMsg>(msg->GetInnerMsg());
    open->nSessionId = seq;
    open->strUrl = "rtsp://h/s";
    msg->Reply(0);
    auto note = PavoMessage::Create(108);
    auto* lock = As<LockVideoNotifyMsg>(note->GetInnerMsg());
    strcpy(lock->szCameraId, "d$1$0$2");
    lock->nOperatorType = 2;
    e.Deliver(note, PAVO_KIND_NOTIFY);
    ASSERT_TRUE(sink.WaitFor(2));
    auto seen = sink.Items();
    EXPECT_EQ(seen[0].cmd, 102);
    EXPECT_EQ(seen[0].sequence, seq);
    EXPECT_EQ(seen[0].kind, PAVO_KIND_RESPONSE);
    EXPECT_EQ(seen[1].cmd, 108);
    EXPECT_EQ(seen[1].kind, PAVO_KIND_NOTIFY);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "rtsp://h/s|" + std::to_string(seq));
    EXPECT_EQ(texts[1], "d$1$0$2|2");
}

} // namespace
