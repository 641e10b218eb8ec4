#pragma once
// The media transport of one media session: an RTP session (UDP, the
// platform's TCP framing or interleaved in the RTSP connection) or a
// multicast session, opened towards the media server, with everything it
// receives handed to the owning session.
#include <atomic>

#include "sdk/Module/IRTPCommListener.h"
#include "sdk/Module/MulticastSession.h"
#include "transport/AX_API/ThreadBase.h"
#include "transport/RTP/CRTPSession.h"
#include "transport/RTP/IRTPListener.h"

namespace Pavo {

class CRTPCommUnit : public IRTPListener, public IRTCPListener, public IMulticastSessionListener, public ThreadBase {
public:
    static const int kSocketBuffer = 716800;
    static const int kMulticastBuffer = 2097152;

    CRTPCommUnit(int unitId, IRTPCommListener* owner);
    ~CRTPCommUnit() override;
    CRTPCommUnit(const CRTPCommUnit&) = delete;
    CRTPCommUnit& operator=(const CRTPCommUnit&) = delete;

    // Replaces the RTP session: kind 2 interleaved, else UDP (0) or TCP framing (1).
    int CreateRtpSession(int transportKind);
    // UDP session with sender reports, for intercom calls.
    int CreateCallRtpSession();
    int CreateMulticastSession();
    // Opens the client side towards the server; UDP also sends the first "tunnel" packet.
    int ConnectMedia(const char* serverAddress, int rtpPort, int rtcpPort);
    // One fixed 16-byte record as one RTP packet (not sent when its first byte is 0).
    int SendRecord(const unsigned char* record);

    CRTPSession* RtpSession() const { return m_session; }
    MulticastSession* Multicast() const { return m_multicast; }
    int TransportKind() const { return m_transportKind; }
    bool IsMulticast() const { return m_isMulticast; }
    bool IsConnected() const { return m_connected.load(); }
    int UnitId() const { return m_unitId; }
    int RegistrationIndex() const { return m_regIndex; }
    void SetRegistrationIndex(int index) { m_regIndex = index; }

    int RunOnce() override;

    int onRTPPacket(int sessionId, int channel, CRTPPacket* packet) override;
    int onPeerAddress(int, int, const char*, int) override { return 0; }
    int onDisconnect(int sessionId, int channel) override;
    int onRTCPPacket(int, int, CRTCPPacket*) override { return 0; }
    int onMulticastData(int id, const unsigned char* data, int length) override;

private:
    void DestroySession();

    CRTPSession* m_session = nullptr;
    MulticastSession* m_multicast = nullptr;
    int m_regIndex = -1;
    int m_transportKind = 0;
    bool m_isMulticast = false;
    int m_unitId;
    IRTPCommListener* m_owner;
    std::atomic<bool> m_connected{false};
};

} // namespace Pavo
