#pragma once
// One UDP socket bound to a multicast group and port; its datagrams reach
// the listener as they came, from MulticastServerbase::Process.
#include <atomic>
#include <cstdint>

#include "qbx/DMutex.h"
#include "transport/AX_API/ITPListener.h"
#include "transport/AX_API/TPUDPServer.h"

namespace Pavo {

class IMulticastSessionListener {
public:
    virtual ~IMulticastSessionListener() = default;
    virtual int onMulticastData(int id, const unsigned char* data, int length) = 0;
};

class MulticastSession : public ITPListener {
public:
    static const int kBufferSize = 5120;

    explicit MulticastSession(int id);
    ~MulticastSession() override;
    MulticastSession(const MulticastSession&) = delete;
    MulticastSession& operator=(const MulticastSession&) = delete;

    // Binds (and joins) the group; the bind result, -1 for no address or port.
    int Listen(const char* group, int port);
    int SetNoTimeout();
    void SetListener(IMulticastSessionListener* listener);
    void SetBufferSizes(int receive, int send);
    // The bound socket's descriptor, or -1.
    int Socket();
    // One received datagram: to the listener, -1 without one.
    int OnDatagram(const unsigned char* data, int length);
    // A received datagram larger than kBufferSize: counted, the first logged.
    void DropOversized(long length);
    int OversizedDropped() const { return m_oversized.load(std::memory_order_relaxed); }

    int OnData(int, int, const char*, int) override { return 0; }
    int OnClose(int, int) override { return 0; }
    int onConnect(int, int, const char*, int) override { return 0; }
    int OnSendDone(int, int, int, int) override { return 0; }
    int OnQueueSize(int, int, int, int) override { return 0; }
    int OnTimer(int, int) override { return 0; }

private:
    TPUDPServer* m_socket = nullptr;
    qbx::DMutex m_mutex;
    int m_id;
    char m_group[46] = {};
    int m_port = 0;
    IMulticastSessionListener* m_listener = nullptr;
    int m_selectSec = 1;
    int m_selectUsec = 0;
    int m_recvBufSize = 32768;
    int m_sendBufSize = 32768;
    std::atomic<int> m_oversized{0};
};

} // namespace Pavo
