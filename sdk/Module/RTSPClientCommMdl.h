#pragma once
// The RTSP dialogue of one media stream with one media server: each RTSP
// request message becomes one request on the module's own connection, is
// parked until the answer with its CSeq arrives and is answered with what the
// server gave. The module picks the first reachable of four candidate
// servers, polls its connection on its queue thread every 10 ms and as soon
// as it is readable, sends a request at once, keeps the connection alive with
// "OPTIONS *" and reports a lost connection and the end of data.
#include <atomic>
#include <cstdint>
#include <functional>

#include "qbx/DMutex.h"
#include "transport/AX_API/ReadableWatch.h"
#include "sdk/Src/PavoModule.h"
#include "transport/RTSP/CRTSPClient.h"
#include "transport/RTSP/IRTSPListener.h"

namespace Pavo {

class CRTPCommUnit;
class RtstMsg;

class CRTSPClientCommMdl : public IRTSPListener, public PavoModule {
public:
    static const int kReceiveBuffer = 131072;
    static const int64_t kKeepAliveSeconds = 40;
    static const int kTickMs = 10;
    static const int kProbeTimeoutMs = 3000;
    typedef std::function<int64_t()> SecondsClock;

    // reportTo gets the disconnect and end-of-data notices (the transit module).
    CRTSPClientCommMdl(int moduleId, PavoEntityImpl* entity, int transportKind, bool singleConnection, bool multicast,
                       PavoModule* reportTo);

    const char* GetObjInfo() const override { return "CRTSPClientCommMdl"; }

    void SetServerAddrs(const char* a1, int p1, const char* a2, int p2, const char* a3, int p3, const char* a4, int p4);
    // The candidates 2 to 4 and port 1 equal the stored ones (address 1 is the caller's to compare).
    bool IsSameServer(int p1, const char* a2, int p2, const char* a3, int p3, const char* a4, int p4) const;
    int AttachRtpSession(CRTPCommUnit* unit);
    int DetachRtpSession();

    int Start() override;
    void Stop() override;

    // Clock of the keep-alive in seconds; wall-clock seconds unless a test gives its own.
    void SetClock(SecondsClock clock);

    int ModuleId() const { return m_moduleId; }
    int ServerIndex() const { return m_serverIndex; }
    bool IsConnected() const { return m_connected; }
    bool IsSingleConnection() const { return m_singleConnection; }
    int TransportKind() const { return m_transportKind; }
    const char* FirstCandidate() const { return m_candAddr[0]; }
    // Address of the current (or last) connection.
    const char* ServerAddress() const { return m_serverAddr; }
    // Forgets the process-wide cache of reachable servers.
    static void ClearServerCache();

    // IRTSPListener
    int OnConnect(int, int, const char*, int) override { return 0; }
    int OnClose(int objectId, int peerId) override;
    int OnSetup(int, int, CRTSPPdu*) override { return 0; }
    int OnAnnounce(int, int, CRTSPPdu*) override { return 0; }
    int OnTeardown(int, int, CRTSPPdu*) override { return 0; }
    int OnOptions(int, int, CRTSPPdu*) override { return 0; }
    int OnDescribe(int, int, CRTSPPdu*) override { return 0; }
    int OnPlay(int, int, CRTSPPdu*) override { return 0; }
    int OnPause(int, int, CRTSPPdu*) override { return 0; }
    int OnRecord(int, int, CRTSPPdu*) override { return 0; }
    int OnGetParameter(int, int, CRTSPPdu*) override { return 0; }
    int OnSetParameter(int objectId, int peerId, CRTSPPdu* pdu) override;
    int OnResponse(int objectId, int peerId, CRTSPPdu* pdu) override;

    void OnTimer(int timerId) override;

protected:
    ~CRTSPClientCommMdl() override;

    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneNotify(PavoMessage* msg) override;

private:
    int CheckConnection();
    int ConnectServer(const char* address, int port);
    // Request URI and headers of the message; 0, or PAVO_RET_RTSPMSG_INVALID_CMD.
    int BuildRequest(const RtstMsg& r, HTTPRequest& req, char* uri, size_t uriSize);
    void Tick();
    // Whether the connection is polled now (m_mutex held).
    bool PollsConnection() const;
    // The connection's socket while it is polled, else -1.
    int WatchedSocket();
    void PostCheck();
    void Report(int cmd);
    int64_t Now() const;

    int m_moduleId;
    std::atomic<int> m_timerId{-1}; // read by the timer's thread
    CRTSPClient* m_client;
    CRTSPStdClient* m_stdClient; // the client when RTP is interleaved in it, else null
    // Set on the module's thread, read by the socket watcher's.
    std::atomic<bool> m_connected{false};
    char m_serverAddr[46] = {};
    int m_serverPort = 0;
    int m_serverIndex = 0;
    char m_candAddr[4][46] = {};
    int m_candPort[4] = {};
    int64_t m_lastActivity = 0;
    bool m_singleConnection;
    int m_transportKind;
    bool m_multicast;
    bool m_started = false;
    bool m_dataOverReported = false;
    bool m_rtpAttached = false;
    qbx::DMutex m_mutex;
    PavoModule* m_reportTo;
    SecondsClock m_clock;
    ReadableWatch m_watch;
};

} // namespace Pavo
