#pragma once
// Drives up to 1024 RTP sessions from one thread around one wait. With the
// TCP flag off it serves UDP sessions (kind 0) around one epoll wait (no
// select, so socket numbers above 1023 work): each pass performs, for every
// session, the paced send, the receive of every readable socket and the RTCP
// report that the session's own Process would perform. With the flag on it
// serves sessions of the platform's TCP framing (kind 1): one wait over the
// read and write sets of all their socket objects, a batch send per session
// and each object's ProcessFdSets.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "transport/AX_API/CNewMutex.h"
#include "transport/AX_API/TPFdSet.h"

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
    // After a gather the sockets that gave datagrams are read again without a
    // poll; every socket is polled at least this often all the same.
    static const int kPollAtLeastEveryUs = 1000;

    explicit CRTPServerBase(CNewMutex* mutex = nullptr, bool tcp = false);
    virtual ~CRTPServerBase();
    CRTPServerBase(const CRTPServerBase&) = delete;
    CRTPServerBase& operator=(const CRTPServerBase&) = delete;

    // Slot index, or -1 when the table is full.
    virtual int AddSession(CRTPSession* session);
    virtual int RemoveSession(int index);
    virtual int Rebuild();
    // Waits at most the time-out for a readable socket (after a pass that read
    // RTP datagrams, kGatherWaitUs, then reads those sockets again, polling all
    // without waiting when kPollAtLeastEveryUs has passed); 1 when idle, 0 when work was done.
    virtual int Process();
    virtual int SetTimeout(int seconds, int microseconds);
    // Does nothing.
    virtual int OnHook(int, int) { return 0; }

    int SessionCount() const { return m_count; }
    int HighestIndex() const { return m_highest; }
    bool IsTcp() const { return m_tcp; }

private:
    struct Watch {
        int slot;
        int which; // 0 RTP client, 1 RTCP server, 2 RTCP client, 3 RTP server
    };

    int RebuildTcp();
    int ProcessTcp();

    int m_timeoutSec = 0;
    int m_timeoutUsec = 0;
    CRTPSession* m_sessions[kMaxSessions] = {};
    CNewMutex* m_mutex;
    int m_count = 0;
    int m_highest = 0;
    bool m_gather = false;    // the last pass read RTP datagrams
    int64_t m_polledAtUs = 0; // the last epoll wait, steady clock
    int m_epoll;
    std::unordered_map<int, Watch> m_watched; // socket -> owner
    std::vector<int> m_ready;                 // per slot: bit set of readable sockets
    std::vector<int> m_gathered;              // per slot: RTP sockets the last pass read datagrams from
    // TCP mode: the sets of every session's socket objects and their highest socket.
    TPFdSet m_readSet;
    TPFdSet m_writeSet;
    int m_maxSocket = 0;
    bool m_tcp;
};
