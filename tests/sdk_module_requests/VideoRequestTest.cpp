// Live video requests of the central server client: the camera id of each
// way of naming a channel, the keys of the stream request, the answer in each
// record (the URL with or without token), the stream release, the close
// notice, the lock and wall-recording requests and the lock notice.
#include "MediaOrg.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class VideoRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuRequestVideo", "cuStopVideo", "CU_VideoLock", "cuVideoWallRecord"});
        ServeMediaOrg(server);
        LogIn();
        LoadOrganisation();
        ASSERT_GT(ListenToCategoryOf(LockVideoNotifyMsg()), 1);
    }
};

const char* kVideoAnswer = "<body><port>554</port><type>1</type><rate>0</rate><stum>0</stum><protocol>1</protocol>"
                           "<stumport>0</stumport><session>812</session><token>4000000123</token>"
                           "<ip>10.1.1.1</ip><url>rtsp://10.1.1.1:554/live/D1$2</url><model>0</model>"
                           "<manufacturer>0</manufacturer><username></username><password></password>"
                           "<trackID>701</trackID></body>";

std::string VideoBody(const std::string& camera, int type, int stream)
{
    return "cameraid=" + camera + "&type=" + std::to_string(type) +
           "&mobile=0&planId=0&_trackID=701&streamtype=" + std::to_string(stream);
}

} // namespace

TEST_F(VideoRequests, OpenVideoCameraIds)
{
    struct Case {
        const char* channel;
        int outOfOrg;
        int devAndChannel;
        int channelNo;
        const char* camera;
    } cases[] = {
        {"D1$1$0$2", 0, 0, 0, "D1$2"}, // organisation lookup
        {"A$1$0$7", 1, 0, 0, "A$7"},   // derived from the text
        {"A$7", 1, 0, 0, "A$7"},       // fewer parts keep the first
        {"A", 1, 1, 7, "A$7"},         // device and channel given, whatever bOutOfOrg says
        {"X9", 0, 1, 3, "X9$3"},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<OpenVideoExMsg>(
            102,
            [&](OpenVideoExMsg& r) {
                strcpy(r.szCameraId, c.channel);
                r.bOutOfOrg = c.outOfOrg;
                r.bDevAndChannel = uint8_t(c.devAndChannel);
                r.nChannelNo = c.channelNo;
                r.nMediaType = 1;
                r.nStreamType = 2;
            },
            "cuRequestVideo", [&](const Request& r) { return Ok(r, kVideoAnswer); }, sent, reply))
            << c.channel;
        EXPECT_EQ(VideoBody(c.camera, 1, 2), sent.body) << c.channel;
        EXPECT_EQ(0, reply.result);
        OpenVideoExMsg* r = dynamic_cast<OpenVideoExMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ("rtsp://10.1.1.1:554/live/D1$2", r->strUrl);
        EXPECT_EQ(812, r->nSessionForCMS);
        EXPECT_EQ(4000000123u, r->nToken);
    }
}

TEST_F(VideoRequests, UnknownChannelsSendNothing)
{
    struct Case {
        int cmd;
        const char* channel;
        int outOfOrg;
    } cases[] = {{102, "D1$1$0$9", 0}, {102, "NODOLLAR", 1}, {150, "D7$1$0$1", 0}, {151, "D7$1$0$1", 0}};
    for (const Case& c : cases) {
        Seen reply;
        bool answered = false;
        if (c.cmd == 102)
            answered = Ask<OpenVideoExMsg>(
                102,
                [&](OpenVideoExMsg& r) {
                    strcpy(r.szCameraId, c.channel);
                    r.bOutOfOrg = c.outOfOrg;
                },
                reply, 3000);
        else if (c.cmd == 150)
            answered = Ask<OpenVideoExMsgEx>(
                150, [&](OpenVideoExMsgEx& r) { strcpy(r.szCameraId, c.channel); }, reply, 3000);
        else
            answered = Ask<GetStreamUrlMsg>(
                151, [&](GetStreamUrlMsg& r) { strcpy(r.szCameraId, c.channel); }, reply, 3000);
        ASSERT_TRUE(answered) << c.channel;
        EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result) << c.channel;
    }
    EXPECT_EQ(0, server.Count("cuRequestVideo"));
}

TEST_F(VideoRequests, ForwardAndStreamUrl)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<OpenVideoExMsgEx>(
        150,
        [](OpenVideoExMsgEx& r) {
            strcpy(r.szCameraId, "D1$1$0$1");
            r.nMediaType = 3;
            r.nStreamType = 1;
        },
        "cuRequestVideo", [&](const Request& r) { return Ok(r, kVideoAnswer); }, sent, reply));
    EXPECT_EQ(VideoBody("D1$1", 3, 1), sent.body);
    OpenVideoExMsgEx* f = dynamic_cast<OpenVideoExMsgEx*>(reply.record.get());
    ASSERT_NE(nullptr, f);
    EXPECT_EQ("rtsp://10.1.1.1:554/live/D1$2", f->strUrl);
    EXPECT_EQ(812, f->nSessionForCMS);

    struct Case {
        int tokenMode;
        const char* url;
    } cases[] = {{-1, "rtsp://10.1.1.1:554/live/D1$2"},
                 {0, "rtsp://10.1.1.1:554/live/D1$2?token=4000000123"},
                 {5, "rtsp://10.1.1.1:554/live/D1$2?token=4000000123"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Exchange<GetStreamUrlMsg>(
            151,
            [&](GetStreamUrlMsg& r) {
                strcpy(r.szCameraId, "D1$1$0$2");
                r.nTokenMode = c.tokenMode;
            },
            "cuRequestVideo", [&](const Request& r) { return Ok(r, kVideoAnswer); }, sent, reply));
        EXPECT_EQ(VideoBody("D1$2", 0, 0), sent.body);
        GetStreamUrlMsg* u = dynamic_cast<GetStreamUrlMsg*>(reply.record.get());
        ASSERT_NE(nullptr, u);
        EXPECT_STREQ(c.url, u->szUrl);
        EXPECT_EQ(812, u->nSessionForCMS);
    }
}

TEST_F(VideoRequests, FailingStatusesMapped)
{
    struct Case {
        int status;
        int result;
    } cases[] = {{5600, 1005600}, {432, 1000432}, {400, 70}, {5400, 65}};
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<OpenVideoExMsg>(
            102, [](OpenVideoExMsg& r) { strcpy(r.szCameraId, "D1$1$0$1"); }, "cuRequestVideo",
            [&](const Request& r) { return ScriptedCms::Answer(r, c.status, kVideoAnswer); }, sent, reply));
        EXPECT_EQ(c.result, reply.result) << c.status;
    }
}

TEST_F(VideoRequests, StreamReleaseAndCloseNotice)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<CloseStreamUrlMsg>(
        152, [](CloseStreamUrlMsg& r) { r.nSessionId = 812; }, "cuStopVideo",
        [&](const Request& r) { return Ok(r, "<body><useless></useless></body>"); }, sent, reply));
    EXPECT_EQ("planId=0&session=812", sent.body);
    EXPECT_EQ(0, reply.result);

    // The close notice sends the stop and waits for nothing.
    int before = server.Count("cuStopVideo");
    qbx::DRef<PavoMessage> note = PavoMessage::Create(103);
    CloseVideoExMsg* close = dynamic_cast<CloseVideoExMsg*>(note->GetInnerMsg());
    ASSERT_NE(nullptr, close);
    close->nSessionForCMS = 77;
    close->nKind = PAVO_KIND_NOTIFY;
    ASSERT_EQ(0, note->SendTo(nullptr, cms, true));
    ASSERT_TRUE(server.WaitFor("cuStopVideo", before + 1, 5000));
    EXPECT_EQ("planId=0&session=77", LastSeen("cuStopVideo").body);
}

TEST_F(VideoRequests, LockAndWallRecording)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<LockVideoMsg>(
        107, [](LockVideoMsg& r) { strcpy(r.szCameraId, "D1$1$0$2"); }, "CU_VideoLock",
        [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("cameraId=D1$2&opratorType=1", sent.body);
    EXPECT_NE(std::string::npos,
              sent.head.find("POST http://127.0.0.1:" + std::to_string(server.Port()) + "/CU_VideoLock"));
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<VideoRecordMsg>(
        109,
        [](VideoRecordMsg& r) {
            strcpy(r.szCameraId, "D1$1$0$1");
            r.nRecordFlag = 0;
            r.nSubStream = 1;
        },
        "cuVideoWallRecord", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("recordFlag=0&cameraId=D1$1&devId=D1&subStream=1&duration=0&type=1", sent.body);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Ask<LockVideoMsg>(
        107, [](LockVideoMsg& r) { strcpy(r.szCameraId, "D1$1$0$5"); }, reply, 3000));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
}

TEST_F(VideoRequests, LockNoticeOfOrganisationChannels)
{
    size_t from = CallbackCount();
    server.Notify("CU_VideoLockNotify", "cameraId=D9$1&opratorType=2&strMsg=x"); // not in the organisation
    server.Notify("CU_VideoLockNotify", "cameraId=D1$2&opratorType=2&strMsg=locked by 7");
    Seen note;
    LockVideoNotifyMsg* r = Note<LockVideoNotifyMsg>(108, from, note);
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("D1$1$0$2", r->szCameraId);
    EXPECT_EQ(2, r->nOperatorType);
    // The notice of the unknown channel came first on the same queue and left nothing.
    std::lock_guard<std::mutex> l(cbMutex);
    int locks = 0;
    for (size_t i = from; i < callbacks.size(); ++i)
        locks += callbacks[i].cmd == 108;
    EXPECT_EQ(1, locks);
}
