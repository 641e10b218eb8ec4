// The scheme model: the task id sequence of adding, inserting, reading and
// clearing; project entries against deleting and clearing tasks; the decoder
// set that outlives the screens that named it; a task loaded into the work set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/Task/TVMatrixTask.h"
#include "components/Task/TVWallScheme.h"
#include "components/Task/TVWallSchemeRecords.h"

using namespace Wyn;

namespace {

std::vector<int> Ids(TVWallScheme& s)
{
    std::vector<int> ids;
    for (TVWallTask_Info* t = s.GetFirstTask(); t; t = s.GetNextTask())
        ids.push_back(t->GetId());
    return ids;
}

std::vector<std::string> Decoders(TVWallScheme& s)
{
    std::vector<std::string> ids;
    for (const char* d = s.GetFirstDecoder(); d; d = s.GetNextDecoder())
        ids.push_back(d);
    return ids;
}

void NameDecoder(TVWallTask_Info* task, int screen, const char* decoder)
{
    TVWallTaskScreen_t info;
    task->GetScreen(screen)->GetInfo(info);
    info.decodeId = decoder;
    task->GetScreen(screen)->SetInfo(info);
}

} // namespace

TEST(TVWallSchemeModel, TaskIdsComeFromTheSequence)
{
    TVWallScheme s;
    EXPECT_EQ(nullptr, s.AddTask(nullptr, 1, 1));
    for (int expected : {0, 1, 2})
        EXPECT_EQ(expected, s.AddTask("t", 1, 1)->GetId());
    TVWallTask_Info* empty = s.AddTask("no screens", 0, 4);
    EXPECT_EQ(0, empty->GetScreenCount());
    EXPECT_EQ(0, empty->Info().screen);
    EXPECT_EQ(4, s.GetNextTaskId());

    // An inserted task keeps its id and leaves the sequence alone.
    TVWallScheme fresh;
    for (int i = 0; i < 3; ++i)
        fresh.AddTask("t", 1, 1);
    EXPECT_EQ(nullptr, fresh.InsertTask(nullptr));
    EXPECT_EQ(7, fresh.InsertTask(std::make_unique<TVWallTask_Info>(7))->GetId());
    EXPECT_EQ(3, fresh.GetNextTaskId());
    EXPECT_EQ(3, fresh.AddTask("after insert", 1, 1)->GetId());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 7, 3}), Ids(fresh));

    // Reading raises the sequence above every id read; clearing sets it back to 0.
    TVWallScheme read;
    ASSERT_EQ(0, read.ParseData("<TVWallScheme><Tasks><Task id=\"5\" screen=\"0\"/><Task id=\"2\" screen=\"0\"/>"
                                "</Tasks></TVWallScheme>"));
    EXPECT_EQ(6, read.AddTask("next", 1, 1)->GetId());
    read.ClearTasks();
    EXPECT_EQ(0, read.GetTaskCount());
    EXPECT_EQ(0, read.AddTask("again", 1, 1)->GetId());
}

TEST(TVWallSchemeModel, DeletingATaskTakesItsProjectEntriesClearingDoesNot)
{
    TVWallScheme s;
    s.AddTask("a", 1, 1);
    s.AddTask("b", 1, 1);
    TVWallProject_Info* day = s.AddProject("day", 0);
    TVWallProject_Info* night = s.AddProject("night", 0);
    day->AddITask(0, 100, 200, 0);
    day->AddITask(1, 200, 300, 0);
    night->AddITask(1, 0, 50, 0);
    EXPECT_TRUE(day->HasITask(100, 0));
    EXPECT_FALSE(day->HasITask(200, 0)) << "beginTime counts";

    EXPECT_EQ(-1, s.DeleteTask(9));
    EXPECT_EQ(0, s.DeleteTask(1));
    EXPECT_EQ((std::vector<int>{0}), Ids(s));
    EXPECT_EQ(1, day->GetITaskCount());
    EXPECT_EQ(0, night->GetITaskCount()) << "every project loses the task's entries";

    s.ClearTasks();
    EXPECT_EQ(0, s.GetTaskCount());
    ASSERT_EQ(1, day->GetITaskCount()) << "clearing leaves the entries, naming a task that is gone";
    EXPECT_TRUE(day->HasITask(100, 0));
}

TEST(TVWallSchemeModel, HasITaskComparesOnlyTheTaskAndItsBeginTime)
{
    TVWallProject_Info p("p", 1);
    p.AddITask(4, 60, 120, 30);
    const struct {
        int beginTime, taskId;
        bool has;
    } cases[] = {{60, 4, true}, {61, 4, false}, {60, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.has, p.HasITask(c.beginTime, c.taskId)) << c.beginTime << " " << c.taskId;
    p.AddITask(4, 60, 999, 1);
    EXPECT_TRUE(p.HasITask(60, 4)) << "another endTime or span still counts";
}

TEST(TVWallSchemeModel, DecodersSurviveTheTasksThatNamedThem)
{
    TVWallScheme s;
    EXPECT_EQ(nullptr, s.GetFirstDecoder());
    s.AddTask("no decoder", 2, 1);
    EXPECT_EQ(nullptr, s.GetFirstDecoder()) << "screens without decodeId give none";

    TVWallTask_Info* t = s.AddTask("wall", 3, 1);
    NameDecoder(t, 0, "B-200");
    NameDecoder(t, 1, "A-100");
    NameDecoder(t, 2, "B-200");
    EXPECT_EQ((std::vector<std::string>{"A-100", "B-200"}), Decoders(s));
    EXPECT_FALSE(s.AddDecoder("A-100"));
    EXPECT_FALSE(s.AddDecoder(""));
    EXPECT_FALSE(s.AddDecoder(nullptr));

    ASSERT_EQ(0, s.DeleteTask(t->GetId()));
    EXPECT_EQ((std::vector<std::string>{"A-100", "B-200"}), Decoders(s)) << "ids are never removed";
    s.ClearTasks();
    EXPECT_EQ((std::vector<std::string>{"A-100", "B-200"}), Decoders(s));
}

TEST(TVWallWorkSet, ATaskLoadsOntoTheScreensThatStillMatch)
{
    TVMatrixTask task;
    TVWallScreenMap screens;
    TVWallScreenCfg plain;
    plain.decoderId = "D1";
    plain.tvIdx = 1;
    plain.maxWndNum = 4;
    screens[1] = plain;
    TVWallScreenCfg moved = plain;
    moved.tvIdx = 7;
    screens[2] = moved;
    ASSERT_EQ(0, task.SetScreenInfo(&screens));
    std::string subTvs;
    for (int i = 0; i < 9; ++i)
        subTvs += "<SubTv id=\"" + std::to_string(i) + "\"><Channel id=\"C" + std::to_string(i) + "\"/></SubTv>";
    const std::string doc =
        "<TVWallScheme><Tasks><Task id=\"5\" screen=\"3\">"
        "<Screen wndNo=\"0\" decodeId=\"D1\" tvIdx=\"1\" splitNum=\"9\" screenMode=\"1\" screenId=\"1\">" +
        subTvs +
        "</Screen>"
        "<Screen wndNo=\"1\" decodeId=\"D1\" tvIdx=\"2\" splitNum=\"1\" screenMode=\"1\" screenId=\"2\"/>"
        "<Screen wndNo=\"2\" decodeId=\"D1\" tvIdx=\"1\" splitNum=\"1\" screenMode=\"1\" screenId=\"9\"/>"
        "</Task></Tasks></TVWallScheme>";
    ASSERT_EQ(0, task.TaskScheme().ParseData(doc.c_str()));
    EXPECT_EQ(-1, task.LoadTaskToWndInfo(6));
    ASSERT_EQ(0, task.LoadTaskToWndInfo(5));
    TVWallWndChannelMap channels;
    TVWallScreenWndMap work;
    ASSERT_EQ(0, task.GetWndInfo(&channels, &work));
    ASSERT_EQ(1u, work.size()) << "a moved output and an unknown screen are left out";
    EXPECT_EQ(4, work[1].wndNum) << "split 9 on a screen of at most 4 windows";
    EXPECT_EQ(4u, work[1].windows.size());
    EXPECT_EQ(4u, channels.size());
    EXPECT_EQ("C3", channels[TVWallWndKey(1, 3)].front().channelId);
    TVWallScreenWndMap layout;
    EXPECT_EQ(-1, task.GetTaskWndLayout(5, &layout)) << "not in the task cache";
}
