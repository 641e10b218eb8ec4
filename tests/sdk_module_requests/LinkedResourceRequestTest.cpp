// Linked resources: the query goes without a body, the change with the
// caller's body; the answer's body comes back unread and terminated.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsPec.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class LinkedResourceRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"linkedResource"});
        LogIn();
    }
};

} // namespace

TEST_F(LinkedResourceRequests, QueryAndChange)
{
    const std::string answer = "<Links><Link door=\"1\" camera=\"C1\"/></Links>";
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<GetLinkResourceMsg>(
        567, [](GetLinkResourceMsg&) {}, "linkedResource", [&](const Request& r) { return Ok(r, answer); }, sent,
        reply));
    EXPECT_NE(std::string::npos, sent.head.find("Content-Length: 0\r\n"));
    EXPECT_EQ(std::string::npos, sent.head.find("Content-Type:"));
    EXPECT_EQ("", sent.body);
    EXPECT_EQ(0, reply.result);
    GetLinkResourceMsg* r = dynamic_cast<GetLinkResourceMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(int(answer.size()), r->dataLen);
    EXPECT_STREQ(answer.c_str(), r->data.data());

    // An empty answer leaves the query's fields unset.
    ASSERT_TRUE(Exchange<GetLinkResourceMsg>(
        567, [](GetLinkResourceMsg& m) { m.dataLen = 7; }, "linkedResource",
        [&](const Request& q) { return Ok(q, ""); }, sent, reply));
    EXPECT_EQ(7, dynamic_cast<GetLinkResourceMsg*>(reply.record.get())->dataLen);

    const std::string change = "<Change door=\"1\" camera=\"C2\"/>";
    ASSERT_TRUE(Exchange<GetLinkChangeResourceMsg>(
        569,
        [&](GetLinkChangeResourceMsg& m) {
            m.data.assign(change.begin(), change.end());
            m.dataLen = int32_t(change.size()) + 100; // never past what is held
        },
        "linkedResource", [&](const Request& q) { return Ok(q, ""); }, sent, reply));
    EXPECT_EQ(change, sent.body);
    EXPECT_NE(std::string::npos, sent.head.find("Content-Type: application/octet-stream\r\n"));
    GetLinkChangeResourceMsg* c = dynamic_cast<GetLinkChangeResourceMsg*>(reply.record.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(0, c->dataLen); // the sent text is freed; the empty answer takes its place
    EXPECT_TRUE(c->data.empty());
}
