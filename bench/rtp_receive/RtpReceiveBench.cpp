// RTP packets per second over loopback UDP: through an RTP session driven by
// the UDP receive server to the listener, against a plain recvmmsg loop on
// the same traffic. A sender thread keeps the socket fed for the whole run.
// cpu_ns_per_packet is the receiving thread's CPU time over the packets it took.
// RawRecv blocks in recvmmsg for every batch; GatherDrain waits in epoll as
// the receive server does, lets a burst gather, drains the socket and reads
// each datagram's RTP header.
// FrameLatency/N/G: from the send of a frame of N datagrams (all at once, or
// G µs apart) to the listener holding its last one, one frame at a time
// through the UDP receive server.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include "transport/RTP/CRTPServerBase.h"
#include "transport/RTP/CRTPSession.h"

namespace {

const int kPayload = 1316; // seven transport-stream packets

sockaddr_in Loopback(int port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<uint16_t>(port));
    return to;
}

// Numbers buf as datagram seq and aims msg at it, bound for to.
void AimDatagram(mmsghdr& msg, iovec& iov, std::vector<uint8_t>& buf, uint16_t seq, sockaddr_in& to)
{
    buf[2] = static_cast<uint8_t>(seq >> 8);
    buf[3] = static_cast<uint8_t>(seq);
    iov = {buf.data(), buf.size()};
    msg = {};
    msg.msg_hdr.msg_iov = &iov;
    msg.msg_hdr.msg_iovlen = 1;
    msg.msg_hdr.msg_name = &to;
    msg.msg_hdr.msg_namelen = sizeof to;
}

// Sends RTP datagrams to the port until stopped.
class Sender {
public:
    explicit Sender(int port) : m_thread([this, port] { Run(port); }) {}
    ~Sender()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void Run(int port)
    {
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in to = Loopback(port);
        std::vector<uint8_t> d(12 + kPayload, 0x47);
        d[0] = 0x80;
        d[1] = 33;
        const int kBatch = 32;
        std::vector<mmsghdr> msgs(kBatch);
        std::vector<iovec> iov(kBatch);
        std::vector<std::vector<uint8_t>> bufs(kBatch, d);
        uint16_t seq = 0;
        while (!m_stop) {
            for (int i = 0; i < kBatch; ++i)
                AimDatagram(msgs[i], iov[i], bufs[i], ++seq, to);
            sendmmsg(fd, msgs.data(), kBatch, 0);
        }
        close(fd);
    }

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

int64_t ThreadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void ReportCpuPerPacket(benchmark::State& state, int64_t cpuStart, uint64_t packets)
{
    state.SetItemsProcessed(static_cast<int64_t>(packets));
    if (packets)
        state.counters["cpu_ns_per_packet"] =
            static_cast<double>(ThreadCpuNs() - cpuStart) / static_cast<double>(packets);
}

int64_t NowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

int FreePort()
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
    close(fd);
    return ntohs(a.sin_port) & ~1;
}

struct Counter : IRTPListener {
    uint64_t packets = 0;
    uint64_t bytes = 0;
    int onRTPPacket(int, int, CRTPPacket* p) override
    {
        ++packets;
        bytes += static_cast<uint64_t>(p->GetPayloadLength());
        return 0;
    }
    int onPeerAddress(int, int, const char*, int) override { return 0; }
};

// An RTP session on a free loopback port, driven by the UDP receive server.
struct UdpReceiver {
    CRTPSession session{1, 2, RTP_TRANSPORT_UDP};
    CRTPServerBase server{new CThreadMutex};
    int port = FreePort();
    bool listening = false;

    explicit UdpReceiver(IRTPListener* listener)
    {
        session.SetRTPListener(listener);
        session.SetReceiveBufferSize(CRTPSession::kBigSocketBuffer);
        listening = session.Listen("127.0.0.1", port) >= 0;
        server.SetTimeout(0, 5000);
        if (listening)
            server.AddSession(&session);
    }
    ~UdpReceiver()
    {
        if (listening)
            server.RemoveSession(0);
    }
};

void BM_RtpReceive_Ours(benchmark::State& state)
{
    Counter counter;
    UdpReceiver receiver(&counter);
    if (!receiver.listening) {
        state.SkipWithError("listen failed");
        return;
    }
    CRTPServerBase& server = receiver.server;
    Sender sender(receiver.port);
    const int64_t cpuStart = ThreadCpuNs();
    for (auto _ : state) {
        uint64_t target = counter.packets + 1000;
        while (counter.packets < target)
            server.Process();
    }
    ReportCpuPerPacket(state, cpuStart, counter.packets);
}
BENCHMARK(BM_RtpReceive_Ours)->UseRealTime();

// Notes when the packet with the marker, a frame's last, arrives.
struct FrameEnd : IRTPListener {
    std::atomic<int64_t> at{0};
    int onRTPPacket(int, int, CRTPPacket* p) override
    {
        if (p->GetMarker())
            at = NowNs();
        return 0;
    }
    int onPeerAddress(int, int, const char*, int) override { return 0; }
};

void BM_RtpReceive_FrameLatency(benchmark::State& state)
{
    const int kFramePackets = static_cast<int>(state.range(0));
    const int64_t gapNs = state.range(1) * 1000;
    FrameEnd frameEnd;
    UdpReceiver udp(&frameEnd);
    if (!udp.listening) {
        state.SkipWithError("listen failed");
        return;
    }
    const int port = udp.port;
    std::atomic<bool> stop{false};
    std::thread receiver([&] {
        while (!stop)
            udp.server.Process();
    });
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to = Loopback(port);
    std::vector<std::vector<uint8_t>> bufs(kFramePackets, std::vector<uint8_t>(12 + kPayload, 0x47));
    std::vector<iovec> iov(kFramePackets);
    std::vector<mmsghdr> msgs(kFramePackets);
    uint16_t seq = 0;
    int64_t sum = 0, longest = 0, frames = 0;
    for (auto _ : state) {
        frameEnd.at = 0;
        for (int i = 0; i < kFramePackets; ++i) {
            bufs[i][0] = 0x80;
            bufs[i][1] = static_cast<uint8_t>(i + 1 == kFramePackets ? 0x80 | 33 : 33);
            AimDatagram(msgs[i], iov[i], bufs[i], ++seq, to);
        }
        const int64_t sent = NowNs();
        if (gapNs == 0) {
            sendmmsg(fd, msgs.data(), kFramePackets, 0);
        } else {
            for (int i = 0; i < kFramePackets; ++i) {
                if (i > 0)
                    for (const int64_t next = NowNs() + gapNs; NowNs() < next;) {
                    }
                sendmmsg(fd, &msgs[i], 1, 0);
            }
        }
        while (frameEnd.at == 0 && NowNs() - sent < 1000000000)
            std::this_thread::yield();
        if (frameEnd.at == 0) {
            state.SkipWithError("frame lost");
            break;
        }
        const int64_t took = frameEnd.at - sent;
        sum += took;
        longest = std::max(longest, took);
        ++frames;
        // The next frame finds the receiver idle, as a camera's frames 40 ms apart do.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    stop = true;
    receiver.join();
    close(fd);
    if (frames) {
        state.counters["latency_us_mean"] = static_cast<double>(sum) / static_cast<double>(frames) / 1000.0;
        state.counters["latency_us_max"] = static_cast<double>(longest) / 1000.0;
    }
}
// A burst as a camera sends a frame, and the worst case of the receive server's
// gather: the last datagram arriving just after the first was read.
BENCHMARK(BM_RtpReceive_FrameLatency)->Args({32, 0})->Args({2, 20})->UseRealTime();

void BM_RtpReceive_RawRecv(benchmark::State& state)
{
    int port = FreePort();
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    int size = CRTPSession::kBigSocketBuffer;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        state.SkipWithError("bind failed");
        return;
    }
    const int kBatch = 64;
    std::vector<std::vector<uint8_t>> bufs(kBatch, std::vector<uint8_t>(CRTPPacket::kBufferSize));
    std::vector<iovec> iov(kBatch);
    std::vector<mmsghdr> msgs(kBatch);
    uint64_t packets = 0, bytes = 0;
    Sender sender(port);
    const int64_t cpuStart = ThreadCpuNs();
    for (auto _ : state) {
        uint64_t target = packets + 1000;
        while (packets < target) {
            for (int i = 0; i < kBatch; ++i) {
                iov[i] = {bufs[i].data(), bufs[i].size()};
                msgs[i] = {};
                msgs[i].msg_hdr.msg_iov = &iov[i];
                msgs[i].msg_hdr.msg_iovlen = 1;
            }
            int n = recvmmsg(fd, msgs.data(), kBatch, 0, nullptr);
            for (int i = 0; i < n; ++i)
                bytes += msgs[i].msg_len;
            if (n > 0)
                packets += static_cast<uint64_t>(n);
        }
    }
    benchmark::DoNotOptimize(bytes);
    ReportCpuPerPacket(state, cpuStart, packets);
    close(fd);
}
BENCHMARK(BM_RtpReceive_RawRecv)->UseRealTime();

// A datagram's RTP header as a receiver reads it: false for one that is no RTP.
struct RtpHeader {
    uint16_t seq = 0;
    uint8_t payloadType = 0;
    bool marker = false;
    int payloadLength = 0;
};

bool ReadRtpHeader(const uint8_t* d, int length, RtpHeader& h)
{
    if (length < 12 || (d[0] >> 6) != 2)
        return false;
    int header = 12 + 4 * (d[0] & 0x0f);
    if (d[0] & 0x10) {
        if (length < header + 4)
            return false;
        header += 4 + 4 * ((d[header + 2] << 8) | d[header + 3]);
    }
    int padding = (d[0] & 0x20) && length > header ? d[length - 1] : 0;
    if (header + padding > length)
        return false;
    h.marker = (d[1] & 0x80) != 0;
    h.payloadType = d[1] & 0x7f;
    h.seq = static_cast<uint16_t>((d[2] << 8) | d[3]);
    h.payloadLength = length - header - padding;
    return true;
}

void BM_RtpReceive_GatherDrain(benchmark::State& state)
{
    int port = FreePort();
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    int size = CRTPSession::kBigSocketBuffer;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in a = Loopback(port);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        state.SkipWithError("bind failed");
        return;
    }
    int ep = epoll_create1(EPOLL_CLOEXEC);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = fd;
    epoll_ctl(ep, EPOLL_CTL_ADD, fd, &ev);
    const int kBatch = 64; // as many as the receive server reads at once
    std::vector<std::vector<uint8_t>> bufs(kBatch, std::vector<uint8_t>(CRTPPacket::kBufferSize));
    std::vector<iovec> iov(kBatch);
    std::vector<mmsghdr> msgs(kBatch);
    std::vector<sockaddr_storage> from(kBatch);
    uint64_t packets = 0, bytes = 0, highestSeq = 0;
    bool gathered = false;
    Sender sender(port);
    const int64_t cpuStart = ThreadCpuNs();
    for (auto _ : state) {
        uint64_t target = packets + 1000;
        while (packets < target) {
            // After a busy read the next burst gathers for the receive server's
            // wait; an idle socket is waited for in epoll.
            int waitMs = 5;
            if (gathered) {
                std::this_thread::sleep_for(std::chrono::microseconds(CRTPServerBase::kGatherWaitUs));
                waitMs = 0;
            }
            epoll_event got[1];
            gathered = false;
            if (epoll_wait(ep, got, 1, waitMs) <= 0)
                continue;
            for (;;) {
                for (int i = 0; i < kBatch; ++i) {
                    iov[i] = {bufs[i].data(), bufs[i].size()};
                    msgs[i] = {};
                    msgs[i].msg_hdr.msg_iov = &iov[i];
                    msgs[i].msg_hdr.msg_iovlen = 1;
                    msgs[i].msg_hdr.msg_name = &from[i];
                    msgs[i].msg_hdr.msg_namelen = sizeof from[i];
                }
                const int n = recvmmsg(fd, msgs.data(), static_cast<unsigned>(kBatch), MSG_TRUNC | MSG_DONTWAIT,
                                       nullptr);
                if (n <= 0)
                    break;
                gathered = true;
                for (int i = 0; i < n; ++i) {
                    RtpHeader h;
                    const int length = static_cast<int>(msgs[i].msg_len);
                    if (length > CRTPPacket::kBufferSize || !ReadRtpHeader(bufs[i].data(), length, h))
                        continue;
                    highestSeq = std::max<uint64_t>(highestSeq, h.seq);
                    bytes += static_cast<uint64_t>(h.payloadLength);
                    ++packets;
                }
                if (n < kBatch)
                    break;
            }
        }
    }
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(highestSeq);
    ReportCpuPerPacket(state, cpuStart, packets);
    close(ep);
    close(fd);
}
BENCHMARK(BM_RtpReceive_GatherDrain)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
