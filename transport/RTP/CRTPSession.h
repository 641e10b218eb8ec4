#pragma once
// One RTP/RTCP endpoint: up to four socket objects, paced sending, receive
// and delivery to the listeners, sent history and periodic RTCP reports.
// Transport kinds: 0 RTP over UDP, 1 the platform's own TCP framing, 2
// interleaved in an RTSP connection (CRTPSessStdTcp). Driven by Process
// from its owner's thread or by CRTPServerBase.
#include <cstdint>
#include <deque>
#include <map>
#include <atomic>
#include <memory>
#include <vector>

#include <sys/socket.h>

#include "transport/AX_API/CNewMutex.h"
#include "transport/AX_API/ITPObject.h"
#include "transport/RTP/CFIFOBuffer.h"
#include "transport/RTP/CRTCPPacket.h"
#include "transport/RTP/CRTPPacket.h"
#include "transport/RTP/IRTPListener.h"

enum RTPChannel {
    RTP_CHANNEL_CLIENT = 100,
    RTCP_CHANNEL_CLIENT = 101,
    RTP_CHANNEL_SERVER = 102,
    RTCP_CHANNEL_SERVER = 103
};
enum RTPTransportKind { RTP_TRANSPORT_UDP = 0, RTP_TRANSPORT_TCP = 1, RTP_TRANSPORT_INTERLEAVED = 2 };

class CRTPSession : public ITPListener {
public:
    static const int kBigSocketBuffer = 716800;

    CRTPSession();
    CRTPSession(int sessionId, int rtcpMode, int transportKind);
    ~CRTPSession() override;
    CRTPSession(const CRTPSession&) = delete;
    CRTPSession& operator=(const CRTPSession&) = delete;

    int OnData(int objectId, int peerId, const char* data, int length) override;
    int OnClose(int objectId, int peerId) override;
    int onConnect(int objectId, int peerId, const char* address, int port) override;
    int OnSendDone(int objectId, int peerId, int sendId, int byteCount) override;
    int OnQueueSize(int, int, int, int) override { return 0; }
    int OnTimer(int, int) override { return 0; }
    virtual int DeliverRTP(int sessionId, int channel, CRTPPacket* packet);
    virtual int DeliverRTCP(int sessionId, int channel, CRTCPPacket* packet);

    int Listen(const char* address, int port);
    // The port Listen bound (RTP; RTCP on the next), 0 before.
    int ListenPort() const { return m_listenPort; }
    int ConnectRTP(const char* address, int port);
    int ConnectRTCP(const char* address, int port);
    int Connect(const char* address, int port);
    int SetLocalAddress(const char* address, int port);
    int CloseClients();
    int CloseServers();
    int SetTimeout(int seconds);
    int SetRTPListener(IRTPListener* listener);
    int SetRTCPListener(IRTCPListener* listener);
    // Cut into packets of at most the maximum packet size; SendFrame marks the last one.
    int SendData(const uint8_t* data, int length) { return Queue(data, length, false); }
    int SendFrame(const uint8_t* data, int length) { return Queue(data, length, true); }
    int SendPacket(CRTPPacket* packet);
    // 1 when nothing was sent or received, else 0.
    virtual int Process();
    int Reset();
    int SendSenderReport();
    int SendReceiverReport();
    int SendAppReport(uint16_t value);
    uint16_t NextSeq();
    CRTPPacket* NewPacket();
    CRTPPacket* ClonePacket(const CRTPPacket* packet);

    void SetBufferSize(int kind);
    // Only the local RTP channel (kind 2) is supported; nothing is stored.
    void SetChannel(int kind);
    void SetReceiveBufferSize(int size) { m_recvBufSize = size; }
    void SetSendBufferSize(int size) { m_sendBufSize = size; }
    void SetHistoryLimit(int n);
    void SetRTPTimestamp(uint32_t t);
    uint32_t StepBackTimestamp();
    void SetFrameRate(int n);
    void SetMaxPacketSize(int n);
    void SetPayloadType(int n);
    void EnableRTCP(int n);
    bool IsRTCPEnabled() const { return m_rtcpEnabled; }
    void SetSSRC(uint32_t ssrc);
    uint32_t GetSSRC() const { return m_ssrc; }
    void SetTimestampMode(int mode);
    void SetRTCPInterval(int seconds);
    void SetPacingInterval(int ms);
    void SetQueueLimit(int n);
    void SetNoDrop(bool on);

    int SessionId() const { return m_sessionId; }
    int TransportKind() const { return m_transport; }
    int RtcpMode() const { return m_rtcpMode; }
    uint32_t RTPTimestamp() const { return m_timestamp; }
    uint16_t HighestSeqReceived() const { return m_highestSeq; }
    // Received packets larger than a packet holds (CRTPPacket::kBufferSize), dropped.
    int OversizedDropped() const { return m_oversized.load(std::memory_order_relaxed); }
    int QueueSize();
    int HistorySize();
    CNewMutex* Mutex() const { return m_mutex; }
    ITPObject* RtpClient() const { return m_rtpClient; }
    ITPObject* RtcpClient() const { return m_rtcpClient; }
    ITPObject* RtpServer() const { return m_rtpServer; }
    ITPObject* RtcpServer() const { return m_rtcpServer; }
    IRTPListener* RtpListener() const { return m_rtpListener; }

    // One step of the UDP pass, for the session itself and the server base (session mutex held):
    // one paced datagram, true when the interval allowed a send.
    bool SendPaced(int64_t now);
    // Receives one datagram (all waiting ones with drain) from an RTP or RTCP socket.
    bool ReceiveRtp(ITPObject* socket, int channel, bool drain);
    bool ReceiveRtcp(ITPObject* socket, int channel);
    void ReportIfDue(int64_t now);
    // The server base's kind-1 send (session mutex held): when the pacing
    // interval allowed, the whole queue goes to the connection until a send is
    // refused; the number of packets handed over.
    int SendBatchTcp(int64_t now);

protected:
    int Queue(const uint8_t* data, int length, bool marker);
    // Queue check before new packets: -2 full (kind 1), -3 over with drop protection, else 0.
    int CheckQueue();
    void AdvanceTimestamp();
    void PrepareSocket(ITPObject* socket);
    void ReassembleTcp(int objectId, const char* data, int length);
    void DeliverRtcpDatagram(const uint8_t* data, int length, int channel);
    int ProcessTcp();
    // Kind 1: the socket object packets leave through (the client connection,
    // or the server once its peer is confirmed), or null.
    ITPObject* TcpSendVia() const;
    // Kind 1: hands the queue's first packet to via; false when it refuses it.
    bool SendFirstQueued(ITPObject* via);
    // Kind 1: 0 and the peer confirmed when (address, port) is the accepted peer, else -1.
    int ConfirmTcpPeer(const char* address, int port);
    int SendReport(bool sender);
    // Counts a received packet too large to hold; the first of the session is logged.
    void DropOversized(int length);

    CNewMutex* m_mutex;
    int m_sessionId = 0;
    int m_rtcpMode = 2;
    int m_transport = 0;
    IRTPListener* m_rtpListener = nullptr;
    IRTCPListener* m_rtcpListener = nullptr;
    ITPObject* m_rtpClient = nullptr;
    ITPObject* m_rtcpClient = nullptr;
    ITPObject* m_rtpServer = nullptr;
    ITPObject* m_rtcpServer = nullptr;
    char m_localAddress[64] = {0};
    int m_localPort = 0;
    char m_remoteAddress[64] = {0};
    int m_remotePort = 0;
    char m_listenAddress[64] = {0};
    int m_listenPort = 0;
    std::deque<CRTPPacket*> m_queue;
    int m_queueLimit = 50;
    bool m_noDrop = false;
    std::map<uint16_t, CRTPPacket*> m_history;
    int m_historyLimit = 50;
    std::map<int, CRTPPacket*> m_inFlight;
    uint32_t m_timestamp = 0;
    int m_timestampMode = 0;
    uint16_t m_seq = 0;
    uint32_t m_ssrc = 0;
    int m_payloadType = 97;
    int m_frameRate = 25;
    int m_maxPacketSize = 1472;
    int64_t m_pacing = 10;
    int64_t m_lastSend = 0;
    uint32_t m_packetsSent = 0;
    uint32_t m_bytesSent = 0;
    uint16_t m_highestSeq = 0;
    std::atomic<int> m_oversized{0};
    // Datagrams a receive call reads at most at once.
    static const int kReceiveBatch = 64;
    // Pooled packets the next datagrams are read into (a reference each),
    // and the message headers aimed at them, kept from one receive to the next.
    struct ReceiveSlots {
        CRTPPacket* packets[kReceiveBatch] = {};
        mmsghdr msgs[kReceiveBatch];
        iovec iov[kReceiveBatch];
        sockaddr_storage from[kReceiveBatch];
        int count = 0; // slots holding an aimed packet
    };
    std::unique_ptr<ReceiveSlots> m_receive;
    // Slot i reads into a fresh pooled packet.
    void RefillSlot(int i);
    // A received datagram of length bytes in p: checked and handed to the listener.
    void TakeDatagram(CRTPPacket* p, int length, const sockaddr_storage& from, socklen_t fromLength, int channel);
    bool m_rtcpEnabled = true;
    int64_t m_reportInterval = 5000;
    int64_t m_lastReport = 0;
    int m_timeoutSec = 0;
    int m_timeoutUsec = 1;
    int m_recvBufSize = 32768;
    int m_sendBufSize = 32768;
    sockaddr_storage m_rtpPeer{};
    socklen_t m_rtpPeerLen = 0;
    sockaddr_storage m_rtcpPeer{};
    socklen_t m_rtcpPeerLen = 0;
    int m_peerConnection = 0;
    bool m_peerConfirmed = false;
    CFIFOBuffer* m_remoteRTPBuffer = nullptr;
    CFIFOBuffer* m_localRTPBuffer = nullptr;
};
