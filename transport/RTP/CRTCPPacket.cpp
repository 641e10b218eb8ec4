#include "transport/RTP/CRTCPPacket.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "transport/AX_API/TransportLog.h"

CRTCPPacket::CRTCPPacket() : m_data(new uint8_t[kBufferSize]()), m_capacity(kBufferSize) {}

CRTCPPacket::CRTCPPacket(int type) : CRTCPPacket()
{
    SetType(type);
}

CRTCPPacket::CRTCPPacket(const uint8_t* data, int n) : m_data(new uint8_t[n > 0 ? n : 1]()), m_capacity(n > 0 ? n : 1)
{
    if (n > 0) {
        memcpy(m_data, data, static_cast<size_t>(n));
        m_length = n;
    }
}

CRTCPPacket::~CRTCPPacket()
{
    delete[] m_data;
}

int32_t CRTCPPacket::release()
{
    int32_t n = --m_count;
    if (n < 0) {
        TRANSPORT_LOG(1, "error, _ref %d < 0", n);
        return n;
    }
    if (n > 0)
        return n;
    if (m_pool)
        m_pool->Put(this);
    else
        delete this;
    return 0;
}

int CRTCPPacket::SetData(const uint8_t* data, int n)
{
    if (n < 0)
        return -1;
    if (n > m_capacity)
        n = m_capacity;
    memcpy(m_data, data, static_cast<size_t>(n));
    m_length = n;
    return n;
}

void CRTCPPacket::put32(int at, uint32_t v)
{
    m_data[at] = static_cast<uint8_t>(v >> 24);
    m_data[at + 1] = static_cast<uint8_t>(v >> 16);
    m_data[at + 2] = static_cast<uint8_t>(v >> 8);
    m_data[at + 3] = static_cast<uint8_t>(v);
}

uint32_t CRTCPPacket::get32(int at) const
{
    return (static_cast<uint32_t>(m_data[at]) << 24) | (static_cast<uint32_t>(m_data[at + 1]) << 16) |
           (static_cast<uint32_t>(m_data[at + 2]) << 8) | m_data[at + 3];
}

int64_t CRTCPPacket::GetSSRC() const
{
    if (GetType() == RTCP_SDES)
        return -1;
    return get32(4);
}

void CRTCPPacket::SetSSRC(uint32_t ssrc)
{
    int t = GetType();
    if (t != RTCP_SR && t != RTCP_RR && t != RTCP_BYE && t != RTCP_APP)
        return;
    put32(4, ssrc);
    setLengthField(1);
}

int CRTCPPacket::SetSenderInfo(const RTCPSenderInfo& info)
{
    if (GetType() != RTCP_SR && GetType() != RTCP_RR)
        return -1;
    put32(8, info.ntpHigh);
    put32(12, info.ntpLow);
    put32(16, info.rtpTimestamp);
    put32(20, info.packetCount);
    put32(24, info.octetCount);
    setLengthField(6);
    return 0;
}

int CRTCPPacket::GetSenderInfo(RTCPSenderInfo* info) const
{
    if (!info || (GetType() != RTCP_SR && GetType() != RTCP_RR) || m_capacity < 28)
        return -1;
    *info = RTCPSenderInfo{get32(8), get32(12), get32(16), get32(20), get32(24)};
    return 0;
}

int CRTCPPacket::AddReportBlock(const RTCPReportBlock& b, int n)
{
    if (n > 31)
        return -2;
    if (n - GetCount() != 1)
        return -3;
    if (GetType() != RTCP_SR && GetType() != RTCP_RR)
        return -1;
    int at = 8 + 24 * (n - 1) + (GetType() == RTCP_SR ? 20 : 0);
    if (at + 24 > m_capacity)
        return -1;
    SetCount(n);
    put32(at, b.ssrc);
    put32(at + 4, (static_cast<uint32_t>(b.fractionLost) << 24) | (b.cumulativeLost & 0xFFFFFF));
    put32(at + 8, b.highestSeq);
    put32(at + 12, b.jitter);
    put32(at + 16, b.lastSR);
    put32(at + 20, b.delaySinceLastSR);
    SetLengthBytes(at + 24);
    return 0;
}

int CRTCPPacket::GetReportBlock(int i, RTCPReportBlock* b) const
{
    if (i < 0 || i >= GetCount())
        return -2;
    if (GetType() != RTCP_SR && GetType() != RTCP_RR)
        return -1;
    int at = 8 + 24 * i + (GetType() == RTCP_SR ? 20 : 0);
    if (!b || at + 24 > m_capacity)
        return -1;
    uint32_t lost = get32(at + 4);
    *b = RTCPReportBlock{
        get32(at),     static_cast<uint8_t>(lost >> 24), lost & 0xFFFFFF, get32(at + 8), get32(at + 12), get32(at + 16),
        get32(at + 20)};
    return 0;
}

int CRTCPPacket::AddSdesChunk(const RTCPSdesChunk& c, int n)
{
    if (n > 31)
        return -2;
    if (n - GetCount() != 1)
        return -3;
    if (GetType() != RTCP_SDES)
        return -1;
    int len = c.itemLength;
    int padded = len + 4 - ((len + 2) % 4);
    int at = 4 + 72 * (n - 1);
    if (padded > 66 || at + 6 + padded > m_capacity)
        return -1;
    SetCount(n);
    put32(at, c.ssrc);
    m_data[at + 4] = c.itemType;
    m_data[at + 5] = static_cast<uint8_t>(padded);
    memset(m_data + at + 6, 0, static_cast<size_t>(padded));
    memcpy(m_data + at + 6, c.text, static_cast<size_t>(len < 66 ? len : 66));
    SetLengthBytes(at + 6 + padded);
    return 0;
}

int CRTCPPacket::GetSdesChunk(int i, RTCPSdesChunk* c) const
{
    if (i < 0 || i >= GetCount())
        return -2;
    if (GetType() != RTCP_SDES)
        return -1;
    const int at = 4 + 72 * i;
    if (!c || at + 6 > m_capacity)
        return -1;
    c->ssrc = get32(at);
    c->itemType = m_data[at + 4];
    c->itemLength = m_data[at + 5];
    // The slot's text as far as the packet holds it.
    const int n = std::min(static_cast<int>(sizeof c->text), m_capacity - (at + 6));
    memset(c->text, 0, sizeof c->text);
    memcpy(c->text, m_data + at + 6, static_cast<size_t>(n));
    return 0;
}

int CRTCPPacket::SetApp(const RTCPAppFields& f)
{
    if (GetType() != RTCP_APP)
        return -1;
    SetCount(14);
    put32(8, f.name);
    m_data[12] = static_cast<uint8_t>(f.value1 >> 8);
    m_data[13] = static_cast<uint8_t>(f.value1);
    m_data[14] = static_cast<uint8_t>(f.value2 >> 8);
    m_data[15] = static_cast<uint8_t>(f.value2);
    setLengthField(3);
    return 0;
}

int CRTCPPacket::GetApp(RTCPAppFields* f) const
{
    if (!f || GetType() != RTCP_APP || GetCount() != 14 || m_capacity < 16)
        return -1;
    f->name = get32(8);
    f->value1 = static_cast<uint16_t>((m_data[12] << 8) | m_data[13]);
    f->value2 = static_cast<uint16_t>((m_data[14] << 8) | m_data[15]);
    return 0;
}

RTCPPacketPool* RTCPPacketPool::Instance()
{
    return SharedPoolSlot<RTCPPacketPool>::Get([] { return new RTCPPacketPool; });
}

int RTCPPacketPool::ReleaseInstance()
{
    SharedPoolSlot<RTCPPacketPool>::Reset([](RTCPPacketPool* pool) { delete pool; });
    return 0;
}

RTCPPacketPool::~RTCPPacketPool()
{
    Clear();
}

CRTCPPacket* RTCPPacketPool::Get()
{
    if (CRTCPPacket* p = TakeIdle())
        return p;
    CRTCPPacket* p = new CRTCPPacket;
    p->SetPool(this);
    return p;
}

int RTCPPacketPool::Put(CRTCPPacket* packet)
{
    if (KeepIdle(packet))
        return 0;
    delete packet;
    return 0;
}
