// The socket objects on loopback: the TCP server with its peers, one wait
// over several objects (FillFdSets, AX_Select, ProcessFdSets), the UDP
// server's senders, and the base's timers and settings.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/resource.h>
#include <netinet/in.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "transport/AX_API/TPFdSet.h"
#include "transport/AX_API/TPTCPClient.h"
#include "transport/AX_API/TPTCPServer.h"
#include "transport/AX_API/TPUDPClient.h"
#include "transport/AX_API/TPUDPServer.h"

namespace {

// Every callback as a line of text; onConnect answers `refuse`.
class Owner : public ITPListener {
public:
    std::vector<std::string> calls;
    std::string data;
    std::vector<int> peers;
    int refuse = 0;
    int timerAnswer = 0;
    int sendDoneAnswer = 0;
    std::function<void(int)> onClose;

    int OnData(int objectId, int peerId, const char* bytes, int length) override
    {
        data.append(bytes, static_cast<size_t>(length));
        calls.push_back("data " + std::to_string(objectId) + " " + std::to_string(peerId) + " " +
                        std::to_string(length));
        return 0;
    }
    int OnClose(int objectId, int peerId) override
    {
        calls.push_back("close " + std::to_string(objectId) + " " + std::to_string(peerId));
        if (onClose)
            onClose(peerId);
        return 0;
    }
    int onConnect(int, int peerId, const char* address, int) override
    {
        calls.push_back(std::string("connect ") + address);
        if (!refuse)
            peers.push_back(peerId);
        return refuse;
    }
    int OnSendDone(int, int peerId, int sendId, int count) override
    {
        calls.push_back("sent " + std::to_string(peerId) + " " + std::to_string(sendId) + " " + std::to_string(count));
        return sendDoneAnswer;
    }
    int OnQueueSize(int, int, int, int rows) override
    {
        calls.push_back("queue " + std::to_string(rows));
        return 0;
    }
    int OnTimer(int timerId, int parameter) override
    {
        calls.push_back("timer " + std::to_string(timerId) + " " + std::to_string(parameter));
        return timerAnswer;
    }
    int Count(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c.rfind(prefix, 0) == 0;
        return n;
    }
};

// Polls until the predicate holds (10 s at most).
template <class Pred>
bool PollUntil(std::initializer_list<ITPObject*> objects, Pred done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        for (ITPObject* o : objects)
            o->Poll();
    }
    return true;
}

int BoundPort(int socket)
{
    sockaddr_storage a;
    socklen_t l = sizeof a;
    getsockname(socket, reinterpret_cast<sockaddr*>(&a), &l);
    int port = 0;
    char text[46];
    AX_AddressToText(&port, reinterpret_cast<sockaddr*>(&a), l, text);
    return port;
}

TEST(TcpServer, PeersTalkBothWaysAndAClosedPeerIsToldOnce)
{
    Owner server, client1, client2;
    TPTCPServer listener(&server);
    listener.SetTimeout(0, 20000);
    ASSERT_GE(listener.Listen("127.0.0.1", 0, 1), 0);
    const int port = BoundPort(listener.GetSocket());
    TPTCPClient a(&client1, 100), b(&client2, 100);
    a.SetTimeout(2, 0);
    b.SetTimeout(2, 0);
    ASSERT_GE(a.Connect("127.0.0.1", port), 0);
    ASSERT_GE(b.Connect("127.0.0.1", port), 0);
    ASSERT_TRUE(PollUntil({&listener}, [&] { return server.peers.size() == 2; }));
    EXPECT_EQ(2, server.Count("connect 127.0.0.1"));
    EXPECT_NE(server.peers[0], server.peers[1]);

    const char hello[] = "hello";
    ASSERT_GT(a.Send(0, hello, 5), 0);
    ASSERT_TRUE(PollUntil({&a, &listener}, [&] { return server.data == "hello"; }));
    const char answer[] = "world!";
    const int id = listener.Send(server.peers[0], answer, 6);
    ASSERT_GT(id, 0);
    EXPECT_EQ(TP_UNKNOWN_PEER, listener.Send(987654, answer, 6));
    ASSERT_TRUE(PollUntil({&listener, &a}, [&] { return client1.data == "world!"; }));
    EXPECT_EQ(1, server.Count("sent " + std::to_string(server.peers[0]) + " " + std::to_string(id) + " 0"));

    // b goes away: one OnClose for its peer, closed at the next Poll.
    b.Close();
    ASSERT_TRUE(PollUntil({&listener}, [&] { return server.Count("close") == 1; }));
    EXPECT_EQ("close 102 " + std::to_string(server.peers[1]), server.calls.back());
    listener.Poll();
    EXPECT_EQ(1, listener.PeerCount());
    EXPECT_EQ(1, server.Count("close"));

    // A peer closed from the owner (any thread) goes at the start of the next Poll.
    EXPECT_EQ(0, listener.ClosePeer(server.peers[0]));
    listener.Poll();
    EXPECT_EQ(0, listener.PeerCount());
    ASSERT_TRUE(PollUntil({&a}, [&] { return client1.Count("close") == 1; }));
}

TEST(TcpServer, RefusedPeersAndQueueLimits)
{
    Owner server, client;
    server.refuse = 1;
    TPTCPServer listener(&server, 7);
    listener.SetTimeout(0, 20000);
    ASSERT_GE(listener.Listen(nullptr, 0, 0), 0);
    TPTCPClient c(&client, 100);
    c.SetTimeout(2, 0);
    ASSERT_GE(c.Connect("127.0.0.1", BoundPort(listener.GetSocket())), 0);
    ASSERT_TRUE(PollUntil({&listener}, [&] { return server.Count("connect") == 1; }));
    EXPECT_EQ(0, listener.PeerCount());
    ASSERT_TRUE(PollUntil({&c}, [&] { return client.Count("close") == 1; }));

    // With a limit of two rows the third Send is refused while two wait.
    TPTCPClient idle(&client, 100);
    idle.SetMaxQueued(2);
    const char x[] = "x";
    EXPECT_GT(idle.Send(0, x, 1), 0);
    EXPECT_GT(idle.Send(0, x, 1), 0);
    EXPECT_EQ(TP_ERROR, idle.Send(0, x, 1));
    EXPECT_EQ(TP_ERROR, idle.Poll()); // closed: timers only
}

// The rows waiting to go out: the object's own queue, or on a TCP server the
// queue of one peer (none for an unknown peer or before its first row).
TEST(SendQueue, EachKindGivesTheRowsWaitingToGoOut)
{
    Owner server, client;
    TPTCPServer listener(&server);
    listener.SetTimeout(0, 20000);
    ASSERT_GE(listener.Listen("127.0.0.1", 0, 1), 0);
    TPTCPClient c(&client, 100);
    c.SetTimeout(2, 0);
    ASSERT_GE(c.Connect("127.0.0.1", BoundPort(listener.GetSocket())), 0);
    ASSERT_TRUE(PollUntil({&listener}, [&] { return server.peers.size() == 1; }));
    const int peer = server.peers[0];
    EXPECT_EQ(nullptr, listener.GetSendQueue(peer));
    EXPECT_EQ(nullptr, listener.GetSendQueue(peer + 1));

    const char row[] = "abc";
    const int sendId = listener.Send(peer, row, 3);
    ASSERT_GT(sendId, 0);
    ITPObject::Queue* queue = listener.GetSendQueue(peer);
    ASSERT_NE(nullptr, queue);
    ASSERT_EQ(1u, queue->size());
    EXPECT_EQ(row, queue->front()->data);
    EXPECT_EQ(3, queue->front()->remaining);
    EXPECT_EQ(peer, queue->front()->peerId);
    EXPECT_EQ(sendId, queue->front()->sendId);
    EXPECT_EQ(1, listener.PeerQueuedRows(peer));
    EXPECT_EQ(-1, listener.PeerQueuedRows(peer + 1));
    ASSERT_TRUE(PollUntil({&listener, &c}, [&] { return client.data == "abc"; }));
    EXPECT_EQ(0, listener.PeerQueuedRows(peer));

    // Client and UDP kinds: one queue whatever peer id is asked for.
    TPTCPClient idle(&client, 100);
    TPUDPClient udp(&client, 3);
    for (ITPObject* o : {static_cast<ITPObject*>(&idle), static_cast<ITPObject*>(&udp)}) {
        SCOPED_TRACE(o->ObjectId());
        ASSERT_NE(nullptr, o->GetSendQueue(0));
        EXPECT_TRUE(o->GetSendQueue(0)->empty());
        const int id = o->Send(0, row, 2);
        ASSERT_GT(id, 0);
        EXPECT_EQ(o->GetSendQueue(0), o->GetSendQueue(55));
        ASSERT_EQ(1u, o->GetSendQueue(7)->size());
        EXPECT_EQ(id, o->GetSendQueue(7)->front()->sendId);
        EXPECT_EQ(0, o->ClearSendQueue());
        EXPECT_TRUE(o->GetSendQueue(0)->empty());
    }
}

TEST(TcpServer, WithoutOwnerEveryConnectionIsRefused)
{
    Owner client;
    TPTCPServer listener(nullptr);
    listener.SetTimeout(0, 20000);
    ASSERT_GE(listener.Listen("127.0.0.1", 0, 0), 0);
    TPTCPClient c(&client, 100);
    c.SetTimeout(2, 0);
    ASSERT_GE(c.Connect("127.0.0.1", BoundPort(listener.GetSocket())), 0);
    ASSERT_TRUE(PollUntil({&listener, &c}, [&] { return client.Count("close") == 1; }));
    EXPECT_EQ(0, listener.PeerCount());
}

// One wait over a TCP server, its client and a UDP server.
TEST(FdSets, OneWaitServesSeveralObjects)
{
    Owner tcpOwner, clientOwner, udpOwner;
    TPTCPServer listener(&tcpOwner);
    ASSERT_GE(listener.Listen("127.0.0.1", 0, 0), 0);
    TPUDPServer udp(&udpOwner, 5);
    ASSERT_GE(udp.Listen("127.0.0.1", 0, 0), 0);
    TPTCPClient c(&clientOwner, 100);
    c.SetTimeout(2, 0);
    ASSERT_GE(c.Connect("127.0.0.1", BoundPort(listener.GetSocket())), 0);
    TPUDPClient sender(&clientOwner, 6);
    ASSERT_GE(sender.Connect("127.0.0.1", BoundPort(udp.GetSocket())), 0);

    const char tcpBytes[] = "over tcp";
    const char udpBytes[] = "over udp";
    ASSERT_GT(c.Send(0, tcpBytes, 8), 0);
    ASSERT_EQ(8, sender.SendNow(0, udpBytes, 8));
    int changes = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((tcpOwner.data != "over tcp" || udpOwner.data != "over udp") && std::chrono::steady_clock::now() < end) {
        TPFdSet read, write;
        int maxSocket = -1;
        for (ITPObject* o : std::initializer_list<ITPObject*>{&listener, &udp, &c})
            o->FillFdSets(&maxSocket, &read, &write);
        EXPECT_GE(maxSocket, c.GetSocket());
        int ready = AX_Select(&read, &write, 50);
        ASSERT_GE(ready, 0);
        for (ITPObject* o : std::initializer_list<ITPObject*>{&listener, &udp, &c}) {
            int changed = 0;
            o->ProcessFdSets(&ready, &read, &write, &changed);
            changes += changed;
        }
        EXPECT_GE(ready, 0);
    }
    EXPECT_EQ("over tcp", tcpOwner.data);
    EXPECT_EQ("over udp", udpOwner.data);
    EXPECT_EQ(1, tcpOwner.Count("connect"));
    EXPECT_EQ(1, udpOwner.Count("connect"));
    EXPECT_GE(changes, 2); // a TCP peer and a UDP sender arrived
}

TEST(FdSets, SetsHoldAnySocketNumberAboveTheSystemLimit)
{
    // Sockets above the system fd_set's limit are kept and waited for. The
    // soft limit of open files is raised first, as far as the hard one allows.
    struct rlimit lim;
    ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &lim));
    const rlim_t wanted = 1501;
    if (lim.rlim_cur < wanted && (lim.rlim_max == RLIM_INFINITY || lim.rlim_max >= wanted)) {
        lim.rlim_cur = wanted;
        ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &lim));
    }
    int pair[2];
    ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, pair));
    const int high = fcntl(pair[0], F_DUPFD, 1500);
    ASSERT_GE(high, 1500) << "descriptor 1500: " << strerror(errno) << " (hard limit " << lim.rlim_max << ")";
    TPFdSet read;
    EXPECT_TRUE(read.Add(high));
    EXPECT_FALSE(read.Add(high));
    EXPECT_FALSE(read.Add(-1));
    ASSERT_EQ(1, ::write(pair[1], "z", 1));
    EXPECT_EQ(1, AX_Select(&read, nullptr, 1000));
    EXPECT_TRUE(read.Has(high));
    close(high);
    close(pair[0]);
    close(pair[1]);
}

TEST(FdSets, ASetHoldsUpToItsCapacity)
{
    TPFdSet full;
    for (int i = 0; i < TPFdSet::kCapacity; ++i)
        ASSERT_TRUE(full.Add(100000 + i));
    EXPECT_FALSE(full.Add(7));
}

TEST(UdpServer, OneSenderIsOnePeer)
{
    Owner server, client;
    TPUDPServer udp(&server, 9);
    udp.SetTimeout(0, 20000);
    ASSERT_GE(udp.Listen("127.0.0.1", 0, 0), 0);
    TPUDPClient c(&client, 3);
    ASSERT_GE(c.Connect("127.0.0.1", BoundPort(udp.GetSocket())), 0);
    ASSERT_EQ(3, c.SendNow(0, "one", 3));
    ASSERT_EQ(3, c.SendNow(0, "two", 3));
    ASSERT_TRUE(PollUntil({&udp}, [&] { return server.Count("data") == 2; }));
    EXPECT_EQ(1, server.Count("connect"));
    ASSERT_EQ(1u, server.peers.size());
    const std::string key = std::to_string(server.peers[0]);
    EXPECT_EQ("data 9 " + key + " 3", server.calls[1]);
    EXPECT_EQ("data 9 " + key + " 3", server.calls[2]);
    EXPECT_EQ(TP_UNKNOWN_PEER, udp.SendNow(server.peers[0] + 1000, "x", 1));
    EXPECT_EQ(2, udp.SendNow(server.peers[0], "ok", 2));
    ASSERT_TRUE(PollUntil({&c}, [&] { return client.data == "ok"; }));
    EXPECT_EQ(0, c.Close());
    EXPECT_EQ(0, c.Close());
}

// A UDP client given a local port sends from it, and reads its answers in
// one wait over several objects as well as by Poll.
TEST(UdpClient, ConnectFromSendsFromTheLocalPortAndAnswersReachItByEitherWait)
{
    Owner server, client;
    TPUDPServer udp(&server, 9);
    udp.SetTimeout(0, 20000);
    ASSERT_GE(udp.Listen("127.0.0.1", 0, 0), 0);
    int localPort = 0;
    {
        TPUDPServer probe(nullptr, 1);
        ASSERT_GE(probe.Listen("127.0.0.1", 0, 0), 0);
        localPort = BoundPort(probe.GetSocket());
    }
    TPUDPClient c(&client, 3);
    c.SetTimeout(0, 20000);
    // An address that fails without asking a name server.
    EXPECT_EQ(TP_ERROR, c.ConnectFrom("fe80::1%nosuchif0", localPort, "127.0.0.1", BoundPort(udp.GetSocket())));
    ASSERT_GE(c.ConnectFrom("127.0.0.1", localPort, "127.0.0.1", BoundPort(udp.GetSocket())), 0);
    EXPECT_EQ(localPort, BoundPort(c.GetSocket()));
    ASSERT_EQ(2, c.SendNow(0, "hi", 2));
    ASSERT_TRUE(PollUntil({&udp}, [&] { return server.data == "hi"; }));
    ASSERT_EQ(1u, server.peers.size());

    ASSERT_EQ(5, udp.SendNow(server.peers[0], "first", 5));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client.data.empty() && std::chrono::steady_clock::now() < end) {
        TPFdSet read, write;
        int maxSocket = -1;
        c.FillFdSets(&maxSocket, &read, nullptr);
        int ready = AX_Select(&read, nullptr, 50);
        ASSERT_GE(ready, 0);
        c.ProcessFdSets(&ready, &read, &write, nullptr);
    }
    EXPECT_EQ("first", client.data);
    EXPECT_EQ("data 3 " + std::to_string(c.GetSocket()) + " 5", client.calls.at(0));
    ASSERT_EQ(6, udp.SendNow(server.peers[0], "second", 6));
    ASSERT_TRUE(PollUntil({&c}, [&] { return client.data == "firstsecond"; }));
}

// A new object asks for 65536-byte socket buffers both ways (the kernel
// reports twice the size asked for) unless the system gives more already; a
// later, larger size applies to the next socket, and no size shrinks one.
TEST(SocketObject, NewSocketsGetTheObjectsBufferSizes)
{
    Owner owner;
    TPUDPClient c(&owner, 1);
    EXPECT_EQ(65536, c.GetBufferSize(1));
    EXPECT_EQ(65536, c.GetBufferSize(2));
    auto size = [&](int option) {
        int v = 0;
        socklen_t l = sizeof v;
        getsockopt(c.GetSocket(), SOL_SOCKET, option, &v, &l);
        return v;
    };
    const int plain = socket(AF_INET, SOCK_DGRAM, 0);
    int systemRecv = 0, systemSend = 0;
    socklen_t l = sizeof systemRecv;
    getsockopt(plain, SOL_SOCKET, SO_RCVBUF, &systemRecv, &l);
    l = sizeof systemSend;
    getsockopt(plain, SOL_SOCKET, SO_SNDBUF, &systemSend, &l);
    close(plain);
    ASSERT_GE(c.Connect("127.0.0.1", 9), 0);
    EXPECT_EQ(std::max(2 * 65536, systemSend), size(SO_SNDBUF));
    EXPECT_EQ(std::max(2 * 65536, systemRecv), size(SO_RCVBUF));
    c.Close();
    EXPECT_EQ(0, c.SetBufferSize(8192, 2));
    ASSERT_GE(c.Connect("127.0.0.1", 9), 0);
    EXPECT_EQ(systemRecv, size(SO_RCVBUF));
    c.Close();
    EXPECT_EQ(0, c.SetBufferSize(4 * systemRecv, 2));
    ASSERT_GE(c.Connect("127.0.0.1", 9), 0);
    EXPECT_GT(size(SO_RCVBUF), systemRecv);
    c.Close();
}

TEST(SocketObject, TimersAndSettings)
{
    Owner owner;
    TPUDPClient c(&owner, 1);
    EXPECT_EQ(TP_ERROR, c.SetReceiveLength(0));
    EXPECT_EQ(TP_ERROR, c.SetReceiveLength(1048576));
    EXPECT_EQ(0, c.SetReceiveLength(1048575));
    EXPECT_EQ(TP_BAD_BUFFER, c.SetBufferSize(-1, 2));
    EXPECT_EQ(TP_ERROR, c.SetBufferSize(4096, 3));
    EXPECT_EQ(0, c.SetBufferSize(4096, 1));
    EXPECT_EQ(4096, c.GetBufferSize(1));
    EXPECT_EQ(TP_ERROR, c.SetTimeout(-1, 0));
    EXPECT_EQ(TP_ERROR, c.AddTimer(-1, 0));

    // A one-shot timer of delay 0 fires at the end of the next Poll, once;
    // a repeating one answered with 1 is removed after it fired.
    const int once = c.AddTimer(0, 11);
    owner.timerAnswer = 1;
    const int repeating = c.AddRepeatingTimer(0, 0, 22);
    c.Poll();
    EXPECT_EQ((std::vector<std::string>{"timer " + std::to_string(once) + " 11",
                                        "timer " + std::to_string(repeating) + " 22"}),
              owner.calls);
    c.Poll();
    EXPECT_EQ(2u, owner.calls.size());
    EXPECT_EQ(TP_ERROR, c.KillTimer(repeating));

    // Without an owner due timers wait.
    c.SetListener(nullptr);
    const int waiting = c.AddTimer(0, 33);
    c.Poll();
    c.SetListener(&owner);
    c.Poll();
    EXPECT_EQ("timer " + std::to_string(waiting) + " 33", owner.calls.back());
}

// A row longer than 65536 bytes leaves in parts; the owner's answer to each
// part decides: 0 the row advances, 1 the whole queue goes, anything else
// keeps the row as it was. Sending stops for the Poll after each part.
TEST(TcpClient, PartialSendsFollowTheOwnersAnswer)
{
    const std::string big(4 * 1024 * 1024, 'b');
    for (int answer : {0, 1, 2}) {
        SCOPED_TRACE(answer);
        Owner server, client;
        client.sendDoneAnswer = answer;
        TPTCPServer listener(&server);
        ASSERT_GE(listener.Listen("127.0.0.1", 0, 1), 0);
        TPTCPClient c(&client);
        EXPECT_EQ(100, c.ObjectId());
        c.SetTimeout(2, 0);
        ASSERT_GE(c.Connect("127.0.0.1", BoundPort(listener.GetSocket())), 0);
        // A report threshold of 1 stays when a negative one is asked for.
        EXPECT_EQ(0, c.SetQueueReportThreshold(1));
        EXPECT_EQ(0, c.SetQueueReportThreshold(-5));
        const int small = c.Send(0, "abc", 3);
        const int first = c.Send(0, big.data(), static_cast<int>(big.size()));
        c.Send(0, big.data(), static_cast<int>(big.size()));
        ASSERT_TRUE(PollUntil({&c}, [&] { return client.Count("sent") == 2; }));
        const int socket = c.GetSocket();
        EXPECT_EQ("sent " + std::to_string(0) + " " + std::to_string(small) + " 0", client.calls.at(0));
        const std::string part = client.calls.at(1);
        const std::string prefix = "sent 0 " + std::to_string(first) + " ";
        ASSERT_EQ(0u, part.rfind(prefix, 0)) << part;
        const int count = std::stoi(part.substr(prefix.size()));
        EXPECT_GT(count, 0);
        EXPECT_LE(count, 65536);
        ITPObject::Queue* queue = c.GetSendQueue(0);
        if (answer == 1) {
            EXPECT_TRUE(queue->empty());
            EXPECT_EQ(2u, client.calls.size());
        } else {
            ASSERT_EQ(2u, queue->size());
            const int sent = answer == 0 ? count : 0;
            EXPECT_EQ(big.data() + sent, queue->front()->data);
            EXPECT_EQ(static_cast<int>(big.size()) - sent, queue->front()->remaining);
            // Three rows were queued, two remain: moved by more than 1 since 0.
            EXPECT_EQ("queue 2", client.calls.at(2));
        }
        EXPECT_EQ(socket, c.GetSocket());
    }
}

// Send and timer ids run from 1 to 2147418111 and then start again at 1.
TEST(SocketObject, IdsWrapBelowTheTopOfTheRange)
{
    struct NearTheTop : TPUDPClient {
        explicit NearTheTop(ITPListener* owner) : TPUDPClient(owner, 1)
        {
            m_sendId = 2147418110;
            m_timerId = 2147418110;
        }
    };
    Owner owner;
    NearTheTop o(&owner);
    EXPECT_EQ(2147418111, o.Send(0, "x", 1));
    EXPECT_EQ(1, o.Send(0, "y", 1));
    EXPECT_EQ(2147418111, o.AddTimer(1000, 0));
    EXPECT_EQ(1, o.AddTimer(1000, 0));
}

TEST(SocketObject, RowPoolKeepsAtMostItsLimitOfIdleRows)
{
    DataRowPool pool;
    pool.SetLimit(2);
    DataRow* rows[3];
    for (DataRow*& r : rows) {
        r = pool.Get();
        r->addRef();
        r->partlySent = 1;
    }
    EXPECT_NE(rows[0], rows[1]);
    for (DataRow* r : rows)
        r->release();
    EXPECT_EQ(2, pool.IdleCount());
    DataRow* again = pool.Get();
    EXPECT_TRUE(again == rows[0] || again == rows[1]);
    EXPECT_EQ(0, again->partlySent);
    EXPECT_EQ(1, pool.IdleCount());
    again->addRef();
    again->release();
}

TEST(SocketAddress, CompareAndResolve)
{
    auto resolve = [](const char* host, int port) {
        sockaddr_storage a{};
        socklen_t l = 0;
        EXPECT_EQ(0, AX_ResolveAddress(&a, host, port, &l)) << host;
        return a;
    };
    auto same = [](const sockaddr_storage& a, const sockaddr_storage& b) {
        return AX_CompareAddress(reinterpret_cast<const sockaddr*>(&a), reinterpret_cast<const sockaddr*>(&b));
    };
    const sockaddr_storage v4 = resolve("127.0.0.1", 554);
    EXPECT_EQ(0, same(v4, resolve("127.0.0.1", 554)));
    EXPECT_EQ(-1, same(v4, resolve("127.0.0.1", 555)));
    EXPECT_EQ(-1, same(v4, resolve("127.0.0.2", 554)));
    // The same host in IPv6 form is another address.
    EXPECT_EQ(-1, same(v4, resolve("::ffff:127.0.0.1", 554)));
    const sockaddr_storage v6 = resolve("::1", 554);
    EXPECT_EQ(0, same(v6, resolve("::1", 554)));
    EXPECT_EQ(-1, same(v6, resolve("::1", 8554)));
    EXPECT_EQ(-1, same(v6, resolve("::2", 554)));

    // A failed resolve leaves the resolver's code in errno (no name service asked).
    sockaddr_storage a{};
    socklen_t l = 0;
    errno = 0;
    EXPECT_EQ(-1, AX_ResolveAddress(&a, "fe80::1%nosuchif0", 554, &l));
    EXPECT_EQ(EAI_NONAME, errno);
}

// Bursts on a TCP client, smaller and larger than its receive buffer, each
// followed by one byte: every byte reaches the owner in order; once an
// arrival leaves the socket drained, the object's own buffer keeps no whole
// page resident past its first, while a caller's buffer (UseExternalBuffer)
// is left as written.
TEST(TcpClient, ADrainedBurstLeavesTheOwnBufferWithoutItsPagesAndACallersBufferAsWritten)
{
    const long page = sysconf(_SC_PAGESIZE);
    const struct {
        int burst;
        bool external;
    } cases[] = {{60000, false}, {200000, false}, {60000, true}};
    for (const auto& t : cases) {
        SCOPED_TRACE(std::to_string(t.burst) + (t.external ? " bytes, caller's buffer" : " bytes, own buffer"));
        std::string sent(size_t(t.burst), '\0');
        for (size_t i = 0; i < sent.size(); ++i)
            sent[i] = char(1 + (i * 7) % 251);
        sent += 'x';
        Owner server, client;
        TPTCPServer listener(&server);
        listener.SetTimeout(0, 20000);
        ASSERT_GE(listener.Listen("127.0.0.1", 0, 1), 0);
        TPTCPClient c(&client, 100);
        c.SetTimeout(0, 20000);
        std::vector<char> callers(65536, 'z');
        if (t.external)
            c.UseExternalBuffer(callers.data(), static_cast<int>(callers.size()));
        ASSERT_GE(c.Connect("127.0.0.1", BoundPort(listener.GetSocket())), 0);
        ASSERT_TRUE(PollUntil({&listener}, [&] { return server.peers.size() == 1; }));
        // The burst is in before the last byte is sent, so that byte comes
        // alone: an arrival shorter than the buffer.
        listener.Send(server.peers[0], sent.data(), t.burst);
        ASSERT_TRUE(PollUntil({&listener, &c}, [&] { return client.data.size() == size_t(t.burst); }));
        listener.Send(server.peers[0], sent.data() + t.burst, 1);
        ASSERT_TRUE(PollUntil({&listener, &c}, [&] { return client.data.size() >= sent.size(); }));
        EXPECT_TRUE(client.data == sent);

        if (t.external) {
            EXPECT_EQ(callers.data(), c.ReceiveBuffer());
            EXPECT_EQ('x', callers[0]);
            const std::string& before = client.calls[client.calls.size() - 2];
            const size_t length = std::stoul(before.substr(before.rfind(' ') + 1));
            EXPECT_EQ(sent.substr(size_t(t.burst) - length + 1, length - 1), std::string(callers.data() + 1, length - 1));
            continue;
        }
        EXPECT_EQ(65536, c.ReceiveLength());
        const uintptr_t start = reinterpret_cast<uintptr_t>(c.ReceiveBuffer());
        const uintptr_t from = (start + uintptr_t(page)) & ~uintptr_t(page - 1);
        const uintptr_t to = (start + 65536) & ~uintptr_t(page - 1);
        std::vector<unsigned char> resident((to - from) / uintptr_t(page));
        ASSERT_EQ(0, mincore(reinterpret_cast<void*>(from), to - from, resident.data()));
        int kept = 0;
        for (unsigned char r : resident)
            kept += r & 1;
        EXPECT_EQ(0, kept) << "of " << resident.size() << " pages";
    }
}

// A connect that fails or is not answered within the time-out leaves the
// client closed, and the rows queued before it are gone.
TEST(TcpClient, FailedOrTimedOutConnectClosesAndDropsTheRows)
{
    // A listener whose backlog is full answers no further connection.
    const int full = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, bind(full, reinterpret_cast<sockaddr*>(&at), sizeof at));
    ASSERT_EQ(0, listen(full, 0));
    const int silentPort = BoundPort(full);
    std::vector<int> waiting;
    for (int i = 0; i < 4; ++i) {
        const int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in to = at;
        to.sin_port = htons(static_cast<uint16_t>(silentPort));
        connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to);
        waiting.push_back(s);
    }
    // A port nobody listens on refuses at once.
    int refusedPort = 0;
    {
        TPTCPServer probe(nullptr);
        ASSERT_GE(probe.Listen("127.0.0.1", 0, 0), 0);
        refusedPort = BoundPort(probe.GetSocket());
    }
    for (int port : {refusedPort, silentPort}) {
        SCOPED_TRACE(port);
        Owner owner;
        TPTCPClient c(&owner);
        c.SetTimeout(0, 300000);
        ASSERT_GT(c.Send(0, "queued", 6), 0);
        EXPECT_EQ(TP_ERROR, c.Connect("127.0.0.1", port));
        EXPECT_EQ(-1, c.GetSocket());
        EXPECT_TRUE(c.GetSendQueue(0)->empty());
        EXPECT_EQ(TP_ERROR, c.Poll());
        EXPECT_TRUE(owner.calls.empty());
    }
    for (int s : waiting)
        close(s);
    close(full);
}

// The server's ClearSendQueue keeps a row that has begun to go out, so the
// peer never gets a row cut short, and drops the rows behind it.
TEST(TcpServer, ClearSendQueueKeepsTheRowHalfSent)
{
    Owner server, client;
    TPTCPServer listener(&server);
    listener.SetTimeout(0, 20000);
    ASSERT_GE(listener.Listen("127.0.0.1", 0, 1), 0);
    TPTCPClient c(&client);
    c.SetTimeout(2, 0);
    ASSERT_GE(c.Connect("127.0.0.1", BoundPort(listener.GetSocket())), 0);
    ASSERT_TRUE(PollUntil({&listener}, [&] { return server.peers.size() == 1; }));
    const int peer = server.peers[0];
    const std::string big(4 * 1024 * 1024, 'b');
    const int half = listener.Send(peer, big.data(), static_cast<int>(big.size()));
    listener.Send(peer, "tail", 4);
    ASSERT_TRUE(PollUntil({&listener}, [&] { return server.Count("sent") == 1; }));
    ASSERT_EQ(2, listener.PeerQueuedRows(peer));
    EXPECT_EQ(0, listener.ClearSendQueue());
    ITPObject::Queue* queue = listener.GetSendQueue(peer);
    ASSERT_NE(nullptr, queue);
    ASSERT_EQ(1u, queue->size());
    EXPECT_EQ(half, queue->front()->sendId);
    EXPECT_LT(queue->front()->remaining, static_cast<int>(big.size()));
}

// A sender the owner refuses is not kept, yet each of its datagrams still
// reaches the owner.
TEST(UdpServer, ARefusedSendersDatagramsStillReachTheOwner)
{
    Owner server, client;
    server.refuse = 1;
    TPUDPServer udp(&server, 9);
    udp.SetTimeout(0, 20000);
    ASSERT_GE(udp.Listen("127.0.0.1", 0, 0), 0);
    TPUDPClient c(&client, 3);
    ASSERT_GE(c.Connect("127.0.0.1", BoundPort(udp.GetSocket())), 0);
    ASSERT_EQ(3, c.SendNow(0, "one", 3));
    ASSERT_EQ(3, c.SendNow(0, "two", 3));
    ASSERT_TRUE(PollUntil({&udp}, [&] { return server.Count("data") == 2; }));
    EXPECT_EQ("onetwo", server.data);
    EXPECT_EQ(2, server.Count("connect")); // asked again: nothing was kept
    EXPECT_TRUE(server.peers.empty());
}

} // namespace
