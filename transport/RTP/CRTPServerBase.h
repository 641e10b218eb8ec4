#pragma once
// Drives up to 1024 UDP RTP sessions from one thread around one epoll wait
// (no select, so socket numbers above 1023 work). Each pass performs, for
// every session, the paced send, the receive of every readable socket and
// the RTCP report that the session's own Process would perform.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "transport/AX_API/CNewMutex.h"

class CRTPSession;
class ITPObject;

class CRTPServerBase {
public:
    static const int kMaxSessions = 1024;
    // After a pass that read RTP datagrams the next look at the sockets comes
    // this long later (within the time-out), so that a busy stream is read in
    // batches instead of one datagram per wake. A datagram arriving in that
    // time waits at most this long more; a live frame is 40 ms apart.
    static const int kGatherWaitUs = 50;

    explicit CRTPServerBase(CNewMutex* mutex = nullptr);
    virtual ~CRTPServerBase();
    CRTPServerBase(const CRTPServerBase&) = delete;
    CRTPServerBase& operator=(const CRTPServerBase&) = delete;

    // Slot index, or -1 when the table is full.
    virtual int AddSession(CRTPSession* session);
    virtual int RemoveSession(int index);
    virtual int Rebuild();
    // Waits at most the time-out for a readable socket (after a pass that read
    // RTP datagrams, kGatherWaitUs, then looks without waiting); 1 when idle, 0 when work was done.
    virtual int Process();
    virtual int SetTimeout(int seconds, int microseconds);

    int SessionCount() const { return m_count; }
    int HighestIndex() const { return m_highest; }

private:
    struct Watch {
        int slot;
        int which; // 0 RTP client, 1 RTCP server, 2 RTCP client, 3 RTP server
    };

    int m_timeoutSec = 0;
    int m_timeoutUsec = 0;
    CRTPSession* m_sessions[kMaxSessions] = {};
    CNewMutex* m_mutex;
    int m_count = 0;
    int m_highest = 0;
    bool m_gather = false; // the last pass read RTP datagrams
    int m_epoll;
    std::unordered_map<int, Watch> m_watched; // socket -> owner
    std::vector<int> m_ready;                 // per slot: bit set of readable sockets
};
