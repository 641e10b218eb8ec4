// Faults of the central server during the login, each ending within the
// run's time limit (shortened here) and without a hang: answers withheld or
// out of order at each step in turn, a late answer, a connection cut inside
// the organisation.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include <unistd.h>

#include "bench/org_load/OrgGenerator.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "tests/components/LoginSimFixture.h"

namespace logintest {
namespace {

const int kLimitMs = 3000;

bool WaitTrue(const std::function<bool()>& ok, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!ok()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

struct FaultCase {
    std::vector<std::string> simArgs;
    std::vector<Report> want; // every report of the run, in order
    int state;                // GetLoginState afterwards
    int limitMs = kLimitMs;   // the run's time limit
};

class LoginFaults : public LoginSimFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LoginFaults, RunEndsWithItsReport)
{
    const FaultCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartAll(c.simArgs));
    login->Engine()->SetStepTimeout(c.limitMs);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitEnd(c.limitMs + 10000)) << ::testing::PrintToString(recorder.Texts());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(c.limitMs + 10000));
    // A failure the answer itself shows ends the run at once, not by the timer.
    if (c.state == -1) {
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(c.limitMs));
    }
    std::vector<Report> got = recorder.Reports();
    // The logout that ends a failed run closes the connection; the close, at step 0, may
    // be told after the run's last report as "NULL" with -1.
    if (got.size() == c.want.size() + 1 && got.back().text == "NULL") {
        EXPECT_EQ(0, got.back().percent);
        EXPECT_EQ(-1, got.back().result);
        got.pop_back();
    }
    ASSERT_EQ(c.want.size(), got.size()) << ::testing::PrintToString(recorder.Texts());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(c.want[i].text, got[i].text) << i;
        EXPECT_EQ(c.want[i].percent, got[i].percent) << c.want[i].text;
        EXPECT_EQ(c.want[i].result, got[i].result) << c.want[i].text;
    }
    const int state = login->GetLoginState();
    if (c.state == -3)
        // A late answer after the time-out logs out, which leaves the idle state (-1).
        EXPECT_TRUE(state == -3 || state == -1) << state;
    else
        EXPECT_EQ(c.state, state);
}

const char* const kUnreadable = "Login Fail - The server's answer cannot be read";

const std::vector<Report> kComplete = {
    {40, "Login OK", 0}, {40, "Initing DeviceInfo", 0}, {60, "Init DeviceInfo OK", 0}, {100, "Client Init OK", 0}};

INSTANTIATE_TEST_SUITE_P(
    EachStep, LoginFaults,
    ::testing::Values(
        // The pre-login (first login request) is never answered.
        FaultCase{{"--silent", "cuLogin:1"}, {{0, "Timeout", -1}}, -3},
        // The login itself is never answered.
        FaultCase{{"--silent", "cuLogin:2"}, {{20, "Timeout", -1}}, -3},
        // The organisation is never answered.
        FaultCase{{"--silent", "cuGetOrgTree"},
                  {{40, "Login OK", 0}, {40, "Initing DeviceInfo", 0}, {40, "Timeout", -1}},
                  -3},
        // The connection drops inside the organisation answer: the request fails. Runs that
        // the answers end get a long limit, so that the timer never wins on a slow machine.
        FaultCase{{"--cut", "cuGetOrgTree"},
                  {{40, "Login OK", 0}, {40, "Initing DeviceInfo", 0}, {40, "Init DeviceInfo Fail - Unknow", -1}},
                  -1,
                  20000},
        // An organisation answer that is no organisation: the step fails.
        FaultCase{{"--garble", "cuGetOrgTree"},
                  {{40, "Login OK", 0}, {40, "Initing DeviceInfo", 0}, {40, "Init DeviceInfo Fail - Unknow", -1}},
                  -1,
                  20000},
        // The device details after the tree fail: the step fails too, never an
        // empty tree behind "Client Init OK".
        FaultCase{{"--garble", "cuGetDevTreeEx"},
                  {{40, "Login OK", 0}, {40, "Initing DeviceInfo", 0}, {40, "Init DeviceInfo Fail - Unknow", -1}},
                  -1,
                  20000},
        FaultCase{{"--cut", "cuGetDevTreeEx"},
                  {{40, "Login OK", 0}, {40, "Initing DeviceInfo", 0}, {40, "Init DeviceInfo Fail - Unknow", -1}},
                  -1,
                  20000},
        // The favourites are not waited for, nor the alarm schemes.
        FaultCase{{"--silent", "cuLoadData"}, kComplete, 0, 50000},
        FaultCase{{"--silent", "datetimeTempQuery"}, kComplete, 0, 50000},
        // A pre-login answer later than the limit ends the run by the timer.
        FaultCase{{"--late", "cuLogin:1:6000"}, {{0, "Timeout", -1}}, -3},
        // Out of order at each step: a stale answer of the session arrives
        // first, the step's own one after a later answer or a second late.
        FaultCase{{"--reorder", "cuLogin:1"}, kComplete, 0, 20000},
        FaultCase{{"--reorder", "cuLogin:2"}, kComplete, 0, 20000},
        FaultCase{{"--reorder", "cuGetOrgTree"}, kComplete, 0, 20000},
        FaultCase{{"--reorder", "cuLoadData"}, kComplete, 0, 20000},
        FaultCase{{"--reorder", "datetimeTempQuery"}, kComplete, 0, 20000}));

// Answers that are no answer to the login: each fails the run at once and
// says the answer could not be read, never as a password fault nor by the timer.
INSTANTIATE_TEST_SUITE_P(BadAnswers, LoginFaults,
                         ::testing::Values(
                             // A challenge whose body is garbage: no realm, no nonce.
                             FaultCase{{"--garble", "cuLogin:1"}, {{0, kUnreadable, -1}}, -1, 20000},
                             // A login answer whose body is garbage.
                             FaultCase{{"--garble", "cuLogin:2"}, {{20, kUnreadable, -1}}, -1, 20000},
                             // Bytes that are no message, and a length no answer can have.
                             FaultCase{{"--fault", "garbage"}, {{0, kUnreadable, -1}}, -1, 20000},
                             FaultCase{{"--fault", "huge-length"}, {{0, kUnreadable, -1}}, -1, 20000},
                             // Half of an answer, then the connection closed.
                             FaultCase{{"--cut", "cuLogin:1"}, {{0, "Login Fail - Net Close", -1}}, -1, 20000},
                             FaultCase{{"--cut", "cuLogin:2"}, {{20, "Login Fail - Net Close", -1}}, -1, 20000}));

// A server that refuses the digest login asks for the password in clear text:
// by default the console does not send it and says why; allowed by the local
// setting, it logs in plainly. The simulator counts what reached it.
class PlainOnlyLogin : public LoginSimFixture {
protected:
    void Run(bool allowed, const std::vector<std::string>& texts, const std::string& logins)
    {
        ASSERT_NO_FATAL_FAILURE(StartAll({"--plain-only"}));
        entity->SetPlainLoginAllowed(allowed);
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitEnd(30000));
        EXPECT_EQ(texts, recorder.Texts());
        EXPECT_EQ(logins, sim.command("logins"));
    }
};

TEST_F(PlainOnlyLogin, RefusedByDefault)
{
    Run(false, {"Login Fail - The server asks for the password in clear text; this console does not send it"},
        "ok logins plain=0 cleartext=0 prelogin=1 digest=0");
    EXPECT_EQ(-1, login->GetLoginState());
}

TEST_F(PlainOnlyLogin, SentWhenAllowed)
{
    Run(true, {"Login OK", "Initing DeviceInfo", "Init DeviceInfo OK", "Client Init OK"},
        "ok logins plain=1 cleartext=1 prelogin=1 digest=0");
}

// After a run that timed out, a new Login starts afresh and is not disturbed
// by what arrives late for the old one.
TEST_F(LoginSimFixture, ALateAnswerNeverReachesTheNextLogin)
{
    ASSERT_NO_FATAL_FAILURE(StartAll({"--late", "cuLogin:2:4500"}));
    login->Engine()->SetStepTimeout(kLimitMs);
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Timeout", kLimitMs + 10000));
    recorder.Clear();
    login->Engine()->SetStepTimeout(20000);
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitEnd(30000));
    EXPECT_EQ(std::vector<std::string>({"Login OK", "Initing DeviceInfo", "Init DeviceInfo OK", "Client Init OK"}),
              recorder.Texts());
}

} // namespace
} // namespace logintest

namespace logintest {
namespace {

// A generated organisation of 400 devices of 16 channels, in a file of the test.
std::string WriteBoundOrganisation()
{
    orgbench::OrgSize size;
    size.departments = 20;
    size.devices = 400;
    size.channelsPerDevice = 16;
    const std::string path = std::string(::testing::TempDir()) + "/bound-org.xml";
    EXPECT_TRUE(orgbench::WriteOrganisation(size, path));
    return path;
}

Pavo::CMSClientMdl* CmsModule(Pavo::IPavoEntity* entity)
{
    return dynamic_cast<Pavo::CMSClientMdl*>(
        dynamic_cast<Pavo::PavoEntityImpl*>(entity)->GetServerModule(Pavo::PAVO_MDL_CMS));
}

// An organisation whose tree inflates beyond the unpack bound fails the
// device-information step with its text, and never reaches "Client Init OK".
TEST_F(LoginSimFixture, ATreeBeyondTheUnpackBoundFailsTheLogin)
{
    const std::string path = WriteBoundOrganisation();
    ASSERT_NO_FATAL_FAILURE(StartAll({"--org", path}));
    Pavo::CMSClientMdl* cms = CmsModule(entity);
    ASSERT_NE(nullptr, cms);
    entity->SetDevInfoCompress(1);
    cms->SetInflateBound(256 * 1024); // the tree of 400 devices is larger
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitEnd(30000));
    EXPECT_EQ(std::vector<std::string>({"Login OK", "Initing DeviceInfo", "Init DeviceInfo Fail - Unknow"}),
              recorder.Texts());
    std::remove(path.c_str());
}

// The same organisation within the bound loads whole.
TEST_F(LoginSimFixture, ATreeWithinTheUnpackBoundLoadsWhole)
{
    const std::string path = WriteBoundOrganisation();
    ASSERT_NO_FATAL_FAILURE(StartAll({"--org", path}));
    ASSERT_NE(nullptr, CmsModule(entity));
    entity->SetDevInfoCompress(1);
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitEnd(30000));
    EXPECT_EQ(std::vector<std::string>({"Login OK", "Initing DeviceInfo", "Init DeviceInfo OK", "Client Init OK"}),
              recorder.Texts());
    std::remove(path.c_str());
}

// The simulator's count of digest logins ("ok logins ... digest=N").
int DigestLogins(simtest::SimProcess& sim)
{
    const std::string line = sim.command("logins");
    const size_t at = line.find("digest=");
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 7);
}

// Every favourites answer cut, the connection closed with it: the console
// logs in again by itself, and when the favourites step fails the same way
// again the logins stop and the operator is told which step failed.
TEST_F(LoginSimFixture, AStepFailingTheSameWayTwiceStopsTheLogins)
{
    ASSERT_NO_FATAL_FAILURE(StartAll({"--cut", "cuLoadData"}));
    Pavo::CMSClientMdl* cms = CmsModule(entity);
    ASSERT_NE(nullptr, cms);
    cms->SetReconnectPeriodMs(500);
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Get Fav XML Fail - Net Close", 30000)) << ::testing::PrintToString(recorder.Texts());
    const Report last = recorder.Reports().back();
    EXPECT_EQ("Get Fav XML Fail - Net Close", last.text);
    EXPECT_EQ(-1, last.result);
    EXPECT_EQ(-1, login->GetLoginState());
    // The first login and at most two re-logins, then no more.
    const int logins = DigestLogins(sim);
    EXPECT_GE(logins, 2);
    EXPECT_LE(logins, 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(3000)); // six re-login periods
    EXPECT_EQ(logins, DigestLogins(sim));
    EXPECT_FALSE(cms->IsLogined());
}

// One cut answer, the next one whole: the console is back by itself and
// keeps logging in after later losses.
TEST_F(LoginSimFixture, AStepFailingOnceDoesNotStopTheLogins)
{
    // A favourites document the tree takes, so that its answer can be seen.
    const std::string favourites = ::testing::TempDir() + "fail-once-favorite-" + std::to_string(getpid()) + ".xml";
    {
        FILE* f = std::fopen(favourites.c_str(), "w");
        ASSERT_NE(nullptr, f);
        std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<history />\n", f);
        std::fclose(f);
    }
    ASSERT_NO_FATAL_FAILURE(StartAll({"--cut", "cuLoadData:1", "--user-file", "favorite.xml=" + favourites}));
    Pavo::CMSClientMdl* cms = CmsModule(entity);
    ASSERT_NE(nullptr, cms);
    cms->SetReconnectPeriodMs(500);
    ASSERT_EQ(0, Login("s3cret"));
    // The loss comes after the first run's end or inside its favourites
    // step, as the threads fall: either way a second login follows and ends.
    const auto runsEnded = [&] {
        const std::vector<std::string> texts = recorder.Texts();
        return std::count(texts.begin(), texts.end(), std::string("Client Init OK"));
    };
    ASSERT_TRUE(WaitTrue([&] { return DigestLogins(sim) >= 2 && cms->IsLogined() && runsEnded() >= 2; }, 30000))
        << ::testing::PrintToString(recorder.Texts());
    EXPECT_EQ("Client Init OK", recorder.Texts().back());
    EXPECT_EQ(0, login->GetLoginState());
    // A later loss with every step done logs in again as well: the kick waits
    // for the favourites answer, which the run does not wait for.
    ASSERT_TRUE(WaitTrue([&] { return !Wyn::TreeShared::OwnerFileText().empty(); }, 20000));
    EXPECT_EQ(0u, sim.command("kick").find("ok"));
    ASSERT_TRUE(WaitTrue([&] { return DigestLogins(sim) >= 3 && cms->IsLogined(); }, 20000))
        << ::testing::PrintToString(recorder.Texts());
    std::remove(favourites.c_str());
}

// The stored favourites file garbled or missing in the server's answer: the
// start-up goes on (the favourites are not waited for), and the operator is
// told which step failed and why.
class StoredFileFaults : public LoginSimFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoredFileFaults, TheFavouritesStepSaysItsAnswerCannotBeRead)
{
    ASSERT_NO_FATAL_FAILURE(StartAll({GetParam(), "cuLoadData"}));
    ASSERT_EQ(0, Login("s3cret"));
    const std::string told = "Get Fav XML Fail - The server's answer cannot be read";
    ASSERT_TRUE(recorder.WaitText(told, 20000)) << ::testing::PrintToString(recorder.Texts());
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 20000)) << ::testing::PrintToString(recorder.Texts());
    for (const Report& r : recorder.Reports()) {
        if (r.text == told) {
            EXPECT_EQ(80, r.percent);
            EXPECT_EQ(-1, r.result);
        }
    }
    EXPECT_EQ(0, login->GetLoginState());
}

INSTANTIATE_TEST_SUITE_P(GarbledOrMissing, StoredFileFaults, ::testing::Values("--garble", "--strip"));

// The alarm schemes garbled or missing in the server's answer: the start-up
// goes on, and the operator is told that the alarm control failed.
class AlarmSchemeFaults : public LoginSimFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(AlarmSchemeFaults, TheAlarmControlStepIsToldFailed)
{
    ASSERT_NO_FATAL_FAILURE(StartAll({GetParam(), "cuGetSchemeList"}));
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Init AlarmCtrl Fail - Unknow", 20000)) << ::testing::PrintToString(recorder.Texts());
    EXPECT_EQ(std::vector<std::string>({"Login OK", "Initing DeviceInfo", "Init DeviceInfo OK", "Client Init OK",
                                        "Init AlarmCtrl Fail - Unknow"}),
              recorder.Texts());
    EXPECT_EQ(0, login->GetLoginState());
}

INSTANTIATE_TEST_SUITE_P(GarbledOrMissing, AlarmSchemeFaults, ::testing::Values("--garble", "--strip"));

// The server lists garbled or missing in the server's answers: the start-up
// goes on, and once it is done the operator is told the lists failed.
class ServerListFaults : public LoginSimFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ServerListFaults, TheOperatorIsToldOnceTheRunIsDone)
{
    Pavo::RegisterServerMgrModule(); // the module that asks for the lists after the login
    ASSERT_NO_FATAL_FAILURE(StartAll({GetParam(), "cuGetServerList"}));
    ASSERT_EQ(0, Login("s3cret"));
    const std::string told = "Get Server List Fail - The server's answer cannot be read";
    ASSERT_TRUE(recorder.WaitText(told, 20000)) << ::testing::PrintToString(recorder.Texts());
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // every list answer in
    const std::vector<Report> got = recorder.Reports();
    ASSERT_EQ(5u, got.size()) << ::testing::PrintToString(recorder.Texts());
    EXPECT_EQ("Client Init OK", got[3].text);
    EXPECT_EQ(told, got[4].text); // once, for all the lists
    EXPECT_EQ(100, got[4].percent);
    EXPECT_EQ(-1, got[4].result);
    EXPECT_EQ(0, login->GetLoginState());
}

INSTANTIATE_TEST_SUITE_P(GarbledOrMissing, ServerListFaults, ::testing::Values("--garble", "--strip"));

} // namespace
} // namespace logintest
