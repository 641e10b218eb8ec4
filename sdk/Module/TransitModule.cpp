#include "sdk/Module/TransitModule.h"

#include <mutex>

#include "model/DGroupParser.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoUtil.h"
#include "transport/AX_API/AX_Time.h"
#include "transport/RTP/CRTCPPacket.h"
#include "transport/RTP/CRTPPacket.h"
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

// The packet pools live as long as some entity lives.
void ReleasePacketPools()
{
    RTPPacketPool::ReleaseInstance();
    RTCPPacketPool::ReleaseInstance();
}

} // namespace

void RegisterTransitModule()
{
    RegisterServerModule(PAVO_MDL_TRANSIT, &NewTransitModule);
    RegisterLastEntityRelease(&ReleasePacketPools);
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
    : PavoModule(PAVO_MDL_TRANSIT, entity, 0), m_entityTimers(entity), m_tcpServer(new CThreadMutex, true),
      m_udpServer(new CThreadMutex), m_tcpThread(&m_tcpServer), m_udpThread(&m_udpServer),
      m_multicastThread(&m_multicastServer)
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
    m_tcpThread.Start();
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
    m_tcpThread.Stop();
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
    else if (unit->TransportKind() == RTP_TRANSPORT_TCP)
        index = m_tcpServer.AddSession(unit->RtpSession());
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
    else if (unit->TransportKind() == RTP_TRANSPORT_TCP)
        m_tcpServer.RemoveSession(index);
    else if (unit->TransportKind() == RTP_TRANSPORT_UDP)
        m_udpServer.RemoveSession(index);
    unit->SetRegistrationIndex(-1);
    return 0;
}

template <class S>
int TransitModule::RemoveFrom(qbx::DMutex& mutex, std::map<int, qbx::DRef<S>>& map, int rtspMdlId, int sessionId)
{
    CRTSPClientCommMdl* m = FindRtspModule(rtspMdlId);
    if (m && m->IsSingleConnection())
        RemoveRtspModule(rtspMdlId);
    qbx::DRef<S> gone;
    std::lock_guard<qbx::DMutex> g(mutex);
    auto it = map.find(sessionId);
    if (it == map.end())
        return -1;
    gone = it->second;
    map.erase(it);
    // The session goes with its last reference, after every poller has let go of its transport.
    UnregisterTransport(gone->Unit());
    return 0;
}

template int TransitModule::RemoveFrom(qbx::DMutex&, std::map<int, qbx::DRef<RealSession>>&, int, int);
template int TransitModule::RemoveFrom(qbx::DMutex&, std::map<int, qbx::DRef<PlaybackSession>>&, int, int);
template int TransitModule::RemoveFrom(qbx::DMutex&, std::map<int, qbx::DRef<TalkSession>>&, int, int);

bool TransitModule::SendParked(int sequence, PavoMessage* request, PavoMessage* out, CRTSPClientCommMdl* m)
{
    PushWaitingMsg(sequence, request);
    if (out->SendTo(this, m, false) == 0)
        return true;
    qbx::DRef<PavoMessage> parked;
    PopWaitingMsg(sequence, parked);
    return false;
}

int TransitModule::RtspTarget(MediaSession* s, bool found, const char* name, int sessionId, CRTSPClientCommMdl*& m,
                              const char* gone, bool errorLevel, bool idOnly)
{
    if (!found) {
        const int step = s ? s->m_mediaStep : 0;
        if (idOnly)
            QBX_INFO("sdk", "[PXK] TransitModule::%s %s is NULL: sessionId[%d]", name, gone, sessionId);
        else if (errorLevel)
            QBX_ERROR("sdk", "[PXK] TransitModule::%s %s is NULL: sessionId[%d], mediaStep[%d]", name, gone, sessionId,
                      step);
        else
            QBX_INFO("sdk", "[PXK] TransitModule::%s %s is NULL: sessionId[%d], mediaStep[%d]", name, gone, sessionId,
                     step);
        return PAVO_RET_UNKNOWN_SESSION;
    }
    m = FindRtspModule(s->rtspMdlId);
    if (!m) {
        QBX_INFO("sdk", "[PXK] TransitModule::%s RtspMdl not found: MdlId[%d]", name, s->rtspMdlId);
        return PAVO_RET_RTSPMDL_NOT_FIND;
    }
    return 0;
}

namespace {
// The session id of a pause or resume command record, 0 for another record.
template <class Pause, class Resume>
int PauseResumeSession(PavoMessage* msg, bool pause)
{
    PavoCBMessage* r = msg ? msg->GetInnerMsg() : nullptr;
    if (pause) {
        Pause* p = dynamic_cast<Pause*>(r);
        return p ? p->nSessionId : 0;
    }
    Resume* q = dynamic_cast<Resume*>(r);
    return q ? q->nSessionId : 0;
}
} // namespace

int TransitModule::HandlePauseResume(PavoMessage* msg, bool talk, bool pause)
{
    static const char* const kNames[2][2] = {{"HandleResumeVideo", "HandlePauseVideo"},
                                             {"HandleResumeTalk", "HandlePauseTalk"}};
    int sessionId = talk ? PauseResumeSession<PauseTalkMsg, ResumeTalkMsg>(msg, pause)
                         : PauseResumeSession<PauseVideoMsg, ResumeVideoMsg>(msg, pause);
    qbx::DRef<MediaSession> s(talk ? static_cast<MediaSession*>(FindTalkSession(sessionId).get())
                                   : static_cast<MediaSession*>(FindRealSession(sessionId).get()));
    return PauseOrPlay(msg, s.get(), sessionId, pause, talk, kNames[talk][pause]);
}

int TransitModule::PauseOrPlay(PavoMessage* msg, MediaSession* s, int sessionId, bool pause, bool markRunning,
                               const char* name)
{
    CRTSPClientCommMdl* m = nullptr;
    int ret =
        RtspTarget(s, s != nullptr, name, sessionId, m, markRunning ? "pTalkSession" : "pRealSession", false, true);
    if (ret != 0)
        return ret;
    RtstMsg* r = nullptr;
    qbx::DRef<PavoMessage> rtsp = NewRtst(r, pause ? RtstMsg::STEP_PAUSE : RtstMsg::STEP_PLAY, s);
    if (rtsp)
        rtsp->SendTo(this, m, false);
    if (markRunning && !pause)
        s->SetPauseState(PAUSE_RUNNING);
    msg->Reply(0);
    return 0;
}

bool TransitModule::SessionGone(MediaSession* s, PavoMessage* request, const char* name, const RtstMsg* a,
                                const char* gone, bool bySequence)
{
    if (s)
        return false;
    if (bySequence)
        QBX_INFO("sdk", "[PXK] TransitModule::%s %s is NULL: sequence[%d]", name, gone, a->nSequence);
    else
        QBX_INFO("sdk", "[PXK] TransitModule::%s %s is NULL: mediaSessId[%d], sequence[%d]", name, gone, a->mediaSessId,
                 a->nSequence);
    request->Reply(PAVO_RET_ALREADY_CANCELED);
    return true;
}

bool TransitModule::PlayFailed(const RtstMsg* a, MediaSession* s, PavoMessage* request, const char* name)
{
    if (a->nResult == 0)
        return false;
    int result = a->nResult;
    QBX_INFO("sdk", "[PXK] TransitModule::%s failed: sequence[%d], retVal[%d]", name, a->nSequence, result);
    CloseSession(s);
    request->Reply(result);
    return true;
}

int TransitModule::OnPlayAnswer(PavoMessage* answer, const char* name, const SessionFinder& find,
                                const PlayingFn& playing, const char* gone, bool bySequence)
{
    RtstMsg* a = dynamic_cast<RtstMsg*>(answer->GetInnerMsg());
    qbx::DRef<PavoMessage> request;
    if (!PopParked(a, name, request, bySequence))
        return -1;
    qbx::DRef<MediaSession> s = find(a, request.get());
    if (SessionGone(s.get(), request.get(), name, a, gone, bySequence) || PlayFailed(a, s.get(), request.get(), name))
        return 0;
    s->m_mediaStep = MEDIA_STEP_PLAYING;
    if (playing)
        playing(a, request.get());
    else
        request->Reply(0);
    return 0;
}

int TransitModule::OnSetupAnswer(PavoMessage* answer, const char* name, const SessionFinder& find,
                                 const SetupHooks& hooks)
{
    RtstMsg* a = dynamic_cast<RtstMsg*>(answer->GetInnerMsg());
    qbx::DRef<PavoMessage> request;
    const bool bySequence = hooks.live || hooks.talk;
    if (!PopParked(a, name, request, bySequence))
        return -1;
    qbx::DRef<MediaSession> s = find(a, request.get());
    if (SessionGone(s.get(), request.get(), name, a, hooks.gone, bySequence))
        return 0;
    CRTSPClientCommMdl* m = FindRtspModule(s->rtspMdlId);
    if (!m) {
        if (hooks.talk)
            QBX_ERROR("sdk", "[PXK] TransitModule::OnPlaybackSetupResponse  rtsp not Find RtspMdl[%d]", s->rtspMdlId);
        else
            QBX_INFO("sdk",
                     hooks.live ? "[PXK] TransitModule::%s  rtsp not Find: sequence[%d], RtspMdlId[%d]"
                                : "[PXK] TransitModule::%s rtsp not Find: sequence[%d], RtspMdlId[%d]",
                     name, a->nSequence, s->rtspMdlId);
        if (hooks.drop)
            hooks.drop(request.get());
        return 0;
    }
    if (hooks.talk)
        QBX_INFO("sdk", "[PXK] TransitModule::OnStartTalkResponse : m_retVal[%d],session[%d]", a->nResult,
                 s->SessionId());
    int r = a->nResult;
    if (r == 0) {
        s->m_rtspSession = a->rtspSession;
        s->m_mediaStep = MEDIA_STEP_SETUP_DONE;
        if (hooks.connect)
            r = hooks.connect(a, s.get(), m, request.get());
    }
    if (r == 0) {
        RegisterTransport(s->Unit());
        if (s->GetPauseState() != PAUSE_PAUSED) {
            a->reqType = RtstMsg::STEP_PLAY;
            a->nResult = 0;
            if (hooks.beforePlay)
                hooks.beforePlay(a, s.get(), request.get());
            if (!SendParked(a->nSequence, request.get(), answer, m))
                r = PAVO_RET_SENDDATA_FAILED;
            else if (hooks.live)
                QBX_INFO("sdk", "TransitModule::%s sendMsg to RtspMdl : sessionId[%d],cameraId[%s],rtspMdlId[%d]", name,
                         s->SessionId(), s->m_cameraId.c_str(), s->rtspMdlId);
        }
    }
    if (r != 0) {
        if (hooks.drop)
            hooks.drop(request.get());
        CloseSession(s.get());
        request->Reply(r);
        if (hooks.live)
            QBX_INFO("sdk", "TransitModule::%s Failed : sessionId[%d],cameraId[%s],result[%d]", name, s->SessionId(),
                     s->m_cameraId.c_str(), r);
        else
            QBX_INFO("sdk", "TransitModule::%s Failed : sessionId[%d],result[%d]", name, s->SessionId(), r);
    }
    return 0;
}

int TransitModule::ConnectUnicast(const RtstMsg* a, MediaSession* s, CRTSPClientCommMdl* m)
{
    CRTPCommUnit* unit = s->Unit();
    if (unit->TransportKind() == RTP_TRANSPORT_INTERLEAVED)
        return 0;
    int rtp = 0, rtcp = 0;
    if (ParseServerPort(&rtp, &rtcp, a->transport.c_str()) != 0)
        return PAVO_RET_PARSE_TRANSPORT_FAILED;
    if (unit->ConnectMedia(m->ServerAddress(), rtp, rtcp) < 0)
        return PAVO_RET_RTP_CONNECT_FAILED;
    return 0;
}

int TransitModule::ReadExplicitTransport(const RtstMsg* a, MediaSession* s, CRTSPClientCommMdl* m,
                                         const ExplicitAnswer& out, bool connect)
{
    int rtp = 0, rtcp = 0;
    char source[46] = {};
    if (ParseServerPortSsrcSource(&rtcp, out.ssrc, 32, a->transport.c_str(), &rtp, source, sizeof source) != 0)
        return PAVO_RET_PARSE_TRANSPORT_FAILED;
    *out.serverPort = rtp;
    qbx::DStr::strcpy_x(out.sourceAddr, 46, source[0] ? source : m->ServerAddress());
    if (connect && s->Unit()->ConnectMedia(m->ServerAddress(), rtp, rtcp) < 0)
        return PAVO_RET_RTP_CONNECT_FAILED;
    return 0;
}

CMSClientMdl* TransitModule::Cms() const
{
    return m_entity ? dynamic_cast<CMSClientMdl*>(m_entity->GetServerModule(PAVO_MDL_CMS)) : nullptr;
}

bool TransitModule::CameraKnown(const char* cameraId, bool device)
{
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    return org && org->IsExist(cameraId, device ? 1 : 0);
}

void TransitModule::AskDevServer(const char* cameraId)
{
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    Zqo::EncChannelInfo channel;
    if (!org || org->GetChnlInfo(&channel, cameraId) != 0 || channel.nCameraType != 1)
        return;
    PavoModule* cms = m_entity->GetServerModule(PAVO_MDL_CMS);
    PavoModule* servers = m_entity->GetServerModule(PAVO_MDL_SERVER_MGR);
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_QUERY_DEV_SERVER);
    QueryDevServerMsg* q = msg ? dynamic_cast<QueryDevServerMsg*>(msg->GetInnerMsg()) : nullptr;
    if (!q || !cms || !servers)
        return;
    qbx::DStr device;
    org->GetDevIdOfChnl(cameraId, device);
    qbx::DStr::strcpy_x(q->szChannelId, sizeof q->szChannelId, cameraId);
    qbx::DStr::strcpy_x(q->szDeviceId, sizeof q->szDeviceId, device.c_str());
    q->nSequence = m_entity->GetSequence();
    q->nQueryMode = 1;
    q->nServerType = 4;
    msg->SendTo(servers, cms, false);
}

int TransitModule::SendSetup(PavoMessage* request, MediaSession* s, CRTSPClientCommMdl* m,
                             const std::function<void(RtstMsg&)>& fill)
{
    s->m_mediaStep = MEDIA_STEP_SETUP_SENT;
    RtstMsg* r = nullptr;
    qbx::DRef<PavoMessage> setup = NewRtst(r, RtstMsg::STEP_SETUP, s);
    if (!setup)
        return PAVO_RET_MSG_EMPTY;
    r->rtspSession.clear();
    fill(*r);
    return SendParked(r->nSequence, request, setup.get(), m) ? 0 : PAVO_RET_SENDDATA_FAILED;
}

void TransitModule::RemoveSession(MediaSession* s)
{
    switch (s->Kind()) {
    case MEDIA_KIND_PLAYBACK: RemovePlaybackSession(s->rtspMdlId, s->SessionId()); break;
    case MEDIA_KIND_TALK: RemoveTalkSession(s->rtspMdlId, s->SessionId()); break;
    default: RemoveRealSession(s->rtspMdlId, s->SessionId()); break;
    }
}

int TransitModule::AskCms(PavoMessage* msg, MediaSession* s)
{
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    if (!cms || msg->SendTo(this, cms, false) != 0) {
        RemoveSession(s);
        return PAVO_RET_SENDDATA_FAILED;
    }
    return 0;
}

bool TransitModule::StartGoesOn(PavoMessage* msg, MediaSession* s, const StartTexts& texts, int sessionForCMS,
                                const std::function<void()>& stopOnCms, bool waitingOnly)
{
    const PavoCBMessage* answer = msg->GetInnerMsg();
    const char* name = texts.name;
    if (!s || s->GetPauseState() == PAUSE_CLOSED) {
        if (answer->nResult == 0) {
            stopOnCms();
            QBX_INFO("sdk", "[PXK] TransitModule::%s %s: sequence[%d],sessionForCMS[%d]", name, texts.stop,
                     answer->nSequence, sessionForCMS);
        }
        if (!s)
            QBX_INFO("sdk", "[PXK] TransitModule::%s %s Session is NULL: sequence[%d]", name, texts.del,
                     answer->nSequence);
        else if (texts.moduleInLog)
            QBX_INFO("sdk", "[PXK] TransitModule::%s %s: sequence[%d], RtspMdlID[%d]", name, texts.del,
                     answer->nSequence, s->rtspMdlId);
        else
            QBX_INFO("sdk", "[PXK] TransitModule::%s %s: sequence[%d]", name, texts.del, answer->nSequence);
        if (s)
            RemoveSession(s);
        msg->Reply(PAVO_RET_ALREADY_CANCELED);
        return false;
    }
    if (answer->nResult != 0) {
        int result = answer->nResult;
        QBX_INFO("sdk", "[PXK] TransitModule::%s failed : sequence[%d], step[%d], retVal[%d]", name, answer->nSequence,
                 s->m_mediaStep, result);
        if (!waitingOnly || s->m_mediaStep == MEDIA_STEP_REQTOCMS) {
            RemoveSession(s);
            msg->Reply(result);
        }
        return false;
    }
    if (s->m_mediaStep > MEDIA_STEP_REQTOCMS) {
        stopOnCms();
        RemoveSession(s);
        if (texts.moduleInLog)
            QBX_ERROR("sdk",
                      "[PXK] TransitModule::%s m_mediaStep > MEDIA_STEP_REQTOCMS : sessionId[%d],sessionForCMS[%d],"
                      "rtspMdlId[%d]",
                      name, s->SessionId(), sessionForCMS, s->rtspMdlId);
        else
            QBX_ERROR("sdk",
                      "[PXK] TransitModule::%s m_mediaStep > MEDIA_STEP_REQTOCMS : sessionId[%d],sessionForCMS[%d]",
                      name, s->SessionId(), sessionForCMS);
        msg->Reply(0);
        return false;
    }
    return true;
}

bool TransitModule::PopParked(const RtstMsg* a, const char* name, qbx::DRef<PavoMessage>& request, bool bySequence)
{
    if (PopWaitingMsg(a->nSequence, request) == 0 && request)
        return true;
    if (bySequence) {
        QBX_INFO("sdk", "[PXK] TransitModule::%s PopWaitingMsg not found: sequence[%d]", name, a->nSequence);
        return false;
    }
    QBX_INFO("sdk", "[PXK] TransitModule::%s PopWaitingMsg not found: mediaSessId[%d], sequence[%d]", name,
             a->mediaSessId, a->nSequence);
    return false;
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
    case PAVO_CMD_OPEN_VIDEO_EX:
    case PAVO_CMD_OPEN_VIDEO_EX_EX:
    case PAVO_CMD_OPEN_VIDEO_EX_MGW: return HandleOpenVideo(msg);
    case PAVO_CMD_GET_STREAM_URL: return HandelGetStreamUrl(msg);
    case PAVO_CMD_CLOSE_STREAM_URL: return HandelCloseStreamUrl(msg);
    case PAVO_CMD_GET_EXTERNAL_STREAM_URL: return HandelGetExternalStreamUrl(msg);
    case PAVO_CMD_CLOSE_VIDEO_EX: return HandleCloseVideo(msg);
    case PAVO_CMD_PAUSE_VIDEO: return HandlePauseResume(msg, false, true);
    case PAVO_CMD_RESUME_VIDEO: return HandlePauseResume(msg, false, false);
    case PAVO_CMD_PLAY_RTSP_URL: return HandlePlayRtspUrl(msg);
    case PAVO_CMD_TEARDOWN_RTSP_URL: return HandleTeardownRtspUrl(msg);
    case PAVO_CMD_START_PB_BY_FILE_EX:
    case PAVO_CMD_START_PB_BY_TIME_EX:
    case PAVO_CMD_START_PB_BY_FILE_EX_EX:
    case PAVO_CMD_START_PB_BY_TIME_EX_EX: return HandleStartPlayback(msg);
    case PAVO_CMD_STOP_PLAYBACK_EX: return HandleStopPlayback(msg);
    case PAVO_CMD_PAUSE_PLAYBACK: return HandlePausePlayback(msg);
    case PAVO_CMD_RESUME_PLAYBACK: return HandleResumePlayback(msg);
    case PAVO_CMD_SET_SPEED_PLAYBACK: return HandleSetSpeedPlayback(msg);
    case PAVO_CMD_SEEK_PLAYBACK: return HandleSeekPlayback(msg);
    case PAVO_CMD_OPTION_PLAYBACK: return HandleOptionPlayback(msg);
    case PAVO_CMD_START_TALK_EX: return HandleStartTalk(msg);
    case PAVO_CMD_STOP_TALK_EX: return HandleStopTalk(msg);
    case PAVO_CMD_PAUSE_TALK: return HandlePauseResume(msg, true, true);
    case PAVO_CMD_RESUME_TALK: return HandlePauseResume(msg, true, false);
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
    switch (r->nCmd) {
    case PAVO_CMD_OPEN_VIDEO_EX: return OnOpenVideoResponse(msg);
    case PAVO_CMD_OPEN_VIDEO_EX_EX: return OnOpenVideoResponseEx(msg);
    case PAVO_CMD_GET_STREAM_URL: return OnGetStreamUrlResponse(msg);
    case PAVO_CMD_CLOSE_STREAM_URL: msg->Reply(r->nResult); return 0;
    case PAVO_CMD_START_PB_BY_FILE_EX:
    case PAVO_CMD_START_PB_BY_TIME_EX:
    case PAVO_CMD_START_PB_BY_FILE_EX_EX:
    case PAVO_CMD_START_PB_BY_TIME_EX_EX: return OnStartPlaybackResponse(msg);
    default: break;
    }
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
    return DealWithRtspAnswer(msg, static_cast<RtstMsg*>(r));
}

int TransitModule::DealWithRtspAnswer(PavoMessage* msg, const RtstMsg* rtsp)
{
    struct Route {
        int playType;
        bool urlMode;
        int step;
        int (TransitModule::*fn)(PavoMessage*);
    };
    static const Route kRoutes[] = {
        {1, false, RtstMsg::STEP_SETUP, &TransitModule::OnRealSetupResponse},
        {1, false, RtstMsg::STEP_PLAY, &TransitModule::OnRealPlayResponse},
        {1, false, RtstMsg::STEP_SETUP_TRACK, &TransitModule::OnOpenVideoReDirectResponse},
        {1, true, RtstMsg::STEP_SETUP, &TransitModule::OnRtspUrlSetupResponse},
        {1, true, RtstMsg::STEP_PLAY, &TransitModule::OnRtspUrlPlayResponse},
        {2, false, RtstMsg::STEP_SETUP, &TransitModule::OnPlaybackSetupResponse},
        {2, false, RtstMsg::STEP_PLAY, &TransitModule::OnPlaybackPlayResponse},
        {2, false, RtstMsg::STEP_PAUSE, &TransitModule::OnPlaybackPauseResponse},
        {3, false, RtstMsg::STEP_SETUP, &TransitModule::OnTalkSetupResponse},
        {3, false, RtstMsg::STEP_PLAY, &TransitModule::OnTalkPlayResponse},
        {3, false, RtstMsg::STEP_PAUSE, &TransitModule::OnTalkPauseResponse},
    };
    // Explicit transports (the suffix and destination fields in use). A
    // playback's PAUSE answer is taken too: a speed change sends its PLAY there.
    static const Route kSuffixRoutes[] = {
        {1, false, RtstMsg::STEP_SETUP, &TransitModule::OnRealSetupResponseEx},
        {1, false, RtstMsg::STEP_PLAY, &TransitModule::OnRealPlayResponseEx},
        {2, false, RtstMsg::STEP_SETUP, &TransitModule::OnPlaybackSetupResponse},
        {2, false, RtstMsg::STEP_PLAY, &TransitModule::OnPlaybackPlayResponse},
        {2, false, RtstMsg::STEP_PAUSE, &TransitModule::OnPlaybackPauseResponse},
    };
    // The range answer, whoever asked.
    if (rtsp->reqType == RtstMsg::STEP_OPTIONS)
        return OnOptionResponse(msg);
    if (rtsp->hasSuffix) {
        for (const Route& route : kSuffixRoutes)
            if (route.playType == rtsp->playType && route.step == rtsp->reqType)
                return (this->*route.fn)(msg);
        return -1;
    }
    bool urlMode = rtsp->playType == 1 && rtsp->rtspUrlMode;
    for (const Route& route : kRoutes)
        if (route.playType == rtsp->playType && route.urlMode == urlMode && route.step == rtsp->reqType)
            return (this->*route.fn)(msg);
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
    case PAVO_CMD_TALK_EXPCTION: return HandleTalkException(msg);
    case PAVO_CMD_NOTIFY_MEDIA_TALK: return HandleRelayNotify(msg);
    case PAVO_CMD_CHECK_HB: SendCallKeepAlive(); return 0;
    case PAVO_CMD_SS_EXPCTION: return HandlePlaybackServerFailure(msg);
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
