#pragma once
// The SDK's record of one media stream: identity and progress, the caller's
// data callback, and the RTP communication unit that receives it. Live and
// playback sessions over UDP deliver through a reordering buffer.
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "qbx/DMutex.h"
#include "qbx/DRefObj.h"
#include "sdk/Module/CRTPCommUnit.h"
#include "sdk/Module/IMediaSessListener.h"
#include "sdk/Module/IRTPCommListener.h"
#include "sdk/Src/PavoRecordsBase.h"
#include "transport/AX_API/ThreadBase.h"

namespace Pavo {

enum MediaStep {
    MEDIA_STEP_NONE = 0,
    MEDIA_STEP_REQTOCMS = 1,
    MEDIA_STEP_SETUP_SENT = 2,
    MEDIA_STEP_SETUP_DONE = 3,
    MEDIA_STEP_PLAYING = 4
};
enum MediaKind {
    MEDIA_KIND_REAL = 1,
    MEDIA_KIND_PLAYBACK = 2,
    MEDIA_KIND_TALK = 3,
    MEDIA_KIND_PICTURE = 4,
    MEDIA_KIND_CALL = 5
};
enum PauseState { PAUSE_RUNNING = 0, PAUSE_PAUSED = 1, PAUSE_CLOSED = 2 };

class MediaSession : public IRTPCommListener, public qbx::DRefObj {
public:
    MediaSession(int sessionId, int kind);

    const char* GetObjInfo() const override { return "MediaSession"; }

    void SetDataCallback(fPavoMediaDataCallBack callback, void* user);
    void SetPauseState(int state);
    int GetPauseState();
    void SetListener(IMediaSessListener* listener) { m_listener = listener; }

    int onRTPData(int unitId, const unsigned char* data, int length, CRTPPacket* packet) override;
    int onRTPDisconnect(int) override { return 0; }
    int onMulticastData(int, const unsigned char*, int) override { return 0; }

    int SessionId() const { return m_sessionId; }
    int Kind() const { return m_kind; }
    CRTPCommUnit* Unit() const { return m_unit.get(); }

    int m_mediaType = 0;
    int m_mediaStep = MEDIA_STEP_NONE;
    std::string m_cameraId;
    int rtspMdlId = 0;
    int sessionForCMS = 0;
    std::string m_url;
    uint32_t m_token = 0;
    std::string m_rtspSession;
    bool hasSuffix = false;
    std::string m_suffix;

protected:
    ~MediaSession() override;
    // Direct delivery, under the session's mutex (held by the caller).
    void DeliverLocked(const unsigned char* data, int length);
    // First non-empty payload: the listener's event 0, once.
    void NoteFirstDataLocked(const unsigned char* data, int length);

    fPavoMediaDataCallBack m_callback = nullptr;
    void* m_user = nullptr;
    qbx::DMutex m_mutex;
    int m_pauseState = PAUSE_RUNNING;
    int m_kind;
    int m_sessionId;
    bool m_firstData = false;
    IMediaSessListener* m_listener = nullptr;
    std::unique_ptr<CRTPCommUnit> m_unit;
};

// Packets of a UDP stream held back and handed out in sequence order.
class ReorderBuffer {
public:
    static const size_t kDepth = 200;
    ~ReorderBuffer() { Drop(); }
    // Takes its own reference of the packet; returns the packet that leaves
    // (oldest, once kDepth are held) with its reference, or null.
    CRTPPacket* Push(CRTPPacket* packet);
    void Drop();
    // The oldest held packet with its reference, or null when none is held.
    CRTPPacket* TakeFront();
    size_t Size() const { return m_packets.size(); }
    // Sequence numbers that never left (gaps between packets handed out).
    uint64_t Lost() const { return m_lost; }

private:
    std::list<CRTPPacket*> m_packets;
    bool m_haveLast = false;
    uint16_t m_lastSeq = 0;
    uint64_t m_lost = 0;
};

class RealSession : public MediaSession {
public:
    explicit RealSession(int sessionId) : MediaSession(sessionId, MEDIA_KIND_REAL) { m_mediaType = 1; }

    int onRTPData(int unitId, const unsigned char* data, int length, CRTPPacket* packet) override;
    int onRTPDisconnect(int unitId) override;
    int onMulticastData(int unitId, const unsigned char* data, int length) override;

    bool m_redirect = false;
    int m_streamType = 1;
    int m_transportKind = 1;
    int m_multicast = 0;
    uint64_t LostPackets();

private:
    ReorderBuffer m_reorder;
};

class PlaybackSession : public MediaSession {
public:
    explicit PlaybackSession(int sessionId) : MediaSession(sessionId, MEDIA_KIND_PLAYBACK) {}

    int onRTPData(int unitId, const unsigned char* data, int length, CRTPPacket* packet) override;
    int onRTPDisconnect(int unitId) override;
    // The stream's data is over: what the reordering buffer still holds is delivered, in order.
    void DeliverHeld();

    int m_byTime = 0;
    int m_playMode = 1; // 1 playback, 2 download
    int64_t m_startTime = 0;
    int64_t m_endTime = 0;
    int m_directDelivery = 1; // 0: through the reordering buffer
    bool m_reverse = false;
    int m_transportKind = 2;

private:
    ReorderBuffer m_reorder;
};

// What a relay talk needs of the module that keeps the talks.
class ITalkRelay {
public:
    virtual ~ITalkRelay() = default;
    // Each takes its own reference of the packet.
    virtual void PushRelayPacket(int sessionId, CRTPPacket* packet) = 0;
    virtual void PostRelayNotify(int sessionId) = 0;
    virtual void RelayToOthers(CRTPPacket* packet, bool relayToAll, int sourceId, bool relayRestricted) = 0;
    virtual void DrainRelayQueue(int sessionId) = 0;
};

// Two-way audio with a device or channel. The first 1200 bytes or more are
// held back and delivered together; a relay talk passes what it receives
// on to the other talks through its own thread instead of the callback.
class TalkSession : public MediaSession, public ThreadBase {
public:
    static const int kStartBytes = 1200;
    static const int kStartBufferSize = 3000;

    explicit TalkSession(int sessionId);

    int onRTPData(int unitId, const unsigned char* data, int length, CRTPPacket* packet) override;
    int RunOnce() override;

    void SetRelay(ITalkRelay* module, bool relayToAll, bool relayRestricted);
    bool IsRelay() const { return m_relay; }
    bool RelayToAll() const { return m_relayToAll; }
    bool RelayRestricted() const { return m_relayRestricted; }
    size_t RelayListSize();

    int nAudioType = 1;
    int m_talkType = 1;
    int nBitsPerSam = 0;
    int nSamPerSec = 0;
    int m_transportKind = 2;

protected:
    ~TalkSession() override;

private:
    bool m_startBuffering = true;
    int m_buffered = 0;
    unsigned char m_startBuffer[kStartBufferSize];
    bool m_relay = false;
    ITalkRelay* m_relayModule = nullptr;
    bool m_relayToAll = false;
    bool m_relayRestricted = false;
    qbx::DMutex m_relayMutex;
    std::list<CRTPPacket*> m_relayList;
};

// One intercom call: plain UDP RTP, no RTSP. Received packets carry a
// 16-byte call header in front of the audio.
class CallSession : public MediaSession {
public:
    static const int kHeaderSize = 16;
    enum CallState { CALL_TALKING = 2, CALL_SECOND_TYPE = 3, CALL_ENDED_BY_PEER = 4 };

    CallSession(int sessionId, int kind) : MediaSession(sessionId, kind) {}
    int onRTPData(int unitId, const unsigned char* data, int length, CRTPPacket* packet) override;

    // The 16-byte header: 0xFF 0x01, six zero bytes, 128 and the id, little-endian.
    static void FillHeader(unsigned char* header, uint32_t id);

    int callValues[4] = {};
    int extraValue = 0;
    std::string audioId;     // decimal, written into every audio packet
    std::string keepAliveId; // decimal, written into every keep-alive record
    std::string groupId;
    int callType = 0;
    std::atomic<int> callState{0};
};

} // namespace Pavo
