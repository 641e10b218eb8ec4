// Running tasks and projects: the beat is driven by a hand-moved clock and
// every window command the listener gets is checked in order.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "components/Task/Task.h"
#include "tests/components/TaskTestKit.h"

using namespace Wyn;
using tasktest::ManualClock;
using tasktest::RecordingListener;
using tasktest::RecordingPtz;

namespace {

typedef std::vector<std::string> Calls;

// Tasks 3, 5, 6 and 9 as a document written by hand.
const char kTasks[] = "<MonitorScheme><Tasks idCreator=\"9\">"
                      "<Task id=\"3\" name=\"Leave\" windows=\"1\"><Window wndNO=\"1\">"
                      "<Channel id=\"L\" subStream=\"0\" timeSpan=\"1000\" presetPos=\"0\"/></Window></Task>"
                      "<Task id=\"5\" name=\"Morning\" windows=\"1\"><Window wndNO=\"1\">"
                      "<Channel id=\"M\" subStream=\"1\" timeSpan=\"1000\" presetPos=\"0\"/></Window></Task>"
                      "<Task id=\"6\" name=\"Afternoon\" windows=\"1\"><Window wndNO=\"1\">"
                      "<Channel id=\"N\" subStream=\"0\" timeSpan=\"1000\" presetPos=\"0\"/></Window></Task>"
                      "<Task id=\"9\" name=\"Split\" windows=\"2\"><Split row=\"1\" col=\"2\" count=\"2\">"
                      "<Wnd id=\"0\" enable=\"1\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\"/>"
                      "<Wnd id=\"1\" enable=\"1\" combine=\"0\" x1=\"1\" y1=\"0\" x2=\"1\" y2=\"0\"/></Split></Task>"
                      "</Tasks></MonitorScheme>";

class Tour : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, engine.SetListener(&grid));
        const std::string path = std::string(::testing::TempDir()) + "/tour-" + std::to_string(getpid()) + ".xml";
        std::ofstream(path) << kTasks;
        ASSERT_EQ(0, engine.ImportTask(path.c_str()));
        remove(path.c_str());
        grid.Take();
    }

    // A task of one window per list of (channel, stay, preset).
    int AddTask(const char* name, std::vector<std::vector<std::tuple<const char*, int, int>>> windows)
    {
        Task_Info info;
        for (const auto& w : windows) {
            Task_Wnd_Info wnd;
            for (const auto& c : w) {
                Task_Chnl_Info ch;
                ch.channelId = std::get<0>(c);
                ch.stayTime = std::get<1>(c);
                ch.preset = std::get<2>(c);
                wnd.channels.push_back(ch);
            }
            info.windows.push_back(wnd);
        }
        const int n = static_cast<int>(info.windows.size());
        EXPECT_EQ(0, engine.AddTaskEx(name, n, "", info));
        std::map<int, std::string> tasks;
        engine.GetTaskList(tasks);
        for (const auto& t : tasks)
            if (t.second == name)
                return t.first;
        return -1;
    }

    // Moves the clock on and runs one beat; the listener's calls of that beat.
    Calls Beat(int seconds = 0)
    {
        clock.Advance(seconds);
        engine.Heartbeat();
        return grid.Take();
    }

    ManualClock clock;
    Task engine{&clock, false};
    RecordingListener grid;
};

std::string Id(int id)
{
    return std::to_string(id);
}

} // namespace

TEST_F(Tour, EachChannelStaysForItsOwnTime)
{
    const int id = AddTask("Round", {{{"A", 10, 0}, {"B", 20, 0}, {"C", 5, 0}}});
    grid.Take();
    ASSERT_EQ(0, engine.StartTask(id, &grid, nullptr));
    EXPECT_EQ(Calls({"close all", "split 1", "task 4 " + Id(id) + " me []"}), grid.Take());
    EXPECT_EQ(Calls({"open 0 A 0"}), Beat());
    EXPECT_EQ(Calls(), Beat(9));
    EXPECT_EQ(Calls({"open 0 B 0"}), Beat(1));
    EXPECT_EQ(Calls(), Beat(19));
    EXPECT_EQ(Calls({"open 0 C 0"}), Beat(1));
    EXPECT_EQ(Calls(), Beat(4));
    EXPECT_EQ(Calls({"open 0 A 0"}), Beat(1));
    EXPECT_EQ(id, engine.GetRunningTaskId(&grid));
    std::vector<int> running;
    engine.GetRunningTaskList(running);
    EXPECT_EQ(std::vector<int>({id}), running);

    ASSERT_EQ(0, engine.StopTask(&grid, "P"));
    EXPECT_EQ(Calls({"close all", "recover", "task 5 " + Id(id) + " me [P]"}), grid.Take());
    EXPECT_EQ(Calls(), Beat(100));
    EXPECT_EQ(-7001, engine.StopTask(&grid, nullptr));
    EXPECT_EQ(Calls({"close all"}), grid.Take());
    EXPECT_EQ(-7001, engine.GetRunningTaskId(&grid));
}

TEST_F(Tour, AOneChannelWindowIsReopenedOnlyWhenNotPlaying)
{
    const int id = AddTask("One", {{{"S", 5, 0}}});
    ASSERT_EQ(0, engine.StartTask(id, &grid, nullptr));
    grid.Take();
    EXPECT_EQ(Calls({"open 0 S 0"}), Beat());
    EXPECT_EQ(Calls({"playing? 0"}), Beat(5));
    grid.answersPlaying = false;
    EXPECT_EQ(Calls(), Beat(4));
    EXPECT_EQ(Calls({"playing? 0", "open 0 S 0"}), Beat(1));
}

TEST_F(Tour, PresetsAreCalledOnlyInRangeAndWithTheRight)
{
    RecordingPtz ptz;
    engine.SetPtzCalls(&ptz);
    const int id = AddTask("Presets", {{{"P0", 1, 0}, {"P300", 1, 300}, {"P7", 1, 7}}});
    ASSERT_EQ(0, engine.StartTask(id, &grid, nullptr));
    for (int i = 0; i < 6; ++i)
        Beat(i == 0 ? 0 : 1);
    EXPECT_EQ(std::vector<std::string>({"P7@7", "P7@7"}), ptz.calls);
    ptz.calls.clear();
    ptz.right = 0;
    for (int i = 0; i < 3; ++i)
        Beat(1);
    EXPECT_TRUE(ptz.calls.empty());

    // A single channel is set to its preset each time it is confirmed.
    ptz.right = 1;
    const int one = AddTask("OnePreset", {{{"Q", 2, 9}}});
    ASSERT_EQ(0, engine.StartTask(one, &grid, nullptr));
    Beat();
    Beat(2);
    EXPECT_EQ(std::vector<std::string>({"Q@9", "Q@9"}), ptz.calls);
}

TEST_F(Tour, PausedWindowsKeepTheirChannel)
{
    const int id = AddTask("Two", {{{"A0", 10, 0}, {"A1", 10, 0}}, {{"B0", 10, 0}, {"B1", 10, 0}}});
    ASSERT_EQ(0, engine.StartTask(id, &grid, nullptr));
    grid.Take();
    EXPECT_EQ(Calls({"open 0 A0 0", "open 1 B0 0"}), Beat());
    ASSERT_EQ(0, engine.PauseTaskByWndIndex(&grid, 1, true));
    EXPECT_EQ(Calls({"task 14 " + Id(id) + " me"}), grid.Take());
    EXPECT_EQ(Calls({"open 0 A1 0"}), Beat(10));
    ASSERT_EQ(0, engine.PauseTaskByWndIndex(&grid, 1, false));
    EXPECT_EQ(Calls({"task 15 " + Id(id) + " me"}), grid.Take());
    EXPECT_EQ(Calls({"open 1 B1 0"}), Beat());

    ASSERT_EQ(0, engine.PauseTask(&grid));
    EXPECT_EQ(Calls({"task 14 " + Id(id) + " me"}), grid.Take());
    EXPECT_EQ(Calls(), Beat(30));
    ASSERT_EQ(0, engine.ResumeTask(&grid));
    EXPECT_EQ(Calls({"split 2", "task 15 " + Id(id) + " me"}), grid.Take());
    EXPECT_EQ(Calls({"open 0 A0 0", "open 1 B0 0"}), Beat());
}

TEST_F(Tour, StartingAMissingTaskClosesTheGrid)
{
    EXPECT_EQ(-7001, engine.StartTask(77, &grid, nullptr));
    EXPECT_EQ(Calls({"close all"}), grid.Take());
    EXPECT_EQ(-7001, engine.GetRunningTaskId(&grid));
    RecordingListener stranger;
    for (int rc : {engine.StartTask(3, &stranger, nullptr), engine.StopTask(&stranger, nullptr),
                   engine.PauseTask(&stranger), engine.ResumeTask(&stranger), engine.PauseTaskOrProj(&stranger),
                   engine.ResumeTaskOrProj(&stranger), engine.PauseTaskByWndIndex(&stranger, 0, true),
                   engine.StartProj("Day", &stranger), engine.StopProj(&stranger), engine.GetRunningTaskId(&stranger),
                   engine.GetRunningTaskId(nullptr), engine.StartRealMonitorTask("x", 1, &stranger)})
        EXPECT_EQ(-7001, rc);
    EXPECT_TRUE(stranger.Take().empty());
    EXPECT_EQ("", engine.GetRunningProjName(&stranger));
    EXPECT_EQ(-7001, engine.SetListener(nullptr));
    EXPECT_EQ(-7001, engine.DeleteListener(nullptr));
}

TEST_F(Tour, ASplitTaskIsLaidOutInItsSplitAndOtherListenersAreTold)
{
    RecordingListener other;
    ASSERT_EQ(0, engine.SetListener(&other));
    ASSERT_EQ(0, engine.StartTask(9, &grid, "X"));
    EXPECT_EQ(Calls({"close all", "split 1x2/2", "task 4 9 me [X]"}), grid.Take());
    EXPECT_EQ(1, grid.lastSplit.cells[1].x1);
    EXPECT_EQ(Calls({"task 4 9 other [X]"}), other.Take());
    // A second registration resets the run state.
    ASSERT_EQ(0, engine.SetListener(&grid));
    EXPECT_EQ(-7001, engine.GetRunningTaskId(&grid));
    EXPECT_EQ(Calls(), Beat());
}

TEST_F(Tour, AnAbsoluteProjectFillsTheDayWithItsLeaveTask)
{
    std::list<Proj_ITask_Info> items{{3, 0, 0, 0}, {5, 28800, 43199, 0}, {6, 43200, 64799, 0}};
    ASSERT_EQ(0, engine.AddProject("Day", items, 0));
    grid.Take();
    clock.seconds = 100;
    ASSERT_EQ(0, engine.StartProj("Day", &grid));
    EXPECT_EQ(Calls({"close all", "proj 19 Day me"}), grid.Take());
    EXPECT_EQ(0, engine.GetProjCurTaskId(&grid, "Day"));

    struct Step {
        int second;
        int task;
        const char* channel;
    } steps[] = {{100, 3, "L"}, {28800, 5, "M"}, {43200, 6, "N"}, {64800, 3, "L"}, {86399, -1, nullptr}};
    int previous = -1;
    for (const Step& s : steps) {
        clock.seconds = s.second;
        const Calls calls = Beat();
        if (s.task == -1) {
            EXPECT_TRUE(calls.empty()) << s.second; // still inside the last gap entry
            continue;
        }
        Calls expected;
        if (previous == -1) {
            expected = {"close all"};
        } else {
            expected = {"close all", "recover", "task 5 " + Id(previous) + " me [Day]"};
        }
        for (const char* c : {"close all", "split 1"})
            expected.push_back(c);
        expected.push_back("task 4 " + Id(s.task) + " me [Day]");
        expected.push_back(std::string("open 0 ") + s.channel + (s.task == 5 ? " 1" : " 0"));
        EXPECT_EQ(expected, calls) << s.second;
        EXPECT_EQ(s.task, engine.GetProjCurTaskId(&grid, "Day"));
        EXPECT_EQ(-1, engine.GetRunningTaskId(&grid));
        previous = s.task;
    }
    EXPECT_EQ("Day", engine.GetRunningProjName(&grid));
    std::list<std::string> names;
    engine.GetRunningProjList(names);
    EXPECT_EQ(std::list<std::string>({"Day"}), names);
    std::vector<int> running;
    engine.GetRunningTaskList(running);
    EXPECT_TRUE(running.empty());

    ASSERT_EQ(0, engine.StopProj(&grid));
    EXPECT_EQ(Calls({"close all", "recover", "task 5 3 me []", "recover", "proj 20 Day me"}), grid.Take());
    EXPECT_EQ(0, engine.GetProjCurTaskId(&grid, "Day"));
    EXPECT_EQ(-1, engine.GetProjCurTaskId(&grid, ""));
    EXPECT_EQ("", engine.GetRunningProjName(&grid));
    EXPECT_EQ(-7001, engine.StopProj(&grid));
}

TEST_F(Tour, WithoutALeaveTaskTheGridStaysClosedBetweenRanges)
{
    std::list<Proj_ITask_Info> items{{5, 28800, 43199, 0}, {6, 43200, 64799, 0}};
    ASSERT_EQ(0, engine.AddProject("Work", items, 0));
    clock.seconds = 64799;
    ASSERT_EQ(0, engine.StartProj("Work", &grid));
    Beat();
    EXPECT_EQ(6, engine.GetProjCurTaskId(&grid, "Work"));
    clock.seconds = 64800;
    EXPECT_EQ(Calls({"close all", "recover", "task 5 6 me [Work]"}), Beat());
    EXPECT_EQ(-1, engine.GetProjCurTaskId(&grid, "Work"));
    // The stop is repeated at every beat until a range begins.
    EXPECT_EQ(Calls({"close all"}), Beat(1));
    EXPECT_EQ(Calls({"close all"}), Beat(1));

    // Paused in the gap, the project stays paused.
    ASSERT_EQ(0, engine.PauseTaskOrProj(&grid));
    ASSERT_EQ(0, engine.ResumeTaskOrProj(&grid));
    grid.Take();
    clock.seconds = 30000;
    EXPECT_EQ(Calls(), Beat());
}

TEST_F(Tour, ARelativeProjectRunsItsTasksInTurn)
{
    std::list<Proj_ITask_Info> items{{3, 0, 0, 60}, {5, 0, 0, 120}};
    ASSERT_EQ(0, engine.AddProject("Loop", items, 1));
    clock.seconds = 1000;
    ASSERT_EQ(0, engine.StartProj("Loop", &grid));
    grid.Take();
    EXPECT_EQ(Calls(), Beat());
    Beat(1);
    EXPECT_EQ(3, engine.GetProjCurTaskId(&grid, "Loop"));
    Beat(60);
    EXPECT_EQ(3, engine.GetProjCurTaskId(&grid, "Loop"));
    Beat(1);
    EXPECT_EQ(5, engine.GetProjCurTaskId(&grid, "Loop"));

    // Paused, the timing stands still; resumed, it goes on.
    ASSERT_EQ(0, engine.PauseTaskOrProj(&grid));
    EXPECT_EQ(Calls({"task 14 5 me"}), grid.Take());
    EXPECT_EQ(Calls(), Beat(500));
    ASSERT_EQ(0, engine.ResumeTaskOrProj(&grid));
    EXPECT_EQ(Calls({"split 1", "task 15 5 me"}), grid.Take());
    Beat();
    EXPECT_EQ(3, engine.GetProjCurTaskId(&grid, "Loop"));
    Beat(61);
    EXPECT_EQ(5, engine.GetProjCurTaskId(&grid, "Loop"));
}

// The task a project shows now: only a step it started itself, only under its
// own name, none between two steps.
TEST_F(Tour, AProjectsRunningTaskIsTheStepOnScreen)
{
    std::list<Proj_ITask_Info> items{{3, 0, 0, 60}, {5, 0, 0, 120}};
    ASSERT_EQ(0, engine.AddProject("Loop", items, 1));
    RecordingListener other;
    ASSERT_EQ(0, engine.SetListener(&other));
    clock.seconds = 1000;
    // A task of its own still runs on the grid until the project's first beat.
    ASSERT_EQ(0, engine.StartTask(9, &grid, nullptr));
    ASSERT_EQ(0, engine.StartProj("Loop", &grid));
    EXPECT_EQ(-1, engine.GetProjRunningTaskId(&grid, "Loop"));
    Beat(1);
    EXPECT_EQ(3, engine.GetProjRunningTaskId(&grid, "Loop"));
    struct Case {
        ITaskListener* listener;
        const char* name;
    } refused[] = {{&grid, "Other"}, {&grid, ""}, {nullptr, "Loop"}, {&other, "Loop"}};
    for (const Case& c : refused)
        EXPECT_EQ(-1, engine.GetProjRunningTaskId(c.listener, c.name)) << c.name;
    Beat(61);
    EXPECT_EQ(5, engine.GetProjRunningTaskId(&grid, "Loop"));
    // Paused, the step is still on screen.
    ASSERT_EQ(0, engine.PauseTaskOrProj(&grid));
    EXPECT_EQ(5, engine.GetProjRunningTaskId(&grid, "Loop"));
    ASSERT_EQ(0, engine.ResumeTaskOrProj(&grid));
    // The step stopped: the project runs on with no task on screen.
    ASSERT_EQ(0, engine.StopTask(&grid, "Loop"));
    ASSERT_EQ("Loop", engine.GetRunningProjName(&grid));
    EXPECT_EQ(-1, engine.GetProjRunningTaskId(&grid, "Loop"));
    ASSERT_EQ(0, engine.StopProj(&grid));
    EXPECT_EQ(-1, engine.GetProjRunningTaskId(&grid, "Loop"));
}

TEST_F(Tour, AWindowSchemeChangesTheToursWindowCount)
{
    std::vector<std::vector<std::tuple<const char*, int, int>>> windows;
    static const char* const ids[] = {"w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8"};
    for (const char* id : ids)
        windows.push_back({{id, 1000, 0}});
    const int id = AddTask("Patrol", windows);
    engine.GetWndSchemeMap().SetTaskWndScheme("Patrol", {{4, 60}, {9, 30}});
    grid.Take();

    // Off until its state is on.
    ASSERT_EQ(0, engine.StartTask(id, &grid, nullptr));
    EXPECT_NE(std::string::npos, grid.Take()[1].find("split 9"));
    ASSERT_EQ(0, engine.SetWndSchemeState("Patrol", true));
    ASSERT_EQ(0, engine.StartTask(id, &grid, nullptr));
    const Calls start = grid.Take();
    EXPECT_EQ(Calls({"close all", "split 4", "task 4 " + Id(id) + " me []"}), start);
    EXPECT_EQ(Calls({"open 0 w0 0", "open 1 w1 0", "open 2 w2 0", "open 3 w3 0"}), Beat());
    EXPECT_EQ(Calls(), Beat(59));
    EXPECT_EQ(Calls({"split 9", "open 4 w4 0", "open 5 w5 0", "open 6 w6 0", "open 7 w7 0", "open 8 w8 0"}), Beat(1));
    EXPECT_EQ(Calls({"split 4"}), Beat(30));
    EXPECT_EQ(Calls(), Beat(59));
    EXPECT_EQ(Calls({"split 9"}), Beat(1));
}

TEST_F(Tour, ASchemeTurnedOnWhileTheTaskRunsBeginsWithItsFirstStep)
{
    std::vector<std::vector<std::tuple<const char*, int, int>>> windows;
    static const char* const ids[] = {"w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8"};
    for (const char* id : ids)
        windows.push_back({{id, 1000, 0}});
    const int id = AddTask("Patrol", windows);
    engine.GetWndSchemeMap().SetTaskWndScheme("Patrol", {{4, 60}, {9, 30}});
    grid.Take();
    ASSERT_EQ(0, engine.StartTask(id, &grid, nullptr));
    EXPECT_NE(std::string::npos, grid.Take()[1].find("split 9"));
    EXPECT_EQ(9u, Beat().size());
    ASSERT_EQ(0, engine.SetWndSchemeState("Patrol", true));
    // The first step (4 windows) lasts its 60 s from the start, then the first step begins again.
    EXPECT_EQ(Calls(), Beat(59));
    EXPECT_EQ(Calls({"split 4"}), Beat(1));
    EXPECT_EQ(Calls({"split 9"}), Beat(60));
}

TEST(TourWorker, TheWorkerThreadRunsTheBeat)
{
    ManualClock clock;
    Task engine(&clock, true);
    RecordingListener grid;
    ASSERT_EQ(0, engine.SetListener(&grid));
    Task_Info info;
    Task_Wnd_Info wnd;
    Task_Chnl_Info c;
    c.channelId = "W";
    wnd.channels.push_back(c);
    info.windows.push_back(wnd);
    ASSERT_EQ(0, engine.AddTaskEx("Worker", 1, "", info));
    ASSERT_EQ(0, engine.StartTask(1, &grid, nullptr));
    EXPECT_TRUE(grid.WaitFor("open 0 W 0", 10000));
    EXPECT_EQ(0, engine.UnInit());
}
