#pragma once
// A checkpoint picture stream of the picture server: the pictures arrive as
// RTP over the platform's TCP framing and go to the caller's callback; a
// lost connection is told to the listener (event 2). The transport has no
// thread of its own: the module's RTP receive server drives it.
#include <atomic>
#include <cstdint>

#include "sdk/Module/MediaSession.h"

class CRTPServerBase;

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
    // Registers the connected transport with the receive server when it is of
    // the server's kind; the slot index, or -1 (not served, or the table is full).
    int Serve(CRTPServerBase* server);
    // No callback follows; the transport is out of the server (waiting for the
    // server's pass in progress), so the session may go.
    void Close(CRTPServerBase* server);

    std::atomic<int> m_state{STATE_REQUESTED};
    uint32_t m_serverSession = 0;
};

} // namespace Pavo
