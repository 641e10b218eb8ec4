#pragma once
// Owner of an RTP communication unit: every media session. All three run on
// the thread that polled the transport.
class CRTPPacket;

namespace Pavo {

class IRTPCommListener {
public:
    virtual ~IRTPCommListener() = default;
    // One received RTP payload; packet is the whole packet, valid during the call.
    virtual int onRTPData(int unitId, const unsigned char* data, int length, CRTPPacket* packet) = 0;
    // The RTP session's TCP connection was lost.
    virtual int onRTPDisconnect(int unitId) = 0;
    // One multicast datagram as it came (RTP header included).
    virtual int onMulticastData(int unitId, const unsigned char* data, int length) = 0;
};

} // namespace Pavo
