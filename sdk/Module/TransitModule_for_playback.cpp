// Playback in the transit module: start by file or by time, the central
// server's answer, the stream's SETUP and PLAY, stop, pause, resume, speed,
// seek, the range query and the end of the data.
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Module/TransitServerAddr.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include "model/ChannelInfo.h"

namespace Pavo {

namespace {

const int kListenAttempts = 4;
const int kSourceDevice = 2;

// The fields the four start requests share: by file or by time, plain or
// with an explicit transport (forward set).
struct StartView {
    StartPbByFileMsg* file = nullptr;
    StartPbByTimeMsg* time = nullptr;
    PavoForwardFields* forward = nullptr;
    std::string* url = nullptr;
    int32_t* sessionForCMS = nullptr;
    uint32_t* token = nullptr;
    const std::string* suffix = nullptr;
    float speed = 1.0f;

    template <class R>
    void Take(R* r)
    {
        url = &r->strUrl;
        sessionForCMS = &r->nSessionForCMS;
        token = &r->nToken;
    }
    explicit StartView(PavoMessage* msg)
    {
        PavoCBMessage* inner = msg ? msg->GetInnerMsg() : nullptr;
        if (auto* r = dynamic_cast<StartPbByFileExMsg*>(inner)) {
            file = r;
            Take(r);
            suffix = &r->strUserText;
        } else if (auto* r = dynamic_cast<StartPbByTimeExMsg*>(inner)) {
            time = r;
            Take(r);
            suffix = &r->strUserText;
        } else if (auto* r = dynamic_cast<StartPbByFileExMsgEx*>(inner)) {
            file = r;
            forward = r;
            Take(r);
            suffix = &r->strUrlSuffix;
        } else if (auto* r = dynamic_cast<StartPbByTimeExMsgEx*>(inner)) {
            time = r;
            forward = r;
            Take(r);
            suffix = &r->strUrlSuffix;
            speed = r->fSpeed;
        }
    }
    bool Valid() const { return file || time; }
    PavoCBMessage* Base() const { return file ? static_cast<PavoCBMessage*>(file) : time; }
    const char* CameraId() const { return file ? file->szCameraId : time->szCameraId; }
    int OutOfOrg() const { return file ? file->bOutOfOrg : time->bOutOfOrg; }
    int PlayMode() const { return file ? file->nPlayMode : time->nPlayMode; }
    void SetPlayMode(int mode)
    {
        if (file)
            file->nPlayMode = mode;
        else
            time->nPlayMode = mode;
    }
    int Source() const { return file ? file->nSource : time->nSource; }
    int TransType() const { return file ? file->nTransType : time->nTransType; }
    bool Reverse() const { return file ? file->bReverse != 0 : time->bReverse != 0; }
    const std::string& Url() const { return *url; }
    int SessionForCMS() const { return *sessionForCMS; }
    uint32_t Token() const { return *token; }
    const std::string& Suffix() const { return *suffix; }
    ExplicitAnswer Answer() const
    {
        if (file)
            return {file->szSsrc, file->szSourceIp, &file->nServerPort};
        return {time->szSsrc, time->szSourceIp, &time->nServerPort};
    }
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
    // The notice carries the session's play mode (1 playback, 2 download) as its type.
    int sessionId = -1;
    int playMode = 1;
    {
        std::lock_guard<qbx::DMutex> g(m_pbMutex);
        for (auto& e : m_pbSessions)
            if (e.second->rtspMdlId == r->nSessionId) {
                sessionId = e.first;
                playMode = e.second->m_playMode;
                break;
            }
    }
    if (sessionId < 0)
        return -1;
    if (qbx::DRef<PlaybackSession> s = FindPlaybackSession(sessionId))
        s->DeliverHeld();
    NotifyDataOver(sessionId, playMode);
    return 0;
}

int TransitModule::HandleStartPlayback(PavoMessage* msg)
{
    StartView v(msg);
    if (!v.Valid())
        return PAVO_RET_MSG_EMPTY;
    bool byTime = v.time != nullptr;
    if (v.OutOfOrg() != 1 || v.forward) {
        bool playback = v.PlayMode() == 1 || (byTime && v.time->bCheckPlaybackRight);
        // An explicit-transport start by time checks the device unless it gives a time range.
        bool online = v.forward && byTime ? v.time->nStreamType != 3 : v.Source() == kSourceDevice;
        int right = PavoEntityImpl::CheckChannelRight(v.CameraId(), m_entity,
                                                      playback ? Zqo::RIGHT_PLAYBACK : Zqo::RIGHT_DOWNLOAD, online);
        if (right != 0)
            return right;
    }
    if (v.forward)
        v.SetPlayMode(2);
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
    return AskCms(msg, session.get());
}

int TransitModule::OnStartPlaybackResponse(PavoMessage* msg)
{
    StartView v(msg);
    if (!v.Valid())
        return -1;
    PavoCBMessage* base = v.Base();
    qbx::DRef<PlaybackSession> s = FindPlaybackSession(base->nSequence);
    static const StartTexts kTexts = {"OnStartPlaybackResonse", "StopPlayback", "DelPbSession", true};
    if (!StartGoesOn(msg, s.get(), kTexts, v.SessionForCMS(), [&] { StopPlaybackOnCms(v.SessionForCMS()); }))
        return 0;
    // Known before the organisation check, so that closing stops the playback on the central server.
    s->sessionForCMS = v.SessionForCMS();
    if (v.OutOfOrg() != 1 && !CameraKnown(v.CameraId(), false)) {
        CloseSession(s.get());
        msg->Reply(PAVO_RET_UNKNOW_DEVICE);
        return 0;
    }
    ServerAddr servers[4];
    bool v6 = ServerCandidates(v.Url(), servers) != 0;
    // Every playback has an RTSP connection of its own: TCP framing runs
    // interleaved, and so does every explicit transport.
    int kind = v.TransType() == RTP_TRANSPORT_TCP || v.forward ? RTP_TRANSPORT_INTERLEAVED : v.TransType();
    CRTSPClientCommMdl* m = CreateRtspModule(kind, m_singleConnection, false);
    m->SetServerAddrs(servers[0].host, servers[0].port, servers[1].host, servers[1].port, servers[2].host,
                      servers[2].port, servers[3].host, servers[3].port);
    m->SetThreadName("pbRtspMdl");
    s->rtspMdlId = m->ModuleId();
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
    if (v.forward)
        s->hasSuffix = true;
    int failed = SendSetup(msg, s.get(), m, [&](RtstMsg& r) {
        r.playMode = s->m_playMode;
        r.byTime = s->m_byTime;
        r.startTime = s->m_startTime;
        r.endTime = s->m_endTime;
        if (kind == RTP_TRANSPORT_UDP)
            r.clientPort = port;
        if (v.forward) {
            r.hasSuffix = v.forward->bForward != 0;
            if (r.hasSuffix) {
                r.destination = v.forward->strDestIp;
                r.destPort = uint16_t(v.forward->nDestPort);
                r.destTransport = v.forward->nForwardMode;
            }
        }
    });
    if (failed) {
        CloseSession(s.get());
        msg->Reply(failed);
        return 0;
    }
    QBX_INFO("sdk",
             "[PXK] TransitModule::OnStartPlaybackResonse sendMsg to RtspMdl : sessionId[%d],sessionForCMS[%d],"
             "rtspMdlId[%d]",
             s->SessionId(), s->sessionForCMS, s->rtspMdlId);
    return 0;
}

TransitModule::SessionFinder TransitModule::PlaybackOfAnswer()
{
    return [this](const RtstMsg* a, PavoMessage*) {
        return qbx::DRef<MediaSession>(FindPlaybackSession(a->mediaSessId).get());
    };
}

// The SETUP answer of a playback. An explicit-transport start (350, 351) reads
// the answer's transport whether or not it named a destination: the RtstMsg
// carries the destination flag as its suffix flag.
int TransitModule::OnPlaybackSetupResponse(PavoMessage* answer)
{
    SetupHooks hooks;
    hooks.connect = [this](const RtstMsg* a, MediaSession* s, CRTSPClientCommMdl* m, PavoMessage* request) {
        StartView v(request);
        if (!v.forward)
            return 0;
        // With a destination the media goes there; otherwise it is received here.
        return ReadExplicitTransport(a, s, m, v.Answer(), !v.forward->bForward);
    };
    hooks.beforePlay = [](RtstMsg* a, MediaSession* session, PavoMessage* request) {
        PlaybackSession* s = static_cast<PlaybackSession*>(session);
        QBX_INFO("sdk",
                 "[PXK] TransitModule::OnPlaybackSetupResponse Send Rtsp play: sequence[%d], RtspMdlId[%d], "
                 "RtspSessionId[%s]",
                 a->nSequence, s->rtspMdlId, s->m_rtspSession.c_str());
        a->reverse = s->m_reverse;
        a->speed = StartView(request).speed;
    };
    hooks.gone = "pbSession";
    return OnSetupAnswer(answer, "OnPlaybackSetupResponse", PlaybackOfAnswer(), hooks);
}

int TransitModule::OnPlaybackPlayResponse(PavoMessage* answer)
{
    // Resume, speed and seek send PLAY without waiting for its answer.
    return OnPlayAnswer(
        answer, "OnPlaybackPlayResponse", PlaybackOfAnswer(),
        [](const RtstMsg* a, PavoMessage* request) {
            // The explicit-transport starts answer without it.
            if (!StartView(request).forward)
                QBX_INFO("sdk", "[PXK] TransitModule::OnPlaybackPlayResponse success: mediaSessId[%d], sequence[%d]",
                         a->mediaSessId, a->nSequence);
            request->Reply(0);
        },
        "pRealSession");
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
    // A seek without its session is an error in the log.
    const bool errorLevel = std::strcmp(name, "HandleSeekPlayback") == 0;
    return RtspTarget(s.get(), s && (!needPlaying || s->m_mediaStep == MEDIA_STEP_PLAYING), name, sessionId, m,
                      "pbSession", errorLevel);
}

template <class R, class Fill>
int TransitModule::PlaybackCommand(PavoMessage* msg, bool needPlaying, const char* name, int step, bool awaitAnswer,
                                   Fill fill)
{
    R* p = RecordOf<R>(msg);
    if (!p)
        return PAVO_RET_MSG_EMPTY;
    qbx::DRef<PlaybackSession> s;
    CRTSPClientCommMdl* m = nullptr;
    int ret = PlaybackTarget(p->nSessionId, needPlaying, name, s, m);
    if (ret != 0)
        return ret;
    RtstMsg* r = nullptr;
    qbx::DRef<PavoMessage> rtsp = NewRtst(r, step, s.get());
    if (!rtsp)
        return PAVO_RET_MSG_EMPTY;
    fill(*r, *p, *s);
    if (awaitAnswer)
        return SendParked(r->nSequence, msg, rtsp.get(), m) ? 0 : PAVO_RET_SENDDATA_FAILED;
    rtsp->SendTo(this, m, false);
    msg->Reply(0);
    return 0;
}

int TransitModule::HandlePausePlayback(PavoMessage* msg)
{
    return PlaybackCommand<PausePlaybackMsg>(
        msg, true, "HandlePausePlayback", RtstMsg::STEP_PAUSE, false,
        [](RtstMsg& r, const PausePlaybackMsg& p, PlaybackSession& s) {
            s.SetPauseState(PAUSE_PAUSED);
            r.playMode = s.m_playMode;
            if (p.nPauseType == 2)
                r.downloadMark = r.playMode = 2;
            QBX_INFO("sdk",
                     "[PXK] TransitModule::HandlePausePlayback Send Rtsp pause: MdlId[%d] SessionId[%d] "
                     "RtspSession[%s]",
                     s.rtspMdlId, s.SessionId(), s.m_rtspSession.c_str());
        });
}

int TransitModule::HandleResumePlayback(PavoMessage* msg)
{
    return PlaybackCommand<ResumePlaybackMsg>(
        msg, false, "HandleResumePlayback", RtstMsg::STEP_PLAY, false,
        [](RtstMsg& r, const ResumePlaybackMsg& p, PlaybackSession& s) {
            r.speed = p.fSpeed;
            r.playMode = s.m_playMode;
            r.byTime = s.m_byTime;
            r.reverse = s.m_reverse;
            s.SetPauseState(PAUSE_RUNNING);
            QBX_INFO("sdk",
                     "[PXK] TransitModule::HandleResumePlayback Send Rtsp play: MdlId[%d] SessionId[%d] "
                     "RtspSession[%s]",
                     s.rtspMdlId, s.SessionId(), s.m_rtspSession.c_str());
        });
}

// Playing: PAUSE first, its answer sends the PLAY at the new speed.
int TransitModule::HandleSetSpeedPlayback(PavoMessage* msg)
{
    return PlaybackCommand<SetSpeedPlaybackMsg>(msg, false, "HandleSetSpeedPlayback", RtstMsg::STEP_PAUSE, false,
                                                [](RtstMsg& r, const SetSpeedPlaybackMsg& p, PlaybackSession& s) {
                                                    bool paused = s.GetPauseState() == PAUSE_PAUSED;
                                                    r.reqType = paused ? RtstMsg::STEP_PLAY : RtstMsg::STEP_PAUSE;
                                                    r.speed = p.fSpeed;
                                                    r.playMode = s.m_playMode;
                                                    r.byTime = s.m_byTime;
                                                    r.reverse = s.m_reverse;
                                                    r.speedChange = !paused;
                                                    if (p.nRangeFlag == 2)
                                                        r.downloadMark = r.playMode = 2;
                                                    s.SetPauseState(paused ? PAUSE_RUNNING : PAUSE_PAUSED);
                                                });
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
    return PlaybackCommand<SeekPlaybackMsg>(msg, false, "HandleSeekPlayback", RtstMsg::STEP_PLAY_CLOCK, false,
                                            [](RtstMsg& r, const SeekPlaybackMsg& p, PlaybackSession& s) {
                                                r.startTime = p.nBeginTime;
                                                r.endTime = p.nEndTime;
                                                r.playMode = s.m_playMode;
                                                r.byTime = s.m_byTime;
                                            });
}

int TransitModule::HandleOptionPlayback(PavoMessage* msg)
{
    return PlaybackCommand<OptionPlaybackMsg>(msg, true, "HandleOptionPlayback", RtstMsg::STEP_OPTIONS, true,
                                              [](RtstMsg&, const OptionPlaybackMsg&, PlaybackSession&) {});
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
int TransitModule::HandlePlaybackServerFailure(PavoMessage* msg)
{
    SSExpctionMsg* n = RecordOf<SSExpctionMsg>(msg);
    if (!n)
        return -1;
    ServerAddr cand[4];
    ServerCandidates(n->szMediaUrl, cand);
    for (;;) {
        CRTSPClientCommMdl* m = FindRtspModuleByServer(cand[0].host, cand[0].port, cand[1].host, cand[1].port,
                                                       cand[2].host, cand[2].port, cand[3].host, cand[3].port);
        if (!m)
            return 0;
        const int moduleId = m->ModuleId();
        m->DetachRtpSession();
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
