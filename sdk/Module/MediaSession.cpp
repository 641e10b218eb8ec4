#include "sdk/Module/MediaSession.h"

#include <cstring>

#include <mutex>

#include "qbx/DPrintLog.h"
#include "transport/AX_API/AX_Time.h"
#include "transport/RTP/CRTPPacket.h"

namespace Pavo {

MediaSession::MediaSession(int sessionId, int kind)
    : m_kind(kind), m_sessionId(sessionId), m_unit(new CRTPCommUnit(sessionId, this))
{
}

MediaSession::~MediaSession()
{
    m_unit.reset();
}

void MediaSession::SetDataCallback(fPavoMediaDataCallBack callback, void* user)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    m_callback = callback;
    m_user = user;
}

void MediaSession::SetPauseState(int state)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    m_pauseState = state;
}

int MediaSession::GetPauseState()
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    return m_pauseState;
}

void MediaSession::NoteFirstDataLocked(const unsigned char* data, int length)
{
    if (m_firstData || !data || length <= 0)
        return;
    m_firstData = true;
    if (m_listener)
        m_listener->OnMediaSessEvent(MEDIA_EVENT_FIRST_DATA, this);
}

void MediaSession::DeliverLocked(const unsigned char* data, int length)
{
    if (m_callback)
        m_callback(m_sessionId, m_kind, m_cameraId.c_str(), m_mediaType, data, length, m_user);
}

int MediaSession::onRTPData(int, const unsigned char* data, int length, CRTPPacket*)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    if (m_pauseState == PAUSE_CLOSED)
        return 0;
    NoteFirstDataLocked(data, length);
    DeliverLocked(data, length);
    return 0;
}

namespace {
// Serial order of 16-bit sequence numbers and 32-bit time stamps, so the
// order holds across a wrap.
bool SeqBefore(uint16_t a, uint16_t b)
{
    return static_cast<int16_t>(static_cast<uint16_t>(a - b)) < 0;
}
bool TsBefore(uint32_t a, uint32_t b)
{
    return static_cast<int32_t>(a - b) < 0;
}
} // namespace

CRTPPacket* ReorderBuffer::Push(CRTPPacket* packet)
{
    const uint16_t seq = packet->GetSeq();
    const uint32_t ts = packet->GetTimestamp();
    for (CRTPPacket* held : m_packets)
        if (held->GetSeq() == seq)
            return nullptr; // a duplicate of a held packet
    CRTPPacket* out = nullptr;
    if (m_packets.size() >= kDepth) {
        out = m_packets.front();
        m_packets.pop_front();
    }
    packet->addRef();
    if (m_packets.empty()) {
        m_packets.push_back(packet);
    } else {
        // From the newest back: after the first packet that is older by sequence or by time stamp.
        bool placed = false;
        for (auto it = m_packets.end(); it != std::next(m_packets.begin());) {
            --it;
            if (SeqBefore((*it)->GetSeq(), seq) || TsBefore((*it)->GetTimestamp(), ts)) {
                m_packets.insert(std::next(it), packet);
                placed = true;
                break;
            }
        }
        if (!placed) {
            if (SeqBefore(m_packets.front()->GetSeq(), seq))
                m_packets.insert(std::next(m_packets.begin()), packet);
            else
                m_packets.push_front(packet);
        }
    }
    if (!out)
        return nullptr;
    // What leaves must follow what left before: later copies and stragglers are dropped, gaps counted.
    const uint16_t outSeq = out->GetSeq();
    if (m_haveLast && !SeqBefore(m_lastSeq, outSeq)) {
        out->release();
        return nullptr;
    }
    if (m_haveLast)
        m_lost += static_cast<uint16_t>(outSeq - m_lastSeq) - 1;
    m_lastSeq = outSeq;
    m_haveLast = true;
    return out;
}

CRTPPacket* ReorderBuffer::TakeFront()
{
    if (m_packets.empty())
        return nullptr;
    CRTPPacket* p = m_packets.front();
    m_packets.pop_front();
    return p;
}

void ReorderBuffer::Drop()
{
    for (CRTPPacket* p : m_packets)
        p->release();
    m_packets.clear();
}

int RealSession::onRTPData(int, const unsigned char* data, int length, CRTPPacket* packet)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    if (m_pauseState != PAUSE_CLOSED) {
        if (!m_firstData)
            NoteFirstDataLocked(data, length);
        else if (length == 0 && m_listener)
            m_listener->OnMediaSessEvent(MEDIA_EVENT_EMPTY_PAYLOAD, this);
        if (m_transportKind != 0 || !packet) {
            DeliverLocked(data, length);
        } else if (CRTPPacket* out = m_reorder.Push(packet)) {
            int n = 0;
            const unsigned char* payload = out->GetPayload(&n);
            DeliverLocked(payload, n);
            out->release();
        }
    }
    QBX_TRACE("sdk", "RealSession::onRTPData : sessionId[%d],nLen[%d]", m_sessionId, length);
    return 0;
}

uint64_t RealSession::LostPackets()
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    return m_reorder.Lost();
}

int RealSession::onRTPDisconnect(int)
{
    m_reorder.Drop();
    return 0;
}

int RealSession::onMulticastData(int unitId, const unsigned char* data, int length)
{
    return MediaSession::onRTPData(unitId, data, length, nullptr);
}

int PlaybackSession::onRTPData(int, const unsigned char* data, int length, CRTPPacket* packet)
{
    QBX_TRACE("sdk", "PlaybackSession::OnRtpData:%d", length);
    std::lock_guard<qbx::DMutex> g(m_mutex);
    if (m_pauseState == PAUSE_CLOSED)
        return 0;
    if (!m_firstData)
        NoteFirstDataLocked(data, length);
    if (m_directDelivery != 0 || !packet) {
        DeliverLocked(data, length);
    } else if (CRTPPacket* out = m_reorder.Push(packet)) {
        int n = 0;
        const unsigned char* payload = out->GetPayload(&n);
        DeliverLocked(payload, n);
        out->release();
    }
    return 0;
}

void PlaybackSession::DeliverHeld()
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    while (CRTPPacket* p = m_reorder.TakeFront()) {
        int n = 0;
        const unsigned char* payload = p->GetPayload(&n);
        if (m_pauseState != PAUSE_CLOSED)
            DeliverLocked(payload, n);
        p->release();
    }
}

int PlaybackSession::onRTPDisconnect(int)
{
    m_reorder.Drop();
    return 0;
}

TalkSession::TalkSession(int sessionId) : MediaSession(sessionId, MEDIA_KIND_TALK)
{
    Start();
}

TalkSession::~TalkSession()
{
    if (m_relayModule)
        m_relayModule->DrainRelayQueue(SessionId());
    Stop();
    std::lock_guard<qbx::DMutex> g(m_relayMutex);
    for (CRTPPacket* p : m_relayList)
        p->release();
    m_relayList.clear();
}

void TalkSession::SetRelay(ITalkRelay* module, bool relayToAll, bool relayRestricted)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    m_relay = true;
    m_relayModule = module;
    m_relayToAll = relayToAll;
    m_relayRestricted = relayRestricted;
}

size_t TalkSession::RelayListSize()
{
    std::lock_guard<qbx::DMutex> g(m_relayMutex);
    return m_relayList.size();
}

int TalkSession::onRTPData(int, const unsigned char* data, int length, CRTPPacket* packet)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    if (m_pauseState != PAUSE_RUNNING)
        return 0;
    NoteFirstDataLocked(data, length);
    if (m_startBuffering && m_buffered < kStartBytes) {
        for (int i = 0; data && i < length && m_buffered < kStartBufferSize; ++i)
            m_startBuffer[m_buffered++] = data[i];
        return 0;
    }
    if (nAudioType == 0) {
        unsigned char* bytes = m_startBuffering ? m_startBuffer : const_cast<unsigned char*>(data);
        int n = m_startBuffering ? m_buffered : length;
        for (int i = 0; bytes && i < n; ++i)
            bytes[i] = static_cast<unsigned char>(bytes[i] + 128);
    }
    if (!m_relay) {
        if (m_startBuffering) {
            DeliverLocked(m_startBuffer, m_buffered);
            m_startBuffering = false;
            m_buffered = 0;
        } else {
            DeliverLocked(data, length);
        }
        return 0;
    }
    if (packet && m_relayModule && (m_relayToAll || !m_relayRestricted)) {
        packet->addRef();
        {
            std::lock_guard<qbx::DMutex> r(m_relayMutex);
            m_relayList.push_back(packet);
        }
        m_relayModule->PushRelayPacket(SessionId(), packet);
        m_relayModule->PostRelayNotify(SessionId());
    }
    return 0;
}

int TalkSession::RunOnce()
{
    CRTPPacket* packet = nullptr;
    {
        std::lock_guard<qbx::DMutex> g(m_relayMutex);
        if (!m_relayList.empty()) {
            packet = m_relayList.front();
            m_relayList.pop_front();
        }
    }
    if (!packet) {
        AX_Sleep(10);
        return 0;
    }
    bool toAll = false, restricted = false;
    ITalkRelay* module = nullptr;
    {
        std::lock_guard<qbx::DMutex> g(m_mutex);
        toAll = m_relayToAll;
        restricted = m_relayRestricted;
        module = m_relay ? m_relayModule : nullptr;
    }
    if (module)
        module->RelayToOthers(packet, toAll, SessionId(), restricted);
    packet->release();
    return 0;
}

int CallSession::onRTPData(int, const unsigned char* data, int length, CRTPPacket*)
{
    // A packet too short for its call header carries no audio.
    if (!data || length < kHeaderSize)
        return 0;
    std::lock_guard<qbx::DMutex> g(m_mutex);
    DeliverLocked(data + kHeaderSize, length - kHeaderSize);
    return 0;
}

void CallSession::FillHeader(unsigned char* header, uint32_t id)
{
    std::memset(header, 0, kHeaderSize);
    header[0] = 0xFF;
    header[1] = 0x01;
    header[8] = 128;
    for (int i = 0; i < 4; ++i)
        header[12 + i] = static_cast<unsigned char>(id >> (8 * i));
}

} // namespace Pavo
