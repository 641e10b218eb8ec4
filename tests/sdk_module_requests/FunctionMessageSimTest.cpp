// Function messages sent by tolva-sim ("notify fun ...") through the central
// server client: a user state for the callback, a media exception for the
// media transit module, the status of a registered recorder the
// organisation knows, and a server registration that fetches its list.
#include "SimLoginFixture.h"

using namespace cmstest;
using namespace Pavo;

namespace {

class FunctionMessageSim : public SimOn<CmsFixture> {
protected:
    void SetUp() override
    {
        RegisterServerModule(PAVO_MDL_TRANSIT, &NewCollector<PAVO_MDL_TRANSIT>);
        CmsFixture::SetUp();
        for (int type : {3, 4})   // device and media categories of the callback
            Listen(type);
        ASSERT_NO_FATAL_FAILURE(LogInToSim(true));
        LoadOrganisation();
    }
};

} // namespace

TEST_F(FunctionMessageSim, UserStateAndMediaException)
{
    size_t from = CallbackCount();
    ASSERT_EQ("ok fun sent=1", sim.Command("notify fun 400 - - 17"));
    Seen note;
    ASSERT_TRUE(WaitCallback(25, PAVO_KIND_NOTIFY, note, 5000, from));
    auto* state = dynamic_cast<UserStateNotifyMsg*>(note.record.get());
    EXPECT_EQ(17, state->userId);
    EXPECT_EQ(1, state->userState);

    Collector* transit = ManagerSlot(PAVO_MDL_TRANSIT);
    ASSERT_NE(nullptr, transit);
    size_t at = transit->Size();
    ASSERT_EQ("ok fun sent=1", sim.Command("notify fun 72 rtsp://127.0.0.1:554/ms1"));
    Seen exception;
    ASSERT_TRUE(transit->WaitFor(106, exception, 5000, PAVO_KIND_NOTIFY, at));
    auto* video = dynamic_cast<VideoExpctionMsg*>(exception.record.get());
    EXPECT_EQ(0, video->nExceptionType);
    EXPECT_STREQ("rtsp://127.0.0.1:554/ms1", video->szMediaUrl);
}

TEST_F(FunctionMessageSim, RegisteredRecorderOfTheOrganisation)
{
    size_t from = CallbackCount();
    ASSERT_EQ("ok fun sent=1", sim.Command("notify fun 90 NOPE - 6 1"));
    ASSERT_EQ("ok fun sent=1", sim.Command("notify fun 167 1000001 - 6 1"));
    Seen note;
    ASSERT_TRUE(WaitCallback(238, PAVO_KIND_NOTIFY, note, 5000, from));
    auto* status = dynamic_cast<DevStatusNotifyMsg*>(note.record.get());
    EXPECT_STREQ("1000001", status->szDeviceId);
    EXPECT_EQ(1, status->nStatus);
}

TEST_F(FunctionMessageSim, ServerRegistrationFetchesItsList)
{
    Collector* manager = ManagerSlot(PAVO_MDL_SERVER_MGR);
    ASSERT_NE(nullptr, manager);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));   // the login's own lists
    size_t at = manager->Size();
    ASSERT_EQ("ok fun sent=1", sim.Command("notify fun 90 - - 11"));
    Seen list;
    ASSERT_TRUE(manager->WaitFor(5107, list, 5000, PAVO_KIND_RESPONSE, at));
    EXPECT_EQ(0, list.result);
    EXPECT_EQ(11, dynamic_cast<GetServerListMsg*>(list.record.get())->nServerType);
}
