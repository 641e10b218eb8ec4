#include "sdk/Module/MulticastSession.h"

#include <mutex>

#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

namespace Pavo {

MulticastSession::MulticastSession(int id) : m_id(id) {}

MulticastSession::~MulticastSession()
{
    if (m_oversized > 0)
        QBX_INFO("sdk", "[PXK] multicast session %d: %d datagrams over %d bytes were dropped", m_id, m_oversized.load(),
                 kBufferSize);
    std::lock_guard<qbx::DMutex> g(m_mutex);
    delete m_socket;
    m_socket = nullptr;
    m_listener = nullptr;
}

int MulticastSession::Listen(const char* group, int port)
{
    if (!group || !*group || port <= 0)
        return -1;
    std::lock_guard<qbx::DMutex> g(m_mutex);
    qbx::DStr::strcpy_x(m_group, sizeof m_group, group);
    m_port = port;
    delete m_socket;
    m_socket = new TPUDPServer(this, 0);
    m_socket->SetBufferSize(m_recvBufSize, 2);
    m_socket->SetBufferSize(m_sendBufSize, 1);
    m_socket->SetTimeout(m_selectSec, m_selectUsec);
    return m_socket->Listen(group, port, 1);
}

int MulticastSession::SetNoTimeout()
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    m_selectSec = m_selectUsec = 0;
    if (m_socket)
        m_socket->SetTimeout(0, 0);
    return 0;
}

void MulticastSession::SetListener(IMulticastSessionListener* listener)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    m_listener = listener;
}

void MulticastSession::SetBufferSizes(int receive, int send)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    m_recvBufSize = receive;
    m_sendBufSize = send;
}

int MulticastSession::Socket()
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    return m_socket ? m_socket->GetSocket() : -1;
}

void MulticastSession::DropOversized(long length)
{
    if (m_oversized.fetch_add(1, std::memory_order_relaxed) == 0)
        QBX_INFO("sdk",
                 "[PXK] multicast session %d: datagram of %ld bytes dropped, larger than %d bytes; further ones "
                 "are counted",
                 m_id, length, kBufferSize);
}

int MulticastSession::OnDatagram(const unsigned char* data, int length)
{
    std::lock_guard<qbx::DMutex> g(m_mutex);
    return m_listener ? m_listener->onMulticastData(m_id, data, length) : -1;
}

} // namespace Pavo
