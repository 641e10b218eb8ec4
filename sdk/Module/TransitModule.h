#pragma once
// The SDK module every media stream passes through: it keeps the media
// sessions by id, asks the central server module for each stream's address,
// gives every stream an RTSP module of its own, prepares and registers the
// stream's RTP transport with its receive servers and answers the opening
// request when the stream plays. Payloads never pass its queue thread.
#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <string>

#include "qbx/DMutex.h"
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

class OpenVideoExMsg;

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
    qbx::DRef<RealSession> FindRealSession(int sessionId);
    size_t RealSessionCount();
    // The playback session with that id with a reference for the caller, or none.
    qbx::DRef<PlaybackSession> FindPlaybackSession(int sessionId);
    size_t PlaybackSessionCount();
    size_t RtspModuleCount();
    // The talk session with that id with a reference for the caller, or none.
    qbx::DRef<TalkSession> FindTalkSession(int sessionId);
    size_t TalkSessionCount();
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
    qbx::DRef<CallSession> FindCallSession(int sessionId);
    size_t CallSessionCount();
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
    class ReceiveThread : public ThreadBase {
    public:
        explicit ReceiveThread(CRTPServerBase* server) : m_server(server) {}
        int RunOnce() override;

    private:
        CRTPServerBase* m_server;
    };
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
    int RemoveRtspModule(int moduleId);
    int RegisterTransport(CRTPCommUnit* unit);
    int UnregisterTransport(CRTPCommUnit* unit);
    int CloseSession(MediaSession* session);
    int RemoveRealSession(int rtspMdlId, int sessionId);
    void StopAllSessions();
    // A new RtstMsg envelope for the session; its record through out.
    qbx::DRef<PavoMessage> NewRtst(RtstMsg*& out, int reqType, MediaSession* session);
    void NotifyCallback(PavoMessage* msg);
    bool CmsLoggedIn() const;

    // Live video.
    int HandleOpenVideo(PavoMessage* msg);
    int OnOpenVideoResponse(PavoMessage* msg);
    int SetupStream(PavoMessage* request, OpenVideoExMsg* open, RealSession* session);
    int OnRealSetupResponse(PavoMessage* answer);
    int OnRealPlayResponse(PavoMessage* answer);
    int HandleCloseVideo(PavoMessage* msg);
    int HandlePauseResumeVideo(PavoMessage* msg, bool pause);
    int HandleVideoException(PavoMessage* msg);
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
    int DealWithPlaybackRtsp(PavoMessage* msg);
    // The session of a playback command and its RTSP module; 0, 16 or 56.
    int PlaybackTarget(int sessionId, bool needPlaying, const char* name, qbx::DRef<PlaybackSession>& s,
                       CRTSPClientCommMdl*& m);
    int RemovePlaybackSession(int rtspMdlId, int sessionId);
    void StopPlaybackOnCms(int sessionForCMS);
    void NotifyDataOver(int sessionId, int type);
    int HandleServerList(PavoMessage* msg);
    int OnServerListResponse(PavoMessage* msg);
    int HandleMediaServerFailure(PavoMessage* msg);

    // Talk.
    int HandleStartTalk(PavoMessage* msg);
    int OnStartTalkResponse(PavoMessage* msg);
    int OnTalkSetupResponse(PavoMessage* answer);
    int OnTalkPlayResponse(PavoMessage* answer);
    int OnTalkPauseResponse(PavoMessage* answer);
    int HandleStopTalk(PavoMessage* msg);
    int HandlePauseResumeTalk(PavoMessage* msg, bool pause);
    int HandleTalkGivenUp(PavoMessage* msg);
    int HandleRelayNotify(PavoMessage* msg);
    int DealWithTalkRtsp(PavoMessage* msg);
    int RemoveTalkSession(int rtspMdlId, int sessionId);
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
    // Streams of the platform's TCP framing are always carried interleaved
    // (single-connection option), so UDP is the only receive server needed.
    CRTPServerBase m_udpServer;
    MulticastServerbase m_multicastServer;
    ReceiveThread m_udpThread;
    MulticastThread m_multicastThread;
    const bool m_singleConnection = true;
};

// Registers the transit module's creator at the entity's registration point.
void RegisterTransitModule();

} // namespace Pavo
