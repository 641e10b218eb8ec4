// Function messages sent by tolva-sim ("notify fun ...") through the central
// server client: a user state for the callback, a media exception for the
// media transit module, the status of a registered recorder the
// organisation knows, and a server registration that fetches its list.
#include "SimLoginFixture.h"
#include <vector>

using namespace cmstest;
using namespace Pavo;

namespace {

class FunctionMessageSim : public SimOn<CmsFixture> {
protected:
    void SetUp() override
    {
        RegisterServerModule(PAVO_MDL_TRANSIT, &NewCollector<PAVO_MDL_TRANSIT>);
        CmsFixture::SetUp();
        for (int type : {3, 4}) // device and media categories of the callback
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
    // The answered type-11 lists the server manager has: the login's own one
    // first, then the one the registration fetches.
    auto lists11 = [&](size_t n, std::vector<Seen>& out) {
        std::unique_lock<std::mutex> l(manager->mutex);
        return manager->cv.wait_for(l, std::chrono::seconds(5), [&] {
            out.clear();
            for (const Seen& s : manager->items) {
                auto* list = dynamic_cast<GetServerListMsg*>(s.record.get());
                if (s.cmd == 5107 && s.kind == PAVO_KIND_RESPONSE && list && list->nServerType == 11)
                    out.push_back(s);
            }
            return out.size() >= n;
        });
    };
    std::vector<Seen> lists;
    ASSERT_TRUE(lists11(1, lists));
    ASSERT_EQ("ok fun sent=1", sim.Command("notify fun 90 - - 11"));
    ASSERT_TRUE(lists11(2, lists));
    EXPECT_EQ(0, lists[1].result);
}
