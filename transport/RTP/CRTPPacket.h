#pragma once
// One RTP packet in wire order, with a four-byte slot in front for the
// interleaved prefix; recycled through RTPPacketPool.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>

#include "protocol/AX_IAddRefAble.h"
#include "transport/AX_API/CNewMutex.h"
#include "transport/RTP/PacketPoolBase.h"

class RTPPacketPool;

class CRTPPacket : public AX_IAddRefAble {
public:
    static const int kBufferSize = 5120;

    CRTPPacket();
    CRTPPacket(const uint8_t* data, int length);

    int32_t addRef() override { return ++m_count; }
    int32_t release() override;
    int32_t count() const { return m_count.load(); }

    int GetVersion() const { return m_buf[0] >> 6; }
    void SetVersion() { m_buf[0] |= 0x80; }
    bool GetExtension() const { return (m_buf[0] & 0x10) != 0; }
    void SetExtension() { m_buf[0] |= 0x10; }
    bool GetMarker() const { return (m_buf[1] & 0x80) != 0; }
    void SetMarker(bool on) { m_buf[1] = static_cast<uint8_t>(on ? (m_buf[1] | 0x80) : (m_buf[1] & 0x7F)); }
    int GetPayloadType() const { return m_buf[1] & 0x7F; }
    void SetPayloadType(int pt) { m_buf[1] = static_cast<uint8_t>((m_buf[1] & 0x80) | (pt & 0x7F)); }
    uint16_t GetSeq() const { return static_cast<uint16_t>(get16(2)); }
    void SetSeq(uint16_t seq) { put16(2, seq); }
    uint32_t GetTimestamp() const { return get32(4); }
    void SetTimestamp(uint32_t ts) { put32(4, ts); }
    uint32_t GetSSRC() const { return get32(8); }
    void SetSSRC(uint32_t ssrc) { put32(8, ssrc); }
    int GetCSRCCount() const { return m_buf[0] & 0x0F; }
    uint32_t GetCSRC(int i) const { return i >= 0 && i < GetCSRCCount() ? get32(12 + 4 * i) : 0; }
    void SetCSRC(int i, uint32_t v)
    {
        if (i >= 0 && i < GetCSRCCount())
            put32(12 + 4 * i, v);
    }
    // 12 + 4·CC, plus the extension when X is set.
    int GetHeaderLength() const
    {
        int len = 12 + 4 * GetCSRCCount();
        if (GetExtension())
            len += 4 + 4 * static_cast<int>(get16(len + 2));
        return len;
    }
    int GetExtProfile() const { return GetExtension() ? static_cast<int>(get16(12 + 4 * GetCSRCCount())) : -1; }
    void SetExtProfile(uint16_t value);
    int GetExtLength() const { return GetExtension() ? static_cast<int>(get16(14 + 4 * GetCSRCCount())) : 0; }
    void SetExtLength(uint16_t words);
    uint8_t* GetExtData() { return GetExtension() ? m_buf + 16 + 4 * GetCSRCCount() : nullptr; }

    uint8_t* GetPayload(int* length)
    {
        if (length)
            *length = m_payloadLength;
        return m_buf + GetHeaderLength();
    }
    int GetPayloadLength() const { return m_payloadLength; }
    int GetBufferLength() const { return m_bufferLength; }
    uint8_t* GetHeader() { return m_buf; }
    uint8_t* GetFrame() { return m_prefix; }
    // A received packet whose header and payload fit the bytes it came in.
    bool IsWellFormed() const
    {
        // The extension length may point past the buffer: check before reading it.
        int fixed = 12 + 4 * GetCSRCCount();
        if (m_bufferLength < fixed || (GetExtension() && m_bufferLength < fixed + 4))
            return false;
        return GetVersion() == 2 && GetHeaderLength() <= m_bufferLength && m_payloadLength >= 0;
    }

    int SetPayload(const uint8_t* data, int n);
    int AppendPayload(const uint8_t* data, int n);
    int SetRaw(const uint8_t* data, int n);
    // Payload length from the byte count once the header is known; the raw bytes are already in place.
    void SetReceivedLength(int n)
    {
        Written(4 + (n < kBufferSize ? n : kBufferSize));
        m_bufferLength = n;
        int fixed = 12 + 4 * GetCSRCCount();
        if (n < fixed || (GetExtension() && n < fixed + 4)) {
            m_payloadLength = -1; // shorter than its own header
            return;
        }
        m_payloadLength = n - GetHeaderLength();
    }
    int CopyTo(CRTPPacket* other) const;
    void WriteInterleaveHeader();
    int GetFrameLength() const { return 4 + GetHeaderLength() + m_payloadLength; }
    void SetPool(RTPPacketPool* pool) { m_pool = pool; }
    // Back to an empty packet: zeroed, version 2, no payload.
    void Clear();
    // As Clear, for a packet a socket reads into again without a trip through
    // the pool: its bytes stay until FinishReceive knows which ones the next
    // datagram did not overwrite.
    void ClearForReceive()
    {
        m_written = DirtyEnd();
        m_payloadLength = 0;
        m_bufferLength = kBufferSize;
    }
    // After Clear or ClearForReceive, the socket has written n bytes from the
    // header on: the bytes of the frame it did not write are zeroed, as Clear
    // leaves them, and the lengths are set as SetReceivedLength(n) sets them.
    void FinishReceive(int n)
    {
        if (n < 0)
            n = 0;
        const int fresh = 4 + (n < kBufferSize ? n : kBufferSize);
        const int dirty = m_written > kHeaderRegion ? m_written : kHeaderRegion;
        memset(m_prefix, 0, 4);
        if (dirty > fresh)
            memset(m_frame + fresh, 0, static_cast<size_t>(dirty - fresh));
        if (n == 0)
            m_buf[0] = 0x80;
        m_written = 0;
        SetReceivedLength(n);
    }

private:
    uint32_t get16(int at) const { return (static_cast<uint32_t>(m_buf[at]) << 8) | m_buf[at + 1]; }
    uint32_t get32(int at) const { return (get16(at) << 16) | get16(at + 2); }
    void put16(int at, uint32_t v)
    {
        m_buf[at] = static_cast<uint8_t>(v >> 8);
        m_buf[at + 1] = static_cast<uint8_t>(v);
    }
    void put32(int at, uint32_t v)
    {
        put16(at, v >> 16);
        put16(at + 2, v & 0xFFFF);
    }

    // Bytes of the frame that may be non-zero, at least the prefix and the
    // longest header (16 fixed bytes, 15 CSRCs, one extension word).
    static const int kHeaderRegion = 4 + 16 + 4 * 15 + 4;
    // The end of the frame bytes that may be non-zero, as Clear zeroes them.
    int DirtyEnd() const
    {
        // Only the bytes that can have been written: the prefix and the longest
        // header, and what header and payload have taken.
        int used = m_payloadLength > 0 ? GetHeaderLength() + m_payloadLength : 0;
        used = 4 + (used < kBufferSize ? used : kBufferSize);
        if (used < m_written)
            used = m_written;
        if (used < kHeaderRegion)
            used = kHeaderRegion;
        return used;
    }
    void Written(int frameBytes)
    {
        if (frameBytes > m_written)
            m_written = frameBytes;
    }

    std::atomic<int32_t> m_count{0};
    int m_payloadLength = 0;
    int m_written = 4 + kBufferSize;
    int m_bufferLength = kBufferSize;
    RTPPacketPool* m_pool = nullptr;
    // The prefix lies directly in front of the packet buffer, which starts on
    // a cache line, so that a socket writes a datagram into it with aligned
    // stores; the members above take the line before the prefix.
    static const int kFrameAt = 60;
    uint8_t* const m_frame = m_storage + kFrameAt;
    uint8_t* const m_prefix = m_frame;
    uint8_t* const m_buf = m_frame + 4;
    alignas(64) uint8_t m_storage[kFrameAt + 4 + kBufferSize];
};

class RTPPacketPool : public PacketPoolBase<CRTPPacket> {
public:
    static RTPPacketPool* Instance();
    static int ReleaseInstance();

    // An idle packet, or a new one owned by this pool; its count is 0.
    CRTPPacket* Get();
    int Put(CRTPPacket* packet);
    int IdleCount() { return CountIdle(); }

private:
    RTPPacketPool() = default;
    ~RTPPacketPool();
};
