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

#include <cstdlib>

using namespace tolvasim;

TEST(SimMapServer, DigestDecidesAndPageListsDevices)
{
    SimCredentials cfg("admin", 1001, "tolva", "s3cret", {{"operator2", 1002}});
    SimOrg org;
    ASSERT_EQ(org.load(simtest::demoOrg()), 0);
    SimMapServer server;
    ASSERT_GT(server.Ensure(cfg, org, std::string()), 0);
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
    const int port = server.Ensure(cfg, org, std::string());
    ASSERT_GT(port, 0);
    EXPECT_EQ(server.Ensure(cfg, org, std::string()), port);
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

TEST(SimMapServer, IconsStandWhereTheLayoutFilePutsThem)
{
    SimCredentials cfg("admin", 1001, "tolva", "s3cret", {});
    SimOrg org;
    ASSERT_EQ(org.load(simtest::demoOrg()), 0);
    char path[] = "/tmp/map_layoutXXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string layout = "# a comment\n1000001 300 200\n1000002 x 5\n1000003 -4 5\n1000001$1$0$1 420 200\n";
    ASSERT_EQ(write(fd, layout.data(), layout.size()), ssize_t(layout.size()));
    close(fd);
    SimMapServer server;
    ASSERT_GT(server.Ensure(cfg, org, path), 0);
    unlink(path);
    const std::string page = server.Page();
    EXPECT_NE(page.find("id=\"dev-1000001\" data-dev=\"1000001\" data-type=\"1\" x=\"300\" y=\"200\""),
              std::string::npos);
    EXPECT_NE(page.find("data-dev=\"1000001$1$0$1\" data-type=\"2\" x=\"420\" y=\"200\""), std::string::npos);
    // Unlisted and malformed entries stand in rows of ten below the placed ones.
    EXPECT_NE(page.find("data-dev=\"1000001$1$0$2\" data-type=\"2\" x=\"20\" y=\"260\""), std::string::npos);
    EXPECT_NE(page.find("data-dev=\"1000002\" data-type=\"1\" x=\""), std::string::npos);
    // The shipped layout places every device and channel of the demo organisation.
    SimMapServer shipped;
    ASSERT_GT(shipped.Ensure(cfg, org, simtest::demoOrg().substr(0, simtest::demoOrg().rfind('/')) + "/map_layout.txt"),
              0);
    EXPECT_NE(shipped.Page().find("data-dev=\"1000001\" data-type=\"1\" x=\"20\" y=\"40\""), std::string::npos);
}
