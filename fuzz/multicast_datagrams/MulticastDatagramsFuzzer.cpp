// The input is a run of datagrams, each a 2-byte little-endian length and
// that many bytes (lengths past the input take the rest; a length byte pair
// with its top bit set makes a datagram of that many copies of the next
// byte, so datagrams larger than the receive buffer come too). They are sent
// on loopback to a live session's multicast session, which the multicast
// server polls. Oracle: the session's data callback gets every datagram of
// at most 5120 bytes, whole, RTP header included, in order, and nothing
// else; each larger one is counted as dropped; the first data is told once.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qbx/DPrintLog.h"
#include "sdk/Module/IMediaSessListener.h"
#include "sdk/Module/MediaSession.h"
#include "sdk/Module/MulticastServerbase.h"
#include "sdk/Module/MulticastSession.h"

namespace {

void Fail(const char* what)
{
    fprintf(stderr, "multicast_datagrams: %s\n", what);
    abort();
}

struct Received {
    std::vector<std::string> datagrams;
    int sessionId = -1;
};

void OnData(int32_t sessionId, int32_t, const char*, int32_t, const unsigned char* data, int32_t length, void* user)
{
    Received* r = static_cast<Received*>(user);
    if (sessionId != r->sessionId || length < 0 || (length > 0 && !data))
        Fail("data of no sane session or size");
    r->datagrams.emplace_back(reinterpret_cast<const char*>(data), size_t(length));
}

struct Events : Pavo::IMediaSessListener {
    int first = 0;
    int OnMediaSessEvent(int event, Pavo::MediaSession*) override
    {
        if (event == Pavo::MEDIA_EVENT_FIRST_DATA)
            ++first;
        return 0;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        return true;
    }();
    (void)quiet;
    if (size > 64 << 10)
        return 0;
    std::vector<std::string> datagrams;
    for (size_t at = 0; at + 2 <= size && datagrams.size() < 64;) {
        const unsigned n = unsigned(data[at]) | unsigned(data[at + 1]) << 8;
        at += 2;
        if (n & 0x8000) {
            const size_t length = n & 0x7FFF;
            datagrams.emplace_back(length, at < size ? char(data[at]) : '\0');
            at += 1;
            continue;
        }
        const size_t length = n < size - at ? n : size - at;
        datagrams.emplace_back(reinterpret_cast<const char*>(data + at), length);
        at += length;
    }

    // A free port on loopback: the session binds it as its group address.
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    if (bind(probe, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(probe, reinterpret_cast<sockaddr*>(&a), &length) != 0) {
        close(probe);
        return 0;
    }
    close(probe);
    const int port = ntohs(a.sin_port);

    Received received;
    Events events;
    Pavo::RealSession* session = new Pavo::RealSession(7);
    received.sessionId = session->SessionId();
    session->SetDataCallback(&OnData, &received);
    session->SetListener(&events);
    session->Unit()->CreateMulticastSession();
    Pavo::MulticastSession* multicast = session->Unit()->Multicast();
    if (multicast->Listen("127.0.0.1", port) < 0) {
        session->release();
        return 0;
    }
    Pavo::MulticastServerbase server;
    // On loopback a datagram waits in the socket once sendto returns: what
    // was sent is taken without waiting, and only what is missing is waited for.
    server.SetTimeout(0, 0);
    const int slot = server.Add(multicast);
    if (slot < 0)
        Fail("no slot for the session");

    const int sender = socket(AF_INET, SOCK_DGRAM, 0);
    std::vector<std::string> expected;
    int oversized = 0, sent = 0;
    for (const std::string& d : datagrams) {
        if (sendto(sender, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a) != ssize_t(d.size()))
            continue;
        ++sent;
        if (d.size() > size_t(Pavo::MulticastSession::kBufferSize))
            ++oversized;
        else if (!d.empty()) // an empty one reaches nobody: the receive loop takes it as the end of what waits
            expected.push_back(d);
        // Small batches: the socket's buffer never overflows on loopback.
        if (sent % 8 == 0)
            while (server.Process() == 0) {
            }
    }
    server.SetTimeout(0, 2000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((received.datagrams.size() < expected.size() || multicast->OversizedDropped() < oversized) &&
           std::chrono::steady_clock::now() < deadline)
        server.Process();
    // Anything more would have come by now.
    server.SetTimeout(0, 0);
    while (server.Process() == 0) {
    }
    close(sender);

    if (received.datagrams != expected)
        Fail("datagrams lost, changed, reordered or made up");
    if (multicast->OversizedDropped() != oversized)
        Fail("oversized datagrams not counted");
    if (events.first != (expected.empty() ? 0 : 1))
        Fail("first data not told once");
    server.Remove(slot);
    session->SetDataCallback(nullptr, nullptr);
    session->release();
    return 0;
}
