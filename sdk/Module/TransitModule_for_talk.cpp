// Talk in the transit module: start through the central server, the audio
// format check, the stream's SETUP and PLAY, stop, pause, resume, the
// server giving a talk up, audio to send, and the relay between talks.
#include <cstring>
#include <mutex>
#include <string>

#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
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

template <class R>
R* RecordOf(PavoMessage* msg)
{
    return msg ? dynamic_cast<R*>(msg->GetInnerMsg()) : nullptr;
}

} // namespace

using transit::ServerAddr;
using transit::ServerCandidates;

qbx::DRef<TalkSession> TransitModule::FindTalkSession(int sessionId)
{
    std::lock_guard<qbx::DMutex> g(m_talkMutex);
    auto it = m_talkSessions.find(sessionId);
    return it == m_talkSessions.end() ? qbx::DRef<TalkSession>() : it->second;
}

size_t TransitModule::TalkSessionCount()
{
    std::lock_guard<qbx::DMutex> g(m_talkMutex);
    return m_talkSessions.size();
}

int TransitModule::RemoveTalkSession(int rtspMdlId, int sessionId)
{
    CRTSPClientCommMdl* m = FindRtspModule(rtspMdlId);
    if (m && m->IsSingleConnection())
        RemoveRtspModule(rtspMdlId);
    qbx::DRef<TalkSession> gone;
    std::lock_guard<qbx::DMutex> g(m_talkMutex);
    auto it = m_talkSessions.find(sessionId);
    if (it == m_talkSessions.end())
        return -1;
    gone = it->second;
    m_talkSessions.erase(it);
    UnregisterTransport(gone->Unit());
    return 0;
}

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
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    if (!cms || msg->SendTo(this, cms, false) != 0) {
        RemoveTalkSession(0, session->SessionId());
        return PAVO_RET_SENDDATA_FAILED;
    }
    return 0;
}

int TransitModule::OnStartTalkResponse(PavoMessage* msg)
{
    StartTalkExMsg* a = RecordOf<StartTalkExMsg>(msg);
    if (!a)
        return -1;
    QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse sessionId[%d] szId[%s]", a->nSessionId, a->szCameraId);
    qbx::DRef<TalkSession> s = FindTalkSession(a->nSequence);
    if (!s || s->GetPauseState() == PAUSE_CLOSED) {
        if (a->nResult == 0) {
            StopTalkOnCms(a->szCameraId, a->nTalkType, a->nSessionForCMS);
            QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse StopTalk: sequence[%d],sessionForCMS[%d]",
                     a->nSequence, a->nSessionForCMS);
        }
        if (s) {
            QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse DelTalkSession: sequence[%d]", a->nSequence);
            RemoveTalkSession(s->rtspMdlId, s->SessionId());
        } else {
            QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse DelTalkSession Session is NULL: sequence[%d]",
                     a->nSequence);
        }
        msg->Reply(PAVO_RET_ALREADY_CANCELED);
        return 0;
    }
    if (a->nResult != 0) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse failed : sequence[%d], step[%d], retVal[%d]",
                 a->nSequence, s->m_mediaStep, a->nResult);
        RemoveTalkSession(s->rtspMdlId, s->SessionId());
        msg->Reply(a->nResult);
        return 0;
    }
    if (s->m_mediaStep > MEDIA_STEP_REQTOCMS) {
        StopTalkOnCms(a->szCameraId, a->nTalkType, a->nSessionForCMS);
        RemoveTalkSession(s->rtspMdlId, s->SessionId());
        QBX_ERROR("sdk",
                  "[PXK] TransitModule::OnStartTalkResponse m_mediaStep > MEDIA_STEP_REQTOCMS : "
                  "sessionId[%d],sessionForCMS[%d]",
                  s->SessionId(), a->nSessionForCMS);
        msg->Reply(0);
        return 0;
    }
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
    s->m_mediaStep = MEDIA_STEP_SETUP_SENT;
    RtstMsg* r = nullptr;
    qbx::DRef<PavoMessage> setup = NewRtst(r, RtstMsg::STEP_SETUP, s.get());
    if (!setup) {
        CloseSession(s.get());
        msg->Reply(PAVO_RET_MSG_EMPTY);
        return 0;
    }
    r->rtspSession.clear();
    if (kind == RTP_TRANSPORT_UDP)
        r->clientPort = port;
    PushWaitingMsg(r->nSequence, msg);
    if (setup->SendTo(this, m, false) != 0) {
        qbx::DRef<PavoMessage> parked;
        PopWaitingMsg(r->nSequence, parked);
        CloseSession(s.get());
        msg->Reply(PAVO_RET_SENDDATA_FAILED);
        return 0;
    }
    QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse sendMsg to RtspMdl : sessionId[%d],RtspMdl[%d]",
             r->nSequence, a->nSessionForCMS);
    return 0;
}

int TransitModule::DealWithTalkRtsp(PavoMessage* msg)
{
    RtstMsg* a = RecordOf<RtstMsg>(msg);
    switch (a->reqType) {
    case RtstMsg::STEP_SETUP: return OnTalkSetupResponse(msg);
    case RtstMsg::STEP_PLAY: return OnTalkPlayResponse(msg);
    case RtstMsg::STEP_PAUSE: return OnTalkPauseResponse(msg);
    default: return -1;
    }
}

int TransitModule::OnTalkSetupResponse(PavoMessage* answer)
{
    RtstMsg* a = RecordOf<RtstMsg>(answer);
    qbx::DRef<PavoMessage> request;
    if (PopWaitingMsg(a->nSequence, request) != 0 || !request) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnTalkSetupResponse PopWaitingMsg not found: sequence[%d]", a->nSequence);
        return -1;
    }
    qbx::DRef<TalkSession> s = FindTalkSession(a->mediaSessId);
    if (!s) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnTalkSetupResponse pTalkSession is NULL: sequence[%d]", a->nSequence);
        request->Reply(PAVO_RET_ALREADY_CANCELED);
        return 0;
    }
    CRTSPClientCommMdl* m = FindRtspModule(s->rtspMdlId);
    if (!m) {
        QBX_ERROR("sdk", "[PXK] TransitModule::OnPlaybackSetupResponse  rtsp not Find RtspMdl[%d]", s->rtspMdlId);
        return 0;
    }
    int r = a->nResult;
    QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse : m_retVal[%d],session[%d]", r, s->SessionId());
    if (r == 0) {
        s->m_rtspSession = a->rtspSession;
        s->m_mediaStep = MEDIA_STEP_SETUP_DONE;
        CRTPCommUnit* unit = s->Unit();
        if (unit->TransportKind() != RTP_TRANSPORT_INTERLEAVED) {
            int rtp = 0, rtcp = 0;
            if (ParseServerPort(&rtp, &rtcp, a->transport.c_str()) != 0)
                r = PAVO_RET_PARSE_TRANSPORT_FAILED;
            else if (unit->ConnectMedia(m->ServerAddress(), rtp, rtcp) < 0)
                r = PAVO_RET_RTP_CONNECT_FAILED;
        }
    }
    if (r == 0) {
        RegisterTransport(s->Unit());
        if (s->GetPauseState() != PAUSE_PAUSED) {
            PushWaitingMsg(a->nSequence, request.get());
            a->reqType = RtstMsg::STEP_PLAY;
            a->nResult = 0;
            if (answer->SendTo(this, m, false) != 0) {
                qbx::DRef<PavoMessage> parked;
                PopWaitingMsg(a->nSequence, parked);
                r = PAVO_RET_SENDDATA_FAILED;
            }
        }
    }
    if (r != 0) {
        CloseSession(s.get());
        request->Reply(r);
    }
    return 0;
}

int TransitModule::OnTalkPlayResponse(PavoMessage* answer)
{
    RtstMsg* a = RecordOf<RtstMsg>(answer);
    qbx::DRef<PavoMessage> request;
    if (PopWaitingMsg(a->nSequence, request) != 0 || !request) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnTalkPlayResponse PopWaitingMsg not found: sequence[%d]", a->nSequence);
        return -1;
    }
    qbx::DRef<TalkSession> s = FindTalkSession(a->mediaSessId);
    if (!s) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnTalkPlayResponse pTalkSession is NULL: sequence[%d]", a->nSequence);
        request->Reply(PAVO_RET_ALREADY_CANCELED);
        return 0;
    }
    if (a->nResult != 0) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnTalkPlayResponse failed: sequence[%d], retVal[%d]", a->nSequence,
                 a->nResult);
        CloseSession(s.get());
        request->Reply(a->nResult);
        return 0;
    }
    s->m_mediaStep = MEDIA_STEP_PLAYING;
    request->Reply(0);
    return 0;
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

int TransitModule::HandlePauseResumeTalk(PavoMessage* msg, bool pause)
{
    const char* name = pause ? "HandlePauseTalk" : "HandleResumeTalk";
    int sessionId = pause ? (RecordOf<PauseTalkMsg>(msg) ? RecordOf<PauseTalkMsg>(msg)->nSessionId : 0)
                          : (RecordOf<ResumeTalkMsg>(msg) ? RecordOf<ResumeTalkMsg>(msg)->nSessionId : 0);
    qbx::DRef<TalkSession> s = FindTalkSession(sessionId);
    if (!s) {
        QBX_INFO("sdk", "[PXK] TransitModule::%s pTalkSession is NULL: sessionId[%d]", name, sessionId);
        return PAVO_RET_UNKNOWN_SESSION;
    }
    CRTSPClientCommMdl* m = FindRtspModule(s->rtspMdlId);
    if (!m) {
        QBX_INFO("sdk", "[PXK] TransitModule::%s RtspMdl not found: MdlId[%d]", name, s->rtspMdlId);
        return PAVO_RET_RTSPMDL_NOT_FIND;
    }
    RtstMsg* r = nullptr;
    qbx::DRef<PavoMessage> rtsp = NewRtst(r, pause ? RtstMsg::STEP_PAUSE : RtstMsg::STEP_PLAY, s.get());
    if (rtsp)
        rtsp->SendTo(this, m, false);
    if (!pause)
        s->SetPauseState(PAUSE_RUNNING);
    msg->Reply(0);
    return 0;
}

int TransitModule::HandleTalkGivenUp(PavoMessage* msg)
{
    TalkExpctionMsg* r = RecordOf<TalkExpctionMsg>(msg);
    if (!r || r->nExceptionType != 1)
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
