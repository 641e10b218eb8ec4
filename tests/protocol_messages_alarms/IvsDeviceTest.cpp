// Intelligent-video, environment, device status and grant messages: the
// alarm body with its Base64 data, the headed picture and the picture with
// a length trailer (also as bodies of 8192 bytes or more through the receive
// assembler), the environment list, the grant's channel texts and answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../protocol_messages/CuTestUtil.h"
#include "CuLargeText.h"
#include "protocol/CFLStreamAssembler.h"
#include "protocol/CFLStreamOwner.h"
#include "protocol/messages/CFLCUDeviceGrant.h"
#include "protocol/messages/CFLCUDeviceStatus.h"
#include "protocol/messages/CFLCUEnvQuery.h"
#include "protocol/messages/CFLCUEnvReport.h"
#include "protocol/messages/CFLCUGetDeviceInfo.h"
#include "protocol/messages/CFLGetIvsAlarmPic.h"
#include "protocol/messages/CFLIvsAlarm.h"
#include "protocol/messages/CFLIvsAlarmPic.h"

using cutest::bodyOfFresh;

namespace {

std::string pictureBytes(size_t n)
{
    std::string p(n, '\0');
    for (size_t i = 0; i < n; ++i)
        p[i] = (char)(i * 7 + 1);
    return p;
}

// Takes the pictures that the assembler hands over, read by their classes.
struct PictureOwner : CFLStreamOwner {
    std::vector<std::string> pictures;
    std::vector<std::string> extras;
    std::vector<std::string> ids;
    int small = 0;
    int onMessage(intptr_t, intptr_t, CFLMessage*) override
    {
        ++small;
        return 0;
    }
    int onLargeMessage(intptr_t, intptr_t, CFLMessage* m, const char* body) override
    {
        int n = m->http().contentLength();
        if (auto* pic = dynamic_cast<CFLIvsAlarmPicRequest*>(m)) {
            EXPECT_EQ(0, pic->parseBody(body, n));
            pictures.emplace_back(pic->picture(), (size_t)pic->pictureLen);
            ids.push_back(pic->id);
        } else if (auto* got = dynamic_cast<CFLGetIvsAlarmPicResponse*>(m)) {
            EXPECT_EQ(0, got->parseBody(body, n));
            pictures.emplace_back(got->picture(), (size_t)got->pictureLen);
            extras.emplace_back(got->extra(), (size_t)got->extraLen);
        } else {
            ADD_FAILURE() << "large message of another class";
        }
        return 0;
    }
    int onError(intptr_t, intptr_t, int) override { return 0; }
};

} // namespace

TEST(CuIvs, AlarmBodyWithBase64Data)
{
    CFLIvsAlarmRequest a;
    a.type = 5;
    a.channelno = 2;
    strcpy(a.id, "dev9");
    a.alarmSeq = 11;
    strcpy(a.url, "rtsp://h/p");
    a.setData("abc", 3);
    EXPECT_EQ(4u, a.getCount());
    ASSERT_EQ(0, a.buildBody());
    const std::string want = "type=5&status=0&channelno=2&alarmLevel=0&alarmTime=0&devtype=0&id=dev9&alarmSeq=11&url="
                             "rtsp://h/p&count=4&data=YWJj";
    EXPECT_EQ(want, std::string(a.getBody(), a.getBodyLength()));

    CFLIvsAlarmRequest in;
    ASSERT_EQ(0, in.parseBody(want.c_str(), (int)want.size()));
    EXPECT_EQ(3u, in.getCount());
    EXPECT_EQ("abc", std::string(in.getData(), 3));
    EXPECT_STREQ("dev9", in.id);
    EXPECT_EQ(11u, in.alarmSeq);

    struct Case {
        const char* name;
        std::string body;
        uint32_t count;
        const char* url;
    };
    const Case cases[] = {
        {"count 0", "type=1&count=0&data=YWJj", 0, ""},
        {"spaces kept in the value", " url = a b &count=4&data=YWJj", 3, " a b "},
        {"data pushed to the twelfth pair",
         "type=1&status=0&channelno=2&alarmLevel=0&alarmTime=0&devtype=0&id=d&alarmSeq=1&url=u&x=1&count=4&data=YWJj",
         0, "u"},
        {"not Base64 length", "count=4&data=YWJ", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLIvsAlarmRequest r;
        ASSERT_EQ(0, r.parseBody(c.body.c_str(), (int)c.body.size()));
        EXPECT_EQ(c.count, r.getCount());
        EXPECT_STREQ(c.url, r.url);
    }
    CFLIvsAlarmRequest unsafe;
    strcpy(unsafe.url, "http://h/?a=1&count=9");
    EXPECT_EQ(-1, unsafe.buildBody());
    EXPECT_EQ(-1, unsafe.parseBody(nullptr, 3));
}

TEST(CuIvs, HeadedPicture)
{
    std::string pic = pictureBytes(1000);
    std::string body = "A:ch01:3:-7#" + pic;
    CFLIvsAlarmPicRequest r;
    ASSERT_EQ(0, r.parseBody(body.data(), (int)body.size()));
    EXPECT_STREQ("ch01", r.id);
    EXPECT_EQ(3, r.headNumber1);
    EXPECT_EQ(-7, r.headNumber2);
    ASSERT_EQ(1000, r.pictureLen);
    EXPECT_EQ(pic, std::string(r.picture(), 1000));

    CFLIvsAlarmPicRequest noHash;
    EXPECT_EQ(0, noHash.parseBody("A:b:1:2", 7));
    EXPECT_EQ(0, noHash.pictureLen);
    EXPECT_STREQ("", noHash.id);
    CFLIvsAlarmPicRequest twoColons;
    EXPECT_EQ(0, twoColons.parseBody("A:cam:5#xy", 10));
    EXPECT_STREQ("cam", twoColons.id);
    EXPECT_EQ(0, twoColons.headNumber1);
    EXPECT_EQ(2, twoColons.pictureLen);
    EXPECT_EQ(-1, twoColons.parseBody(nullptr, 4));
    EXPECT_EQ(-1, twoColons.parseBody("a#b", -1));
}

TEST(CuIvs, PictureWithLengthTrailer)
{
    std::string pic = pictureBytes(5000);
    std::string extra(20, 'e');
    std::string body = pic + extra + "00005000";
    CFLGetIvsAlarmPicResponse r;
    ASSERT_EQ(0, r.parseBody(body.data(), (int)body.size()));
    EXPECT_EQ(5000, r.pictureLen);
    EXPECT_EQ(20, r.extraLen);
    EXPECT_EQ(pic, std::string(r.picture(), 5000));
    EXPECT_EQ(extra, std::string(r.extra(), 20));

    struct Case {
        std::string body;
        int rc;
    };
    const Case cases[] = {
        {"abc00000000", -2},
        {"abc", -1},
        {"abc00000009", -1}, // more picture than there are bytes
        {"", -1},
    };
    for (const Case& c : cases) {
        CFLGetIvsAlarmPicResponse bad;
        EXPECT_EQ(c.rc, bad.parseBody(c.body.data(), (int)c.body.size())) << c.body;
    }
    EXPECT_EQ(-1, r.parseBody(nullptr, 10));

    CFLGetIvsAlarmPicRequest q;
    strcpy(q.DeviceID, "d");
    memset(q.url, 'u', 200);
    EXPECT_EQ("DeviceID=d&url=" + std::string(123, 'u'), bodyOfFresh(q));
}

TEST(CuIvs, PicturesOfLargeBodiesTravelThroughTheAssembler)
{
    PictureOwner owner;
    CFLStreamAssembler assembler(&owner);
    std::string pic = pictureBytes(20000);
    std::string headed = "x:cam7:1:2#" + pic;
    std::string trailer = pictureBytes(9000) + "tail" + "00009000";
    std::string stream = cutest::request("cuIVSAlarmPic", headed) +
                         cutest::response("cuGetIVSAlarmPic", trailer, "application/octet-stream") +
                         cutest::request("cuIVSAlarmPic", "y:small:0:0#ab");
    // In pieces of odd sizes, as a connection delivers them.
    for (size_t pos = 0; pos < stream.size(); pos += 1371)
        assembler.onData(stream.data() + pos, (int)std::min<size_t>(1371, stream.size() - pos));
    ASSERT_EQ(2u, owner.pictures.size());
    EXPECT_EQ(pic, owner.pictures[0]);
    EXPECT_EQ("cam7", owner.ids[0]);
    EXPECT_EQ(pictureBytes(9000), owner.pictures[1]);
    EXPECT_EQ((std::vector<std::string>{"tail"}), owner.extras);
    EXPECT_EQ(1, owner.small);
}

TEST(CuIvs, EnvironmentReportAndList)
{
    int rc = 0;
    CFLMessage* m =
        cutest::receive(cutest::request("cuEnvReport", "id=e1&devtype=4&subType=5&time=-1&message=door open"), rc);
    ASSERT_TRUE(m);
    auto* rep = static_cast<CFLCUEnvReportRequest*>(m);
    EXPECT_EQ(-1, rep->time);
    EXPECT_STREQ("door open", rep->message);
    m->release();
    CFLCUEnvReportRequest out;
    out.time = -1;
    EXPECT_EQ("id=&devtype=0&subType=0&dataType=0&length=0&time=-1&message=", bodyOfFresh(out));

    struct Case {
        const char* name;
        std::string params;
        int rc;
        size_t records;
    };
    const Case cases[] = {
        {"empty list", "<EnvList/>", 0, 0},
        {"one with empty data",
         "<EnvList><EnvInfo><DataType>1</DataType><DataLen>0</DataLen><Data/></EnvInfo></EnvList>", 0, 1},
        {"many",
         "<EnvList><EnvInfo><DataType>1</DataType><DataLen>2</DataLen><Data>22</Data></EnvInfo>"
         "<EnvInfo><DataType>3</DataType><DataLen>2</DataLen><Data>on</Data></EnvInfo>"
         "<EnvInfo><DataType>-4</DataType><DataLen>1</DataLen><Data>x</Data></EnvInfo></EnvList>",
         0, 3},
        {"no list", "<Other/>", -2, 0},
        {"empty number",
         "<EnvList><EnvInfo><DataType></DataType><DataLen>1</DataLen><Data>x</Data></EnvInfo></EnvList>", -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLCUEnvQueryResponse r;
        std::string body = cutest::largeBody(c.params);
        EXPECT_EQ(c.rc, r.parseBody(body.c_str(), (int)body.size()));
        ASSERT_EQ(c.records, r.envList.size());
        if (c.records == 3) {
            EXPECT_EQ(-4, r.envList[2].DataType);
            EXPECT_STREQ("on", r.envList[1].Data);
        }
    }
}

TEST(CuDevice, GrantChannelTexts)
{
    struct Case {
        std::vector<int> set;
        std::string text;
    };
    const Case cases[] = {{{}, "0"}, {{0, 3}, "1001"}, {{5}, "000001"}, {{2047}, std::string(2047, '0') + "1"}};
    for (const Case& c : cases) {
        CFLCUDeviceGrantRequest g;
        for (int p : c.set)
            g.ptzChannel[p] = 1;
        std::string b = bodyOfFresh(g);
        EXPECT_NE(std::string::npos, b.find("&ptzChannel=" + c.text + "&configRight=0&")) << c.text.size();
        int rc = 0;
        CFLMessage* m = cutest::receive(cutest::request("cuDeviceGrant", b), rc);
        ASSERT_TRUE(m);
        EXPECT_EQ(0, memcmp(g.ptzChannel, static_cast<CFLCUDeviceGrantRequest*>(m)->ptzChannel, 2048));
        m->release();
    }
    CFLCUDeviceGrantRequest g;
    strcpy(g.id, "d1");
    g.alarmChannel[255] = 1;
    g.videoChannel[1] = 1;
    g.diskspace = 7;
    EXPECT_EQ("id=d1&reserved=0&diskspace=7&diskfailed=0&clientid=0&level=0&ptzRight=0&ptzChannel=0&configRight=0&"
              "configChannel=0"
              "&alarmRight=0&alarmChannel=" +
                  std::string(255, '0') + "1&statusRight=0&videoRight=0&videoChannel=01",
              bodyOfFresh(g));

    // Any character other than '0' sets a flag; positions beyond the text keep theirs.
    CFLCUDeviceGrantRequest in;
    in.ptzChannel[1] = 1;
    in.ptzChannel[9] = 1;
    std::string w = cutest::request("cuDeviceGrant", "ptzChannel=10x1&level=300");
    ASSERT_GT(in.decode(w.c_str(), (int)w.size()), 0);
    EXPECT_EQ((std::vector<int>{1, 0, 1, 1, 0}), std::vector<int>(in.ptzChannel, in.ptzChannel + 5));
    EXPECT_EQ(1, in.ptzChannel[9]);
    EXPECT_EQ(44, in.level);
}

TEST(CuDevice, GrantAnswerAndStatus)
{
    const std::string all =
        "<session>9</session><port>70000</port><token>5</token><ip>10.1.1.1</ip><devip>10.2.2.2</devip>";
    int rc = 0;
    CFLMessage* m =
        cutest::receive(cutest::response("cuDeviceGrant", "<body>" + all + "<devport>554</devport></body>"), rc);
    ASSERT_TRUE(m);
    auto* a = static_cast<CFLCUDeviceGrantResponse*>(m);
    EXPECT_EQ(4464, a->port);
    EXPECT_EQ(554u, a->devport);
    EXPECT_STREQ("", a->ip1);
    m->release();
    CFLCUDeviceGrantResponse missing;
    std::string w = cutest::response("cuDeviceGrant", "<body>" + all + "<ip1>x</ip1></body>");
    EXPECT_EQ(-1, missing.decode(w.c_str(), (int)w.size()));
    EXPECT_EQ(9u, missing.session);
    EXPECT_STREQ("10.2.2.2", missing.devip);

    m = cutest::receive(cutest::request("cuDeviceStatus", "status=257&id=dv"), rc);
    ASSERT_TRUE(m);
    EXPECT_EQ(1, static_cast<CFLCUDeviceStatusRequest*>(m)->status);
    m->release();

    CFLCUGetDeviceInfoRequest info;
    memset(info.id, 'i', 300);
    EXPECT_EQ("id=" + std::string(252, 'i'), bodyOfFresh(info));
    CFLCUGetDeviceInfoResponse sized;
    sized.setXml(nullptr, 0);
    ASSERT_EQ(0, sized.buildBody());
    EXPECT_EQ("size=0&xml=", std::string(sized.getBody(), sized.getBodyLength()));
}
