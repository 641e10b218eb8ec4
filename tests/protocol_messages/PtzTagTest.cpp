// PTZ, camera setting and video tag messages: request bytes, the answers, the
// binary preset list (36-byte entries) and the JSON watch-point list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CuTestUtil.h"
#include "protocol/messages/CFLCULoadCruise.h"
#include "protocol/messages/CFLCUPtz.h"
#include "protocol/messages/CFLCUPtzArrange.h"
#include "protocol/messages/CFLCUQueryDeviceSetting.h"
#include "protocol/messages/CFLCUQueryPoint.h"
#include "protocol/messages/CFLCUQueryPointEx.h"
#include "protocol/messages/CFLCUSaveCruise.h"
#include "protocol/messages/CFLCUSaveVideoTag.h"
#include "protocol/messages/CFLCUQueryVideoTag.h"
#include "protocol/messages/CFLCUQueryVideoTagType.h"

TEST(CuPtz, PtzRequestBytes)
{
    CFLCUPtzRequest infrared;
    infrared.direct = 21;
    infrared.stepY = 27;
    infrared.extend = 1;
    ASSERT_EQ(0, infrared.encode());
    EXPECT_EQ("direct=21&stepX=0&stepY=27&clientid=0&channelno=0&id=&extend=1&stop=0&sn=",
              cutest::bodyOf(cutest::wire(infrared)));

    CFLCUPtzRequest rotate;
    rotate.direct = 39;
    rotate.stepX = rotate.stepY = (uint8_t)-1;
    rotate.clientid = 4001;
    rotate.channelno = 2;
    strcpy(rotate.id, "dev01");
    rotate.extend = 1;
    strcpy(rotate.sn, "SN-9");
    ASSERT_EQ(0, rotate.encode());
    EXPECT_EQ("direct=39&stepX=255&stepY=255&clientid=4001&channelno=2&id=dev01&extend=1&stop=0&sn=SN-9",
              cutest::bodyOf(cutest::wire(rotate)));

    std::string bytes = cutest::request("cuPtz", "direct=300&stop=1");
    CFLCUPtzRequest in;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_EQ(44, in.direct);
    EXPECT_EQ(1u, in.stop);
}

TEST(CuPtz, CruiseTexts)
{
    CFLCULoadCruiseResponse out;
    strcpy(out.xml, "<CruiseConfig a=\"1\">\n</CruiseConfig>");
    ASSERT_EQ(0, out.encode());
    std::string w = cutest::wire(out);
    EXPECT_EQ(std::string::npos, w.find("Content-Type"));
    EXPECT_EQ("xml=<CruiseConfig a=\"1\">\n</CruiseConfig>", cutest::bodyOf(w));
    std::string amp = cutest::response("cuLoadCruise", "xml=<a>x&amp;y</a>", nullptr);
    CFLCULoadCruiseResponse in;
    ASSERT_EQ((int)amp.size(), in.decode(amp.c_str(), (int)amp.size()));
    EXPECT_STREQ("<a>x", in.xml);

    std::string save = cutest::request("cuSaveCruise", "clientid=1&isCruiseEmpty=2");
    CFLCUSaveCruiseRequest sc;
    ASSERT_EQ((int)save.size(), sc.decode(save.c_str(), (int)save.size()));
    EXPECT_TRUE(sc.isCruiseEmpty);
    ASSERT_EQ(0, sc.encode());
    std::string body = cutest::bodyOf(cutest::wire(sc));
    EXPECT_EQ(body.size() - 16, body.find("&isCruiseEmpty=1"));
}

// The cruise document's last line keeps its line feed through the key=value
// body; what stands around the document is trimmed as before.
TEST(CuPtz, CruiseDocumentKeepsItsLastLineFeed)
{
    const struct {
        const char* value;
        const char* read;
    } cases[] = {
        {"<CruiseConfig />\n", "<CruiseConfig />\n"},
        {"<CruiseConfig>\n  <Cruise id=\"1\" />\n</CruiseConfig>\n",
         "<CruiseConfig>\n  <Cruise id=\"1\" />\n</CruiseConfig>\n"},
        {"<CruiseConfig />", "<CruiseConfig />"},
        {" \t<CruiseConfig />\r\n", "<CruiseConfig />\r\n"},
        {"<CruiseConfig />\n  ", "<CruiseConfig />\n"},
        {"<CruiseConfig />  ", "<CruiseConfig />"},
        {"\n", ""},
    };
    for (const auto& c : cases) {
        std::string save = cutest::request("cuSaveCruise", std::string("clientid=0&channelno=3&devid=D1&xml=") +
                                                               c.value + "&cameraid=D1$3&CruiseId=0");
        CFLCUSaveCruiseRequest sc;
        ASSERT_EQ((int)save.size(), sc.decode(save.c_str(), (int)save.size())) << c.value;
        EXPECT_STREQ(c.read, sc.xml) << c.value;
        EXPECT_STREQ("D1$3", sc.cameraid);

        std::string load = cutest::response("cuLoadCruise", std::string("xml=") + c.value, nullptr);
        CFLCULoadCruiseResponse lc;
        ASSERT_EQ((int)load.size(), lc.decode(load.c_str(), (int)load.size())) << c.value;
        EXPECT_STREQ(c.read, lc.xml) << c.value;
    }
    // Written, the document goes as it is, line feeds included.
    CFLCUSaveCruiseRequest out;
    strcpy(out.devid, "D1");
    strcpy(out.xml, "<CruiseConfig />\n");
    ASSERT_EQ(0, out.encode());
    EXPECT_NE(std::string::npos, cutest::bodyOf(cutest::wire(out)).find("&xml=<CruiseConfig />\n&cameraid="));
}

TEST(CuPtz, LockAndSettingAnswers)
{
    std::string locked = cutest::response("cuPtzArrange", "<body><isLocked>7</isLocked></body>");
    CFLCUPtzArrangeResponse lock;
    strcpy(lock.clientname, "before");
    ASSERT_EQ((int)locked.size(), lock.decode(locked.c_str(), (int)locked.size()));
    EXPECT_TRUE(lock.isLocked);
    EXPECT_STREQ("before", lock.clientname);
    std::string empty = cutest::response("cuPtzArrange", "<body/>");
    EXPECT_EQ((int)empty.size(), lock.decode(empty.c_str(), (int)empty.size()));

    std::string noStream =
        cutest::response("cuQueryDevSetting", "<body><rate>25</rate><quality>300</quality><size>3</size></body>");
    CFLCUQueryDeviceSettingResponse setting;
    EXPECT_EQ(-1, setting.decode(noStream.c_str(), (int)noStream.size()));
    EXPECT_EQ(25, setting.rate);
    EXPECT_EQ(44, setting.quality);
    EXPECT_EQ(3, setting.size);
    std::string shortBody = cutest::response("cuQueryDevSetting", "<body>", "text/xml", 300);
    EXPECT_EQ(-2, setting.decode(shortBody.c_str(), (int)shortBody.size()));
}

TEST(CuPtz, PresetList)
{
    CFLCUQueryPointResponse out;
    ASSERT_EQ(0, out.encode());
    std::string w = cutest::wire(out);
    EXPECT_NE(std::string::npos, w.find("Content-Length: 0\r\n"));
    EXPECT_EQ("", cutest::bodyOf(w));

    out.count = 2;
    out.points[0].code = 1;
    strcpy(out.points[0].mark, "ab");
    strcpy(out.points[0].name, "Gate");
    out.points[1].code = 255;
    memset(out.points[1].name, 'n', sizeof out.points[1].name); // no terminator: 31 go out
    ASSERT_EQ(0, out.encode());
    std::string expect;
    expect += '\x01';
    expect += std::string("ab\0", 3);
    expect += std::string("Gate") + std::string(28, '\0');
    expect += '\xff';
    expect += std::string(3, '\0');
    expect += std::string(31, 'n') + '\0';
    w = cutest::wire(out);
    EXPECT_NE(std::string::npos, w.find("Content-Type: application/octet-stream\r\n"));
    EXPECT_EQ(expect, cutest::bodyOf(w));

    // 100 bytes: two entries, the rest is not one.
    std::string body = expect + std::string(28, 'z');
    std::string bytes = cutest::response("cuQueryPoint", body, "application/octet-stream");
    CFLCUQueryPointResponse in;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_EQ(2, in.count);
    EXPECT_EQ(255, in.points[1].code);
    EXPECT_STREQ("ab", in.points[0].mark);
    EXPECT_STREQ("Gate", in.points[0].name);
    EXPECT_EQ(std::string(31, 'n'), in.points[1].name);

    std::string noTerm(36, 'q');
    std::string nb = cutest::response("cuQueryPoint", noTerm, "application/octet-stream");
    ASSERT_EQ((int)nb.size(), in.decode(nb.c_str(), (int)nb.size()));
    EXPECT_EQ(1, in.count);
    EXPECT_STREQ("qq", in.points[0].mark);
    EXPECT_EQ(std::string(31, 'q'), in.points[0].name);

    // More entries than the list holds, and a Content-Length beyond what arrived.
    std::string full(8190, '\x05');
    std::string fb = cutest::response("cuQueryPoint", full, "application/octet-stream");
    ASSERT_EQ((int)fb.size(), in.decode(fb.c_str(), (int)fb.size()));
    EXPECT_EQ(128, in.count);
    std::string large = cutest::response("cuQueryPoint", std::string(72, '\x01'), "application/octet-stream", 90000);
    ASSERT_EQ((int)large.size(), in.decode(large.c_str(), (int)large.size()));
    EXPECT_EQ(2, in.count);
    std::string partial = cutest::response("cuQueryPoint", std::string(72, '\x01'), "application/octet-stream", 720);
    EXPECT_EQ(-2, in.decode(partial.c_str(), (int)partial.size()));
}

TEST(CuPtz, WatchPointList)
{
    CFLCUQueryPointExResponse out;
    ASSERT_EQ(0, out.encode());
    std::string w = cutest::wire(out);
    EXPECT_NE(std::string::npos, w.find("Content-Type: application/json\r\n"));
    EXPECT_EQ("{\n   \"params\" : {\n      \"QueryPointList\" : null\n   }\n}\n", cutest::bodyOf(w));

    out.count = 1;
    out.points[0].Code = 3;
    strcpy(out.points[0].Name, "Door");
    out.points[0].WatchPoint = 1;
    out.points[0].LeisureTime = -30;
    out.points[0].Enable = 1;
    ASSERT_EQ(0, out.encode());
    EXPECT_EQ("{\n   \"params\" : {\n      \"QueryPointList\" : [\n         {\n            \"Code\" : 3,\n"
              "            \"Enable\" : 1,\n            \"LeisureTime\" : -30,\n            \"Name\" : \"Door\",\n"
              "            \"WatchPoint\" : 1\n         }\n      ]\n   }\n}\n",
              cutest::bodyOf(cutest::wire(out)));

    struct Case {
        const char* body;
        int rc; // 0 = decoded
        int count;
    } cases[] = {
        {"{\"params\":{\"QueryPointList\":[{\"Code\":300,\"Name\":\"1234567890123456789012345678901234567890\","
         "\"Enable\":1},{}]}}",
         0, 2},
        {"{\"params\":{\"QueryPointList\":null}}", 0, 0},
        {"{}", 0, 0},
        {"[1,2]", 0, 0},
        {"{\"params\":7}", 0, 0},
        {"{\"params\":{\"QueryPointList\":[1,\"x\",{\"Code\":\"bad\",\"Name\":5}]}} // comment", 0, 3},
        {"{\"params\":", -1, 9},
        {"not json", -1, 9},
    };
    for (const Case& c : cases) {
        std::string bytes = cutest::response("cuQueryPointEx", c.body, "application/json");
        CFLCUQueryPointExResponse in;
        in.count = 9;
        int rc = in.decode(bytes.c_str(), (int)bytes.size());
        EXPECT_EQ(c.rc == 0 ? (int)bytes.size() : c.rc, rc) << c.body;
        EXPECT_EQ(c.count, in.count) << c.body;
    }
    std::string first = cutest::response("cuQueryPointEx", cases[0].body, "application/json");
    CFLCUQueryPointExResponse in;
    ASSERT_EQ((int)first.size(), in.decode(first.c_str(), (int)first.size()));
    EXPECT_EQ(44, in.points[0].Code);
    EXPECT_EQ(31u, strlen(in.points[0].Name));
    EXPECT_EQ(1, in.points[0].Enable);

    std::string many = "{\"params\":{\"QueryPointList\":[";
    for (int i = 0; i < 120; ++i)
        many += std::string(i ? "," : "") + "{\"Code\":" + std::to_string(i) + "}";
    many += "]}}";
    std::string mb = cutest::response("cuQueryPointEx", many, "application/json");
    ASSERT_EQ((int)mb.size(), in.decode(mb.c_str(), (int)mb.size()));
    EXPECT_EQ(96, in.count);
}

TEST(CuVideoTag, RequestsAndAnswer)
{
    CFLCUSaveVideoTagRequest fresh;
    ASSERT_EQ(0, fresh.encode());
    EXPECT_EQ(
        "type=0&id=0&department=&devid=&cameraid=&tagTypeId=0&source=0&recordType=0&videoTime=0&createTime=0&userId=0"
        "&modifyTime=0&modifyUser=0&subject=&content=&comment1=&comment2=&comment3=",
        cutest::bodyOf(cutest::wire(fresh)));

    std::string bytes =
        cutest::request("cuSaveVideoTag", "videoTime=4294967296&userId=4294967296&content=" + std::string(300, 'c') +
                                              "&subject=" + std::string(200, 's'));
    CFLCUSaveVideoTagRequest in;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_EQ(4294967296ull, in.videoTime);
    EXPECT_EQ(4294967295u, in.userId);
    EXPECT_EQ(255u, strlen(in.content));
    EXPECT_EQ(127u, strlen(in.subject));

    std::string ranges = cutest::request("cuQueryVideoTag", "endtime2=5&endtime=3");
    CFLCUQueryVideoTagRequest q;
    ASSERT_EQ((int)ranges.size(), q.decode(ranges.c_str(), (int)ranges.size()));
    EXPECT_EQ(3u, q.endtime);
    EXPECT_EQ(5u, q.endtime2);

    std::string noType = cutest::response("cuSaveVideoTag", "<body><result>1</result><id>2</id></body>");
    CFLCUSaveVideoTagResponse answer;
    EXPECT_EQ(-1, answer.decode(noType.c_str(), (int)noType.size()));
    EXPECT_EQ(1u, answer.result);
    EXPECT_EQ(2u, answer.id);

    CFLCUQueryVideoTagTypeRequest types;
    ASSERT_EQ(0, types.encode());
    std::string w = cutest::wire(types);
    EXPECT_NE(std::string::npos, w.find("Content-Length: 0\r\n"));
    EXPECT_EQ("", cutest::bodyOf(w));
}

TEST(CuPtz, RefusalsNameTheHolder)
{
    // Status 524 of a move and a refused lock carry the user who holds the camera.
    const std::string move = "HTTP/1.1 524 PTZ Locked\r\nContent-Length: 77\r\nContent-Type: text/xml\r\n"
                             "CFL_Asynch:operation=cuPtz&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n"
                             "<body><clientname>bob</clientname><level>2</level><useless>x</useless></body>";
    CFLCUPtzResponse moved;
    ASSERT_EQ((int)move.size(), moved.decode(move.c_str(), (int)move.size()));
    EXPECT_EQ(524, moved.statusCode());
    EXPECT_STREQ("bob", moved.clientname);
    EXPECT_EQ(2, moved.level);
    const std::string lock = "HTTP/1.1 524 PTZ Locked\r\nContent-Length: 57\r\nContent-Type: text/xml\r\n"
                             "CFL_Asynch:operation=cuPtzArrange&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n"
                             "<body><level>1</level><clientname>ann</clientname></body>";
    CFLCUPtzArrangeResponse refused;
    ASSERT_EQ((int)lock.size(), refused.decode(lock.c_str(), (int)lock.size()));
    EXPECT_STREQ("ann", refused.clientname);
    EXPECT_EQ(1, refused.level);
    // A refusal without an XML body is still a whole answer.
    const std::string bare = "HTTP/1.1 524 PTZ Locked\r\nContent-Length: 0\r\n"
                             "CFL_Asynch:operation=cuPtz&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n";
    CFLCUPtzResponse plain;
    EXPECT_EQ((int)bare.size(), plain.decode(bare.c_str(), (int)bare.size()));
    EXPECT_STREQ("", plain.clientname);
}
