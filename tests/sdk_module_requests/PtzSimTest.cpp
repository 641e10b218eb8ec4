// PTZ and peripheral-device requests against tolva-sim: timed presets and
// cruises of a demo camera, a door event, a card holder and car-park points.
#include "SimLoginFixture.h"
#include "sdk/Src/PavoRecordsPec.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>
#include <string>

using namespace cmstest;
using namespace Pavo;

namespace {

class PtzSim : public SimLoginFixture {
protected:
    void SetUp() override
    {
        SimLoginFixture::SetUp();
        LoadOrganisation();
    }
};

} // namespace

TEST_F(PtzSim, TimedPresetsAndCruises)
{
    Seen timed;
    ASSERT_TRUE(Ask<TimePtzPointQueryMsg>(
        205, [](TimePtzPointQueryMsg& m) { strcpy(m.szCameraId, "1000002$1$0$1"); }, timed));
    ASSERT_EQ(0, timed.result);
    TimePtzPointQueryMsg* t = dynamic_cast<TimePtzPointQueryMsg*>(timed.record.get());
    ASSERT_EQ(3, t->nPointCount);
    EXPECT_EQ(2, t->stPoints[1].number);
    EXPECT_STREQ("Car park", t->stPoints[1].name);
    EXPECT_STREQ("09:30:00", t->stPoints[1].beginTime);
    EXPECT_STREQ("17:00:00", t->stPoints[1].endTime);

    Seen cruise;
    ASSERT_TRUE(Ask<PtzCruiseQueryMsg>(
        208, [](PtzCruiseQueryMsg& m) { strcpy(m.szCameraId, "1000002$1$0$1"); }, cruise));
    ASSERT_EQ(0, cruise.result);
    std::string xml = dynamic_cast<PtzCruiseQueryMsg*>(cruise.record.get())->szCruiseXml;
    EXPECT_EQ("ok ptz count=1 last=cuLoadCruise camera=1000002$1", sim.Command("ptz"));
    EXPECT_NE(std::string::npos, xml.find("<CruiseConfig>")) << xml;
    EXPECT_NE(std::string::npos, xml.find("name=\"Perimeter\"")) << xml;

    // A saved document is what the next query answers.
    const std::string mine = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<CruiseConfig />\n";
    Seen saved;
    ASSERT_TRUE(Ask<PtzSaveCruiseMsg>(
        209,
        [&](PtzSaveCruiseMsg& m) {
            strcpy(m.szCameraId, "1000002$1$0$1");
            m.cruiseXml.Set(mine.data(), int32_t(mine.size()));
        },
        saved));
    EXPECT_EQ(0, saved.result);
    Seen again;
    ASSERT_TRUE(Ask<PtzCruiseQueryMsg>(
        208, [](PtzCruiseQueryMsg& m) { strcpy(m.szCameraId, "1000002$1$0$1"); }, again));
    // The document comes back whole, its closing line feed included.
    EXPECT_EQ(mine, std::string(dynamic_cast<PtzCruiseQueryMsg*>(again.record.get())->szCruiseXml));

    // The presets of a channel, asked by its device and channel number.
    Seen presets;
    ASSERT_TRUE(Ask<PtzPointQueryMsg>(
        204, [](PtzPointQueryMsg& m) { strcpy(m.szCameraId, "1000002$1$0$1"); }, presets));
    ASSERT_EQ(0, presets.result);
    auto* p = dynamic_cast<PtzPointQueryMsg*>(presets.record.get());
    ASSERT_NE(nullptr, p);
    ASSERT_EQ(4, p->nPointCount);
    EXPECT_EQ(1, p->stPoints[0].number);
    EXPECT_STREQ("Home", p->stPoints[0].name);
    EXPECT_STREQ("Yard", p->stPoints[3].name);
}

TEST_F(PtzSim, DoorEventsCardsAndCarParks)
{
    Seen door;
    ASSERT_TRUE(Ask<SaveDoorInfoMsg>(
        561,
        [](SaveDoorInfoMsg& m) {
            strcpy(m.door.doorId, "1000001$7$0$1");
            strcpy(m.door.cardId, "C-7");
            m.door.eventTime = 1767000000;
            m.door.open = 1;
        },
        door));
    EXPECT_EQ(0, door.result);

    Seen card;
    ASSERT_TRUE(Ask<QueryCardInfoMsg>(
        562, [](QueryCardInfoMsg& m) { strcpy(m.deviceId, "C-7"); }, card));
    ASSERT_EQ(0, card.result);
    QueryCardInfoMsg* c = dynamic_cast<QueryCardInfoMsg*>(card.record.get());
    EXPECT_STREQ("Holder of C-7", c->holderName);
    EXPECT_STREQ("Logistics", c->department);
    EXPECT_STREQ("http://127.0.0.1/holders/C-7.jpg", c->photoUrl);

    Seen unknown;
    ASSERT_TRUE(Ask<QueryCardInfoMsg>(
        562, [](QueryCardInfoMsg& m) { strcpy(m.deviceId, "X-1"); }, unknown));
    EXPECT_EQ(PAVO_RET_CMS_ERR_NOT_FOUND, unknown.result);

    Seen lots;
    ASSERT_TRUE(Ask<LotPointsQueryMsg>(
        246, [](LotPointsQueryMsg& m) { m.request.Set("{\"lot\":0}", 9); }, lots));
    ASSERT_EQ(0, lots.result);
    std::string answer = dynamic_cast<LotPointsQueryMsg*>(lots.record.get())->answer.Data();
    EXPECT_NE(std::string::npos, answer.find("\"free\":12")) << answer;
}
