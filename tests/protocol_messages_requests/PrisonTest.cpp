// Interrogation, note, trial-tag and burner messages, with the wall-decoder
// and recording-delete messages: bodies written out by hand (trailing '&'
// or not by operation), answers read from hand-written bytes, the readers
// of data and item lists, and junk input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/messages/CFLCUCommonSentence.h"
#include "protocol/messages/CFLCUDiskRecordParam.h"
#include "protocol/messages/CFLCUGeneralMessage.h"
#include "protocol/messages/CFLCUGetTemplateList.h"
#include "protocol/messages/CFLCUInterrogationSeq.h"
#include "protocol/messages/CFLCULoginInterrogation.h"
#include "protocol/messages/CFLCUMatrixPlaybackControl.h"
#include "protocol/messages/CFLCUNoteTemplate.h"
#include "protocol/messages/CFLCUNotifyAll.h"
#include "protocol/messages/CFLCUSyncTime.h"
#include "protocol/messages/CFLCuDelRecord.h"
#include "protocol/messages/CFLTreskPicInPic.h"

namespace {

template <class T>
T* Received(const std::string& bytes, CFLMessage*& m)
{
    int rc = 0;
    m = cutest::receive(bytes, rc);
    EXPECT_EQ(int(bytes.size()), rc); // the whole message taken
    return m ? dynamic_cast<T*>(m) : nullptr;
}

std::string Large(const std::string& params)
{
    return "paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params + "&size=0&data=";
}

} // namespace

TEST(Prison, DeviceTimeRequestOnTheWire)
{
    CFLCUSyncTimeRequest r;
    msgkit::stamp(r);
    r.flag1 = 1;
    r.userId = 4001;
    strcpy(r.devid, "1000001");
    strcpy(r.devip, "10.0.0.7");
    strcpy(r.username, "admin");
    ASSERT_EQ(0, r.encode());
    EXPECT_EQ(cutest::request("CU_SyncTime", "flag1=1&userId=4001&devid=1000001&devip=10.0.0.7&username=admin&"),
              cutest::wire(r));
}

TEST(Prison, AnswersFromHandWrittenBytes)
{
    CFLMessage* m = nullptr;
    CFLCUSyncTimeResponse* t =
        Received<CFLCUSyncTimeResponse>(cutest::response("CU_SyncTime", "<body><time>1735000123</time></body>"), m);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(1735000123u, t->time);
    m->release();

    CFLCUGeneralMessageResponse* g = Received<CFLCUGeneralMessageResponse>(
        cutest::response("CU_GeneralMessage",
                         "<body><_iParam1>4294967295</_iParam1><_iParam2>2</_iParam2><_strMsg1>a&amp;b</_strMsg1>"
                         "<_strMsg2>8:00-9:00</_strMsg2></body>"),
        m);
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(4294967295u, g->_iParam1);
    EXPECT_STREQ("a&b", g->_strMsg1);
    EXPECT_STREQ("8:00-9:00", g->_strMsg2);
    m->release();

    CFLCUInterrogationSeqResponse* s = Received<CFLCUInterrogationSeqResponse>(
        cutest::response("CU_InterrogationSeq", "<body><m_caseId>C-9</m_caseId><m_seq>12</m_seq></body>"), m);
    ASSERT_NE(nullptr, s);
    EXPECT_STREQ("C-9", s->m_caseId);
    EXPECT_EQ(12u, s->m_seq);
    m->release();

    CFLCUNoteTemplateResponse* n = Received<CFLCUNoteTemplateResponse>(
        cutest::response("CU_NoteTemplate", "<body><m_templateType>court</m_templateType></body>"), m);
    ASSERT_NE(nullptr, n);
    EXPECT_STREQ("court", n->m_templateType);
    EXPECT_STREQ("", n->m_templateName);
    m->release();

    CFLTreskPicInPicResponse* p =
        Received<CFLTreskPicInPicResponse>(cutest::response("TreskPicInPic", "<body><state>1</state></body>"), m);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1, p->state);
    m->release();
}

TEST(Prison, BurnerAndDeleteBodiesEndWithoutSeparator)
{
    CFLCUDiskRecordParamRequest b;
    strcpy(b._devId, "B1");
    strcpy(b._password, "k");
    b._dbOper = 3;
    EXPECT_EQ("_devId=B1&_password=k&_expectTime=0&_dataCheckOsdEn=0&_multiBurnerDataCheck=0&"
              "_multiBurnerDataCheckSpeed=0&_appendFile=0&_dbOper=3",
              cutest::bodyOfFresh(b));

    CFLCuDelRecordRequest d;
    d.ssId = 3;
    strcpy(d.diskid, "disk-1");
    d.handle = 4294967295u;
    strcpy(d.name, "a.dav");
    EXPECT_EQ("ssId=3&diskid=disk-1&handle=4294967295&name=a.dav", cutest::bodyOfFresh(d));
    strcpy(d.name, "a&handle=1");
    d.setServer("127.0.0.1", 9000);
    EXPECT_NE(0, d.encode());
}

TEST(Prison, DecoderPlaybackFromTheServer)
{
    CFLMessage* m = nullptr;
    CFLCUMatrixPlaybackControlRequest* r = Received<CFLCUMatrixPlaybackControlRequest>(
        cutest::request("cfl_matrixplaypack", "speed=0.500000&port=-1&devid=DEC-9"), m);
    ASSERT_NE(nullptr, r);
    EXPECT_FLOAT_EQ(0.5f, r->speed);
    EXPECT_EQ(-1, r->port);
    EXPECT_STREQ("DEC-9", r->devid);
    m->release();
}

TEST(Prison, CommonSentenceAnswerData)
{
    struct Case {
        std::string body;
        int rc;
        const char* user;
        std::string data;
    } cases[] = {
        {"m_userId=u1&_len=4&_data=a=b&", 0, "u1", "a=b&"},
        {"_len=2&m_userId=u2&_data=abcdef", 0, "u2", "ab"},
        {"m_userId=u3&_len=99&_data=ab", 0, "u3", "ab"},
        {std::string("m_userId=u4&_len=3&_data=a\0b", 28), 0, "u4", std::string("a\0b", 3)},
        {"m_userId=u5&_len=3", -1, "", ""},
        {"", -1, "", ""},
    };
    for (const Case& c : cases) {
        CFLCUCommonSentenceResponse r;
        EXPECT_EQ(c.rc, r.parseBody(c.body.data(), int(c.body.size()))) << c.body;
        if (c.rc == 0) {
            EXPECT_STREQ(c.user, r.m_userId) << c.body;
            EXPECT_EQ(c.data, r._data) << c.body;
        }
    }
}

TEST(Prison, ItemListsReadMissingValuesAsEmpty)
{
    CFLCUNotifyAllResponse users;
    const std::string body = Large("<Params><OnlineUserList><OnlineUserInfo><userName>" + std::string(80, 'u') +
                                   "</userName><status>3</status></OnlineUserInfo><OnlineUserInfo/>"
                                   "</OnlineUserList></Params>");
    ASSERT_EQ(0, users.parseBody(body.data(), int(body.size())));
    ASSERT_EQ(2u, users.users.size());
    EXPECT_EQ(std::string(63, 'u'), users.users[0].userName);
    EXPECT_EQ(3, users.users[0].status);
    EXPECT_STREQ("", users.users[1].ip);

    // What the list writes, the same list reads.
    CFLCULoginInterrogationResponse rooms;
    CuInterrogationRoom room;
    room.interrogationRoomId = 7;
    strcpy(room.hostLoginName, "rec");
    rooms.rooms.push_back(room);
    ASSERT_EQ(0, rooms.buildBody());
    CFLCULoginInterrogationResponse back;
    ASSERT_EQ(0, back.parseBody(rooms.largeBody(), rooms.largeBodyLength()));
    ASSERT_EQ(1u, back.rooms.size());
    EXPECT_EQ(7, back.rooms[0].interrogationRoomId);
    EXPECT_STREQ("rec", back.rooms[0].hostLoginName);

    for (const std::string& bad :
         {std::string("paramsLen=1&paramsData=<&size=0&data="), Large("<Params/>"), std::string()}) {
        CFLCUGetTemplateListResponse t;
        EXPECT_NE(0, t.parseBody(bad.data(), int(bad.size()))) << bad;
    }
}

TEST(Prison, JunkNeverBreaksTheReaders)
{
    std::vector<std::string> junk;
    cutest::addRandomTexts(junk, 2094, 200, 400);
    for (const std::string& j : junk) {
        CFLCUCommonSentenceResponse c;
        c.parseBody(j.data(), int(j.size()));
        EXPECT_LE(c._data.size(), j.size());
        CFLCUNotifyAllResponse n;
        n.parseBody(j.data(), int(j.size()));
        int rc = 0;
        CFLMessage* m = cutest::receive(cutest::response("CU_GeneralMessage", j), rc);
        if (m)
            m->release();
    }
}
