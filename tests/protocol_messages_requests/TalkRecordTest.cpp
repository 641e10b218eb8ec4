// Talk-recording messages: the save and query bodies written out by hand,
// read back, refused values, and the "TalkRecords" answer document.
#include <gtest/gtest.h>

#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/messages/CFLCUTalkRecord.h"

TEST(TalkRecord, RequestBodies)
{
    CFLCUSaveTalkRecordRequest save;
    CuTalkRecord& r = save.record;
    r.szTalkRecId = "T1";
    r.szChnlId = "D1$1$0$1";
    r.nProvider = -1;
    r.nRecLength = 61;
    r.nRecStartTime = 18446744073709551615ull;
    r.nUserId = 4000000000u;
    r.szDeviceName = "Gate";
    EXPECT_EQ(cutest::request("cuSaveTalkeRecord",
                              "szTalkRecId=T1&szChnlId=D1$1$0$1&szFileName=&szFileFtpPath=&nProvider=-1&nRecLength=61"
                              "&nRecStartTime=18446744073709551615&nRecEndTime=0&szDeptID=&szDevId=&szAudioFile="
                              "&nRecType=0&szAlarmId=&nUserId=4000000000&nUploadTime=0&szRemark=&szChannelName="
                              "&szDeviceName=Gate"),
              msgkit::encoded(save));

    CFLCUQueryTalkRecordRequest query;
    query.startTime = 5000000000ull;
    query.endTime = 5000086400ull;
    query.chnlId = "D1$1$0$1";
    EXPECT_EQ(cutest::request("cuQueryTalkRecord", "startTime=5000000000&endTime=5000086400&chnlId=D1$1$0$1&alarmId="),
              msgkit::encoded(query));

    for (const char* bad : {"a&nUserId=1", "&", "a=b\r\n&"}) {
        CFLCUQueryTalkRecordRequest q;
        q.alarmId = bad;
        q.setServer("127.0.0.1", 9000);
        EXPECT_EQ(-1, q.encode()) << bad;
        CFLCUSaveTalkRecordRequest s;
        s.record.szRemark = bad;
        s.setServer("127.0.0.1", 9000);
        EXPECT_EQ(-1, s.encode()) << bad;
    }
}

TEST(TalkRecord, RequestsReadBack)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::request("cuQueryTalkRecord", "startTime=7&endTime=18446744073709551615"
                                                                         "&chnlId=c&alarmId=AL"),
                                    rc);
    ASSERT_NE(nullptr, m);
    CFLCUQueryTalkRecordRequest* q = dynamic_cast<CFLCUQueryTalkRecordRequest*>(m);
    ASSERT_NE(nullptr, q);
    EXPECT_EQ(7u, q->startTime);
    EXPECT_EQ(18446744073709551615ull, q->endTime);
    EXPECT_EQ("c", q->chnlId);
    EXPECT_EQ("AL", q->alarmId);
    m->release();

    m = cutest::receive(
        cutest::request("cuSaveTalkeRecord", "szTalkRecId=T9&nUserId=4000000000&nRecStartTime=5000000000"), rc);
    ASSERT_NE(nullptr, m);
    CFLCUSaveTalkRecordRequest* s = dynamic_cast<CFLCUSaveTalkRecordRequest*>(m);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("T9", s->record.szTalkRecId);
    EXPECT_EQ(4000000000u, s->record.nUserId);
    EXPECT_EQ(5000000000ull, s->record.nRecStartTime);
    m->release();

    CFLCUQueryTalkRecordRequest shortQuery;
    std::string cut = cutest::request("cuQueryTalkRecord", "startTime=7", "application/octet-stream", 90);
    EXPECT_EQ(-1, shortQuery.decode(cut.data(), int(cut.size())));
}

TEST(TalkRecord, AnswerDocument)
{
    const std::string doc =
        "<TalkRecords><talkRecordInfo TalkRecId=\"T1\" ChnlId=\"c1\" Provider=\"-2\" RecLength=\"9\""
        " RecStartTime=\"18446744073709551615\" UserId=\"4000000000\" DeviceName=\"Gate\"/>"
        "<other TalkRecId=\"skip\"/><talkRecordInfo TalkRecId=\"T2\"/></TalkRecords>";
    CFLCUQueryTalkRecordResponse a;
    ASSERT_EQ(0, a.parseBody(doc.data(), int(doc.size())));
    ASSERT_EQ(2u, a.records.size());
    EXPECT_EQ("T1", a.records[0].szTalkRecId);
    EXPECT_EQ("c1", a.records[0].szChnlId);
    EXPECT_EQ(-2, a.records[0].nProvider);
    EXPECT_EQ(9, a.records[0].nRecLength);
    EXPECT_EQ(18446744073709551615ull, a.records[0].nRecStartTime);
    EXPECT_EQ(4000000000u, a.records[0].nUserId);
    EXPECT_EQ("Gate", a.records[0].szDeviceName);
    EXPECT_EQ("T2", a.records[1].szTalkRecId);
    EXPECT_EQ(0u, a.records[1].nRecEndTime);

    for (const std::string& bad :
         {std::string(), std::string("<Other/>"), std::string("<TalkRecords"), std::string("\0\0\0", 3)}) {
        CFLCUQueryTalkRecordResponse b;
        EXPECT_EQ(-1, b.parseBody(bad.data(), int(bad.size())));
        EXPECT_TRUE(b.records.empty());
    }

    // Under 8192 bytes announced and fewer came: the answer waits for the rest.
    CFLCUQueryTalkRecordResponse partial;
    std::string cut = cutest::response("cuQueryTalkRecord", doc.substr(0, 30), "text/xml", 300);
    EXPECT_EQ(-2, partial.decode(cut.data(), int(cut.size())));
}
