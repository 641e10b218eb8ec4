// Playback in the transit module: start by file or by time, the central
// server's answer, the stream's SETUP and PLAY, stop, pause, resume, speed,
// seek, the range query and the end of the data.
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Module/TransitServerAddr.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

const int kListenAttempts = 4;
const int kRightPlayback = 2;
const int kRightDownload = 4;
const int kSourceDevice = 2;

template <class R>
R* RecordOf(PavoMessage* msg)
{
    return msg ? dynamic_cast<R*>(msg->GetInnerMsg()) : nullptr;
}

// The fields both start requests share, by file or by time.
struct StartView {
    StartPbByFileExMsg* file = nullptr;
    StartPbByTimeExMsg* time = nullptr;

    explicit StartView(PavoMessage* msg)
        : file(RecordOf<StartPbByFileExMsg>(msg)), time(RecordOf<StartPbByTimeExMsg>(msg))
    {
    }
    bool Valid() const { return file || time; }
    PavoCBMessage* Base() const { return file ? static_cast<PavoCBMessage*>(file) : time; }
    const char* CameraId() const { return file ? file->szCameraId : time->szCameraId; }
    int OutOfOrg() const { return file ? file->bOutOfOrg : time->bOutOfOrg; }
    int PlayMode() const { return file ? file->nPlayMode : time->nPlayMode; }
    int Source() const { return file ? file->nSource : time->nSource; }
    int TransType() const { return file ? file->nTransType : time->nTransType; }
    bool Reverse() const { return file ? file->bReverse != 0 : time->bReverse != 0; }
    const std::string& Url() const { return file ? file->strUrl : time->strUrl; }
    int SessionForCMS() const { return file ? file->nSessionForCMS : time->nSessionForCMS; }
    uint32_t Token() const { return file ? file->nToken : time->nToken; }
    const std::string& Suffix() const { return file ? file->strUserText : time->strUserText; }
    void SetSessionId(int id)
    {
        if (file)
            file->nSessionId = id;
        else
            time->nSessionId = id;
    }
};

} // namespace

using transit::ServerAddr;
using transit::ServerCandidates;

qbx::DRef<PlaybackSession> TransitModule::FindPlaybackSession(int sessionId)
{
    std::lock_guard<qbx::DMutex> g(m_pbMutex);
    auto it = m_pbSessions.find(sessionId);
    return it == m_pbSessions.end() ? qbx::DRef<PlaybackSession>() : it->second;
}

size_t TransitModule::PlaybackSessionCount()
{
    std::lock_guard<qbx::DMutex> g(m_pbMutex);
    return m_pbSessions.size();
}

int TransitModule::RemovePlaybackSession(int rtspMdlId, int sessionId)
{
    CRTSPClientCommMdl* m = FindRtspModule(rtspMdlId);
    if (m && m->IsSingleConnection())
        RemoveRtspModule(rtspMdlId);
    qbx::DRef<PlaybackSession> gone;
    std::lock_guard<qbx::DMutex> g(m_pbMutex);
    auto it = m_pbSessions.find(sessionId);
    if (it == m_pbSessions.end())
        return -1;
    gone = it->second;
    m_pbSessions.erase(it);
    UnregisterTransport(gone->Unit());
    return 0;
}

void TransitModule::StopPlaybackOnCms(int sessionForCMS)
{
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_STOP_PLAYBACK_EX);
    StopPlaybackExMsg* r = RecordOf<StopPlaybackExMsg>(msg.get());
    if (!cms || !r)
        return;
    r->nSessionForCMS = sessionForCMS;
    msg->SendTo(nullptr, cms, true);
}

void TransitModule::NotifyDataOver(int sessionId, int type)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_DATA_OVER);
    DataOverMsg* r = RecordOf<DataOverMsg>(msg.get());
    if (!r)
        return;
    r->nSessionId = sessionId;
    r->nDataOverType = type;
    NotifyCallback(msg.get());
}

int TransitModule::HandleDataOver(PavoMessage* msg)
{
    DataOverMsg* r = RecordOf<DataOverMsg>(msg);
    if (!r)
        return -1;
    // The RTSP module reports by its own id: the playback session it carries learns the data is over.
    int sessionId = -1;
    {
        std::lock_guard<qbx::DMutex> g(m_pbMutex);
        for (auto& e : m_pbSessions)
            if (e.second->rtspMdlId == r->nSessionId) {
                sessionId = e.first;
                break;
            }
    }
    if (sessionId < 0)
        return -1;
    if (qbx::DRef<PlaybackSession> s = FindPlaybackSession(sessionId))
        s->DeliverHeld();
    NotifyDataOver(sessionId, r->nDataOverType);
    return 0;
}

int TransitModule::HandleStartPlayback(PavoMessage* msg)
{
    StartView v(msg);
    if (!v.Valid())
        return PAVO_RET_MSG_EMPTY;
    bool byTime = v.time != nullptr;
    if (v.OutOfOrg() != 1) {
        bool playback = v.PlayMode() == 1 || (byTime && v.time->bCheckPlaybackRight);
        int right = PavoEntityImpl::CheckChannelRight(
            v.CameraId(), m_entity, playback ? kRightPlayback : kRightDownload, v.Source() == kSourceDevice);
        if (right != 0)
            return right;
    }
    auto session = qbx::DRef<PlaybackSession>::adopt(new PlaybackSession(v.Base()->nSequence));
    session->SetListener(this);
    session->SetDataCallback(byTime ? v.time->pDataCallback : v.file->pDataCallback,
                             byTime ? v.time->pUserParam : v.file->pUserParam);
    session->m_cameraId = v.CameraId();
    session->m_mediaStep = MEDIA_STEP_REQTOCMS;
    session->m_byTime = byTime ? 1 : 0;
    session->m_playMode = v.PlayMode();
    if (!byTime) {
        session->m_startTime = v.file->nBeginTime;
        session->m_endTime = v.file->nEndTime;
    } else if (v.time->nStreamType == 3) {
        session->m_startTime = v.time->nBeginTime;
        session->m_endTime = v.time->nEndTime;
    }
    session->m_reverse = v.Reverse();
    {
        std::lock_guard<qbx::DMutex> g(m_pbMutex);
        m_pbSessions[session->SessionId()] = session;
    }
    v.SetSessionId(session->SessionId());
    QBX_INFO("sdk",
             byTime ? "[PXK] TransitModule::HandleStartPlaybackByTime: sessionId[%d],cameraId[%s]"
                    : "[PXK] TransitModule::HandleStartPlaybackByFile: sessionId[%d],cameraId[%s]",
             session->SessionId(), v.CameraId());
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    if (!cms || msg->SendTo(this, cms, false) != 0) {
        RemovePlaybackSession(0, session->SessionId());
        return PAVO_RET_SENDDATA_FAILED;
    }
    return 0;
}

int TransitModule::OnStartPlaybackResponse(PavoMessage* msg)
{
    StartView v(msg);
    if (!v.Valid())
        return -1;
    PavoCBMessage* base = v.Base();
    qbx::DRef<PlaybackSession> s = FindPlaybackSession(base->nSequence);
    if (!s || s->GetPauseState() == PAUSE_CLOSED) {
        if (base->nResult == 0) {
            StopPlaybackOnCms(v.SessionForCMS());
            QBX_INFO("sdk", "[PXK] TransitModule::OnStartPlaybackResonse StopPlayback: sequence[%d],sessionForCMS[%d]",
                     base->nSequence, v.SessionForCMS());
        }
        if (s) {
            QBX_INFO("sdk", "[PXK] TransitModule::OnStartPlaybackResonse DelPbSession: sequence[%d], RtspMdlID[%d]",
                     base->nSequence, s->rtspMdlId);
            RemovePlaybackSession(s->rtspMdlId, s->SessionId());
        } else {
            QBX_INFO("sdk", "[PXK] TransitModule::OnStartPlaybackResonse DelPbSession Session is NULL: sequence[%d]",
                     base->nSequence);
        }
        msg->Reply(PAVO_RET_ALREADY_CANCELED);
        return 0;
    }
    if (base->nResult != 0) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnStartPlaybackResonse failed : sequence[%d], step[%d], retVal[%d]",
                 base->nSequence, s->m_mediaStep, base->nResult);
        RemovePlaybackSession(s->rtspMdlId, s->SessionId());
        msg->Reply(base->nResult);
        return 0;
    }
    if (s->m_mediaStep > MEDIA_STEP_REQTOCMS) {
        StopPlaybackOnCms(v.SessionForCMS());
        RemovePlaybackSession(s->rtspMdlId, s->SessionId());
        QBX_ERROR("sdk",
                  "[PXK] TransitModule::OnStartPlaybackResonse m_mediaStep > MEDIA_STEP_REQTOCMS : "
                  "sessionId[%d],sessionForCMS[%d],rtspMdlId[%d]",
                  s->SessionId(), v.SessionForCMS(), s->rtspMdlId);
        msg->Reply(0);
        return 0;
    }
    ServerAddr servers[4];
    bool v6 = ServerCandidates(v.Url(), servers) != 0;
    // Every playback has an RTSP connection of its own: TCP framing runs interleaved.
    int kind = v.TransType() == RTP_TRANSPORT_TCP ? RTP_TRANSPORT_INTERLEAVED : v.TransType();
    CRTSPClientCommMdl* m = CreateRtspModule(kind, m_singleConnection, false);
    m->SetServerAddrs(servers[0].host, servers[0].port, servers[1].host, servers[1].port, servers[2].host,
                      servers[2].port, servers[3].host, servers[3].port);
    m->SetThreadName("pbRtspMdl");
    s->rtspMdlId = m->ModuleId();
    s->sessionForCMS = v.SessionForCMS();
    s->m_transportKind = kind;
    CRTPCommUnit* unit = s->Unit();
    unit->CreateRtpSession(kind);
    int port = 0;
    if (kind == RTP_TRANSPORT_INTERLEAVED) {
        m->AttachRtpSession(unit);
    } else if (kind == RTP_TRANSPORT_UDP) {
        s->m_directDelivery = 0;
        int listened = -1;
        for (int attempt = 0; attempt < kListenAttempts && listened < 0; ++attempt) {
            port = AllocRtpPort();
            const char* any = v6 ? "::" : "0.0.0.0";
            QBX_INFO("sdk", "listen times[%d] on %s", attempt, any);
            listened = unit->RtpSession()->Listen(any, port);
            if (listened < 0)
                QBX_INFO("sdk", "RTP listen failed at: %d, ret=%d\n", port, listened);
        }
        if (listened < 0) {
            StopPlaybackOnCms(s->sessionForCMS);
            QBX_ERROR("sdk",
                      "TransitModule::OnStartPlaybackResonse rtp listen failed : sessionId[%d],"
                      "sessionForCMS[%d],rtspMdlId[%d], RtpPort[%d]",
                      s->SessionId(), s->sessionForCMS, s->rtspMdlId, port);
            RemovePlaybackSession(s->rtspMdlId, s->SessionId());
            msg->Reply(PAVO_RET_RTP_LISTEN_FAILED);
            return 0;
        }
    }
    m->Start();
    s->m_url = v.Url();
    s->m_token = v.Token();
    s->m_suffix = v.Suffix();
    s->m_mediaStep = MEDIA_STEP_SETUP_SENT;
    RtstMsg* r = nullptr;
    qbx::DRef<PavoMessage> setup = NewRtst(r, RtstMsg::STEP_SETUP, s.get());
    if (!setup) {
        CloseSession(s.get());
        msg->Reply(PAVO_RET_MSG_EMPTY);
        return 0;
    }
    r->rtspSession.clear();
    r->playMode = s->m_playMode;
    r->byTime = s->m_byTime;
    r->startTime = s->m_startTime;
    r->endTime = s->m_endTime;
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
    QBX_INFO("sdk",
             "[PXK] TransitModule::OnStartPlaybackResonse sendMsg to RtspMdl : sessionId[%d],sessionForCMS[%d],"
             "rtspMdlId[%d]",
             s->SessionId(), s->sessionForCMS, s->rtspMdlId);
    return 0;
}

int TransitModule::OnPlaybackSetupResponse(PavoMessage* answer)
{
    RtstMsg* a = RecordOf<RtstMsg>(answer);
    qbx::DRef<PavoMessage> request;
    if (PopWaitingMsg(a->nSequence, request) != 0 || !request) {
        QBX_INFO("sdk",
                 "[PXK] TransitModule::OnPlaybackSetupResponse PopWaitingMsg not found: mediaSessId[%d], "
                 "sequence[%d]",
                 a->mediaSessId, a->nSequence);
        return -1;
    }
    qbx::DRef<PlaybackSession> s = FindPlaybackSession(a->mediaSessId);
    if (!s) {
        QBX_INFO("sdk",
                 "[PXK] TransitModule::OnPlaybackSetupResponse pbSession is NULL: mediaSessId[%d], "
                 "sequence[%d]",
                 a->mediaSessId, a->nSequence);
        request->Reply(PAVO_RET_ALREADY_CANCELED);
        return 0;
    }
    CRTSPClientCommMdl* m = FindRtspModule(s->rtspMdlId);
    if (!m) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnPlaybackSetupResponse rtsp not Find: sequence[%d], RtspMdlId[%d]",
                 a->nSequence, s->rtspMdlId);
        return 0;
    }
    if (a->nResult != 0) {
        int r = a->nResult;
        CloseSession(s.get());
        request->Reply(r);
        return 0;
    }
    s->m_rtspSession = a->rtspSession;
    s->m_mediaStep = MEDIA_STEP_SETUP_DONE;
    RegisterTransport(s->Unit());
    if (s->GetPauseState() == PAUSE_PAUSED)
        return 0;
    PushWaitingMsg(a->nSequence, request.get());
    QBX_INFO("sdk",
             "[PXK] TransitModule::OnPlaybackSetupResponse Send Rtsp play: sequence[%d], RtspMdlId[%d], "
             "RtspSessionId[%s]",
             a->nSequence, s->rtspMdlId, s->m_rtspSession.c_str());
    a->reqType = RtstMsg::STEP_PLAY;
    a->reverse = s->m_reverse;
    a->speed = 1.0f;
    a->nResult = 0;
    if (answer->SendTo(this, m, false) != 0) {
        qbx::DRef<PavoMessage> parked;
        PopWaitingMsg(a->nSequence, parked);
        CloseSession(s.get());
        request->Reply(PAVO_RET_SENDDATA_FAILED);
    }
    return 0;
}

int TransitModule::OnPlaybackPlayResponse(PavoMessage* answer)
{
    RtstMsg* a = RecordOf<RtstMsg>(answer);
    qbx::DRef<PavoMessage> request;
    if (PopWaitingMsg(a->nSequence, request) != 0 || !request) {
        // Resume, speed and seek send PLAY without waiting for its answer.
        QBX_INFO("sdk",
                 "[PXK] TransitModule::OnPlaybackPlayResponse PopWaitingMsg not found: mediaSessId[%d], "
                 "sequence[%d]",
                 a->mediaSessId, a->nSequence);
        return -1;
    }
    qbx::DRef<PlaybackSession> s = FindPlaybackSession(a->mediaSessId);
    if (!s) {
        QBX_INFO("sdk",
                 "[PXK] TransitModule::OnPlaybackPlayResponse pRealSession is NULL: mediaSessId[%d], "
                 "sequence[%d]",
                 a->mediaSessId, a->nSequence);
        request->Reply(PAVO_RET_ALREADY_CANCELED);
        return 0;
    }
    if (a->nResult != 0) {
        int r = a->nResult;
        QBX_INFO("sdk", "[PXK] TransitModule::OnPlaybackPlayResponse failed: sequence[%d], retVal[%d]", a->nSequence,
                 r);
        CloseSession(s.get());
        request->Reply(r);
        return 0;
    }
    s->m_mediaStep = MEDIA_STEP_PLAYING;
    QBX_INFO("sdk", "[PXK] TransitModule::OnPlaybackPlayResponse success: mediaSessId[%d], sequence[%d]",
             a->mediaSessId, a->nSequence);
    request->Reply(0);
    return 0;
}

int TransitModule::HandleStopPlayback(PavoMessage* msg)
{
    StopPlaybackExMsg* r = RecordOf<StopPlaybackExMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    qbx::DRef<PlaybackSession> s = FindPlaybackSession(r->nSessionId);
    if (!s) {
        QBX_ERROR("sdk", "[PXK] TransitModule::HandleStopPlayback pbSession is NULL: sessionId[%d]", r->nSessionId);
        return PAVO_RET_UNKNOWN_SESSION;
    }
    r->nSessionForCMS = s->sessionForCMS;
    s->SetPauseState(PAUSE_CLOSED);
    CloseSession(s.get());
    QBX_INFO("sdk", "[PXK] TransitModule::HandleStopPlayback: sessionId[%d],sessionForCMS[%d]", r->nSessionId,
             r->nSessionForCMS);
    msg->Reply(0);
    return 0;
}

int TransitModule::PlaybackTarget(int sessionId, bool needPlaying, const char* name, qbx::DRef<PlaybackSession>& s,
                                  CRTSPClientCommMdl*& m)
{
    s = FindPlaybackSession(sessionId);
    if (!s || (needPlaying && s->m_mediaStep != MEDIA_STEP_PLAYING)) {
        QBX_INFO("sdk", "[PXK] TransitModule::%s pbSession is NULL: sessionId[%d], mediaStep[%d]", name, sessionId,
                 s ? s->m_mediaStep : 0);
        return PAVO_RET_UNKNOWN_SESSION;
    }
    m = FindRtspModule(s->rtspMdlId);
    if (!m) {
        QBX_INFO("sdk", "[PXK] TransitModule::%s RtspMdl not found: MdlId[%d]", name, s->rtspMdlId);
        return PAVO_RET_RTSPMDL_NOT_FIND;
    }
    return 0;
}

int TransitModule::HandlePausePlayback(PavoMessage* msg)
{
    PausePlaybackMsg* p = RecordOf<PausePlaybackMsg>(msg);
    if (!p)
        return PAVO_RET_MSG_EMPTY;
    qbx::DRef<PlaybackSession> s;
    CRTSPClientCommMdl* m = nullptr;
    int ret = PlaybackTarget(p->nSessionId, true, "HandlePausePlayback", s, m);
    if (ret != 0)
        return ret;
    s->SetPauseState(PAUSE_PAUSED);
    RtstMsg* r = nullptr;
    qbx::DRef<PavoMessage> rtsp = NewRtst(r, RtstMsg::STEP_PAUSE, s.get());
    if (!rtsp)
        return PAVO_RET_MSG_EMPTY;
    r->playMode = s->m_playMode;
    if (p->nPauseType == 2)
        r->downloadMark = r->playMode = 2;
    rtsp->SendTo(this, m, false);
    QBX_INFO("sdk",
             "[PXK] TransitModule::HandlePausePlayback Send Rtsp pause: MdlId[%d] SessionId[%d] "
             "RtspSession[%s]",
             s->rtspMdlId, s->SessionId(), s->m_rtspSession.c_str());
    msg->Reply(0);
    return 0;
}

int TransitModule::HandleResumePlayback(PavoMessage* msg)
{
    ResumePlaybackMsg* p = RecordOf<ResumePlaybackMsg>(msg);
    if (!p)
        return PAVO_RET_MSG_EMPTY;
    qbx::DRef<PlaybackSession> s;
    CRTSPClientCommMdl* m = nullptr;
    int ret = PlaybackTarget(p->nSessionId, false, "HandleResumePlayback", s, m);
    if (ret != 0)
        return ret;
    RtstMsg* r = nullptr;
    qbx::DRef<PavoMessage> rtsp = NewRtst(r, RtstMsg::STEP_PLAY, s.get());
    if (!rtsp)
        return PAVO_RET_MSG_EMPTY;
    r->speed = p->fSpeed;
    r->playMode = s->m_playMode;
    r->byTime = s->m_byTime;
    r->reverse = s->m_reverse;
    s->SetPauseState(PAUSE_RUNNING);
    rtsp->SendTo(this, m, false);
    QBX_INFO("sdk",
             "[PXK] TransitModule::HandleResumePlayback Send Rtsp play: MdlId[%d] SessionId[%d] "
             "RtspSession[%s]",
             s->rtspMdlId, s->SessionId(), s->m_rtspSession.c_str());
    msg->Reply(0);
    return 0;
}

int TransitModule::HandleSetSpeedPlayback(PavoMessage* msg)
{
    SetSpeedPlaybackMsg* p = RecordOf<SetSpeedPlaybackMsg>(msg);
    if (!p)
        return PAVO_RET_MSG_EMPTY;
    qbx::DRef<PlaybackSession> s;
    CRTSPClientCommMdl* m = nullptr;
    int ret = PlaybackTarget(p->nSessionId, false, "HandleSetSpeedPlayback", s, m);
    if (ret != 0)
        return ret;
    bool paused = s->GetPauseState() == PAUSE_PAUSED;
    RtstMsg* r = nullptr;
    // Playing: PAUSE first, its answer sends the PLAY at the new speed.
    qbx::DRef<PavoMessage> rtsp = NewRtst(r, paused ? RtstMsg::STEP_PLAY : RtstMsg::STEP_PAUSE, s.get());
    if (!rtsp)
        return PAVO_RET_MSG_EMPTY;
    r->speed = p->fSpeed;
    r->playMode = s->m_playMode;
    r->byTime = s->m_byTime;
    r->reverse = s->m_reverse;
    r->speedChange = !paused;
    if (p->nRangeFlag == 2)
        r->downloadMark = r->playMode = 2;
    s->SetPauseState(paused ? PAUSE_RUNNING : PAUSE_PAUSED);
    rtsp->SendTo(this, m, false);
    msg->Reply(0);
    return 0;
}

int TransitModule::OnPlaybackPauseResponse(PavoMessage* answer)
{
    RtstMsg* a = RecordOf<RtstMsg>(answer);
    qbx::DRef<PlaybackSession> s = FindPlaybackSession(a->mediaSessId);
    if (!s) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnPlaybackPauseResponse pPlaybackSession is NULL: sessionId[%d]",
                 a->mediaSessId);
        return -1;
    }
    // The session was marked paused when the PAUSE went out; a resume sent since then stands.
    CRTSPClientCommMdl* m = FindRtspModule(s->rtspMdlId);
    if (!a->speedChange || !m)
        return 0;
    RtstMsg* r = nullptr;
    qbx::DRef<PavoMessage> play = NewRtst(r, RtstMsg::STEP_PLAY, s.get());
    if (!play)
        return -1;
    r->speed = a->speed;
    r->playMode = a->downloadMark == 2 ? 2 : s->m_playMode;
    r->downloadMark = a->downloadMark;
    r->byTime = s->m_byTime;
    r->reverse = s->m_reverse;
    s->SetPauseState(PAUSE_RUNNING);
    play->SendTo(this, m, false);
    QBX_INFO("sdk", "[PXK] TransitModule::OnPlaybackPauseResponse Send Rstp play: sessionId[%d], RtspMdl[%d]",
             s->SessionId(), s->rtspMdlId);
    return 0;
}

int TransitModule::HandleSeekPlayback(PavoMessage* msg)
{
    SeekPlaybackMsg* p = RecordOf<SeekPlaybackMsg>(msg);
    if (!p)
        return PAVO_RET_MSG_EMPTY;
    qbx::DRef<PlaybackSession> s;
    CRTSPClientCommMdl* m = nullptr;
    int ret = PlaybackTarget(p->nSessionId, false, "HandleSeekPlayback", s, m);
    if (ret != 0)
        return ret;
    RtstMsg* r = nullptr;
    qbx::DRef<PavoMessage> rtsp = NewRtst(r, RtstMsg::STEP_PLAY_CLOCK, s.get());
    if (!rtsp)
        return PAVO_RET_MSG_EMPTY;
    r->startTime = p->nBeginTime;
    r->endTime = p->nEndTime;
    r->playMode = s->m_playMode;
    r->byTime = s->m_byTime;
    rtsp->SendTo(this, m, false);
    msg->Reply(0);
    return 0;
}

int TransitModule::HandleOptionPlayback(PavoMessage* msg)
{
    OptionPlaybackMsg* p = RecordOf<OptionPlaybackMsg>(msg);
    if (!p)
        return PAVO_RET_MSG_EMPTY;
    qbx::DRef<PlaybackSession> s;
    CRTSPClientCommMdl* m = nullptr;
    int ret = PlaybackTarget(p->nSessionId, true, "HandleOptionPlayback", s, m);
    if (ret != 0)
        return ret;
    RtstMsg* r = nullptr;
    qbx::DRef<PavoMessage> rtsp = NewRtst(r, RtstMsg::STEP_OPTIONS, s.get());
    if (!rtsp)
        return PAVO_RET_MSG_EMPTY;
    PushWaitingMsg(r->nSequence, msg);
    if (rtsp->SendTo(this, m, false) != 0) {
        qbx::DRef<PavoMessage> parked;
        PopWaitingMsg(r->nSequence, parked);
        return PAVO_RET_SENDDATA_FAILED;
    }
    return 0;
}

int TransitModule::OnOptionResponse(PavoMessage* answer)
{
    RtstMsg* a = RecordOf<RtstMsg>(answer);
    qbx::DRef<PavoMessage> request;
    if (PopWaitingMsg(a->nSequence, request) != 0 || !request) {
        QBX_INFO("sdk", "TransitModule::OnOptionPresponse PopWaitingMsg not found: mediaSessId[%d], sequence[%d]",
                 a->mediaSessId, a->nSequence);
        return -1;
    }
    if (a->nResult != 0) {
        QBX_INFO("sdk", "TransitModule::OnOptionPresponse failed: sequence[%d], retVal[%d]", a->nSequence, a->nResult);
        request->Reply(a->nResult);
        return 0;
    }
    if (OptionPlaybackMsg* p = RecordOf<OptionPlaybackMsg>(request.get()))
        qbx::DStr::strcpy_x(p->szRange, sizeof p->szRange, a->range.c_str());
    request->Reply(0);
    return 0;
}

int TransitModule::DealWithPlaybackRtsp(PavoMessage* msg)
{
    RtstMsg* r = RecordOf<RtstMsg>(msg);
    switch (r->reqType) {
    case RtstMsg::STEP_SETUP: return OnPlaybackSetupResponse(msg);
    case RtstMsg::STEP_PLAY: return OnPlaybackPlayResponse(msg);
    case RtstMsg::STEP_PAUSE: return OnPlaybackPauseResponse(msg);
    case RtstMsg::STEP_OPTIONS: return OnOptionResponse(msg);
    default: return -1;
    }
}

// Server list: asked of the central server, then of the picture server client,
// which adds its own servers to the same record.
int TransitModule::HandleServerList(PavoMessage* msg)
{
    QueryServerListMsg* r = RecordOf<QueryServerListMsg>(msg);
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    r->relayStage = 0;
    if (!cms || msg->SendTo(this, cms, false) != 0)
        return PAVO_RET_SENDDATA_FAILED;
    return 0;
}

int TransitModule::OnServerListResponse(PavoMessage* msg)
{
    QueryServerListMsg* a = RecordOf<QueryServerListMsg>(msg);
    if (!a)
        return -1;
    if (a->relayStage != 0) {
        msg->Reply(0);
        return 0;
    }
    if (a->nResult != 0) {
        msg->Reply(a->nResult);
        return 0;
    }
    a->relayStage = 1;
    PavoModule* pcs = m_entity ? m_entity->GetServerModule(PAVO_MDL_PCS) : nullptr;
    if (!pcs || msg->SendTo(this, pcs, false) != 0)
        msg->Reply(0);
    return 0;
}

// A media server failed: every playback on an RTSP module of exactly its
// four addresses ends, its caller told, and the module goes.
int TransitModule::HandleMediaServerFailure(PavoMessage* msg)
{
    SSExpctionMsg* n = RecordOf<SSExpctionMsg>(msg);
    if (!n)
        return -1;
    ServerAddr cand[4];
    ServerCandidates(n->szMediaUrl, cand);
    for (;;) {
        int moduleId = -1;
        {
            std::lock_guard<qbx::DMutex> g(m_rtspMutex);
            for (auto& e : m_rtspModules)
                if (strcmp(e.second->FirstCandidate(), cand[0].host) == 0 &&
                    e.second->IsSameServer(cand[0].port, cand[1].host, cand[1].port, cand[2].host, cand[2].port,
                                           cand[3].host, cand[3].port)) {
                    moduleId = e.first;
                    e.second->DetachRtpSession();
                    break;
                }
        }
        if (moduleId < 0)
            return 0;
        std::vector<qbx::DRef<PlaybackSession>> ended;
        {
            std::lock_guard<qbx::DMutex> g(m_pbMutex);
            for (auto it = m_pbSessions.begin(); it != m_pbSessions.end();) {
                if (it->second->rtspMdlId != moduleId) {
                    ++it;
                    continue;
                }
                UnregisterTransport(it->second->Unit());
                ended.push_back(it->second);
                it = m_pbSessions.erase(it);
            }
        }
        for (const qbx::DRef<PlaybackSession>& s : ended) {
            qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_SS_EXPCTION);
            SSExpctionMsg* r = RecordOf<SSExpctionMsg>(note.get());
            if (!r)
                continue;
            qbx::DStr::strcpy_x(r->szMediaUrl, sizeof r->szMediaUrl, n->szMediaUrl);
            qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, s->m_cameraId.c_str());
            r->nSessionId = s->SessionId();
            NotifyCallback(note.get());
        }
        RemoveRtspModule(moduleId);
    }
}

} // namespace Pavo
