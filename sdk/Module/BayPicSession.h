#pragma once
// A checkpoint picture stream of the picture server: the pictures arrive as
// RTP over the platform's TCP framing and go to the caller's callback; a
// lost connection is told to the listener (event 2).
#include <atomic>
#include <cstdint>

#include "sdk/Module/MediaSession.h"

namespace Pavo {

class BayPicSession : public MediaSession {
public:
    enum State { STATE_REQUESTED = 1, STATE_RECEIVING = 3 };

    explicit BayPicSession(int sessionId) : MediaSession(sessionId, MEDIA_KIND_PICTURE) {}
    const char* GetObjInfo() const override { return "BayPicSession"; }

    int onRTPDisconnect(int unitId) override;
    // Car information (payload type 13) goes to the callback as stream type
    // 0, picture chunks (26) as 1, or 2 when the marker closes the picture;
    // packets of other types are not passed on.
    int onRTPData(int unitId, const unsigned char* data, int length, CRTPPacket* packet) override;
    static int PayloadKind(int payloadType, bool marker);
    // Stops the transport's thread; no callback follows.
    void Close();

    std::atomic<int> m_state{STATE_REQUESTED};
    uint32_t m_serverSession = 0;
};

} // namespace Pavo
