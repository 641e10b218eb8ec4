#pragma once
// The SDK module every media stream passes through: it keeps the media
// sessions by id, asks the central server module for each stream's address,
// gives every stream an RTSP module of its own, prepares and registers the
// stream's RTP transport with its receive servers and answers the opening
// request when the stream plays. Payloads never pass its queue thread.
#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>

#include "qbx/DMutex.h"
#include "sdk/Module/CRTPThread.h"
#include "sdk/Module/IMediaSessListener.h"
#include "sdk/Module/MediaSession.h"
#include "sdk/Module/MulticastServerbase.h"
#include "sdk/Module/RTSPClientCommMdl.h"
#include "sdk/Module/ServerTimerSource.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoModule.h"
#include "transport/AX_API/ThreadBase.h"
#include "transport/RTP/CRTPServerBase.h"

namespace Pavo {

class CMSClientMdl;
class OpenVideoExMsg;
class OpenVideoMsg;

// Where an explicit-transport SETUP answer goes in a start request.
struct ExplicitAnswer {
    char* ssrc;       // 32 bytes
    char* sourceAddr; // 46 bytes
    int32_t* serverPort;
};

class TransitModule : public PavoModule,
                      public IMediaSessListener,
                      public ITalkRelay,
                      public IPavoAudioSink,
                      public IPavoCallAudioSink {
public:
    static constexpr int kFirstRtpPort = 4588;
    static constexpr int kLastRtpPort = 65532;
    // Receive threads wait this long on their sockets when idle.
    static const int kReceiveWaitUs = 5000;

    explicit TransitModule(PavoEntityImpl* entity);

    const char* GetObjInfo() const override { return "TransitModule"; }

    int Start() override;
    void Stop() override;

    // The live session with that id with a reference for the caller, or none.
    qbx::DRef<RealSession> FindRealSession(int sessionId) { return FindIn(m_realMutex, m_realSessions, sessionId); }
    size_t RealSessionCount() { return CountIn(m_realMutex, m_realSessions); }
    // The playback session with that id with a reference for the caller, or none.
    qbx::DRef<PlaybackSession> FindPlaybackSession(int sessionId) { return FindIn(m_pbMutex, m_pbSessions, sessionId); }
    size_t PlaybackSessionCount() { return CountIn(m_pbMutex, m_pbSessions); }
    size_t RtspModuleCount();
    // The talk session with that id with a reference for the caller, or none.
    qbx::DRef<TalkSession> FindTalkSession(int sessionId) { return FindIn(m_talkMutex, m_talkSessions, sessionId); }
    size_t TalkSessionCount() { return CountIn(m_talkMutex, m_talkSessions); }
    // Audio of the talk function module, sent on every playing talk; 0 or -1.
    int SendAudioData(const unsigned char* data, int length);
    // The send callback handed out by the talk function module; user is the transit module.
    static int SendAudioCallback(const unsigned char* data, int length, void* user);
    size_t RelayQueueSize(int sessionId);
    // The talk function module's send function reaches the talks through this.
    int SendTalkAudio(const char* data, int length) override;

    // Intercom calls.
    static constexpr int kCallKeepAliveMs = 10000;
    // Audio of the call function module: sent with the call header to every talking call; 0.
    int SendCallAudio(const char* data, int length) override;
    qbx::DRef<CallSession> FindCallSession(int sessionId) { return FindIn(m_callMutex, m_callSessions, sessionId); }
    size_t CallSessionCount() { return CountIn(m_callMutex, m_callSessions); }
    // Tests: where the keep-alive timer comes from (not owned); the entity's timers otherwise.
    void SetTimerSource(ServerTimerSource* timers) { m_timers = timers; }
    void OnTimer(int timerId) override;

    void PushRelayPacket(int sessionId, CRTPPacket* packet) override;
    CRTPPacket* PopRelayPacket(int sessionId);
    void DrainRelayQueue(int sessionId) override;
    void PostRelayNotify(int sessionId) override;
    void RelayToOthers(CRTPPacket* packet, bool relayToAll, int sourceId, bool relayRestricted) override;
    // Session id of the given-URL stream of a key, or -1.
    int UrlStreamSession(int urlKey);

    // Ports 4588, 4590, ... 65532, then 4588 again.
    static int AllocRtpPort();

    int OnMediaSessEvent(int event, MediaSession* session) override;

protected:
    ~TransitModule() override;

    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneResponse(PavoMessage* msg) override;
    int DealWithOneNotify(PavoMessage* msg) override;
    int DealWithSendJson(PavoMessage* msg) override;

private:
    class MulticastThread : public ThreadBase {
    public:
        explicit MulticastThread(MulticastServerbase* server) : m_server(server) {}
        int RunOnce() override;

    private:
        MulticastServerbase* m_server;
    };

    // Shared helpers.
    CRTSPClientCommMdl* CreateRtspModule(int transportKind, bool singleConnection, bool multicast);
    CRTSPClientCommMdl* FindRtspModule(int moduleId);
    // The first module (in id order) whose four candidate servers are exactly these.
    CRTSPClientCommMdl* FindRtspModuleByServer(const char* a1, int p1, const char* a2, int p2, const char* a3, int p3,
                                               const char* a4, int p4);
    int RemoveRtspModule(int moduleId);
    int RegisterTransport(CRTPCommUnit* unit);
    int UnregisterTransport(CRTPCommUnit* unit);
    int CloseSession(MediaSession* session);
    int RemoveRealSession(int rtspMdlId, int sessionId)
    {
        return RemoveFrom(m_realMutex, m_realSessions, rtspMdlId, sessionId);
    }
    void StopAllSessions();
    // out sent to the RTSP module with request parked under sequence; on a
    // refusal the request is taken back and false returned.
    bool SendParked(int sequence, PavoMessage* request, PavoMessage* out, CRTSPClientCommMdl* m);
    // The request parked under the answer's sequence; false (logged as the
    // handler name) when none is.
    // Live and talk texts (bySequence) name the sequence only.
    bool PopParked(const RtstMsg* a, const char* name, qbx::DRef<PavoMessage>& request, bool bySequence = false);
    // The RTSP module of a command's session: 0; PAVO_RET_UNKNOWN_SESSION
    // unless found, PAVO_RET_RTSPMDL_NOT_FIND without the module (both logged
    // as the handler name).
    // A missing session is logged as "<name> <gone> is NULL", at error level
    // when asked, with the media step unless idOnly.
    int RtspTarget(MediaSession* s, bool found, const char* name, int sessionId, CRTSPClientCommMdl*& m,
                   const char* gone = "session", bool errorLevel = false, bool idOnly = false);
    // PAUSE or PLAY of a live or talk session, sent without waiting for the
    // answer; markRunning marks a resumed session running. The command is
    // answered 0.
    int PauseOrPlay(PavoMessage* msg, MediaSession* s, int sessionId, bool pause, bool markRunning, const char* name);
    // True when an answer's session has gone: its parked request is answered
    // PAVO_RET_ALREADY_CANCELED.
    bool SessionGone(MediaSession* s, PavoMessage* request, const char* name, const RtstMsg* a, const char* gone,
                     bool bySequence = false);
    // True when a PLAY answer failed: the session is closed and its request
    // answered with the failure.
    bool PlayFailed(const RtstMsg* a, MediaSession* s, PavoMessage* request, const char* name);
    // A PLAY answer: the parked request and the session find names for it;
    // once the session plays, playing takes the request (without it the
    // request is answered 0). -1 without a parked request.
    using SessionFinder = std::function<qbx::DRef<MediaSession>(const RtstMsg*, PavoMessage*)>;
    using PlayingFn = std::function<void(const RtstMsg*, PavoMessage*)>;
    int OnPlayAnswer(PavoMessage* answer, const char* name, const SessionFinder& find,
                     const PlayingFn& playing = PlayingFn(), const char* gone = "session", bool bySequence = false);
    // A SETUP answer: the parked request and the session find names for it
    // (-1 without a parked request). A set-up session's media is connected by
    // connect (a result code; none: nothing to connect), its transport
    // registered, and unless paused its PLAY sent (beforePlay completes it)
    // with the request parked again. On a failure the session is closed and
    // the request answered with it; drop sees a request given up.
    struct SetupHooks {
        std::function<int(const RtstMsg*, MediaSession*, CRTSPClientCommMdl*, PavoMessage*)> connect;
        std::function<void(RtstMsg*, MediaSession*, PavoMessage*)> beforePlay;
        std::function<void(PavoMessage*)> drop;
        const char* gone = "session"; // the session's word in the log when it is gone
        // Live-video texts: by sequence, "  rtsp not Find", the camera in the
        // failure line and the PLAY sent logged.
        bool live = false;
        // Talk texts: by sequence, the SETUP's result logged once the module
        // is found, and a missing module logged at error level.
        bool talk = false;
    };
    int OnSetupAnswer(PavoMessage* answer, const char* name, const SessionFinder& find, const SetupHooks& hooks);
    // The live session of a parked request (its sequence is the session id).
    SessionFinder RealOfRequest()
    {
        return [this](const RtstMsg*, PavoMessage* request) {
            return qbx::DRef<MediaSession>(FindRealSession(request->GetInnerMsg()->nSequence).get());
        };
    }
    // The talk or playback session an RTSP answer names.
    SessionFinder TalkOfAnswer();
    SessionFinder PlaybackOfAnswer();
    // The server's RTP ports of a unicast SETUP answer connected; 0 or the failure.
    int ConnectUnicast(const RtstMsg* a, MediaSession* s, CRTSPClientCommMdl* m);
    // An explicit-transport SETUP answer: its ssrc, server RTP port and
    // source (the RTSP module's server address without one) written into
    // the start request's answer fields, and with connect the unit connected
    // to the server ports. 0, 14 without server ports, 13 when the connect fails.
    int ReadExplicitTransport(const RtstMsg* a, MediaSession* s, CRTSPClientCommMdl* m, const ExplicitAnswer& out,
                              bool connect);
    // The central server module, or none.
    CMSClientMdl* Cms() const;
    // True when the organisation model knows the camera (or, with device, the device).
    bool CameraKnown(const char* cameraId, bool device);
    // A camera of type 1 in the organisation model: the server manager learns
    // its device's server from the central server module.
    void AskDevServer(const char* cameraId);
    // The SETUP of session s sent to its RTSP module, fill completing it, with
    // request parked until its answer: 0, PAVO_RET_MSG_EMPTY without the
    // message, PAVO_RET_SENDDATA_FAILED when the module refused it.
    int SendSetup(PavoMessage* request, MediaSession* s, CRTSPClientCommMdl* m,
                  const std::function<void(RtstMsg&)>& fill);
    // The session removed from its map (as Remove...Session of its kind).
    void RemoveSession(MediaSession* s);
    // A start request passed on to the central server module; without that
    // module or on its refusal the session goes: PAVO_RET_SENDDATA_FAILED.
    int AskCms(PavoMessage* msg, MediaSession* s);
    // The central server's answer msg to the start of session s: true when
    // the stream is to be set up. Otherwise the start is done with: a session
    // gone or closed meanwhile is stopped on the server (when it started
    // there) and answered PAVO_RET_ALREADY_CANCELED; a refusal removes the
    // session (with waitingOnly, only one still waiting for it) and is
    // answered with its code; a session already past it is stopped and
    // answered 0.
    // The log words of one kind of start answer.
    struct StartTexts {
        const char* name; // the handler, "OnOpenVideoResponse"
        const char* stop; // the stop on the server, "StopRealPlay"
        const char* del;  // the removal, "DelRealSession"
        bool moduleInLog; // the removal and a late answer name the RTSP module
    };
    bool StartGoesOn(PavoMessage* msg, MediaSession* s, const StartTexts& texts, int sessionForCMS,
                     const std::function<void()>& stopOnCms, bool waitingOnly = false);
    // A session map: the session of an id, the count, and the removal of one
    // with its single-connection RTSP module (-1 for an unknown id).
    template <class S>
    static qbx::DRef<S> FindIn(qbx::DMutex& mutex, std::map<int, qbx::DRef<S>>& map, int sessionId)
    {
        std::lock_guard<qbx::DMutex> g(mutex);
        auto it = map.find(sessionId);
        return it == map.end() ? qbx::DRef<S>() : it->second;
    }
    template <class S>
    static size_t CountIn(qbx::DMutex& mutex, const std::map<int, qbx::DRef<S>>& map)
    {
        std::lock_guard<qbx::DMutex> g(mutex);
        return map.size();
    }
    template <class S>
    int RemoveFrom(qbx::DMutex& mutex, std::map<int, qbx::DRef<S>>& map, int rtspMdlId, int sessionId);
    // A new RtstMsg envelope for the session; its record through out.
    qbx::DRef<PavoMessage> NewRtst(RtstMsg*& out, int reqType, MediaSession* session);
    void NotifyCallback(PavoMessage* msg);
    // An RTSP module's answer to the handler of its session kind and step; -1 for none.
    int DealWithRtspAnswer(PavoMessage* msg, const RtstMsg* rtsp);
    bool CmsLoggedIn() const;

    // Live video.
    int HandleOpenVideo(PavoMessage* msg);
    int OnOpenVideoResponse(PavoMessage* msg);
    int HandleOpenVideoEx(PavoMessage* msg);
    int OnOpenVideoResponseEx(PavoMessage* msg);
    // The live session of an open answer whose start goes on, with its
    // central-server session, url and token; null when the answer was dealt
    // with here (a camera not in the organisation: closed and answered).
    template <class Open>
    qbx::DRef<RealSession> AcceptOpenAnswer(PavoMessage* msg, Open* open, bool checkCamera, bool byDevice);
    // PrepareLive and the live SETUP; a failure answers msg, else the device
    // server of the camera is asked for. 0.
    int SetupLive(PavoMessage* msg, RealSession* s, const char* cameraId, int transport, bool multicast,
                  const std::function<void(RtstMsg&)>& fill);
    int HandleOpenVideoExMgw(PavoMessage* msg);
    int OnOpenVideoReDirectResponse(PavoMessage* answer);
    // A new live session of an open request, in the map at media step 1.
    qbx::DRef<RealSession> NewRealSession(const OpenVideoMsg* open, int transportKind, bool multicast);
    // Steps 1 and 2 of a live stream's setup on the session's url: its own
    // RTSP module made and started, the RTP session made and, over UDP,
    // listened on (port). 0, or 12 with the session removed (and, unless a
    // gateway stream, stopped on the central server).
    int PrepareLive(RealSession* s, int transport, bool multicast, bool gateway, CRTSPClientCommMdl*& m, int& port);
    // The live SETUP (reqType step) of session s, fill completing it, with
    // request parked; clientPort is set for unicast UDP. 0 or the failure.
    int SendLiveSetup(PavoMessage* request, RealSession* s, CRTSPClientCommMdl* m, int step, int port,
                      const std::function<void(RtstMsg&)>& fill);
    int OnRealSetupResponse(PavoMessage* answer);
    int OnRealPlayResponse(PavoMessage* answer);
    int OnRealSetupResponseEx(PavoMessage* answer);
    int OnRealPlayResponseEx(PavoMessage* answer);

    // Stream addresses.
    int HandelGetStreamUrl(PavoMessage* msg);
    int OnGetStreamUrlResponse(PavoMessage* msg);
    int HandelCloseStreamUrl(PavoMessage* msg);
    int HandelGetExternalStreamUrl(PavoMessage* msg);
    int HandleCloseVideo(PavoMessage* msg);
    // Pause or resume of a live (talk false) or talk session.
    int HandlePauseResume(PavoMessage* msg, bool talk, bool pause);
    // 106: kind 0 HandleMediaServerFailure, kind 1 HandleVideoGivenUp.
    int HandleVideoException(PavoMessage* msg);
    int HandleVideoGivenUp(PavoMessage* msg);
    // 106 and 406 of kind 0: every live and talk session on an RTSP module of
    // the failed server's four addresses ends, its caller told, and the module goes.
    int HandleMediaServerFailure(PavoMessage* msg, const char* serverText);
    void StopVideoOnCms(int sessionForCMS);
    int HandleVideoRtspDisconnect(PavoMessage* msg);
    int HandleDataOver(PavoMessage* msg);

    // Given RTSP URLs.
    int HandlePlayRtspUrl(PavoMessage* msg);
    int OnRtspUrlSetupResponse(PavoMessage* answer);
    int OnRtspUrlPlayResponse(PavoMessage* answer);
    int HandleTeardownRtspUrl(PavoMessage* msg);
    void ForgetUrlStream(PavoMessage* request);

    // Playback.
    int HandleStartPlayback(PavoMessage* msg);
    int OnStartPlaybackResponse(PavoMessage* msg);
    int OnPlaybackSetupResponse(PavoMessage* answer);
    int OnPlaybackPlayResponse(PavoMessage* answer);
    int OnPlaybackPauseResponse(PavoMessage* answer);
    int OnOptionResponse(PavoMessage* answer);
    int HandleStopPlayback(PavoMessage* msg);
    int HandlePausePlayback(PavoMessage* msg);
    int HandleResumePlayback(PavoMessage* msg);
    int HandleSetSpeedPlayback(PavoMessage* msg);
    int HandleSeekPlayback(PavoMessage* msg);
    int HandleOptionPlayback(PavoMessage* msg);
    // The session of a playback command and its RTSP module; 0, 16 or 56.
    int PlaybackTarget(int sessionId, bool needPlaying, const char* name, qbx::DRef<PlaybackSession>& s,
                       CRTSPClientCommMdl*& m);
    // A command on a playback session: its RTSP message of step, completed by
    // fill (RTSP record, command record, session), sent; the command is
    // answered 0 at once, or parked until the answer with awaitAnswer.
    template <class R, class Fill>
    int PlaybackCommand(PavoMessage* msg, bool needPlaying, const char* name, int step, bool awaitAnswer, Fill fill);
    int RemovePlaybackSession(int rtspMdlId, int sessionId)
    {
        return RemoveFrom(m_pbMutex, m_pbSessions, rtspMdlId, sessionId);
    }
    void StopPlaybackOnCms(int sessionForCMS);
    void NotifyDataOver(int sessionId, int type);
    int HandleServerList(PavoMessage* msg);
    int OnServerListResponse(PavoMessage* msg);
    // 316: the same for playbacks.
    int HandlePlaybackServerFailure(PavoMessage* msg);

    // Talk.
    int HandleStartTalk(PavoMessage* msg);
    int OnStartTalkResponse(PavoMessage* msg);
    int OnTalkSetupResponse(PavoMessage* answer);
    int OnTalkPlayResponse(PavoMessage* answer);
    int OnTalkPauseResponse(PavoMessage* answer);
    int HandleStopTalk(PavoMessage* msg);
    // 406: kind 0 HandleMediaServerFailure, kind 1 the talk given up.
    int HandleTalkException(PavoMessage* msg);
    int HandleTalkGivenUp(PavoMessage* msg);
    int HandleRelayNotify(PavoMessage* msg);
    int RemoveTalkSession(int rtspMdlId, int sessionId)
    {
        return RemoveFrom(m_talkMutex, m_talkSessions, rtspMdlId, sessionId);
    }
    void StopTalkOnCms(const std::string& cameraId, int talkType, int sessionForCMS);
    // Sends on the session's RTP session: interleaved through the RTSP connection, else as RTP data.
    static int SendOnTalk(TalkSession* s, const uint8_t* data, int length);

    // Intercom calls.
    int HandleStartCall(PavoMessage* msg);
    int OnStartCallResponse(PavoMessage* msg);
    int HandleStopOrByeCall(PavoMessage* msg, bool bye);
    int HandleInviteCall(PavoMessage* msg);
    int HandleModifyCallStatus(PavoMessage* msg);
    int OnCallJsonResponse(PavoMessage* msg);
    // Listens on up to four ports in turn; the port, or -1.
    int ListenCallRtp(CallSession* session, const char* what);
    void StartCallTimer();
    void SendCallKeepAlive();
    void StopCallOnServer(const char* groupId, int value1, int value2);
    void RemoveCallSession(int sessionId);
    void PutCallSession(const qbx::DRef<CallSession>& session);

    std::map<int, int> m_urlStreams; // caller's URL key -> session id; queue thread only
    qbx::DMutex m_realMutex;
    std::map<int, qbx::DRef<RealSession>> m_realSessions;
    qbx::DMutex m_pbMutex;
    std::map<int, qbx::DRef<PlaybackSession>> m_pbSessions;
    qbx::DMutex m_talkMutex;
    std::map<int, qbx::DRef<TalkSession>> m_talkSessions;
    std::mutex m_relayMutex;
    std::map<int, std::list<CRTPPacket*>> m_relayQueues;
    qbx::DMutex m_callMutex;
    std::map<int, qbx::DRef<CallSession>> m_callSessions;
    std::atomic<int> m_callTimerId{-1};
    ServerTimerSource* m_timers = nullptr;
    EntityTimerSource m_entityTimers;
    qbx::DMutex m_rtspMutex;
    std::map<int, qbx::DRef<CRTSPClientCommMdl>> m_rtspModules;
    // Receive servers of the platform's TCP framing (kind 1) and of UDP (kind 0).
    CRTPServerBase m_tcpServer;
    CRTPServerBase m_udpServer;
    MulticastServerbase m_multicastServer;
    CRTPThread m_tcpThread;
    CRTPThread m_udpThread;
    MulticastThread m_multicastThread;
    const bool m_singleConnection = true;
};

// Registers the transit module's creator at the entity's registration point.
void RegisterTransitModule();

} // namespace Pavo
