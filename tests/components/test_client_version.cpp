// The client version check of the login: the version text of "Version.xml"
// and its comparison with the server's, on its own and in a login.
#include <unistd.h>

#include <fstream>

#include "components/Login/ClientVersionCheck.h"
#include "tests/components/LoginSimFixture.h"

namespace logintest {
namespace {

TEST(ClientVersionText, SecondVersionOrFirstRevisionAfterIt)
{
    struct Case {
        const char* text;
        const char* want;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<Client version=\"3.11.0\"/>", "3.11.0"},
        {"<?xml version=\"1.0\"?>\n<Client name=\"x\" revision=\"3105\"/>", "3105"},
        {"<Client revision=\"9\"/> <?xml version=\"1.0\"?>", ""},
        {"<?xml version=\"1.0\"?><Client/>", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.want, Wyn::ClientVersionOfText(c.text)) << c.text;
}

std::string WriteVersionFile(const char* version)
{
    const std::string path = std::string(::testing::TempDir()) + "/Version.xml";
    std::ofstream out(path, std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Client version=\"" << version << "\" />\n";
    return path;
}

TEST(ClientVersionCheck, OlderEqualNewerAndMissing)
{
    struct Case {
        const char* mine; // null: no file
        const char* server;
        bool older;
    } cases[] = {
        {"3.10.2", "3.11.0", true}, {"3.11.0", "3.11.0", false}, {"3.11", "3.11.0", false}, {"3.12", "3.11.0", false},
        {"3.9.9", "3.11.0", true},  {nullptr, "3.11.0", false},  {"beta", "3.11.0", false}, {"3", "", false},
    };
    for (const Case& c : cases) {
        const std::string path = c.mine ? WriteVersionFile(c.mine) : std::string(::testing::TempDir()) + "/none.xml";
        if (!c.mine)
            unlink(path.c_str());
        EXPECT_EQ(c.older, Wyn::IsClientOlder(path.c_str(), c.server)) << (c.mine ? c.mine : "(missing)");
    }
}

struct VersionCase {
    const char* mine; // null: no file
    const char* end;
};

class VersionLogin : public LoginSimFixture, public ::testing::WithParamInterface<VersionCase> {};

// The server of tolva-sim asks for client version 3.11.0.
TEST_P(VersionLogin, VersionFileDecidesWhetherTheLoginGoesOn)
{
    const VersionCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartAll());
    const std::string path = c.mine ? WriteVersionFile(c.mine) : std::string(::testing::TempDir()) + "/none.xml";
    login->Engine()->SetVersionFile(path);
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitEnd(50000));
    const std::vector<Report> got = recorder.Reports();
    EXPECT_EQ(c.end, got.back().text);
    if (c.end == std::string("Login Fail - Update Client Version")) {
        ASSERT_EQ(1u, got.size());
        EXPECT_EQ(20, got[0].percent);
        EXPECT_EQ(-1, got[0].result);
    }
}

INSTANTIATE_TEST_SUITE_P(OlderEqualNewerMissing, VersionLogin,
                         ::testing::Values(VersionCase{"3.10.9", "Login Fail - Update Client Version"},
                                           VersionCase{"3.11.0", "Client Init OK"},
                                           VersionCase{"3.12.0", "Client Init OK"},
                                           VersionCase{nullptr, "Client Init OK"}));

} // namespace
} // namespace logintest
