// Live video, talk and customer requests against tolva-sim: the stream
// address of a demo camera, the refusal of a camera outside the
// organisation, the lock, a talk, the talk recordings of a channel
// and the two stages of a customer query.
#include "SimLoginFixture.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRet.h"

using namespace cmstest;
using namespace Pavo;

namespace {

class VideoSim : public SimLoginFixture {};

} // namespace

TEST_F(VideoSim, LiveStreamOfADemoCamera)
{
    LoadOrganisation();
    Seen a;
    ASSERT_TRUE(Ask<OpenVideoExMsg>(
        102,
        [](OpenVideoExMsg& r) {
            strcpy(r.szCameraId, "1000001$1$0$2");
            r.nMediaType = 1;
            r.nStreamType = 1;
        },
        a));
    ASSERT_EQ(0, a.result);
    OpenVideoExMsg* v = dynamic_cast<OpenVideoExMsg*>(a.record.get());
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(0u, v->strUrl.find("rtsp://127.0.0.1:"));
    EXPECT_NE(std::string::npos, v->strUrl.find("/1000001$2"));
    EXPECT_GT(v->nSessionForCMS, 0);
    EXPECT_EQ(uint32_t(0x5000 + v->nSessionForCMS), v->nToken);

    // Outside the organisation: derived, then refused by the server.
    ASSERT_TRUE(Ask<OpenVideoExMsg>(
        102,
        [](OpenVideoExMsg& r) {
            strcpy(r.szCameraId, "9999999$1$0$1");
            r.bOutOfOrg = 1;
        },
        a));
    EXPECT_EQ(1000431, a.result);

    ASSERT_TRUE(Ask<LockVideoMsg>(
        107, [](LockVideoMsg& r) { strcpy(r.szCameraId, "1000001$1$0$1"); }, a));
    EXPECT_EQ(0, a.result);
}

TEST_F(VideoSim, ChannelTalkAndItsRecordings)
{
    LoadOrganisation();
    Seen a;
    // A talk of type 1 names its camera as given.
    ASSERT_TRUE(Ask<StartTalkExMsg>(
        402,
        [](StartTalkExMsg& r) {
            strcpy(r.szCameraId, "1000001$1");
            r.nTalkType = 1;
            r.nAudioType = 2;
        },
        a));
    ASSERT_EQ(0, a.result);
    StartTalkExMsg* t = dynamic_cast<StartTalkExMsg*>(a.record.get());
    ASSERT_NE(nullptr, t);
    EXPECT_NE(std::string::npos, t->strUrl.find("/talk/1000001"));
    EXPECT_EQ(2, t->nAnsAudioType);
    EXPECT_GT(t->nSessionForCMS, 0);

    // A channel talk (type 2) reaches the simulator by its device id and channel number.
    Seen d;
    ASSERT_TRUE(Ask<StartTalkExMsg>(
        402,
        [](StartTalkExMsg& r) {
            strcpy(r.szCameraId, "1000001$1$0$1");
            r.nTalkType = 2;
            r.nAudioType = 2;
        },
        d));
    ASSERT_EQ(0, d.result);
    EXPECT_NE(std::string::npos, dynamic_cast<StartTalkExMsg*>(d.record.get())->strUrl.find("/talk/1000001"));

    ASSERT_TRUE(Ask<QueryTalkFileInfoMsg>(
        409,
        [](QueryTalkFileInfoMsg& r) {
            r.nStartTime = 1700000000;
            r.nEndTime = 1700086400;
            r.strChnlId = "1000001$1$0$1";
        },
        a));
    ASSERT_EQ(0, a.result);
    QueryTalkFileInfoMsg* q = dynamic_cast<QueryTalkFileInfoMsg*>(a.record.get());
    ASSERT_NE(nullptr, q);
    ASSERT_EQ(2, q->nTalkFileCount);
    EXPECT_EQ("1000001$1$0$1", q->talkFiles[0].szChnlId);
    EXPECT_EQ("1000001", q->talkFiles[0].szDevId);
    EXPECT_EQ(1700000600u, q->talkFiles[0].nRecStartTime);

    ASSERT_TRUE(Ask<QueryTalkFileInfoMsg>(
        409, [](QueryTalkFileInfoMsg& r) { r.strChnlId = "9999999$1$0$1"; }, a));
    EXPECT_EQ(1000431, a.result);
}

TEST_F(VideoSim, CustomerAndContact)
{
    ASSERT_GT(ListenToCategoryOf(CustomerInfoNotifyMsg()), 1);
    size_t from = CallbackCount();
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(1604);
    CustomerInfoMsgEx* r = dynamic_cast<CustomerInfoMsgEx*>(msg->GetInnerMsg());
    ASSERT_NE(nullptr, r);
    strcpy(r->szCustomerCode, "C-12");
    ASSERT_EQ(0, msg->SendTo(replies.get(), cms, false));
    Seen done;
    ASSERT_TRUE(WaitCallback(1604, PAVO_KIND_RESPONSE, done, 10000, from));
    EXPECT_EQ(0, done.result);
    CustomerInfoMsgEx* c = dynamic_cast<CustomerInfoMsgEx*>(done.record.get());
    ASSERT_NE(nullptr, c);
    EXPECT_NE(std::string::npos, c->strAnswer1.find("code=\"C-12\""));
    EXPECT_NE(std::string::npos, c->strAnswer2.find("customer=\"C-12\""));
}
