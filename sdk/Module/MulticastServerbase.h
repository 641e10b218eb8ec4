#pragma once
// Polls up to 1024 multicast sessions with one wait (poll, so descriptors
// above 1023 work) and drains every ready socket into its session.
#include <vector>

#include "qbx/DMutex.h"
#include "sdk/Module/MulticastSession.h"

namespace Pavo {

class MulticastServerbase {
public:
    static const int kMaxSessions = 1024;

    MulticastServerbase() = default;
    virtual ~MulticastServerbase() = default;
    MulticastServerbase(const MulticastServerbase&) = delete;
    MulticastServerbase& operator=(const MulticastServerbase&) = delete;

    // Slot index, or -1 when every slot is used.
    virtual int Add(MulticastSession* session);
    virtual int Remove(int index);
    // 1 when nothing was received, else 0.
    virtual int Process();
    virtual int SetTimeout(int seconds, int microseconds);
    int Count();

private:
    void Rebuild();

    qbx::DMutex m_mutex;
    int m_timeoutSec = 0;
    int m_timeoutUsec = 0;
    MulticastSession* m_sessions[kMaxSessions] = {};
    int m_count = 0;
    int m_highest = 0;
    std::vector<int> m_fds;   // descriptors to wait on
    std::vector<int> m_slots; // the slot of each descriptor
    unsigned char m_buffer[MulticastSession::kBufferSize];
};

} // namespace Pavo
