#include "transport/RTP/CRTPPacket.h"

#include <cstring>
#include <mutex>

#include "transport/AX_API/TransportLog.h"

CRTPPacket::CRTPPacket()
{
    Clear();
}

CRTPPacket::CRTPPacket(const uint8_t* data, int length)
{
    Clear();
    SetRaw(data, length);
}

void CRTPPacket::Clear()
{
    memset(m_frame, 0, static_cast<size_t>(DirtyEnd()));
    m_written = 0;
    m_buf[0] = 0x80;
    m_payloadLength = 0;
    m_bufferLength = kBufferSize;
}

int32_t CRTPPacket::release()
{
    int32_t n = --m_count;
    if (n < 0) {
        TRANSPORT_LOG(1, "error, _ref %d < 0", n);
        return n;
    }
    if (n > 0)
        return n;
    if (m_pool) {
        Clear();
        m_pool->Put(this);
    } else {
        delete this;
    }
    return 0;
}

void CRTPPacket::SetExtProfile(uint16_t)
{
    if (GetExtension())
        put16(12 + 4 * GetCSRCCount(), 1);
}

void CRTPPacket::SetExtLength(uint16_t)
{
    if (GetExtension())
        put16(14 + 4 * GetCSRCCount(), 1);
}

int CRTPPacket::SetPayload(const uint8_t* data, int n)
{
    int h = GetHeaderLength();
    if (n < 0 || h + n > m_bufferLength)
        return -1;
    if (n > 0)
        memcpy(m_buf + h, data, static_cast<size_t>(n));
    m_payloadLength = n;
    Written(4 + h + n);
    return 0;
}

int CRTPPacket::AppendPayload(const uint8_t* data, int n)
{
    int h = GetHeaderLength();
    if (n < 0 || h + m_payloadLength + n > m_bufferLength)
        return -1;
    if (n > 0)
        memcpy(m_buf + h + m_payloadLength, data, static_cast<size_t>(n));
    m_payloadLength += n;
    Written(4 + h + m_payloadLength);
    return 0;
}

int CRTPPacket::SetRaw(const uint8_t* data, int n)
{
    if (n < 0 || n > kBufferSize)
        return -1;
    if (n > 0)
        memcpy(m_buf, data, static_cast<size_t>(n));
    SetReceivedLength(n);
    return 0;
}

int CRTPPacket::CopyTo(CRTPPacket* other) const
{
    memcpy(other->m_buf, m_buf, static_cast<size_t>(m_bufferLength));
    other->Written(4 + m_bufferLength);
    other->m_bufferLength = CRTPPacket::kBufferSize;
    other->m_payloadLength = m_bufferLength - GetHeaderLength();
    return other->GetHeaderLength() + other->m_payloadLength;
}

void CRTPPacket::WriteInterleaveHeader()
{
    int n = GetHeaderLength() + m_payloadLength;
    m_prefix[0] = '$';
    m_prefix[1] = 0;
    m_prefix[2] = static_cast<uint8_t>(n >> 8);
    m_prefix[3] = static_cast<uint8_t>(n);
}

RTPPacketPool* RTPPacketPool::Instance()
{
    return SharedPoolSlot<RTPPacketPool>::Get([] { return new RTPPacketPool; });
}

int RTPPacketPool::ReleaseInstance()
{
    SharedPoolSlot<RTPPacketPool>::Reset([](RTPPacketPool* pool) { delete pool; });
    return 0;
}

RTPPacketPool::~RTPPacketPool()
{
    Clear();
}

CRTPPacket* RTPPacketPool::Get()
{
    if (CRTPPacket* p = TakeIdle())
        return p;
    CRTPPacket* p = new CRTPPacket;
    p->SetPool(this);
    return p;
}

int RTPPacketPool::Put(CRTPPacket* packet)
{
    if (KeepIdle(packet))
        return 0;
    packet->SetPool(nullptr);
    delete packet;
    return 0;
}
