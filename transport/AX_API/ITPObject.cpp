#include "transport/AX_API/ITPObject.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "transport/AX_API/AX_Time.h"

namespace {
std::atomic<int> g_globalId{0};
const int kIdWrap = 2147418112;
} // namespace

ITPObject::ITPObject(ITPListener* owner, int objectId, CNewMutex* lock)
    : m_owner(owner), m_lock(lock ? lock : new CNullMutex), m_objectId(objectId), m_recvBuf(new char[65536])
{
    m_lock->addRef();
}

ITPObject::~ITPObject()
{
    if (m_ownBuf)
        delete[] m_recvBuf;
    DropQueue();
    m_timers.clear();
    m_lock->release();
}

int ITPObject::ClosePeer(int)
{
    return TP_NOT_SUPPORTED;
}
int ITPObject::Listen(const char*, int, int)
{
    return TP_NOT_SUPPORTED;
}
int ITPObject::ConnectFrom(const char*, int, const char*, int)
{
    return TP_NOT_SUPPORTED;
}
int ITPObject::Connect(const char*, int)
{
    return TP_NOT_SUPPORTED;
}
int ITPObject::Close()
{
    return 0;
}

int ITPObject::Send(int peerId, const char* data, int length)
{
    CNewMutexGuard g(m_lock);
    if (m_maxQueued > 0 && static_cast<int>(m_queue.size()) >= m_maxQueued)
        return TP_ERROR;
    return QueueRow(peerId, data, length);
}

int ITPObject::QueueRow(int peerId, const char* data, int length)
{
    if (!data || length < 0)
        return TP_ERROR;
    DataRow* r = GetDataRow();
    r->addRef();
    r->partlySent = 0;
    r->peerId = peerId;
    r->data = data;
    r->remaining = length;
    r->socket = m_socket;
    r->sendId = NextSendId();
    m_queue.push_back(r);
    return r->sendId;
}

int ITPObject::FillFdSets(int* maxSocket, TPFdSet* read, TPFdSet* write)
{
    if (m_socket < 0)
        return 0;
    if (read)
        read->Add(m_socket);
    if (write)
        write->Add(m_socket);
    if (maxSocket && *maxSocket < m_socket)
        *maxSocket = m_socket;
    return 0;
}

void ITPObject::TakeReady(int* readyCount, const TPFdSet* read, const TPFdSet* write, bool& readable,
                          bool& writable) const
{
    readable = writable = false;
    if (m_socket < 0 || !readyCount || *readyCount <= 0)
        return;
    if (read && read->Has(m_socket)) {
        --*readyCount;
        readable = true;
    }
    if (*readyCount > 0 && write && write->Has(m_socket)) {
        --*readyCount;
        writable = true;
    }
}

int ITPObject::ProcessFdSets(int* readyCount, TPFdSet* read, TPFdSet* write, int*)
{
    bool readable, writable;
    TakeReady(readyCount, read, write, readable, writable);
    return 0;
}

bool ITPObject::SendFrontDatagram()
{
    DataRow* r = m_queue.front();
    if (SendNow(r->peerId, r->data, r->remaining) != r->remaining)
        return false;
    m_queue.pop_front();
    if (m_owner)
        m_owner->OnSendDone(m_objectId, r->peerId, r->sendId, 0);
    r->release();
    return true;
}

int ITPObject::ClearSendQueue()
{
    CNewMutexGuard g(m_lock);
    DropQueue();
    return 0;
}

void ITPObject::DropQueue()
{
    while (!m_queue.empty()) {
        DataRow* r = m_queue.front();
        m_queue.pop_front();
        r->release();
    }
}

int ITPObject::QueuedRows()
{
    CNewMutexGuard g(m_lock);
    return static_cast<int>(m_queue.size());
}

ITPObject::Queue* ITPObject::GetSendQueue(int)
{
    return &m_queue;
}

DataRow* ITPObject::GetDataRow()
{
    return m_rowPool.Get();
}

ITPObject* ITPObject::SetListener(ITPListener* owner)
{
    m_owner = owner;
    return this;
}

int ITPObject::SetPoolLimit(int count)
{
    m_rowPool.SetLimit(count);
    return 0;
}

int ITPObject::SetBufferSize(int size, int kind)
{
    CNewMutexGuard g(m_lock);
    if (size < 0)
        return TP_BAD_BUFFER;
    if (kind == 1)
        m_sendBufSize = size;
    else if (kind == 2)
        m_recvBufSize = size;
    else
        return TP_ERROR;
    return 0;
}

int ITPObject::GetBufferSize(int kind) const
{
    return kind == 1 ? m_sendBufSize : kind == 2 ? m_recvBufSize : TP_ERROR;
}

int ITPObject::SetTimeout(int seconds, int microseconds)
{
    CNewMutexGuard g(m_lock);
    if (seconds < 0 || microseconds < 0)
        return TP_ERROR;
    m_timeoutSec = seconds;
    m_timeoutUsec = microseconds;
    return 0;
}

int ITPObject::SetReceiveLength(int length)
{
    CNewMutexGuard g(m_lock);
    if (length < 1 || length > 1048575)
        return TP_ERROR;
    char* b = new (std::nothrow) char[length];
    if (!b)
        return TP_BAD_BUFFER;
    if (m_ownBuf)
        delete[] m_recvBuf;
    m_recvBuf = b;
    m_recvLen = length;
    m_ownBuf = true;
    m_recvWritten = 0;
    return 0;
}

int ITPObject::UseExternalBuffer(char* buffer, int length)
{
    CNewMutexGuard g(m_lock);
    if (m_ownBuf)
        delete[] m_recvBuf;
    m_recvBuf = buffer;
    m_recvLen = length;
    m_ownBuf = false;
    m_recvWritten = 0;
    return 0;
}

void ITPObject::ReleaseReceivedPages(int length)
{
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    m_recvWritten = std::max(m_recvWritten, std::min(length, m_recvLen));
    // A full buffer: more is waiting, and the next receive writes the pages again.
    if (!m_ownBuf || length >= m_recvLen || m_recvWritten <= int(page))
        return;
    // The first page stays for the next small arrival; a page the buffer
    // shares with other blocks at its end is left alone.
    const uintptr_t start = reinterpret_cast<uintptr_t>(m_recvBuf);
    const uintptr_t from = (start + page) & ~(page - 1);
    const uintptr_t used = (start + uintptr_t(m_recvWritten) + page - 1) & ~(page - 1);
    const uintptr_t to = std::min(used, (start + uintptr_t(m_recvLen)) & ~(page - 1));
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    m_recvWritten = 0;
}

int ITPObject::SetNoDelay()
{
    m_noDelay = 1;
    return 0;
}

int ITPObject::SetQueueReportThreshold(int rows)
{
    CNewMutexGuard g(m_lock);
    if (rows >= 0)
        m_reportThreshold = rows;
    return 0;
}

int ITPObject::SetMaxQueued(int count)
{
    m_maxQueued = count;
    return 0;
}

int ITPObject::NextGlobalId()
{
    return ++g_globalId;
}

int ITPObject::NextSendId()
{
    if (++m_sendId >= kIdWrap)
        m_sendId = 1;
    return m_sendId;
}

int ITPObject::NextTimerId()
{
    if (++m_timerId >= kIdWrap)
        m_timerId = 1;
    return m_timerId;
}

int ITPObject::AddTimer(int64_t delayMs, int parameter)
{
    if (delayMs < 0)
        return TP_ERROR;
    CNewMutexGuard g(m_lock);
    int id = NextTimerId();
    m_timers[id] = Timer{delayMs, 0, false, parameter, AX_NowMs(), 0};
    return id;
}

int ITPObject::AddRepeatingTimer(int64_t periodMs, int64_t firstDelayMs, int parameter)
{
    if (periodMs < 0 || firstDelayMs < 0)
        return TP_ERROR;
    CNewMutexGuard g(m_lock);
    int id = NextTimerId();
    m_timers[id] = Timer{firstDelayMs, periodMs, true, parameter, AX_NowMs(), 0};
    return id;
}

int ITPObject::KillTimer(int timerId)
{
    CNewMutexGuard g(m_lock);
    return m_timers.erase(timerId) ? 0 : TP_ERROR;
}

int ITPObject::RunTimers()
{
    if (!m_owner)
        return 0;
    int64_t now = AX_NowMs();
    std::vector<std::pair<int, int>> due;
    {
        CNewMutexGuard g(m_lock);
        if (m_timers.empty())
            return 0;
        for (auto it = m_timers.begin(); it != m_timers.end();) {
            Timer& t = it->second;
            bool isDue = t.lastFired ? now - t.lastFired >= t.period : now - t.created >= t.firstDelay;
            if (!isDue) {
                ++it;
                continue;
            }
            due.emplace_back(it->first, t.parameter);
            if (t.repeating) {
                t.lastFired = now;
                ++it;
            } else {
                it = m_timers.erase(it);
            }
        }
    }
    for (const auto& d : due)
        if (m_owner->OnTimer(d.first, d.second) == 1) {
            CNewMutexGuard g(m_lock);
            m_timers.erase(d.first);
        }
    return 0;
}

void ITPObject::ReportQueueSize()
{
    ReportQueueSize(static_cast<int>(m_queue.size()));
}

void ITPObject::ReportQueueSize(int rows)
{
    int diff = rows - m_lastReported;
    if (m_reportThreshold > 0 && (diff > m_reportThreshold || -diff > m_reportThreshold)) {
        if (m_owner)
            m_owner->OnQueueSize(m_objectId, 0, 0, rows);
        m_lastReported = rows;
    }
}

int ITPObject::CloseSocket()
{
    int r = 0;
    if (m_socket >= 0) {
        r = ::close(m_socket);
        m_socket = -1;
    }
    DropQueue();
    return r;
}

int ITPObject::ConnectFromLocal(const char* localAddress, int localPort, const char* remoteAddress, int remotePort)
{
    CNewMutexGuard g(m_lock);
    if (localPort != 0) {
        if (AX_ResolveLocalAddress(&m_localAddr, &m_localLen, localAddress, localPort, remoteAddress, remotePort) != 0)
            return TP_ERROR;
    }
    return Connect(remoteAddress, remotePort);
}

void ITPObject::TakeDatagram(const sockaddr_storage&, socklen_t, int, bool, int*) {}

bool ITPObject::LockForPoll()
{
    m_lock->Lock();
    if (m_socket >= 0)
        return true;
    m_lock->Unlock();
    RunTimers();
    return false;
}

int ITPObject::PollDatagrams()
{
    if (!LockForPoll())
        return TP_ERROR;
    bool readable, writable;
    int rows = static_cast<int>(m_queue.size());
    int w = WaitSocket(rows > 0, readable, writable);
    int result = w < 0 ? TP_ERROR : w == 0 ? TP_TIMEOUT : 0;
    if (readable) {
        sockaddr_storage from;
        socklen_t fl = sizeof from;
        ssize_t n =
            ::recvfrom(m_socket, m_recvBuf, static_cast<size_t>(m_recvLen), 0, reinterpret_cast<sockaddr*>(&from), &fl);
        if (n > 0)
            TakeDatagram(from, fl, static_cast<int>(n), true, nullptr);
    }
    for (int i = 0; writable && i < rows && !m_queue.empty(); ++i)
        SendFrontDatagram();
    ReportQueueSize();
    m_lock->Unlock();
    RunTimers();
    return result;
}

int ITPObject::ProcessDatagrams(int* readyCount, const TPFdSet* read, int* changed)
{
    CNewMutexGuard g(m_lock);
    int result = 0;
    if (!m_queue.empty() && SendFrontDatagram())
        result = 1;
    bool readable, writable;
    TakeReady(readyCount, read, nullptr, readable, writable);
    if (!readable)
        return result;
    ++result;
    for (;;) {
        sockaddr_storage from;
        socklen_t fl = sizeof from;
        ssize_t n =
            ::recvfrom(m_socket, m_recvBuf, static_cast<size_t>(m_recvLen), 0, reinterpret_cast<sockaddr*>(&from), &fl);
        if (n < 0)
            break;
        TakeDatagram(from, fl, static_cast<int>(n), false, changed);
        if (n == 0)
            break;
    }
    return result;
}

int ITPObject::timeoutMs() const
{
    // Below a millisecond the wait is a plain check.
    return m_timeoutSec * 1000 + m_timeoutUsec / 1000;
}

int ITPObject::WaitSocket(bool wantWrite, bool& readable, bool& writable)
{
    readable = writable = false;
    pollfd p{m_socket, static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0)), 0};
    int n = ::poll(&p, 1, timeoutMs());
    if (n < 0)
        return -1;
    if (n == 0)
        return 0;
    readable = (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    writable = (p.revents & POLLOUT) != 0;
    return 1;
}

namespace {
// Asks for size bytes of socket buffer unless the system already gives more
// (Linux reports twice what was asked; setting a size also ends its TCP
// buffer tuning, so a smaller size is never asked for).
void GrowBuffer(int fd, int option, int size)
{
    if (size <= 0)
        return;
    int now = 0;
    socklen_t length = sizeof now;
    if (getsockopt(fd, SOL_SOCKET, option, &now, &length) == 0 && now >= 2 * size)
        return;
    setsockopt(fd, SOL_SOCKET, option, &size, sizeof size);
}
} // namespace

bool ITPObject::PrepareSocket(int fd, bool nonBlockingRequired)
{
    GrowBuffer(fd, SO_RCVBUF, m_recvBufSize);
    GrowBuffer(fd, SO_SNDBUF, m_sendBufSize);
    int flags = fcntl(fd, F_GETFL, 0);
    bool ok = flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
    return ok || !nonBlockingRequired;
}

int AX_ResolveAddress(sockaddr_storage* out, const char* host, int port, socklen_t* outLength)
{
    if (!out || !host || !outLength)
        return -1;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* res = nullptr;
    const int rc = getaddrinfo(host, nullptr, &hints, &res);
    if (rc != 0) {
        // The resolver's code, unless the system's error says more.
        if (rc != EAI_SYSTEM)
            errno = rc;
        return -1;
    }
    if (!res)
        return -1;
    if (res->ai_addrlen > sizeof(sockaddr_storage)) {
        freeaddrinfo(res);
        return -1;
    }
    memset(out, 0, sizeof *out);
    memcpy(out, res->ai_addr, res->ai_addrlen);
    *outLength = res->ai_addrlen;
    freeaddrinfo(res);
    if (out->ss_family == AF_INET)
        reinterpret_cast<sockaddr_in*>(out)->sin_port = htons(static_cast<uint16_t>(port));
    else if (out->ss_family == AF_INET6)
        reinterpret_cast<sockaddr_in6*>(out)->sin6_port = htons(static_cast<uint16_t>(port));
    return 0;
}

int AX_AddressToText(int* port, const sockaddr* address, socklen_t length, char* text)
{
    if (!address || !text)
        return -1;
    if (getnameinfo(address, length, text, 46, nullptr, 0, NI_NUMERICHOST) != 0)
        return -1;
    if (port) {
        if (address->sa_family == AF_INET)
            *port = ntohs(reinterpret_cast<const sockaddr_in*>(address)->sin_port);
        else if (address->sa_family == AF_INET6)
            *port = ntohs(reinterpret_cast<const sockaddr_in6*>(address)->sin6_port);
    }
    return 0;
}

int AX_CompareAddress(const sockaddr* a, const sockaddr* b)
{
    if (!a || !b || a->sa_family != b->sa_family)
        return -1;
    if (a->sa_family == AF_INET) {
        const sockaddr_in* x = reinterpret_cast<const sockaddr_in*>(a);
        const sockaddr_in* y = reinterpret_cast<const sockaddr_in*>(b);
        return x->sin_port == y->sin_port && x->sin_addr.s_addr == y->sin_addr.s_addr ? 0 : -1;
    }
    if (a->sa_family == AF_INET6) {
        const sockaddr_in6* x = reinterpret_cast<const sockaddr_in6*>(a);
        const sockaddr_in6* y = reinterpret_cast<const sockaddr_in6*>(b);
        return x->sin6_port == y->sin6_port && memcmp(&x->sin6_addr, &y->sin6_addr, 16) == 0 ? 0 : -1;
    }
    return -1;
}

int AX_ResolveLocalAddress(sockaddr_storage* out, socklen_t* outLength, const char* localAddress, int localPort,
                           const char* remoteAddress, int remotePort)
{
    const char* local = localAddress;
    if (!local) {
        sockaddr_storage r;
        socklen_t rl = 0;
        if (AX_ResolveAddress(&r, remoteAddress, remotePort, &rl) != 0)
            return -1;
        local = r.ss_family == AF_INET ? "0.0.0.0" : "::";
    }
    return AX_ResolveAddress(out, local, localPort, outLength) != 0 ? -1 : 0;
}
