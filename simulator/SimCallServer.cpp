#include "simulator/SimCallServer.h"
#include "sip/SipDigest.h"
#include "qbx/DJson.h"
#include "qbx/DPrintLog.h"
#include <cstdio>
#include <cstring>
#include <random>

namespace tolvasim {

namespace {

template <class T>
qbx::DRef<T> Make(T* p)
{
    return qbx::DRef<T>::adopt(p);
}

const int kCallRtpPort = 40000;
const size_t kMaxNonces = 32;

} // namespace

SimCallServer::SimCallServer() : m_sip(new Pavo::ISip(this, nullptr)) {}

SimCallServer::~SimCallServer()
{
    m_sip->Quit();
}

int SimCallServer::start(int port)
{
    if (m_sip->ListenOn("127.0.0.1", port) != 0)
        return -1;
    m_sip->SetThreadName("simScs");
    return m_sip->Start();
}

int SimCallServer::port() const
{
    return m_sip->GetListenPort();
}

int SimCallServer::OnSipEvent(Pavo::CSIPPacket* packet, void*)
{
    if (packet->GetDirection() != Pavo::SIP_DIR_REQUEST || m_mute)
        return 0;
    if (auto* reg = dynamic_cast<Pavo::CSIPRegRequest*>(packet)) {
        auto answer = Make(new Pavo::CSIPRegResponse());
        answer->m_transactionId = reg->m_transactionId;
        if (!authorized(reg)) {
            std::lock_guard<std::mutex> guard(m_mutex);
            std::random_device random;
            char nonce[24];
            std::snprintf(nonce, sizeof nonce, "%08x%08x", random(), random());
            m_nonces.push_back(nonce);
            if (m_nonces.size() > kMaxNonces)
                m_nonces.pop_front();
            answer->m_success = 0;
            answer->m_statusCode = 401;
            std::snprintf(answer->m_authenticate, sizeof answer->m_authenticate,
                          "Digest realm=\"%s\", nonce=\"%s\", qop=\"auth\", algorithm=MD5", m_realm.c_str(), nonce);
            m_sip->AnswerRegister(answer.get());
            ++m_challenges;
            return 0;
        }
        const int n = std::snprintf(answer->m_contact, sizeof answer->m_contact, "<sip:%s>", reg->m_contactAddress);
        if (n < 0 || size_t(n) >= sizeof answer->m_contact) {
            // A contact that does not fit the answer is refused, not cut.
            answer->m_success = 0;
            answer->m_statusCode = 400;
            m_sip->AnswerRegister(answer.get());
            return 0;
        }
        answer->m_regExpires = reg->m_regExpires;
        m_sip->AnswerRegister(answer.get());
        ++m_registrations;
        return 0;
    }
    if (packet->m_kind == Pavo::SIP_KIND_MESSAGE)
        answerMessage(packet);
    else if (packet->m_kind == Pavo::SIP_KIND_INVITE)
        answerInvite(packet);
    return 0;
}

void SimCallServer::setChallenge(const std::string& realm, const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_realm = realm;
    m_user = user;
    m_password = password;
    m_nonces.clear();
}

// Open, or a digest of the account over a nonce handed out here.
bool SimCallServer::authorized(const Pavo::CSIPRegRequest* reg)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_user.empty())
        return true;
    std::string nonce;
    if (!Pavo::SipDigest::Verify(reg->m_authorization, "REGISTER", m_realm, m_user, m_password, &nonce))
        return false;
    for (const std::string& n : m_nonces)
        if (n == nonce)
            return true;
    return false;
}

// {"result": "true", "method": M, "params": {}}; a body that is not JSON gets 400.
void SimCallServer::answerMessage(Pavo::CSIPPacket* request)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const char* body = request->GetBody() ? request->GetBody() : "";
    bool ok = reader->parse(body, body + std::strlen(body), &value, &errors) && value.isObject();
    Json::Value reply;
    reply["result"] = "true";
    reply["method"] = ok && value["method"].isString() ? value["method"].asString() : "";
    reply["params"] = Json::Value(Json::objectValue);
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    std::string text = Json::writeString(writer, reply);
    auto answer = Make(new Pavo::CSIPResponse(ok ? int(text.size()) : 0));
    answer->m_kind = Pavo::SIP_KIND_MESSAGE;
    answer->m_transactionId = request->m_transactionId;
    if (ok) {
        answer->SetBodyText(text.c_str());
    } else {
        answer->m_success = 0;
        answer->m_statusCode = 400;
    }
    m_sip->SendPacket(answer.get());
}

void SimCallServer::answerInvite(Pavo::CSIPPacket* request)
{
    char sdp[256];
    std::snprintf(
        sdp, sizeof sdp,
        "v=0\r\na=rtpmap:8 G711A/8000\r\na=SendChannel: 1 127.0.0.1 %d\r\na=ReceiveChannel: 2 127.0.0.1 %d\r\n",
        kCallRtpPort, kCallRtpPort + 2);
    auto answer = Make(new Pavo::CSIPResponse(int(std::strlen(sdp))));
    answer->m_kind = Pavo::SIP_KIND_INVITE;
    answer->m_transactionId = request->m_transactionId;
    answer->SetBodyText(sdp);
    std::strcpy(answer->m_contentType, "application/sdp");
    m_sip->SendPacket(answer.get());
}

} // namespace tolvasim
