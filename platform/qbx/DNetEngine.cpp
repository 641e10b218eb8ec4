#include "qbx/DNetEngine.h"
#include "qbx/DNetAddr.h"
#include "qbx/DPrintLog.h"
#include "qbx/DTime.h"

#include <asio.hpp>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qbx {

void DSocketHandler::OnConnect(int, int, const char*, int, int) {}
void DSocketHandler::OnRecv(int, const char*, int, const char*, int) {}
void DSocketHandler::OnClose(int, int) {}

namespace {

using Strand = asio::strand<asio::io_context::executor_type>;

// Longest a local close waits for queued bytes to leave and the peer to end.
constexpr std::chrono::milliseconds kCloseLinger(2000);

struct Sock {
    Sock(asio::io_context& ctx, int sid, DSocketHandler* h)
        : id(sid), handler(h), socket(ctx), strand(asio::make_strand(ctx)), lingerTimer(ctx)
    {
        handler->addref();
    }
    ~Sock() { handler->release(); }

    const int id;
    DSocketHandler* const handler;
    asio::ip::tcp::socket socket;
    Strand strand;
    std::atomic<bool> closed{false}; // no callback starts once set

    // On the strand only.
    asio::steady_timer lingerTimer;
    bool lingering = false; // closed locally, flushing what is queued
    bool reading = false;   // a read is outstanding
    bool peerEnded = false; // the peer's end of stream was read
    bool shut = false;      // our end of stream was sent
    bool finished = false;  // the descriptor is closed

    std::mutex mutex; // the fields below
    enum State { Created, Connecting, Connected } state = Created;
    size_t sendBufSize = 1024 * 1024;
    std::string queued;
    std::string inflight;
    bool writing = false;
    std::string peerIp;
    int peerPort = 0;
    int localPort = 0;

    char readBuf[16384];
};

using SockPtr = std::shared_ptr<Sock>;

} // namespace

struct DNetEngine::Impl {
    mutable std::mutex mutex; // sockets, lingering, lastId, started
    std::map<int, SockPtr> sockets;
    std::map<Sock*, SockPtr> lingering; // closed locally, still flushing
    int lastId = 0;
    int maxSockets = 0;
    bool started = false;
    std::unique_ptr<asio::io_context> ctx;
    std::unique_ptr<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::vector<std::thread> threads;

    SockPtr find(int sid)
    {
        std::lock_guard<std::mutex> l(mutex);
        auto it = sockets.find(sid);
        return it == sockets.end() ? SockPtr() : it->second;
    }

    SockPtr take(int sid)
    {
        std::lock_guard<std::mutex> l(mutex);
        auto it = sockets.find(sid);
        if (it == sockets.end())
            return SockPtr();
        SockPtr s = it->second;
        sockets.erase(it);
        return s;
    }

    // Runs on the socket's strand: close the descriptor now; reset (for a
    // close that gives up on a flush) leaves nothing queued in the kernel.
    void finish(const SockPtr& s, bool reset = false)
    {
        if (s->finished)
            return;
        s->finished = true;
        s->lingerTimer.cancel();
        {
            std::lock_guard<std::mutex> l(s->mutex); // against a connect assigning the socket
            asio::error_code ec;
            if (reset)
                s->socket.set_option(asio::socket_base::linger(true, 0), ec);
            s->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
            s->socket.close(ec);
        }
        if (s->lingering) {
            std::lock_guard<std::mutex> l(mutex);
            lingering.erase(s.get());
        }
    }

    void closeHard(const SockPtr& s, bool reset)
    {
        asio::post(s->strand, [this, s, reset] { finish(s, reset); });
    }

    // Runs on the socket's strand, after CloseSocket: send what is queued,
    // end our stream, drop what the peer still sends until it ends its own,
    // then close. The linger bounds it all; the handler is not called.
    void beginClose(const SockPtr& s)
    {
        bool restart = false;
        {
            std::lock_guard<std::mutex> l(s->mutex);
            if (s->state != Sock::Connected || !s->socket.is_open()) {
                s->finished = true; // connecting: the connect sees closed and gives up
                return;
            }
            if (!s->writing && !s->queued.empty())
                s->writing = restart = true;
        }
        {
            std::lock_guard<std::mutex> l(mutex);
            if (!started) { // the engine is stopping: no flush
                finish(s, true);
                return;
            }
            lingering[s.get()] = s;
        }
        s->lingering = true;
        s->lingerTimer.expires_after(kCloseLinger);
        s->lingerTimer.async_wait(asio::bind_executor(s->strand, [this, s](const asio::error_code& ec) {
            if (ec || s->finished)
                return;
            size_t unsent;
            {
                std::lock_guard<std::mutex> l(s->mutex);
                unsent = s->queued.size() + s->inflight.size();
            }
            QBX_INFO("qbx", "socket %d closed after the linger, %zu bytes unsent", s->id, unsent);
            finish(s, true);
        }));
        if (!s->reading && !s->peerEnded)
            startRead(s);
        if (restart) {
            writeNext(s);
        } else {
            bool idle;
            {
                std::lock_guard<std::mutex> l(s->mutex);
                idle = !s->writing;
            }
            if (idle)
                endStream(s);
        }
    }

    // Runs on the strand of a lingering socket whose queue is sent.
    void endStream(const SockPtr& s)
    {
        if (s->finished)
            return;
        s->shut = true;
        asio::error_code ec;
        s->socket.shutdown(asio::ip::tcp::socket::shutdown_send, ec);
        if (ec || s->peerEnded)
            finish(s);
    }

    // Runs on the socket's strand.
    void lost(const SockPtr& s, const asio::error_code& ec)
    {
        if (s->closed.exchange(true))
            return; // closed locally or reported already
        take(s->id);
        s->finished = true;
        int error = ec == asio::error::eof ? 0 : ec.value(); // system errors are errno values
        asio::error_code ignored;
        s->socket.close(ignored);
        QBX_TRACE("qbx", "socket %d closed by peer (%d)", s->id, error);
        s->handler->OnClose(s->id, error);
    }

    void startRead(const SockPtr& s)
    {
        s->reading = true;
        s->socket.async_read_some(
            asio::buffer(s->readBuf), asio::bind_executor(s->strand, [this, s](const asio::error_code& ec, size_t n) {
                s->reading = false;
                if (s->closed) {
                    if (!s->lingering || s->finished)
                        return;
                    if (!ec) {
                        startRead(s); // dropped: unread bytes would make the close a reset
                    } else if (ec == asio::error::eof) {
                        s->peerEnded = true;
                        if (s->shut)
                            finish(s);
                    } else {
                        finish(s);
                    }
                    return;
                }
                if (ec) {
                    lost(s, ec);
                    return;
                }
                s->handler->OnRecv(s->id, s->readBuf, static_cast<int>(n), s->peerIp.c_str(), s->peerPort);
                if (!s->closed)
                    startRead(s);
            }));
    }

    // Runs on the socket's strand.
    void writeNext(const SockPtr& s)
    {
        bool flushed = false, write = false;
        {
            std::lock_guard<std::mutex> l(s->mutex);
            bool stopped = s->finished || (s->closed && !s->lingering);
            if (stopped || s->queued.empty()) {
                s->writing = false;
                flushed = !stopped && s->lingering;
            } else {
                s->inflight.swap(s->queued);
                s->queued.clear();
                write = true;
            }
        }
        if (flushed)
            endStream(s);
        if (!write)
            return;
        asio::async_write(s->socket, asio::buffer(s->inflight),
                          asio::bind_executor(s->strand, [this, s](const asio::error_code& ec, size_t) {
                              {
                                  std::lock_guard<std::mutex> l(s->mutex);
                                  s->inflight.clear();
                              }
                              if (ec) {
                                  if (!s->closed)
                                      lost(s, ec);
                                  else if (s->lingering)
                                      finish(s);
                                  return;
                              }
                              writeNext(s);
                          }));
    }
};

DNetEngine::DNetEngine() : d(new Impl) {}

DNetEngine::~DNetEngine()
{
    StopEngine();
    delete d;
}

int DNetEngine::StartEngine(int type, int maxSockets, int threads)
{
    if (type <= 0 || maxSockets < 0) {
        QBX_ERROR("qbx", "StartEngine: bad arguments (type %d, max sockets %d)", type, maxSockets);
        return QBX_NET_ERR_ARG;
    }
    std::lock_guard<std::mutex> l(d->mutex);
    if (d->started) {
        QBX_ERROR("qbx", "StartEngine: started already");
        return QBX_NET_ERR_STATE;
    }
    if (threads < 1)
        threads = 1;
    d->maxSockets = maxSockets;
    d->ctx.reset(new asio::io_context(threads));
    d->work.reset(new asio::executor_work_guard<asio::io_context::executor_type>(d->ctx->get_executor()));
    try {
        for (int i = 0; i < threads; ++i)
            d->threads.emplace_back([ctx = d->ctx.get()] {
                pthread_setname_np(pthread_self(), "netEngine");
                for (;;) {
                    try {
                        ctx->run();
                        return;
                    } catch (const std::exception& e) {
                        QBX_ERROR("qbx", "socket callback threw: %s", e.what());
                    } catch (...) {
                        QBX_ERROR("qbx", "socket callback threw");
                    }
                }
            });
    } catch (const std::exception& e) {
        QBX_ERROR("qbx", "StartEngine: cannot start threads: %s", e.what());
        d->work.reset();
        for (auto& t : d->threads)
            t.join();
        d->threads.clear();
        d->ctx.reset();
        return QBX_NET_ERR_STATE;
    }
    d->started = true;
    QBX_INFO("qbx", "network engine started (type %d, max sockets %d, %d threads)", type, maxSockets, threads);
    return QBX_NET_OK;
}

void DNetEngine::StopEngine()
{
    std::vector<SockPtr> sockets, flushing;
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> l(d->mutex);
        if (!d->started)
            return;
        for (const std::thread& t : d->threads)
            if (t.get_id() == std::this_thread::get_id()) {
                // Its own thread cannot wait for itself to leave the engine.
                QBX_ERROR("qbx", "StopEngine from a socket callback refused");
                return;
            }
        d->started = false;
        for (auto& kv : d->sockets)
            sockets.push_back(kv.second);
        for (auto& kv : d->lingering)
            flushing.push_back(kv.second);
        d->sockets.clear();
        d->lingering.clear();
        threads.swap(d->threads);
    }
    for (const SockPtr& s : sockets) {
        s->closed = true;
        d->closeHard(s, false);
    }
    for (const SockPtr& s : flushing) // closes still flushing give up
        d->closeHard(s, true);
    sockets.clear();
    flushing.clear();
    d->work.reset(); // run() returns once the closes and aborted operations are done
    for (auto& t : threads)
        t.join();
    d->ctx.reset();
}

bool DNetEngine::IsStarted() const
{
    std::lock_guard<std::mutex> l(d->mutex);
    return d->started;
}

int DNetEngine::CreateSocket(DSocketHandler* handler)
{
    if (!handler) {
        QBX_ERROR("qbx", "CreateSocket: null handler");
        return QBX_NET_ERR_ARG;
    }
    std::lock_guard<std::mutex> l(d->mutex);
    if (!d->started) {
        QBX_ERROR("qbx", "CreateSocket: engine not started");
        return QBX_NET_ERR_NOT_STARTED;
    }
    if (d->maxSockets > 0 && static_cast<int>(d->sockets.size()) >= d->maxSockets) {
        QBX_ERROR("qbx", "CreateSocket: %d sockets open, limit reached", d->maxSockets);
        return QBX_NET_ERR_LIMIT;
    }
    int id = d->lastId;
    do {
        id = id >= INT_MAX ? 1 : id + 1;
    } while (d->sockets.count(id));
    d->lastId = id;
    d->sockets[id] = std::make_shared<Sock>(*d->ctx, id, handler);
    return id;
}

int DNetEngine::SetSendBufSize(int sid, int bytes)
{
    SockPtr s = d->find(sid);
    if (!s || bytes <= 0) {
        QBX_ERROR("qbx", "SetSendBufSize: %s (socket %d, %d bytes)", s ? "bad size" : "unknown socket", sid, bytes);
        return QBX_NET_ERR_ARG;
    }
    std::lock_guard<std::mutex> l(s->mutex);
    s->sendBufSize = static_cast<size_t>(bytes);
    return QBX_NET_OK;
}

int DNetEngine::StartTcpClient(int sid, const char* ip, int port, int timeoutMs)
{
    SockPtr s = d->find(sid);
    if (!s || !ip || timeoutMs < 0) {
        QBX_ERROR("qbx", "StartTcpClient: %s (socket %d)", s ? "bad arguments" : "unknown socket", sid);
        return QBX_NET_ERR_ARG;
    }
    {
        std::lock_guard<std::mutex> l(s->mutex);
        if (s->state != Sock::Created) {
            QBX_ERROR("qbx", "StartTcpClient: socket %d is connected or connecting", sid);
            return QBX_NET_ERR_STATE;
        }
        s->state = Sock::Connecting;
    }
    auto fail = [&](int code) {
        std::lock_guard<std::mutex> l(s->mutex);
        s->state = Sock::Created;
        return code;
    };
    sockaddr_storage addr;
    socklen_t len = 0;
    if (netaddr::Resolve(ip, port, addr, len) != 0) {
        QBX_ERROR("qbx", "StartTcpClient: bad address %s:%d", ip, port);
        return fail(QBX_NET_ERR_ADDRESS);
    }
    int fd = -1;
    int r = netaddr::StartConnect(addr, len, fd);
    if (r < 0)
        return fail(QBX_NET_ERR_CONNECT);
    if (r == 1) {
        int64_t deadline = DTime::GetTick64() + timeoutMs;
        for (;;) {
            int64_t left = deadline - DTime::GetTick64();
            if (left <= 0) {
                close(fd);
                return fail(QBX_NET_ERR_TIMEOUT);
            }
            pollfd p{fd, POLLOUT, 0};
            int n = poll(&p, 1, static_cast<int>(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n == 0)
                continue;
            if (n < 0 || netaddr::ConnectResult(fd) != 0) {
                close(fd);
                return fail(QBX_NET_ERR_CONNECT);
            }
            break;
        }
    }
    sockaddr_storage local;
    socklen_t localLen = sizeof local;
    char localIp[64];
    int localPort = 0;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) == 0)
        netaddr::Describe(local, localIp, sizeof localIp, localPort);
    char peerIp[64];
    int peerPort = 0;
    netaddr::Describe(addr, peerIp, sizeof peerIp, peerPort);

    {
        std::lock_guard<std::mutex> l(s->mutex);
        if (s->closed) { // closed while connecting
            close(fd);
            return QBX_NET_ERR_STATE;
        }
        asio::error_code ec;
        s->socket.assign(addr.ss_family == AF_INET6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), fd, ec);
        if (ec) {
            close(fd);
            s->state = Sock::Created;
            return QBX_NET_ERR_CONNECT;
        }
        s->socket.set_option(asio::ip::tcp::no_delay(true), ec);
        s->state = Sock::Connected;
        s->peerIp = peerIp;
        s->peerPort = peerPort;
        s->localPort = localPort;
    }
    Impl* impl = d;
    asio::post(s->strand, [impl, s] {
        if (s->closed)
            return;
        s->handler->OnConnect(s->id, 0, s->peerIp.c_str(), s->peerPort, s->localPort);
        if (!s->closed)
            impl->startRead(s);
    });
    return QBX_NET_OK;
}

int DNetEngine::Send(int sid, const void* data, int len)
{
    if (!data || len <= 0) {
        QBX_ERROR("qbx", "Send: bad arguments (socket %d, %d bytes)", sid, len);
        return QBX_NET_ERR_ARG;
    }
    SockPtr s = d->find(sid);
    if (!s) {
        QBX_ERROR("qbx", "Send: unknown socket %d", sid);
        return QBX_NET_ERR_ARG;
    }
    bool kick = false;
    {
        std::lock_guard<std::mutex> l(s->mutex);
        if (s->state != Sock::Connected || s->closed)
            return QBX_NET_ERR_STATE;
        size_t pending = s->queued.size() + s->inflight.size();
        if (pending > 0 && pending + static_cast<size_t>(len) > s->sendBufSize)
            return QBX_NET_SENDBUF_FULL;
        s->queued.append(static_cast<const char*>(data), static_cast<size_t>(len));
        if (!s->writing) {
            s->writing = true;
            kick = true;
        }
    }
    if (kick) {
        Impl* impl = d;
        asio::post(s->strand, [impl, s] { impl->writeNext(s); });
    }
    return QBX_NET_OK;
}

int DNetEngine::CloseSocket(int sid)
{
    SockPtr s = d->take(sid);
    if (!s) {
        QBX_ERROR("qbx", "CloseSocket: unknown socket %d", sid);
        return QBX_NET_ERR_ARG;
    }
    s->closed = true;
    Impl* impl = d;
    asio::post(s->strand, [impl, s] { impl->beginClose(s); });
    return QBX_NET_OK;
}

int DNetEngine::SocketCount() const
{
    std::lock_guard<std::mutex> l(d->mutex);
    return static_cast<int>(d->sockets.size());
}

} // namespace qbx
