#include "transport/RTP/CRTPSession.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstring>

#include "qbx/DPrintLog.h"
#include "transport/AX_API/AX_Time.h"
#include "transport/AX_API/TPTCPClient.h"
#include "transport/AX_API/TPTCPServer.h"
#include "transport/AX_API/TPUDPClient.h"
#include "transport/AX_API/TPUDPServer.h"
#include "transport/AX_API/TransportLog.h"

namespace {
const char kSdesText[] = "norbek";
const int kTcpHeader = 20; // fixed header and the length extension
const int kReassemblyChunk = 257024;

void copyText(char* dst, size_t cap, const char* src)
{
    size_t n = src ? strnlen(src, cap - 1) : 0;
    if (n)
        memcpy(dst, src, n);
    dst[n] = 0;
}

// Family, address and port; the padding of the storage is not compared.
inline bool SameAddress(const sockaddr_storage& a, const sockaddr_storage& b)
{
    if (a.ss_family != b.ss_family)
        return false;
    if (a.ss_family == AF_INET) {
        const auto& x = reinterpret_cast<const sockaddr_in&>(a);
        const auto& y = reinterpret_cast<const sockaddr_in&>(b);
        return x.sin_port == y.sin_port && x.sin_addr.s_addr == y.sin_addr.s_addr;
    }
    if (a.ss_family == AF_INET6) {
        const auto& x = reinterpret_cast<const sockaddr_in6&>(a);
        const auto& y = reinterpret_cast<const sockaddr_in6&>(b);
        return x.sin6_port == y.sin6_port && memcmp(&x.sin6_addr, &y.sin6_addr, sizeof x.sin6_addr) == 0;
    }
    return false;
}

void destroy(ITPObject*& socket)
{
    if (socket) {
        socket->Close();
        delete socket;
        socket = nullptr;
    }
}
} // namespace

CRTPSession::CRTPSession() : CRTPSession(0, 2, RTP_TRANSPORT_UDP) {}

CRTPSession::CRTPSession(int sessionId, int rtcpMode, int transportKind)
    : m_mutex(new CThreadMutex), m_sessionId(sessionId), m_rtcpMode(rtcpMode), m_transport(transportKind)
{
    m_mutex->addRef();
    m_lastReport = m_lastSend = AX_NowMs();
}

CRTPSession::~CRTPSession()
{
    if (m_oversized > 0)
        QBX_INFO("transport", "rtp session %d: %d packets over %d bytes were dropped", m_sessionId, m_oversized.load(),
                 CRTPPacket::kBufferSize);
    if (m_receive) {
        for (int i = 0; i < m_receive->count; ++i)
            m_receive->packets[i]->release();
    }
    {
        CNewMutexGuard g(m_mutex);
        destroy(m_rtpClient);
        destroy(m_rtcpClient);
        destroy(m_rtpServer);
        destroy(m_rtcpServer);
        delete m_remoteRTPBuffer;
        delete m_localRTPBuffer;
        m_remoteRTPBuffer = m_localRTPBuffer = nullptr;
    }
    Reset();
    m_mutex->release();
}

int CRTPSession::DeliverRTP(int sessionId, int channel, CRTPPacket* packet)
{
    return m_rtpListener ? m_rtpListener->onRTPPacket(sessionId, channel, packet) : 0;
}

int CRTPSession::DeliverRTCP(int sessionId, int channel, CRTCPPacket* packet)
{
    return m_rtcpListener ? m_rtcpListener->onRTCPPacket(sessionId, channel, packet) : 0;
}

void CRTPSession::PrepareSocket(ITPObject* s)
{
    s->SetBufferSize(m_recvBufSize, 2);
    s->SetBufferSize(m_sendBufSize, 1);
    s->SetTimeout(m_timeoutSec, m_timeoutUsec);
}

int CRTPSession::Listen(const char* address, int port)
{
    if (!address || !*address || port <= 0)
        return -1;
    CNewMutexGuard g(m_mutex);
    if (m_transport == RTP_TRANSPORT_INTERLEAVED)
        return 0;
    copyText(m_listenAddress, sizeof m_listenAddress, address);
    m_listenPort = port;
    if (m_transport == RTP_TRANSPORT_TCP) {
        // One accepted peer carries the stream once ConnectRTP has confirmed it; no RTCP socket.
        destroy(m_rtpServer);
        m_rtpServer = new TPTCPServer(this, RTP_CHANNEL_SERVER);
        PrepareSocket(m_rtpServer);
        m_rtpServer->SetMaxQueued(m_queueLimit);
        return m_rtpServer->Listen(address, port, 1);
    }
    destroy(m_rtpServer);
    m_rtpServer = new TPUDPServer(this, RTP_CHANNEL_SERVER);
    PrepareSocket(m_rtpServer);
    // Without address reuse: a port another process holds fails the listen, so
    // the caller moves on to the next port instead of sharing the stream.
    int r = m_rtpServer->Listen(address, port, 0);
    if (r < 0)
        return r;
    destroy(m_rtcpServer);
    m_rtcpServer = new TPUDPServer(this, RTCP_CHANNEL_SERVER);
    PrepareSocket(m_rtcpServer);
    return m_rtcpServer->Listen(address, port + 1, 0);
}

int CRTPSession::ConnectRTP(const char* address, int port)
{
    if (m_transport == RTP_TRANSPORT_TCP)
        return ConfirmTcpPeer(address, port);
    if (m_transport != RTP_TRANSPORT_UDP || !address || !*address || port <= 0)
        return -1;
    CNewMutexGuard g(m_mutex);
    copyText(m_remoteAddress, sizeof m_remoteAddress, address);
    m_remotePort = port;
    destroy(m_rtpClient);
    m_rtpClient = new TPUDPClient(this, RTP_CHANNEL_CLIENT);
    PrepareSocket(m_rtpClient);
    if (m_localAddress[0])
        return m_rtpClient->ConnectFrom(m_localAddress, m_localPort, address, port);
    return m_rtpClient->Connect(address, port);
}

int CRTPSession::ConfirmTcpPeer(const char* address, int port)
{
    sockaddr_storage expected{};
    socklen_t length = 0;
    if (!address || !*address || port <= 0 || AX_ResolveAddress(&expected, address, port, &length) != 0)
        return -1;
    CNewMutexGuard g(m_mutex);
    if (m_rtpPeerLen == 0 || length != m_rtpPeerLen || !SameAddress(expected, m_rtpPeer))
        return -1;
    m_peerConfirmed = true;
    return 0;
}

int CRTPSession::ConnectRTCP(const char* address, int port)
{
    if (m_transport != RTP_TRANSPORT_UDP || !address || !*address || port <= 0)
        return -1;
    CNewMutexGuard g(m_mutex);
    destroy(m_rtcpClient);
    m_rtcpClient = new TPUDPClient(this, RTCP_CHANNEL_CLIENT);
    PrepareSocket(m_rtcpClient);
    if (m_localAddress[0])
        return m_rtcpClient->ConnectFrom(m_localAddress, m_localPort + 1, address, port);
    return m_rtcpClient->Connect(address, port);
}

int CRTPSession::Connect(const char* address, int port)
{
    if (!address || !*address || port < 1)
        return -1;
    if (m_transport == RTP_TRANSPORT_INTERLEAVED)
        return 0;
    if (m_transport == RTP_TRANSPORT_UDP) {
        int r = ConnectRTP(address, port);
        if (r < 0)
            return r;
        return ConnectRTCP(address, port + 1);
    }
    CNewMutexGuard g(m_mutex);
    copyText(m_remoteAddress, sizeof m_remoteAddress, address);
    m_remotePort = port;
    if (m_rtpClient)
        return -1;
    m_rtpClient = new TPTCPClient(this, RTP_CHANNEL_CLIENT);
    PrepareSocket(m_rtpClient);
    m_rtpClient->SetReceiveLength(m_recvBufSize * 3 / 2);
    m_rtpClient->SetNoDelay();
    m_rtpClient->SetMaxQueued(m_queueLimit);
    if (m_localAddress[0])
        return m_rtpClient->ConnectFrom(m_localAddress, m_localPort, address, port);
    return m_rtpClient->Connect(address, port);
}

int CRTPSession::SetLocalAddress(const char* address, int port)
{
    CNewMutexGuard g(m_mutex);
    if (address && *address && port >= 1) {
        copyText(m_localAddress, sizeof m_localAddress, address);
        m_localPort = port;
    }
    return 0;
}

int CRTPSession::CloseClients()
{
    CNewMutexGuard g(m_mutex);
    bool any = m_rtpClient || m_rtcpClient;
    destroy(m_rtpClient);
    destroy(m_rtcpClient);
    return any ? 0 : -1;
}

int CRTPSession::CloseServers()
{
    CNewMutexGuard g(m_mutex);
    bool any = m_rtpServer || m_rtcpServer;
    destroy(m_rtpServer);
    destroy(m_rtcpServer);
    return any ? 0 : -1;
}

int CRTPSession::SetTimeout(int seconds)
{
    CNewMutexGuard g(m_mutex);
    m_timeoutSec = seconds;
    m_timeoutUsec = 0;
    for (ITPObject* s : {m_rtpClient, m_rtcpClient, m_rtpServer, m_rtcpServer})
        if (s)
            s->SetTimeout(seconds, 0);
    return 0;
}

int CRTPSession::SetRTPListener(IRTPListener* listener)
{
    CNewMutexGuard g(m_mutex);
    m_rtpListener = listener;
    return 0;
}

int CRTPSession::SetRTCPListener(IRTCPListener* listener)
{
    CNewMutexGuard g(m_mutex);
    m_rtcpListener = listener;
    return 0;
}

uint16_t CRTPSession::NextSeq()
{
    ++m_seq;
    if (m_seq == 0xFFFF) {
        m_seq = 0;
        for (auto& e : m_history)
            e.second->release();
        m_history.clear();
    }
    return m_seq;
}

CRTPPacket* CRTPSession::NewPacket()
{
    CNewMutexGuard g(m_mutex);
    CRTPPacket* p = RTPPacketPool::Instance()->Get();
    p->SetSeq(NextSeq());
    return p;
}

CRTPPacket* CRTPSession::ClonePacket(const CRTPPacket* packet)
{
    CRTPPacket* p = RTPPacketPool::Instance()->Get();
    if (packet)
        packet->CopyTo(p);
    return p;
}

int CRTPSession::CheckQueue()
{
    int n = static_cast<int>(m_queue.size());
    if (m_transport == RTP_TRANSPORT_TCP)
        return n >= m_queueLimit ? -2 : 0;
    if (m_queueLimit != 0 && n > m_queueLimit) {
        if (m_noDrop)
            return -3;
        TRANSPORT_LOG(1, "rtp buffer exceed ,clean all.");
        for (CRTPPacket* p : m_queue)
            p->release();
        m_queue.clear();
    }
    return 0;
}

void CRTPSession::AdvanceTimestamp()
{
    if (m_timestampMode == 0)
        m_timestamp += 1;
    else if (m_timestampMode == 1)
        m_timestamp += m_frameRate > 0 ? 900000u / static_cast<uint32_t>(m_frameRate) : 0;
    else
        m_timestamp *= 2;
}

int CRTPSession::Queue(const uint8_t* data, int length, bool marker)
{
    CNewMutexGuard g(m_mutex);
    int q = CheckQueue();
    if (q != 0)
        return q;
    if ((!m_rtpClient && !m_rtpServer) || length <= 0 || !data)
        return -1;
    AdvanceTimestamp();
    int at = 0;
    while (at < length) {
        CRTPPacket* p = RTPPacketPool::Instance()->Get();
        p->addRef();
        p->SetPayloadType(m_payloadType);
        p->SetSSRC(m_ssrc);
        p->SetTimestamp(m_timestamp);
        p->SetSeq(NextSeq());
        if (m_transport == RTP_TRANSPORT_TCP) {
            p->SetExtension();
            p->SetExtProfile(1);
            p->SetExtLength(1);
        }
        int room = m_maxPacketSize - p->GetHeaderLength();
        if (room <= 0) {
            p->release();
            return -1;
        }
        int n = length - at > room ? room : length - at;
        p->SetPayload(data + at, n);
        at += n;
        if (at == length && marker)
            p->SetMarker(true);
        if (m_transport == RTP_TRANSPORT_TCP) {
            uint32_t frame = static_cast<uint32_t>(p->GetHeaderLength() + n);
            uint8_t* w = p->GetExtData();
            w[0] = static_cast<uint8_t>(frame);
            w[1] = static_cast<uint8_t>(frame >> 8);
            w[2] = static_cast<uint8_t>(frame >> 16);
            w[3] = static_cast<uint8_t>(frame >> 24);
        }
        m_queue.push_back(p);
    }
    return 0;
}

int CRTPSession::SendPacket(CRTPPacket* packet)
{
    if (!packet)
        return -1;
    CNewMutexGuard g(m_mutex);
    int q = CheckQueue();
    if (q != 0)
        return q;
    if (!m_rtpClient && !m_rtpServer)
        return -1;
    packet->addRef();
    m_queue.push_back(packet);
    return 0;
}

int CRTPSession::Reset()
{
    CNewMutexGuard g(m_mutex);
    for (CRTPPacket* p : m_queue)
        p->release();
    m_queue.clear();
    for (auto& e : m_history)
        e.second->release();
    m_history.clear();
    for (auto& e : m_inFlight)
        e.second->release();
    m_inFlight.clear();
    for (ITPObject* s : {m_rtpClient, m_rtcpClient, m_rtpServer, m_rtcpServer})
        if (s)
            s->ClearSendQueue();
    return 0;
}

bool CRTPSession::SendPaced(int64_t now)
{
    if (!m_rtpClient || m_queue.empty() || now - m_lastSend < m_pacing)
        return false;
    m_lastSend = now;
    CRTPPacket* p = m_queue.front();
    int len = p->GetHeaderLength() + p->GetPayloadLength();
    if (m_rtpClient->SendNow(0, reinterpret_cast<const char*>(p->GetHeader()), len) != len)
        return true;
    ++m_packetsSent;
    m_bytesSent += static_cast<uint32_t>(len);
    m_queue.pop_front();
    if (static_cast<int>(m_history.size()) > m_historyLimit && !m_history.empty()) {
        m_history.begin()->second->release();
        m_history.erase(m_history.begin());
    }
    if (m_historyLimit == 0) {
        p->release();
    } else {
        auto it = m_history.find(p->GetSeq());
        if (it != m_history.end())
            it->second->release();
        m_history[p->GetSeq()] = p;
    }
    return true;
}

void CRTPSession::RefillSlot(int i)
{
    ReceiveSlots& r = *m_receive;
    CRTPPacket* p = RTPPacketPool::Instance()->Get();
    p->addRef();
    r.packets[i] = p;
    r.iov[i] = {p->GetHeader(), static_cast<size_t>(CRTPPacket::kBufferSize)};
    r.msgs[i] = {};
    r.msgs[i].msg_hdr.msg_iov = &r.iov[i];
    r.msgs[i].msg_hdr.msg_iovlen = 1;
    r.msgs[i].msg_hdr.msg_name = &r.from[i];
    r.msgs[i].msg_hdr.msg_namelen = sizeof r.from[i];
}

void CRTPSession::DropOversized(int length)
{
    if (m_oversized.fetch_add(1, std::memory_order_relaxed) == 0)
        QBX_INFO("transport",
                 "rtp session %d: packet of %d bytes dropped, larger than %d bytes; further ones are counted",
                 m_sessionId, length, CRTPPacket::kBufferSize);
}

bool CRTPSession::ReceiveRtp(ITPObject* socket, int channel, bool drain)
{
    // Datagrams are read kReceiveBatch at a time into pooled packets this
    // session holds; only a slot whose packet the listener kept is aimed anew.
    const int batch = drain ? kReceiveBatch : 1;
    // The socket may have been closed since the server saw it readable.
    if (!socket)
        return false;
    if (!m_receive)
        m_receive.reset(new ReceiveSlots);
    ReceiveSlots& r = *m_receive;
    for (; r.count < batch; ++r.count)
        RefillSlot(r.count);
    bool work = false;
    for (;;) {
        // MSG_TRUNC gives each datagram's real length, so an oversized one is recognised and dropped.
        const int n =
            ::recvmmsg(socket->GetSocket(), r.msgs, static_cast<unsigned>(batch), MSG_TRUNC | MSG_DONTWAIT, nullptr);
        if (n <= 0)
            break;
        // Datagrams read without a listener are dropped: no work for them.
        if (m_rtpListener)
            work = true;
        for (int i = 0; i < n; ++i) {
            CRTPPacket* p = r.packets[i];
            mmsghdr& m = r.msgs[i];
            TakeDatagram(p, static_cast<int>(m.msg_len), r.from[i], m.msg_hdr.msg_namelen, channel);
            // A packet the listener kept no reference to stays in its slot and
            // is read into again; the bytes the next datagram leaves are zeroed then.
            if (p->count() == 1) {
                p->ClearForReceive();
                m.msg_hdr.msg_namelen = sizeof r.from[i];
            } else {
                p->release();
                RefillSlot(i);
            }
        }
        // A short batch emptied the socket; what comes later wakes the poll again.
        if (!drain || n < batch)
            break;
    }
    return work;
}

void CRTPSession::TakeDatagram(CRTPPacket* p, int length, const sockaddr_storage& from, socklen_t fromLength,
                               int channel)
{
    // The bytes the socket wrote are recorded also for a datagram that is dropped.
    p->FinishReceive(length < CRTPPacket::kBufferSize ? length : CRTPPacket::kBufferSize);
    if (length > CRTPPacket::kBufferSize) {
        DropOversized(length);
        return;
    }
    if (!m_rtpListener)
        return;
    if (!p->IsWellFormed()) {
        TRANSPORT_LOG(1, "rtp packet of %d bytes dropped: bad header", length);
        return;
    }
    if (p->GetSeq() > m_highestSeq)
        m_highestSeq = p->GetSeq();
    if (channel == RTP_CHANNEL_SERVER && (m_rtpPeerLen == 0 || !SameAddress(from, m_rtpPeer))) {
        m_rtpPeer = from;
        m_rtpPeerLen = fromLength;
        char text[46] = {0};
        int port = 0;
        AX_AddressToText(&port, reinterpret_cast<const sockaddr*>(&from), fromLength, text);
        m_rtpListener->onPeerAddress(m_sessionId, channel, text, port);
    }
    DeliverRTP(m_sessionId, channel, p);
}

void CRTPSession::DeliverRtcpDatagram(const uint8_t* data, int length, int channel)
{
    int p = 0;
    while (p < length) {
        CRTCPPacket* pkt = RTCPPacketPool::Instance()->Get();
        pkt->SetData(data + p, length - p);
        pkt->addRef();
        int words = length - p >= 4 ? pkt->GetLengthField() : 0;
        p += (words + 1) * 4;
        DeliverRTCP(m_sessionId, channel, pkt);
        pkt->release();
    }
}

bool CRTPSession::ReceiveRtcp(ITPObject* socket, int channel)
{
    sockaddr_storage from;
    socklen_t fl = sizeof from;
    ssize_t n = ::recvfrom(socket->GetSocket(), socket->ReceiveBuffer(), static_cast<size_t>(socket->ReceiveLength()),
                           MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &fl);
    if (n <= 0 || !m_rtcpListener)
        return false;
    if (channel == RTCP_CHANNEL_SERVER &&
        (m_rtcpPeerLen == 0 ||
         AX_CompareAddress(reinterpret_cast<sockaddr*>(&from), reinterpret_cast<sockaddr*>(&m_rtcpPeer)) != 0)) {
        m_rtcpPeer = from;
        m_rtcpPeerLen = fl;
        char text[46] = {0};
        int port = 0;
        AX_AddressToText(&port, reinterpret_cast<sockaddr*>(&from), fl, text);
        m_rtcpListener->onPeerAddress(m_sessionId, channel, text, port);
    }
    DeliverRtcpDatagram(reinterpret_cast<const uint8_t*>(socket->ReceiveBuffer()), static_cast<int>(n), channel);
    return true;
}

void CRTPSession::ReportIfDue(int64_t now)
{
    if (!m_rtcpEnabled || !m_rtcpClient || now - m_lastReport < m_reportInterval)
        return;
    if (m_rtcpMode == 1)
        SendReport(true);
    else if (m_rtcpMode == 2)
        SendReport(false);
    m_lastReport = now;
}

int CRTPSession::Process()
{
    if (m_transport == RTP_TRANSPORT_INTERLEAVED)
        return 1;
    if (m_transport == RTP_TRANSPORT_TCP)
        return ProcessTcp();
    CNewMutexGuard g(m_mutex);
    int64_t now = AX_NowMs();
    bool work = SendPaced(now);
    ITPObject* order[4] = {m_rtpServer, m_rtpClient, m_rtcpServer, m_rtcpClient};
    const int channels[4] = {RTP_CHANNEL_SERVER, RTP_CHANNEL_CLIENT, RTCP_CHANNEL_SERVER, RTCP_CHANNEL_CLIENT};
    pollfd fds[4];
    int which[4];
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (order[i] && order[i]->GetSocket() >= 0) {
            fds[n] = pollfd{order[i]->GetSocket(), POLLIN, 0};
            which[n++] = i;
        }
    if (n > 0 && ::poll(fds, static_cast<nfds_t>(n), m_timeoutSec * 1000 + m_timeoutUsec / 1000) > 0) {
        for (int k = 0; k < n; ++k) {
            if (!(fds[k].revents & POLLIN))
                continue;
            int i = which[k];
            bool got = i < 2 ? ReceiveRtp(order[i], channels[i], false) : ReceiveRtcp(order[i], channels[i]);
            work = work || got;
        }
    }
    ReportIfDue(now);
    return work ? 0 : 1;
}

int CRTPSession::SendReport(bool sender)
{
    uint8_t out[72];
    int len = 0;
    CRTCPPacket report(sender ? RTCP_SR : RTCP_RR);
    report.SetVersion();
    report.SetSSRC(m_ssrc);
    RTCPReportBlock block{m_ssrc, 0, 0, sender ? 0u : m_highestSeq, 0, 0, 0};
    if (sender) {
        report.SetSenderInfo(RTCPSenderInfo{0, 0, m_timestamp, m_packetsSent, m_bytesSent});
        m_packetsSent = m_bytesSent = 0;
    }
    report.AddReportBlock(block, 1);
    memcpy(out, report.GetBuffer(), static_cast<size_t>(report.GetTotalLength()));
    len = report.GetTotalLength();
    CRTCPPacket sdes(RTCP_SDES);
    sdes.SetVersion();
    RTCPSdesChunk chunk{static_cast<uint32_t>(m_sessionId), 3, sizeof kSdesText, {0}};
    memcpy(chunk.text, kSdesText, sizeof kSdesText);
    sdes.AddSdesChunk(chunk, 1);
    memcpy(out + len, sdes.GetBuffer(), static_cast<size_t>(sdes.GetTotalLength()));
    len += sdes.GetTotalLength();
    if (!m_rtcpClient)
        return 0;
    return m_rtcpClient->SendNow(0, reinterpret_cast<const char*>(out), len) == len ? 0 : -1;
}

int CRTPSession::SendSenderReport()
{
    CNewMutexGuard g(m_mutex);
    if (m_transport != RTP_TRANSPORT_UDP)
        return -1;
    m_lastReport = AX_NowMs();
    return SendReport(true);
}

int CRTPSession::SendReceiverReport()
{
    CNewMutexGuard g(m_mutex);
    if (m_transport != RTP_TRANSPORT_UDP)
        return -1;
    m_lastReport = AX_NowMs();
    return SendReport(false);
}

int CRTPSession::SendAppReport(uint16_t value)
{
    CNewMutexGuard g(m_mutex);
    if (m_transport != RTP_TRANSPORT_UDP)
        return -1;
    uint8_t out[68];
    CRTCPPacket rr(RTCP_RR);
    rr.SetVersion();
    rr.SetSSRC(m_ssrc);
    rr.AddReportBlock(RTCPReportBlock{0, 0, 0, 0, 0, 0, 0}, 1);
    memcpy(out, rr.GetBuffer(), 32);
    CRTCPPacket sdes(RTCP_SDES);
    sdes.SetVersion();
    RTCPSdesChunk chunk{static_cast<uint32_t>(m_sessionId), 3, sizeof kSdesText, {0}};
    memcpy(chunk.text, kSdesText, sizeof kSdesText);
    sdes.AddSdesChunk(chunk, 1);
    memcpy(out + 32, sdes.GetBuffer(), 20);
    CRTCPPacket app(RTCP_APP);
    app.SetVersion();
    app.SetSSRC(m_ssrc);
    app.SetApp(RTCPAppFields{0, value, 0});
    memcpy(out + 52, app.GetBuffer(), 16);
    if (m_rtcpClient)
        m_rtcpClient->SendNow(0, reinterpret_cast<const char*>(out), sizeof out);
    return 0;
}

int CRTPSession::ProcessTcp()
{
    CNewMutexGuard g(m_mutex);
    int64_t now = AX_NowMs();
    bool work = false;
    if (!m_queue.empty() && now - m_lastSend >= m_pacing) {
        if (ITPObject* via = TcpSendVia()) {
            m_lastSend = now;
            work = SendFirstQueued(via);
        }
    }
    for (ITPObject* s : {m_rtpServer, m_rtcpServer, m_rtpClient, m_rtcpClient})
        if (s && s->Poll() == 0)
            work = true;
    return work ? 0 : 1;
}

ITPObject* CRTPSession::TcpSendVia() const
{
    return m_rtpClient ? m_rtpClient : (m_rtpServer && m_peerConfirmed ? m_rtpServer : nullptr);
}

bool CRTPSession::SendFirstQueued(ITPObject* via)
{
    CRTPPacket* p = m_queue.front();
    int peer = via == m_rtpClient ? p->GetSeq() : m_peerConnection;
    int id =
        via->Send(peer, reinterpret_cast<const char*>(p->GetHeader()), p->GetHeaderLength() + p->GetPayloadLength());
    if (id < 0)
        return false;
    m_inFlight[id] = p;
    m_queue.pop_front();
    return true;
}

int CRTPSession::SendBatchTcp(int64_t now)
{
    if (m_queue.empty() || now - m_lastSend < m_pacing)
        return 0;
    ITPObject* via = TcpSendVia();
    if (!via)
        return 0;
    m_lastSend = now;
    int handed = 0;
    while (!m_queue.empty() && SendFirstQueued(via))
        ++handed;
    return handed;
}

int CRTPSession::OnData(int objectId, int peerId, const char* data, int length)
{
    if (m_rtpListener && m_rtpListener->onRawData(m_sessionId, peerId, data, length) > 0)
        return 0;
    if (m_transport != RTP_TRANSPORT_TCP)
        return 0;
    for (int at = 0; at < length; at += kReassemblyChunk) {
        int n = length - at > kReassemblyChunk ? kReassemblyChunk : length - at;
        ReassembleTcp(objectId, data + at, n);
    }
    return 0;
}

void CRTPSession::ReassembleTcp(int objectId, const char* data, int length)
{
    CFIFOBuffer** slot = objectId == RTP_CHANNEL_CLIENT   ? &m_remoteRTPBuffer
                         : objectId == RTP_CHANNEL_SERVER ? &m_localRTPBuffer
                                                          : nullptr;
    if (!slot)
        return;
    if (!*slot)
        *slot = new CFIFOBuffer;
    CFIFOBuffer* buf = *slot;
    if (buf->AddData(data, length) != 0)
        TRANSPORT_LOG(1, objectId == RTP_CHANNEL_CLIENT ? "warning: _remoteRTPBuffer->AddData() failed!!\n"
                                                        : "warning: _localRTPBuffer->AddData() failed!!\n");
    while (buf->GetDataLength() >= kTcpHeader) {
        const uint8_t* f = reinterpret_cast<const uint8_t*>(buf->GetData());
        int cc = f[0] & 0x0F;
        int need = kTcpHeader + 4 * cc;
        if (buf->GetDataLength() < need)
            return;
        int ext = 12 + 4 * cc;
        bool x = (f[0] & 0x10) != 0;
        int profile = (f[ext] << 8) | f[ext + 1];
        int words = (f[ext + 2] << 8) | f[ext + 3];
        int frame = f[ext + 4] | (f[ext + 5] << 8);
        // A frame shorter than its own header would never advance: the same fault as a missing extension.
        if (!x || words != 1 || profile != 1 || frame < need) {
            TRANSPORT_LOG(1, "wrong protocol: extenstion detection fault while over TCP! \n");
            return;
        }
        if (buf->GetDataLength() < frame)
            return;
        if (frame <= CRTPPacket::kBufferSize) {
            CRTPPacket* p = RTPPacketPool::Instance()->Get();
            p->addRef();
            p->SetRaw(f, frame);
            if (m_rtpListener)
                DeliverRTP(m_sessionId, objectId, p);
            p->release();
        } else {
            DropOversized(frame);
        }
        buf->Consume(frame);
    }
}

int CRTPSession::OnClose(int, int)
{
    if (m_transport != RTP_TRANSPORT_TCP || !m_rtpListener)
        return 0;
    return m_rtpListener->onDisconnect(m_sessionId, RTP_CHANNEL_SERVER);
}

int CRTPSession::onConnect(int objectId, int peerId, const char* address, int port)
{
    if (m_transport != RTP_TRANSPORT_TCP)
        return 0;
    if (objectId != RTP_CHANNEL_CLIENT && objectId != RTP_CHANNEL_SERVER) {
        TRANSPORT_LOG(1, "onConnect wtf? \n");
        return 0;
    }
    if (m_rtpPeerLen != 0)
        return -1;
    if (AX_ResolveAddress(&m_rtpPeer, address, port, &m_rtpPeerLen) != 0)
        m_rtpPeerLen = 0;
    m_peerConnection = peerId;
    return m_rtpListener ? m_rtpListener->onPeerAddress(m_sessionId, RTP_CHANNEL_SERVER, address, port) : 0;
}

int CRTPSession::OnSendDone(int, int, int sendId, int byteCount)
{
    if (m_transport != RTP_TRANSPORT_TCP)
        return 0;
    auto it = m_inFlight.find(sendId);
    if (it == m_inFlight.end()) {
        TRANSPORT_LOG(1, "what the ??\n");
        return 0;
    }
    if (byteCount != 0) {
        TRANSPORT_LOG(1, "warning : RTP over TCP, send partial!!\n");
        return 0;
    }
    ++m_packetsSent;
    m_bytesSent += static_cast<uint32_t>(it->second->GetHeaderLength() + it->second->GetPayloadLength());
    it->second->release();
    m_inFlight.erase(it);
    return 0;
}

int CRTPSession::QueueSize()
{
    CNewMutexGuard g(m_mutex);
    return static_cast<int>(m_queue.size());
}

int CRTPSession::HistorySize()
{
    CNewMutexGuard g(m_mutex);
    return static_cast<int>(m_history.size());
}

void CRTPSession::SetBufferSize(int kind)
{
    CNewMutexGuard g(m_mutex);
    if (kind == 1)
        m_sendBufSize = kBigSocketBuffer;
    else if (kind == 2)
        m_recvBufSize = kBigSocketBuffer;
}

void CRTPSession::SetChannel(int kind)
{
    CNewMutexGuard g(m_mutex);
    if (kind != 2)
        TRANSPORT_LOG(1, "only support local rtp channel.\n");
}

void CRTPSession::SetHistoryLimit(int n)
{
    CNewMutexGuard g(m_mutex);
    if (n >= 0)
        m_historyLimit = n;
}

void CRTPSession::SetRTPTimestamp(uint32_t t)
{
    CNewMutexGuard g(m_mutex);
    m_timestamp = t;
}

uint32_t CRTPSession::StepBackTimestamp()
{
    CNewMutexGuard g(m_mutex);
    if (m_timestamp != 0)
        --m_timestamp;
    return m_timestamp;
}

void CRTPSession::SetFrameRate(int n)
{
    CNewMutexGuard g(m_mutex);
    if (n > 0) // 0 would divide by zero in timestamp mode 1
        m_frameRate = n;
}

void CRTPSession::SetMaxPacketSize(int n)
{
    CNewMutexGuard g(m_mutex);
    if (n > 0 && n <= CRTPPacket::kBufferSize)
        m_maxPacketSize = n;
}

void CRTPSession::SetPayloadType(int n)
{
    CNewMutexGuard g(m_mutex);
    if (n >= 1 && n <= 127)
        m_payloadType = n;
}

void CRTPSession::EnableRTCP(int n)
{
    CNewMutexGuard g(m_mutex);
    if (n >= 0)
        m_rtcpEnabled = n != 0;
}

void CRTPSession::SetSSRC(uint32_t ssrc)
{
    CNewMutexGuard g(m_mutex);
    m_ssrc = ssrc;
}

void CRTPSession::SetTimestampMode(int mode)
{
    CNewMutexGuard g(m_mutex);
    m_timestampMode = mode;
}

void CRTPSession::SetRTCPInterval(int seconds)
{
    CNewMutexGuard g(m_mutex);
    if (seconds >= 0)
        m_reportInterval = static_cast<int64_t>(seconds) * 1000;
}

void CRTPSession::SetPacingInterval(int ms)
{
    CNewMutexGuard g(m_mutex);
    m_pacing = ms;
}

void CRTPSession::SetQueueLimit(int n)
{
    CNewMutexGuard g(m_mutex);
    m_queueLimit = n;
}

void CRTPSession::SetNoDrop(bool on)
{
    CNewMutexGuard g(m_mutex);
    m_noDrop = on;
}
