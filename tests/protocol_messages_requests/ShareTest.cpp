// Client-to-client, talk-log and RTSP-address share messages: bodies written
// out by hand, received messages read back, refused values and the
// incomplete-body results of each decode form.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/messages/CFLCUToCU.h"
#include "protocol/messages/CFLCU_VideoShare.h"
#include "protocol/messages/CFLOilFieldInfo.h"
#include "protocol/messages/CFLCU_TalkLog.h"
#include "protocol/messages/CFLShareRtspUrl.h"

namespace {

std::string received(const char* op, const std::string& body, const char* type, bool answer)
{
    if (answer)
        return cutest::response(op, body, type);
    return cutest::request(op, body, type);
}

} // namespace

TEST(Share, RtspUrlRequestBodies)
{
    CFLShareRtspUrlRequest offer;
    offer._operateCode = 1;
    strcpy(offer._fromCameraID, "cam-a");
    strcpy(offer._toCameraID, "cam-b");
    strcpy(offer._rtspUrl, "rtsp://10.0.0.5:554/live/D1$3");
    strcpy(offer._shareCameraID, "D1$1$0$3");
    offer._token = 4000000001u;
    offer._grade = -2;
    offer._sessionId = 17;
    EXPECT_EQ(cutest::request("ShareRtspUrl", "_operateCode=1&_fromCameraID=cam-a&_toCameraID=cam-b&_rtspUrl=rtsp://"
                                              "10.0.0.5:554/live/D1$3&_shareCameraID=D1$1$0$3&_token=4000000001"
                                              "&_grade=-2&_sessionId=17"),
              msgkit::encoded(offer));

    // Every key is written even when empty or 0; the last one has no '&' after it.
    CFLShareRtspUrlRequest empty;
    EXPECT_EQ(cutest::request("ShareRtspUrl", "_operateCode=0&_fromCameraID=&_toCameraID=&_rtspUrl=&_shareCameraID="
                                              "&_token=0&_grade=0&_sessionId=0"),
              msgkit::encoded(empty));

    for (const char* bad : {"a&_grade=9", "&", "a=b\r\n&"}) {
        CFLShareRtspUrlRequest unsafe;
        strcpy(unsafe._fromCameraID, bad);
        unsafe.setServer("127.0.0.1", 9000);
        EXPECT_EQ(-1, unsafe.encode()) << bad;
    }
}

TEST(Share, RtspUrlReadBack)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(received("ShareRtspUrl",
                                             "_operateCode=2&_fromCameraID=x&_toCameraID=y&_rtspUrl="
                                             "rtsp://h/s&_shareCameraID=z&_token=4294967295&_grade=5"
                                             "&_sessionId=3000000000",
                                             "application/octet-stream", false),
                                    rc);
    ASSERT_NE(nullptr, m);
    EXPECT_GT(rc, 0);
    CFLShareRtspUrlRequest* r = dynamic_cast<CFLShareRtspUrlRequest*>(m);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(2, r->_operateCode);
    EXPECT_STREQ("x", r->_fromCameraID);
    EXPECT_STREQ("y", r->_toCameraID);
    EXPECT_STREQ("rtsp://h/s", r->_rtspUrl);
    EXPECT_STREQ("z", r->_shareCameraID);
    EXPECT_EQ(4294967295u, r->_token);
    EXPECT_EQ(5, r->_grade);
    EXPECT_EQ(3000000000u, r->_sessionId);
    m->release();

    // The answer: the four keys in their order, content type 5.
    CFLShareRtspUrlResponse a;
    a._operateCode = 1;
    a._sessionId = 12;
    strcpy(a._fromCameraID, "f");
    const std::string body = "_fromCameraID=f&_toCameraID=&_sessionId=12&_operateCode=1";
    EXPECT_EQ(cutest::response("ShareRtspUrl", body, "application/octet-stream"), msgkit::encoded(a));

    m = cutest::receive(cutest::response("ShareRtspUrl", "_fromCameraID=p&_toCameraID=q&_sessionId=8&_operateCode=2",
                                         "application/octet-stream"),
                        rc);
    ASSERT_NE(nullptr, m);
    CFLShareRtspUrlResponse* back = dynamic_cast<CFLShareRtspUrlResponse*>(m);
    ASSERT_NE(nullptr, back);
    EXPECT_STREQ("p", back->_fromCameraID);
    EXPECT_STREQ("q", back->_toCameraID);
    EXPECT_EQ(8u, back->_sessionId);
    EXPECT_EQ(2, back->_operateCode);
    m->release();

    // A short body: -1 in both directions.
    CFLShareRtspUrlRequest shortReq;
    std::string cut = cutest::request("ShareRtspUrl", "_operateCode=1", "application/octet-stream", 100);
    EXPECT_EQ(-1, shortReq.decode(cut.data(), int(cut.size())));
    CFLShareRtspUrlResponse shortAns;
    cut = cutest::response("ShareRtspUrl", "_operateCode=1", "application/octet-stream", 100);
    EXPECT_EQ(-1, shortAns.decode(cut.data(), int(cut.size())));
}

TEST(Share, RtspAddressWithItsQueryIsReadWhole)
{
    // The writer lets '=' through in the address: the reader gives it back whole.
    const struct {
        const char* op;
        const char* url;
    } cases[] = {{"ShareRtspUrl", "rtsp://h/1?a=b"},
                 {"ShareRtspUrl", "rtsp://h/1?a=b=c&"},
                 {"ShareRtspUrl", "rtsp://h/live"},
                 {"CU_VideoShare", "rtsp://h/2?token=x=y"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::string url = c.url;
        const bool cutAtAmp = !url.empty() && url.back() == '&';
        if (cutAtAmp)
            url.pop_back();
        const std::string body = "_operateCode=1&_fromCameraID=f&_toCameraID=t&_rtspUrl=" + url +
                                 "&_shareCameraID=s" + (strcmp(c.op, "ShareRtspUrl") == 0 ? "&_token=7" : "");
        int rc = 0;
        CFLMessage* m = cutest::receive(received(c.op, body, "application/octet-stream", false), rc);
        ASSERT_NE(nullptr, m);
        EXPECT_GT(rc, 0);
        const char* got = nullptr;
        const char* share = nullptr;
        if (auto* r = dynamic_cast<CFLShareRtspUrlRequest*>(m)) {
            got = r->_rtspUrl;
            share = r->_shareCameraID;
            EXPECT_EQ(7u, r->_token);
        } else if (auto* v = dynamic_cast<CFLCU_VideoShareRequest*>(m)) {
            got = v->_rtspUrl;
            share = v->_shareCameraID;
        }
        ASSERT_NE(nullptr, got);
        EXPECT_EQ(url, got);
        EXPECT_STREQ("s", share);
        m->release();
    }
}

TEST(Share, VideoShareAndOilFieldBodies)
{
    CFLCU_VideoShareRequest offer;
    offer._operateCode = -1;
    strcpy(offer._fromCameraID, "a");
    strcpy(offer._rtspUrl, "rtsp://h/1?x=1");
    EXPECT_EQ(cutest::request("CU_VideoShare",
                              "_operateCode=-1&_fromCameraID=a&_toCameraID=&_rtspUrl=rtsp://h/1?x=1&_shareCameraID="),
              msgkit::encoded(offer));
    CFLCU_VideoShareResponse answer;
    strcpy(answer._toCameraID, "b");
    EXPECT_EQ(cutest::response("CU_VideoShare", "_fromCameraID=&_toCameraID=b", "application/octet-stream"),
              msgkit::encoded(answer));
    CFLOilFieldInfoRequest oil;
    strcpy(oil._oilCode, "OF-7");
    strcpy(oil._ip, "10.1.2.3");
    EXPECT_EQ(cutest::request("OilFieldInfoRequest", "_oilCode=OF-7&_ip=10.1.2.3"), msgkit::encoded(oil));
    // A value that would change the body is refused.
    CFLOilFieldInfoRequest bad;
    strcpy(bad._ip, "1&_oilCode=x");
    EXPECT_EQ(-1, msgkit::encodeTo(bad));

    int rc = 0;
    CFLMessage* m = cutest::receive(received("OilFieldInfoRequest", "_ip=h&_oilCode=c", "application/octet-stream",
                                             false),
                                    rc);
    ASSERT_NE(nullptr, m);
    auto* back = dynamic_cast<CFLOilFieldInfoRequest*>(m);
    ASSERT_NE(nullptr, back);
    EXPECT_STREQ("c", back->_oilCode);
    EXPECT_STREQ("h", back->_ip);
    m->release();
    // Short bodies: -1 for the requests and the header-only answer.
    const struct {
        const char* op;
        bool answer;
    } shorts[] = {{"CU_VideoShare", false}, {"CU_VideoShare", true}, {"OilFieldInfoRequest", false},
                  {"OilFieldInfoRequest", true}};
    for (const auto& c : shorts) {
        const std::string cut = c.answer ? cutest::response(c.op, "_ip=1", "application/octet-stream", 100)
                                         : cutest::request(c.op, "_ip=1", "application/octet-stream", 100);
        rc = 0;
        CFLMessage* r = cutest::receive(cut, rc);
        EXPECT_EQ(-1, rc) << c.op << c.answer;
        if (r)
            r->release();
    }
}

TEST(Share, TalkLogBodyIsTheSendersText)
{
    const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TalkLog _talktype=\"2\" />\n";
    CFLCU_TalkLogRequest log;
    log.setText(doc);
    EXPECT_EQ(cutest::request("CU_TalkLog", doc, nullptr), msgkit::encoded(log));

    // 8192 bytes or more: sent without body.
    CFLCU_TalkLogRequest big;
    big.setText(std::string(8192, 'x'));
    EXPECT_EQ(cutest::request("CU_TalkLog", "", nullptr), msgkit::encoded(big));
    CFLCU_TalkLogRequest justFits;
    justFits.setText(std::string(8191, 'y'));
    EXPECT_EQ(cutest::request("CU_TalkLog", std::string(8191, 'y'), nullptr), msgkit::encoded(justFits));

    CFLCU_TalkLogResponse answer;
    EXPECT_EQ(cutest::response("CU_TalkLog", "", nullptr), msgkit::encoded(answer));
    CFLCU_TalkLogRequest shortLog;
    std::string cut = cutest::request("CU_TalkLog", "<T", nullptr, 50);
    EXPECT_EQ(-1, shortLog.decode(cut.data(), int(cut.size())));
}

TEST(Share, ClientToClientBody)
{
    CFLCUToCURequest m;
    strcpy(m.from, "alice");
    strcpy(m.to, "bob");
    m.grade = 3;
    m.setName("Chat");
    m.set("text", "hi <all> & bye");
    m.set("grade", "9"); // the field's grade takes its place
    const std::string body = "<?xml version=\"1.0\"?>\n<Chat>\n\t<from>alice</from>\n\t<grade>3</grade>\n"
                             "\t<text>hi &lt;all&gt; &amp; bye</text>\n\t<to>bob</to>\n</Chat>\n";
    EXPECT_EQ(cutest::request("CU_CUToCU", body, "text/xml"), msgkit::encoded(m));

    // No name: no body.
    CFLCUToCURequest unnamed;
    EXPECT_EQ(cutest::request("CU_CUToCU", "", "text/xml"), msgkit::encoded(unnamed));

    // Keys and names are element names; anything else is refused.
    for (const char* key : {"a b", "", "1st", "x<y", "k=v"}) {
        CFLCUToCURequest bad;
        bad.setName("Chat");
        bad.set(key, "v");
        msgkit::encoded(bad, -1);
    }
    CFLCUToCURequest badName;
    badName.setName("Chat/x");
    msgkit::encoded(badName, -1);

    CFLCUToCUResponse a;
    strcpy(a.from, "bob");
    strcpy(a.to, "alice");
    a.setName("Ack");
    a.set("ok", "1");
    const std::string answerBody =
        "<?xml version=\"1.0\"?>\n<Ack>\n\t<from>bob</from>\n\t<ok>1</ok>\n\t<to>alice</to>\n</Ack>\n";
    EXPECT_EQ(cutest::response("CU_CUToCU", answerBody, "text/xml"), msgkit::encoded(a));
}

TEST(Share, ClientToClientReadBack)
{
    const std::string doc = "<?xml version=\"1.0\"?>\n<Call>\n\t<from>u7</from>\n\t<grade>-4</grade>\n\t<room>12</room>"
                            "\n\t<to>u9</to>\n</Call>\n";
    for (bool answer : {false, true}) {
        int rc = 0;
        CFLMessage* m = cutest::receive(received("CU_CUToCU", doc, "text/xml", answer), rc);
        ASSERT_NE(nullptr, m);
        EXPECT_GT(rc, 0);
        std::map<std::string, std::string> pairs;
        if (answer) {
            CFLCUToCUResponse* r = dynamic_cast<CFLCUToCUResponse*>(m);
            ASSERT_NE(nullptr, r);
            EXPECT_STREQ("u7", r->from);
            EXPECT_STREQ("u9", r->to);
            EXPECT_STREQ("Call", r->getName());
            r->getAll(pairs);
        } else {
            CFLCUToCURequest* r = dynamic_cast<CFLCUToCURequest*>(m);
            ASSERT_NE(nullptr, r);
            EXPECT_STREQ("u7", r->from);
            EXPECT_STREQ("u9", r->to);
            EXPECT_EQ(-4, r->grade);
            EXPECT_STREQ("Call", r->getName());
            r->getAll(pairs);
        }
        EXPECT_EQ((std::map<std::string, std::string>{{"from", "u7"}, {"grade", "-4"}, {"room", "12"}, {"to", "u9"}}),
                  pairs);
        m->release();
    }

    // Incomplete bodies: the request fails, the answer waits for the rest.
    CFLCUToCURequest req;
    std::string cut = cutest::request("CU_CUToCU", doc.substr(0, 20), "text/xml", 100);
    EXPECT_EQ(-1, req.decode(cut.data(), int(cut.size())));
    CFLCUToCUResponse ans;
    cut = cutest::response("CU_CUToCU", doc.substr(0, 20), "text/xml", 100);
    EXPECT_EQ(-2, ans.decode(cut.data(), int(cut.size())));

    // Not XML: no name, no pairs, nothing crashes.
    int rc = 0;
    CFLMessage* junk = cutest::receive(cutest::request("CU_CUToCU", "<<&&", "text/xml"), rc);
    ASSERT_NE(nullptr, junk);
    CFLCUToCURequest* j = dynamic_cast<CFLCUToCURequest*>(junk);
    ASSERT_NE(nullptr, j);
    EXPECT_STREQ("", j->getName());
    EXPECT_STREQ("", j->from);
    junk->release();
}
