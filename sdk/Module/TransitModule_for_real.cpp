// Live video in the transit module: open, the central server's answer, the
// stream's SETUP and PLAY, pause, resume, close and the server's notices.
#include <cstdio>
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

namespace Pavo {

namespace {

const int kListenAttempts = 4;

} // namespace

using transit::ServerAddr;
using transit::ServerCandidates;

void TransitModule::StopVideoOnCms(int sessionForCMS)
{
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_CLOSE_VIDEO_EX);
    CloseVideoExMsg* r = RecordOf<CloseVideoExMsg>(msg.get());
    if (!cms || !r)
        return;
    r->nSessionForCMS = sessionForCMS;
    msg->SendTo(nullptr, cms, true);
}

int TransitModule::HandleOpenVideo(PavoMessage* msg)
{
    OpenVideoExMsg* open = RecordOf<OpenVideoExMsg>(msg);
    if (!open)
        return PAVO_RET_MSG_EMPTY;
    if (open->bOutOfOrg != 1 && !open->bDevAndChannel) {
        int right = PavoEntityImpl::CheckChannelRight(open->szCameraId, m_entity, 1, true);
        if (right != 0)
            return right;
    }
    auto session = qbx::DRef<RealSession>::adopt(new RealSession(open->nSequence));
    session->SetListener(this);
    session->SetDataCallback(open->pDataCallback, open->pUserParam);
    session->m_cameraId = open->szCameraId;
    session->m_mediaType = session->m_streamType = open->nStreamType;
    session->m_transportKind = open->nTransType;
    session->m_multicast = open->bMulticast;
    session->m_mediaStep = MEDIA_STEP_REQTOCMS;
    {
        std::lock_guard<qbx::DMutex> g(m_realMutex);
        m_realSessions[session->SessionId()] = session;
    }
    open->nSessionId = session->SessionId();
    QBX_INFO("sdk", "[PXK] TransitModule::HandleOpenVideo: sessionId[%d],cameraId[%s]", open->nSessionId,
             open->szCameraId);
    return AskCms(msg, session.get());
}

int TransitModule::OnOpenVideoResponse(PavoMessage* msg)
{
    OpenVideoExMsg* open = RecordOf<OpenVideoExMsg>(msg);
    if (!open)
        return -1;
    qbx::DRef<RealSession> s = FindRealSession(open->nSequence);
    if (!StartGoesOn(
            msg, s.get(), "OnOpenVideoResponse", [&] { StopVideoOnCms(open->nSessionForCMS); }, true))
        return 0;
    s->sessionForCMS = open->nSessionForCMS;
    s->m_url = open->strUrl;
    s->m_token = open->nToken;
    int r = SetupStream(msg, open, s.get());
    if (r != 0)
        msg->Reply(r);
    return 0;
}

int TransitModule::SetupStream(PavoMessage* request, OpenVideoExMsg* open, RealSession* s)
{
    ServerAddr servers[4];
    bool v6 = ServerCandidates(s->m_url, servers) == 1;
    int kind = open->nTransType == RTP_TRANSPORT_TCP ? RTP_TRANSPORT_INTERLEAVED : open->nTransType;
    bool multicast = open->bMulticast != 0;
    CRTSPClientCommMdl* m = CreateRtspModule(kind, m_singleConnection, multicast);
    m->SetServerAddrs(servers[0].host, servers[0].port, servers[1].host, servers[1].port, servers[2].host,
                      servers[2].port, servers[3].host, servers[3].port);
    m->SetThreadName("realRtspMdl");
    s->rtspMdlId = m->ModuleId();
    CRTPCommUnit* unit = s->Unit();
    int port = 0;
    if (multicast) {
        unit->CreateMulticastSession();
    } else {
        unit->CreateRtpSession(kind);
        if (kind == RTP_TRANSPORT_INTERLEAVED) {
            m->AttachRtpSession(unit);
        } else if (kind == RTP_TRANSPORT_UDP) {
            int listened = -1;
            for (int attempt = 0; attempt < kListenAttempts && listened < 0; ++attempt) {
                port = AllocRtpPort();
                const char* any = v6 ? "::" : "0.0.0.0";
                QBX_INFO("sdk", "[PXK] listen times[%d] on %s", attempt, any);
                listened = unit->RtpSession()->Listen(any, port);
                if (listened < 0)
                    QBX_INFO("sdk", "RTP listen failed at: %d, ret=%d\n", port, listened);
            }
            if (listened < 0) {
                StopVideoOnCms(s->sessionForCMS);
                QBX_ERROR("sdk",
                          "[PXK] TransitModule::OnOpenVideoResponse rtp listen failed : sessionId[%d],"
                          "sessionForCMS[%d],rtspMdlId[%d], RtpPort[%d]",
                          s->SessionId(), s->sessionForCMS, s->rtspMdlId, port);
                RemoveRealSession(s->rtspMdlId, s->SessionId());
                return PAVO_RET_RTP_LISTEN_FAILED;
            }
        }
    }
    m->Start();
    int failed = SendSetup(request, s, m, [&](RtstMsg& r) {
        if (kind == RTP_TRANSPORT_UDP && !multicast)
            r.clientPort = port;
        r.suffix = std::to_string(open->nTrackId);
    });
    if (failed == PAVO_RET_SENDDATA_FAILED)
        CloseSession(s);
    if (failed)
        return failed;
    QBX_INFO("sdk", "[PXK] TransitModule::OnOpenVideoResponse sendMsg to RtspMdl : sessionId[%d],sessionForCMS[%d]",
             s->SessionId(), s->sessionForCMS);
    return 0;
}

int TransitModule::OnRealSetupResponse(PavoMessage* answer)
{
    SetupHooks hooks;
    hooks.connect = [this](const RtstMsg* a, MediaSession* s, CRTSPClientCommMdl* m) {
        CRTPCommUnit* unit = s->Unit();
        if (!unit->IsMulticast())
            return ConnectUnicast(a, s, m);
        int first = 0, second = 0;
        char group[64] = {};
        if (ParseDestinationPort(&first, &second, a->transport.c_str(), group, sizeof group) != 0)
            return int(PAVO_RET_PARSE_TRANSPORT_FAILED);
        if (unit->Multicast()->Listen(group, first) < 0) {
            QBX_ERROR("sdk",
                      "TransitModule::OnRealSetupResponse Multicast listen failed : sessionId[%d],"
                      "rtspMdlId[%d], MulticastPort[%d]",
                      a->nSequence, s->rtspMdlId, first);
            return int(PAVO_RET_RTP_LISTEN_FAILED);
        }
        return 0;
    };
    return OnSetupAnswer(answer, "OnRealSetupResponse", RealOfRequest(), hooks);
}

int TransitModule::OnRealPlayResponse(PavoMessage* answer)
{
    QBX_INFO("sdk", "[PXK] TransitModule::OnRealPlayResponse Receive Response: sequence[%d]",
             answer->GetInnerMsg()->nSequence);
    return OnPlayAnswer(answer, "OnRealPlayResponse", RealOfRequest(), [](const RtstMsg* a, PavoMessage* request) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnRealPlayResponse succeeded and go back: sequence[%d]", a->nSequence);
        request->Reply(0);
    });
}

int TransitModule::HandleCloseVideo(PavoMessage* msg)
{
    CloseVideoExMsg* r = RecordOf<CloseVideoExMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    qbx::DRef<RealSession> s = FindRealSession(r->nSessionId);
    if (s) {
        r->nSessionForCMS = s->sessionForCMS;
        s->SetPauseState(PAUSE_CLOSED);
        CloseSession(s.get());
        QBX_INFO("sdk", "[PXK] TransitModule::HandleCloseVideo: sessionId[%d],sessionForCMS[%d]", r->nSessionId,
                 r->nSessionForCMS);
    }
    msg->Reply(0);
    return 0;
}

int TransitModule::HandleVideoException(PavoMessage* msg)
{
    VideoExpctionMsg* r = RecordOf<VideoExpctionMsg>(msg);
    if (!r)
        return -1;
    if (r->nExceptionType == 1) {
        std::lock_guard<qbx::DMutex> g(m_realMutex);
        for (auto& e : m_realSessions) {
            if (e.second->sessionForCMS != r->nSessionId)
                continue;
            qbx::DRef<RealSession> s = e.second;
            CloseSession(s.get());
            qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, s->m_cameraId.c_str());
            r->nSessionId = s->SessionId();
            NotifyCallback(msg);
            return 0;
        }
        return -1;
    }
    if (r->nExceptionType != 0)
        return -1;
    // A media server failed: every live stream of the RTSP modules made for its four addresses ends.
    ServerAddr servers[4];
    ServerCandidates(r->szMediaUrl, servers);
    for (;;) {
        int moduleId = 0;
        {
            std::lock_guard<qbx::DMutex> g(m_rtspMutex);
            for (auto& e : m_rtspModules)
                if (strcmp(e.second->FirstCandidate(), servers[0].host) == 0 &&
                    e.second->IsSameServer(servers[0].port, servers[1].host, servers[1].port, servers[2].host,
                                           servers[2].port, servers[3].host, servers[3].port)) {
                    moduleId = e.first;
                    break;
                }
        }
        if (moduleId == 0)
            return 0;
        CRTSPClientCommMdl* m = FindRtspModule(moduleId);
        m->DetachRtpSession();
        {
            std::lock_guard<qbx::DMutex> g(m_realMutex);
            for (auto it = m_realSessions.begin(); it != m_realSessions.end();) {
                if (it->second->rtspMdlId != moduleId) {
                    ++it;
                    continue;
                }
                qbx::DRef<RealSession> s = it->second;
                r->nSessionId = s->SessionId();
                qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, s->m_cameraId.c_str());
                UnregisterTransport(s->Unit());
                NotifyCallback(msg);
                it = m_realSessions.erase(it);
            }
        }
        RemoveRtspModule(moduleId);
    }
}

} // namespace Pavo

namespace Pavo {

// Given RTSP URLs: the central server hands the caller a URL to play (the
// request's value1 is the server's sequence, value2 the URL key and
// sessionSetting the token); the stream is a live session carried
// interleaved in its own RTSP connection.

int TransitModule::UrlStreamSession(int urlKey)
{
    auto it = m_urlStreams.find(urlKey);
    return it == m_urlStreams.end() ? -1 : it->second;
}

void TransitModule::ForgetUrlStream(PavoMessage* request)
{
    if (PlayRtspUrlMsg* r = RecordOf<PlayRtspUrlMsg>(request)) {
        auto it = m_urlStreams.find(r->value2);
        if (it != m_urlStreams.end() && it->second == r->nSequence)
            m_urlStreams.erase(it);
    }
}

int TransitModule::HandlePlayRtspUrl(PavoMessage* msg)
{
    PlayRtspUrlMsg* play = RecordOf<PlayRtspUrlMsg>(msg);
    if (!play)
        return PAVO_RET_MSG_EMPTY;
    auto session = qbx::DRef<RealSession>::adopt(new RealSession(play->nSequence));
    session->SetListener(this);
    session->SetDataCallback(play->pDataCallback, play->pUserParam);
    session->m_mediaType = session->m_streamType = 1;
    session->m_transportKind = 1;
    session->m_mediaStep = MEDIA_STEP_REQTOCMS;
    play->sessionId = session->SessionId();
    {
        std::lock_guard<qbx::DMutex> g(m_realMutex);
        m_realSessions[session->SessionId()] = session;
    }
    m_urlStreams[play->value2] = session->SessionId();

    ServerAddr servers[4];
    session->m_url = play->rtspUrl;
    ServerCandidates(session->m_url, servers);
    CRTSPClientCommMdl* m = CreateRtspModule(RTP_TRANSPORT_INTERLEAVED, m_singleConnection, false);
    m->SetServerAddrs(servers[0].host, servers[0].port, servers[1].host, servers[1].port, servers[2].host,
                      servers[2].port, servers[3].host, servers[3].port);
    m->SetThreadName("realRtspMdl");
    session->Unit()->CreateRtpSession(RTP_TRANSPORT_INTERLEAVED);
    m->AttachRtpSession(session->Unit());
    m->Start();
    session->rtspMdlId = m->ModuleId();
    session->m_token = static_cast<uint32_t>(play->sessionSetting);
    int failed = SendSetup(msg, session.get(), m, [](RtstMsg& r) { r.rtspUrlMode = true; });
    if (failed == PAVO_RET_MSG_EMPTY)
        return -1;
    if (failed) {
        ForgetUrlStream(msg);
        CloseSession(session.get());
    }
    return failed;
}

int TransitModule::OnRtspUrlSetupResponse(PavoMessage* answer)
{
    SetupHooks hooks;
    hooks.drop = [this](PavoMessage* request) { ForgetUrlStream(request); };
    return OnSetupAnswer(
        answer, "OnRtspUrlSetupResponse",
        [this](const RtstMsg*, PavoMessage* request) {
            qbx::DRef<RealSession> s = FindRealSession(request->GetInnerMsg()->nSequence);
            if (!s)
                ForgetUrlStream(request);
            return qbx::DRef<MediaSession>(s.get());
        },
        hooks);
}

int TransitModule::OnRtspUrlPlayResponse(PavoMessage* answer)
{
    return OnPlayAnswer(
        answer, "OnRtspUrlPlayResponse",
        [this](const RtstMsg* a, PavoMessage* request) {
            qbx::DRef<RealSession> s = FindRealSession(request->GetInnerMsg()->nSequence);
            if (!s || a->nResult != 0)
                ForgetUrlStream(request);
            return qbx::DRef<MediaSession>(s.get());
        },
        [this](const RtstMsg*, PavoMessage* request) {
            // The central server module tells the caller and confirms the play to the central server.
            PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
            if (!cms || request->SendTo(this, cms, false) != 0)
                request->Reply(0);
        });
}

int TransitModule::HandleTeardownRtspUrl(PavoMessage* msg)
{
    TeardownRtspUrlMsg* r = RecordOf<TeardownRtspUrlMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    // sessionId carries the URL key of the stream.
    auto it = m_urlStreams.find(r->sessionId);
    if (it != m_urlStreams.end()) {
        if (qbx::DRef<RealSession> s = FindRealSession(it->second)) {
            UnregisterTransport(s->Unit());
            if (CRTSPClientCommMdl* m = FindRtspModule(s->rtspMdlId))
                m->DetachRtpSession();
            RemoveRealSession(s->rtspMdlId, s->SessionId());
        }
        m_urlStreams.erase(it);
    }
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    if (!cms || msg->SendTo(this, cms, false) != 0)
        msg->Reply(0);
    return 0;
}

} // namespace Pavo
