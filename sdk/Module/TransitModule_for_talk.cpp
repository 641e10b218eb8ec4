// Talk in the transit module: start through the central server, the audio
// format check, the stream's SETUP and PLAY, stop, pause, resume, the
// server giving a talk up, audio to send, and the relay between talks.
#include <cstring>
#include <mutex>
#include <string>

#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Module/TransitServerAddr.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoUtil.h"
#include "transport/AX_API/AX_Time.h"
#include "transport/RTP/CRTPPacket.h"
#include "transport/RTP/CRTPSessStdTcp.h"

namespace Pavo {

namespace {

const int kListenAttempts = 4;
const int kRelayTalk = 3;
const int kStopPauseMs = 300;

} // namespace

using transit::ServerAddr;
using transit::ServerCandidates;

void TransitModule::StopTalkOnCms(const std::string& cameraId, int talkType, int sessionForCMS)
{
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_STOP_TALK_EX);
    StopTalkExMsg* r = RecordOf<StopTalkExMsg>(msg.get());
    if (!cms || !r)
        return;
    qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, cameraId.c_str());
    r->nTalkType = talkType;
    r->nSessionForCMS = sessionForCMS;
    msg->SendTo(nullptr, cms, true);
}

int TransitModule::HandleStartTalk(PavoMessage* msg)
{
    StartTalkExMsg* r = RecordOf<StartTalkExMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    auto session = qbx::DRef<TalkSession>::adopt(new TalkSession(r->nSequence));
    session->SetListener(this);
    session->SetDataCallback(r->pDataCallback, r->pUserParam);
    session->m_cameraId = r->szCameraId;
    session->nAudioType = r->nAudioType;
    session->m_talkType = r->nTalkType;
    session->nBitsPerSam = r->nAudioBits;
    session->nSamPerSec = r->nSampleRate;
    session->m_mediaStep = MEDIA_STEP_REQTOCMS;
    if (r->nTalkType == kRelayTalk) {
        session->m_talkType = 1;
        session->SetRelay(this, r->bRelayFirst != 0, r->bRelaySecond != 0);
    }
    {
        std::lock_guard<qbx::DMutex> g(m_talkMutex);
        m_talkSessions[session->SessionId()] = session;
    }
    r->nSessionId = session->SessionId();
    QBX_INFO("sdk", "[PXK] PavoTalk::HandleStartTalk sessionId[%d] szId[%s]", r->nSessionId, r->szCameraId);
    return AskCms(msg, session.get());
}

int TransitModule::OnStartTalkResponse(PavoMessage* msg)
{
    StartTalkExMsg* a = RecordOf<StartTalkExMsg>(msg);
    if (!a)
        return -1;
    QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse sessionId[%d] szId[%s]", a->nSessionId, a->szCameraId);
    qbx::DRef<TalkSession> s = FindTalkSession(a->nSequence);
    static const StartTexts kTexts = {"OnStartTalkResponse", "StopTalk", "DelTalkSession", false};
    if (!StartGoesOn(msg, s.get(), kTexts, a->nSessionForCMS,
                     [&] { StopTalkOnCms(a->szCameraId, a->nTalkType, a->nSessionForCMS); }))
        return 0;
    if (s->nAudioType != a->nAnsAudioType || s->nBitsPerSam != a->nAnsAudioBits || s->nSamPerSec != a->nAnsSampleRate) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse InnvalidParam szId[%s]", a->szCameraId);
        StopTalkOnCms(s->m_cameraId, s->m_talkType, a->nSessionForCMS);
        RemoveTalkSession(s->rtspMdlId, s->SessionId());
        msg->Reply(PAVO_RET_TALK_INNVALIDPARAM);
        return 0;
    }
    ServerAddr servers[4];
    bool v6 = ServerCandidates(a->strUrl, servers) != 0;
    int kind = a->nTransType == RTP_TRANSPORT_TCP ? RTP_TRANSPORT_INTERLEAVED : a->nTransType;
    QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse CreateRtspClientCommMdl");
    CRTSPClientCommMdl* m = CreateRtspModule(kind, m_singleConnection, false);
    m->SetServerAddrs(servers[0].host, servers[0].port, servers[1].host, servers[1].port, servers[2].host,
                      servers[2].port, servers[3].host, servers[3].port);
    m->SetThreadName("talkRtspMdl");
    s->rtspMdlId = m->ModuleId();
    s->m_transportKind = kind;
    m->Start();
    CRTPCommUnit* unit = s->Unit();
    unit->CreateRtpSession(kind);
    int port = 0;
    if (kind == RTP_TRANSPORT_INTERLEAVED) {
        m->AttachRtpSession(unit);
    } else if (kind == RTP_TRANSPORT_UDP) {
        int listened = -1;
        for (int attempt = 0; attempt < kListenAttempts && listened < 0; ++attempt) {
            port = AllocRtpPort();
            listened = unit->RtpSession()->Listen(v6 ? "::" : "0.0.0.0", port);
        }
        if (listened < 0) {
            StopTalkOnCms(s->m_cameraId, s->m_talkType, a->nSessionForCMS);
            RemoveTalkSession(s->rtspMdlId, s->SessionId());
            msg->Reply(PAVO_RET_RTP_LISTEN_FAILED);
            QBX_INFO("sdk", "[PXK] TransitModule::RTP listen failed");
            return 0;
        }
        QBX_INFO("sdk", "[PXK] TransitModule::RTP listen end");
    }
    s->sessionForCMS = a->nSessionForCMS;
    s->m_url = a->strUrl;
    s->m_token = a->nToken;
    int failed = SendSetup(msg, s.get(), m, [&](RtstMsg& r) {
        if (kind == RTP_TRANSPORT_UDP)
            r.clientPort = port;
    });
    if (failed) {
        CloseSession(s.get());
        msg->Reply(failed);
        return 0;
    }
    QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse sendMsg to RtspMdl : sessionId[%d],RtspMdl[%d]",
             s->SessionId(), a->nSessionForCMS);
    return 0;
}

TransitModule::SessionFinder TransitModule::TalkOfAnswer()
{
    return [this](const RtstMsg* a, PavoMessage*) {
        return qbx::DRef<MediaSession>(FindTalkSession(a->mediaSessId).get());
    };
}

int TransitModule::OnTalkSetupResponse(PavoMessage* answer)
{
    SetupHooks hooks;
    hooks.connect = [this](const RtstMsg* a, MediaSession* s, CRTSPClientCommMdl* m, PavoMessage*) {
        return ConnectUnicast(a, s, m);
    };
    hooks.gone = "pTalkSession";
    hooks.talk = true;
    return OnSetupAnswer(answer, "OnTalkSetupResponse", TalkOfAnswer(), hooks);
}

int TransitModule::OnTalkPlayResponse(PavoMessage* answer)
{
    return OnPlayAnswer(answer, "OnTalkPlayResponse", TalkOfAnswer(), PlayingFn(), "pTalkSession", true);
}

int TransitModule::OnTalkPauseResponse(PavoMessage* answer)
{
    RtstMsg* a = RecordOf<RtstMsg>(answer);
    qbx::DRef<TalkSession> s = FindTalkSession(a->mediaSessId);
    if (s)
        s->SetPauseState(PAUSE_PAUSED);
    return 0;
}

int TransitModule::HandleStopTalk(PavoMessage* msg)
{
    StopTalkExMsg* r = RecordOf<StopTalkExMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    if (r->nTalkType == kRelayTalk)
        r->nTalkType = 1;
    qbx::DRef<TalkSession> s = FindTalkSession(r->nSessionId);
    if (!s) {
        QBX_ERROR("sdk", "[PXK] TransitModule::HandleStopTalk pTalkSession is NULL: sessionId[%d]", r->nSessionId);
        return PAVO_RET_UNKNOWN_SESSION;
    }
    r->nSessionForCMS = s->sessionForCMS;
    r->nTalkType = s->m_talkType;
    qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, s->m_cameraId.c_str());
    CloseSession(s.get());
    QBX_INFO("sdk", "[PXK] TransitModule::HandleStopTalk: sessionId[%d],sessionForCMS[%d]", r->nSessionId,
             r->nSessionForCMS);
    AX_Sleep(kStopPauseMs);
    msg->Reply(0);
    return 0;
}

int TransitModule::HandleTalkException(PavoMessage* msg)
{
    TalkExpctionMsg* r = RecordOf<TalkExpctionMsg>(msg);
    if (!r)
        return -1;
    if (r->nExceptionType == 0)
        return HandleMediaServerFailure(msg, r->szMediaUrl);
    return r->nExceptionType == 1 ? HandleTalkGivenUp(msg) : -1;
}

int TransitModule::HandleTalkGivenUp(PavoMessage* msg)
{
    TalkExpctionMsg* r = RecordOf<TalkExpctionMsg>(msg);
    if (!r)
        return -1;
    qbx::DRef<TalkSession> found;
    {
        std::lock_guard<qbx::DMutex> g(m_talkMutex);
        for (auto& e : m_talkSessions)
            if (e.second->sessionForCMS == r->nSessionId) {
                found = e.second;
                break;
            }
    }
    if (!found)
        return -1;
    CloseSession(found.get());
    qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, found->m_cameraId.c_str());
    r->nSessionId = found->SessionId();
    r->nTalkType = found->m_talkType;
    NotifyCallback(msg);
    return 0;
}

int TransitModule::SendOnTalk(TalkSession* s, const uint8_t* data, int length)
{
    CRTPCommUnit* unit = s->Unit();
    CRTPSession* rtp = unit ? unit->RtpSession() : nullptr;
    if (!rtp)
        return -1;
    if (unit->TransportKind() == RTP_TRANSPORT_INTERLEAVED) {
        CRTPSessStdTcp* tcp = dynamic_cast<CRTPSessStdTcp*>(rtp);
        return tcp ? tcp->SendInterleaved(data, length) : -1;
    }
    return rtp->SendData(data, length);
}

int TransitModule::SendAudioData(const unsigned char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    std::lock_guard<qbx::DMutex> g(m_talkMutex);
    for (auto& e : m_talkSessions) {
        TalkSession* s = e.second.get();
        if (s->m_mediaStep != MEDIA_STEP_PLAYING)
            continue;
        CRTSPClientCommMdl* m = FindRtspModule(s->rtspMdlId);
        if (!m || !m->IsConnected()) {
            QBX_ERROR("sdk", "[PXK] rtsp[%d] is null or unconnect", s->rtspMdlId);
            return -1;
        }
        if (s->Unit())
            SendOnTalk(s, data, length);
    }
    return 0;
}

int TransitModule::SendTalkAudio(const char* data, int length)
{
    return SendAudioData(reinterpret_cast<const unsigned char*>(data), length);
}

int TransitModule::SendAudioCallback(const unsigned char* data, int length, void* user)
{
    TransitModule* self = static_cast<TransitModule*>(user);
    return self ? self->SendAudioData(data, length) : -1;
}

// Relay between talks.

void TransitModule::PushRelayPacket(int sessionId, CRTPPacket* packet)
{
    if (!packet)
        return;
    packet->addRef();
    std::lock_guard<std::mutex> g(m_relayMutex);
    m_relayQueues[sessionId].push_back(packet);
}

CRTPPacket* TransitModule::PopRelayPacket(int sessionId)
{
    std::lock_guard<std::mutex> g(m_relayMutex);
    std::list<CRTPPacket*>& q = m_relayQueues[sessionId];
    if (q.empty())
        return nullptr;
    CRTPPacket* p = q.front();
    q.pop_front();
    return p;
}

void TransitModule::DrainRelayQueue(int sessionId)
{
    while (CRTPPacket* p = PopRelayPacket(sessionId))
        p->release();
    std::lock_guard<std::mutex> g(m_relayMutex);
    m_relayQueues.erase(sessionId);
}

size_t TransitModule::RelayQueueSize(int sessionId)
{
    std::lock_guard<std::mutex> g(m_relayMutex);
    auto it = m_relayQueues.find(sessionId);
    return it == m_relayQueues.end() ? 0 : it->second.size();
}

void TransitModule::PostRelayNotify(int sessionId)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_NOTIFY_MEDIA_TALK);
    NotifyMediaTalkMsg* r = RecordOf<NotifyMediaTalkMsg>(msg.get());
    if (!r)
        return;
    r->nValue = sessionId;
    msg->SendTo(nullptr, this, true);
}

void TransitModule::RelayToOthers(CRTPPacket* packet, bool relayToAll, int sourceId, bool relayRestricted)
{
    if (!packet)
        return;
    int length = 0;
    const uint8_t* data = packet->GetPayload(&length);
    std::lock_guard<qbx::DMutex> g(m_talkMutex);
    for (auto& e : m_talkSessions) {
        TalkSession* s = e.second.get();
        if (s->SessionId() == sourceId || !s->Unit() || !s->Unit()->RtpSession())
            continue;
        if (!relayRestricted) {
            SendOnTalk(s, data, length);
            return;
        }
        if (relayToAll)
            SendOnTalk(s, data, length);
    }
}

int TransitModule::HandleRelayNotify(PavoMessage* msg)
{
    NotifyMediaTalkMsg* r = RecordOf<NotifyMediaTalkMsg>(msg);
    if (!r)
        return -1;
    int source = r->nValue;
    int chosen = 0;
    {
        std::lock_guard<qbx::DMutex> g(m_talkMutex);
        for (auto& e : m_talkSessions) {
            TalkSession* s = e.second.get();
            if (s->IsRelay() && s->SessionId() != source && s->Unit() && s->Unit()->RtpSession() &&
                (!s->RelayRestricted() || s->RelayToAll())) {
                chosen = s->SessionId();
                break;
            }
        }
    }
    CRTPPacket* packet = PopRelayPacket(chosen);
    if (!packet)
        return -1;
    qbx::DRef<TalkSession> c = FindTalkSession(chosen);
    CRTSPClientCommMdl* m = c ? FindRtspModule(c->rtspMdlId) : nullptr;
    if (m && m->IsConnected()) {
        int length = 0;
        const uint8_t* data = packet->GetPayload(&length);
        std::lock_guard<qbx::DMutex> g(m_talkMutex);
        for (auto& e : m_talkSessions)
            if (e.first != chosen && e.second->Unit() && e.second->Unit()->RtpSession())
                SendOnTalk(e.second.get(), data, length);
    }
    packet->release();
    return 0;
}

} // namespace Pavo
