// tolva-sim's side of login, heartbeat and logout, driven over loopback with
// requests written out by hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "protocol/messages/CuLoginDigest.h"
#include "qbx/DMD5.h"
#include "tests/simulator/SimProcess.h"

using namespace simtest;

namespace {

const std::string kLoginHead200 = "HTTP/1.1 200 OK\r\n";

std::string md5(const std::string& s)
{
    return qbx::DMD5::HexDigest(s);
}

class SimLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.startDefault());
        ASSERT_TRUE(client.connectTo(sim.port()));
    }
    Frame ask(const char* op, unsigned seq, const std::string& body, unsigned session = 0)
    {
        Frame f;
        EXPECT_TRUE(client.sendBytes(request(op, sim.port(), seq, body, session)));
        EXPECT_TRUE(client.next(f)) << op;
        return f;
    }
    SimProcess sim;
    Client client;
};

} // namespace

TEST_F(SimLogin, PlainLoginRightAndWrongPassword)
{
    struct Case {
        const char* user;
        const char* password;
        const char* startLine;
        const char* event;
    } cases[] = {
        {"admin", "wrong", "HTTP/1.1 424 Password Invalid", "login refused 424"},
        {"nobody", "s3cret", "HTTP/1.1 423 No User Name", "login refused 423"},
        {"admin", "", "HTTP/1.1 424 Password Invalid", "login refused 424"},
        {"admin", "s3cret", "HTTP/1.1 200 OK", "login ok"},
    };
    unsigned seq = 5;
    for (const Case& c : cases) {
        Frame f = ask("cuLogin", seq, plainLogin(c.user, c.password));
        EXPECT_EQ(c.startLine, f.startLine()) << c.user << "/" << c.password;
        // The answer names the request's operation and sequence.
        EXPECT_NE(std::string::npos, f.head.find("CFL_Asynch:operation=cuLogin&session=" +
                                                 std::string(std::string(c.event) == "login ok" ? "1" : "0") +
                                                 "&sequence=" + std::to_string(seq) + "&unit=OP_CLIENT&id=0\r\n"))
            << f.head;
        std::string line;
        EXPECT_TRUE(sim.waitFor("session 1 login", line));
        EXPECT_EQ(std::string("session 1 ") + c.event, line);
        ++seq;
    }
}

TEST_F(SimLogin, AcceptedLoginAnswerCarriesSessionValues)
{
    Frame f = ask("cuLogin", 9, plainLogin("admin", "s3cret"));
    ASSERT_EQ(kLoginHead200, f.head.substr(0, kLoginHead200.size()));
    EXPECT_NE(std::string::npos, f.head.find("\r\nContent-Length: " + std::to_string(f.body.size()) + "\r\n"));
    EXPECT_NE(std::string::npos, f.head.find("\r\nContent-Type: text/xml\r\n"));
    EXPECT_EQ(0u, f.body.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<sessionkey>"));
    EXPECT_EQ("1001", element(f.body, "id"));
    EXPECT_EQ("40", element(f.body, "expires"));
    EXPECT_EQ("1", element(f.body, "level"));
    EXPECT_EQ("0", element(f.body, "isLeader"));
    EXPECT_EQ("0", element(f.body, "hideRecord"));
    EXPECT_EQ("0", element(f.body, "_customerType"));
    EXPECT_FALSE(element(f.body, "_clientVersion").empty());
    EXPECT_FALSE(element(f.body, "_platFormVersion").empty());
    // The password never comes back.
    EXPECT_EQ(std::string::npos, f.body.find("s3cret"));
}

TEST_F(SimLogin, DigestChallengeThenDigestLoginOnANewConnection)
{
    Frame pre = ask("cuLogin", 3, digestLogin("admin", "tolva", "", ""));
    ASSERT_EQ("HTTP/1.1 443 Unauthorized", pre.startLine());
    EXPECT_EQ("tolva", element(pre.body, "realm"));
    std::string nonce = element(pre.body, "nonce");
    ASSERT_FALSE(nonce.empty());

    // The client drops the connection after the challenge and comes back.
    client.closeSocket();
    ASSERT_TRUE(client.connectTo(sim.port()));
    std::string ha1 = md5("admin:tolva:s3cret");
    EXPECT_EQ(ha1, cuDigestHa1("admin", "tolva", "s3cret"));
    std::string wrong = md5(md5("admin:tolva:nope") + ":" + nonce);
    Frame bad = ask("cuLogin", 4, digestLogin("admin", "tolva", nonce, wrong));
    EXPECT_EQ("HTTP/1.1 424 Password Invalid", bad.startLine());

    std::string right = md5(ha1 + ":" + nonce);
    Frame ok = ask("cuLogin", 5, digestLogin("admin", "tolva", nonce, right));
    EXPECT_EQ("HTTP/1.1 200 OK", ok.startLine());
    EXPECT_EQ("1001", element(ok.body, "id"));

    // A nonce serves one login only, and a realm other than the challenge's fails.
    Client other;
    ASSERT_TRUE(other.connectTo(sim.port()));
    Frame again;
    ASSERT_TRUE(other.sendBytes(request("cuLogin", sim.port(), 6, digestLogin("admin", "tolva", nonce, right))));
    ASSERT_TRUE(other.next(again));
    EXPECT_EQ("HTTP/1.1 424 Password Invalid", again.startLine());

    ASSERT_TRUE(other.sendBytes(request("cuLogin", sim.port(), 7, digestLogin("admin", "tolva", "", ""))));
    Frame pre2;
    ASSERT_TRUE(other.next(pre2));
    std::string nonce2 = element(pre2.body, "nonce");
    EXPECT_NE(nonce, nonce2);
    std::string otherRealm = md5(md5("admin:elsewhere:s3cret") + ":" + nonce2);
    ASSERT_TRUE(
        other.sendBytes(request("cuLogin", sim.port(), 8, digestLogin("admin", "elsewhere", nonce2, otherRealm))));
    Frame badRealm;
    ASSERT_TRUE(other.next(badRealm));
    EXPECT_EQ("HTTP/1.1 424 Password Invalid", badRealm.startLine());
}

// "--listen" puts the server on another loopback address (127.0.0.1 itself is
// then refused); an address off the loopback network keeps it from starting.
TEST(SimListenAddress, ServesOnTheLoopbackAddressItIsGiven)
{
    for (const char* bad : {"192.0.2.1", "::1", "127.0.0", "localhost"}) {
        SimProcess off;
        EXPECT_FALSE(off.startDefault({"--listen", bad})) << bad;
    }
    SimProcess sim;
    ASSERT_TRUE(sim.startDefault({"--listen", "127.0.0.3"}));
    Client at;
    ASSERT_TRUE(at.connectTo(sim.port(), 0x7F000003));
    Frame f;
    ASSERT_TRUE(at.sendBytes(request("cuLogin", sim.port(), 4, plainLogin("admin", "s3cret"))));
    ASSERT_TRUE(at.next(f));
    EXPECT_EQ("HTTP/1.1 200 OK", f.startLine());
    Client loopback;
    EXPECT_FALSE(loopback.connectTo(sim.port()));
}

TEST(SimLoginPlainOnly, PreLoginRefusedSoTheClientFallsBackToPlain)
{
    SimProcess sim;
    ASSERT_TRUE(sim.startDefault({"--plain-only"}));
    Client c;
    ASSERT_TRUE(c.connectTo(sim.port()));
    Frame f;
    ASSERT_TRUE(c.sendBytes(request("cuLogin", sim.port(), 3, digestLogin("admin", "tolva", "", ""))));
    ASSERT_TRUE(c.next(f));
    EXPECT_EQ("HTTP/1.1 424 Password Invalid", f.startLine());
    ASSERT_TRUE(c.sendBytes(request("cuLogin", sim.port(), 4, plainLogin("admin", "s3cret"))));
    ASSERT_TRUE(c.next(f));
    EXPECT_EQ("HTTP/1.1 200 OK", f.startLine());
}

TEST_F(SimLogin, HeartbeatAnswerAndRequestsBeforeLogin)
{
    // Nothing but the login is served before it.
    Frame early = ask("cuHeartbeat", 2, "id=1001&expires=0");
    EXPECT_EQ("HTTP/1.1 428 No Session", early.startLine());
    EXPECT_EQ("", early.body);

    ASSERT_EQ("HTTP/1.1 200 OK", ask("cuLogin", 3, plainLogin("admin", "s3cret")).startLine());
    Frame hb = ask("cuHeartbeat", 4, "id=1001&expires=10", 1);
    EXPECT_EQ("HTTP/1.1 200 OK", hb.startLine());
    EXPECT_NE(std::string::npos,
              hb.head.find("CFL_Asynch:operation=cuHeartbeat&session=1&sequence=4&unit=OP_CLIENT&id=0\r\n"));
    // root "body" with "unit", "time" and "expires", in this order
    size_t u = hb.body.find("<unit>1</unit>");
    size_t t = hb.body.find("<time>");
    size_t e = hb.body.find("<expires>40</expires>");
    ASSERT_NE(std::string::npos, u);
    ASSERT_NE(std::string::npos, t);
    ASSERT_NE(std::string::npos, e);
    EXPECT_LT(u, t);
    EXPECT_LT(t, e);
    EXPECT_GT(std::atoll(element(hb.body, "time").c_str()), 1600000000LL);
    std::string hbBody = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <unit>1</unit>\n  <time>" +
                         element(hb.body, "time") + "</time>\n  <expires>40</expires>\n</body>\n";
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(hbBody.size()) +
                  "\r\nContent-Type: text/xml\r\n"
                  "CFL_Asynch:operation=cuHeartbeat&session=1&sequence=4&unit=OP_CLIENT&id=0\r\n\r\n" +
                  hbBody,
              hb.bytes());

    Frame out = ask("cuLogout", 5, "id=1001", 1);
    EXPECT_EQ("HTTP/1.1 200 OK", out.startLine());
    EXPECT_NE(std::string::npos, out.body.find("<body>"));
    std::string line;
    EXPECT_TRUE(sim.waitFor("session 1 logout", line));
    EXPECT_EQ("HTTP/1.1 428 No Session", ask("cuHeartbeat", 6, "id=1001&expires=11", 1).startLine());
}

TEST_F(SimLogin, ExpiresOptionReachesTheLoginAnswer)
{
    SimProcess sim2;
    ASSERT_TRUE(sim2.startDefault({"--expires", "30"}));
    Client c;
    ASSERT_TRUE(c.connectTo(sim2.port()));
    Frame f;
    ASSERT_TRUE(c.sendBytes(request("cuLogin", sim2.port(), 1, plainLogin("admin", "s3cret"))));
    ASSERT_TRUE(c.next(f));
    EXPECT_EQ("30", element(f.body, "expires"));
}

TEST(SimManySessions, FiveHundredClientsLoggedInAtOnce)
{
    SimProcess sim;
    ASSERT_TRUE(sim.startDefault({"--quiet"}));
    const int kClients = 500;
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back(new Client);
        ASSERT_TRUE(clients.back()->connectTo(sim.port())) << i;
        ASSERT_TRUE(clients.back()->sendBytes(request("cuLogin", sim.port(), 1, plainLogin("admin", "s3cret"))));
    }
    for (int i = 0; i < kClients; ++i) {
        Frame f;
        ASSERT_TRUE(clients[i]->next(f)) << i;
        EXPECT_EQ("HTTP/1.1 200 OK", f.startLine()) << i;
        ASSERT_TRUE(clients[i]->sendBytes(request("cuHeartbeat", sim.port(), 2, "id=1001&expires=1", 1)));
    }
    for (int i = 0; i < kClients; ++i) {
        Frame f;
        ASSERT_TRUE(clients[i]->next(f)) << i;
        EXPECT_EQ("HTTP/1.1 200 OK", f.startLine()) << i;
    }
    EXPECT_EQ("ok sessions=500 loggedin=500", sim.command("sessions"));
    EXPECT_EQ("ok fun sent=500", sim.command("notify fun 29"));
    for (int i = 0; i < kClients; ++i) {
        Frame f;
        ASSERT_TRUE(clients[i]->next(f)) << i;
        EXPECT_EQ("code=29&fromtype=1&totype=7&param1=0&param2=0&msg2=&msg1=", f.body);
    }
}

TEST(SimExpiry, SilentSessionsAreClosedAfterTheirKeepAliveTime)
{
    SimProcess sim;
    ASSERT_TRUE(sim.startDefault({"--expires", "1"}));
    Client silent, alive;
    ASSERT_TRUE(silent.connectTo(sim.port()));
    ASSERT_TRUE(alive.connectTo(sim.port()));
    Frame f;
    for (Client* c : {&silent, &alive}) {
        ASSERT_TRUE(c->sendBytes(request("cuLogin", sim.port(), 1, plainLogin("admin", "s3cret"))));
        ASSERT_TRUE(c->next(f));
        ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());
    }
    // A heartbeat every 300 ms keeps one session; the other goes within a
    // second and a quarter of its keep-alive time.
    bool closed = false;
    for (int i = 0; i < 10 && !closed; ++i) {
        ASSERT_TRUE(alive.sendBytes(request("cuHeartbeat", sim.port(), 2 + i, "id=1001&expires=1", 1)));
        ASSERT_TRUE(alive.next(f)) << i;
        closed = silent.closedByPeer(300);
    }
    EXPECT_TRUE(closed);
    std::string line;
    EXPECT_TRUE(sim.waitFor("session 1 expired", line, 1000));
    EXPECT_EQ("ok sessions=1 loggedin=1", sim.command("sessions"));

    SimProcess keep;
    ASSERT_TRUE(keep.startDefault({"--expires", "1", "--no-expiry"}));
    Client c;
    ASSERT_TRUE(c.connectTo(keep.port()));
    ASSERT_TRUE(c.sendBytes(request("cuLogin", keep.port(), 1, plainLogin("admin", "s3cret"))));
    ASSERT_TRUE(c.next(f));
    EXPECT_FALSE(c.closedByPeer(1800));
}

TEST_F(SimLogin, RefusalBytesWrittenOutInFull)
{
    // Every login-answer element in the order of the answer table, all empty
    // or zero but "isLeader", whose default is -1.
    const char* names[] = {
        "sessionkey",       "time",           "id",           "expires",    "addr",       "alias",
        "version",          "level",          "userrealname", "_coding",    "_codeName",  "_clientVersion",
        "_platFormVersion", "_customerType",  "realm",        "nonce",      "hideRecord", "webAddrs",
        "taskRight",        "whiteList",      "previewRight", "salesManId", "rsaKey",     "isLeader",
        "callNumber",       "singleSupervise"};
    const char* numbers[] = {"time",       "id",        "expires",   "level",        "_customerType",
                             "hideRecord", "taskRight", "whiteList", "previewRight", "singleSupervise"};
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n";
    for (const char* n : names) {
        std::string v;
        for (const char* num : numbers)
            if (std::string(n) == num)
                v = "0";
        if (std::string(n) == "isLeader")
            v = "-1";
        body += std::string("\t<") + n + ">" + v + "</" + n + ">\n";
    }
    body += "</body>\n";
    std::string expected = "HTTP/1.1 424 Password Invalid\r\n"
                           "Content-Length: " +
                           std::to_string(body.size()) +
                           "\r\n"
                           "Content-Type: text/xml\r\n"
                           "CFL_Asynch:operation=cuLogin&session=0&sequence=77&unit=OP_CLIENT&id=0\r\n"
                           "\r\n" +
                           body;
    Frame f = ask("cuLogin", 77, plainLogin("admin", "not-it"));
    EXPECT_EQ(expected, f.bytes());
}
