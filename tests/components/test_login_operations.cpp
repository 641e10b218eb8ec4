// The login component's operations through its interface, against tolva-sim:
// login only, the status, cancelling a run, the password change, and the SDK
// answers that arrive after the client is initialised.
#include "tests/components/LoginSimFixture.h"

#include <cstring>
#include <thread>

#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace logintest {
namespace {

// Keeps the user notices (password changes).
class NoticeRecorder : public Wyn::IClientInitListener {
public:
    int OnInitStatus(void*, int, const char*, int) override { return 0; }
    int OnCmsDisconnect() override { return 0; }
    int OnUserNotify(void*, int kind, int code) override
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_notices.push_back({kind, code});
        m_cv.notify_all();
        return 0;
    }
    // Waits for the count-th notice; false after timeoutMs.
    bool Wait(size_t count, int timeoutMs)
    {
        std::unique_lock<std::mutex> g(m_lock);
        return m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return m_notices.size() >= count; });
    }
    std::vector<std::pair<int, int>> Notices()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_notices;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<std::pair<int, int>> m_notices;
};

class LoginOperations : public LoginSimFixture {
protected:
    Wyn::IClientInitComponent* Component() { return login; }
    std::pair<int, std::string> Status(int size = 64)
    {
        int progress = -1;
        std::vector<char> text(size_t(size) + 4, 'x');
        EXPECT_EQ(0, Component()->GetLoginStatus(&progress, text.data(), size));
        return {progress, std::string(text.data())};
    }
    // Hands one SDK answer to the component as the SDK's callback does.
    void FromSdk(Pavo::PavoCBMessage& record) { Wyn::CLogin::PavoCallback(0, &record, login->Engine()); }
    bool WaitClientInit() { return recorder.WaitText("Client Init OK", 50000); }
};

TEST_F(LoginOperations, LoginOnlyEndsRightAfterTheLoginAnswer)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    EXPECT_EQ(std::make_pair(0, std::string("NULL")), Status());
    ASSERT_EQ(0, Component()->SetLoginOnly(true));
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitEnd(50000));
    const std::vector<Report> got = recorder.Reports();
    ASSERT_EQ(2u, got.size()) << ::testing::PrintToString(recorder.Texts());
    EXPECT_EQ("Login OK", got[0].text);
    EXPECT_EQ(40, got[0].percent);
    EXPECT_EQ("Client Init OK", got[1].text);
    EXPECT_EQ(100, got[1].percent);
    EXPECT_EQ(0, got[1].result);
    EXPECT_EQ(0, Component()->GetLoginState());
    EXPECT_EQ(std::make_pair(100, std::string("Client Init OK")), Status());
    // The text is cut to the buffer and terminated.
    EXPECT_EQ(std::make_pair(100, std::string("Clie")), Status(5));
}

// A run that is cancelled before the login answer ends quietly: the late
// answer changes nothing, and a new run starts afresh. Once the client is
// initialised, cancelling does nothing.
TEST_F(LoginOperations, CancelEndsAnUnfinishedRunOnly)
{
    ASSERT_NO_FATAL_FAILURE(StartAll({"--late", "cuLogin:1:2000"}));
    ASSERT_EQ(0, Login("s3cret"));
    EXPECT_EQ(-1, Component()->GetLoginState());
    EXPECT_EQ(std::make_pair(0, std::string("NULL")), Status());
    EXPECT_EQ(0, Component()->CancelLogin());
    EXPECT_EQ(-1, Component()->GetLoginState());
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    EXPECT_TRUE(recorder.Reports().empty()) << ::testing::PrintToString(recorder.Texts());
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(WaitClientInit()) << ::testing::PrintToString(recorder.Texts());
    EXPECT_EQ(0, Component()->CancelLogin());
    EXPECT_EQ(0, Component()->GetLoginState());
    Wyn::ClientInfo info;
    EXPECT_EQ(0, Component()->GetClientInfo(&info));
}

TEST_F(LoginOperations, PasswordChangeIsToldToTheListeners)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    NoticeRecorder notices;
    ASSERT_EQ(0, Component()->SetListener(&notices));
    EXPECT_EQ(Wyn::COMP_NOT_ALLOWED, Component()->ChangeUserPassword(1, "s3cret", "n3w-pass"));
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(WaitClientInit());
    Wyn::ClientInfo info;
    ASSERT_EQ(0, Component()->GetClientInfo(&info));
    ASSERT_EQ(0, Component()->ChangeUserPassword(info.nUserId, "s3cret", "n3w-pass"));
    ASSERT_TRUE(notices.Wait(1, 10000));
    EXPECT_EQ(std::make_pair(20, 0), notices.Notices()[0]);
    ASSERT_EQ(0, Component()->GetClientInfo(&info));
    EXPECT_STREQ("n3w-pass", info.szPassword);
    // The old password is no longer the password: refused, with the result.
    ASSERT_EQ(0, Component()->ChangeUserPassword(info.nUserId, "s3cret", "other"));
    ASSERT_TRUE(notices.Wait(2, 10000));
    EXPECT_EQ(21, notices.Notices()[1].first);
    EXPECT_NE(0, notices.Notices()[1].second);
    ASSERT_EQ(0, Component()->GetClientInfo(&info));
    EXPECT_STREQ("n3w-pass", info.szPassword);
    ASSERT_EQ(0, Component()->RemoveListener(&notices));
}

// SDK answers after the client is initialised: a level change (change type
// 15) sets the level; a failed login of the SDK's own ends the client as a
// login failure; a lost central server while idle is still told.
TEST_F(LoginOperations, SdkAnswersAfterTheInitialisation)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(WaitClientInit());
    recorder.Clear();

    Pavo::OrgChangeMsg level;
    level.changeKind = 15;
    strcpy(level.changeText, "9");
    FromSdk(level);
    Wyn::ClientInfo info;
    for (int i = 0; i < 200 && (Component()->GetClientInfo(&info), info.nLevel != 9); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(9, info.nLevel);
    EXPECT_TRUE(recorder.Reports().empty());

    Pavo::LoginMsg relogin;
    relogin.nKind = Pavo::PAVO_KIND_NOTIFY;
    relogin.nResult = 1000424;
    FromSdk(relogin);
    ASSERT_TRUE(recorder.WaitEnd(10000));
    std::vector<Report> got = recorder.Reports();
    ASSERT_EQ(1u, got.size()) << ::testing::PrintToString(recorder.Texts());
    EXPECT_EQ("Login Fail - Invalid Password", got[0].text);
    EXPECT_EQ(-1, got[0].result);
    EXPECT_EQ(-1, Component()->GetLoginState());
    EXPECT_EQ(Wyn::COMP_NOT_ALLOWED, Component()->GetClientInfo(&info));

    recorder.Clear();
    Pavo::CmsCloseMsg closed;
    closed.nKind = Pavo::PAVO_KIND_NOTIFY;
    FromSdk(closed);
    ASSERT_TRUE(recorder.WaitEnd(10000));
    got = recorder.Reports();
    ASSERT_EQ(1u, got.size()) << ::testing::PrintToString(recorder.Texts());
    EXPECT_EQ("NULL", got[0].text);
    EXPECT_EQ(0, got[0].percent);
    EXPECT_EQ(-1, got[0].result);
}

// The favourites answer after the start-up. A request that could not be sent
// any more, as when the connection closes right after the start-up, is left to
// the loss that follows it; a refusal of the server is told.
TEST_F(LoginOperations, AFavouritesRequestTheLostConnectionEndedIsNotToldAsAFailure)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(WaitClientInit());
    recorder.Clear();
    const auto favouritesAnswer = [&](int result) {
        Pavo::GetOwnerFileMsg answer;
        answer.nKind = Pavo::PAVO_KIND_RESPONSE;
        answer.nResult = result;
        strcpy(answer.fileName, "favorite.xml");
        FromSdk(answer);
    };

    favouritesAnswer(Pavo::PAVO_RET_SENDDATA_FAILED);
    Pavo::CmsCloseMsg closed;
    closed.nKind = Pavo::PAVO_KIND_NOTIFY;
    FromSdk(closed);
    ASSERT_TRUE(recorder.WaitDisconnect(10000)); // answers are taken in order
    EXPECT_TRUE(recorder.Reports().empty()) << ::testing::PrintToString(recorder.Texts());

    favouritesAnswer(Pavo::PAVO_RET_CMS_RET_ERROR);
    ASSERT_TRUE(recorder.WaitText("Get Fav XML Fail - Unknow", 10000)) << ::testing::PrintToString(recorder.Texts());
    const std::vector<Report> got = recorder.Reports();
    ASSERT_EQ(1u, got.size()) << ::testing::PrintToString(recorder.Texts());
    EXPECT_EQ(80, got[0].percent);
    EXPECT_EQ(-1, got[0].result);
}

} // namespace
} // namespace logintest
