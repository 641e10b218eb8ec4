// The TV-wall task component on tolva-sim: the wall list, the chosen wall's
// layout document, its screens, and one window sent to the wall's decoder.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "components/Task/TVMatrixTask.h"
#include "sdk/Src/PavoCmdIds.h"
#include "tests/components/LoginSimFixture.h"

using namespace Wyn;

namespace {

// Keeps the answers, which come on the SDK's callback thread.
class Answers : public IMatrixTaskListener {
public:
    int TaskNotify(int cmd, int result, int, int) override
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_seen.emplace_back(cmd, result);
        m_cv.notify_all();
        return 0;
    }
    int NotifyTVWallInfo(int, int) override { return 0; }
    // The result of the first answer of cmd; false after 60 s.
    bool Wait(int cmd, int* result)
    {
        std::unique_lock<std::mutex> g(m_lock);
        return m_cv.wait_for(g, std::chrono::seconds(60), [&] {
            for (const auto& s : m_seen)
                if (s.first == cmd) {
                    *result = s.second;
                    return true;
                }
            return false;
        });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<std::pair<int, int>> m_seen;
};

class TvWallSim : public logintest::LoginSimFixture {};

} // namespace

TEST_F(TvWallSim, LayoutArrivesAndABoundWindowIsAccepted)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    TVMatrixTask task;
    Answers answers;
    ASSERT_EQ(0, task.Init(login, entity, device));
    ASSERT_EQ(0, task.AddListener(&answers));
    int result = -1;
    ASSERT_GE(task.GetTVWallList(), 0);
    ASSERT_TRUE(answers.Wait(Pavo::PAVO_CMD_GET_TV_WALL_LIST, &result));
    EXPECT_EQ(0, result);
    ASSERT_EQ(0, task.SelectTVWall(1));
    ASSERT_TRUE(answers.Wait(Pavo::PAVO_CMD_GET_TV_WALL_INFO, &result));
    ASSERT_EQ(0, result) << "the layout document parses";
    ASSERT_EQ(0, task.BuildScreenInfo());
    TVWallScreenMap screens;
    task.GetScreenInfo(&screens);
    ASSERT_EQ(4u, screens.size());
    EXPECT_EQ("1000003", screens[1].decoderId);
    EXPECT_EQ("Screen 1", screens[1].name);
    EXPECT_TRUE(screens[1].online) << "the demo decoder is online";
    auto wall = task.GetCurrentWallLayout();
    ASSERT_TRUE(wall);
    auto first = wall->FindScreen(1);
    ASSERT_TRUE(first);
    int rects = 0;
    for (auto r = first->GetFirstRect(); r; r = first->GetNextRect())
        ++rects;
    EXPECT_EQ(4, rects);

    TVWallWndChannelMap channels;
    TVWallScreenWndMap work;
    TVWallScreenWnds& wnds = work[1];
    wnds.mode = 1;
    for (int i = 0; i < 4; ++i)
        wnds.windows[i] = TVWallSubTv_t();
    wnds.wndNum = 4;
    TVWallChannel_t c;
    c.channelId = "1000001$1$0$0";
    c.deviceId = "1000001";
    channels[TVWallWndKey(1, 2)] = {c};
    ASSERT_EQ(0, task.SetWndInfo(&channels, &work));
    TVWallSendParam p;
    p.kind = 1;
    p.wallId = 1;
    p.screenId = 1;
    p.value = 2;
    EXPECT_GE(task.SendTaskToMatrix(p), 0);
    ASSERT_TRUE(answers.Wait(Pavo::PAVO_CMD_MAP_TO_TV_WALL, &result));
    EXPECT_EQ(0, result) << "the simulator accepts the window";
    task.UnInit();
}
