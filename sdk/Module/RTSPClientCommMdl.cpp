#include "sdk/Module/RTSPClientCommMdl.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/MessageStorage.h"
#include "qbx/DNetUtil.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CRTPCommUnit.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoTime.h"
#include "sdk/Src/PavoUtil.h"
#include "transport/RTP/CRTPSessStdTcp.h"

namespace Pavo {

namespace {

const int kModuleTypeRtsp = 6;
const int kMulticastNoRtp = 901;
// An RTSP status s other than 2xx is answered as this plus s.
const int kRtspStatusBase = 1003000;

// Reachable servers, shared by every RTSP module of the process.
std::mutex g_cacheMutex;
std::vector<qbx::RemoteAddrStat> g_cache;

bool CacheHas(const char* address, int port)
{
    std::lock_guard<std::mutex> g(g_cacheMutex);
    for (const qbx::RemoteAddrStat& e : g_cache)
        if (e.nPort == port && strcmp(e.szIp, address) == 0)
            return true;
    return false;
}

void CacheAdd(const char* address, int port)
{
    std::lock_guard<std::mutex> g(g_cacheMutex);
    for (const qbx::RemoteAddrStat& e : g_cache)
        if (e.nPort == port && strcmp(e.szIp, address) == 0)
            return;
    qbx::RemoteAddrStat e{};
    qbx::DStr::strcpy_x(e.szIp, sizeof e.szIp, address);
    e.nPort = port;
    e.bReachable = 1;
    g_cache.push_back(e);
}

void CacheRemove(const char* address, int port)
{
    std::lock_guard<std::mutex> g(g_cacheMutex);
    for (auto it = g_cache.begin(); it != g_cache.end(); ++it)
        if (it->nPort == port && strcmp(it->szIp, address) == 0) {
            g_cache.erase(it);
            return;
        }
}

// "%04d%02d%02dT%02d%02d%02dZ" of local time with the SDK's daylight-saving correction.
void ClockText(int64_t seconds, char* out, size_t size)
{
    struct tm t {};
    PavoLocalTime(&seconds, &t);
    snprintf(out, size, "%04d%02d%02dT%02d%02d%02dZ", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
             t.tm_sec);
}

// A decimal number read whole; false for anything else.
bool ReadUnsigned(const char* text, unsigned long* out)
{
    if (!text)
        return false;
    while (*text == ' ' || *text == '\t')
        ++text;
    if (*text < '0' || *text > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    unsigned long v = strtoul(text, &end, 10);
    while (*end == ' ' || *end == '\t')
        ++end;
    if (errno != 0 || *end != 0)
        return false;
    *out = v;
    return true;
}

} // namespace

CRTSPClientCommMdl::CRTSPClientCommMdl(int moduleId, PavoEntityImpl* entity, int transportKind, bool singleConnection,
                                       bool multicast, PavoModule* reportTo)
    : PavoModule(kModuleTypeRtsp, entity, moduleId), m_moduleId(moduleId), m_singleConnection(singleConnection),
      m_transportKind(transportKind), m_multicast(multicast), m_reportTo(reportTo),
      m_watch([this] { return WatchedSocket(); }, [this] { PostCheck(); })
{
    if (!multicast && transportKind == RTP_TRANSPORT_INTERLEAVED) {
        m_stdClient = new CRTSPStdClient(this);
        m_client = m_stdClient;
    } else {
        m_stdClient = nullptr;
        m_client = new CRTSPClient(this);
    }
    {
        CNewMutexGuard g(m_client->Connection()->Lock());
        m_client->Connection()->SetBufferSize(kReceiveBuffer, 2);
    }
    // A request the server never answers expires with the base's window and a time-out answer.
}

CRTSPClientCommMdl::~CRTSPClientCommMdl()
{
    Stop();
    delete m_client;
}

void CRTSPClientCommMdl::SetServerAddrs(const char* a1, int p1, const char* a2, int p2, const char* a3, int p3,
                                        const char* a4, int p4)
{
    const char* a[4] = {a1, a2, a3, a4};
    const int p[4] = {p1, p2, p3, p4};
    for (int i = 0; i < 4; ++i) {
        qbx::DStr::strcpy_x(m_candAddr[i], sizeof m_candAddr[i], a[i] ? a[i] : "");
        m_candPort[i] = p[i];
    }
}

bool CRTSPClientCommMdl::IsSameServer(int p1, const char* a2, int p2, const char* a3, int p3, const char* a4,
                                      int p4) const
{
    const char* a[3] = {a2, a3, a4};
    const int p[3] = {p2, p3, p4};
    if (p1 != m_candPort[0])
        return false;
    for (int i = 0; i < 3; ++i)
        if (p[i] != m_candPort[i + 1] || strcmp(a[i] ? a[i] : "", m_candAddr[i + 1]) != 0)
            return false;
    return true;
}

int CRTSPClientCommMdl::AttachRtpSession(CRTPCommUnit* unit)
{
    if (m_transportKind != RTP_TRANSPORT_INTERLEAVED || m_multicast || !m_stdClient || !unit)
        return -1;
    CRTPSessStdTcp* session = dynamic_cast<CRTPSessStdTcp*>(unit->RtpSession());
    if (!session)
        return -1;
    std::lock_guard<qbx::DMutex> g(m_mutex);
    m_stdClient->SetInterleavedSink(session);
    session->SetRTSPClient(m_stdClient);
    m_rtpAttached = true;
    m_watch.Refresh();
    return 0;
}

int CRTSPClientCommMdl::DetachRtpSession()
{
    if (m_transportKind != RTP_TRANSPORT_INTERLEAVED || m_multicast || !m_stdClient)
        return -1;
    std::lock_guard<qbx::DMutex> g(m_mutex);
    ITPListener* sink = m_stdClient->TakeInterleavedSink();
    if (CRTPSessStdTcp* session = dynamic_cast<CRTPSessStdTcp*>(sink))
        session->SetRTSPClient(nullptr);
    m_rtpAttached = false;
    return 0;
}

int CRTSPClientCommMdl::Start()
{
    if (m_started)
        return 0;
    PavoModule::Start();
    m_timerId = PavoEntityImpl::StartModuleTimer(this, kTickMs, m_entity);
    m_watch.Start();
    m_started = true;
    return 0;
}

void CRTSPClientCommMdl::Stop()
{
    if (!m_started)
        return;
    m_started = false;
    m_watch.Stop();
    if (m_timerId >= 0 && m_entity)
        m_entity->DestroyTimer(m_timerId);
    m_timerId = -1;
    PavoModule::Stop();
}

void CRTSPClientCommMdl::SetClock(SecondsClock clock)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    m_clock = std::move(clock);
}

int64_t CRTSPClientCommMdl::Now() const
{
    return m_clock ? m_clock() : static_cast<int64_t>(time(nullptr));
}

void CRTSPClientCommMdl::ClearServerCache()
{
    std::lock_guard<std::mutex> g(g_cacheMutex);
    g_cache.clear();
}

int CRTSPClientCommMdl::ConnectServer(const char* address, int port)
{
    if (port == 0 || !address || !*address)
        return -1;
    m_client->SetTimeout(5, 0);
    int r = m_client->Connect(address, port);
    m_client->SetTimeout(0, 0);
    if (r < 0)
        return -1;
    m_connected = true;
    qbx::DStr::strcpy_x(m_serverAddr, sizeof m_serverAddr, address);
    m_serverPort = port;
    m_lastActivity = Now();
    return 0;
}

int CRTSPClientCommMdl::CheckConnection()
{
    if (m_connected)
        return 0;
    if (m_serverPort != 0)
        return ConnectServer(m_serverAddr, m_serverPort);
    for (int i = 0; i < 4; ++i) {
        if (!m_candAddr[i][0] || m_candPort[i] <= 0 || !CacheHas(m_candAddr[i], m_candPort[i]))
            continue;
        if (ConnectServer(m_candAddr[i], m_candPort[i]) == 0) {
            m_serverIndex = i;
            return 0;
        }
        CacheRemove(m_candAddr[i], m_candPort[i]);
        break;
    }
    qbx::RemoteAddrStat probe[4] = {};
    int n = 0;
    std::string list;
    for (int i = 0; i < 4 && m_candAddr[i][0] && m_candPort[i] > 0; ++i, ++n) {
        qbx::DStr::strcpy_x(probe[i].szIp, sizeof probe[i].szIp, m_candAddr[i]);
        probe[i].nPort = m_candPort[i];
        char one[64];
        snprintf(one, sizeof one, "%s:%d ", m_candAddr[i], m_candPort[i]);
        list += one;
    }
    QBX_INFO("sdk", "CRTSPClientCommMdl::CheckConnection %s,time:%d", list.c_str(), static_cast<int>(time(nullptr)));
    if (n == 0)
        return -1;
    qbx::DNetUtil::CheckTcpConnect(probe, n, kProbeTimeoutMs, 0);
    for (int i = 0; i < n; ++i) {
        if (!probe[i].bReachable)
            continue;
        QBX_INFO("sdk", "CRTSPClientCommMdl::ConnectServer %s:%d ,time:%d", probe[i].szIp, probe[i].nPort,
                 static_cast<int>(time(nullptr)));
        if (ConnectServer(m_candAddr[i], m_candPort[i]) == 0) {
            m_serverIndex = i;
            CacheAdd(m_candAddr[i], m_candPort[i]);
            return 0;
        }
    }
    return -1;
}

int CRTSPClientCommMdl::BuildRequest(const RtstMsg& r, HTTPRequest& req, char* uri, size_t uriSize)
{
    char parts[4][1024] = {};
    SplitBarFields(r.url.c_str(), parts[0], parts[1], parts[2], parts[3], sizeof parts[0]);
    const char* base = parts[m_serverIndex & 3];
    unsigned long token = r.token;
    if (r.reqType == RtstMsg::STEP_SETUP_TRACK)
        snprintf(uri, uriSize, "%s?token=%lu&trackID=%s", base, token, r.suffix.c_str());
    else if (r.token == RtstMsg::kNoToken)
        snprintf(uri, uriSize, "%s%s", base, r.hasSuffix ? r.suffix.c_str() : "");
    else if (r.hasSuffix)
        snprintf(uri, uriSize, "%s?token=%lu%s", base, token, r.suffix.c_str());
    else
        snprintf(uri, uriSize, "%s?token=%lu", base, token);

    char transport[128] = {};
    char range[256] = {};
    switch (r.reqType) {
    case RtstMsg::STEP_OPTIONS: req.setMethodCode(HTTP_METHOD_OPTIONS); break;
    case RtstMsg::STEP_PAUSE: req.setMethodCode(HTTP_METHOD_PAUSE); break;
    case RtstMsg::STEP_TEARDOWN: req.setMethodCode(HTTP_METHOD_TEARDOWN); break;
    case RtstMsg::STEP_SETUP:
    case RtstMsg::STEP_SETUP_TRACK: {
        req.setMethodCode(HTTP_METHOD_SETUP);
        const char* dest = r.destination.c_str();
        int p = r.destPort;
        if (r.hasSuffix) {
            static const char* const kForms[3] = {"RTP/AVP/UDP;unicast;destination=%s;client_port=%d-%d",
                                                  "NONE/AVP/UDP;unicast;destination=%s;client_port=%d-%d",
                                                  "RTP/AVP/SIP;unicast;destination=%s;client_port=%d-%d"};
            if (r.destTransport >= 1 && r.destTransport <= 3)
                snprintf(transport, sizeof transport, kForms[r.destTransport - 1], dest, p, p + 1);
        } else if (m_multicast) {
            unsigned long code = 0;
            bool noRtp = ReadUnsigned(r.suffix.c_str(), &code) && code == kMulticastNoRtp;
            snprintf(transport, sizeof transport, "%s", noRtp ? "NONE/AVP/UDP;multicast" : "RTP/AVP/UDP;multicast");
        } else if (r.clientPort != 0) {
            snprintf(transport, sizeof transport, "RTP/AVP/UDP;unicast;client_port=%d-%d", r.clientPort,
                     r.clientPort + 1);
        } else {
            snprintf(transport, sizeof transport, "%s",
                     m_transportKind == RTP_TRANSPORT_INTERLEAVED ? "RTP/AVP/TCP; interleaved=0-1"
                                                                  : "RTP/AVP/ZVTP;unicast");
        }
        size_t used = strlen(transport);
        snprintf(transport + used, sizeof transport - used, "%s",
                 r.playMode == 1 ? ";playmode=playback" : ";playmode=download");
        if (req.setHeaderText(HTTP_HDR_TRANSPORT, transport) != 0)
            return PAVO_RET_RTSPMSG_INVALID_CMD;
        break;
    }
    case RtstMsg::STEP_PLAY:
        req.setMethodCode(HTTP_METHOD_PLAY);
        if (r.playType == 2) {
            char value[64];
            if (r.reverse) {
                if (r.playMode == 1)
                    snprintf(value, sizeof value, "-%.3f", static_cast<double>(r.speed));
                else
                    snprintf(value, sizeof value, "-16.000");
                req.setHeaderText(HTTP_HDR_SCALE, value);
            } else {
                if (r.playMode == 1)
                    snprintf(value, sizeof value, "%.3f", static_cast<double>(r.speed));
                else
                    snprintf(value, sizeof value, "full");
                req.setHeaderText(HTTP_HDR_SPEED, value);
            }
            if (r.startTime != 0 && r.endTime != 0) {
                char from[96], to[96];
                ClockText(r.startTime, from, sizeof from);
                ClockText(r.endTime, to, sizeof to);
                snprintf(range, sizeof range, "clock=%s-%s", from, to);
            } else if (r.startTime == 0 && r.endTime == 0) {
                snprintf(range, sizeof range, "0");
            }
        }
        break;
    case RtstMsg::STEP_PLAY_BYTES:
        req.setMethodCode(HTTP_METHOD_PLAY);
        snprintf(range, sizeof range, "byte=%llu-", static_cast<unsigned long long>(r.startTime));
        break;
    case RtstMsg::STEP_PLAY_CLOCK: {
        req.setMethodCode(HTTP_METHOD_PLAY);
        char from[96], to[96];
        ClockText(r.startTime, from, sizeof from);
        ClockText(r.endTime, to, sizeof to);
        snprintf(range, sizeof range, "clock=%s-%s", from, to);
        break;
    }
    default: return PAVO_RET_RTSPMSG_INVALID_CMD;
    }
    if (range[0])
        req.setHeaderText(HTTP_HDR_RANGE, range);
    // A URI or session text with CR or LF is refused, never sent cut or spliced.
    if (req.setUri(uri) != 0)
        return PAVO_RET_RTSPMSG_INVALID_CMD;
    if (!r.rtspSession.empty() && req.setHeaderText(HTTP_HDR_SESSION, r.rtspSession.c_str()) != 0)
        return PAVO_RET_RTSPMSG_INVALID_CMD;
    return 0;
}

int CRTSPClientCommMdl::DealWithOneRequest(PavoMessage* msg)
{
    RtstMsg* r = msg ? dynamic_cast<RtstMsg*>(msg->GetInnerMsg()) : nullptr;
    if (!r)
        return PAVO_RET_RTSPMSG_INVALID_CMD;
    if (CheckConnection() != 0)
        return PAVO_RET_RTSP_CONNECT_FAILED;
    std::lock_guard<qbx::DMutex> g(m_mutex);
    int cseq = m_entity ? m_entity->GetSequence() : 0;
    CRTSPRequestPdu* pdu = new CRTSPRequestPdu;
    pdu->addRef();
    HTTPRequest* req = pdu->Request();
    char uri[HTTPCommon::kUriSize];
    int built = BuildRequest(*r, *req, uri, sizeof uri);
    if (built != 0) {
        pdu->release();
        return built;
    }
    char cseqText[16];
    snprintf(cseqText, sizeof cseqText, "%lu", static_cast<unsigned long>(static_cast<uint32_t>(cseq)));
    req->setHeaderText(HTTP_HDR_CSEQ, cseqText);
    int sent = m_client->SendRequest(0, pdu);
    pdu->release();
    if (sent < 0) {
        QBX_INFO("sdk", "[PXK] CRTSPClientCommMdl::DealWithOneRequest: Send packet failed, statsu=%d", r->reqType);
        return PAVO_RET_SENDDATA_FAILED;
    }
    PushWaitingMsg(cseq, msg);
    // The request leaves now rather than on the next tick.
    if (PollsConnection())
        m_client->Poll();
    m_watch.Refresh();
    return 0;
}

int CRTSPClientCommMdl::OnResponse(int, int, CRTSPPdu* pdu)
{
    HTTPCommon* m = pdu ? pdu->GetMessage() : nullptr;
    if (!m || m->kind() != HTTP_KIND_RESPONSE)
        return -1;
    unsigned long cseq = 0;
    if (!ReadUnsigned(m->headerText(HTTP_HDR_CSEQ), &cseq))
        return -1;
    qbx::DRef<PavoMessage> parked;
    if (PopWaitingMsg(static_cast<int>(static_cast<uint32_t>(cseq)), parked) != 0 || !parked)
        return -1;
    RtstMsg* r = dynamic_cast<RtstMsg*>(parked->GetInnerMsg());
    if (!r)
        return -1;
    r->rtspMdlId = m_moduleId;
    int status = static_cast<HTTPResponse*>(m)->statusCode();
    if (status >= 200 && status <= 299) {
        if (r->reqType == RtstMsg::STEP_OPTIONS) {
            r->range = m->headerText(HTTP_HDR_RANGE) ? m->headerText(HTTP_HDR_RANGE) : "";
        } else if (r->reqType == RtstMsg::STEP_SETUP) {
            r->rtspSession = m->headerText(HTTP_HDR_SESSION) ? m->headerText(HTTP_HDR_SESSION) : "";
            r->transport = m->headerText(HTTP_HDR_TRANSPORT) ? m->headerText(HTTP_HDR_TRANSPORT) : "";
        }
        parked->Reply(0);
        return 0;
    }
    if (r->reqType == RtstMsg::STEP_SETUP_TRACK && status >= 300 && status <= 399) {
        int length = 0;
        const char* text = m_client->LastMessageText(&length);
        std::string whole(text ? text : "", text ? static_cast<size_t>(length) : 0);
        size_t at = whole.find("Location:");
        if (at != std::string::npos) {
            at += 9;
            size_t end = whole.find("\r\n", at);
            std::string target = whole.substr(at, end == std::string::npos ? std::string::npos : end - at);
            // The blanks after the colon are not part of the URL.
            size_t first = target.find_first_not_of(" \t");
            target = first == std::string::npos ? std::string() : target.substr(first);
            if (target.size() > 1023)
                target.resize(1023);
            r->url = target;
        }
        parked->Reply(0);
        return 0;
    }
    parked->Reply(kRtspStatusBase + status);
    return 0;
}

int CRTSPClientCommMdl::OnSetParameter(int, int, CRTSPPdu*)
{
    if (m_dataOverReported)
        return 0;
    m_dataOverReported = true;
    Report(PAVO_CMD_DATA_OVER);
    return 0;
}

int CRTSPClientCommMdl::OnClose(int, int)
{
    m_connected = false;
    Report(PAVO_CMD_VIDEO_RTSP_DISCONNECT);
    return 0;
}

void CRTSPClientCommMdl::Report(int cmd)
{
    if (!m_reportTo)
        return;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(cmd);
    if (!msg || !msg->GetInnerMsg())
        return;
    if (DataOverMsg* over = dynamic_cast<DataOverMsg*>(msg->GetInnerMsg()))
        over->nSessionId = m_moduleId;
    else if (SessionNotfiyMsg* lost = dynamic_cast<SessionNotfiyMsg*>(msg->GetInnerMsg()))
        lost->nSessionId = m_moduleId;
    msg->SendTo(nullptr, m_reportTo, true);
}

void CRTSPClientCommMdl::OnTimer(int timerId)
{
    if (timerId != m_timerId)
        return;
    PostCheck();
}

int CRTSPClientCommMdl::DealWithOneNotify(PavoMessage* msg)
{
    if (msg && msg->GetInnerMsg() && msg->GetInnerMsg()->nCmd == PAVO_CMD_CHECK_NET)
        Tick();
    return 0;
}

bool CRTSPClientCommMdl::PollsConnection() const
{
    return m_client && m_connected && (m_transportKind != RTP_TRANSPORT_INTERLEAVED || m_multicast || m_rtpAttached);
}

int CRTSPClientCommMdl::WatchedSocket()
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    if (!PollsConnection())
        return -1;
    CNewMutexGuard c(m_client->Connection()->Lock());
    return m_client->Connection()->GetSocket();
}

void CRTSPClientCommMdl::PostCheck()
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_CHECK_NET);
    if (msg)
        msg->SendTo(nullptr, this, true);
}

void CRTSPClientCommMdl::Tick()
{
    // A stream's dialogue has a message now and then: its thread keeps no
    // message storage from one tick to the next.
    MessageStorage::releaseKept();
    std::lock_guard<qbx::DMutex> g(m_mutex);
    if (!PollsConnection())
        return;
    m_client->Poll();
    m_watch.Rearm();
    int64_t now = Now();
    if (!m_connected || now - m_lastActivity < kKeepAliveSeconds)
        return;
    m_lastActivity = now;
    CRTSPRequestPdu* pdu = new CRTSPRequestPdu;
    pdu->addRef();
    HTTPRequest* req = pdu->Request();
    req->setMethodCode(HTTP_METHOD_OPTIONS);
    req->setUri("*");
    char cseqText[16];
    int cseq = m_entity ? m_entity->GetSequence() : 0;
    snprintf(cseqText, sizeof cseqText, "%lu", static_cast<unsigned long>(static_cast<uint32_t>(cseq)));
    req->setHeaderText(HTTP_HDR_CSEQ, cseqText);
    m_client->SendRequest(0, pdu);
    pdu->release();
}

} // namespace Pavo
