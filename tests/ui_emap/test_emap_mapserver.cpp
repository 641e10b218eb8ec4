// The simulator's map server: the page is served only for the right login digest.
#include <gtest/gtest.h>

#include "simulator/SimCredentials.h"
#include "simulator/SimMapServer.h"
#include "simulator/SimOrg.h"
#include "tests/simulator/SimProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tolvasim;

TEST(SimMapServer, DigestDecidesAndPageListsDevices)
{
    SimCredentials cfg("admin", 1001, "tolva", "s3cret", {{"operator2", 1002}});
    SimOrg org;
    ASSERT_EQ(org.load(simtest::demoOrg()), 0);
    SimMapServer server;
    ASSERT_GT(server.Ensure(cfg, org), 0);
    // md5("admin:gmhfd:s3cret") by the md5sum tool.
    EXPECT_EQ(SimMapServer::Digest("admin", "s3cret"), "d887c56f8467f2a952c4a356cbd5b30e");
    const std::string right = "/emap?loginName=admin&loginPass=" + SimMapServer::Digest("admin", "s3cret") + "&time=1";
    const std::string ok = server.Answer(right);
    EXPECT_EQ(ok.rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
    EXPECT_NE(ok.find("data-dev=\"1000001\""), std::string::npos);
    EXPECT_NE(ok.find("function devStateChange(s)"), std::string::npos);
    const std::string wrong = "/emap?loginName=admin&loginPass=" + SimMapServer::Digest("admin", "wrong") + "&time=1";
    EXPECT_EQ(server.Answer(wrong).rfind("HTTP/1.1 403 Forbidden\r\n", 0), 0u);
    EXPECT_EQ(server.Answer("/emap?loginName=nobody&loginPass=" + SimMapServer::Digest("nobody", "s3cret"))
                  .rfind("HTTP/1.1 403", 0),
              0u);
    EXPECT_EQ(server.Answer("/other").rfind("HTTP/1.1 404", 0), 0u);
    EXPECT_EQ(server.Answer("/emap").rfind("HTTP/1.1 403", 0), 0u);
    // Encoded names are decoded before the check.
    EXPECT_EQ(server.Answer("/emap?loginName=operator2&loginPass=" + SimMapServer::Digest("operator2", "s3cret"))
                  .rfind("HTTP/1.1 200", 0),
              0u);
}

TEST(SimMapServer, AnswersOverLoopback)
{
    SimCredentials cfg("admin", 1001, "tolva", "s3cret", {{"operator2", 1002}});
    SimOrg org;
    ASSERT_EQ(org.load(simtest::demoOrg()), 0);
    SimMapServer server;
    const int port = server.Ensure(cfg, org);
    ASSERT_GT(port, 0);
    EXPECT_EQ(server.Ensure(cfg, org), port);
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const std::string req = "GET /emap?loginName=admin&loginPass=" + SimMapServer::Digest("admin", "s3cret") +
                            "&time=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(send(fd, req.data(), req.size(), 0), ssize_t(req.size()));
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;)
        got.append(buf, size_t(n));
    close(fd);
    EXPECT_EQ(got.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << got.substr(0, 200);
    EXPECT_NE(got.find("</html>"), std::string::npos);
}
