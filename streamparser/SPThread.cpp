#include "streamparser/SPThread.h"

#include <system_error>

bool CSPThread::Start()
{
    try {
        m_thread = std::thread([this] { Run(); });
        m_started = m_running = true;
    } catch (const std::system_error&) {
        m_started = m_running = false;
    }
    return m_started;
}

void CSPThread::Join()
{
    m_running = false;
    if (m_started && m_thread.joinable()) {
        m_thread.join();
        m_started = false;
    }
}
