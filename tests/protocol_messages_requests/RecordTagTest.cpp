// Record-tag and alarm-recording messages: request bodies written out by
// hand, 64-bit values both ways, the tag list document and the operation
// answer's reading order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/messages/CFLCUOperateRecordTag.h"
#include "protocol/messages/CFLCUQueryRecordByAlarmInfo.h"
#include "protocol/messages/CFLCUQueryRecordTag.h"

TEST(RecordTag, RequestBodiesAndReadBack)
{
    CFLCUQueryRecordTagRequest q;
    msgkit::stamp(q);
    strcpy(q.cameraid, "1000001$3");
    q.begintime = 5000000000ull;
    q.endtime = 18446744073709551615ull;
    q.source = 1;
    q.owner = 4001;
    strcpy(q.subject, "Door");
    ASSERT_EQ(0, q.encode());
    EXPECT_EQ(cutest::request("queryRecordTag", "cameraid=1000001$3&begintime=5000000000&endtime=18446744073709551615&"
                                                "source=1&owner=4001&subject=Door"),
              cutest::wire(q));

    CFLCUOperateRecordTagRequest o;
    msgkit::stamp(o);
    o.operationType = 2;
    o.id = 5;
    strcpy(o.cameraid, "C");
    o.source = 2;
    o.time = -5;
    o.ownerTime = 5000000000ll;
    strcpy(o.url, "ftp://p/1.jpg");
    ASSERT_EQ(0, o.encode());
    EXPECT_EQ(cutest::request("operateRecordTag", "operationType=2&id=5&cameraid=C&source=2&time=-5&endtime=0&subject=&"
                                                  "content=&owner=0&ownerTime=5000000000&url=ftp://p/1.jpg"),
              cutest::wire(o));

    // Missing "source" / "operationType" read as 0; 64-bit times survive.
    CFLCUQueryRecordTagRequest qin;
    qin.source = 9;
    std::string bytes = cutest::request("queryRecordTag", "cameraid=X&begintime=6000000000&owner=3");
    EXPECT_EQ(int(bytes.size()), qin.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_EQ(0u, qin.source);
    EXPECT_EQ(6000000000ull, qin.begintime);
    EXPECT_EQ(3u, qin.owner);

    CFLCUOperateRecordTagRequest oin;
    oin.operationType = 4;
    oin.source = 4;
    bytes = cutest::request("operateRecordTag", "id=8&time=-7000000000&ownerTime=1");
    EXPECT_EQ(int(bytes.size()), oin.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_EQ(0u, oin.operationType);
    EXPECT_EQ(0u, oin.source);
    EXPECT_EQ(8u, oin.id);
    EXPECT_EQ(-7000000000ll, oin.time);
}

TEST(RecordTag, TagListDocument)
{
    CFLCUQueryRecordTagResponse out;
    RecordTag_t t;
    t.tagid = 5;
    strcpy(t.cameraId, "C$1");
    t.source = -1;
    t.tagtime = 5000000000ull;
    t.endtime = 5000000060ull;
    strcpy(t.subject, "S");
    strcpy(t.content, "a<b");
    t.ownerid = 7;
    t.ownertime = 1;
    strcpy(t.picURL, "u");
    out.tags.push_back(t);
    out.tags.push_back(RecordTag_t());
    ASSERT_EQ(0, out.buildBody());
    const std::string line1 =
        "<RecordTag tagid=\"5\" cameraId=\"C$1\" source=\"-1\" tagtime=\"5000000000\" "
        "endtime=\"5000000060\" subject=\"S\" content=\"a&lt;b\" ownerid=\"7\" ownertime=\"1\" picURL=\"u\" />\n";
    const std::string line2 =
        "<RecordTag tagid=\"0\" cameraId=\"\" source=\"0\" tagtime=\"0\" endtime=\"0\" subject=\"\" "
        "content=\"\" ownerid=\"0\" ownertime=\"0\" picURL=\"\" />\n";
    EXPECT_EQ(line1 + line2, std::string(out.getBody(), size_t(out.getBodyLength())));

    CFLCUQueryRecordTagResponse in;
    const std::string body = line1 + "<RecordTag tagid=\"6\" subject=\"" + std::string(200, 's') + "\"/>";
    ASSERT_EQ(0, in.parseBody(body.c_str(), int(body.size())));
    ASSERT_EQ(2u, in.tags.size());
    EXPECT_EQ(5000000060ull, in.tags[0].endtime);
    EXPECT_STREQ("a<b", in.tags[0].content);
    EXPECT_EQ(-1, in.tags[0].source);
    EXPECT_EQ(std::string(127, 's'), in.tags[1].subject);
    EXPECT_STREQ("", in.tags[1].picURL);

    EXPECT_EQ(0, in.parseBody("<Other/>", 8));
    EXPECT_TRUE(in.tags.empty());
    ASSERT_EQ(0, in.parseBody(body.c_str(), int(body.size())));
    EXPECT_EQ(-1, in.parseBody("<RecordTag tagid=\"1\"", 20));
    EXPECT_TRUE(in.tags.empty());
}

TEST(RecordTag, OperateAnswer)
{
    CFLCUOperateRecordTagResponse r;
    r.operationType = 9;
    std::string bytes = cutest::response("operateRecordTag", "<body><id>4</id><operationType>2</operationType></body>");
    EXPECT_EQ(-1, r.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_EQ(4u, r.id);
    EXPECT_EQ(9u, r.operationType);
    bytes = cutest::response("operateRecordTag",
                             "<body><id>5</id><operationType>2</operationType><result>0</result></body>");
    EXPECT_EQ(int(bytes.size()), r.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_EQ(5u, r.id);
    EXPECT_EQ(2u, r.operationType);

    CFLCUOperateRecordTagResponse out;
    out.id = 1;
    out.operationType = 2;
    out.result = 3;
    ASSERT_EQ(0, out.encode());
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <id>1</id>\n  <operationType>2</operationType>\n"
              "  <result>3</result>\n</body>\n",
              cutest::bodyOf(cutest::wire(out)));
}

TEST(RecordTag, AlarmRecordingQuery)
{
    CFLCUQueryRecordByAlarmInfoRequest r;
    msgkit::stamp(r);
    strcpy(r.AlarmID, "AL-1");
    ASSERT_EQ(0, r.encode());
    EXPECT_EQ(cutest::request("queryRecordByAlarmInfo", "AlarmID=AL-1&DeviceID="), cutest::wire(r));

    CFLCUQueryRecordByAlarmInfoResponse a;
    std::string bytes =
        cutest::response("queryRecordByAlarmInfo", std::string(100, 'x'), "application/octet-stream", 240);
    EXPECT_EQ(-2, a.decode(bytes.c_str(), int(bytes.size())));
    bytes = cutest::response("queryRecordByAlarmInfo", std::string(240, '\0'), "application/octet-stream");
    EXPECT_EQ(int(bytes.size()), a.decode(bytes.c_str(), int(bytes.size())));
}
