#pragma once
// One RTCP packet in wire order (sender/receiver report, SDES, APP), with its
// builders; recycled through RTCPPacketPool.
#include <atomic>
#include <cstdint>
#include <deque>

#include "protocol/AX_IAddRefAble.h"
#include "transport/AX_API/CNewMutex.h"
#include "transport/RTP/PacketPoolBase.h"

enum RTCPType { RTCP_SR = 200, RTCP_RR = 201, RTCP_SDES = 202, RTCP_BYE = 203, RTCP_APP = 204 };

struct RTCPReportBlock {
    uint32_t ssrc;
    uint8_t fractionLost;
    uint32_t cumulativeLost; // 24 bits
    uint32_t highestSeq;
    uint32_t jitter;
    uint32_t lastSR;
    uint32_t delaySinceLastSR;
};

struct RTCPSenderInfo {
    uint32_t ntpHigh;
    uint32_t ntpLow;
    uint32_t rtpTimestamp;
    uint32_t packetCount;
    uint32_t octetCount;
};

struct RTCPSdesChunk {
    uint32_t ssrc;
    uint8_t itemType;
    uint8_t itemLength;
    char text[66];
};

struct RTCPAppFields {
    uint32_t name;
    uint16_t value1;
    uint16_t value2;
};

class RTCPPacketPool;

class CRTCPPacket : public AX_IAddRefAble {
public:
    static const int kBufferSize = 200;

    CRTCPPacket();
    explicit CRTCPPacket(int type);
    CRTCPPacket(const uint8_t* data, int n);
    ~CRTCPPacket() override;

    int32_t addRef() override { return ++m_count; }
    int32_t release() override;

    int SetData(const uint8_t* data, int n);
    int GetVersion() const { return m_data[0] >> 6; }
    void SetVersion() { m_data[0] = static_cast<uint8_t>(0x80 | (m_data[0] & 0x3F)); }
    int GetPadding() const { return (m_data[0] >> 5) & 1; }
    void SetPadding(int bit) { m_data[0] = static_cast<uint8_t>((m_data[0] & ~0x20) | (bit ? 0x20 : 0)); }
    int GetCount() const { return m_data[0] & 0x1F; }
    void SetCount(int n) { m_data[0] = static_cast<uint8_t>((m_data[0] & 0xE0) | (n & 0x1F)); }
    int GetType() const { return m_data[1]; }
    void SetType(int t) { m_data[1] = static_cast<uint8_t>(t); }
    int GetLengthField() const { return (m_data[2] << 8) | m_data[3]; }
    int GetLengthBytes() const { return (GetLengthField() + 1) * 4; }
    void SetLengthBytes(int n) { setLengthField((n + 3) / 4 - 1); }
    int64_t GetSSRC() const;
    void SetSSRC(uint32_t ssrc);
    int SetSenderInfo(const RTCPSenderInfo& info);
    int GetSenderInfo(RTCPSenderInfo* info) const;
    // n: the 1-based number the new block gets. -2 too large, -3 out of turn, -1 wrong type or no room.
    int AddReportBlock(const RTCPReportBlock& block, int n);
    int GetReportBlock(int i, RTCPReportBlock* block) const;
    int AddSdesChunk(const RTCPSdesChunk& chunk, int n);
    // The 72-byte slot of chunk i + 1 (0-based i): -2 out of range, -1 not SDES.
    int GetSdesChunk(int i, RTCPSdesChunk* chunk) const;
    int SetApp(const RTCPAppFields& fields);
    int GetApp(RTCPAppFields* fields) const;

    uint8_t* GetBuffer() { return m_data; }
    const uint8_t* GetBuffer() const { return m_data; }
    int GetTotalLength() const { return GetLengthBytes(); }
    int GetLength() const { return m_length; }
    void SetPool(RTCPPacketPool* pool) { m_pool = pool; }

private:
    void setLengthField(int v)
    {
        m_data[2] = static_cast<uint8_t>(v >> 8);
        m_data[3] = static_cast<uint8_t>(v);
    }
    void put32(int at, uint32_t v);
    uint32_t get32(int at) const;

    std::atomic<int32_t> m_count{0};
    uint8_t* m_data;
    int m_capacity;
    int m_length = 0;
    RTCPPacketPool* m_pool = nullptr;
};

class RTCPPacketPool : public PacketPoolBase<CRTCPPacket> {
public:
    static RTCPPacketPool* Instance();
    static int ReleaseInstance();

    // An idle packet, or a new one owned by this pool; its count is 0.
    CRTCPPacket* Get();
    int Put(CRTCPPacket* packet);

private:
    RTCPPacketPool() = default;
    ~RTCPPacketPool();
};
