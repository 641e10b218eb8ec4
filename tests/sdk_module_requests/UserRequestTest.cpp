// User requests of the central server client: the client's own password
// change and the user and case requests carried as JSON transport, matched
// by their JSON id.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class UserRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"CU_UserPwdUpdate", "generalJsonTransport"});
        LogIn();
    }
};

// The JSON answer of a request: same sequence, the id it carried.
std::string JsonAnswer(const Request& r, const std::string& result)
{
    return ScriptedCms::Answer(r, 200, "{\"id\":" + std::to_string(r.sequence) + ",\"result\":" + result + "}",
                               "application/json");
}

} // namespace

TEST_F(UserRequests, OwnPasswordChange)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<UserClientChangePswMsg>(
        31,
        [](UserClientChangePswMsg& r) {
            strcpy(r.oldPassword, "old-pass");
            strcpy(r.newPassword, "N3w.pass");
        },
        "CU_UserPwdUpdate", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("userId=4001&oldPwd=old-pass&newPwd=N3w.pass", sent.body);
    EXPECT_EQ(0, reply.result);

    // '=' cannot change the pairs: such a password goes as it stands.
    ASSERT_TRUE(Exchange<UserClientChangePswMsg>(
        31,
        [](UserClientChangePswMsg& r) {
            strcpy(r.oldPassword, "=old=");
            strcpy(r.newPassword, "a=b==");
        },
        "CU_UserPwdUpdate", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("userId=4001&oldPwd==old=&newPwd=a=b==", sent.body);
    EXPECT_EQ(0, reply.result);

    // A password that would add keys is refused before anything is sent.
    int before = server.Count("CU_UserPwdUpdate");
    ASSERT_TRUE(Ask<UserClientChangePswMsg>(
        31, [](UserClientChangePswMsg& r) { strcpy(r.newPassword, "a&userId=1"); }, reply, 3000));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
    EXPECT_EQ(before, server.Count("CU_UserPwdUpdate"));
}

TEST_F(UserRequests, JsonTransportRequests)
{
    struct Case {
        int cmd;
        std::function<void(PavoCBMessage&)> fill;
        std::string body; // with "#" for the id
    } cases[] = {
        {1615, [](PavoCBMessage&) {},
         "{\"id\":#,\"method\":\"user.getOnlineRoleUsers\",\"params\":{\"UserId\":\"4001\"}}"},
        {1616,
         [](PavoCBMessage& m) {
             WriteCaseInfoMsg& r = dynamic_cast<WriteCaseInfoMsg&>(m);
             strcpy(r.szCaseObject, "car");
             strcpy(r.szCaseName, "theft");
             strcpy(r.szCaseDesc, "lot 3");
             strcpy(r.szCaseTime, "2026-12-28 20:00");
             r.nCaseType = 4;
         },
         "{\"id\":#,\"method\":\"client.addCaseInfo\",\"params\":{\"CaseClosed\":0,\"CaseDesc\":\"lot "
         "3\",\"CaseLevel\":-1,"
         "\"CaseName\":\"theft\",\"CaseObject\":\"car\",\"CaseTime\":\"2026-12-28 20:00\",\"CaseType\":4}}"},
        {1617, [](PavoCBMessage&) {}, "{\"id\":#,\"method\":\"user.get110OnlineRoleUsers\"}"},
        {1618, [](PavoCBMessage&) {}, "{\"id\":#,\"method\":\"user.getAllUsers\"}"},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<PavoCBMessage>(
            c.cmd, c.fill, "generalJsonTransport", [&](const Request& r) { return JsonAnswer(r, "[1,2]"); }, sent,
            reply))
            << c.cmd;
        std::string body = c.body;
        body.replace(body.find('#'), 1, std::to_string(sent.sequence));
        EXPECT_EQ(body, sent.body);
        EXPECT_EQ(0u, sent.head.find("POST http://:0/generalJsonTransport HTTP/1.1\r\n")); // unaddressed
        EXPECT_NE(std::string::npos, sent.head.find("Content-Type: application/json\r\n"));
        EXPECT_EQ(0, reply.result);
        auto* r = dynamic_cast<GeneralJsonTransportMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(2u, r->responseJson["result"].size());
        EXPECT_EQ(int(sent.sequence), r->responseJson["id"].asInt());
    }
}
