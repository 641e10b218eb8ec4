// Device configuration over the central server's general JSON transport: the
// record's JSON request goes out as it stands, addressed, under a new
// protocol sequence, and the whole answer comes back into the record.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsExtra.h"
#include "sdk/Src/PavoRet.h"
#include <json/json.h>

using namespace cmstest;
using namespace Pavo;

namespace {

class DevConfigRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"generalJsonTransport"});
        LogIn();
    }
};

} // namespace

TEST_F(DevConfigRequests, RequestGoesAsItStandsAndTheAnswerComesBackWhole)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<DevConfigInfoMsg>(
        1026,
        [](DevConfigInfoMsg& m) {
            m.requestJson["method"] = "device.GetConfig";
            m.requestJson["id"] = 5;
            m.requestJson["params"]["devId"] = "1000001";
            m.requestJson["params"]["kind"] = 1027;
        },
        "generalJsonTransport",
        [&](const Request& r) {
            return Ok(r, "{\"id\":5,\"method\":\"device.GetConfigResponse\",\"params\":{\"SoftVersion\":\"V2.1\"}}",
                      "application/json");
        },
        sent, reply));
    EXPECT_EQ("POST http://127.0.0.1:" + std::to_string(server.Port()) + "/generalJsonTransport HTTP/1.1",
              sent.head.substr(0, sent.head.find("\r\n")));
    EXPECT_EQ("{\n   \"id\" : 5,\n   \"method\" : \"device.GetConfig\",\n   \"params\" : {\n"
              "      \"devId\" : \"1000001\",\n      \"kind\" : 1027\n   }\n}\n",
              sent.body);
    EXPECT_NE(5u, sent.sequence);
    EXPECT_EQ(0, reply.result);
    DevConfigInfoMsg* r = dynamic_cast<DevConfigInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ("device.GetConfigResponse", r->responseJson["method"].asString());
    EXPECT_EQ("V2.1", r->responseJson["params"]["SoftVersion"].asString());
}
