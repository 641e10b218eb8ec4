// Video matrix messages: output flags, the two separate bodies built and read
// by their classes, the session answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CuTestUtil.h"
#include "protocol/messages/CFLCUMatrixClose.h"
#include "protocol/messages/CFLCUMatrixControl.h"
#include "protocol/messages/CFLCUMatrixStart.h"
#include "protocol/messages/CFLCUMatrixStop.h"

TEST(CuMatrix, OutputFlags)
{
    CFLCUMatrixCloseRequest req;
    req.clientid = 2;
    req.output[0] = 1;
    req.output[2] = 1;
    strcpy(req.matrixId, "wall-1");
    ASSERT_EQ(0, req.encode());
    EXPECT_EQ("clientid=2&output=5&matrixId=wall-1", cutest::bodyOf(cutest::wire(req)));

    for (const char* v : {"4294967295", "-1"}) {
        std::string bytes =
            cutest::request("cuCloseMatrix", std::string("output=") + v + "&matrixId=" + std::string(40, 'w'));
        CFLCUMatrixCloseRequest in;
        ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ(1, in.output[i]) << v << " " << i;
        EXPECT_EQ(std::string(31, 'w'), in.matrixId);
    }
}

TEST(CuMatrix, ControlBody)
{
    CFLCUMatrixControlRequest fresh;
    ASSERT_EQ(0, fresh.buildBody());
    const std::string expect =
        "clientid=0&matrixId=&type=0&tvIndex=0&screenId=0&subTvIndex=0&splitNum=0&tvWallDBId=0&left=0.000000&"
        "top=0.000000&width=0.000000&height=0.000000&tvType=0&tvWallVersion=0&task=&zoder=0";
    EXPECT_EQ(expect, fresh.getBody());
    EXPECT_EQ(expect.size(), fresh.getBodyLength());
    EXPECT_EQ((int)expect.size(), fresh.http().contentLength());

    CFLCUMatrixControlRequest req;
    req.clientid = 4001;
    strcpy(req.matrixId, "wall-1");
    req.type = 13;
    req.left = 0.25f;
    req.zoder = 2;
    req.setTask("t1,t2", 5);
    ASSERT_EQ(0, req.buildBody());
    std::string body = req.getBody();
    EXPECT_NE(std::string::npos, body.find("&left=0.250000&"));
    EXPECT_EQ(body.size() - 19, body.find("&task=t1,t2&zoder=2"));

    CFLCUMatrixControlRequest in;
    std::string text = " type = 13 &left=0.25&matrixId=" + std::string(70, 'm') + "&task=a&b&zoder=4";
    ASSERT_EQ(0, in.parseBody(text.c_str(), (uint32_t)text.size()));
    EXPECT_EQ(13u, in.type);
    EXPECT_FLOAT_EQ(0.25f, in.left);
    EXPECT_EQ(63u, strlen(in.matrixId));
    EXPECT_STREQ("a", in.getTask());
    EXPECT_EQ(1u, in.getTaskLength());
    EXPECT_EQ(4u, in.zoder);
    EXPECT_EQ(-1, in.parseBody(nullptr, 3));

    CFLCUMatrixControlRequest bad;
    strcpy(bad.matrixId, "w&type=8");
    EXPECT_EQ(-1, bad.buildBody());
}

TEST(CuMatrix, StartBody)
{
    CFLCUMatrixStartRequest req;
    req.clientid = 1;
    strcpy(req.matrixId, "wall");
    req.output[1] = 1;
    req.setTask("a&b=c", 5);
    ASSERT_EQ(0, req.buildBody());
    EXPECT_STREQ("clientid=1&matrixId=wall&output=2&task=a&b=c", req.getBody());

    CFLCUMatrixStartRequest in;
    std::string text = req.getBody();
    ASSERT_EQ(0, in.parseBody(text.c_str(), (uint32_t)text.size()));
    EXPECT_EQ(1u, in.clientid);
    EXPECT_STREQ("wall", in.matrixId);
    EXPECT_EQ(1, in.output[1]);
    EXPECT_EQ(0, in.output[0]);
    EXPECT_STREQ("a&b=c", in.getTask());

    CFLCUMatrixStartRequest two;
    const char* shortText = "clientid=9&task=x&y";
    ASSERT_EQ(0, two.parseBody(shortText, (uint32_t)strlen(shortText)));
    EXPECT_STREQ("x", two.getTask());

    CFLCUMatrixStartRequest empty;
    empty.setTask(nullptr, 0);
    EXPECT_EQ(0u, empty.getTaskLength());
    EXPECT_EQ(0, empty.buildBody());
    EXPECT_STREQ("clientid=0&matrixId=&output=0&task=", empty.getBody());
}

TEST(CuMatrix, SessionAnswers)
{
    std::string none = cutest::response("cuStartMatrix", "<body/>");
    CFLCUMatrixStartResponse start;
    EXPECT_EQ(-1, start.decode(none.c_str(), (int)none.size()));
    std::string empty = cutest::response("cuControlMatrix", "<body><session/></body>");
    CFLCUMatrixControlResponse control;
    EXPECT_EQ((int)empty.size(), control.decode(empty.c_str(), (int)empty.size()));
    EXPECT_EQ(0u, control.session);

    std::string stop = cutest::response("cuCloseMatrix", "<body><useless/></body>");
    int rc = 0;
    CFLMessage* m = cutest::receive(stop, rc);
    ASSERT_TRUE(m);
    EXPECT_TRUE(dynamic_cast<CFLCUMatrixStopResponse*>(m));
    m->release();
}
