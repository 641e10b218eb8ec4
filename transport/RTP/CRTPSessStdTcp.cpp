#include "transport/RTP/CRTPSessStdTcp.h"

#include "transport/AX_API/TransportLog.h"
#include "transport/RTSP/CRTSPClient.h"

int CRTPSessStdTcp::OnData(int, int, const char* data, int length)
{
    // No session lock here: this runs under the RTSP connection's lock, and
    // senders take the session lock before that one.
    if (length <= 0)
        return 0;
    if (length > CRTPPacket::kBufferSize) {
        DropOversized(length);
        return 0;
    }
    CRTPPacket* p = RTPPacketPool::Instance()->Get();
    p->addRef();
    p->SetRaw(reinterpret_cast<const uint8_t*>(data), length);
    if (!p->IsWellFormed())
        TRANSPORT_LOG(1, "interleaved rtp packet of %d bytes dropped: bad header", length);
    else if (m_rtpListener)
        DeliverRTP(m_sessionId, RTP_CHANNEL_CLIENT, p);
    p->release();
    return 0;
}

int CRTPSessStdTcp::SendInterleaved(const uint8_t* data, int length)
{
    CNewMutexGuard g(m_mutex);
    if (length <= 0 || !data)
        return -1;
    if (!m_client)
        return 0;
    AdvanceTimestamp();
    int at = 0;
    while (at < length) {
        CRTPPacket* p = RTPPacketPool::Instance()->Get();
        p->addRef();
        p->SetPayloadType(m_payloadType);
        p->SetSSRC(m_ssrc);
        p->SetTimestamp(m_timestamp);
        p->SetSeq(NextSeq());
        int room = m_maxPacketSize - p->GetHeaderLength();
        int n = length - at > room ? room : length - at;
        p->SetPayload(data + at, n);
        at += n;
        p->WriteInterleaveHeader();
        m_client->SendData(m_connection, reinterpret_cast<const char*>(p->GetFrame()), p->GetFrameLength(), p);
        p->release();
    }
    return 0;
}

int CRTPSessStdTcp::SendInterleavedPacket(CRTPPacket* packet)
{
    CNewMutexGuard g(m_mutex);
    if (m_client && packet) {
        packet->WriteInterleaveHeader();
        m_client->SendData(m_connection, reinterpret_cast<const char*>(packet->GetFrame()), packet->GetFrameLength(),
                           packet);
    }
    return 0;
}

void CRTPSessStdTcp::SetRTSPClient(CRTSPStdClient* client)
{
    CNewMutexGuard g(m_mutex);
    m_client = client;
    m_connection = 0;
}
