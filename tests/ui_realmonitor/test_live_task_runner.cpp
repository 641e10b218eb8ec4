// The live view's task and project runner, without a window: the task
// component's calls, the run state, and which notices reach the bar.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui_realmonitor/FakeTask.h"
#include "ui/RealMonitor/LiveTaskRunner.h"

namespace Wyn {
namespace {

using Calls = std::vector<std::string>;

struct TaskRunnerTest : ::testing::Test {
    FakeTask task;
    ITaskListener listener;
    ITaskListener other;
    LiveTaskRunner runner;
    bool grid = true;
    std::vector<bool> marks;
    int stops = 0;

    void SetUp() override
    {
        runner.setPauseMarks = [this](bool on) {
            if (!grid)
                return false;
            marks.push_back(on);
            return true;
        };
        runner.onStopped = [this] { ++stops; };
        runner.Attach(&task, &listener);
    }
};

TEST_F(TaskRunnerTest, EveryOperationRefusesWithoutComponentOrListener)
{
    const std::vector<std::pair<const char*, std::function<int(LiveTaskRunner&)>>> ops = {
        {"StartTask", [](LiveTaskRunner& r) { return r.StartTask(1); }},
        {"PauseTask", [](LiveTaskRunner& r) { return r.PauseTask(); }},
        {"ResumeTask", [](LiveTaskRunner& r) { return r.ResumeTask(); }},
        {"StopTask", [](LiveTaskRunner& r) { return r.StopTask(); }},
        {"StartProj", [](LiveTaskRunner& r) { return r.StartProj(QStringLiteral("Day")); }},
        {"PauseProj", [](LiveTaskRunner& r) { return r.PauseProj(); }},
        {"ResumeProj", [](LiveTaskRunner& r) { return r.ResumeProj(); }},
        {"StopProj", [](LiveTaskRunner& r) { return r.StopProj(); }},
    };
    for (const auto& attach : {std::make_pair(true, false), std::make_pair(false, true)}) {
        for (const auto& op : ops) {
            SCOPED_TRACE(op.first);
            task.calls.clear();
            runner.Attach(attach.first ? &task : nullptr, attach.second ? &listener : nullptr);
            EXPECT_EQ(-1, op.second(runner));
            EXPECT_TRUE(task.calls.empty());
            EXPECT_TRUE(marks.empty());
            EXPECT_EQ(0, stops);
            EXPECT_EQ(LiveTaskRunner::RUN_NONE, runner.State());
        }
    }
    EXPECT_FALSE(runner.IsTaskOrProjRunning());
    EXPECT_EQ(-1, runner.RunningTaskId());
    EXPECT_TRUE(runner.BlockingText().isEmpty());
}

TEST_F(TaskRunnerTest, PauseAndResumeNeedTheGridAndSetEveryWindowsMark)
{
    grid = false;
    EXPECT_EQ(-1, runner.PauseTask());
    EXPECT_EQ(-1, runner.ResumeProj());
    EXPECT_TRUE(task.calls.empty());
    grid = true;
    EXPECT_EQ(0, runner.PauseTask());
    EXPECT_EQ(0, runner.ResumeTask());
    EXPECT_EQ(0, runner.PauseProj());
    EXPECT_EQ(0, runner.ResumeProj());
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), marks);
    EXPECT_EQ((Calls{"PauseTask", "ResumeTask"}), task.calls);
}

TEST_F(TaskRunnerTest, StartAndStopMoveTheRunStateAndTheLastTask)
{
    EXPECT_EQ(0, runner.StartTask(2));
    EXPECT_EQ(LiveTaskRunner::RUN_TASK, runner.State());
    EXPECT_EQ(2, runner.TaskId());
    EXPECT_EQ(QStringLiteral("Task is running"), runner.BlockingText());
    EXPECT_EQ(0, runner.StopTask());
    EXPECT_EQ(LiveTaskRunner::RUN_NONE, runner.State());
    EXPECT_EQ(2, runner.TaskId()); // the last task stays for the logout
    EXPECT_EQ(1, stops);

    EXPECT_EQ(0, runner.StartProj(QStringLiteral("Day")));
    EXPECT_EQ(LiveTaskRunner::RUN_PROJ, runner.State());
    EXPECT_EQ(-1, runner.TaskId());
    EXPECT_TRUE(runner.IsTaskOrProjRunning());
    EXPECT_EQ(QStringLiteral("Proj is running"), runner.BlockingText());
    EXPECT_EQ(0, runner.StopProj());
    EXPECT_EQ(LiveTaskRunner::RUN_NONE, runner.State());
    EXPECT_EQ(2, stops);
    EXPECT_EQ((Calls{"StartTask 2", "StopTask", "StartProj Day", "StopProj"}), task.calls);
}

// The bar's combo box: nothing happens while nothing runs or for what already runs.
TEST_F(TaskRunnerTest, SwitchingFromTheBar)
{
    struct Case {
        const char* what;
        std::function<void(TaskRunnerTest&)> before;
        std::function<void(LiveTaskRunner&)> choose;
        Calls calls;
        LiveTaskRunner::RunState state;
    };
    const std::vector<Case> cases = {
        {"task while nothing runs",
         [](TaskRunnerTest&) {},
         [](LiveTaskRunner& r) { r.SwitchToTask(2); },
         {},
         LiveTaskRunner::RUN_NONE},
        {"project while nothing runs",
         [](TaskRunnerTest&) {},
         [](LiveTaskRunner& r) { r.SwitchToProj(QStringLiteral("Day")); },
         {},
         LiveTaskRunner::RUN_NONE},
        {"the running task again",
         [](TaskRunnerTest& t) { t.runner.StartTask(1); },
         [](LiveTaskRunner& r) { r.SwitchToTask(1); },
         {"StartTask 1"},
         LiveTaskRunner::RUN_TASK},
        {"another task",
         [](TaskRunnerTest& t) { t.runner.StartTask(1); },
         [](LiveTaskRunner& r) { r.SwitchToTask(2); },
         {"StartTask 1", "StopTask", "StartTask 2"},
         LiveTaskRunner::RUN_TASK},
        {"a task while a project runs",
         [](TaskRunnerTest& t) { t.runner.StartProj(QStringLiteral("Day")); },
         [](LiveTaskRunner& r) { r.SwitchToTask(2); },
         {"StartProj Day", "StopProj", "StartTask 2"},
         LiveTaskRunner::RUN_TASK},
        {"the running project again",
         [](TaskRunnerTest& t) { t.runner.StartProj(QStringLiteral("Day")); },
         [](LiveTaskRunner& r) { r.SwitchToProj(QStringLiteral("Day")); },
         {"StartProj Day"},
         LiveTaskRunner::RUN_PROJ},
        {"another project",
         [](TaskRunnerTest& t) { t.runner.StartProj(QStringLiteral("Day")); },
         [](LiveTaskRunner& r) { r.SwitchToProj(QStringLiteral("Night")); },
         {"StartProj Day", "StopProj", "StartProj Night"},
         LiveTaskRunner::RUN_PROJ},
        {"a project while a task runs",
         [](TaskRunnerTest& t) { t.runner.StartTask(1); },
         [](LiveTaskRunner& r) { r.SwitchToProj(QStringLiteral("Night")); },
         {"StartTask 1", "StopTask", "StartProj Night"},
         LiveTaskRunner::RUN_PROJ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        task.calls.clear();
        task.runningTask = -1;
        task.runningProj.clear();
        runner = LiveTaskRunner();
        runner.Attach(&task, &listener);
        c.before(*this);
        c.choose(runner);
        EXPECT_EQ(c.calls, task.calls);
        EXPECT_EQ(c.state, runner.State());
    }
}

// Start, stop, pause and resume notices count only for this module's listener;
// other notices reach the bar whoever they are for; a project's task notices do not.
TEST_F(TaskRunnerTest, NoticesForThisModuleOnly)
{
    struct Case {
        bool proj;
        int type;
        bool ours;
        const char* projName;
        bool toBar;
        LiveTaskRunner::RunState state;
    };
    const Case cases[] = {
        {false, TASK_NOTIFY_STARTED, false, "", false, LiveTaskRunner::RUN_NONE},
        {false, TASK_NOTIFY_STARTED, true, "", true, LiveTaskRunner::RUN_TASK},
        {false, TASK_NOTIFY_STARTED, true, "Day", false, LiveTaskRunner::RUN_NONE},
        {false, TASK_NOTIFY_PAUSED, false, "", false, LiveTaskRunner::RUN_NONE},
        {false, TASK_NOTIFY_RESUMED, true, "", true, LiveTaskRunner::RUN_NONE},
        {false, TASK_NOTIFY_ADDED, false, "", true, LiveTaskRunner::RUN_NONE},
        {true, PROJ_NOTIFY_STARTED, false, "", false, LiveTaskRunner::RUN_NONE},
        {true, PROJ_NOTIFY_STARTED, true, "", true, LiveTaskRunner::RUN_PROJ},
        {true, PROJ_NOTIFY_ADDED, false, "", true, LiveTaskRunner::RUN_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.ours ? " ours" : " other's"));
        runner = LiveTaskRunner();
        runner.Attach(&task, &listener);
        void* user = c.ours ? &listener : &other;
        const bool toBar = c.proj ? runner.TakeProjNotice(c.type, user)
                                  : runner.TakeTaskNotice(c.type, user, QString::fromLatin1(c.projName));
        EXPECT_EQ(c.toBar, toBar);
        EXPECT_EQ(c.state, runner.State());
    }
    // A stop notice ends what runs.
    runner.TakeTaskNotice(TASK_NOTIFY_STARTED, &listener, QString());
    runner.TakeTaskNotice(TASK_NOTIFY_STOPPED, &listener, QString());
    EXPECT_EQ(LiveTaskRunner::RUN_NONE, runner.State());
    runner.TakeProjNotice(PROJ_NOTIFY_STARTED, &listener);
    EXPECT_TRUE(runner.TakeProjNotice(PROJ_NOTIFY_STOPPED, &listener));
    EXPECT_EQ(LiveTaskRunner::RUN_NONE, runner.State());
}

TEST_F(TaskRunnerTest, RestartAfterTheServerCameBackStartsWhatRan)
{
    task.runningTask = 3;
    task.runningProj = "Day";
    runner.Restart(false, false);
    EXPECT_TRUE(task.calls.empty());
    runner.Restart(true, true);
    EXPECT_EQ((Calls{"StartTask 3", "StartProj Day"}), task.calls);
    task.calls.clear();
    task.runningTask = -1;
    task.runningProj.clear();
    runner.Restart(true, true); // nothing ran
    EXPECT_TRUE(task.calls.empty());
}

TEST_F(TaskRunnerTest, AWindowOpenedByATaskMakesItTheLastTask)
{
    task.runningTask = 5;
    runner.FollowRunningTask();
    EXPECT_EQ(5, runner.TaskId());
    task.runningTask = -1;
    runner.FollowRunningTask();
    EXPECT_EQ(5, runner.TaskId());
    runner.PauseWindow(2, true);
    EXPECT_EQ((Calls{"PauseWnd 2 on"}), task.calls);
}

} // namespace
} // namespace Wyn
