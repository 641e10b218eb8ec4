// Matrix messages; plan, area, frame-type and record-query messages: bodies
// written out by hand, output masks, task and data heap bodies, the running
// iSCSI record list, incomplete input, and round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLMatrixClose.h"
#include "protocol/messages/CFLMatrixControl.h"
#include "protocol/messages/CFLMatrixStart.h"
#include "protocol/messages/CFLMatrixStop.h"
#include "protocol/messages/CFLModifyPathPlan.h"
#include "protocol/messages/CFLNotifyAreas.h"
#include "protocol/messages/CFLNotifyDevFrameType.h"
#include "protocol/messages/CFLPlanStorage.h"
#include "protocol/messages/CFLQueryIscsiRunningRecord.h"
#include "protocol/messages/CFLQueryRecord.h"

namespace {

template <class M>
int decodeBytes(M& m, const std::string& bytes)
{
    return m.decode(bytes.data(), int(bytes.size()));
}

int received(const std::string& bytes)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(bytes, rc);
    if (m)
        m->release();
    return m && rc == int(bytes.size()) ? 1 : rc;
}

template <class M>
std::string body(M& m)
{
    return cutest::bodyOf(msgkit::encoded(m));
}

} // namespace

TEST(MatrixPlan, RequestBodies)
{
    CFLMatrixCloseRequest close;
    close.clientid = 2;
    close.output[0] = 1;
    close.output[3] = 1;
    strcpy(close.matrixId, "m");
    EXPECT_EQ("POST http://127.0.0.1:9000/closeMatrix HTTP/1.1\r\n"
              "Content-Length: 30\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=closeMatrix&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n"
              "clientid=2&output=9&matrixId=m",
              msgkit::encoded(close));
    CFLMatrixStopRequest stop;
    stop.session = 4;
    EXPECT_EQ("clientid=0&session=4&matrixId=", body(stop));
    CFLModifyPathPlanRequest path;
    strcpy(path.id, "d");
    strcpy(path.address, "/a");
    EXPECT_EQ("id=d&address=/a", body(path));
    CFLPlanStorageRequest plan;
    plan.bPause = 1;
    EXPECT_EQ("id=&channelno=0&bPause=1", body(plan));
    CFLQueryIscsiRunningRecordRequest running;
    running.streamtype = 2;
    EXPECT_EQ("id=&channelno=0&streamtype=2", body(running));
    CFLQueryRecordRequest query;
    query.recordTypeList = {3, 5, 7};
    query.type = 1;
    EXPECT_EQ("id=0&begintime=0&endtime=0&cameraid=&source=0&type=1&_queryDiskPath=&cardinfo=&_subStream=0&"
              "_beginIndex=0&_endIndex=0&_streamIds=&remoteChnlIP=&recordTypeList=3,5,7,&flag=0",
              body(query));
    CFLQueryRecordRequest emptyList;
    EXPECT_NE(std::string::npos, body(emptyList).find("&recordTypeList=&flag=0"));
    // A pair cut by its 192-byte buffer.
    CFLQueryRecordRequest longIds;
    memset(longIds._streamIds, '9', 400);
    EXPECT_NE(std::string::npos, body(longIds).find("&_streamIds=" + std::string(190 - 11, '9') + "&remoteChnlIP="));

    CFLNotifyDevFrameTypeRequest frame;
    EXPECT_EQ(0u, msgkit::encoded(frame).find("POST  HTTP/1.1\r\nContent-Length: 0\r\n"));
}

TEST(MatrixPlan, RequestReading)
{
    CFLMatrixCloseRequest close;
    ASSERT_LT(0, decodeBytes(close, cutest::request("closeMatrix", "output=9&matrixId=" + std::string(70, 'm'))));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(i == 0 || i == 3 ? 1 : 0, close.output[i]) << i;
    EXPECT_EQ(63u, strlen(close.matrixId));
    ASSERT_LT(0, decodeBytes(close, cutest::request("closeMatrix", "output=4294967295")));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(1, close.output[i]) << i;

    CFLQueryRecordRequest query;
    query.recordTypeList = {1};
    ASSERT_LT(0, decodeBytes(query, cutest::request("queryRecord", "source=257&type=258&recordTypeList=3,5,7,")));
    EXPECT_EQ(1, query.source);
    EXPECT_EQ(2, query.type);
    EXPECT_EQ((std::vector<int32_t>{1, 3, 5, 7}), query.recordTypeList);
    CFLQueryRecordRequest none;
    ASSERT_LT(0, decodeBytes(none, cutest::request("queryRecord", "recordTypeList=&flag=3")));
    EXPECT_TRUE(none.recordTypeList.empty());
    EXPECT_EQ(3u, none.flag);

    CFLQueryIscsiRunningRecordRequest running;
    ASSERT_LT(0, decodeBytes(running, cutest::request("queryIscsiRunningRecord", "channelno=65537")));
    EXPECT_EQ(1, running.channelno);

    CFLModifyPathPlanRequest path;
    ASSERT_LT(0,
              decodeBytes(path, cutest::request("funModifyPathPlan", "address=" + std::string(4000, 'p') + "&id=x")));
    EXPECT_EQ(63u, strlen(path.address));
    EXPECT_STREQ("x", path.id);

    struct Partial {
        const char* op;
        int rc;
    } partial[] = {{"startMatrix", -2},    {"controlMatrix", -2},         {"closeMatrix", -1}, {"stopMatrix", -1},
                   {"funAreasNotify", -2}, {"funNotifyDevFrameType", -2}, {"queryRecord", -1}};
    for (const Partial& p : partial)
        EXPECT_EQ(p.rc, received(cutest::request(p.op, std::string(40, 'x'), "application/octet-stream", 100))) << p.op;
}

TEST(MatrixPlan, TaskAndDataBodies)
{
    CFLMatrixStartRequest start;
    start.clientid = 1;
    strcpy(start.matrixId, "m");
    start.output[1] = 1;
    ASSERT_EQ(0, start.buildBody());
    EXPECT_EQ(std::string("clientid=1&matrixId=m&output=2&task="), std::string(start.getBody(), start.getBodyLength()));
    start.setTask("t1", 2);
    ASSERT_EQ(0, start.buildBody());
    EXPECT_EQ(std::string("clientid=1&matrixId=m&output=2&task=t1"), start.getBody());

    struct StartCase {
        const char* text;
        const char* matrixId;
        const char* task;
        uint8_t output0;
    } starts[] = {
        {"clientid=1&matrixId=m&output=0&task=a&b", "m", "a&b", 0},
        {"clientid=1&matrixId=m", "m", "", 1},
    };
    for (const StartCase& c : starts) {
        CFLMatrixStartRequest in;
        in.output[0] = 1;
        ASSERT_EQ(0, in.parseBody(c.text, uint32_t(strlen(c.text))));
        EXPECT_STREQ(c.matrixId, in.matrixId);
        EXPECT_STREQ(c.task, in.getTask() ? in.getTask() : "");
        EXPECT_EQ(strlen(c.task), in.getTaskLength());
        EXPECT_EQ(c.output0, in.output[0]);
    }
    CFLMatrixStartRequest longId;
    std::string t = "matrixId=" + std::string(40, 'i');
    ASSERT_EQ(0, longId.parseBody(t.c_str(), uint32_t(t.size())));
    EXPECT_EQ(31u, strlen(longId.matrixId));

    CFLMatrixControlRequest control;
    control.left = 0.5f;
    ASSERT_EQ(0, control.buildBody());
    EXPECT_NE(std::string::npos, std::string(control.getBody()).find("&left=0.500000&"));

    CFLNotifyAreasRequest areas;
    strcpy(areas.id, "a");
    areas.setData("x&y", 3);
    ASSERT_EQ(0, areas.buildBody());
    EXPECT_EQ(std::string("id=a&count=3&data=x&y"), std::string(areas.getBody(), areas.getBodyLength()));
    CFLNotifyAreasRequest back;
    const char* text = "id=a&count=10&data=x&y";
    ASSERT_EQ(0, back.parseBody(text, int(strlen(text))));
    EXPECT_STREQ("a", back.id);
    EXPECT_STREQ("x&y", back.getData());
    EXPECT_EQ(10u, back.getDataLength());
    EXPECT_EQ(-1, back.parseBody(nullptr, 3));
    CFLNotifyAreasRequest noData;
    noData.count = 4;
    EXPECT_EQ(-1, noData.buildBody());
}

TEST(MatrixPlan, RunningRecordList)
{
    CFLQueryIscsiRunningRecordResponse out;
    out.count = 5;
    IscsiRunningRecordInfo r;
    strcpy(r.devid, "d");
    r.channelno = 1;
    r.streamid = 7;
    r.totalsize = 4294967295u;
    strcpy(r.filename, "f.dat");
    out.records.push_back(r);
    r.channelno = 2;
    out.records.push_back(r);
    std::string w = msgkit::encoded(out);
    const std::string list = msgkit::kXmlDecl +
                             "<ISCSI count=\"5\">\n"
                             "  <ISCSIList devid=\"d\" channelno=\"1\" streamtype=\"0\" streamid=\"7\" begintime=\"0\" "
                             "endtime=\"0\" diskuuid=\"\" filename=\"f.dat\" totalsize=\"-1\" />\n"
                             "  <ISCSIList devid=\"d\" channelno=\"2\" streamtype=\"0\" streamid=\"7\" begintime=\"0\" "
                             "endtime=\"0\" diskuuid=\"\" filename=\"f.dat\" totalsize=\"-1\" />\n"
                             "</ISCSI>\n";
    EXPECT_EQ(list, cutest::bodyOf(w));
    EXPECT_NE(std::string::npos, w.find("Content-Type: text/xml\r\n"));

    CFLQueryIscsiRunningRecordResponse in;
    ASSERT_LT(0, decodeBytes(in, cutest::response("queryIscsiRunningRecord", list)));
    EXPECT_EQ(5, in.count);
    ASSERT_EQ(2u, in.records.size());
    EXPECT_EQ(2, in.records[1].channelno);
    EXPECT_EQ(4294967295u, in.records[0].totalsize);
    EXPECT_STREQ("f.dat", in.records[0].filename);

    CFLQueryIscsiRunningRecordResponse empty;
    ASSERT_LT(0, decodeBytes(empty, cutest::response("queryIscsiRunningRecord", "<ISCSI count=\"3\"/>")));
    EXPECT_EQ(3, empty.count);
    EXPECT_TRUE(empty.records.empty());

    // The count goes out "%u": a negative one reads back from its own text.
    CFLQueryIscsiRunningRecordResponse negative;
    negative.count = -1;
    const std::string written = cutest::bodyOf(msgkit::encoded(negative));
    EXPECT_EQ(msgkit::kXmlDecl + "<ISCSI count=\"4294967295\" />\n", written);
    CFLQueryIscsiRunningRecordResponse back;
    ASSERT_LT(0, decodeBytes(back, cutest::response("queryIscsiRunningRecord", written)));
    EXPECT_EQ(-1, back.count);
    CFLQueryIscsiRunningRecordResponse signedText;
    ASSERT_LT(0, decodeBytes(signedText, cutest::response("queryIscsiRunningRecord", "<ISCSI count=\"-2\"/>")));
    EXPECT_EQ(-2, signedText.count);

    for (const char* bad :
         {"<LIST count=\"1\"/>", "not xml", "<ISCSI count=\"1\"><ISCSIList devid=\"d\"/></ISCSI>", ""}) {
        CFLQueryIscsiRunningRecordResponse m;
        EXPECT_EQ(-1, decodeBytes(m, cutest::response("queryIscsiRunningRecord", bad))) << bad;
    }
}

TEST(MatrixPlan, Answers)
{
    CFLMatrixStartResponse start;
    start.session = 3;
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <session>3</session>\n</body>\n", body(start));
    struct Case {
        const char* op;
        const char* body;
        int rc;
    } cases[] = {
        {"stopMatrix", "<body/>", -1},
        {"closeMatrix", "<body><useless/></body>", 1},
        {"startMatrix", "<body/>", -1},
        {"startMatrix", "<body><session>1</session></body>", 1},
        {"funPicStoragePlan", "<body/>", -1},
        {"funNotifyDevFrameType", "<body><useless/></body>", 1},
        {"funModifyPathPlan", "<body><other/></body>", -1},
        {"funAreasNotify", "<body><useless>u</useless></body>", 1},
        {"queryRecord", "anything", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rc, received(cutest::response(c.op, c.body))) << c.op << " " << c.body;
}

TEST(MatrixPlan, RoundTrips)
{
    {
        CFLMatrixStopRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLMatrixStopResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLMatrixCloseRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLMatrixCloseResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLMatrixStartResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLModifyPathPlanRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLModifyPathPlanResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLPlanStorageRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLPlanStorageResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLQueryIscsiRunningRecordRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLotifyDevFrameTypeResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLNotifyAreasReponse m;
        sstest::roundTrip(m);
    }
    {
        CFLQueryRecordRequest m;
        sstest::roundTrip(m);
    }
}
