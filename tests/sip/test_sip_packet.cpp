#include "sip/CSIPPacket.h"
#include <gtest/gtest.h>
#include <cstring>

using namespace Pavo;

namespace {
template <class T>
struct Held {
    T* p;
    explicit Held(T* q) : p(q) {}
    ~Held() { p->release(); }
    T* operator->() const { return p; }
};
} // namespace

TEST(SipPacket, FreshPacketsHoldTheirDefaults)
{
    Held<CSIPRequest> req(new CSIPRequest(8));
    EXPECT_EQ(req->GetDirection(), 0);
    EXPECT_EQ(req->m_kind, 8);
    EXPECT_STREQ(req->m_contentType, "application/json");
    EXPECT_EQ(req->GetSequence(), 0);
    EXPECT_EQ(req->GetCapacity(), 8);
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(req->GetBody()[i], '\0');

    Held<CSIPResponse> resp(new CSIPResponse(0));
    EXPECT_EQ(resp->GetDirection(), 1);
    EXPECT_TRUE(resp->IsSuccess());
    EXPECT_EQ(resp->m_statusCode, 1);
    EXPECT_STREQ(resp->m_reason, "");

    Held<CSIPRegRequest> reg(new CSIPRegRequest());
    EXPECT_EQ(reg->GetCapacity(), 0);
    EXPECT_EQ(reg->GetBody(), nullptr);
    EXPECT_EQ(reg->m_regExpires, 0);
    Held<CSIPRegResponse> regAnswer(new CSIPRegResponse());
    EXPECT_EQ(regAnswer->m_registrationId, 0);
    EXPECT_EQ(regAnswer->m_regExpires, 0);
}

TEST(SipPacket, BodyTextIsCutToTheCapacity)
{
    struct Case {
        int capacity;
        const char* text;
        const char* body; // null: no body at all
    } cases[] = {
        {0, "anything", nullptr},
        {4, "0123456789", "0123"},
        {11, "0123456789", "0123456789"},
        {4, "ab", "ab"},
    };
    for (const Case& c : cases) {
        Held<CSIPRequest> req(new CSIPRequest(c.capacity));
        req->SetBodyText(c.text);
        req->SetBodyText(nullptr);
        if (!c.body) {
            EXPECT_EQ(req->GetBody(), nullptr);
            EXPECT_EQ(req->GetCapacity(), 0);
            continue;
        }
        EXPECT_STREQ(req->GetBody(), c.body) << c.capacity;
        EXPECT_EQ(req->GetBody()[c.capacity], '\0');
    }
}

TEST(SipPacket, SuccessFlagTestsItsLowestByteOnly)
{
    Held<CSIPResponse> resp(new CSIPResponse(0));
    resp->m_success = 0x101;
    EXPECT_TRUE(resp->IsSuccess());
    resp->m_success = 0x100;
    EXPECT_FALSE(resp->IsSuccess());
}

TEST(SipPacket, CloneKeepsClassFieldsAndBody)
{
    Held<CSIPRegResponse> reg(new CSIPRegResponse());
    reg->m_kind = 1;
    reg->m_statusCode = 401;
    reg->m_success = 0;
    std::strcpy(reg->m_authenticate, "Digest realm=\"x\"");
    reg->SetSequence(77);
    CSIPPacket* copy = CloneSipPacket(reg.p);
    ASSERT_NE(dynamic_cast<CSIPRegResponse*>(copy), nullptr);
    auto* r = static_cast<CSIPRegResponse*>(copy);
    EXPECT_EQ(r->m_statusCode, 401);
    EXPECT_FALSE(r->IsSuccess());
    EXPECT_STREQ(r->m_authenticate, "Digest realm=\"x\"");
    EXPECT_EQ(r->GetSequence(), 77);
    copy->release();

    Held<CSIPRequest> req(new CSIPRequest(5));
    req->SetBodyText("v=0\r\n");
    CSIPPacket* body = CloneSipPacket(req.p);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(std::memcmp(body->GetBody(), "v=0\r\n", 6), 0);
    EXPECT_EQ(body->GetDirection(), 0);
    body->release();
    EXPECT_EQ(CloneSipPacket(nullptr), nullptr);
}
