// Video shares through tolva-sim: the user file lists the accounts with
// their online state, and a "shareVideo" of one session reaches the sessions
// of the users it names as "funShareVideo", byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "protocol/messages/CFLCUGetFile.h"
#include "tests/simulator/SimProcess.h"

using namespace simtest;

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

class SimShare : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.startDefault({"--colleague", "night shift:2000"})); }

    bool login(Client& c, const std::string& user)
    {
        Frame f;
        return c.connectTo(sim.port()) &&
               c.sendBytes(request("cuLogin", sim.port(), ++seq, plainLogin(user, "s3cret"))) && c.next(f) &&
               f.startLine() == "HTTP/1.1 200 OK";
    }
    Frame ask(Client& c, const char* op, const std::string& body)
    {
        Frame f;
        EXPECT_TRUE(c.sendBytes(request(op, sim.port(), ++seq, body, 1)));
        EXPECT_TRUE(c.next(f)) << op;
        return f;
    }
    std::string userFile(Client& c)
    {
        CFLCUGetFileRequest r;
        r.type = 101;
        r.setServer("127.0.0.1", sim.port());
        r.setSequence(++seq);
        r.setSession(1);
        EXPECT_EQ(0, r.encode());
        int n = 0;
        const char* out = r.http().output(n);
        Frame f;
        EXPECT_TRUE(c.sendBytes(std::string(out, size_t(n))));
        EXPECT_TRUE(c.next(f));
        EXPECT_EQ("HTTP/1.1 200 OK", f.startLine());
        return f.body;
    }

    SimProcess sim;
    unsigned seq = 0;
};

std::string shareBody(const std::string& message, const std::string& name, const std::string& users)
{
    return kDecl + "<Video>\n  <Message>" + message + "</Message>\n  <Name>" + name +
           "</Name>\n"
           "  <VideoList id=\"1000001$1$0$1\" type=\"1\" subStream=\"1\" mobile=\"0\">\n"
           "    <planID>0</planID>\n    <playbackTime>0</playbackTime>\n  </VideoList>\n"
           "  <VideoList id=\"1000002$1$0$2\" type=\"3\" subStream=\"2\" mobile=\"0\">\n"
           "    <planID>2</planID>\n    <playbackTime>1735000000</playbackTime>\n  </VideoList>\n"
           "</Video>\n" +
           users;
}

TEST_F(SimShare, UserFileListsEveryAccountWithItsOnlineState)
{
    Client admin, colleague;
    ASSERT_TRUE(login(admin, "admin"));
    EXPECT_EQ("<?xml version=\"1.0\"?><UserOrgTree><Organization Name=\"Tolva Demo Group\" Coding=\"001\">"
              "<User loginName=\"admin\" status=\"1\" id=\"1001\"/>"
              "<User loginName=\"operator2\" status=\"0\" id=\"1002\"/>"
              "<User loginName=\"operator3\" status=\"0\" id=\"1003\"/>"
              "<User loginName=\"night shift\" status=\"0\" id=\"2000\"/>"
              "</Organization></UserOrgTree>",
              userFile(admin));
    ASSERT_TRUE(login(colleague, "operator2"));
    EXPECT_NE(std::string::npos, userFile(admin).find("<User loginName=\"operator2\" status=\"1\" id=\"1002\"/>"));
    colleague.closeSocket();
    std::string line;
    ASSERT_TRUE(sim.waitFor("session 2 closed", line));
    EXPECT_NE(std::string::npos, userFile(admin).find("<User loginName=\"operator2\" status=\"0\" id=\"1002\"/>"));
}

TEST_F(SimShare, ColleagueLogsInWithTheSharedPasswordOnly)
{
    Client wrong, unknown;
    ASSERT_TRUE(wrong.connectTo(sim.port()));
    ASSERT_TRUE(wrong.sendBytes(request("cuLogin", sim.port(), ++seq, plainLogin("operator2", "other"))));
    Frame f;
    ASSERT_TRUE(wrong.next(f));
    EXPECT_EQ("HTTP/1.1 424 Password Invalid", f.startLine());
    ASSERT_TRUE(unknown.connectTo(sim.port()));
    ASSERT_TRUE(unknown.sendBytes(request("cuLogin", sim.port(), ++seq, plainLogin("operator9", "s3cret"))));
    ASSERT_TRUE(unknown.next(f));
    EXPECT_EQ("HTTP/1.1 423 No User Name", f.startLine());
}

TEST_F(SimShare, ShareReachesTheNamedUsersSessionsOnly)
{
    Client admin, colleague, other;
    ASSERT_TRUE(login(admin, "admin"));
    ASSERT_TRUE(login(colleague, "operator2"));
    ASSERT_TRUE(login(other, "operator3"));
    // Sent with a forged sender name; the recipient 1002 twice, the offline 2000,
    // an id no account has, and 1003 absent.
    const std::string sent = shareBody("north gate &amp; yard", "mallory",
                                       "<userId>\n  <userIdList id=\"1002\" />\n  <userIdList id=\"1002\" />\n"
                                       "  <userIdList id=\"2000\" />\n  <userIdList id=\"4242\" />\n</userId>\n");
    EXPECT_EQ("HTTP/1.1 200 OK", ask(admin, "shareVideo", sent).startLine());

    Frame got;
    ASSERT_TRUE(colleague.next(got));
    EXPECT_EQ("POST", got.startLine().substr(0, 4));
    EXPECT_NE(std::string::npos, got.head.find("operation=funShareVideo")) << got.head;
    EXPECT_NE(std::string::npos, got.head.find("&id=1001")) << got.head;
    // The sender is named by its account.
    EXPECT_EQ(shareBody("north gate &amp; yard", "admin", ""), got.body);
    // Once only, and nothing for the user who was not named.
    EXPECT_FALSE(colleague.next(got, 300));
    EXPECT_FALSE(other.next(got, 300));

    std::string report = sim.command("shares");
    std::string escaped;
    for (char c : sent)
        escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    EXPECT_EQ("ok shares count=1 last=" + escaped, report);
}

TEST_F(SimShare, BodiesThatAreNoShareAreRefused)
{
    Client admin;
    ASSERT_TRUE(login(admin, "admin"));
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"empty", ""},
        {"not xml", "id=1&type=2"},
        {"no user list", kDecl + "<Video>\n  <Message>m</Message>\n  <Name>n</Name>\n</Video>\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ("HTTP/1.1 400 Bad Request", ask(admin, "shareVideo", c.body).startLine()) << c.name;
    EXPECT_EQ("ok shares count=0", sim.command("shares"));
}

} // namespace
