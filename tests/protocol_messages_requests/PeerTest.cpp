// Messages of the video-device peer registration: the register and heartbeat
// bodies written out by hand, the conditional register keys, the answers
// read back, the matrix control body and the TV-wall configuration body.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUGetTVWallConfig.h"
#include "protocol/messages/CFLHeartBeat.h"
#include "protocol/messages/CFLMatrixControl.h"
#include "protocol/messages/CFLRegisterToBls.h"

namespace {

template <class M>
std::string encoded(M& m)
{
    if (auto* r = dynamic_cast<CFLMessageRequest*>(&m))
        r->setServer("127.0.0.1", 9000);
    m.setSession(1);
    m.setSequence(9);
    m.setUnit(6);
    m.setId(2001);
    EXPECT_EQ(0, m.encode());
    return cutest::wire(m);
}

} // namespace

TEST(Peer, RegisterRequestBytes)
{
    CFLRegisterToBlsRequest r;
    r.type = 6;
    r.id = 2001;
    r.capability = 1000;
    EXPECT_EQ("POST http://127.0.0.1:9000/register HTTP/1.1\r\n"
              "Content-Length: 60\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=register&session=1&sequence=9&unit=VMS&id=2001\r\n\r\n"
              "type=6&id=2001&capability=1000&session=0&path=&sn=&isCloud=0",
              encoded(r));

    // The conditional keys stand between "sn" and "isCloud" when set.
    r.proxyPort = 8000;
    strcpy(r.marryip, "10.1.1.9");
    strcpy(r.tcpAddr, "10.1.1.9:9000");
    r.isCloud = 1;
    EXPECT_EQ("type=6&id=2001&capability=1000&session=0&path=&sn=&proxyPort=8000&marryip=10.1.1.9&"
              "tcpAddr=10.1.1.9:9000&isCloud=1",
              cutest::bodyOf(encoded(r)));
    r.proxyPort = -5; // a negative port is left out like 0
    EXPECT_EQ(std::string::npos, cutest::bodyOf(encoded(r)).find("proxyPort"));

    strcpy(r.sn, "a&b");
    EXPECT_NE(0, r.encode());
}

TEST(Peer, RegisterRequestRead)
{
    std::string body =
        "type=6&id=77&capability=1000&session=0&path=p&sn=s&proxyPort=8000&marryip=" + std::string(100, 'm') +
        "&tcpAddr=" + std::string(1500, 't') + "&isCloud=1";
    std::string bytes = cutest::request("register", body);
    CFLRegisterToBlsRequest in;
    ASSERT_EQ(int(bytes.size()), in.decode(bytes.data(), int(bytes.size())));
    EXPECT_EQ(6u, in.type);
    EXPECT_EQ(77u, in.id);
    EXPECT_EQ(8000, in.proxyPort);
    EXPECT_EQ(std::string(63, 'm'), in.marryip);
    EXPECT_EQ(std::string(1023, 't'), in.tcpAddr);
    EXPECT_EQ(1u, in.isCloud);
}

TEST(Peer, RegisterAnswer)
{
    const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <expires>30</expires>\n"
                            "    <time>1700000000</time>\n    <id>2001</id>\n</body>\n";
    std::string bytes = cutest::response("register", doc);
    CFLRegisterToBlsResponse a;
    ASSERT_EQ(int(bytes.size()), a.decode(bytes.data(), int(bytes.size())));
    EXPECT_EQ(30u, a.expires);
    EXPECT_EQ(1700000000u, a.time);
    EXPECT_EQ(2001u, a.id);

    for (const char* bad : {"<body><time>1</time></body>", "<body><expires>30</expires></body>", "expires=30"}) {
        std::string b = cutest::response("register", bad);
        CFLRegisterToBlsResponse r;
        EXPECT_EQ(-1, r.decode(b.data(), int(b.size()))) << bad;
    }
    std::string noId = cutest::response("register", "<body><expires>9</expires><time>2</time></body>");
    CFLRegisterToBlsResponse r;
    EXPECT_LT(0, r.decode(noId.data(), int(noId.size())));
    EXPECT_EQ(9u, r.expires);
}

TEST(Peer, HeartbeatBytes)
{
    CFLHeartBeatRequest h;
    EXPECT_EQ("POST http://127.0.0.1:9000/heartbeat HTTP/1.1\r\n"
              "Content-Length: 40\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=heartbeat&session=1&sequence=9&unit=VMS&id=2001\r\n\r\n"
              "expires=0&capability=0&session=0&count=0",
              encoded(h));

    std::string ok = cutest::response("heartbeat", "<body><expires>30</expires><time>5</time></body>");
    CFLHeartBeatResponse a;
    ASSERT_LT(0, a.decode(ok.data(), int(ok.size())));
    EXPECT_EQ(30u, a.expires);
    EXPECT_EQ(5u, a.time);
    std::string bad = cutest::response("heartbeat", "<body><expires>30</expires></body>");
    CFLHeartBeatResponse b;
    EXPECT_EQ(-1, b.decode(bad.data(), int(bad.size())));
}

TEST(Peer, MatrixControlBody)
{
    CFLMatrixControlRequest fresh;
    ASSERT_EQ(0, fresh.buildBody());
    const std::string expect =
        "clientid=0&matrixId=&type=0&tvIndex=0&subTvIndex=0&splitNum=0&left=0.000000&top=0.000000&"
        "width=0.000000&height=0.000000&tvType=0&task=&screenId=0&tvWallDBId=0&zoder=0";
    EXPECT_EQ(expect, fresh.getBody());
    EXPECT_EQ(expect.size(), fresh.getBodyLength());
    EXPECT_EQ(int(expect.size()), fresh.http().contentLength());

    CFLMatrixControlRequest req;
    req.left = 0.5f;
    req.setTask("w1,w2", 5);
    ASSERT_EQ(0, req.buildBody());
    std::string body = req.getBody();
    EXPECT_NE(std::string::npos, body.find("&left=0.500000&"));
    EXPECT_NE(std::string::npos, body.find("&task=w1,w2&screenId=0&"));

    // Keys trimmed; the task cannot hold '&', as pairs follow it.
    std::string text = "clientid=9& matrixId =" + std::string(70, 'm') +
                       "&type=3&tvIndex=4&subTvIndex=5&splitNum=16&left=0.25&top=0.5&width=0.125&height=1&tvType=2"
                       "&task=a&b&screenId=7&tvWallDBId=8&zoder=1";
    CFLMatrixControlRequest in;
    ASSERT_EQ(0, in.parseBody(text.c_str(), uint32_t(text.size())));
    EXPECT_EQ(9u, in.clientid);
    EXPECT_EQ(std::string(63, 'm'), in.matrixId);
    EXPECT_EQ(3u, in.type);
    EXPECT_EQ(4u, in.tvIndex);
    EXPECT_EQ(5u, in.subTvIndex);
    EXPECT_EQ(16u, in.splitNum);
    EXPECT_FLOAT_EQ(0.25f, in.left);
    EXPECT_FLOAT_EQ(0.5f, in.top);
    EXPECT_FLOAT_EQ(0.125f, in.width);
    EXPECT_FLOAT_EQ(1.0f, in.height);
    EXPECT_EQ(2u, in.tvType);
    EXPECT_EQ(7u, in.screenId);
    EXPECT_EQ(8u, in.tvWallDBId);
    EXPECT_EQ(1u, in.zoder);
    EXPECT_STREQ("a", in.getTask());
    EXPECT_EQ(1u, in.getTaskLength());
    EXPECT_EQ(-1, in.parseBody(nullptr, 4));

    // Only keys are trimmed: values, the task's too, keep their blanks.
    const std::string blanks = " matrixId = m1 &task= w1 ,w2 \t& zoder = 3";
    CFLMatrixControlRequest kept;
    ASSERT_EQ(0, kept.parseBody(blanks.c_str(), uint32_t(blanks.size())));
    EXPECT_STREQ(" m1 ", kept.matrixId);
    EXPECT_STREQ(" w1 ,w2 \t", kept.getTask());
    EXPECT_EQ(9u, kept.getTaskLength());
    EXPECT_EQ(3u, kept.zoder);

    // A body still arriving waits; the answer carries "session".
    std::string partial = cutest::request("controlMatrix", std::string(40, 'x'), "application/octet-stream", 100);
    CFLMatrixControlRequest wait;
    EXPECT_EQ(-2, wait.decode(partial.data(), int(partial.size())));
    CFLMatrixControlResponse answer;
    std::string out = encoded(answer);
    EXPECT_NE(std::string::npos, cutest::bodyOf(out).find("<session>0</session>"));
}

TEST(Peer, TvWallConfigBody)
{
    CFLCUGetTVWallConfigRequest req;
    req.parm1 = 3;
    strcpy(req.strmsg1, "2001,");
    req.setData("<Wall id=\"1\"/>&x", 16);
    ASSERT_EQ(0, req.buildBody());
    EXPECT_STREQ("parm1=3&strmsg1=2001,&count=16&data=<Wall id=\"1\"/>&x", req.getBody());

    // The fourth piece runs to the end of the text: the data may hold '&'.
    std::string text = "parm1=12&strmsg1=abc&count=9&data=a&b=c&d=e";
    CFLCUGetTVWallConfigRequest in;
    ASSERT_EQ(0, in.parseBody(text.c_str(), int(text.size())));
    EXPECT_EQ(12u, in.parm1);
    EXPECT_STREQ("abc", in.strmsg1);
    EXPECT_EQ(9u, in.getCount());
    EXPECT_STREQ("a&b=c&d=e", in.getData());
    EXPECT_EQ(text, std::string(in.getBody(), in.getBodyLength()));
    EXPECT_EQ(-1, in.parseBody(nullptr, 3));

    CFLCUGetTVWallConfigResponse answer;
    answer.parm1 = 12;
    strcpy(answer.strmsg1, "2001,");
    std::string body = cutest::bodyOf(encoded(answer));
    EXPECT_NE(std::string::npos, body.find("<parm1>12</parm1>"));
    EXPECT_NE(std::string::npos, body.find("<strmsg1>2001,</strmsg1>"));
    std::string noMsg = cutest::response("getTVWallConfigInfo", "<body><parm1>1</parm1></body>");
    CFLCUGetTVWallConfigResponse r;
    EXPECT_EQ(-1, r.decode(noMsg.data(), int(noMsg.size())));
}

TEST(Peer, FactoryMakesTheClasses)
{
    std::string bytes = cutest::request("controlMatrix", "clientid=1&task=t&zoder=0");
    int consumed = 0;
    CFLMessage* m = CFLMessage::createFromBuffer(bytes.data(), int(bytes.size()), consumed);
    EXPECT_NE(nullptr, dynamic_cast<CFLMatrixControlRequest*>(m));
    if (m)
        m->release();
    std::string reg = cutest::response("register", "<body><expires>30</expires><time>1</time></body>");
    m = CFLMessage::createFromBuffer(reg.data(), int(reg.size()), consumed);
    EXPECT_NE(nullptr, dynamic_cast<CFLRegisterToBlsResponse*>(m));
    if (m)
        m->release();
}
