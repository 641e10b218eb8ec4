// Clock exchange, rights, information-entry, patrol and platform-flow
// messages: the answer documents as the simulator writes them, the server's
// requests read back from bytes written out by hand, and malformed bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/messages/CFLCUPatrolTask.h"
#include "protocol/messages/CFLCUQueryInformation.h"
#include "protocol/messages/CFLCURights.h"
#include "protocol/messages/CFLQueryPlatformFlow.h"
#include "protocol/messages/CFLSyncTime.h"

namespace {

template <class M>
std::string answerBody(M& m)
{
    m.setSequence(9);
    m.setStatusCode(200);
    m.setReason("OK");
    EXPECT_EQ(0, m.encode());
    return cutest::bodyOf(cutest::wire(m));
}

template <class M>
M* read(const std::string& bytes, int& rc)
{
    CFLMessage* m = cutest::receive(bytes, rc);
    M* typed = dynamic_cast<M*>(m);
    if (!typed && m)
        m->release();
    return typed;
}

} // namespace

TEST(General, ClockExchange)
{
    int rc = 0;
    CFLSyncTimeRequest* step = read<CFLSyncTimeRequest>(
        cutest::request("syncTime", "ip=10.1.1.1&level=2&step=3&time=1766908800&_devId=" + std::string(70, 'd')), rc);
    ASSERT_NE(nullptr, step);
    EXPECT_GT(rc, 0);
    EXPECT_STREQ("10.1.1.1", step->ip);
    EXPECT_EQ(2u, step->level);
    EXPECT_EQ(3u, step->step);
    EXPECT_EQ(1766908800u, step->time);
    EXPECT_EQ(std::string(63, 'd'), step->_devId);
    step->release();

    CFLSyncTimeResponse answer;
    answer.step = 4;
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <step>4</step>\n  <_devId></_devId>\n</body>\n", answerBody(answer));

    struct Case {
        std::string body;
        int rc;
        uint32_t step;
    } cases[] = {
        {"<body><step>2</step></body>", 1, 2},
        {"<body><_devId>x</_devId></body>", -1, 0}, // "step" is required
        {"<nobody/>", -1, 0},
    };
    for (const Case& c : cases) {
        CFLSyncTimeResponse* r = read<CFLSyncTimeResponse>(cutest::response("syncTime", c.body), rc);
        EXPECT_EQ(c.rc > 0, rc > 0) << c.body;
        if (r) {
            EXPECT_EQ(c.step, r->step);
            r->release();
        }
    }
}

TEST(General, RightsAnswers)
{
    CFLCUGetMenuRightExResponse menu;
    menu.types = {"RealVideo", "a<b"};
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <type>RealVideo</type>\n  <type>a&lt;b</type>\n</body>\n",
              answerBody(menu));

    CFLCUGetLeaderIdsResponse leaders;
    leaders.isLeader = 1;
    leaders.leaders = {"7:Ann"};
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <isLeader>1</isLeader>\n  <leader>7:Ann</leader>\n</body>\n",
              answerBody(leaders));

    int rc = 0;
    CFLCUGetFunRightResponse* right = read<CFLCUGetFunRightResponse>(
        cutest::response("cuGetFunRight", "<body><right>-3</right><enable>1</enable></body>"), rc);
    ASSERT_NE(nullptr, right);
    EXPECT_EQ(-3, right->right);
    EXPECT_EQ(1, right->enable);
    right->release();
}

TEST(General, InformationNotice)
{
    const std::string entries("a\0b\0c&d=e", 9);
    struct Case {
        std::string body;
        int rc;
        int32_t type;
        std::string entries;
    } cases[] = {
        {"type=156&count=9&data=" + entries, 0, 156, entries},
        {"type=160&count=4&data=" + entries, 0, 160, entries.substr(0, 4)},
        {"type=160&count=99&data=" + entries, 0, 160, entries}, // never past what arrived
        {"type=159&count=0&data=", 0, 159, ""},
        {"count=9&type=156&data=" + entries, -1, 0, ""},
        {"type=156&data=" + entries, -1, 0, ""},
        {"type=156&count=-1&data=x", -1, 0, ""},
        {"type=156&count=9x&data=x", -1, 0, ""},
        {"type=156&count=9&" + entries, -1, 0, ""},
        {"", -1, 0, ""},
    };
    for (const Case& c : cases) {
        CFLCUNotifyInformationRequest n;
        EXPECT_EQ(c.rc, n.parseBody(c.body.data(), int(c.body.size()))) << c.body;
        EXPECT_EQ(c.type, n.type) << c.body;
        EXPECT_EQ(c.entries, n.entries) << c.body;
    }
    CFLCUNotifyInformationRequest out;
    out.type = 157;
    out.entries = entries;
    EXPECT_EQ("type=157&count=9&data=" + entries, out.buildBody());
}

TEST(General, RequestBodies)
{
    CFLCUQueryInformationRequest q;
    q.id = 4001;
    q.type = -1;
    q.subType = 2;
    strcpy(q.orgCode, "001");
    EXPECT_EQ("id=4001&type=-1&subType=2&orgCode=001", cutest::bodyOfFresh(q));

    CFLQueryPlatformFlowRequest flow;
    strcpy(flow._orgCode, "001&x=1"); // would add a key
    EXPECT_EQ(-1, flow.encode());

    CFLCUPatrolTaskRequest patrol;
    patrol.type = -2;
    patrol.params[6] = 9;
    patrol.data = std::string("r\0&", 3);
    EXPECT_EQ("type=-2&param1=0&param2=0&param3=0&param4=0&param5=0&param6=0&param7=9&count=3&data=" + patrol.data,
              patrol.buildBody());
}
