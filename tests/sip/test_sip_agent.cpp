// The SIP thread against a hand-driven UDP peer: the SIP text it writes and
// the packets it makes of hand-written SIP text.
#include "SipTestPeer.h"
#include "sip/ISip.h"
#include "sip/SipDigest.h"
#include "qbx/DPrintLog.h"
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <gtest/gtest.h>
#include <cstring>
#include <ctime>
#include <memory>

using namespace Pavo;

namespace {

const int kWait = 5000;

struct Agent : ::testing::Test {
    CollectingListener listener;
    std::unique_ptr<ISip> sip;
    UdpPeer peer;
    void SetUp() override
    {
        sip.reset(new ISip(&listener, nullptr));
        ASSERT_EQ(sip->Listen(0), 0);
        sip->Start();
    }
    void TearDown() override
    {
        sip->Stop();
        sip.reset();
    }
    int Port() const { return sip->GetListenPort(); }
    std::string Via(const std::string& branch) const
    {
        return "Via: SIP/2.0/UDP 127.0.0.1:" + std::to_string(peer.Port()) + ";branch=z9hG4bK" + branch + "\r\n";
    }
    // A request from the peer written out by hand.
    std::string Request(const std::string& method, const std::string& branch, const std::string& toTag,
                        const std::string& callId, int cseq, const std::string& contentType = "",
                        const std::string& body = "")
    {
        std::string text = method + " sip:tolva@127.0.0.1:" + std::to_string(Port()) + " SIP/2.0\r\n" + Via(branch) +
                           "Max-Forwards: 70\r\n"
                           "From: <sip:caller@127.0.0.1:" +
                           std::to_string(peer.Port()) +
                           ">;tag=peer1\r\n"
                           "To: <sip:tolva@127.0.0.1:" +
                           std::to_string(Port()) + ">" + (toTag.empty() ? "" : ";tag=" + toTag) +
                           "\r\nCall-ID: " + callId + "\r\nCSeq: " + std::to_string(cseq) + " " + method +
                           "\r\n"
                           "Contact: <sip:caller@127.0.0.1:" +
                           std::to_string(peer.Port()) + ">\r\n";
        if (!contentType.empty())
            text += "Content-Type: " + contentType + "\r\n";
        text += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        return text;
    }
    void FillOwn(CSIPPacket* p)
    {
        std::strcpy(p->m_fromUser, "5#127.0.0.1");
        std::strcpy(p->m_fromHost, ("127.0.0.1:" + std::to_string(Port())).c_str());
        std::strcpy(p->m_toHost, "127.0.0.1");
        std::strcpy(p->m_routeHost, "127.0.0.1");
        p->m_routePort = peer.Port();
    }
    std::string Answer(const std::string& request, int status, const std::string& reason, const std::string& toTag,
                       const std::string& contentType = "", const std::string& body = "")
    {
        std::string text = "SIP/2.0 " + std::to_string(status) + " " + reason + "\r\n";
        text += "Via: " + HeaderOf(request, "Via") + "\r\n";
        text += "From: " + HeaderOf(request, "From") + "\r\n";
        text += "To: " + HeaderOf(request, "To") + (toTag.empty() ? "" : ";tag=" + toTag) + "\r\n";
        text += "Call-ID: " + HeaderOf(request, "Call-ID") + "\r\n";
        text += "CSeq: " + HeaderOf(request, "CSeq") + "\r\n";
        text += "Contact: <sip:server@127.0.0.1:" + std::to_string(peer.Port()) + ">\r\n";
        if (!contentType.empty())
            text += "Content-Type: " + contentType + "\r\n";
        return text + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
};

template <class T>
qbx::DRef<T> Make(T* p)
{
    return qbx::DRef<T>::adopt(p);
}

} // namespace

TEST_F(Agent, OptionsOutsideADialogIsARegistrationRequestAndItsAnswerEchoesTheTransaction)
{
    listener.SetOnPacket([this](CSIPPacket* p) {
        auto answer = Make(new CSIPRegResponse());
        answer->m_transactionId = p->m_transactionId;
        sip->AnswerRegister(answer.get());
    });
    peer.SendTo(Port(), Request("OPTIONS", "opt1", "", "opt-call-1@peer", 7));
    CSIPPacket* p = listener.WaitFor([](CSIPPacket*) { return true; }, kWait);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(dynamic_cast<CSIPRegRequest*>(p), nullptr);
    EXPECT_EQ(p->m_kind, 1);
    EXPECT_EQ(p->GetDirection(), 0);
    EXPECT_STREQ(p->m_fromUser, "caller");
    EXPECT_EQ(std::string(p->m_fromHost), "127.0.0.1:" + std::to_string(peer.Port()));
    EXPECT_STREQ(p->m_toUser, "tolva");
    EXPECT_STREQ(p->m_contactHost, "127.0.0.1");
    EXPECT_EQ(p->m_contactPort, peer.Port());
    auto* reg = static_cast<CSIPRegRequest*>(p);
    EXPECT_EQ(std::string(reg->m_contactAddress), "127.0.0.1:" + std::to_string(peer.Port()));
    EXPECT_STREQ(reg->m_contactAor, "<sip:caller@127.0.0.1>");

    std::string answer = peer.ReceiveStarting("SIP/2.0 200", kWait);
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(HeaderOf(answer, "Call-ID"), "opt-call-1@peer");
    EXPECT_EQ(HeaderOf(answer, "CSeq"), "7 OPTIONS");
    EXPECT_NE(HeaderOf(answer, "Via").find("branch=z9hG4bKopt1"), std::string::npos);
    EXPECT_NE(HeaderOf(answer, "To").find(";tag="), std::string::npos);

    // A retransmission gets the same answer again and no second packet.
    peer.SendTo(Port(), Request("OPTIONS", "opt1", "", "opt-call-1@peer", 7));
    EXPECT_EQ(peer.ReceiveStarting("SIP/2.0 200", kWait), answer);
    EXPECT_EQ(listener.Count(), 1u);
}

TEST_F(Agent, OutOfDialogMethodsGetTheirKinds)
{
    struct Case {
        const char* method;
        int kind;
    } cases[] = {{"INFO", 8}, {"NOTIFY", 9}, {"MESSAGE", 10}, {"DO", 12}, {"SUBSCRIBE", 5}, {"REGISTER", 1}};
    int n = 0;
    for (const Case& c : cases) {
        std::string callId = "kind-" + std::to_string(n) + "@peer";
        peer.SendTo(Port(),
                    Request(c.method, "k" + std::to_string(n++), "", callId, 1, "application/json", "{\"a\":1}"));
        CSIPPacket* p =
            listener.WaitFor([&](CSIPPacket* q) { return q->m_kind == c.kind && q->GetDirection() == 0; }, kWait);
        ASSERT_NE(p, nullptr) << c.method;
        EXPECT_STREQ(p->m_contentType, "application/json") << c.method;
        if (c.kind != 1) {
            ASSERT_EQ(p->GetCapacity(), 7) << c.method;
            EXPECT_EQ(std::string(p->GetBody()), "{\"a\":1}");
        }
        if (c.kind == 5) {
            EXPECT_STREQ(p->m_callIdNumber, callId.substr(0, callId.find('@')).c_str());
            EXPECT_STREQ(p->m_callIdHost, "peer");
            EXPECT_STREQ(p->m_tag, "peer1");
        }
    }
}

TEST_F(Agent, IncomingCallAnsweredThenByeIsAnsweredBeforeTheListenerHearsOfIt)
{
    const std::string sdp = "v=0\r\ns=SingleCall\r\na=rtpmap:8 G711A/8000\r\n";
    peer.SendTo(Port(), Request("INVITE", "inv1", "", "call-1@peer", 1, "application/sdp", sdp));
    EXPECT_FALSE(peer.ReceiveStarting("SIP/2.0 100", kWait).empty());
    CSIPPacket* invite = listener.WaitFor([](CSIPPacket* q) { return q->m_kind == 2; }, kWait);
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(std::string(invite->GetBody(), size_t(invite->GetCapacity())), sdp);
    EXPECT_STREQ(invite->m_contentType, "application/sdp");
    EXPECT_GT(invite->m_callId, 0);

    auto ok = Make(new CSIPResponse(0));
    ok->m_kind = 2;
    ok->m_transactionId = invite->m_transactionId;
    ok->m_callId = invite->m_callId;
    ok->m_dialogId = invite->m_dialogId;
    EXPECT_EQ(sip->SendPacket(ok.get()), 0);
    std::string answer = peer.ReceiveStarting("SIP/2.0 200", kWait);
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(HeaderOf(answer, "CSeq"), "1 INVITE");
    std::string to = HeaderOf(answer, "To");
    std::string tag = to.substr(to.find(";tag=") + 5);
    EXPECT_FALSE(HeaderOf(answer, "Contact").empty());

    peer.SendTo(Port(), Request("ACK", "ack1", tag, "call-1@peer", 1));
    bool byeAnsweredFirst = false;
    listener.SetOnPacket([&](CSIPPacket* p) {
        if (p->m_kind == 6)
            byeAnsweredFirst = !peer.ReceiveStarting("SIP/2.0 200", 1000).empty();
    });
    peer.SendTo(Port(), Request("BYE", "bye1", tag, "call-1@peer", 2));
    CSIPPacket* bye = listener.WaitFor([](CSIPPacket* q) { return q->m_kind == 6; }, kWait);
    ASSERT_NE(bye, nullptr);
    EXPECT_EQ(bye->m_callId, invite->m_callId);
    EXPECT_TRUE(byeAnsweredFirst);
}

TEST_F(Agent, MessageRequestTextAndItsAnswerCarryingTheSequence)
{
    const std::string json = "{\"method\":\"User.subscribeUserStatus\"}";
    auto req = Make(new CSIPRequest(int(json.size())));
    req->m_kind = 10;
    req->SetBodyText(json.c_str());
    req->SetSequence(42);
    FillOwn(req.get());
    EXPECT_EQ(sip->SendPacket(req.get()), 0);
    std::string text = peer.ReceiveStarting("MESSAGE ", kWait);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "MESSAGE sip:127.0.0.1 SIP/2.0");
    EXPECT_EQ(HeaderOf(text, "Content-Type"), "application/json");
    EXPECT_EQ(HeaderOf(text, "Content-Length"), std::to_string(json.size()));
    EXPECT_EQ(BodyOf(text), json);
    EXPECT_EQ(HeaderOf(text, "Route"), "<sip:127.0.0.1:" + std::to_string(peer.Port()) + ";lr>");
    EXPECT_EQ(HeaderOf(text, "User-Agent"), "TolvaCClient");
    EXPECT_EQ(HeaderOf(text, "From").find("<sip:5%23127.0.0.1@127.0.0.1:" + std::to_string(Port()) + ">;tag="), 0u);
    EXPECT_EQ(sip->PendingCount(), 1u);

    const std::string body = "{\"result\":\"false\",\"params\":{\"ErrorCode\":7}}";
    peer.SendTo(Port(), Answer(text, 200, "OK", "srv1", "application/json", body));
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->GetDirection() == 1; }, kWait);
    ASSERT_NE(p, nullptr);
    auto* answer = dynamic_cast<CSIPResponse*>(p);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->m_kind, 10);
    EXPECT_EQ(answer->GetSequence(), 42);
    EXPECT_TRUE(answer->IsSuccess());
    EXPECT_EQ(answer->m_statusCode, 200);
    EXPECT_EQ(std::string(answer->GetBody(), size_t(answer->GetCapacity())), body);
    EXPECT_EQ(sip->PendingCount(), 0u);

    // The same answer again matches nothing.
    peer.SendTo(Port(), Answer(text, 200, "OK", "srv1", "application/json", body));
    peer.SendTo(Port(), Request("OPTIONS", "after", "", "after@peer", 1));
    ASSERT_NE(listener.WaitFor([](CSIPPacket* q) { return q->m_kind == 1; }, kWait), nullptr);
    EXPECT_EQ(listener.Count(), 2u);
}

// A NOTIFY inside the dialog of a SUBSCRIBE this side sent: answered 200 and
// handed on as kind 4; one of a dialog never subscribed is refused with 481.
TEST_F(Agent, NotifyOfOwnSubscriptionIsKindFour)
{
    auto sub = Make(new CSIPRequest(0));
    sub->m_kind = 5;
    sub->SetSequence(4);
    FillOwn(sub.get());
    std::strcpy(sub->m_toUser, "U1");
    std::strcpy(sub->m_subscriptionHost, "127.0.0.1");
    EXPECT_EQ(sip->SendPacket(sub.get()), 0);
    std::string text = peer.ReceiveStarting("SUBSCRIBE ", kWait);
    ASSERT_FALSE(text.empty());
    peer.SendTo(Port(), Answer(text, 200, "OK", "srv5"));
    ASSERT_NE(listener.WaitFor([](CSIPPacket* q) { return q->GetDirection() == 1 && q->m_kind == 5; }, kWait), nullptr);

    const std::string from = HeaderOf(text, "From");
    const std::string ownTag = from.substr(from.find(";tag=") + 5);
    const std::string callId = HeaderOf(text, "Call-ID");
    auto notify = [&](const std::string& branch, const std::string& toTag, const std::string& id) {
        return "NOTIFY sip:5%23127.0.0.1@127.0.0.1:" + std::to_string(Port()) + " SIP/2.0\r\n" + Via(branch) +
               "Max-Forwards: 70\r\n"
               "From: <sip:U1@127.0.0.1>;tag=srv5\r\n"
               "To: <sip:5%23127.0.0.1@127.0.0.1:" +
               std::to_string(Port()) + ">;tag=" + toTag + "\r\nCall-ID: " + id +
               "\r\nCSeq: 1 NOTIFY\r\n"
               "Event: presence\r\nSubscription-State: active;expires=80\r\n"
               "Content-Type: application/json\r\nContent-Length: 7\r\n\r\n{\"a\":1}";
    };
    peer.SendTo(Port(), notify("n1", ownTag, callId));
    EXPECT_FALSE(peer.ReceiveStarting("SIP/2.0 200", kWait).empty());
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->GetDirection() == 0 && q->m_kind == 4; }, kWait);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p->GetBody(), size_t(p->GetCapacity())), "{\"a\":1}");

    peer.SendTo(Port(), notify("n2", "other", callId));
    EXPECT_FALSE(peer.ReceiveStarting("SIP/2.0 481", kWait).empty());
    peer.SendTo(Port(), notify("n3", ownTag, "never@peer"));
    EXPECT_FALSE(peer.ReceiveStarting("SIP/2.0 481", kWait).empty());
}

// A refused call names the called user at this side's own host in its Contact.
TEST_F(Agent, RefusedCallContactIsTheCalledUserAtTheOwnHost)
{
    peer.SendTo(Port(), Request("INVITE", "inv9", "", "call-9@peer", 1));
    CSIPPacket* invite = listener.WaitFor([](CSIPPacket* q) { return q->m_kind == 2; }, kWait);
    ASSERT_NE(invite, nullptr);
    auto busy = Make(new CSIPResponse(0));
    busy->m_kind = 2;
    busy->m_transactionId = invite->m_transactionId;
    busy->m_success = 0;
    busy->m_statusCode = 486;
    std::strcpy(busy->m_fromHost, "192.0.2.7:5066");
    EXPECT_EQ(sip->SendPacket(busy.get()), 0);
    std::string answer = peer.ReceiveStarting("SIP/2.0 486", kWait);
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(HeaderOf(answer, "Contact"), "<sip:tolva@192.0.2.7:5066>");
}

TEST_F(Agent, FailedAnswerHasSuccessFlagZeroAndItsStatus)
{
    auto req = Make(new CSIPRequest(2));
    req->m_kind = 10;
    req->SetBodyText("{}");
    req->SetSequence(9);
    FillOwn(req.get());
    sip->SendPacket(req.get());
    std::string text = peer.ReceiveStarting("MESSAGE ", kWait);
    peer.SendTo(Port(), Answer(text, 486, "Busy Here", "srv2"));
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->GetDirection() == 1; }, kWait);
    ASSERT_NE(p, nullptr);
    auto* answer = static_cast<CSIPResponse*>(p);
    EXPECT_FALSE(answer->IsSuccess());
    EXPECT_EQ(answer->m_statusCode, 486);
    EXPECT_STREQ(answer->m_reason, "Busy Here");
    EXPECT_EQ(answer->GetSequence(), 9);
}

TEST_F(Agent, InviteSendsTheTerminatingZeroAndIsAcknowledgedAfterTheAnswer)
{
    const std::string sdp = "v=0\r\na=CallType: GroupCall\r\n";
    auto req = Make(new CSIPRequest(int(sdp.size()) + 1));
    req->m_kind = 2;
    req->SetBodyText(sdp.c_str());
    std::strcpy(req->m_contentType, "application/sdp");
    req->SetSequence(3);
    FillOwn(req.get());
    std::strcpy(req->m_toUser, "G1");
    std::strcpy(req->m_toHost, ("127.0.0.1:" + std::to_string(peer.Port())).c_str());
    EXPECT_EQ(sip->SendPacket(req.get()), 0);
    std::string text = peer.ReceiveStarting("INVITE ", kWait);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "INVITE sip:G1@127.0.0.1:" + std::to_string(peer.Port()) + " SIP/2.0");
    EXPECT_EQ(HeaderOf(text, "Content-Type"), "application/sdp");
    EXPECT_EQ(HeaderOf(text, "Content-Length"), std::to_string(sdp.size() + 1));
    EXPECT_EQ(BodyOf(text), sdp + std::string(1, '\0'));
    EXPECT_EQ(HeaderOf(text, "Subject"), "G1:3,5#127.0.0.1:3");
    EXPECT_EQ(HeaderOf(text, "Route"), "<sip:127.0.0.1:" + std::to_string(peer.Port()) + ";lr>");

    const std::string answerSdp = "v=0\r\na=rtpmap:8 G711A/8000\r\na=SendChannel: 11 127.0.0.1 30000\r\n";
    peer.SendTo(Port(), Answer(text, 200, "OK", "callee", "application/sdp", answerSdp));
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->GetDirection() == 1; }, kWait);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_kind, 2);
    EXPECT_EQ(p->GetSequence(), 3);
    EXPECT_GT(p->m_callId, 0);
    std::string ack = peer.ReceiveStarting("ACK ", kWait);
    ASSERT_FALSE(ack.empty());
    EXPECT_EQ(HeaderOf(ack, "Call-ID"), HeaderOf(text, "Call-ID"));
    EXPECT_NE(HeaderOf(ack, "To").find("tag=callee"), std::string::npos);

    auto bye = Make(new CSIPRequest(0));
    bye->m_kind = 6;
    bye->m_callId = p->m_callId;
    bye->m_dialogId = p->m_dialogId;
    EXPECT_EQ(sip->SendPacket(bye.get()), 0);
    std::string byeText = peer.ReceiveStarting("BYE ", kWait);
    ASSERT_FALSE(byeText.empty());
    EXPECT_EQ(HeaderOf(byeText, "Call-ID"), HeaderOf(text, "Call-ID"));
    EXPECT_EQ(HeaderOf(byeText, "CSeq"), "2 BYE");
    // The call is gone: a second BYE finds nothing.
    EXPECT_EQ(sip->SendPacket(bye.get()), -1);
}

TEST_F(Agent, RegisterTextAndUnansweredOnesBackingOff)
{
    auto reg = Make(new CSIPRegRequest());
    reg->m_kind = 1;
    reg->m_regExpires = 15;
    reg->SetSequence(0);
    FillOwn(reg.get());
    std::strcpy(reg->m_contactHost, "127.0.0.1");
    reg->m_contactPort = Port();
    EXPECT_EQ(sip->SendPacket(reg.get()), 0);
    std::string text = peer.ReceiveStarting("REGISTER ", kWait);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "REGISTER sip:127.0.0.1:" + std::to_string(peer.Port()) + " SIP/2.0");
    EXPECT_EQ(HeaderOf(text, "Expires"), "15");
    EXPECT_EQ(HeaderOf(text, "Contact"), "<sip:5%23127.0.0.1@127.0.0.1:" + std::to_string(Port()) + ">");
    std::string from = HeaderOf(text, "From");
    EXPECT_EQ(from.substr(0, from.find(";tag")), HeaderOf(text, "To"));

    // Retransmissions keep T1 doubling: within 1800 ms the original and at most two copies.
    auto start = std::chrono::steady_clock::now();
    int copies = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1800)) {
        std::string again = peer.Receive(100);
        if (!again.empty()) {
            EXPECT_EQ(again, text);
            ++copies;
        }
    }
    EXPECT_GE(copies, 1);
    EXPECT_LE(copies, 2);

    const std::string challenge = "Digest realm=\"calls\", nonce=\"abc\"";
    std::string unauthorized = Answer(text, 401, "Unauthorized", "r1");
    unauthorized.insert(unauthorized.find("Content-Length"), "WWW-Authenticate: " + challenge + "\r\nExpires: 15\r\n");
    peer.SendTo(Port(), unauthorized);
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->GetDirection() == 1; }, kWait);
    ASSERT_NE(p, nullptr);
    auto* answer = dynamic_cast<CSIPRegResponse*>(p);
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(answer->IsSuccess());
    EXPECT_EQ(answer->m_statusCode, 401);
    EXPECT_EQ(answer->m_kind, 1);
    EXPECT_EQ(answer->m_regExpires, 15);
    EXPECT_NE(std::string(answer->m_authenticate).find("nonce=\"abc\""), std::string::npos);
    EXPECT_GT(answer->m_registrationId, 0);
}

TEST_F(Agent, PacketsOfUnsendableKindsAreRefused)
{
    EXPECT_EQ(sip->SendPacket(nullptr), -1);
    for (int kind : {1, 4, 6, 7}) {
        auto answer = Make(new CSIPResponse(0));
        answer->m_kind = kind;
        EXPECT_EQ(sip->SendPacket(answer.get()), -1) << kind;
    }
    auto request = Make(new CSIPRequest(0));
    request->m_kind = 4;
    EXPECT_EQ(sip->SendPacket(request.get()), -1);
}

TEST_F(Agent, BadInputIsDroppedAndTheThreadGoesOn)
{
    const std::string cases[] = {
        "garbage that is not SIP at all",
        "OPTIONS sip:x SIP/2.0\r\nVia: nonsense\r\n\r\n",
        "MESSAGE sip:tolva@127.0.0.1 SIP/2.0\r\nFrom: <sip:a@b>;tag=1\r\nTo: <sip:c@d>\r\nCall-ID: x\r\nCSeq: 1 "
        "MESSAGE\r\n"
        "Content-Length: 999999\r\n\r\n{}",
        "SIP/2.0 200 OK\r\nVia: SIP/2.0/UDP 1.2.3.4;branch=z9hG4bKnobody\r\nFrom: <sip:a@b>;tag=x\r\nTo: <sip:c@d>\r\n"
        "Call-ID: y\r\nCSeq: 1 MESSAGE\r\nContent-Length: 0\r\n\r\n",
        std::string(3000, '\0'),
        "\r\n\r\n",
    };
    for (const std::string& text : cases)
        peer.SendTo(Port(), text);
    peer.SendTo(Port(), Request("OPTIONS", "alive", "", "alive@peer", 1));
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->m_kind == 1; }, kWait);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->m_fromUser, "caller");
}

namespace {

std::string WithHeader(std::string text, const std::string& header)
{
    return text.insert(text.find("Content-Length"), header + "\r\n");
}

std::string ReadAll(const std::string& dir)
{
    std::string all;
    for (const char* name : {"/tolva.log", "/sipauth.log"}) {
        FILE* f = std::fopen((dir + name).c_str(), "rb");
        if (!f)
            continue;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            all.append(buf, n);
        std::fclose(f);
    }
    return all;
}

} // namespace

// What the peer answers to the first REGISTER that carries credentials, and
// how the exchange ends.
TEST_F(Agent, ChallengedRegisterIsSentAgainWithDigestCredentials)
{
    char dirTemplate[] = "/tmp/sipauthXXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    qbx::DPrintLog::instance()->SetLogDir(dir.c_str(), "sipauth");
    struct Case {
        const char* name;
        std::vector<std::string> challenges; // answered in turn, then 200 unless refused
        int registers;                       // REGISTERs seen in all
        bool success;
    } cases[] = {
        {"accepted", {"Digest realm=\"calls\", nonce=\"n1\", qop=\"auth\", opaque=\"op\""}, 2, true},
        {"stale nonce",
         {"Digest realm=\"calls\", nonce=\"n1\"", "Digest realm=\"calls\", nonce=\"n2\", stale=true"},
         3,
         true},
        {"refused", {"Digest realm=\"calls\", nonce=\"n1\"", "Digest realm=\"calls\", nonce=\"n1\""}, 2, false},
    };
    int sequence = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reg = Make(new CSIPRegRequest());
        reg->m_kind = 1;
        reg->m_regExpires = 15;
        reg->SetSequence(++sequence);
        FillOwn(reg.get());
        std::strcpy(reg->m_contactHost, "127.0.0.1");
        reg->m_contactPort = Port();
        std::strcpy(reg->m_authUser, "alice");
        std::strcpy(reg->m_authPassword, "s3cret");
        size_t before = listener.Count();
        ASSERT_EQ(sip->SendPacket(reg.get()), 0);
        std::string first = peer.ReceiveStarting("REGISTER ", kWait);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(HeaderOf(first, "Authorization"), "");
        std::string text = first;
        int seen = 1;
        for (size_t i = 0; i < c.challenges.size(); ++i) {
            SipChallenge ch;
            ASSERT_TRUE(SipDigest::ParseChallenge(c.challenges[i], &ch));
            // Nothing reaches the listener while a challenge is being answered.
            EXPECT_EQ(listener.Count(), before);
            peer.SendTo(Port(),
                        WithHeader(Answer(text, 401, "Unauthorized", "r1"), "WWW-Authenticate: " + c.challenges[i]));
            if (int(i) + 1 == c.registers)
                break; // refused: this challenge is not answered
            std::string next;
            // Skip copies of the challenged request still in flight.
            do
                next = peer.ReceiveStarting("REGISTER ", kWait);
            while (next == text);
            ASSERT_FALSE(next.empty());
            ++seen;
            EXPECT_EQ(HeaderOf(next, "CSeq"), std::to_string(seen) + " REGISTER");
            EXPECT_EQ(HeaderOf(next, "Call-ID"), HeaderOf(first, "Call-ID"));
            EXPECT_EQ(HeaderOf(next, "From"), HeaderOf(first, "From"));
            EXPECT_NE(HeaderOf(next, "Via"), HeaderOf(text, "Via"));
            EXPECT_EQ(next.find("s3cret"), std::string::npos);
            std::string nonce;
            EXPECT_TRUE(
                SipDigest::Verify(HeaderOf(next, "Authorization"), "REGISTER", "calls", "alice", "s3cret", &nonce));
            EXPECT_EQ(nonce, ch.nonce);
            EXPECT_NE(HeaderOf(next, "Authorization").find("uri=\"sip:127.0.0.1:" + std::to_string(peer.Port())),
                      std::string::npos);
            text = next;
        }
        EXPECT_EQ(seen, c.registers);
        // A refusal may be delivered as soon as its challenge arrives; an
        // accepted exchange only with the final answer.
        if (c.success) {
            EXPECT_EQ(listener.Count(), before);
        }
        if (c.success)
            peer.SendTo(Port(), Answer(text, 200, "OK", "r1"));
        int want = sequence;
        CSIPPacket* p = listener.WaitFor(
            [want](CSIPPacket* q) { return q->GetDirection() == 1 && q->GetSequence() == want; }, kWait);
        ASSERT_NE(p, nullptr);
        auto* answer = dynamic_cast<CSIPRegResponse*>(p);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->IsSuccess(), c.success);
        EXPECT_EQ(answer->m_statusCode, c.success ? 200 : 401);
        // No further REGISTER follows a refusal.
        for (std::string more = peer.Receive(700); !more.empty(); more = peer.Receive(700))
            EXPECT_EQ(more, text);
    }
    EXPECT_EQ(ReadAll(dir).find("s3cret"), std::string::npos);
    EXPECT_NE(ReadAll(dir).find("realm calls"), std::string::npos);
}

TEST_F(Agent, ChallengedInviteIsAcknowledgedAndSentAgainWithProxyCredentials)
{
    ASSERT_EQ(sip->AddAuthenticationInfo("alice", "alice", "s3cret", "calls"), 0);
    EXPECT_EQ(sip->AddAuthenticationInfo("", "", "x", ""), -1);
    EXPECT_EQ(sip->AddAuthenticationInfo("bob", "bob", "a\r\nb", ""), -1);
    const std::string sdp = "v=0\r\na=CallType: IndividualCall\r\n";
    auto req = Make(new CSIPRequest(int(sdp.size()) + 1));
    req->m_kind = 2;
    req->SetBodyText(sdp.c_str());
    std::strcpy(req->m_contentType, "application/sdp");
    req->SetSequence(7);
    FillOwn(req.get());
    std::strcpy(req->m_toUser, "G1");
    std::strcpy(req->m_toHost, ("127.0.0.1:" + std::to_string(peer.Port())).c_str());
    ASSERT_EQ(sip->SendPacket(req.get()), 0);
    std::string invite = peer.ReceiveStarting("INVITE ", kWait);
    ASSERT_FALSE(invite.empty());
    peer.SendTo(Port(), WithHeader(Answer(invite, 407, "Proxy Authentication Required", "t407"),
                                   "Proxy-Authenticate: Digest realm=\"calls\", nonce=\"p1\""));
    std::string ack = peer.ReceiveStarting("ACK ", kWait);
    ASSERT_FALSE(ack.empty());
    EXPECT_EQ(HeaderOf(ack, "CSeq"), "1 ACK");
    auto branch = [](const std::string& via) { return via.substr(via.find("branch=")); };
    EXPECT_EQ(branch(HeaderOf(ack, "Via")), branch(HeaderOf(invite, "Via")));
    EXPECT_NE(HeaderOf(ack, "To").find("tag=t407"), std::string::npos);
    std::string again;
    do
        again = peer.ReceiveStarting("INVITE ", kWait);
    while (again == invite);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(HeaderOf(again, "CSeq"), "2 INVITE");
    EXPECT_EQ(HeaderOf(again, "Call-ID"), HeaderOf(invite, "Call-ID"));
    EXPECT_EQ(HeaderOf(again, "From"), HeaderOf(invite, "From"));
    EXPECT_EQ(HeaderOf(again, "To").find("tag="), std::string::npos);
    EXPECT_EQ(BodyOf(again), sdp + std::string(1, '\0'));
    EXPECT_EQ(HeaderOf(again, "Authorization"), "");
    EXPECT_TRUE(
        SipDigest::Verify(HeaderOf(again, "Proxy-Authorization"), "INVITE", "calls", "alice", "s3cret", nullptr));
    EXPECT_EQ(listener.Count(), 0u);

    peer.SendTo(Port(), Answer(again, 200, "OK", "callee", "application/sdp", "v=0\r\n"));
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->GetDirection() == 1; }, kWait);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(static_cast<CSIPResponse*>(p)->IsSuccess());
    EXPECT_EQ(p->m_kind, 2);
    EXPECT_EQ(p->GetSequence(), 7);
    std::string ack2 = peer.ReceiveStarting("ACK ", kWait);
    ASSERT_FALSE(ack2.empty());
    EXPECT_EQ(HeaderOf(ack2, "CSeq"), "2 ACK");
    auto bye = Make(new CSIPRequest(0));
    bye->m_kind = 6;
    bye->m_callId = p->m_callId;
    bye->m_dialogId = p->m_dialogId;
    EXPECT_EQ(sip->SendPacket(bye.get()), 0);
    std::string byeText = peer.ReceiveStarting("BYE ", kWait);
    EXPECT_EQ(HeaderOf(byeText, "CSeq"), "3 BYE");
}

TEST_F(Agent, ChallengeOfAnotherRealmIsDeliveredAsTheFailure)
{
    ASSERT_EQ(sip->AddAuthenticationInfo("alice", "alice", "s3cret", "calls"), 0);
    auto req = Make(new CSIPRequest(2));
    req->m_kind = 10;
    req->SetBodyText("{}");
    req->SetSequence(12);
    FillOwn(req.get());
    ASSERT_EQ(sip->SendPacket(req.get()), 0);
    std::string text = peer.ReceiveStarting("MESSAGE ", kWait);
    peer.SendTo(Port(), WithHeader(Answer(text, 401, "Unauthorized", "s1"),
                                   "WWW-Authenticate: Digest realm=\"elsewhere\", nonce=\"x\""));
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->GetDirection() == 1; }, kWait);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(static_cast<CSIPResponse*>(p)->IsSuccess());
    EXPECT_EQ(static_cast<CSIPResponse*>(p)->m_statusCode, 401);
    EXPECT_EQ(p->GetSequence(), 12);
}

// The registration answer's date is compared with the clock, never applied to it.
TEST_F(Agent, RegistrationAnswerDateIsOnlyLogged)
{
    char dirTemplate[] = "/tmp/sipdateXXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    qbx::DPrintLog::instance()->SetLogDir(dir.c_str(), "sipauth");
    const time_t before = std::time(nullptr);
    auto reg = Make(new CSIPRegRequest());
    reg->m_kind = 1;
    reg->m_regExpires = 15;
    FillOwn(reg.get());
    std::strcpy(reg->m_contactHost, "127.0.0.1");
    reg->m_contactPort = Port();
    EXPECT_EQ(sip->SendPacket(reg.get()), 0);
    std::string text = peer.ReceiveStarting("REGISTER ", kWait);
    ASSERT_FALSE(text.empty());
    std::string ok = Answer(text, 200, "OK", "r2");
    ok.insert(ok.find("Content-Length"), "Date: 2001-02-03T04:05:06\r\n");
    peer.SendTo(Port(), ok);
    ASSERT_NE(listener.WaitFor([](CSIPPacket* q) { return q->GetDirection() == 1; }, kWait), nullptr);
    std::string log;
    for (int i = 0; i < 50 && log.find("2001-02-03T04:05:06") == std::string::npos; ++i) {
        log = ReadAll(dir);
        if (log.find("2001-02-03T04:05:06") == std::string::npos)
            peer.Receive(100);
    }
    EXPECT_NE(log.find("registration answer date 2001-02-03T04:05:06 is -"), std::string::npos) << log;
    EXPECT_NE(log.find("the clock is not set"), std::string::npos) << log;
    EXPECT_GE(std::time(nullptr), before) << "the clock was not moved back";
}

TEST(AgentWithoutSocket, ReceivedDatagramsBecomePacketsAndNothingGoesOut)
{
    CollectingListener listener;
    ISip sip(&listener, nullptr);
    const std::string body = "{\"cmd\":1}";
    const std::string message = "MESSAGE sip:tolva@127.0.0.1 SIP/2.0\r\n"
                                "Via: SIP/2.0/UDP 127.0.0.1:5070;branch=z9hG4bKm1\r\n"
                                "From: <sip:desk@127.0.0.1>;tag=a\r\nTo: <sip:tolva@127.0.0.1>\r\n"
                                "Call-ID: m1\r\nCSeq: 1 MESSAGE\r\nContent-Type: application/json\r\n"
                                "Content-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    sip.Receive("not sip at all", 14, "127.0.0.1", 5070);
    EXPECT_EQ(listener.Count(), 0u);
    // Handled on the caller's thread: the packet is there on return.
    sip.Receive(message.data(), int(message.size()), "127.0.0.1", 5070);
    ASSERT_EQ(listener.Count(), 1u);
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->m_kind == SIP_KIND_MESSAGE; }, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p->GetBody(), size_t(p->GetCapacity())), body);
    EXPECT_STREQ(p->m_fromUser, "desk");
    EXPECT_STREQ(p->m_contactHost, "127.0.0.1");
    EXPECT_EQ(p->m_contactPort, 5070);
}
