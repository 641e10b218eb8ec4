// Multicast reception on loopback: a child process in a network namespace of
// its own routes 224.0.0.0/4 to lo, a multicast session joins a group there
// and the multicast server hands every datagram to the unit's owner.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "sdk/Module/CRTPCommUnit.h"
#include "sdk/Module/MulticastServerbase.h"

using namespace Pavo;

namespace {

struct Owner : IRTPCommListener {
    std::vector<std::vector<unsigned char>> datagrams;
    int onRTPData(int, const unsigned char*, int, CRTPPacket*) override { return 0; }
    int onRTPDisconnect(int) override { return 0; }
    int onMulticastData(int, const unsigned char* d, int n) override
    {
        datagrams.emplace_back(d, d + n);
        return 0;
    }
};

// Runs in the child, inside its own network namespace. Exit codes: 0 every
// datagram arrived in order, 2 no namespace, 3 no route, 4 listen, 5 data.
int ReceiveInNamespace()
{
    if (unshare(CLONE_NEWNET) != 0)
        return 2;
    if (system("ip link set lo up && ip route add 224.0.0.0/4 dev lo") != 0)
        return 3;
    Owner owner;
    CRTPCommUnit unit(5, &owner);
    unit.CreateMulticastSession();
    if (unit.Multicast()->Listen("239.1.2.3", 5004) < 0)
        return 4;
    MulticastServerbase server;
    server.SetTimeout(0, 10000);
    if (server.Add(unit.Multicast()) != 0)
        return 4;
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    unsigned char loop = 1;
    setsockopt(fd, IPPROTO_IP, IP_MULTICAST_LOOP, &loop, sizeof loop);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(5004);
    inet_pton(AF_INET, "239.1.2.3", &to.sin_addr);
    const int kCount = 50;
    for (int i = 0; i < kCount; ++i) {
        unsigned char d[12 + 188] = {0x80, 33, 0, static_cast<unsigned char>(i)};
        d[12] = 0x47;
        sendto(fd, d, sizeof d, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (owner.datagrams.size() < kCount && std::chrono::steady_clock::now() < deadline)
        server.Process();
    close(fd);
    if (owner.datagrams.size() != kCount)
        return 5;
    for (int i = 0; i < kCount; ++i)
        if (owner.datagrams[i].size() != 200 || owner.datagrams[i][3] != i || owner.datagrams[i][12] != 0x47)
            return 5;
    return 0;
}

TEST(MulticastReception, GroupOnLoopbackInOwnNamespace)
{
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(ReceiveInNamespace());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    int code = WEXITSTATUS(status);
    // Only root may make the namespace (and iproute2 is installed with the build's packages).
    if ((code == 2 || code == 3) && geteuid() != 0)
        GTEST_SKIP() << "no network namespace with a multicast route can be made without root";
    EXPECT_EQ(code, 0) << "2: no network namespace, 3: no multicast route (ip), 4: the group could not be joined, "
                          "5: datagrams missing or changed";
}

TEST(MulticastReception, ServerSlots)
{
    MulticastServerbase server;
    std::vector<std::unique_ptr<MulticastSession>> sessions;
    for (int i = 0; i < MulticastServerbase::kMaxSessions; ++i) {
        sessions.emplace_back(new MulticastSession(i));
        ASSERT_EQ(server.Add(sessions.back().get()), i);
    }
    MulticastSession extra(9999);
    EXPECT_EQ(server.Add(&extra), -1);
    EXPECT_EQ(server.Remove(1024), -1);
    EXPECT_EQ(server.Remove(-1), -1);
    EXPECT_EQ(server.Remove(5), 0);
    EXPECT_EQ(server.Remove(5), -1);
    EXPECT_EQ(server.Add(&extra), 5);
    EXPECT_EQ(server.Process(), 1); // no socket bound: nothing to wait on
    EXPECT_EQ(extra.Listen("", 5000), -1);
    EXPECT_EQ(extra.Listen("239.1.2.3", 0), -1);
}

} // namespace
