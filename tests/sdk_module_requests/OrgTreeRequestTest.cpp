// Tree requests of the central server client: the department request with
// the department's modification time as the organisation holds it, a device
// list that passes the message's body buffer travelling whole after the
// header, and an id that would shift the list refused before anything is sent.
#include "RequestFixture.h"
#include "sdk/Src/PavoRet.h"

using namespace cmstest;
using namespace Pavo;

namespace {

class OrgTreeRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuGetOrgTree", "cuGetDevTree"});
        LogIn();
    }
    static void Fill(GetDevicesInfoMsg& r, const std::vector<std::string>& ids)
    {
        for (const std::string& id : ids) {
            std::array<char, 64> one{};
            snprintf(one.data(), one.size(), "%s", id.c_str());
            r.deviceIds.push_back(one);
        }
        r.deviceCount = int(ids.size());
    }
};

} // namespace

TEST_F(OrgTreeRequests, DepartmentRequestCarriesTheKnownModificationTime)
{
    entity->SetDevInfoCompress(0);
    auto ask = [](const char* code, int subType) {
        return [=](GetGroupMsg& r) {
            strcpy(r.orgCode, code);
            r.subType = subType;
        };
    };
    Request sent;
    Seen reply;
    const std::string tree = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Organization><Department coding=\"001\" "
                             "name=\"Root\" modifytime=\"1735000000\"><Department coding=\"001002\" name=\"North\" "
                             "modifytime=\"1735000200\"/></Department></Organization>";
    ASSERT_TRUE(Exchange<GetGroupMsg>(
        7, ask("001", -1), "cuGetOrgTree", [&](const Request& r) { return Ok(r, tree); }, sent, reply));
    EXPECT_EQ(0, reply.result);
    std::string id = sent.keys.at("id");
    EXPECT_EQ("id=" + id + "&type=13&compresstype=0&subType=-1&code=001&time=0&reserved=0", sent.body);
    EXPECT_NE(std::string::npos, sent.head.find("\r\nContent-Type: application/octet-stream\r\n"));

    // Known now: its time goes with the next request; the answer's empty body ends it.
    entity->SetDevInfoCompress(1);
    ASSERT_TRUE(Exchange<GetGroupMsg>(
        7, ask("001002", 1), "cuGetOrgTree", [](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ(0, reply.result);
    EXPECT_EQ("id=" + id + "&type=13&compresstype=1&subType=1&code=001002&time=1735000200&reserved=0", sent.body);

    // A code that would add pairs is refused and nothing is sent.
    int before = server.Count("cuGetOrgTree");
    ASSERT_TRUE(Ask<GetGroupMsg>(7, ask("001&type=1", 1), reply));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
    EXPECT_EQ(before, server.Count("cuGetOrgTree"));
}

TEST_F(OrgTreeRequests, LongIdListTravelsWhole)
{
    std::vector<std::string> ids;
    std::string list;
    // 299 ids: one request (a multiple of 300 adds an empty last one).
    for (int i = 0; i < 299; ++i) {
        char id[64];
        snprintf(id, sizeof id, "%063d", i);
        ids.push_back(id);
        list += (i ? "$" : "") + ids.back();
    }
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<GetDevicesInfoMsg>(
        51, [&](GetDevicesInfoMsg& r) { Fill(r, ids); }, "cuGetDevTree",
        [](const Request& r) { return Ok(r, "<Organization><Devices/></Organization>"); }, sent, reply));
    EXPECT_EQ(0, reply.result);
    std::string body = "id=" + sent.keys.at("id") + "&compresstype=0&count=299&devid=" + list;
    ASSERT_GT(body.size(), 8192u);
    EXPECT_EQ(body.size(), sent.body.size());
    EXPECT_TRUE(body == sent.body);
    EXPECT_NE(std::string::npos, sent.head.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"));
    EXPECT_NE(std::string::npos, sent.head.find("\r\nContent-Type: application/octet-stream\r\n"));
}

TEST_F(OrgTreeRequests, IdHoldingTheListSeparatorIsRefused)
{
    int before = server.Count("cuGetDevTree");
    Seen reply;
    ASSERT_TRUE(Ask<GetDevicesInfoMsg>(
        51,
        [](GetDevicesInfoMsg& r) {
            Fill(r, {"1000001", "1000002$1"});
        },
        reply));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
    EXPECT_EQ(before, server.Count("cuGetDevTree"));
}
