// The TV-wall task component's wall list, current wall and task list as the
// SDK's answers fill them, and its listeners.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "components/Task/CTVMatrixTaskInstance.h"
#include "components/Task/TVMatrixTask.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsTvWall.h"

using namespace Wyn;

void RegisterTVMatrixTaskComponent();

namespace {

struct Heard : IMatrixTaskListener {
    std::vector<std::vector<int>> notices;
    int TaskNotify(int cmd, int result, int sequence, int wallId) override
    {
        notices.push_back({cmd, result, sequence, wallId});
        return 0;
    }
    int NotifyTVWallInfo(int, int) override { return 0; }
};

Pavo::TvWallEntry Wall(int id, const char* name, int stat, int right)
{
    Pavo::TvWallEntry e;
    e.dbid = id;
    std::strncpy(e.name, name, sizeof e.name - 1);
    e.stat = stat;
    e.right = right;
    return e;
}

TEST(TVMatrixTask, InitNeedsEveryComponent)
{
    TVMatrixTask task;
    EXPECT_EQ(-1, task.Init(nullptr, nullptr, nullptr));
    EXPECT_EQ(-1, task.GetTVWallList()) << "no TV-wall module without Init";
    EXPECT_EQ(-1, task.SelectTVWall(1));
    EXPECT_EQ(-1, task.GetTaskListFromServer(1));
    EXPECT_EQ(-1, task.GetCurrentTask());
    EXPECT_EQ(-1, task.SetPlayPort("dec-1", 9501, 1.0f));
}

// The hub reaches the component through its holder, which makes one component
// and keeps handing out that one.
TEST(TVMatrixTask, TheHubGetsItThroughItsHolder)
{
    RegisterTVMatrixTaskComponent();
    EXPECT_EQ(nullptr, FindHubComponent(HUB_TVWALL_TASK));
    HubHolderCreator creator = FindHubComponentHolder(HUB_TVWALL_TASK);
    ASSERT_NE(nullptr, creator);
    std::unique_ptr<IHubComponentHolder> holder(creator());
    ASSERT_NE(nullptr, holder);
    IHubComponent* first = holder->GetHubComponent();
    auto* task = dynamic_cast<TVMatrixTask*>(first);
    ASSERT_NE(nullptr, task);
    EXPECT_EQ(first, holder->GetHubComponent());
    EXPECT_EQ(task, static_cast<CTVMatrixTaskInstance*>(holder.get())->CreateTVMatrixTaskInstance());
    // A second holder makes a component of its own.
    std::unique_ptr<IHubComponentHolder> other(creator());
    EXPECT_NE(first, other->GetHubComponent());
    Heard heard;
    EXPECT_EQ(0, task->AddListener(&heard));
    holder.reset(); // shuts the component down and deletes it
}

TEST(TVMatrixTask, WallListKeepsUsableWallsAndListenersHearEachAnswerOnce)
{
    TVMatrixTask task;
    Heard a, b;
    EXPECT_EQ(0, task.AddListener(&a));
    EXPECT_EQ(0, task.AddListener(&a));
    EXPECT_EQ(0, task.AddListener(&b));
    EXPECT_EQ(-1, task.AddListener(nullptr));
    Pavo::GetTvWallListMsg list;
    list.nSequence = 5;
    list.entries = {Wall(2, "North", 1, 1), Wall(1, "Control", 1, 1), Wall(3, "Off", 0, 1), Wall(4, "Barred", 1, 0)};
    task.DealWithMsg(&list);
    std::vector<std::pair<int, std::string>> walls;
    EXPECT_EQ(2, task.GetValidTVWallList(walls));
    ASSERT_EQ(2u, walls.size());
    EXPECT_EQ(std::make_pair(1, std::string("Control")), walls[0]);
    EXPECT_EQ(std::make_pair(2, std::string("North")), walls[1]);
    ASSERT_EQ(1u, a.notices.size());
    EXPECT_EQ((std::vector<int>{Pavo::PAVO_CMD_GET_TV_WALL_LIST, 0, 5, 0}), a.notices[0]);
    EXPECT_EQ(1u, b.notices.size());
    EXPECT_EQ(0, task.DelListener(&b));
    // A failed answer changes nothing and is told with its result.
    Pavo::GetTvWallListMsg failed;
    failed.nResult = 1000531;
    failed.entries = {Wall(9, "Never", 1, 1)};
    task.DealWithMsg(&failed);
    EXPECT_EQ(2, task.GetValidTVWallList(walls));
    EXPECT_EQ(1000531, a.notices.back()[1]);
    EXPECT_EQ(1u, b.notices.size());
}

TEST(TVMatrixTask, TaskListOfAnotherWallIsDropped)
{
    TVMatrixTask task;
    Heard a;
    task.AddListener(&a);
    Pavo::GetTvWallSchemeListMsg other;
    other.tvWallId = 7; // the current wall is 0: nothing selected
    Pavo::TvWallTaskEntry e;
    e.taskId = 11;
    std::strncpy(e.name, "Day shift", sizeof e.name - 1);
    other.tasks = {e};
    task.DealWithMsg(&other);
    std::list<TVWallTaskRef> tasks;
    task.GetTaskList(tasks);
    EXPECT_TRUE(tasks.empty());
    EXPECT_TRUE(a.notices.empty());
    Pavo::GetTvWallSchemeListMsg current;
    current.tvWallId = 0;
    current.tasks = {e};
    task.DealWithMsg(&current);
    task.GetTaskList(tasks);
    ASSERT_EQ(1u, tasks.size());
    EXPECT_EQ(11, tasks.front().id);
    EXPECT_EQ("Day shift", tasks.front().name);
    EXPECT_EQ(1u, a.notices.size());
}

} // namespace

// The instant-playback setting as the user interface hands it over: kept as
// the connection type, 2 when set and -1 when not.
TEST(TVMatrixTask, TheInstantPlaybackSettingGivesItsStreamValue)
{
    Wyn::TVMatrixTask task;
    Wyn::ITVMatrixTaskComponent& component = task;
    EXPECT_EQ(2, component.SetInstantPlayback(true));
    EXPECT_EQ(-1, component.SetInstantPlayback(false));
    EXPECT_EQ(2, component.SetConnType(true)) << "the same value under its slot's name";
}
