// RTP and RTCP datagrams, frames of the platform's TCP framing and
// interleaved '$' frames, all from arbitrary bytes. The first byte picks the
// path, the rest is the input; listeners read every byte they are handed.
#include <cstddef>
#include <cstdint>

#include "transport/RTP/CRTCPPacket.h"
#include "transport/RTP/CRTPPacket.h"
#include "transport/RTP/CRTPSessStdTcp.h"
#include "transport/RTP/CRTPSession.h"
#include "transport/RTSP/CRTSPClient.h"

namespace {

volatile uint32_t g_sink;

struct Reader : IRTPListener, IRTCPListener {
    int onRTPPacket(int, int, CRTPPacket* p) override
    {
        int n = 0;
        const uint8_t* d = p->GetPayload(&n);
        for (int i = 0; i < n; ++i)
            g_sink += d[i];
        g_sink += p->GetSeq() + p->GetTimestamp();
        return 0;
    }
    int onPeerAddress(int, int, const char*, int) override { return 0; }
    int onRTCPPacket(int, int, CRTCPPacket* p) override
    {
        RTCPReportBlock b;
        for (int i = 0; i < 32; ++i)
            if (p->GetReportBlock(i, &b) == 0)
                g_sink += b.ssrc;
        RTCPSenderInfo s;
        if (p->GetSenderInfo(&s) == 0)
            g_sink += s.packetCount;
        RTCPAppFields a;
        if (p->GetApp(&a) == 0)
            g_sink += a.value1;
        g_sink += static_cast<uint32_t>(p->GetSSRC());
        return 0;
    }
};

// Exposes the RTCP splitting of a received datagram.
struct Session : CRTPSession {
    Session(int kind) : CRTPSession(1, 2, kind) {}
    void Rtcp(const uint8_t* d, int n) { DeliverRtcpDatagram(d, n, RTCP_CHANNEL_CLIENT); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 300000)
        return 0;
    const uint8_t mode = data[0] % 4;
    const uint8_t* d = data + 1;
    const int n = static_cast<int>(size - 1);
    Reader reader;
    switch (mode) {
    case 0: { // one RTP datagram
        CRTPPacket p(d, n);
        if (p.IsWellFormed())
            reader.onRTPPacket(0, 0, &p);
        break;
    }
    case 1: { // one RTCP compound
        Session s(RTP_TRANSPORT_UDP);
        s.SetRTCPListener(&reader);
        s.Rtcp(d, n);
        break;
    }
    case 2: { // the platform's TCP framing, cut at a point the input chooses
        Session s(RTP_TRANSPORT_TCP);
        s.SetRTPListener(&reader);
        int cut = n > 0 ? d[0] % (n + 1) : 0;
        s.OnData(RTP_CHANNEL_CLIENT, 1, reinterpret_cast<const char*>(d), cut);
        s.OnData(RTP_CHANNEL_CLIENT, 1, reinterpret_cast<const char*>(d + cut), n - cut);
        break;
    }
    default: { // interleaved in an RTSP connection
        CRTPSessStdTcp s(1);
        s.SetRTPListener(&reader);
        CRTSPStdClient c(nullptr);
        c.SetInterleavedSink(&s);
        int cut = n > 0 ? d[0] % (n + 1) : 0;
        c.OnData(0, 1, reinterpret_cast<const char*>(d), cut);
        c.OnData(0, 1, reinterpret_cast<const char*>(d + cut), n - cut);
        c.TakeInterleavedSink();
        break;
    }
    }
    return 0;
}
