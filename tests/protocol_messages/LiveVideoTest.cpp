// Live video, talk and snapshot messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CuTestUtil.h"
#include "protocol/messages/CFLCUGetDeviceStreamType.h"
#include "protocol/messages/CFLCUSit.h"
#include "protocol/messages/CFLCUSnap.h"
#include "protocol/messages/CFLCUSnapBak.h"
#include "protocol/messages/CFLCUStartTalk.h"
#include "protocol/messages/CFLCUUploadMonitor.h"
#include "protocol/messages/CFLCUVideo.h"

namespace {

const char* const kVideoElements[] = {"ip",       "port",         "rate",     "type",     "stum",
                                      "protocol", "stumport",     "session",  "token",    "url",
                                      "model",    "manufacturer", "username", "password", "trackID"};

std::string videoAnswer(const char* skip, const char* portText = "40000")
{
    std::string b = "<body>";
    for (const char* e : kVideoElements) {
        if (skip && strcmp(e, skip) == 0)
            continue;
        std::string v = strcmp(e, "port") == 0 ? portText : strcmp(e, "url") == 0 ? "rtsp://10.0.0.9:554/live" : "7";
        b += std::string("<") + e + ">" + v + "</" + e + ">";
    }
    return b + "</body>";
}

} // namespace

TEST(CuLiveVideo, RequestVideoBodies)
{
    CFLCUVideoRequest fresh;
    ASSERT_EQ(0, fresh.encode());
    EXPECT_EQ("cameraid=&type=0&mobile=0&planId=0&_trackID=701&streamtype=0", cutest::bodyOf(cutest::wire(fresh)));

    CFLCUVideoRequest req;
    strcpy(req.cameraid, "dev01$2");
    req.type = 1;
    req.planId = 4294967296ull;
    req.streamtype = 1;
    strcpy(req.msg1, "abc");
    ASSERT_EQ(0, req.encode());
    std::string w = cutest::wire(req);
    EXPECT_EQ("cameraid=dev01$2&type=1&mobile=0&planId=4294967296&_trackID=701&streamtype=1&msg1=abc",
              cutest::bodyOf(w));

    // msg1 reaches the pair width: 186 characters go on the wire.
    CFLCUVideoRequest wide;
    memset(wide.msg1, 'm', 500);
    ASSERT_EQ(0, wide.encode());
    std::string body = cutest::bodyOf(cutest::wire(wide));
    EXPECT_EQ("msg1=" + std::string(186, 'm'), body.substr(body.find("msg1=")));
    // Reading width 128 keeps 122 characters.
    CFLCUVideoRequest in;
    std::string bytes = cutest::request("cuRequestVideo", "type=2&msg1=" + std::string(300, 'n'));
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_EQ(122u, strlen(in.msg1));
    EXPECT_EQ(701u, in._trackID);
}

TEST(CuLiveVideo, RequestVideoAnswerReading)
{
    std::string bytes = cutest::response("cuRequestVideo", videoAnswer("trackID"));
    CFLCUVideoResponse in;
    in.trackID = 55;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_EQ(40000, in.port);
    EXPECT_EQ(7u, in.session);
    EXPECT_STREQ("rtsp://10.0.0.9:554/live", in.url);
    EXPECT_EQ(55u, in.trackID);

    std::string noStum = cutest::response("cuRequestVideo", videoAnswer("stum"));
    CFLCUVideoResponse partial;
    EXPECT_EQ(-1, partial.decode(noStum.c_str(), (int)noStum.size()));
    EXPECT_EQ(40000, partial.port);
    EXPECT_EQ(7, partial.type);
    EXPECT_EQ(7, partial.rate);
    EXPECT_EQ(0u, partial.protocol);
    EXPECT_STREQ("", partial.ip);

    std::string wide = cutest::response("cuRequestVideo", videoAnswer(nullptr, "70000"));
    CFLCUVideoResponse low;
    ASSERT_EQ((int)wide.size(), low.decode(wide.c_str(), (int)wide.size()));
    EXPECT_EQ(4464, low.port);
}

TEST(CuLiveVideo, TalkAnswerDefaultsAndRequiredElements)
{
    std::string bytes = cutest::response(
        "cuStartTalk", "<body><token>1</token><autiotype>2</autiotype><session>3</session><url>u</url></body>");
    CFLCUStartTalkResponse in;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_EQ(8u, in.audiobit);
    EXPECT_EQ(8000u, in.auSampleRate);
    EXPECT_EQ(3u, in.session);
    std::string noUrl =
        cutest::response("cuStartTalk", "<body><token>1</token><autiotype>2</autiotype><session>3</session></body>");
    CFLCUStartTalkResponse fails;
    EXPECT_EQ(-1, fails.decode(noUrl.c_str(), (int)noUrl.size()));

    CFLCUStartTalkRequest talk;
    strcpy(talk.cameraid, "dev01");
    talk.autiotype = 11;
    talk.type = 2;
    talk.audiobit = 16;
    talk.auSampleRate = 8000;
    talk.channelno = 3;
    ASSERT_EQ(0, talk.encode());
    EXPECT_EQ("cameraid=dev01&autiotype=11&talkMode=0&type=2&audiobit=16&auSampleRate=8000&channelno=3",
              cutest::bodyOf(cutest::wire(talk)));
}

TEST(CuLiveVideo, NarrowNumbersAndHolderAnswer)
{
    CFLCUSitRequest sit;
    sit.pointX = (uint32_t)-1;
    ASSERT_EQ(0, sit.encode());
    EXPECT_EQ(0u, cutest::bodyOf(cutest::wire(sit)).find("clientid=0&pointX=4294967295&"));

    CFLCUSnapRequest snap;
    strcpy(snap.id, "dev01");
    snap.channelno = (uint8_t)300;
    ASSERT_EQ(0, snap.encode());
    EXPECT_EQ("id=dev01&channelno=44", cutest::bodyOf(cutest::wire(snap)));
    std::string bytes = cutest::request("cuSnapPic", "id=dev01&channelno=300");
    CFLCUSnapRequest in;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_EQ(44, in.channelno);

    CFLCUSnapResponse holder;
    strcpy(holder.clientname, "operator");
    holder.level = 5;
    ASSERT_EQ(0, holder.encode());
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <clientname>operator</clientname>\n  "
              "<level>5</level>\n"
              "  <useless></useless>\n</body>\n",
              cutest::bodyOf(cutest::wire(holder)));
    std::string only = cutest::response("cuSnapPic", "<body><useless/></body>");
    CFLCUSitResponse bare;
    ASSERT_EQ((int)only.size(), bare.decode(only.c_str(), (int)only.size()));
    EXPECT_STREQ("", bare.clientname);
    EXPECT_EQ(0, bare.level);
    std::string noUseless = cutest::response("cuSit", "<body><clientname>x</clientname></body>");
    EXPECT_EQ(-1, bare.decode(noUseless.c_str(), (int)noUseless.size()));

    std::string st = cutest::response("cuGetDeviceStreamType", "<body/>");
    CFLCUGetDeviceStreamTypeResponse type;
    EXPECT_EQ(-1, type.decode(st.c_str(), (int)st.size()));
}

TEST(CuLiveVideo, UploadMonitorBody)
{
    CFLCUUploadMonitorRequest req;
    req.id = 3;
    ASSERT_EQ(0, req.buildBody());
    EXPECT_STREQ("id=3&xml=", req.getBody());
    EXPECT_EQ(9u, req.getBodyLength());
    req.setXml("<a b=\"1\">&amp;</a>", 18);
    ASSERT_EQ(0, req.buildBody());
    EXPECT_STREQ("id=3&xml=<a b=\"1\">&amp;</a>", req.getBody());

    CFLCUUploadMonitorRequest in;
    const char text[] = "id=5&xml=a&b=c";
    ASSERT_EQ(0, in.parseBody(text, 14));
    EXPECT_EQ(5u, in.id);
    EXPECT_STREQ("a&b=c", in.getXml());
    EXPECT_EQ(5u, in.getXmlLength());
    ASSERT_EQ(0, in.parseBody("id=7", 4));
    EXPECT_EQ(7u, in.id);
    EXPECT_STREQ("", in.getXml());
    ASSERT_EQ(0, in.parseBody("xml=<x/>", 8));
    EXPECT_EQ(7u, in.id);
    EXPECT_STREQ("<x/>", in.getXml());
    EXPECT_EQ(-1, in.parseBody(nullptr, 4));
}

TEST(CuLiveVideo, SeparateBodyRequestsWaitForShortBodies)
{
    std::string large = cutest::request("cuSnapPicBak", "", "application/octet-stream", 20000);
    CFLCUSnapBakRequest big;
    EXPECT_EQ((int)large.size(), big.decode(large.c_str(), (int)large.size()));
    std::string part = cutest::request("cuSnapPicBak", std::string(60, 'p'), "application/octet-stream", 100);
    CFLCUSnapBakRequest waits;
    EXPECT_EQ(-2, waits.decode(part.c_str(), (int)part.size()));
    std::string whole = cutest::request("cuSnapPicBak", "dev01&2&AAAA");
    EXPECT_EQ((int)whole.size(), waits.decode(whole.c_str(), (int)whole.size()));
    EXPECT_EQ(std::string("dev01&2&AAAA"), std::string(waits.body(), (size_t)waits.bodyLength()));
}
