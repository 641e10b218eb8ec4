// Talk requests of the central server client: the talk target of each talk
// type, the answer's audio parameters, the stop notice, and saving and
// querying talk recordings.
#include "MediaOrg.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class TalkRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuStartTalk", "cuStopTalk", "cuSaveTalkeRecord", "cuQueryTalkRecord"});
        ServeMediaOrg(server);
        LogIn();
        LoadOrganisation();
    }
};

const char* kTalkAnswer =
    "<body><token>4000000007</token><autiotype>5</autiotype><session>33</session>"
    "<url>rtsp://10.1.1.1:554/talk/1</url><audiobit>16</audiobit><auSampleRate>8000</auSampleRate>"
    "</body>";

} // namespace

TEST_F(TalkRequests, StartTalkTargets)
{
    struct Case {
        int type;
        const char* id;
        const char* body;
    } cases[] = {
        {2, "D1$1$0$2", "cameraid=D1&autiotype=3&talkMode=0&type=2&audiobit=16&auSampleRate=16000&channelno=2"},
        {1, "D1", "cameraid=D1&autiotype=3&talkMode=0&type=1&audiobit=16&auSampleRate=16000&channelno=0"},
        {3, "D1$1$0$2", "cameraid=D1$1$0$2&autiotype=3&talkMode=0&type=3&audiobit=16&auSampleRate=16000&channelno=0"},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<StartTalkExMsg>(
            402,
            [&](StartTalkExMsg& r) {
                strcpy(r.szCameraId, c.id);
                r.nTalkType = c.type;
                r.nAudioType = 3;
                r.nAudioBits = 16;
                r.nSampleRate = 16000;
            },
            "cuStartTalk", [&](const Request& r) { return Ok(r, kTalkAnswer); }, sent, reply))
            << c.type;
        EXPECT_EQ(c.body, sent.body);
        EXPECT_EQ(0, reply.result);
        StartTalkExMsg* r = dynamic_cast<StartTalkExMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ("rtsp://10.1.1.1:554/talk/1", r->strUrl);
        EXPECT_EQ(33, r->nSessionForCMS);
        EXPECT_EQ(4000000007u, r->nToken);
        EXPECT_EQ(5, r->nAnsAudioType);
        EXPECT_EQ(16, r->nAnsAudioBits);
        EXPECT_EQ(8000, r->nAnsSampleRate);
    }

    // A channel talk with a channel the store does not know sends nothing.
    Seen reply;
    int before = server.Count("cuStartTalk");
    ASSERT_TRUE(Ask<StartTalkExMsg>(
        402,
        [](StartTalkExMsg& r) {
            strcpy(r.szCameraId, "D1$1$0$9");
            r.nTalkType = 2;
        },
        reply, 3000));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    EXPECT_EQ(before, server.Count("cuStartTalk"));

    // A talk refused with a talk status keeps it.
    Request sent;
    ASSERT_TRUE(Exchange<StartTalkExMsg>(
        402, [](StartTalkExMsg& r) { strcpy(r.szCameraId, "D1"); }, "cuStartTalk",
        [](const Request& r) { return ScriptedCms::Answer(r, 5521, kTalkAnswer); }, sent, reply));
    EXPECT_EQ(1005521, reply.result);
}

TEST_F(TalkRequests, StopNotice)
{
    struct Case {
        int type;
        const char* id;
        const char* body;
    } cases[] = {
        {2, "D1$1$0$1", "cameraid=D1&session=33&type=2&channelno=1"},
        {1, "D1", "cameraid=D1&session=33&type=1&channelno=0"},
    };
    for (const Case& c : cases) {
        int before = server.Count("cuStopTalk");
        qbx::DRef<PavoMessage> note = PavoMessage::Create(403);
        StopTalkExMsg* stop = dynamic_cast<StopTalkExMsg*>(note->GetInnerMsg());
        ASSERT_NE(nullptr, stop);
        strcpy(stop->szCameraId, c.id);
        stop->nTalkType = c.type;
        stop->nSessionForCMS = 33;
        stop->nKind = PAVO_KIND_NOTIFY;
        ASSERT_EQ(0, note->SendTo(nullptr, cms, true));
        ASSERT_TRUE(server.WaitFor("cuStopTalk", before + 1, 5000));
        EXPECT_EQ(c.body, LastSeen("cuStopTalk").body);
    }
}

TEST_F(TalkRequests, SaveRecording)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<SaveTalkFileInfoMsg>(
        408,
        [](SaveTalkFileInfoMsg& r) {
            TalkFileInfo& f = r.talkFile;
            f.szTalkRecId = "T1";
            f.szChnlId = "D1$1$0$1";
            f.szFileName = "t1.amr";
            f.szFileFtpPath = "/talk/2026";
            f.nProvider = 2;
            f.nRecLength = 61;
            f.nRecStartTime = 5000000000ull;
            f.nRecEndTime = 5000000061ull;
            f.szDeptID = "001";
            f.szDevId = "D1";
            f.szAudioFile = "t1.wav";
            f.nRecType = 1;
            f.szAlarmId = "";
            f.nUserId = 4001;
            f.nUploadTime = 5000000100ull;
            f.szRemark = "gate";
            f.szChannelName = "Left";
            f.szDeviceName = "Gate";
        },
        "cuSaveTalkeRecord", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("szTalkRecId=T1&szChnlId=D1$1$0$1&szFileName=t1.amr&szFileFtpPath=/talk/2026&nProvider=2&nRecLength=61"
              "&nRecStartTime=5000000000&nRecEndTime=5000000061&szDeptID=001&szDevId=D1&szAudioFile=t1.wav&nRecType=1"
              "&szAlarmId=&nUserId=4001&nUploadTime=5000000100&szRemark=gate&szChannelName=Left&szDeviceName=Gate",
              sent.body);
    EXPECT_EQ(0, reply.result);

    // A value that would add keys is refused before anything is sent.
    int before = server.Count("cuSaveTalkeRecord");
    ASSERT_TRUE(Ask<SaveTalkFileInfoMsg>(
        408, [](SaveTalkFileInfoMsg& r) { r.talkFile.szRemark = "a&nUserId=1"; }, reply, 3000));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
    EXPECT_EQ(before, server.Count("cuSaveTalkeRecord"));
}

TEST_F(TalkRequests, QueryRecordings)
{
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TalkRecords>"
        "<talkRecordInfo TalkRecId=\"T1\" ChnlId=\"D1$1$0$1\" FileName=\"a.amr\" FileFtpPath=\"/t\" Provider=\"2\""
        " RecLength=\"61\" RecStartTime=\"5000000000\" RecEndTime=\"5000000061\" DeptID=\"001\" DevId=\"D1\""
        " AudioFile=\"a.wav\" RecType=\"1\" AlarmId=\"AL9\" UserId=\"4001\" UploadTime=\"5000000100\" Remark=\"r\""
        " ChannelName=\"Left\" DeviceName=\"Gate\"/>"
        "<talkRecordInfo TalkRecId=\"T2\"/></TalkRecords>";
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<QueryTalkFileInfoMsg>(
        409,
        [](QueryTalkFileInfoMsg& r) {
            r.nStartTime = 5000000000ull;
            r.nEndTime = 5000086400ull;
            r.strChnlId = "D1$1$0$1";
            r.strAlarmId = "";
        },
        "cuQueryTalkRecord", [&](const Request& r) { return Ok(r, doc); }, sent, reply));
    EXPECT_EQ("startTime=5000000000&endTime=5000086400&chnlId=D1$1$0$1&alarmId=", sent.body);
    EXPECT_EQ(0, reply.result);
    QueryTalkFileInfoMsg* r = dynamic_cast<QueryTalkFileInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(2, r->nTalkFileCount);
    ASSERT_EQ(2u, r->talkFiles.size());
    const TalkFileInfo& f = r->talkFiles[0];
    EXPECT_EQ("T1", f.szTalkRecId);
    EXPECT_EQ("D1$1$0$1", f.szChnlId);
    EXPECT_EQ("a.amr", f.szFileName);
    EXPECT_EQ("/t", f.szFileFtpPath);
    EXPECT_EQ(2, f.nProvider);
    EXPECT_EQ(61, f.nRecLength);
    EXPECT_EQ(5000000000ull, f.nRecStartTime);
    EXPECT_EQ(5000000061ull, f.nRecEndTime);
    EXPECT_EQ("001", f.szDeptID);
    EXPECT_EQ("D1", f.szDevId);
    EXPECT_EQ("a.wav", f.szAudioFile);
    EXPECT_EQ(1, f.nRecType);
    EXPECT_EQ("AL9", f.szAlarmId);
    EXPECT_EQ(4001u, f.nUserId);
    EXPECT_EQ(5000000100ull, f.nUploadTime);
    EXPECT_EQ("r", f.szRemark);
    EXPECT_EQ("Left", f.szChannelName);
    EXPECT_EQ("Gate", f.szDeviceName);
    EXPECT_EQ("T2", r->talkFiles[1].szTalkRecId);
    EXPECT_EQ(0u, r->talkFiles[1].nRecStartTime);

    // No body: nothing changes; not the document: 51.
    ASSERT_TRUE(Exchange<QueryTalkFileInfoMsg>(
        409, [](QueryTalkFileInfoMsg&) {}, "cuQueryTalkRecord", [&](const Request& q) { return Ok(q, ""); }, sent,
        reply));
    EXPECT_EQ(0, reply.result);
    r = dynamic_cast<QueryTalkFileInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(0, r->nTalkFileCount);
    for (const char* bad : {"<Other/>", "<TalkRecords"}) {
        ASSERT_TRUE(Exchange<QueryTalkFileInfoMsg>(
            409, [](QueryTalkFileInfoMsg&) {}, "cuQueryTalkRecord", [&](const Request& q) { return Ok(q, bad); }, sent,
            reply));
        EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result) << bad;
    }
}
