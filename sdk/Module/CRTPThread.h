#pragma once
// The thread of one RTP receive server: Process over and over. The UDP
// server waits in its poll; an empty one, and a TCP one (whose connections
// are always writable), sleep 5 ms after an idle pass.
#include "transport/AX_API/ThreadBase.h"

class CRTPServerBase;

namespace Pavo {

class CRTPThread : public ThreadBase {
public:
    static const int kIdleSleepMs = 5;

    explicit CRTPThread(CRTPServerBase* server) : m_server(server) {}
    int RunOnce() override;

private:
    CRTPServerBase* m_server;
};

} // namespace Pavo
