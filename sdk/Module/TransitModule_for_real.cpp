// Live video in the transit module: open, the central server's answer, the
// stream's SETUP and PLAY, pause, resume, close and the server's notices.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CMSClientMdl.h"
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

qbx::DRef<RealSession> TransitModule::NewRealSession(const OpenVideoMsg* open, int transportKind, bool multicast)
{
    auto session = qbx::DRef<RealSession>::adopt(new RealSession(open->nSequence));
    session->SetListener(this);
    session->SetDataCallback(open->pDataCallback, open->pUserParam);
    session->m_cameraId = open->szCameraId;
    session->m_mediaType = session->m_streamType = open->nStreamType;
    session->m_transportKind = transportKind;
    session->m_multicast = multicast;
    session->m_mediaStep = MEDIA_STEP_REQTOCMS;
    std::lock_guard<qbx::DMutex> g(m_realMutex);
    m_realSessions[session->SessionId()] = session;
    return session;
}

int TransitModule::HandleOpenVideo(PavoMessage* msg)
{
    PavoCBMessage* inner = msg->GetInnerMsg();
    if (inner && inner->nCmd == PAVO_CMD_OPEN_VIDEO_EX_EX)
        return HandleOpenVideoEx(msg);
    if (inner && inner->nCmd == PAVO_CMD_OPEN_VIDEO_EX_MGW)
        return HandleOpenVideoExMgw(msg);
    OpenVideoExMsg* open = RecordOf<OpenVideoExMsg>(msg);
    if (!open)
        return PAVO_RET_MSG_EMPTY;
    if (open->bOutOfOrg != 1 && !open->bDevAndChannel) {
        int right = PavoEntityImpl::CheckChannelRight(open->szCameraId, m_entity, 1, true);
        if (right != 0)
            return right;
    }
    qbx::DRef<RealSession> session = NewRealSession(open, open->nTransType, open->bMulticast != 0);
    open->nSessionId = session->SessionId();
    QBX_INFO("sdk", "[PXK] TransitModule::HandleOpenVideo: sessionId[%d],cameraId[%s]", open->nSessionId,
             open->szCameraId);
    return AskCms(msg, session.get());
}

int TransitModule::HandleOpenVideoEx(PavoMessage* msg)
{
    OpenVideoExMsgEx* open = RecordOf<OpenVideoExMsgEx>(msg);
    if (!open)
        return PAVO_RET_MSG_EMPTY;
    int right = PavoEntityImpl::CheckChannelRight(open->szCameraId, m_entity, 1, true);
    if (right != 0)
        return right;
    // Payloads of an explicit transport are delivered at once, whatever the transport.
    qbx::DRef<RealSession> session = NewRealSession(open, RTP_TRANSPORT_TCP, false);
    open->nSessionId = session->SessionId();
    return AskCms(msg, session.get());
}

template <class Open>
qbx::DRef<RealSession> TransitModule::AcceptOpenAnswer(PavoMessage* msg, Open* open, bool checkCamera, bool byDevice)
{
    qbx::DRef<RealSession> s = FindRealSession(open->nSequence);
    static const StartTexts kTexts = {"OnOpenVideoResponse", "StopRealPlay", "DelRealSession", true};
    if (!StartGoesOn(
            msg, s.get(), kTexts, open->nSessionForCMS, [&] { StopVideoOnCms(open->nSessionForCMS); }, true))
        return qbx::DRef<RealSession>();
    // Known before the organisation check, so that closing stops the stream on the central server.
    s->sessionForCMS = open->nSessionForCMS;
    if (checkCamera && !CameraKnown(open->szCameraId, byDevice)) {
        CloseSession(s.get());
        msg->Reply(PAVO_RET_UNKNOW_DEVICE);
        return qbx::DRef<RealSession>();
    }
    s->m_url = open->strUrl;
    s->m_token = open->nToken;
    return s;
}

int TransitModule::SetupLive(PavoMessage* msg, RealSession* s, const char* cameraId, int transport, bool multicast,
                             const std::function<void(RtstMsg&)>& fill)
{
    CRTSPClientCommMdl* m = nullptr;
    int port = 0;
    int r = PrepareLive(s, transport, multicast, false, m, port);
    if (r == 0)
        r = SendLiveSetup(msg, s, m, RtstMsg::STEP_SETUP, multicast ? 0 : port, fill);
    if (r != 0)
        msg->Reply(r);
    else
        AskDevServer(cameraId);
    return 0;
}

int TransitModule::OnOpenVideoResponse(PavoMessage* msg)
{
    OpenVideoExMsg* open = RecordOf<OpenVideoExMsg>(msg);
    if (!open)
        return -1;
    qbx::DRef<RealSession> s = AcceptOpenAnswer(msg, open, open->bOutOfOrg != 1, open->bDevAndChannel != 0);
    if (!s.get())
        return 0;
    return SetupLive(msg, s.get(), open->szCameraId, open->nTransType, open->bMulticast != 0,
                     [&](RtstMsg& q) { q.suffix = std::to_string(open->nTrackId); });
}

int TransitModule::OnOpenVideoResponseEx(PavoMessage* msg)
{
    OpenVideoExMsgEx* open = RecordOf<OpenVideoExMsgEx>(msg);
    if (!open)
        return -1;
    qbx::DRef<RealSession> s = AcceptOpenAnswer(msg, open, true, false);
    if (!s.get())
        return 0;
    if (open->bForward) {
        s->hasSuffix = true;
        s->m_suffix = open->strUrlSuffix;
    }
    return SetupLive(msg, s.get(), open->szCameraId, open->nTransType, false, [&](RtstMsg& q) {
        q.hasSuffix = open->bForward != 0;
        if (q.hasSuffix) {
            q.destination = open->strDestIp;
            q.destPort = uint16_t(open->nDestPort);
            q.suffix = open->strUrlSuffix;
            q.destTransport = open->nForwardMode;
        }
    });
}

int TransitModule::PrepareLive(RealSession* s, int transport, bool multicast, bool gateway, CRTSPClientCommMdl*& m,
                               int& port)
{
    ServerAddr servers[4];
    bool v6 = ServerCandidates(s->m_url, servers) == 1;
    int kind = transport == RTP_TRANSPORT_TCP ? RTP_TRANSPORT_INTERLEAVED : transport;
    m = CreateRtspModule(kind, m_singleConnection, multicast);
    m->SetServerAddrs(servers[0].host, servers[0].port, servers[1].host, servers[1].port, servers[2].host,
                      servers[2].port, servers[3].host, servers[3].port);
    m->SetThreadName("realRtspMdl");
    s->rtspMdlId = m->ModuleId();
    CRTPCommUnit* unit = s->Unit();
    port = 0;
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
                QBX_INFO("sdk", gateway ? "listen times[%d] on %s" : "[PXK] listen times[%d] on %s", attempt, any);
                listened = unit->RtpSession()->Listen(any, port);
                if (listened < 0)
                    QBX_INFO("sdk", "RTP listen failed at: %d, ret=%d\n", port, listened);
            }
            if (listened < 0) {
                if (!gateway)
                    StopVideoOnCms(s->sessionForCMS);
                QBX_ERROR("sdk",
                          gateway ? "TransitModule::OnOpenVideoResponse rtp listen failed : sessionId[%d],"
                                    "sessionForCMS[%d],rtspMdlId[%d], RtpPort[%d]"
                                  : "[PXK] TransitModule::OnOpenVideoResponse rtp listen failed : sessionId[%d],"
                                    "sessionForCMS[%d],rtspMdlId[%d], RtpPort[%d]",
                          s->SessionId(), s->sessionForCMS, s->rtspMdlId, port);
                RemoveRealSession(s->rtspMdlId, s->SessionId());
                return PAVO_RET_RTP_LISTEN_FAILED;
            }
        }
    }
    m->Start();
    return 0;
}

int TransitModule::SendLiveSetup(PavoMessage* request, RealSession* s, CRTSPClientCommMdl* m, int step, int port,
                                 const std::function<void(RtstMsg&)>& fill)
{
    int sequence = 0;
    int failed = SendSetup(request, s, m, [&](RtstMsg& r) {
        r.reqType = step;
        if (s->Unit()->TransportKind() == RTP_TRANSPORT_UDP && !s->Unit()->IsMulticast())
            r.clientPort = port;
        fill(r);
        sequence = r.nSequence;
    });
    if (failed == PAVO_RET_SENDDATA_FAILED)
        CloseSession(s);
    if (failed)
        return failed;
    // The third value is the SETUP's sequence, under which the request is parked.
    QBX_INFO("sdk",
             "[PXK] TransitModule::OnOpenVideoResponse sendMsg to RtspMdl : sessionId[%d],sessionForCMS[%d],"
             "rtspMdlId[%d]",
             s->SessionId(), s->sessionForCMS, sequence);
    return 0;
}

int TransitModule::OnRealSetupResponse(PavoMessage* answer)
{
    SetupHooks hooks;
    hooks.connect = [this](const RtstMsg* a, MediaSession* s, CRTSPClientCommMdl* m, PavoMessage*) {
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
    hooks.gone = "pRealSession";
    hooks.live = true;
    return OnSetupAnswer(answer, "OnRealSetupResponse", RealOfRequest(), hooks);
}

int TransitModule::OnRealPlayResponse(PavoMessage* answer)
{
    QBX_INFO("sdk", "[PXK] TransitModule::OnRealPlayResponse Receive Response: sequence[%d]",
             answer->GetInnerMsg()->nSequence);
    return OnPlayAnswer(
        answer, "OnRealPlayResponse", RealOfRequest(),
        [](const RtstMsg* a, PavoMessage* request) {
            QBX_INFO("sdk", "[PXK] TransitModule::OnRealPlayResponse succeeded and go back: sequence[%d]",
                     a->nSequence);
            request->Reply(0);
        },
        "pRealSession", true);
}

int TransitModule::OnRealSetupResponseEx(PavoMessage* answer)
{
    SetupHooks hooks;
    hooks.connect = [this](const RtstMsg* a, MediaSession* s, CRTSPClientCommMdl* m, PavoMessage* request) {
        OpenVideoMsg* open = dynamic_cast<OpenVideoMsg*>(request->GetInnerMsg());
        if (!open)
            return int(PAVO_RET_MSG_EMPTY);
        ExplicitAnswer out{open->szSsrc, open->szSourceIp, &open->nServerPort};
        return ReadExplicitTransport(a, s, m, out, s->Unit()->TransportKind() != RTP_TRANSPORT_INTERLEAVED);
    };
    hooks.gone = "pRealSession";
    hooks.live = true;
    return OnSetupAnswer(answer, "OnRealSetupResponse", RealOfRequest(), hooks);
}

int TransitModule::OnRealPlayResponseEx(PavoMessage* answer)
{
    return OnPlayAnswer(answer, "OnRealPlayResponse", RealOfRequest(), PlayingFn(), "pRealSession", true);
}

// Live video through the media gateway: a SETUP with the track id goes to
// the gateway, which redirects it to the media server.
namespace {

// device$unitType$unitIndex$channelIndex as device$channelIndex, with '@' and
// '$' after the first character written %40 and %24.
std::string GatewayCameraText(const char* cameraId)
{
    std::string id = cameraId;
    size_t last = id.rfind('$');
    int channel = last == std::string::npos ? 0 : atoi(id.c_str() + last + 1);
    size_t cut = id.size();
    for (int i = 0; i < 3 && cut != std::string::npos && cut > 0; ++i)
        cut = id.rfind('$', cut - 1);
    std::string device = cut == std::string::npos ? id : id.substr(0, cut);
    char text[64];
    snprintf(text, sizeof text, "%s$%d", device.c_str(), channel);
    std::string out;
    for (size_t i = 0; text[i]; ++i) {
        if (i > 0 && text[i] == '@')
            out += "%40";
        else if (i > 0 && text[i] == '$')
            out += "%24";
        else
            out += text[i];
    }
    return out;
}

} // namespace

int TransitModule::HandleOpenVideoExMgw(PavoMessage* msg)
{
    OpenVideoExMgw* open = RecordOf<OpenVideoExMgw>(msg);
    if (!open)
        return PAVO_RET_MSG_EMPTY;
    int right = PavoEntityImpl::CheckChannelRight(open->szCameraId, m_entity, 1, true);
    if (right != 0)
        return right;
    qbx::DRef<RealSession> s = NewRealSession(open, open->nTransType, false);
    open->nSessionId = s->SessionId();
    CMSClientMdl* cms = Cms();
    char gateway[46] = {};
    int gatewayPort = 0;
    if (cms) {
        qbx::DStr::strcpy_x(gateway, sizeof gateway, cms->GetMgwAddr().c_str());
        gatewayPort = cms->GetMgwPort();
    }
    if (!gateway[0])
        return PAVO_RET_NO_FOUND_MGW;
    char url[1024];
    snprintf(url, sizeof url, "rtsp://%s:%d/tolva/monitor/param?cameraid=%s&substream=%d", gateway, gatewayPort,
             GatewayCameraText(open->szCameraId).c_str(), open->nStreamType);
    open->strUrl = url;
    s->m_url = url;
    s->sessionForCMS = open->nSessionForCMS;
    s->m_token = open->nToken;
    CRTSPClientCommMdl* m = nullptr;
    int port = 0;
    int r = PrepareLive(s.get(), open->nTransType, false, true, m, port);
    if (r != 0)
        return r;
    r = SendSetup(msg, s.get(), m, [&](RtstMsg& q) {
        q.reqType = RtstMsg::STEP_SETUP_TRACK;
        q.suffix = std::to_string(open->nTrackId);
        if (s->Unit()->TransportKind() == RTP_TRANSPORT_UDP)
            q.clientPort = port;
    });
    if (r == PAVO_RET_SENDDATA_FAILED)
        CloseSession(s.get());
    if (r != 0)
        return r;
    QBX_INFO("sdk",
             "TransitModule::OnOpenVideoResponse sendMsg to RtspMdl : sessionId[%d],sessionForCMS[%d],rtspMdlId[%d]",
             s->SessionId(), s->sessionForCMS, s->rtspMdlId);
    return 0;
}

int TransitModule::OnOpenVideoReDirectResponse(PavoMessage* answer)
{
    RtstMsg* a = RecordOf<RtstMsg>(answer);
    qbx::DRef<PavoMessage> request;
    if (PopWaitingMsg(a->nSequence, request) != 0 || !request) {
        QBX_INFO("sdk", "TransitModule::OnRealPlayResponse PopWaitingMsg not found: sequence[%d]", a->nSequence);
        return -1;
    }
    OpenVideoMsg* open = dynamic_cast<OpenVideoMsg*>(request->GetInnerMsg());
    if (!open)
        return -1;
    // The gateway's stream ends; the media server's begins under the same id.
    if (qbx::DRef<RealSession> old = FindRealSession(open->nSequence)) {
        if (CRTSPClientCommMdl* m = FindRtspModule(old->rtspMdlId)) {
            RtstMsg* t = nullptr;
            qbx::DRef<PavoMessage> teardown = NewRtst(t, RtstMsg::STEP_TEARDOWN, old.get());
            if (teardown)
                teardown->SendTo(nullptr, m, true);
        }
        RemoveRealSession(old->rtspMdlId, old->SessionId());
    }
    qbx::DRef<RealSession> s = NewRealSession(open, open->nTransType, false);
    s->m_redirect = true;
    open->nSessionId = s->SessionId();
    if (a->nResult != 0) {
        QBX_INFO("sdk", "TransitModule::OnOpenVideoResponse failed : sequence[%d], step[%d], retVal[%d]", a->nSequence,
                 s->m_mediaStep, a->nResult);
        RemoveRealSession(s->rtspMdlId, s->SessionId());
        request->Reply(a->nResult);
        return 0;
    }
    if (!CameraKnown(open->szCameraId, false)) {
        CloseSession(s.get());
        request->Reply(PAVO_RET_UNKNOW_DEVICE);
        return 0;
    }
    s->m_url = a->url;
    s->m_token = a->token;
    CRTSPClientCommMdl* m = nullptr;
    int port = 0;
    int r = PrepareLive(s.get(), open->nTransType, false, true, m, port);
    if (r == 0)
        r = SendLiveSetup(request.get(), s.get(), m, RtstMsg::STEP_SETUP, port, [](RtstMsg&) {});
    if (r != 0)
        request->Reply(r);
    else
        AskDevServer(open->szCameraId);
    return 0;
}

// Stream addresses: the caller plays the stream itself; the session only
// keeps the central server's id of the stream for its release.
int TransitModule::HandelGetStreamUrl(PavoMessage* msg)
{
    GetStreamUrlMsg* r = RecordOf<GetStreamUrlMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    auto session = qbx::DRef<RealSession>::adopt(new RealSession(r->nSequence));
    {
        std::lock_guard<qbx::DMutex> g(m_realMutex);
        m_realSessions[session->SessionId()] = session;
    }
    QBX_INFO("sdk", "TransitModule::HandelGetStreamUrl: sessionId[%d],cameraId[%s]", session->SessionId(),
             r->szCameraId);
    return AskCms(msg, session.get());
}

int TransitModule::OnGetStreamUrlResponse(PavoMessage* msg)
{
    GetStreamUrlMsg* r = RecordOf<GetStreamUrlMsg>(msg);
    if (!r)
        return -1;
    if (qbx::DRef<RealSession> s = FindRealSession(r->nSequence))
        s->sessionForCMS = r->nSessionForCMS;
    msg->Reply(r->nResult);
    return 0;
}

int TransitModule::HandelCloseStreamUrl(PavoMessage* msg)
{
    CloseStreamUrlMsg* r = RecordOf<CloseStreamUrlMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    if (qbx::DRef<RealSession> s = FindRealSession(r->nSessionId))
        r->nSessionId = s->sessionForCMS;
    QBX_INFO("sdk", "TransitModule::CloseStreamUrlMsg: sessionId[%d]", r->nSequence);
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    if (!cms || msg->SendTo(this, cms, false) != 0)
        return PAVO_RET_SENDDATA_FAILED;
    return 0;
}

namespace {

const char* VcsCodecText(int code)
{
    return code == 2 ? "mpeg4" : code == 3 ? "jpeg" : "h264";
}

const char* VcsResolutionText(int code)
{
    switch (code) {
    case 1: return "1080P";
    case 2: return "130M";
    case 3: return "720P";
    case 4: return "D1";
    case 6: return "QCIF";
    case 7: return "VGA";
    case 8: return "QVGA";
    default: return "CIF";
    }
}

} // namespace

int TransitModule::HandelGetExternalStreamUrl(PavoMessage* msg)
{
    GetExternalStreamUrlMsg* r = RecordOf<GetExternalStreamUrlMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    CMSClientMdl* cms = Cms();
    char host[46] = {};
    int port = 0;
    if (cms) {
        qbx::DStr::strcpy_x(host, sizeof host, cms->GetServerIp().c_str());
        port = cms->GetMgwPort();
    }
    if (!host[0])
        return PAVO_RET_NO_FOUND_MGW;
    std::string id = r->szCameraId;
    size_t last = id.rfind('$');
    size_t first = id.find('$');
    if (last == std::string::npos || first == std::string::npos) {
        QBX_ERROR("sdk", "TransitModule::HandelGetExternalStreamUrl failed : nIndex[%d],nStartIndex[%d].",
                  last == std::string::npos ? -1 : int(last), first == std::string::npos ? -1 : int(first));
        return -1;
    }
    std::string camera = id.substr(0, first) + "%24" + id.substr(last + 1);
    std::string text;
    for (char c : camera)
        text += c == '@' ? std::string("%40") : std::string(1, c);
    char url[1024];
    if (!r->bUseVcs)
        snprintf(url, sizeof url, "rtsp://%s:%d/tolva/monitor/param?cameraid=%s&substream=%d&trackID=%d", host, port,
                 text.c_str(), r->nStreamType, r->nTrackId);
    else
        snprintf(url, sizeof url,
                 "rtsp://%s:%d/tolva/monitor/param?cameraid=%s&substream=%d&vcsvideocodec=%s&vcsresolution=%s"
                 "&vcsfps=%d&vcsbps=%d&usedvcs=%d&trackID=%d",
                 host, port, text.c_str(), r->nStreamType, VcsCodecText(r->nVcsVideoCodec),
                 VcsResolutionText(r->nVcsResolution), r->nVcsFps, r->nVcsBps, 1, r->nTrackId);
    qbx::DStr::strcpy_x(r->szUrl, sizeof r->szUrl, url);
    msg->Reply(r->nResult);
    return 0;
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
    if (r->nExceptionType == 1)
        return HandleVideoGivenUp(msg);
    if (r->nExceptionType == 0)
        return HandleMediaServerFailure(msg, r->szMediaUrl);
    return -1;
}

int TransitModule::HandleVideoGivenUp(PavoMessage* msg)
{
    VideoExpctionMsg* r = RecordOf<VideoExpctionMsg>(msg);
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

CRTSPClientCommMdl* TransitModule::FindRtspModuleByServer(const char* a1, int p1, const char* a2, int p2,
                                                          const char* a3, int p3, const char* a4, int p4)
{
    std::lock_guard<qbx::DMutex> g(m_rtspMutex);
    for (auto& e : m_rtspModules)
        if (strcmp(e.second->FirstCandidate(), a1) == 0 && e.second->IsSameServer(p1, a2, p2, a3, p3, a4, p4))
            return e.second.get();
    return nullptr;
}

int TransitModule::HandleMediaServerFailure(PavoMessage* msg, const char* serverText)
{
    if (!msg || !serverText)
        return -1;
    ServerAddr servers[4];
    ServerCandidates(serverText, servers);
    for (;;) {
        CRTSPClientCommMdl* m =
            FindRtspModuleByServer(servers[0].host, servers[0].port, servers[1].host, servers[1].port, servers[2].host,
                                   servers[2].port, servers[3].host, servers[3].port);
        if (!m)
            return 0;
        const int moduleId = m->ModuleId();
        m->DetachRtpSession();
        // The session's RTSP dialogue is ended with the server's module.
        auto teardown = [&](MediaSession* s) {
            if (s->m_rtspSession.empty())
                return;
            RtstMsg* t = nullptr;
            qbx::DRef<PavoMessage> note = NewRtst(t, RtstMsg::STEP_TEARDOWN, s);
            if (note)
                note->SendTo(nullptr, m, true);
        };
        {
            std::lock_guard<qbx::DMutex> g(m_realMutex);
            for (auto it = m_realSessions.begin(); it != m_realSessions.end();) {
                if (it->second->rtspMdlId != moduleId) {
                    ++it;
                    continue;
                }
                qbx::DRef<RealSession> s = it->second;
                UnregisterTransport(s->Unit());
                teardown(s.get());
                // One notice per session: a queued notice is never written over.
                qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_VIDEO_EXPCTION);
                VideoExpctionMsg* r = RecordOf<VideoExpctionMsg>(note.get());
                if (r) {
                    r->nExceptionType = 0;
                    qbx::DStr::strcpy_x(r->szMediaUrl, sizeof r->szMediaUrl, serverText);
                    r->nSessionId = s->SessionId();
                    qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, s->m_cameraId.c_str());
                    NotifyCallback(note.get());
                }
                it = m_realSessions.erase(it);
            }
        }
        {
            std::lock_guard<qbx::DMutex> g(m_talkMutex);
            for (auto it = m_talkSessions.begin(); it != m_talkSessions.end();) {
                if (it->second->rtspMdlId != moduleId) {
                    ++it;
                    continue;
                }
                qbx::DRef<TalkSession> s = it->second;
                UnregisterTransport(s->Unit());
                teardown(s.get());
                qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_TALK_EXPCTION);
                TalkExpctionMsg* r = RecordOf<TalkExpctionMsg>(note.get());
                if (r) {
                    r->nExceptionType = 0;
                    qbx::DStr::strcpy_x(r->szMediaUrl, sizeof r->szMediaUrl, serverText);
                    qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, s->m_cameraId.c_str());
                    r->nSessionId = s->SessionId();
                    r->nTalkType = s->m_talkType;
                    NotifyCallback(note.get());
                }
                it = m_talkSessions.erase(it);
            }
        }
        RemoveRtspModule(moduleId);
    }
}

} // namespace Pavo

namespace Pavo {

// Given RTSP URLs: the central server hands the caller a URL to play under
// its key; the stream is a live session carried interleaved in its own RTSP
// connection.

int TransitModule::UrlStreamSession(int urlKey)
{
    auto it = m_urlStreams.find(urlKey);
    return it == m_urlStreams.end() ? -1 : it->second;
}

void TransitModule::ForgetUrlStream(PavoMessage* request)
{
    if (PlayRtspUrlMsg* r = RecordOf<PlayRtspUrlMsg>(request)) {
        auto it = m_urlStreams.find(r->urlKey);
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
    session->SetDataCallback(play->dataCallback, play->userData);
    session->m_mediaType = session->m_streamType = 1;
    session->m_transportKind = 1;
    session->m_mediaStep = MEDIA_STEP_REQTOCMS;
    play->sessionId = session->SessionId();
    {
        std::lock_guard<qbx::DMutex> g(m_realMutex);
        m_realSessions[session->SessionId()] = session;
    }
    m_urlStreams[play->urlKey] = session->SessionId();

    ServerAddr servers[4];
    session->m_url = play->url;
    ServerCandidates(session->m_url, servers);
    CRTSPClientCommMdl* m = CreateRtspModule(RTP_TRANSPORT_INTERLEAVED, m_singleConnection, false);
    m->SetServerAddrs(servers[0].host, servers[0].port, servers[1].host, servers[1].port, servers[2].host,
                      servers[2].port, servers[3].host, servers[3].port);
    m->SetThreadName("realRtspMdl");
    session->Unit()->CreateRtpSession(RTP_TRANSPORT_INTERLEAVED);
    m->AttachRtpSession(session->Unit());
    m->Start();
    session->rtspMdlId = m->ModuleId();
    session->m_token = play->token;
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
    hooks.gone = "pRealSession";
    hooks.live = true;
    return OnSetupAnswer(
        answer, "OnRealSetupResponse",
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
        answer, "OnRealPlayResponse",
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
        },
        "pRealSession", true);
}

int TransitModule::HandleTeardownRtspUrl(PavoMessage* msg)
{
    TeardownRtspUrlMsg* r = RecordOf<TeardownRtspUrlMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    auto it = m_urlStreams.find(r->urlKey);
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
