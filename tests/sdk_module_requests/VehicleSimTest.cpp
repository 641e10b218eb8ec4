// Vehicle-area and mobile-device requests against tolva-sim: areas, their
// points and relations, an area added, changed and deleted, device recording,
// an uploaded picture record and the OSD history as a notification.
#include "SimLoginFixture.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsExtra.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>
#include <string>

using namespace cmstest;
using namespace Pavo;

namespace {

class VehicleSim : public SimLoginFixture {
protected:
    void SetUp() override
    {
        SimLoginFixture::SetUp();
        Listen(10);
        LoadOrganisation();
    }
};

std::string TextOf(PavoCBMessage* record)
{
    PavoOwnedText* t = dynamic_cast<PavoOwnedText*>(record);
    return t && !t->text.empty() ? std::string(t->text.data()) : std::string();
}

} // namespace

TEST_F(VehicleSim, AreasPointsAndRelations)
{
    Seen areas;
    ASSERT_TRUE(Ask<AskForAreaInfoMsg>(
        1002, [](AskForAreaInfoMsg&) {}, areas));
    ASSERT_EQ(0, areas.result);
    EXPECT_NE(std::string::npos, TextOf(areas.record.get()).find("North fence"));

    Seen relations;
    ASSERT_TRUE(Ask<AskForDevAreaRelationMsg>(
        1003, [](AskForDevAreaRelationMsg&) {}, relations));
    ASSERT_EQ(0, relations.result);
    EXPECT_NE(std::string::npos, TextOf(relations.record.get()).find("devId=\"1000001\""));

    Seen points;
    ASSERT_TRUE(Ask<AskForAreaPointsMsg>(
        1004, [](AskForAreaPointsMsg& m) { m.areaId = "1"; }, points));
    ASSERT_EQ(0, points.result);
    EXPECT_NE(std::string::npos, TextOf(points.record.get()).find("<Points area=\"1\">"));
    ASSERT_TRUE(Ask<AskForAreaPointsMsg>(
        1004, [](AskForAreaPointsMsg& m) { m.areaId = "77"; }, points));
    EXPECT_EQ(PAVO_RET_CMS_ERR_NOT_FOUND, points.result);
}

TEST_F(VehicleSim, AreaAddedChangedAndDeleted)
{
    const std::string where = "121.47,31.23;121.48,31.24";
    auto fill = [&](AreaRequestFields& a) {
        a.areaType = 1;
        strcpy(a.areaName, "Depot");
        a.maxSpeed = 30;
        a.position.text.assign(where.begin(), where.end());
        a.position.text.push_back('\0');
        a.position.length = int32_t(where.size());
    };
    Seen added;
    ASSERT_TRUE(Ask<AddAreaMsg>(
        1009, [&](AddAreaMsg& m) { fill(m); }, added));
    ASSERT_EQ(0, added.result);
    std::string id = dynamic_cast<AddAreaMsg*>(added.record.get())->areaId.c_str();
    EXPECT_EQ('A', id[0]) << id;

    Seen changed;
    ASSERT_TRUE(Ask<ModAreaMsg>(
        1011,
        [&](ModAreaMsg& m) {
            fill(m);
            m.areaId = id.c_str();
        },
        changed));
    EXPECT_EQ(0, changed.result);

    Seen deleted;
    ASSERT_TRUE(Ask<DelAreaMsg>(
        1010, [&](DelAreaMsg& m) { m.areaId = id.c_str(); }, deleted));
    EXPECT_EQ(0, deleted.result);
}

TEST_F(VehicleSim, RecordingPictureAndOsdHistory)
{
    Seen start;
    ASSERT_TRUE(Ask<StartRecordMsg>(
        1018, [](StartRecordMsg& m) { m.channelId = "1000001$1$0$1"; }, start));
    EXPECT_EQ(0, start.result);
    Seen stop;
    ASSERT_TRUE(Ask<StopRecordMsg>(
        1019, [](StopRecordMsg& m) { m.channelId = "1000001$1$0$1"; }, stop));
    EXPECT_EQ(0, stop.result);

    Seen picture;
    ASSERT_TRUE(Ask<SaveUploadPictureInfoMsg>(
        26,
        [](SaveUploadPictureInfoMsg& m) {
            strcpy(m.channelId, "1000001$1$0$2");
            m.operateTimeLow = 1767000000;
            strcpy(m.picUrl, "ftp://127.0.0.1/pics/1.jpg");
        },
        picture));
    ASSERT_EQ(0, picture.result);
    EXPECT_EQ(0, strncmp("PIC-", dynamic_cast<SaveUploadPictureInfoMsg*>(picture.record.get())->dbId, 4));

    size_t from = CallbackCount();
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(1046);
    GetHistoryOSDInfoMsg* history = dynamic_cast<GetHistoryOSDInfoMsg*>(msg->GetInnerMsg());
    history->nSequence = entity->GetSequence();
    history->type = 1;
    history->beginTime = 1767000000;
    history->endTime = 1767086400;
    history->deviceCode = "1000001";
    ASSERT_EQ(0, msg->SendTo(replies.get(), cms, false));
    Seen note;
    ASSERT_TRUE(WaitCallback(1046, PAVO_KIND_NOTIFY, note, 10000, from));
    EXPECT_EQ(history->nSequence, note.record->nSequence);
    std::string text = history->answer.text.data();
    EXPECT_NE(std::string::npos, text.find("device=\"1000001\"")) << text;
}

TEST_F(VehicleSim, FunctionMessagesOfTheSimulator)
{
    // 530: the module asks for the OSD templates by itself; the answer (the
    // simulator keeps no such file) reaches the callback unasked for.
    size_t from = CallbackCount();
    ASSERT_EQ("ok fun sent=1", sim.Command("notify fun 530"));
    Seen templates;
    ASSERT_TRUE(WaitCallback(1045, PAVO_KIND_RESPONSE, templates, 10000, from));
    EXPECT_EQ(PAVO_RET_CMS_ERR_NOT_FOUND, templates.result);

    ASSERT_EQ("ok fun sent=1", sim.Command("notify fun 874 12"));
    Seen schedule;
    ASSERT_TRUE(WaitCallback(1057, PAVO_KIND_NOTIFY, schedule, 10000, from));
    EXPECT_EQ(12, dynamic_cast<NotifyScheduleChangeMsg*>(schedule.record.get())->line);

    ASSERT_EQ("ok fun sent=1", sim.Command("notify fun 2175 night day 4294967299"));
    Seen shift;
    ASSERT_TRUE(WaitCallback(1042, PAVO_KIND_NOTIFY, shift, 10000, from));
    SaveClassChangeMsg* s = dynamic_cast<SaveClassChangeMsg*>(shift.record.get());
    EXPECT_EQ(3, s->value);
    EXPECT_STREQ("day", s->text2.c_str());
    EXPECT_STREQ("night", s->text3.c_str());
}
