// Bus-line requests of the central server client over the general JSON
// transport: the JSON each request sends, and the notification of a new
// record that each answer becomes.
#include "RequestFixture.h"
#include "qbx/DJson.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRet.h"

using namespace cmstest;
using namespace Pavo;

namespace {

class BusLineRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Listen(10);
        Quiet({"generalJsonTransport"});
        LogIn();
    }
    // Posts the request (no reply comes); the JSON it sent.
    template <class R>
    Json::Value Sent(int cmd, const std::function<void(R&)>& fill, Request& sent)
    {
        sent = SentOnly<R>(cmd, fill, "generalJsonTransport");
        Json::Value v;
        EXPECT_TRUE(Json::Reader().parse(sent.body, v)) << sent.body;
        return v;
    }
};

} // namespace

TEST_F(BusLineRequests, RequestsAreUnaddressedJson)
{
    Request sent;
    Json::Value own = Sent<GetOwnLineInfoMsg>(
        1054, [](GetOwnLineInfoMsg&) {}, sent);
    EXPECT_EQ("POST http://:0/generalJsonTransport HTTP/1.1", RequestLine(sent));
    EXPECT_NE(std::string::npos, sent.head.find("Content-Type: application/json\r\n"));
    EXPECT_EQ("user.QueryLineInfo", own["method"].asString());
    EXPECT_EQ(int(sent.sequence), own["id"].asInt());
    ASSERT_TRUE(own["params"]["UserID"].isString());
    EXPECT_EQ("4001", own["params"]["UserID"].asString());

    Json::Value plan = Sent<GetBusScheduleMsg>(
        1055,
        [](GetBusScheduleMsg& m) {
            m.lineIds = {7, 12};
            m.strBeginTime = "2026-12-28 06:00:00";
            m.strEndTime = "2026-12-28 23:00:00";
        },
        sent);
    EXPECT_EQ("user.QueryLinePlan", plan["method"].asString());
    EXPECT_EQ(int(sent.sequence), plan["id"].asInt());
    const Json::Value& lines = plan["params"]["LineIDList"];
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(7, lines[0]["LineID"].asInt());
    EXPECT_EQ(12, lines[1]["LineID"].asInt());
    EXPECT_EQ("2026-12-28 06:00:00", lines[1]["beginTime"].asString());
    EXPECT_EQ("2026-12-28 23:00:00", lines[1]["EndTime"].asString());
    // An empty list of lines goes as null: the bytes of the body say so.
    Sent<GetBusScheduleMsg>(
        1055, [](GetBusScheduleMsg&) {}, sent);
    EXPECT_NE(std::string::npos, sent.body.find("\"LineIDList\":null")) << sent.body;

    Json::Value stations = Sent<GetLastStationsMsg>(
        1056, [](GetLastStationsMsg& m) { m.nLineId = 12; }, sent);
    EXPECT_EQ("user.QueryImportSiteInfo", stations["method"].asString());
    EXPECT_EQ(12, stations["params"]["LineID"].asInt());
}

TEST_F(BusLineRequests, AnswersArriveAsNotifications)
{
    size_t from = CallbackCount();
    Request sent;
    Sent<GetLastStationsMsg>(
        1056, [](GetLastStationsMsg& m) { m.nLineId = 12; }, sent);
    std::string answer = "{\"method\":\"user.QueryImportSiteInfo\",\"id\":" + std::to_string(sent.sequence) +
                         ",\"result\":0,\"params\":{\"LineID\":12,\"Sites\":[\"Park\",\"Terminal\"]}}";
    server.SendRaw(Ok(sent, answer, "application/json"));
    Seen note;
    GetLastStationsMsg* r = Note<GetLastStationsMsg>(1056, from, note);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(12, r->answer["LineID"].asInt());
    EXPECT_EQ("Terminal", r->answer["Sites"][1].asString());
}
