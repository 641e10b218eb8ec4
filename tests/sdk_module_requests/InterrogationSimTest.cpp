// Interrogation and disc-burner requests against tolva-sim: the time of a
// demo device, the general message, the sequence of a case, the rooms of a
// login, users online and note templates, common sentences, trial tags and
// the burner parameters of a demo device.
#include "SimLoginFixture.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include "sdk/Src/PavoRet.h"
#include <ctime>

using namespace cmstest;
using namespace Pavo;

namespace {

class InterrogationSim : public SimLoginFixture {};

} // namespace

TEST_F(InterrogationSim, DeviceTimeAndLookups)
{
    LoadOrganisation();
    Seen time;
    ASSERT_TRUE(Ask<SyncTimeMsg>(
        1402, [](SyncTimeMsg& m) { strcpy(m.deviceId, "1000001"); }, time));
    ASSERT_EQ(0, time.result);
    int64_t now = int64_t(::time(nullptr));
    EXPECT_NEAR(double(now), double(dynamic_cast<SyncTimeMsg*>(time.record.get())->time), 60.0);

    Seen general;
    ASSERT_TRUE(Ask<GeneralMessageMsg>(
        1409,
        [](GeneralMessageMsg& m) {
            m.param1 = 4;
            strcpy(m.message1, "room-2");
        },
        general));
    ASSERT_EQ(0, general.result);
    GeneralMessageMsg* g = dynamic_cast<GeneralMessageMsg*>(general.record.get());
    EXPECT_EQ(4, g->answer.param1);
    EXPECT_STREQ("room-2", g->answer.message1);

    Seen seq;
    ASSERT_TRUE(Ask<InterrogationSeqMsg>(
        1413, [](InterrogationSeqMsg& m) { strcpy(m.caseId, "C-2025-17"); }, seq));
    ASSERT_EQ(0, seq.result);
    InterrogationSeqMsg* s = dynamic_cast<InterrogationSeqMsg*>(seq.record.get());
    EXPECT_STREQ("C-2025-17", s->answerCaseId);
    EXPECT_EQ(3, s->sequence);

    Seen rooms;
    ASSERT_TRUE(Ask<LoginInterrogationMsg>(
        1417, [](LoginInterrogationMsg& m) { strcpy(m.loginUserName, "admin"); }, rooms));
    ASSERT_EQ(0, rooms.result);
    LoginInterrogationMsg* r = dynamic_cast<LoginInterrogationMsg*>(rooms.record.get());
    ASSERT_EQ(2, r->roomCount);
    EXPECT_STREQ("Interview room 1", r->rooms[0].roomName);
    EXPECT_EQ(8001, r->rooms[1].devicePort);

    Seen online;
    ASSERT_TRUE(Ask<NotifyAllMsg>(
        1416,
        [](NotifyAllMsg& m) {
            strcpy(m.userName, "admin");
            strcpy(m.roomName, "Interview room 1");
            m.status = 1;
        },
        online));
    ASSERT_EQ(0, online.result);
    NotifyAllMsg* o = dynamic_cast<NotifyAllMsg*>(online.record.get());
    ASSERT_EQ(2, o->onlineCount);
    EXPECT_STREQ("admin", o->onlineUsers[0].userName);

    Seen templates;
    ASSERT_TRUE(Ask<GetTemplateListMsg>(
        1418, [](GetTemplateListMsg&) {}, templates));
    ASSERT_EQ(0, templates.result);
    EXPECT_EQ(2, dynamic_cast<GetTemplateListMsg*>(templates.record.get())->templateCount);
}

TEST_F(InterrogationSim, NotesTagsAndBurners)
{
    Seen sentences;
    ASSERT_TRUE(Ask<CommonSentenceMsg>(
        1415, [](CommonSentenceMsg& m) { strcpy(m.userId, "admin"); }, sentences));
    ASSERT_EQ(0, sentences.result);
    CommonSentenceMsg* c = dynamic_cast<CommonSentenceMsg*>(sentences.record.get());
    EXPECT_STREQ("admin", c->answerUserId);
    EXPECT_EQ(0u, std::string(c->body.data()).find("Please state your name."));

    Seen tags;
    ASSERT_TRUE(Ask<QueryTagMsg>(
        1419,
        [](QueryTagMsg& m) {
            m.caseId = "C-2025-17";
            m.trialSequence = 3;
        },
        tags));
    ASSERT_EQ(0, tags.result);
    EXPECT_NE(std::string::npos,
              std::string(dynamic_cast<QueryTagMsg*>(tags.record.get())->answer.c_str()).find("caseid=\"C-2025-17\""));

    Seen burner;
    ASSERT_TRUE(Ask<QueryBurnParamMsg>(
        1431, [](QueryBurnParamMsg& m) { strcpy(m.deviceId, "1000001"); }, burner));
    ASSERT_EQ(0, burner.result);
    QueryBurnParamMsg* b = dynamic_cast<QueryBurnParamMsg*>(burner.record.get());
    EXPECT_STREQ("1000001", b->answer.deviceId);
    EXPECT_EQ(120, b->answer.expectedTime);
    EXPECT_EQ(1, b->answer.multiBurnerDataCheck);

    Seen unknown;
    ASSERT_TRUE(Ask<SaveBurnParamMsg>(
        1430, [](SaveBurnParamMsg& m) { strcpy(m.param.deviceId, "404"); }, unknown));
    EXPECT_EQ(PAVO_RET_SERVER_BASE + 432, unknown.result);
}
