// The login step machine against tolva-sim: the progress of every step in
// order, and the failure of a wrong password.
#include "tests/components/LoginSimFixture.h"

namespace logintest {
namespace {

TEST_F(LoginSimFixture, LoginRunsEveryStepToClientInitOk)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitEnd(50000));
    const std::vector<Report> got = recorder.Reports();
    const std::vector<Report> want = {
        {40, "Login OK", 0},
        {40, "Initing DeviceInfo", 0},
        {60, "Init DeviceInfo OK", 0},
        {100, "Client Init OK", 0},
    };
    ASSERT_EQ(want.size(), got.size()) << ::testing::PrintToString(recorder.Texts());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(want[i].text, got[i].text) << i;
        EXPECT_EQ(want[i].percent, got[i].percent) << want[i].text;
        EXPECT_EQ(want[i].result, got[i].result) << want[i].text;
    }
    EXPECT_EQ(0, login->GetLoginState());
    Wyn::ClientInfo info;
    ASSERT_EQ(0, login->GetClientInfo(&info));
    EXPECT_STREQ("admin", info.szUserName);
    EXPECT_STREQ("operator", info.szUserType);
    EXPECT_GT(info.stLoginTime[0], 2000);
}

TEST_F(LoginSimFixture, WrongPasswordReportsTheFailureAndStops)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    ASSERT_EQ(0, Login("wrong"));
    ASSERT_TRUE(recorder.WaitEnd(50000));
    const std::vector<Report> got = recorder.Reports();
    ASSERT_EQ(1u, got.size()) << ::testing::PrintToString(recorder.Texts());
    EXPECT_EQ("Login Fail - Invalid Password", got[0].text);
    EXPECT_EQ(-1, got[0].result);
    EXPECT_EQ(-1, login->GetLoginState());
    // Idle again: a new run is accepted.
    recorder.Clear();
    ASSERT_EQ(0, Login("s3cret"));
    EXPECT_TRUE(recorder.WaitText("Client Init OK", 50000)) << ::testing::PrintToString(recorder.Texts());
}

} // namespace
} // namespace logintest

namespace logintest {
namespace {

// The central server drops every session after the login: the listeners hear
// of it, and the SDK's own re-login runs the steps after the login again.
TEST_F(LoginSimFixture, ConnectionLossAfterLoginAndTheReLogin)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    recorder.Clear();
    ASSERT_EQ(0u, sim.command("kick").rfind("ok kick", 0));
    ASSERT_TRUE(recorder.WaitDisconnect(20000));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000)) << ::testing::PrintToString(recorder.Texts());
    EXPECT_EQ(std::vector<std::string>({"Login OK", "Initing DeviceInfo", "Init DeviceInfo OK", "Client Init OK"}),
              recorder.Texts());
    EXPECT_EQ(0, login->GetLoginState());
}

} // namespace
} // namespace logintest

namespace logintest {
namespace {

TEST_F(LoginSimFixture, RefusalsOfLogin)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    // A user name over 64 bytes is refused at once, without the server.
    const std::string longName(65, 'u');
    ASSERT_EQ(0, login->Login("127.0.0.1", sim.port(), longName.c_str(), "s3cret"));
    const std::vector<Report> got = recorder.Reports();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ("Login Fail - Invalid Username", got[0].text);
    EXPECT_EQ(20, got[0].percent);
    EXPECT_EQ(-1, got[0].result);
    EXPECT_EQ("ok sessions=0 loggedin=0", sim.command("sessions"));
    // A second Login while a run goes on is refused and changes nothing.
    recorder.Clear();
    ASSERT_EQ(0, Login("s3cret"));
    EXPECT_EQ(-7100, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    EXPECT_EQ(std::vector<std::string>({"Login OK", "Initing DeviceInfo", "Init DeviceInfo OK", "Client Init OK"}),
              recorder.Texts());
    // Operations of a finished login; the server names its web server at 127.0.0.1:8080.
    Wyn::ClientInfo info;
    EXPECT_EQ(0, login->GetClientInfo(&info));
    std::string url;
    EXPECT_EQ(0, login->GetWebUrl(&url));
    EXPECT_EQ("127.0.0.1:8080", url);
}

} // namespace
} // namespace logintest

namespace logintest {
namespace {

// The central server goes away after the login and comes back on the same
// port: the loss is reported and the SDK's re-login runs the steps again.
TEST_F(LoginSimFixture, ServerStoppedAfterLoginAndStartedAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    const int port = sim.port();
    recorder.Clear();
    sim.stop();
    ASSERT_TRUE(recorder.WaitDisconnect(20000));
    ASSERT_TRUE(sim.startDefault({"--port", std::to_string(port)}));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 60000)) << ::testing::PrintToString(recorder.Texts());
    EXPECT_EQ(std::vector<std::string>({"Login OK", "Initing DeviceInfo", "Init DeviceInfo OK", "Client Init OK"}),
              recorder.Texts());
    EXPECT_EQ(0, login->GetLoginState());
}

} // namespace
} // namespace logintest
