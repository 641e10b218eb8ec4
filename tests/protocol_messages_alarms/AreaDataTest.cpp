// Area, route, bus and picture messages and the stored data messages:
// request bodies against bytes written out by hand, the counted data and
// area record bodies, the sized XML answers, the route plan's point cursors
// and the stored-data body.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "protocol/messages/CFLCUDeleteAreaInfo.h"
#include "protocol/messages/CFLCUDownLoadPicFile.h"
#include "protocol/messages/CFLCUGetAreaInfo.h"
#include "protocol/messages/CFLCUGetDeviceArea.h"
#include "protocol/messages/CFLCUGetPicInfo.h"
#include "protocol/messages/CFLCULoadData.h"
#include "protocol/messages/CFLCUModifyDevAreaRelation.h"
#include "protocol/messages/CFLCUModifyPathPlan.h"
#include "protocol/messages/CFLCUOperateLog.h"
#include "protocol/messages/CFLCUSaveAreaInfo.h"
#include "protocol/messages/CFLCUSaveData.h"

using cutest::bodyOfFresh;

TEST(CuArea, KeyValueRequestBodies)
{
    CFLCUGetPicInfoRequest pic;
    EXPECT_EQ("id=&channelno=4294967295&begintime=0&endtime=0", bodyOfFresh(pic));
    CFLCUGetDeviceAreaRequest rel;
    EXPECT_EQ("useless=", bodyOfFresh(rel));
    CFLCUDeleteAreaInfoRequest del;
    strcpy(del.id, "A7$");
    EXPECT_EQ("id=A7$", bodyOfFresh(del));
    CFLCUGetAreaInfoRequest load;
    EXPECT_EQ("AreaReqType=0&type=0", bodyOfFresh(load));

    CFLCUDownLoadPicFileRequest file;
    memset(file.filePath, 'p', 255);
    file.channelno = 3;
    file.hint = 1;
    std::string b = bodyOfFresh(file);
    EXPECT_EQ("downLoadType=0&id=&filePath=" + std::string(255, 'p') +
                  "&channelno=3&size=0&time=0&driveNo=0&startCluster=0&recordFileType=0&importantRecid=0&hint=1",
              b);
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::request("cuDownLoadPicFile", b), rc);
    ASSERT_TRUE(m);
    EXPECT_EQ(std::string(255, 'p'), static_cast<CFLCUDownLoadPicFileRequest*>(m)->filePath);
    EXPECT_EQ(3u, static_cast<CFLCUDownLoadPicFileRequest*>(m)->channelno);
    m->release();
}

TEST(CuArea, DeleteAndSaveAnswers)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::response("cuDeleteAreaInfo", "<body><id>A7$</id></body>"), rc);
    ASSERT_TRUE(m);
    EXPECT_STREQ("A7$", static_cast<CFLCUDeleteAreaInfoResponse*>(m)->id);
    m->release();
    CFLCUSaveAreaInfoResponse save;
    std::string w = cutest::response("cuSaveAreaInfo", "<body><useless/></body>");
    EXPECT_EQ(-1, save.decode(w.c_str(), (int)w.size()));
    w = cutest::response("cuSaveAreaInfo", "<body><id>" + std::string(70, 'i') + "</id></body>");
    EXPECT_GT(save.decode(w.c_str(), (int)w.size()), 0);
    EXPECT_EQ(std::string(63, 'i'), save.id);
}

TEST(CuArea, AreaRecordBody)
{
    CFLCUSaveAreaInfoRequest r;
    r.type = 2;
    strcpy(r.name, "yard");
    r.speed = 40;
    r.carLimit = 9;
    const std::string pos = "<AreaPosition><P x=\"1\" y=\"2\"/></AreaPosition>";
    r.setData(pos.c_str(), (uint32_t)pos.size());
    ASSERT_EQ(0, r.buildBody());
    std::string want = "type=2&id=&attribute=&name=yard&speed=40&carLimit=9&count=" + std::to_string(pos.size()) +
                       "&Radius=0.000000&startTime=&endtime=&OverSpeedTime=0&AreaAttr=0&data=" + pos;
    EXPECT_EQ(want, std::string(r.getBody(), r.getBodyLength()));

    // Data holding '&' after all twelve pairs stays whole.
    std::string text = "type=1&id=Z1&attribute=a&name=n&speed=5&carLimit=6&count=9&Radius=2.5&startTime=s&endtime=e"
                       "&OverSpeedTime=3&AreaAttr=4&data=a&b=c&d";
    CFLCUSaveAreaInfoRequest in;
    ASSERT_EQ(0, in.parseBody(&text[0], (int)text.size()));
    EXPECT_STREQ("Z1", in.id);
    EXPECT_EQ(9u, in.count);
    EXPECT_DOUBLE_EQ(2.5, in.Radius);
    EXPECT_EQ(4u, in.AreaAttr);
    EXPECT_STREQ("a&b=c&d", in.getData());
    EXPECT_EQ(-1, in.parseBody(nullptr, 3));

    CFLCUSaveAreaInfoRequest unsafe;
    strcpy(unsafe.name, "a&type=9");
    EXPECT_EQ(-1, unsafe.buildBody());
    CFLCUSaveAreaInfoRequest missing;
    missing.count = 4;
    EXPECT_EQ(-1, missing.buildBody());
}

TEST(CuArea, CountedDataBodies)
{
    CFLCUModifyDevAreaRelationRequest out;
    const std::string rel = "<DeviceAreaRelations a=\"1&2\"/>";
    out.setData(rel.c_str(), (int)rel.size());
    ASSERT_EQ(0, out.buildBody());
    EXPECT_EQ("count=" + std::to_string(rel.size()) + "&data=" + rel, std::string(out.getBody(), out.getBodyLength()));

    struct Case {
        std::string text;
        uint32_t count;
        const char* data;
    };
    const Case cases[] = {
        {"count=9&data=a&b=c", 9, "a&b=c"},
        {" count =4&data= ab ", 4, " ab "},
        {"&count=4&data=x", 0, ""},
        {"data=whole&count=1", 1, "whole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string t = c.text;
        CFLCUModifyDevAreaRelationRequest inPlace;
        ASSERT_EQ(0, inPlace.parseBody(&t[0], (int)t.size()));
        EXPECT_EQ(c.count, inPlace.getCount());
        EXPECT_STREQ(c.data, inPlace.getData() ? inPlace.getData() : "");
        CFLCUGetPicInfoResponse copying;
        ASSERT_EQ(0, copying.parseBody(c.text.c_str(), (int)c.text.size()));
        EXPECT_EQ(c.count, copying.getCount());
        EXPECT_STREQ(c.data, copying.getData() ? copying.getData() : "");
        EXPECT_EQ(c.text.size() + 1, copying.getBodyLength());
    }
    CFLCUGetPicInfoResponse none;
    EXPECT_EQ(-1, none.parseBody((const char*)nullptr, 5));
    // A zero byte in the data ends what is written; "count" keeps the full length.
    CFLCUModifyDevAreaRelationRequest zero;
    zero.setData("ab\0cd", 5);
    ASSERT_EQ(0, zero.buildBody());
    EXPECT_EQ("count=5&data=ab", std::string(zero.getBody(), zero.getBodyLength()));
}

TEST(CuArea, SizedXmlAnswers)
{
    CFLCUGetAreaInfoResponse r;
    const char* text = "size=5&xml=abcde";
    ASSERT_EQ(0, r.parseBody(text, (uint32_t)strlen(text)));
    EXPECT_EQ(5u, r.getSize());
    EXPECT_STREQ("abcde", r.getXml());
    CFLCUGetAreaInfoResponse out;
    out.setXml("<AreaInfos/>", 12);
    ASSERT_EQ(0, out.buildBody());
    EXPECT_EQ("size=12&xml=<AreaInfos/>", std::string(out.getBody(), out.getBodyLength()));
}

TEST(CuArea, PathPlanPoints)
{
    CFLCUModifyPathPlanRequest p;
    strcpy(p.id, "r1");
    p.start.logi = 69;
    p.start.lati = -1;
    p.start.longitude = 116.25;
    PathPoint last;
    last.latitude = 1.5;
    p.passPoints[4] = last;
    p.nopassPoints[4].latitude = -2.75;
    std::string b = bodyOfFresh(p);
    EXPECT_EQ(0u, b.find("id=r1&phoneNum=&msgTime=0&msgType=&smsContext=&stLogi=69&stLati=4294967295&stLongitude=116."
                         "250000&stLatitude=0.000000"
                         "&flag=0&navigationType=&address=&navigationMode=&passLogi=0&"));
    const std::string tail = "nopassLogi=0&nopassLati=0&nopassLongitude=0.000000&nopassLatitude=-2.750000";
    EXPECT_EQ(b.size() - tail.size(), b.rfind(tail));
    EXPECT_EQ(53u, cutest::pairs(b).size());

    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::request("cuModifyPathPlan", b), rc);
    ASSERT_TRUE(m);
    auto* in = static_cast<CFLCUModifyPathPlanRequest*>(m);
    EXPECT_STREQ("r1", in->id);
    EXPECT_EQ(69, in->start.logi);
    EXPECT_EQ(-1, in->start.lati);
    EXPECT_DOUBLE_EQ(116.25, in->start.longitude);
    EXPECT_DOUBLE_EQ(1.5, in->passPoints[4].latitude);
    EXPECT_DOUBLE_EQ(-2.75, in->nopassPoints[4].latitude);
    m->release();

    // Six sets of pass points: the sixth is ignored; 300 reads as 44.
    std::string six;
    for (int i = 1; i <= 6; ++i)
        six += "passLogi=" + std::to_string(i == 2 ? 300 : i) + "&passLati=0&passLongitude=" + std::to_string(i) +
               "&passLatitude=0&";
    six += "flag=3";
    m = cutest::receive(cutest::request("cuModifyPathPlan", six), rc);
    ASSERT_TRUE(m);
    in = static_cast<CFLCUModifyPathPlanRequest*>(m);
    EXPECT_EQ(1, in->passPoints[0].logi);
    EXPECT_EQ(44, in->passPoints[1].logi);
    EXPECT_DOUBLE_EQ(5.0, in->passPoints[4].longitude);
    EXPECT_EQ(3u, in->flag);
    m->release();

    // A text cut to its width keeps no blank at its end.
    m = cutest::receive(cutest::request("cuModifyPathPlan", "id=" + std::string(62, 'i') + " \n tail&address=a"), rc);
    ASSERT_TRUE(m);
    in = static_cast<CFLCUModifyPathPlanRequest*>(m);
    EXPECT_EQ(std::string(62, 'i'), in->id);
    EXPECT_STREQ("a", in->address);
    m->release();
}

TEST(CuStoredData, SaveDataBody)
{
    CFLCUSaveDataRequest r;
    r.clientid = 7;
    strcpy(r.filename, "favorite.xml");
    r.setData("abcdefghijkl", 12);
    ASSERT_EQ(0, r.buildBody());
    const std::string want = "clientid=7&filename=favorite.xml&tvwallId=0&taskId=0&count=12&desc=&type=0&data="
                             "abcdefghijkl&devId=&remaintime=0";
    EXPECT_EQ(want, std::string(r.getBody(), r.getBodyLength()));

    std::string t =
        "clientid=3&filename=f&tvwallId=1&taskId=2&count=99&desc=d&type=1&data=abcdefghijkl&devId=dv&remaintime=8";
    CFLCUSaveDataRequest in;
    ASSERT_EQ(0, in.parseBody(&t[0], (int)t.size()));
    EXPECT_EQ(99u, in.getCount());
    EXPECT_STREQ("abcdefghijkl", in.getData());
    EXPECT_STREQ("dv", in.devId);
    EXPECT_EQ(8u, in.remaintime);
    EXPECT_EQ('\0', t[10]); // the caller's text is cut at its separators

    // Data holding '&' is sent unchanged and read back whole by its count.
    CFLCUSaveDataRequest amp;
    amp.remaintime = 5;
    amp.setData("x&y&z", 5);
    ASSERT_EQ(0, amp.buildBody());
    std::string body(amp.getBody(), amp.getBodyLength());
    EXPECT_NE(std::string::npos, body.find("data=x&y&z&devId="));
    CFLCUSaveDataRequest back;
    ASSERT_EQ(0, back.parseBody(&body[0], (int)body.size()));
    EXPECT_STREQ("x&y&z", back.getData());
    EXPECT_EQ(5u, back.remaintime);

    CFLCUSaveDataRequest bad;
    strcpy(bad.filename, "a&type=1");
    EXPECT_EQ(-1, bad.buildBody());
    EXPECT_EQ(-1, bad.parseBody(nullptr, 4));
}

TEST(CuStoredData, SavedDataIsTakenByItsCount)
{
    std::string wide;
    for (int i = 0; i < 85; ++i)
        wide += "\xe6\xb5\x8b"; // 255 bytes
    struct Case {
        std::string body;
        std::string data;
        std::string devId;
        uint32_t remaintime;
    } cases[] = {
        // '&', '=' and a line break inside the counted bytes.
        {"clientid=3&filename=task.xml&tvwallId=0&taskId=0&count=9&desc=&type=0&data=x&y=z\r\n&w&devId=dv&remaintime=8",
         "x&y=z\r\n&w", "dv", 8},
        // The data last, running to the end.
        {"count=3&data=a&b", "a&b", "", 0},
        {"count=0&data=&devId=dv&remaintime=2", "", "dv", 2},
        {"count=258&data=&" + wide + "&<&devId=cn&remaintime=1", "&" + wide + "&<", "cn", 1},
        // A count that does not fit the text, or is not followed by '&', reads up to the next '&'.
        {"count=99&data=abcdefghijkl&devId=dv&remaintime=8", "abcdefghijkl", "dv", 8},
        {"count=4294967295&data=abc&def&devId=dv", "abc", "dv", 0},
        {"count=3&data=abcdef&devId=dv&remaintime=8", "abcdef", "dv", 8},
        // No count before the data.
        {"data=a&b&count=3&devId=dv", "a", "dv", 0},
    };
    for (Case& c : cases) {
        CFLCUSaveDataRequest r;
        std::string text = c.body;
        ASSERT_EQ(0, r.parseBody(&text[0], (int)text.size())) << c.body;
        ASSERT_NE(nullptr, r.getData()) << c.body;
        EXPECT_EQ(c.data, std::string(r.getData())) << c.body;
        EXPECT_EQ(c.devId, std::string(r.devId)) << c.body;
        EXPECT_EQ(c.remaintime, r.remaintime) << c.body;
    }

    // A task file with '&', '<' and Chinese text comes back byte for byte.
    const std::string file = "<?xml version=\"1.0\"?>\n<Tasks><Task name=\"\xe5\xa4\xa7\xe9\x97\xa8 &amp; "
                             "yard\" text=\"a &lt; b&apos;s\"/></Tasks>\n";
    CFLCUSaveDataRequest save;
    strcpy(save.filename, "task.xml");
    save.setData(file.data(), uint32_t(file.size()));
    ASSERT_EQ(0, save.buildBody());
    std::string sent(save.getBody(), save.getBodyLength());
    CFLCUSaveDataRequest stored;
    ASSERT_EQ(0, stored.parseBody(&sent[0], (int)sent.size()));
    EXPECT_STREQ("task.xml", stored.filename);
    EXPECT_EQ(file.size(), stored.getCount());
    EXPECT_EQ(file, std::string(stored.getData()));
}

TEST(CuStoredData, LoadRequestAndOperationLog)
{
    CFLCULoadDataRequest load;
    load.clientid = 12;
    memset(load.filename, 'f', sizeof load.filename - 1);
    EXPECT_EQ("clientid=12&filename=" + std::string(255, 'f'), bodyOfFresh(load));
    CFLCUOperateLogRequest log;
    log.userId = 1;
    strcpy(log.message, "opened");
    std::string first = bodyOfFresh(log);
    EXPECT_EQ("userId=1&type=0&channelno=0&cameraid=&message=opened", first);
    EXPECT_EQ(first, bodyOfFresh(log));
}
