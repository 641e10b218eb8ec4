// RTP and RTCP datagrams, frames of the platform's TCP framing and
// interleaved '$' frames, all from arbitrary bytes. The first byte picks the
// path, the rest is the input; listeners read every byte they are handed.
// Oracles: a well-formed datagram's fields and payload are its own bytes; a
// TCP stream gives the same packets whether it arrives whole, in two pieces
// or in pieces of a few bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "transport/RTP/CRTCPPacket.h"
#include "transport/RTP/CRTPPacket.h"
#include "transport/RTP/CRTPSessStdTcp.h"
#include "transport/RTP/CRTPSession.h"
#include "transport/RTSP/CRTSPClient.h"

namespace {

volatile uint32_t g_sink;

struct Reader : IRTPListener, IRTCPListener {
    // Each packet received: sequence, timestamp and payload.
    std::vector<std::string> packets;
    int onRTPPacket(int, int, CRTPPacket* p) override
    {
        int n = 0;
        const uint8_t* d = p->GetPayload(&n);
        if (n < 0)
            abort();
        std::string record = std::to_string(p->GetSeq()) + " " + std::to_string(p->GetTimestamp()) + " ";
        record.append(reinterpret_cast<const char*>(d), size_t(n));
        packets.push_back(record);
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

// The packets of the TCP framing (interleaved when rtsp) of d, fed in pieces of
// the given sizes (the last size repeats).
std::vector<std::string> Stream(const uint8_t* d, int n, bool rtsp, const std::vector<int>& pieces)
{
    Reader reader;
    auto feed = [&](auto& sink) {
        int at = 0;
        for (size_t k = 0; at < n; ++k) {
            const int piece = std::min(n - at, std::max(1, pieces[std::min(k, pieces.size() - 1)]));
            sink.OnData(rtsp ? 0 : RTP_CHANNEL_CLIENT, 1, reinterpret_cast<const char*>(d + at), piece);
            at += piece;
        }
    };
    if (rtsp) {
        CRTPSessStdTcp s(1);
        s.SetRTPListener(&reader);
        CRTSPStdClient c(nullptr);
        c.SetInterleavedSink(&s);
        feed(c);
        c.TakeInterleavedSink();
    } else {
        Session s(RTP_TRANSPORT_TCP);
        s.SetRTPListener(&reader);
        feed(s);
    }
    return reader.packets;
}

void Datagram(const uint8_t* d, int n)
{
    CRTPPacket p(d, n);
    if (!p.IsWellFormed())
        return;
    int length = 0;
    const uint8_t* payload = p.GetPayload(&length);
    const int head = p.GetHeaderLength();
    if (n < 12 || head < 12 || length < 0 || head + length > n || memcmp(payload, d + head, size_t(length)) != 0 ||
        p.GetSeq() != (d[2] << 8 | d[3]) || p.GetPayloadType() != (d[1] & 0x7F))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 300000)
        return 0;
    const uint8_t mode = data[0] % 4;
    const uint8_t* d = data + 1;
    const int n = static_cast<int>(size - 1);
    switch (mode) {
    case 0: Datagram(d, n); break;
    case 1: { // one RTCP compound
        Reader reader;
        Session s(RTP_TRANSPORT_UDP);
        s.SetRTCPListener(&reader);
        s.Rtcp(d, n);
        break;
    }
    default: { // the platform's TCP framing, or interleaved in an RTSP connection
        const bool rtsp = mode == 3;
        const std::vector<std::string> whole = Stream(d, n, rtsp, {n});
        const int cut = n > 0 ? d[0] % (n + 1) : 0;
        if (Stream(d, n, rtsp, {cut, n}) != whole)
            abort();
        if (n <= 4096 && Stream(d, n, rtsp, {1 + (n > 1 ? d[1] % 7 : 0)}) != whole)
            abort();
        break;
    }
    }
    return 0;
}
