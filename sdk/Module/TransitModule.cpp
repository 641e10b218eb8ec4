#include "sdk/Module/TransitModule.h"

#include <mutex>

#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include "transport/AX_API/AX_Time.h"
#include "transport/RTP/CRTPSessStdTcp.h"

namespace Pavo {

namespace {

std::mutex g_portMutex;
int g_nextPort = TransitModule::kFirstRtpPort;
std::atomic<int> g_rtspModuleIds{0};

PavoModule* NewTransitModule(PavoEntityImpl* entity)
{
    return new TransitModule(entity);
}

} // namespace

void RegisterTransitModule()
{
    RegisterServerModule(PAVO_MDL_TRANSIT, &NewTransitModule);
}

int TransitModule::ReceiveThread::RunOnce()
{
    if (!m_server)
        return -1;
    // An empty server has nothing to wait on: the idle pass sleeps instead.
    if (m_server->Process() == 1 && m_server->SessionCount() == 0)
        AX_Sleep(5);
    return 0;
}

int TransitModule::MulticastThread::RunOnce()
{
    if (!m_server)
        return -1;
    if (m_server->Process() == 1 && m_server->Count() == 0)
        AX_Sleep(5);
    return 0;
}

TransitModule::TransitModule(PavoEntityImpl* entity)
    : PavoModule(PAVO_MDL_TRANSIT, entity, 0), m_entityTimers(entity), m_udpServer(new CThreadMutex),
      m_udpThread(&m_udpServer), m_multicastThread(&m_multicastServer)
{
    m_udpServer.SetTimeout(0, kReceiveWaitUs);
    m_multicastServer.SetTimeout(0, kReceiveWaitUs);
}

TransitModule::~TransitModule()
{
    Stop();
}

int TransitModule::AllocRtpPort()
{
    std::lock_guard<std::mutex> g(g_portMutex);
    int port = g_nextPort;
    g_nextPort += 2;
    if (g_nextPort >= 65534)
        g_nextPort = kFirstRtpPort;
    return port;
}

int TransitModule::Start()
{
    m_udpThread.Start();
    m_multicastThread.Start();
    {
        std::lock_guard<qbx::DMutex> g(m_rtspMutex);
        for (auto& e : m_rtspModules)
            e.second->Start();
    }
    return PavoModule::Start();
}

void TransitModule::Stop()
{
    const int callTimer = m_callTimerId.exchange(-1);
    if (callTimer >= 0)
        (m_timers ? m_timers : &m_entityTimers)->DestroyTimer(callTimer);
    m_udpThread.Stop();
    m_multicastThread.Stop();
    std::map<int, qbx::DRef<CRTSPClientCommMdl>> modules;
    {
        std::lock_guard<qbx::DMutex> g(m_rtspMutex);
        for (auto& e : m_rtspModules)
            e.second->Stop();
        modules.swap(m_rtspModules);
    }
    // The RTP sessions are the RTSP clients' sinks: detach them before they go.
    for (auto& e : modules)
        e.second->DetachRtpSession();
    StopAllSessions();
    PavoModule::Stop();
}

void TransitModule::StopAllSessions()
{
    std::lock_guard<qbx::DMutex> g(m_realMutex);
    for (auto& e : m_realSessions)
        UnregisterTransport(e.second->Unit());
    m_realSessions.clear();
    std::lock_guard<qbx::DMutex> p(m_pbMutex);
    for (auto& e : m_pbSessions)
        UnregisterTransport(e.second->Unit());
    m_pbSessions.clear();
    // Talks die outside the map's lock: a relay talk's thread may be waiting for it.
    std::map<int, qbx::DRef<TalkSession>> talks;
    {
        std::lock_guard<qbx::DMutex> t(m_talkMutex);
        for (auto& e : m_talkSessions)
            UnregisterTransport(e.second->Unit());
        talks.swap(m_talkSessions);
    }
    // Calls end outside the map's lock too: each session stops its unit's thread.
    std::map<int, qbx::DRef<CallSession>> calls;
    {
        std::lock_guard<qbx::DMutex> c(m_callMutex);
        calls.swap(m_callSessions);
    }
}

qbx::DRef<RealSession> TransitModule::FindRealSession(int sessionId)
{
    std::lock_guard<qbx::DMutex> g(m_realMutex);
    auto it = m_realSessions.find(sessionId);
    return it == m_realSessions.end() ? qbx::DRef<RealSession>() : it->second;
}

size_t TransitModule::RealSessionCount()
{
    std::lock_guard<qbx::DMutex> g(m_realMutex);
    return m_realSessions.size();
}

size_t TransitModule::RtspModuleCount()
{
    std::lock_guard<qbx::DMutex> g(m_rtspMutex);
    return m_rtspModules.size();
}

CRTSPClientCommMdl* TransitModule::CreateRtspModule(int transportKind, bool singleConnection, bool multicast)
{
    int id = ++g_rtspModuleIds;
    auto m = qbx::DRef<CRTSPClientCommMdl>::adopt(
        new CRTSPClientCommMdl(id, m_entity, transportKind, singleConnection, multicast, this));
    std::lock_guard<qbx::DMutex> g(m_rtspMutex);
    m_rtspModules[id] = m;
    return m.get();
}

CRTSPClientCommMdl* TransitModule::FindRtspModule(int moduleId)
{
    std::lock_guard<qbx::DMutex> g(m_rtspMutex);
    auto it = m_rtspModules.find(moduleId);
    return it == m_rtspModules.end() ? nullptr : it->second.get();
}

int TransitModule::RemoveRtspModule(int moduleId)
{
    qbx::DRef<CRTSPClientCommMdl> gone;
    {
        std::lock_guard<qbx::DMutex> g(m_rtspMutex);
        auto it = m_rtspModules.find(moduleId);
        if (it == m_rtspModules.end())
            return 0;
        gone = it->second;
        m_rtspModules.erase(it);
    }
    // Stopped outside the map's lock: its queue thread may be waiting to report to us.
    gone->Stop();
    gone->DetachRtpSession();
    return 0;
}

int TransitModule::RegisterTransport(CRTPCommUnit* unit)
{
    if (!unit)
        return -1;
    int index = -1;
    if (unit->IsMulticast())
        index = m_multicastServer.Add(unit->Multicast());
    else if (unit->TransportKind() == RTP_TRANSPORT_UDP)
        index = m_udpServer.AddSession(unit->RtpSession());
    unit->SetRegistrationIndex(index);
    return index;
}

int TransitModule::UnregisterTransport(CRTPCommUnit* unit)
{
    if (!unit)
        return -1;
    if (unit->TransportKind() == RTP_TRANSPORT_INTERLEAVED)
        if (CRTPSessStdTcp* s = dynamic_cast<CRTPSessStdTcp*>(unit->RtpSession()))
            s->SetRTSPClient(nullptr);
    int index = unit->RegistrationIndex();
    if (index == -1)
        return -1;
    if (unit->IsMulticast())
        m_multicastServer.Remove(index);
    else if (unit->TransportKind() == RTP_TRANSPORT_UDP)
        m_udpServer.RemoveSession(index);
    unit->SetRegistrationIndex(-1);
    return 0;
}

int TransitModule::RemoveRealSession(int rtspMdlId, int sessionId)
{
    CRTSPClientCommMdl* m = FindRtspModule(rtspMdlId);
    if (m && m->IsSingleConnection())
        RemoveRtspModule(rtspMdlId);
    qbx::DRef<RealSession> gone;
    std::lock_guard<qbx::DMutex> g(m_realMutex);
    auto it = m_realSessions.find(sessionId);
    if (it == m_realSessions.end())
        return -1;
    gone = it->second;
    m_realSessions.erase(it);
    // The session goes with its last reference, after every poller has let go of its transport.
    UnregisterTransport(gone->Unit());
    return 0;
}

bool TransitModule::CmsLoggedIn() const
{
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    IPavoLoginState* login = dynamic_cast<IPavoLoginState*>(cms);
    return login && login->IsLogined();
}

qbx::DRef<PavoMessage> TransitModule::NewRtst(RtstMsg*& out, int reqType, MediaSession* session)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_RTST);
    out = msg ? dynamic_cast<RtstMsg*>(msg->GetInnerMsg()) : nullptr;
    if (!out)
        return qbx::DRef<PavoMessage>();
    out->reqType = reqType;
    out->playType = session->Kind() == MEDIA_KIND_PLAYBACK ? 2 : session->Kind() == MEDIA_KIND_TALK ? 3 : 1;
    out->url = session->m_url;
    out->token = session->m_token;
    out->rtspSession = session->m_rtspSession;
    out->hasSuffix = session->hasSuffix;
    out->suffix = session->m_suffix;
    out->mediaSessId = session->SessionId();
    out->rtspMdlId = session->rtspMdlId;
    out->nSequence = m_entity ? m_entity->GetSequence() : 0;
    return msg;
}

int TransitModule::CloseSession(MediaSession* session)
{
    if (!session)
        return -1;
    UnregisterTransport(session->Unit());
    CRTSPClientCommMdl* m = FindRtspModule(session->rtspMdlId);
    bool redirect = false;
    if (RealSession* real = dynamic_cast<RealSession*>(session))
        redirect = real->m_redirect;
    if ((!session->m_rtspSession.empty() || redirect) && m && !m->IsSingleConnection()) {
        RtstMsg* r = nullptr;
        qbx::DRef<PavoMessage> teardown = NewRtst(r, RtstMsg::STEP_TEARDOWN, session);
        if (teardown)
            teardown->SendTo(nullptr, m, true);
    }
    bool tellServer = CmsLoggedIn() && (session->sessionForCMS != 0 || session->Kind() == MEDIA_KIND_TALK);
    if (m)
        m->DetachRtpSession();
    if (session->Kind() == MEDIA_KIND_REAL) {
        if (tellServer)
            StopVideoOnCms(session->sessionForCMS);
        RemoveRealSession(session->rtspMdlId, session->SessionId());
    } else if (session->Kind() == MEDIA_KIND_PLAYBACK) {
        if (tellServer)
            StopPlaybackOnCms(session->sessionForCMS);
        RemovePlaybackSession(session->rtspMdlId, session->SessionId());
    } else if (session->Kind() == MEDIA_KIND_TALK) {
        if (tellServer)
            StopTalkOnCms(session->m_cameraId, static_cast<TalkSession*>(session)->m_talkType, session->sessionForCMS);
        RemoveTalkSession(session->rtspMdlId, session->SessionId());
    }
    return 0;
}

void TransitModule::NotifyCallback(PavoMessage* msg)
{
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    if (msg && callback)
        msg->SendTo(nullptr, callback, true);
}

int TransitModule::OnMediaSessEvent(int event, MediaSession* session)
{
    if (!session)
        return -1;
    if (event == MEDIA_EVENT_FIRST_DATA) {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA);
        SessionNotfiyMsg* r = msg ? dynamic_cast<SessionNotfiyMsg*>(msg->GetInnerMsg()) : nullptr;
        if (!r)
            return -1;
        r->nSessionId = session->SessionId();
        r->nSessionKind = session->Kind();
        NotifyCallback(msg.get());
    }
    return 0;
}

int TransitModule::DealWithOneRequest(PavoMessage* msg)
{
    PavoCBMessage* r = msg ? msg->GetInnerMsg() : nullptr;
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    switch (r->nCmd) {
    case PAVO_CMD_OPEN_VIDEO_EX: return HandleOpenVideo(msg);
    case PAVO_CMD_CLOSE_VIDEO_EX: return HandleCloseVideo(msg);
    case PAVO_CMD_PAUSE_VIDEO: return HandlePauseResumeVideo(msg, true);
    case PAVO_CMD_RESUME_VIDEO: return HandlePauseResumeVideo(msg, false);
    case PAVO_CMD_PLAY_RTSP_URL: return HandlePlayRtspUrl(msg);
    case PAVO_CMD_TEARDOWN_RTSP_URL: return HandleTeardownRtspUrl(msg);
    case PAVO_CMD_START_PB_BY_FILE_EX:
    case PAVO_CMD_START_PB_BY_TIME_EX: return HandleStartPlayback(msg);
    case PAVO_CMD_STOP_PLAYBACK_EX: return HandleStopPlayback(msg);
    case PAVO_CMD_PAUSE_PLAYBACK: return HandlePausePlayback(msg);
    case PAVO_CMD_RESUME_PLAYBACK: return HandleResumePlayback(msg);
    case PAVO_CMD_SET_SPEED_PLAYBACK: return HandleSetSpeedPlayback(msg);
    case PAVO_CMD_SEEK_PLAYBACK: return HandleSeekPlayback(msg);
    case PAVO_CMD_OPTION_PLAYBACK: return HandleOptionPlayback(msg);
    case PAVO_CMD_START_TALK_EX: return HandleStartTalk(msg);
    case PAVO_CMD_STOP_TALK_EX: return HandleStopTalk(msg);
    case PAVO_CMD_PAUSE_TALK: return HandlePauseResumeTalk(msg, true);
    case PAVO_CMD_RESUME_TALK: return HandlePauseResumeTalk(msg, false);
    case PAVO_CMD_QUERY_SERVER_LIST: return HandleServerList(msg);
    case PAVO_CMD_START_CALL: return HandleStartCall(msg);
    case PAVO_CMD_STOP_CALL: return HandleStopOrByeCall(msg, false);
    case PAVO_CMD_INVITE_CALL: return HandleInviteCall(msg);
    case PAVO_CMD_BYE_CALL: return HandleStopOrByeCall(msg, true);
    case PAVO_CMD_MODIFY_CALL_STATUS: return HandleModifyCallStatus(msg);
    default: return PAVO_RET_MSG_INVALID_CMD;
    }
}

int TransitModule::DealWithOneResponse(PavoMessage* msg)
{
    PavoCBMessage* r = msg ? msg->GetInnerMsg() : nullptr;
    if (!r)
        return -1;
    if (r->nCmd == PAVO_CMD_OPEN_VIDEO_EX)
        return OnOpenVideoResponse(msg);
    if (r->nCmd == PAVO_CMD_START_PB_BY_FILE_EX || r->nCmd == PAVO_CMD_START_PB_BY_TIME_EX)
        return OnStartPlaybackResponse(msg);
    if (r->nCmd == PAVO_CMD_START_TALK_EX)
        return OnStartTalkResponse(msg);
    if (r->nCmd == PAVO_CMD_START_CALL)
        return OnStartCallResponse(msg);
    if (r->nCmd == PAVO_CMD_QUERY_SERVER_LIST)
        return OnServerListResponse(msg);
    if (r->nCmd == PAVO_CMD_GENERAL_JSON_TRANSPORT)
        return OnCallJsonResponse(msg);
    if (r->nCmd != PAVO_CMD_RTST)
        return -1;
    RtstMsg* rtsp = static_cast<RtstMsg*>(r);
    if (rtsp->playType == 2)
        return DealWithPlaybackRtsp(msg);
    if (rtsp->playType == 3)
        return DealWithTalkRtsp(msg);
    if (rtsp->hasSuffix || rtsp->playType != 1)
        return -1;
    if (rtsp->rtspUrlMode) {
        if (rtsp->reqType == RtstMsg::STEP_SETUP)
            return OnRtspUrlSetupResponse(msg);
        if (rtsp->reqType == RtstMsg::STEP_PLAY)
            return OnRtspUrlPlayResponse(msg);
        return -1;
    }
    if (rtsp->reqType == RtstMsg::STEP_SETUP)
        return OnRealSetupResponse(msg);
    if (rtsp->reqType == RtstMsg::STEP_PLAY)
        return OnRealPlayResponse(msg);
    return -1;
}

int TransitModule::DealWithOneNotify(PavoMessage* msg)
{
    PavoCBMessage* r = msg ? msg->GetInnerMsg() : nullptr;
    if (!r)
        return -1;
    switch (r->nCmd) {
    case PAVO_CMD_VIDEO_RTSP_DISCONNECT: return HandleVideoRtspDisconnect(msg);
    case PAVO_CMD_VIDEO_EXPCTION: return HandleVideoException(msg);
    case PAVO_CMD_DATA_OVER: return HandleDataOver(msg);
    case PAVO_CMD_TALK_EXPCTION: return HandleTalkGivenUp(msg);
    case PAVO_CMD_NOTIFY_MEDIA_TALK: return HandleRelayNotify(msg);
    case PAVO_CMD_CHECK_HB: SendCallKeepAlive(); return 0;
    case PAVO_CMD_SS_EXPCTION: return HandleMediaServerFailure(msg);
    default: return -1;
    }
}

namespace {

// First session of a map (in id order) carried by the RTSP module.
template <class S>
qbx::DRef<MediaSession> SessionOfModule(qbx::DMutex& mutex, std::map<int, qbx::DRef<S>>& map, int rtspMdlId)
{
    std::lock_guard<qbx::DMutex> g(mutex);
    for (auto& e : map)
        if (e.second->rtspMdlId == rtspMdlId)
            return qbx::DRef<MediaSession>(e.second.get());
    return qbx::DRef<MediaSession>();
}

} // namespace

int TransitModule::HandleVideoRtspDisconnect(PavoMessage* msg)
{
    SessionNotfiyMsg* r = dynamic_cast<SessionNotfiyMsg*>(msg->GetInnerMsg());
    if (!r)
        return -1;
    qbx::DMutex* mutex = &m_realMutex;
    qbx::DRef<MediaSession> found = SessionOfModule(m_realMutex, m_realSessions, r->nSessionId);
    if (!found) {
        mutex = &m_pbMutex;
        found = SessionOfModule(m_pbMutex, m_pbSessions, r->nSessionId);
    }
    if (!found) {
        mutex = &m_talkMutex;
        found = SessionOfModule(m_talkMutex, m_talkSessions, r->nSessionId);
    }
    if (!found)
        return -1;
    // A session the server gave up is closed once, here, under its map's lock.
    {
        std::lock_guard<qbx::DMutex> g(*mutex);
        CloseSession(found.get());
    }
    r->nSessionId = found->SessionId();
    r->nSessionKind = found->Kind();
    QBX_INFO("sdk", "TransitModule::HandleVideoRtspDisconnect Real: sessionId[%d]", r->nSessionId);
    NotifyCallback(msg);
    return 0;
}
} // namespace Pavo
