#include "ui/RealMonitor/QNKBDataComThread.h"

#include <chrono>
#include <cstring>

#include "qbx/DPrintLog.h"
#include "ui/RealMonitor/QNKBCommunicate.h"
#include "ui/RealMonitor/QNKBSerialPort.h"

namespace Wyn {

namespace {
const int kLongPauseMs = 500;
const int kShortPauseMs = 100;
} // namespace

QNKBDataComThread::QNKBDataComThread(QObject* parent) : QThread(parent), m_owner(qobject_cast<QNKBCommunicate*>(parent))
{
}

QNKBDataComThread::~QNKBDataComThread()
{
    std::unique_lock<std::mutex> lock(m_handleLock);
    CloseLocked();
}

void QNKBDataComThread::SetCOMPort(int port)
{
    {
        std::lock_guard<std::mutex> lock(m_portLock);
        m_requestedPort = port;
    }
    QBX_INFO("NKB", "QNKBDataComThread: change port: [%d]", port);
}

void QNKBDataComThread::ClosePort()
{
    std::unique_lock<std::mutex> lock(m_handleLock);
    CloseLocked();
    m_handle = kHandleClosed;
}

void QNKBDataComThread::CloseLocked()
{
    if (m_handle >= 0)
        QNKBSerialPort::Close(m_handle);
    m_handle = kHandleNone;
    m_fill = 0;
}

void QNKBDataComThread::Wake()
{
    std::lock_guard<std::mutex> lock(m_waitLock);
    m_wake.notify_all();
}

bool QNKBDataComThread::ConfigurePort(int fd)
{
    std::unique_lock<std::mutex> lock(m_handleLock);
    return fd >= 0 && fd == m_handle && QNKBSerialPort::Configure(fd);
}

bool QNKBDataComThread::IsChecksumValid(const unsigned char* frame)
{
    unsigned sum = 0;
    for (int i = 0; i < kFrameSize - 1; ++i)
        sum += frame[i];
    return (sum & 0xFF) == frame[kFrameSize - 1];
}

bool QNKBDataComThread::IsContinuousCommand(unsigned char command)
{
    return (command >= 0x22 && command <= 0x27) || (command >= 0x41 && command <= 0x4A);
}

bool QNKBDataComThread::Stopping() const
{
    return !m_owner || m_owner->IsStopping();
}

bool QNKBDataComThread::Pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_waitLock);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return Stopping(); });
    return !Stopping();
}

void QNKBDataComThread::run()
{
    if (!m_owner)
        return;
    while (!Stopping()) {
        int requested;
        {
            std::lock_guard<std::mutex> lock(m_portLock);
            requested = m_requestedPort;
        }
        if (requested != m_currentPort) {
            std::unique_lock<std::mutex> lock(m_handleLock);
            if (m_handle >= 0 && !QNKBSerialPort::Close(m_handle)) {
                lock.unlock();
                if (!Pause(kLongPauseMs))
                    break;
                continue;
            }
            m_handle = kHandleNone;
            m_fill = 0;
            m_currentPort = requested;
        }
        if (m_currentPort < 1) {
            if (!Pause(kLongPauseMs))
                break;
            continue;
        }
        bool closed;
        {
            std::unique_lock<std::mutex> lock(m_handleLock);
            if (m_handle >= 0)
                ReadPass();
            else
                OpenPass();
            closed = m_handle < 0;
        }
        if (!Pause(closed ? kLongPauseMs : kShortPauseMs))
            break;
    }
}

// Called under the handle lock with an open port.
void QNKBDataComThread::ReadPass()
{
    unsigned char buffer[kFrameSize] = {};
    const int n = QNKBSerialPort::Read(m_handle, buffer, kFrameSize);
    QBX_TRACE("NKB", "QNKBDataComThread: ReadFile result: [%d], nRetBufSize: [%d]", n >= 0 ? 1 : 0, n > 0 ? n : 0);
    if (n <= 0) {
        if (++m_failedPasses >= kMaxFailedPasses) {
            CloseLocked();
            m_handle = kHandleClosed;
            emit sgnOpenNKBFailed();
        }
        return;
    }
    if (Assemble(buffer, n)) {
        m_failedPasses = 0;
    } else if (++m_failedPasses >= kMaxFailedPasses) {
        CloseLocked();
        m_handle = kHandleClosed;
    }
}

// Called under the handle lock without an open port.
void QNKBDataComThread::OpenPass()
{
    const int fd = QNKBSerialPort::Open(m_currentPort);
    if (fd < 0) {
        m_handle = kHandleClosed;
        emit sgnOpenNKBFailed();
        return;
    }
    m_handle = fd;
    m_fill = 0;
    emit sgnOpenNKBSuccess(fd);
    m_failedPasses = 0;
    QBX_INFO("NKB", "QNKBDataComThread: Open NKB success, Port: [%d]", m_currentPort);
}

bool QNKBDataComThread::Assemble(const unsigned char* data, int n)
{
    bool completed = false;
    for (int i = 0; i < n; ++i) {
        if (m_fill == 0 && data[i] != kStartByte)
            continue;
        m_frame[m_fill++] = data[i];
        if (m_fill < kFrameSize)
            continue;
        if (IsChecksumValid(m_frame)) {
            AcceptFrame();
            m_fill = 0;
            completed = true;
            continue;
        }
        // Not a frame: start again at the next start byte inside it.
        int k = 1;
        while (k < kFrameSize && m_frame[k] != kStartByte)
            ++k;
        m_fill = short(kFrameSize - k);
        memmove(m_frame, m_frame + k, size_t(m_fill));
    }
    return completed;
}

void QNKBDataComThread::AcceptFrame()
{
    const unsigned char command = m_frame[2];
    const unsigned char state = m_frame[3];
    if (command == m_lastCommand && state == m_lastKeyState && state == 1 && IsContinuousCommand(command))
        return;
    m_lastCommand = command;
    m_lastKeyState = state;
    emit sgnReadFileSuccess(QByteArray(reinterpret_cast<const char*>(m_frame), kFrameSize));
}

} // namespace Wyn
