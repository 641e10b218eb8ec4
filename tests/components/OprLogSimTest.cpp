// Operation-log uploads through the operation-log component against
// tolva-sim: refused arguments, the answer with its user value, and the
// entry as the simulator received it.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "../sdk_module_requests/SimLoginFixture.h"
#include "components/OprLog/COprLogHandle.h"
#include "sdk/Src/PavoFuncModules.h"

using namespace cmstest;

namespace {

class Results : public Wyn::IOprLogHandleListener {
public:
    int OnUploadOprLogResult(int result, int sequence, int value) override
    {
        std::lock_guard<std::mutex> l(lock);
        seen.push_back({result, sequence, value});
        cv.notify_all();
        return 0;
    }
    bool Wait(size_t n)
    {
        std::unique_lock<std::mutex> l(lock);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return seen.size() >= n; });
    }
    std::mutex lock;
    std::condition_variable cv;
    std::vector<std::vector<int>> seen;
};

class OprLogSim : public SimLoginFixture {
protected:
    static void SetUpTestSuite() { Pavo::RegisterFuncModules(); }
};

TEST_F(OprLogSim, UploadsAndRefusals)
{
    Wyn::COprLogHandle log;
    EXPECT_EQ(-7700, log.UploadOprLog(4, 1735700000000, "c", "d", -1));
    ASSERT_EQ(0, log.Init(entity));
    Results results;
    ASSERT_EQ(0, log.AddListen(&results));
    const struct {
        int type;
        const char* channel;
        const char* text;
        int rc;
    } refused[] = {{4, nullptr, "x", -7001}, {4, "c", nullptr, -7001}, {0, "c", "x", -7004}, {99, "c", "x", -7004}};
    for (const auto& r : refused)
        EXPECT_EQ(r.rc, log.UploadOprLog(r.type, 1735700000000, r.channel, r.text, -1)) << r.type;

    const int a = log.UploadOprLog(4, 1735700000000, "1000001$1$0$2", "PTZ up", -1);
    const int b = log.UploadLog(8, 1735700001000, "1000001$1$0$2", "record query", 77);
    ASSERT_GE(a, 0);
    ASSERT_GT(b, a);
    ASSERT_TRUE(results.Wait(2));
    for (const auto& s : results.seen) {
        EXPECT_EQ(0, s[0]);
        EXPECT_EQ(s[1] == a ? -1 : 77, s[2]);
    }
    EXPECT_EQ("ok oprlog count=2 type=8 channel=1000001$1$0$2 time=1735700001000 msg=record query",
              sim.Command("oprlog"));
    EXPECT_EQ(0, log.DeleteListen(&results));
    EXPECT_EQ(-7001, log.DeleteListen(&results));
}

} // namespace
