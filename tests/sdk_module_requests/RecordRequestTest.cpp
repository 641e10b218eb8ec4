// Record query and playback requests of the central server client: camera
// ids, the keys each request sends, the binary record list in both layouts,
// playback addresses and record tags with their source codes, the record
// calendar of a month, playback by file, the stop notice of a playback
// session and deleting a recording.
#include "MediaOrg.h"
#include "sdk/Module/CmsCameraId.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class RecordRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuQueryRecord", "queryRecordByAlarmInfo", "cuStartTimePlayback", "cuStopPlayBack", "queryRecordTag",
               "operateRecordTag", "cuGetRecordStatus", "cuStartPlayBack", "cuDeleteRecord"});
        ServeMediaOrg(server);
        LogIn();
    }
};

const char* kMedia = "<body><session>91</session><prot>1</prot><url>rtsp://10.1.1.1:554/pb/91</url>"
                     "<token>4000000000</token></body>";

void Le32(std::string& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i) & 0xff);
}

void Text(std::string& b, size_t at, const char* t)
{
    memcpy(&b[at], t, strlen(t));
}

// One narrow (240-byte) record written out field by field.
std::string Narrow(uint32_t begin, const char* file, uint32_t length, const char* value7)
{
    std::string b(240, '\0');
    b[0] = 2;      // byCode
    Le32(b, 4, 5); // nValue2
    Le32(b, 12, begin);
    Le32(b, 16, begin + 60);
    Text(b, 20, file);
    Le32(b, 84, length);
    Le32(b, 88, 8);
    Le32(b, 92, 9);
    Le32(b, 96, 31); // ssId
    Text(b, 100, "disk-1");
    Le32(b, 164, 77); // handle
    Text(b, 168, "1000001");
    Le32(b, 232, 3); // channel
    Text(b, 236, value7);
    return b;
}

} // namespace

TEST(CmsCameraId, OutOfOrganisationDerivation)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"1000001$1$0$3", "1000001$3"},
        {"1000001$3", "1000001$3"},
        {"77", "77$77"},
        {"", "$0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.out, CmsCameraIdOutOfOrg(c.in)) << c.in;
}

TEST_F(RecordRequests, QueryRecordsNarrowAndWide)
{
    Request sent;
    Seen reply;
    // 500 bytes: two whole narrow records, the rest ignored.
    std::string body =
        Narrow(1700000000, "a.dav", 1000, "12") + Narrow(1700000100, "b.dav", 2000, "4") + std::string(20, 'x');
    ASSERT_TRUE(Exchange<QueryRecordMsg>(
        302,
        [](QueryRecordMsg& m) {
            strcpy(m.szCameraId, "1000001$1$0$3");
            m.bOutOfOrg = 1;
            m.nSource = 0x102;
            m.nRecordType = 4;
            m.nBeginTime = 0x100000010LL;
            m.nEndTime = 1700003600;
            m.nSubStream = 1;
            strcpy(m.szAlarmId, "AL-9");
            m.recordTypeList = {1, 4};
        },
        "cuQueryRecord", [&](const Request& r) { return Ok(r, body, "application/octet-stream"); }, sent, reply));
    EXPECT_EQ("id=4001&begintime=16&endtime=1700003600&cameraid=1000001$3&source=2&type=4&_queryDiskPath=&cardinfo=&"
              "_subStream=1&_beginIndex=0&_endIndex=0&_alarmId=AL-9&flag=0&nvrId=&recordTypeList=1,4,&driveNo=0&"
              "startCluster=0&bHint=0&bStreamType=0",
              sent.body);
    EXPECT_EQ(0, reply.result);
    QueryRecordMsg* r = dynamic_cast<QueryRecordMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(2, r->nRecordCount);
    const RecordFileInfo& f = r->pRecords[0];
    EXPECT_EQ(2, f.byCode);
    EXPECT_EQ(5, f.nValue2);
    EXPECT_EQ(1700000000u, f.nBeginTime);
    EXPECT_EQ(1700000060u, f.nEndTime);
    EXPECT_STREQ("a.dav", f.szFileName);
    EXPECT_EQ(1000u, f.nFileLength);
    EXPECT_EQ(12, f.nValue7);
    EXPECT_EQ(8, f.nValue8);
    EXPECT_EQ(9, f.nValue9);
    EXPECT_EQ(31, f.nSsId);
    EXPECT_STREQ("disk-1", f.szDiskId);
    EXPECT_EQ(77u, f.nFileHandle);
    EXPECT_STREQ("1000001", f.szDeviceId);
    EXPECT_EQ(3, f.nChannelNo);
    EXPECT_EQ(0, f.bExtFlag);
    EXPECT_EQ(4, r->pRecords[1].nValue7);

    // The wide layout when extended: nValue7 stays 1, a 1 at 236 sets bExtFlag.
    std::string wide(264, '\0');
    wide[4] = 1;
    Le32(wide, 12, 1700000000);
    Le32(wide, 20, 4096);
    Text(wide, 24, "w.dav");
    Le32(wide, 100, 55);
    Text(wide, 104, "disk-2");
    Le32(wide, 236, 1);
    ASSERT_TRUE(Exchange<QueryRecordMsg>(
        302,
        [](QueryRecordMsg& m) {
            strcpy(m.szCameraId, "9$1$0$2");
            m.bOutOfOrg = 1;
            m.bExtended = 1;
        },
        "cuQueryRecord", [&](const Request& q) { return Ok(q, wide, "application/octet-stream"); }, sent, reply));
    EXPECT_EQ("1", sent.keys["flag"]);
    EXPECT_EQ("", sent.keys["recordTypeList"]);
    r = dynamic_cast<QueryRecordMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(1, r->nRecordCount);
    EXPECT_EQ(1, r->pRecords[0].byCode);
    EXPECT_EQ(4096u, r->pRecords[0].nFileLength);
    EXPECT_STREQ("w.dav", r->pRecords[0].szFileName);
    EXPECT_EQ(55u, r->pRecords[0].nFileHandle);
    EXPECT_STREQ("disk-2", r->pRecords[0].szDiskId);
    EXPECT_EQ(1, r->pRecords[0].nValue7);
    EXPECT_EQ(1, r->pRecords[0].bExtFlag);

    // An empty body leaves the record as it was built.
    ASSERT_TRUE(Exchange<QueryRecordMsg>(
        302,
        [](QueryRecordMsg& m) {
            strcpy(m.szCameraId, "9$1$0$2");
            m.bOutOfOrg = 1;
        },
        "cuQueryRecord", [&](const Request& q) { return Ok(q, ""); }, sent, reply));
    EXPECT_EQ(0, reply.result);
    EXPECT_EQ(0, dynamic_cast<QueryRecordMsg*>(reply.record.get())->nRecordCount);
}

TEST_F(RecordRequests, UnknownChannelIsRefusedWithoutSending)
{
    Seen reply;
    int before = server.Count("cuQueryRecord");
    ASSERT_TRUE(Ask<QueryRecordMsg>(
        302, [](QueryRecordMsg& m) { strcpy(m.szCameraId, "404$1$0$1"); }, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    ASSERT_TRUE(Ask<StartPbByTimeExMsg>(
        305, [](StartPbByTimeExMsg& m) { strcpy(m.szCameraId, "404$1$0$1"); }, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    EXPECT_EQ(before, server.Count("cuQueryRecord"));
    EXPECT_EQ(0, server.Count("cuStartTimePlayback"));
}

TEST_F(RecordRequests, PlaybackAddressAndRelease)
{
    Request sent;
    Seen reply;
    const std::string media = "<body><session>91</session><prot>1</prot><url>rtsp://10.1.1.1:554/pb/91</url>"
                              "<token>4000000000</token></body>";
    ASSERT_TRUE(Exchange<GetPbByTimeUrlMsg>(
        320,
        [](GetPbByTimeUrlMsg& m) {
            strcpy(m.szCameraId, "1000001$1$0$3");
            m.bOutOfOrg = 1;
            m.nBeginTime = 1700000000;
            m.nEndTime = 1700000600;
        },
        "cuStartTimePlayback", [&](const Request& r) { return Ok(r, media); }, sent, reply));
    EXPECT_EQ(
        "id=4001&source=3&cameraid=1000001$3&endtime=1700000600&streamtype=0&recordType=0&begintime=1700000000&nvrId=",
        sent.body);
    EXPECT_EQ(0, reply.result);
    GetPbByTimeUrlMsg* r = dynamic_cast<GetPbByTimeUrlMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("rtsp://10.1.1.1:554/pb/91", r->szUrl);
    EXPECT_EQ(91, r->nSessionForCMS);
    EXPECT_EQ(4000000000u, r->nToken);

    ASSERT_TRUE(Exchange<StartPbByTimeExMsg>(
        305,
        [](StartPbByTimeExMsg& m) {
            strcpy(m.szCameraId, "7$1$0$1");
            m.bOutOfOrg = 1;
            m.nStreamType = 2;
        },
        "cuStartTimePlayback", [&](const Request& q) { return Ok(q, media); }, sent, reply));
    EXPECT_EQ("2", sent.keys["streamtype"]);
    EXPECT_EQ("1", sent.keys["source"]);
    StartPbByTimeExMsg* t = dynamic_cast<StartPbByTimeExMsg*>(reply.record.get());
    ASSERT_NE(nullptr, t);
    EXPECT_EQ("rtsp://10.1.1.1:554/pb/91", t->strUrl);
    EXPECT_EQ(91, t->nSessionForCMS);

    ASSERT_TRUE(Exchange<ClosePbByTimeUrlMsg>(
        321, [](ClosePbByTimeUrlMsg& m) { m.nSessionForCMS = 91; }, "cuStopPlayBack",
        [&](const Request& q) { return Ok(q, "<body><useless>a</useless></body>"); }, sent, reply));
    EXPECT_EQ("session=91", sent.body);
    EXPECT_EQ(0, reply.result);
}

TEST_F(RecordRequests, TagsAndTheirSourceCodes)
{
    struct Case {
        int sdk;
        const char* wire;
    } cases[] = {{1, "3"}, {2, "1"}, {3, "2"}, {5, "0"}};
    const std::string tags = "<RecordTag tagid=\"5\" cameraId=\"1000001$1$0$3\" source=\"2\" tagtime=\"5000000000\" "
                             "endtime=\"5000000060\" subject=\"Door\" content=\"Opened\" ownerid=\"4001\" "
                             "ownertime=\"5000000001\" picURL=\"ftp://pics/5.jpg\"/>\n"
                             "<RecordTag tagid=\"6\" source=\"7\"/>\n";
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<QueryTagInfoMsg>(
            313,
            [&](QueryTagInfoMsg& m) {
                m.nSource = c.sdk;
                strcpy(m.szCameraId, "1000001$1$0$3");
                m.nBeginTime = 5000000000LL;
                m.nEndTime = 5000003600LL;
                m.nOwner = 4001;
                strcpy(m.szSubject, "Door");
            },
            "queryRecordTag", [&](const Request& r) { return Ok(r, tags); }, sent, reply));
        EXPECT_EQ(std::string("cameraid=1000001$1$0$3&begintime=5000000000&endtime=5000003600&source=") + c.wire +
                      "&owner=4001&subject=Door",
                  sent.body);
        ASSERT_EQ(0, reply.result);
        QueryTagInfoMsg* r = dynamic_cast<QueryTagInfoMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        ASSERT_EQ(2, r->nTagCount);
        EXPECT_EQ(3, r->pTags[0].nSource);
        EXPECT_EQ(1, r->pTags[1].nSource);
        EXPECT_EQ(5000000000LL, r->pTags[0].nTime);
        EXPECT_EQ(5000000001LL, r->pTags[0].nOwnerTime);
        EXPECT_STREQ("ftp://pics/5.jpg", r->pTags[0].szUrl);
        EXPECT_STREQ("", r->pTags[1].szUrl);
    }

    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<QueryTagInfoMsg>(
        313, [](QueryTagInfoMsg&) {}, "queryRecordTag",
        [&](const Request& r) { return Ok(r, "<RecordTag tagid=\"5\""); }, sent, reply));
    EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result);

    ASSERT_TRUE(Exchange<OperatorTagInfoMsg>(
        314,
        [](OperatorTagInfoMsg& m) {
            m.nOperationType = 1;
            m.tagInfo.nTagId = 0;
            strcpy(m.tagInfo.szCameraId, "1000001$1$0$3");
            m.tagInfo.nSource = 3;
            m.tagInfo.nTime = 5000000000LL;
            strcpy(m.tagInfo.szSubject, "Door");
            strcpy(m.tagInfo.szContent, "Opened");
            m.tagInfo.nOwner = 4001;
            m.tagInfo.nOwnerTime = -1;
            strcpy(m.tagInfo.szUrl, "ftp://pics/5.jpg");
        },
        "operateRecordTag",
        [&](const Request& r) {
            return Ok(r, "<body><id>88</id><operationType>1</operationType><result>0</result></body>");
        },
        sent, reply));
    EXPECT_EQ("operationType=1&id=0&cameraid=1000001$1$0$3&source=2&time=5000000000&endtime=0&subject=Door&"
              "content=Opened&owner=4001&ownerTime=-1&url=ftp://pics/5.jpg",
              sent.body);
    EXPECT_EQ(0, reply.result);
    EXPECT_EQ(88, dynamic_cast<OperatorTagInfoMsg*>(reply.record.get())->tagInfo.nTagId);

    // The operator's texts and the picture address may hold '='; an '&' would split a pair and is refused.
    struct Text {
        const char* content;
        const char* url;
        bool sent;
    } texts[] = {{"speed=80", "http://pics/p?id=5", true}, {"a&b", "u", false}};
    for (const Text& t : texts) {
        int before = server.Count("operateRecordTag");
        auto fill = [&](OperatorTagInfoMsg& m) {
            m.nOperationType = 1;
            strcpy(m.tagInfo.szSubject, "s=1");
            strcpy(m.tagInfo.szContent, t.content);
            strcpy(m.tagInfo.szUrl, t.url);
        };
        if (!t.sent) {
            // Refused at once, nothing sent.
            ASSERT_TRUE(Ask<OperatorTagInfoMsg>(314, fill, reply, 3000));
            EXPECT_NE(0, reply.result);
            EXPECT_EQ(before, server.Count("operateRecordTag"));
            continue;
        }
        ASSERT_TRUE(Exchange<OperatorTagInfoMsg>(
            314, fill, "operateRecordTag",
            [&](const Request& r) {
                return Ok(r, "<body><id>89</id><operationType>1</operationType><result>0</result></body>");
            },
            sent, reply));
        EXPECT_EQ(std::string("operationType=1&id=0&cameraid=&source=0&time=0&endtime=0&subject=s=1&content=") +
                      t.content + "&owner=0&ownerTime=0&url=" + t.url,
                  sent.body);
        EXPECT_EQ(0, reply.result);
    }
}

TEST_F(RecordRequests, RecordingsOfAnAlarm)
{
    Request sent;
    Seen reply;
    // 239 bytes hold no whole record; 500 bytes hold two.
    struct Case {
        std::string body;
        int count;
    } cases[] = {
        {std::string(239, 'x'), 0},
        {Narrow(1700000000, "a.dav", 10, "3") + Narrow(1700000500, "b.dav", 20, "4") + std::string(20, 'x'), 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Exchange<QueryAlarmRecordMsg>(
            312, [](QueryAlarmRecordMsg& m) { strcpy(m.szAlarmId, "AL-77"); }, "queryRecordByAlarmInfo",
            [&](const Request& r) { return Ok(r, c.body, "application/octet-stream"); }, sent, reply));
        EXPECT_EQ("AlarmID=AL-77&DeviceID=", sent.body);
        EXPECT_EQ(0, reply.result);
        QueryAlarmRecordMsg* r = dynamic_cast<QueryAlarmRecordMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(c.count, r->nRecordCount);
        if (c.count == 2) {
            EXPECT_STREQ("b.dav", r->pRecords[1].szFileName);
            EXPECT_EQ(20u, r->pRecords[1].nFileLength);
            EXPECT_EQ(3, r->pRecords[0].nValue7);
        }
    }
}

TEST_F(RecordRequests, RecordDaysOfAMonth)
{
    LoadOrganisation();
    struct Case {
        int source;
        const char* type;
    } cases[] = {{2, "2"}, {3, "1"}, {1, "1"}};
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<QueryDateHasRecordMsg>(
            303,
            [&](QueryDateHasRecordMsg& m) {
                strcpy(m.szCameraId, "D1$1$0$2");
                m.nSource = c.source;
                m.nBeginTime = 1702700000; // the middle of December 2023
            },
            "cuGetRecordStatus", [&](const Request& r) { return Ok(r, "<body><day>1,5,31</day></body>"); }, sent,
            reply));
        EXPECT_EQ(std::string("id=D1&channelno=2&type=") + c.type + "&data=202312", sent.body);
        EXPECT_EQ(0, reply.result);
        QueryDateHasRecordMsg* r = dynamic_cast<QueryDateHasRecordMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_STREQ("1,5,31", r->szRecordDays);
    }

    // The calendar always looks the channel up: an unknown one is refused unsent.
    int before = server.Count("cuGetRecordStatus");
    Seen reply;
    ASSERT_TRUE(Ask<QueryDateHasRecordMsg>(
        303, [](QueryDateHasRecordMsg& m) { strcpy(m.szCameraId, "D9$1$0$1"); }, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    EXPECT_EQ(before, server.Count("cuGetRecordStatus"));
}

TEST_F(RecordRequests, PlaybackByFile)
{
    LoadOrganisation();
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<StartPbByFileExMsg>(
        304,
        [](StartPbByFileExMsg& m) {
            strcpy(m.szCameraId, "1000001$1$0$3");
            m.bOutOfOrg = 1;
            m.nSource = 0x102;
            strcpy(m.szFileName, "a.dav");
            m.nSsId = 31;
            strcpy(m.szDiskId, "disk-0123456789-0123456789-0123456789");
            m.nFileHandle = 0x100000077LL;
        },
        "cuStartPlayBack", [&](const Request& r) { return Ok(r, kMedia); }, sent, reply));
    EXPECT_EQ("id=4001&source=2&ssId=31&handle=119&diskid=disk-0123456789-0123456789-0123&cameraid=1000001$3"
              "&filename=a.dav&nvrId=&playbackMode=0",
              sent.body);
    EXPECT_EQ(0, reply.result);
    StartPbByFileExMsg* r = dynamic_cast<StartPbByFileExMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ("rtsp://10.1.1.1:554/pb/91", r->strUrl);
    EXPECT_EQ(91, r->nSessionForCMS);
    EXPECT_EQ(4000000000u, r->nToken);

    // The forwarded form looks the channel up even when flagged outside.
    ASSERT_TRUE(Exchange<StartPbByFileExMsgEx>(
        350,
        [](StartPbByFileExMsgEx& m) {
            strcpy(m.szCameraId, "D1$1$0$2");
            m.bOutOfOrg = 1;
        },
        "cuStartPlayBack", [&](const Request& q) { return Ok(q, kMedia); }, sent, reply));
    EXPECT_EQ("D1$2", sent.keys["cameraid"]);
    StartPbByFileExMsgEx* x = dynamic_cast<StartPbByFileExMsgEx*>(reply.record.get());
    ASSERT_NE(nullptr, x);
    EXPECT_EQ(91, x->nSessionForCMS);

    // A media refusal of the server keeps its own code.
    ASSERT_TRUE(Exchange<StartPbByFileExMsg>(
        304,
        [](StartPbByFileExMsg& m) {
            strcpy(m.szCameraId, "1000001$3");
            m.bOutOfOrg = 1;
        },
        "cuStartPlayBack", [&](const Request& q) { return ScriptedCms::Answer(q, 5600, kMedia); }, sent, reply));
    EXPECT_EQ(1005600, reply.result);
}

TEST_F(RecordRequests, StoppedPlaybackIsReportedToTheServer)
{
    qbx::DRef<PavoMessage> notice = PavoMessage::Create(306);
    StopPlaybackExMsg* r = dynamic_cast<StopPlaybackExMsg*>(notice->GetInnerMsg());
    ASSERT_NE(nullptr, r);
    r->nSessionForCMS = 55;
    ASSERT_EQ(0, cms->PostToSelf(notice.get(), nullptr));
    ASSERT_TRUE(server.WaitFor("cuStopPlayBack", 1, 5000));
    Request sent;
    for (const Request& q : server.Seen())
        if (q.operation == "cuStopPlayBack")
            sent = q;
    EXPECT_EQ("session=55", sent.body);
    server.SendRaw(Ok(sent, "<body><useless>a</useless></body>"));

    // The answer reaches no one, and the module keeps serving.
    Seen reply;
    ASSERT_TRUE(Exchange<DeleteRecordMsg>(
        319, [](DeleteRecordMsg& m) { m.nSsId = 1; }, "cuDeleteRecord", [&](const Request& q) { return Ok(q, ""); },
        sent, reply));
    EXPECT_EQ(0, reply.result);
    Seen none;
    EXPECT_FALSE(WaitCallback(306, PAVO_KIND_RESPONSE, none, 100));
}

TEST_F(RecordRequests, DeleteRecordingIsUnaddressed)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<DeleteRecordMsg>(
        319,
        [](DeleteRecordMsg& m) {
            m.nSsId = 31;
            strcpy(m.szDiskId, "disk-1");
            m.nFileHandle = 77;
            strcpy(m.szFileName, "a.dav");
        },
        "cuDeleteRecord", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("POST http://:0/cuDeleteRecord HTTP/1.1", RequestLine(sent));
    EXPECT_EQ("ssId=31&diskid=disk-1&handle=77&name=a.dav", sent.body);
    EXPECT_EQ(0, reply.result);

    // A file name that would add keys is never sent.
    int before = server.Count("cuDeleteRecord");
    ASSERT_TRUE(Ask<DeleteRecordMsg>(
        319, [](DeleteRecordMsg& m) { strcpy(m.szFileName, "a.dav&ssId=1"); }, reply));
    EXPECT_NE(0, reply.result);
    EXPECT_EQ(before, server.Count("cuDeleteRecord"));
}
