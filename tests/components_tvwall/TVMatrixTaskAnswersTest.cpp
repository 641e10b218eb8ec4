// The TV-wall task component's handling of the platform's answers and
// notices, driven with the SDK's records, and its project slots.
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "components/Task/TVMatrixTask.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include "tests/fakes/ClientInitStub.h"
#include "tests/fakes/DeviceInfoFake.h"

using namespace Wyn;

namespace {

struct Heard : IMatrixTaskListener {
    std::vector<std::vector<int>> notices, walls, locks, updates, lockNotes;
    std::vector<std::string> names;
    int TaskNotify(int cmd, int result, int sequence, int wallId) override
    {
        notices.push_back({cmd, result, sequence, wallId});
        return 0;
    }
    int NotifyTVWallInfo(int kind, int wallId) override
    {
        walls.push_back({kind, wallId});
        return 0;
    }
    int LockTvwallResult(int wall, int lock, const char* name, int code, int seq) override
    {
        locks.push_back({wall, lock, code, seq});
        names.push_back(name ? name : "");
        return 0;
    }
    int NotifyLockTvwall(int wall, int status, int client, const char*) override
    {
        lockNotes.push_back({wall, status, client});
        return 0;
    }
    int TaskUpdateNotify(int kind, int wall, int task) override
    {
        updates.push_back({kind, wall, task});
        return 0;
    }
};

Pavo::TvWallEntry Entry(int id, int stat, int right)
{
    Pavo::TvWallEntry e;
    e.dbid = id;
    std::strcpy(e.name, "W");
    e.stat = stat;
    e.right = right;
    return e;
}

void List(TVMatrixTask& task, int id, int stat, int right)
{
    Pavo::GetTvWallListMsg list;
    list.entries = {Entry(id, stat, right)};
    task.DealWithMsg(&list);
}

Json::Value ParseJson(const char* text)
{
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errors;
    std::unique_ptr<Json::CharReader> r(b.newCharReader());
    EXPECT_TRUE(r->parse(text, text + std::strlen(text), &v, &errors)) << text;
    return v;
}

} // namespace

TEST(TVMatrixTaskAnswers, WallNoticesAgainstOldAndNewStatAndRight)
{
    // listed: -1 not listed, else old stat and right; then the notice; the code heard or -1.
    const struct {
        int listed, oldStat, oldRight, kind, stat, right, code;
    } table[] = {
        {-1, 0, 0, 0, 1, 1, 0}, {-1, 0, 0, 0, 1, 0, -1}, {-1, 0, 0, 1, 1, 1, -1}, {1, 1, 1, 1, 1, 0, 1},
        {1, 1, 1, 1, 0, 0, 3},  {1, 0, 1, 1, 1, 0, 0},   {1, 0, 1, 1, 0, 0, -1},  {1, 1, 0, 1, 1, 0, -1},
        {1, 1, 1, 2, 0, 0, 2},  {-1, 0, 0, 2, 0, 0, -1}, {1, 1, 0, 3, 0, 1, 0},   {1, 1, 1, 3, 0, 1, 1},
        {1, 1, 1, 3, 0, 0, 3},  {1, 0, 1, 3, 0, 0, -1},  {1, 1, 0, 3, 0, 0, -1},  {1, 1, 1, 7, 0, 0, -1},
    };
    for (const auto& e : table) {
        TVMatrixTask task;
        Heard h;
        task.AddListener(&h);
        if (e.listed > 0)
            List(task, 4, e.oldStat, e.oldRight);
        h.notices.clear();
        Pavo::TvWallNotifyMsg note;
        note.changeKind = e.kind;
        note.wall = Entry(4, e.stat, e.right);
        task.DealWithMsg(&note);
        const std::vector<std::vector<int>> want =
            e.code < 0 ? std::vector<std::vector<int>>{} : std::vector<std::vector<int>>{{e.code, 4}};
        EXPECT_EQ(want, h.walls) << "listed " << e.listed << " old " << e.oldStat << "/" << e.oldRight << " kind "
                                 << e.kind << " new " << e.stat << "/" << e.right;
        EXPECT_TRUE(h.notices.empty()) << "611 sends no general notice";
    }
}

TEST(TVMatrixTaskAnswers, LockAnswersCheckTheTypeOfEveryMember)
{
    const struct {
        const char* json;
        bool locked;
        int code;
        const char* name;
    } table[] = {
        {R"({"result":true,"params":{"tvwallid":3,"lock":1,"clientname":"ops"}})", true, 0, "ops"},
        {R"({"result":"true","params":{"tvwallid":3,"lock":1}})", false, -1, ""},
        {R"({"result":false,"params":{"tvwallid":3,"lock":1,"clientname":"boss"},"error":{"code":2}})", false, 2,
         "boss"},
        {R"({"result":false,"error":{"code":"2"}})", false, -1, ""},
        {R"({"result":true,"params":{"tvwallid":"3","lock":1,"clientname":7}})", true, 0, ""},
        {R"({"result":true,"params":[1,2]})", true, 0, ""},
        {R"([true])", false, -1, ""},
    };
    for (const auto& e : table) {
        TVMatrixTask task;
        Heard h;
        task.AddListener(&h);
        Pavo::TvWallLockMsg answer;
        answer.nSequence = 8;
        answer.tvwallid = 3;
        answer.lock = 1;
        answer.responseJson = ParseJson(e.json);
        task.DealWithMsg(&answer);
        EXPECT_EQ(e.locked, task.IsTVWallLocked(3)) << e.json;
        ASSERT_EQ(1u, h.locks.size()) << e.json;
        EXPECT_EQ((std::vector<int>{3, 1, e.code, 8}), h.locks[0]) << e.json;
        EXPECT_EQ(e.name, h.names[0]) << e.json;
    }
    TVMatrixTask task;
    Pavo::TvWallLockMsg unlock;
    unlock.responseJson = ParseJson(R"({"result":true,"params":{"tvwallid":5,"lock":1}})");
    task.DealWithMsg(&unlock);
    EXPECT_TRUE(task.IsTVWallLocked(5));
    Pavo::NotifyLockTvwallMsg other;
    other.tvWallId = 5;
    other.lockStatus = 1;
    task.DealWithMsg(&other);
    EXPECT_FALSE(task.IsTVWallLocked(5)) << "another client took the wall";
}

// A lock request stays pending until its answer, and the listeners told of
// the answer find it answered. The SDK entity is not connected: the request
// is recorded, not sent.
TEST(TVMatrixTaskAnswers, ALockRequestIsAnsweredBeforeItsListenersAreTold)
{
    Pavo::RegisterFuncModules();
    Pavo::IPavoEntity* entity = Pavo::PavoFactory::CreateSDKEntity(1);
    ASSERT_NE(nullptr, entity);
    entity->Init();
    testkit::ClientInitStub login;
    DeviceInfoFake devices;
    {
        TVMatrixTask task;
        ASSERT_EQ(0, task.Init(&login, entity, &devices));
        struct Asker : Heard {
            TVMatrixTask* task = nullptr;
            std::vector<bool> pendingWhenTold;
            int LockTvwallResult(int wall, int lock, const char* name, int code, int seq) override
            {
                pendingWhenTold.push_back(task->IsLockRequested(wall, lock));
                return Heard::LockTvwallResult(wall, lock, name, code, seq);
            }
        } asker;
        asker.task = &task;
        task.AddListener(&asker);
        TVWallLockParam lock;
        lock.wallId = 3;
        lock.lockFlag = 1;
        lock.retainTime = 60;
        task.SetLock(lock);
        EXPECT_TRUE(task.IsLockRequested(3, 1));
        EXPECT_FALSE(task.IsLockRequested(3, 0));
        Pavo::TvWallLockMsg answer;
        answer.nSequence = 9;
        answer.responseJson = ParseJson(R"({"result":true,"params":{"tvwallid":3,"lock":1,"clientname":"ops"}})");
        task.DealWithMsg(&answer);
        EXPECT_EQ(std::vector<bool>{false}, asker.pendingWhenTold);
        EXPECT_FALSE(task.IsLockRequested(3, 1));
        EXPECT_TRUE(task.IsTVWallLocked(3));
        task.DelListener(&asker);
        task.UnInit();
    }
    entity->UnInit();
    Pavo::PavoFactory::ReleaseSDKEntity(entity);
}

TEST(TVMatrixTaskAnswers, CurrentTasksSkipMembersOfTheWrongType)
{
    TVMatrixTask task;
    Pavo::TvWallCurrentTaskMsg answer;
    answer.responseJson = ParseJson(R"({"params":{"TvWall":[
        {"Type":0,"TvWallID":1,"TaskID":11},
        {"Type":1,"TvWallID":2,"TaskID":-1,"ProjName":"Rota"},
        {"Type":0,"TvWallID":3,"TaskID":-1},
        {"Type":0,"TvWallID":"4","TaskID":12},
        {"Type":0,"TvWallID":5,"TaskID":"13"},
        {"Type":1,"TvWallID":6,"ProjName":9},
        "not an object"]}})");
    task.DealWithMsg(&answer);
    const struct {
        int wall, task;
        const char* project;
    } table[] = {{1, 11, ""}, {2, 99, "Rota"}, {3, 99, ""}, {4, 99, ""}, {5, 99, ""}, {6, 99, ""}};
    for (const auto& e : table) {
        int id = 99;
        std::string name;
        task.GetCurrentTaskId(e.wall, &id);
        task.GetCurrentProjectName(e.wall, name);
        EXPECT_EQ(e.task, id) << e.wall;
        EXPECT_EQ(e.project, name) << e.wall;
    }
    Pavo::TvWallCurrentTaskMsg wrong;
    wrong.responseJson = ParseJson(R"({"params":{"TvWall":{"Type":0}}})");
    task.DealWithMsg(&wrong);
}

TEST(TVMatrixTaskAnswers, TaskListsAndContents)
{
    TVMatrixTask task;
    Heard h;
    task.AddListener(&h);
    Pavo::GetTvWallSchemeListMsg other;
    other.tvWallId = 7;
    other.tasks.resize(1);
    task.DealWithMsg(&other);
    EXPECT_TRUE(h.notices.empty()) << "another wall's list is not told";
    EXPECT_EQ(1, task.NextTaskId());
    Pavo::GetTvWallSchemeListMsg list;
    list.tvWallId = 0;
    list.tasks.resize(2);
    list.tasks[0].taskId = 3;
    std::strcpy(list.tasks[0].name, "three");
    list.tasks[1].taskId = 9;
    task.DealWithMsg(&list);
    EXPECT_EQ(10, task.NextTaskId());
    EXPECT_EQ(0, task.CheckTaskName("three"));
    EXPECT_EQ(-1, task.CheckTaskName("Three"));
    ASSERT_EQ(1u, h.notices.size());

    ASSERT_EQ(-1, task.GetTaskInfoFromServer(0, 3)) << "no TV-wall module";
    Pavo::GetTvWallSchemeInfoMsg info;
    info.tvWallId = 0;
    info.taskId = 3;
    info.type = 1;
    const std::string text = "<TVWallScheme><Tasks><Task id=\"3\" name=\"three\"/></Tasks></TVWallScheme>";
    info.taskText.assign(text.begin(), text.end());
    info.taskText.push_back('\0');
    task.DealWithMsg(&info);
    TVWallScreenWndMap layout;
    EXPECT_EQ(0, task.GetTaskWndLayout(3, &layout)) << "the content is cached";
    EXPECT_EQ(0, task.TaskScheme().GetTaskCount()) << "not the current task";
    EXPECT_EQ(1u, h.notices.size());

    Pavo::GetTvWallSchemeInfoMsg missing;
    missing.nResult = 1000531;
    missing.taskId = 3;
    task.DealWithMsg(&missing);
    EXPECT_EQ((std::vector<std::vector<int>>{{2, 0, 0}}), h.updates);
    EXPECT_EQ(1u, h.notices.size()) << "no general notice for a missing task";
    EXPECT_EQ(-1, task.GetTaskWndLayout(3, &layout)) << "the cached copy is gone";
}

// A send the wall refuses (69: still handling an earlier one, or any other
// code) reaches every listener with its code and sequence; nothing changes.
TEST(TVMatrixTaskAnswers, RefusedSendsAreToldWithTheirCode)
{
    TVMatrixTask task;
    Heard first, second;
    task.AddListener(&first);
    task.AddListener(&second);
    for (int code : {69, 65, 0}) {
        Pavo::MapToTvWallMsg sent;
        sent.nResult = code;
        sent.nSequence = 40 + code;
        EXPECT_EQ(0, task.DealWithMsg(&sent));
    }
    const std::vector<std::vector<int>> told = {{604, 69, 109, 0}, {604, 65, 105, 0}, {604, 0, 40, 0}};
    EXPECT_EQ(told, first.notices);
    EXPECT_EQ(told, second.notices);
    EXPECT_EQ(0, task.GetLastSendTaskId());
}

TEST(TVMatrixTaskAnswers, OwnerFileAnswers)
{
    TVMatrixTask task;
    Heard h;
    task.AddListener(&h);
    Pavo::GetOwnerFileMsg scheme;
    std::strcpy(scheme.fileName, "MatrixMonitorScheme.xml");
    task.DealWithMsg(&scheme);
    EXPECT_TRUE(h.notices.empty());
    scheme.nResult = 5;
    task.DealWithMsg(&scheme);
    EXPECT_EQ((std::vector<int>{11, 5, 0, 0}), h.notices.at(0));

    task.ProjectScheme().AddProject("old", 0);
    Pavo::GetOwnerFileMsg proj;
    std::strcpy(proj.fileName, "tvwallProj_7.xml");
    proj.data = {' ', '\0'};
    proj.dataLen = 1;
    task.DealWithMsg(&proj);
    EXPECT_EQ(0, task.ProjectScheme().GetProjectCount());
    EXPECT_EQ(0, h.notices.at(1)[1]);
    const std::string bad = "not a scheme";
    proj.data.assign(bad.begin(), bad.end());
    proj.data.push_back('\0');
    proj.dataLen = int(bad.size());
    task.DealWithMsg(&proj);
    EXPECT_EQ(6, h.notices.at(2)[1]) << "an unreadable project file";

    Pavo::SaveOwnerFileMsg projectSaved;
    projectSaved.fileType = 0;
    task.DealWithMsg(&projectSaved);
    EXPECT_EQ(3u, h.notices.size()) << "the project upload's answer is dropped";
}

TEST(TVMatrixTaskAnswers, ProjectCodesAndEntries)
{
    TVMatrixTask task;
    std::list<TVWallPlanItem> none;
    const struct {
        const char* name;
        int code;
    } table[] = {{nullptr, -7001}, {"  ", -7602},
                 {"", -7602},      {"0123456789012345678901234567890123456789012345678901234567890123", -7600},
                 {"Rota", 0},      {"Rota", -7603}};
    for (const auto& e : table)
        EXPECT_EQ(e.code, task.AddProject(e.name, none, 0)) << (e.name ? e.name : "(none)");

    // Task 5 reaches the cache from the platform; task 6 is nowhere and is skipped.
    Pavo::GetTvWallSchemeInfoMsg info;
    info.taskId = 5;
    info.type = 1;
    const std::string text = "<TVWallScheme><Tasks><Task id=\"5\" name=\"five\" screen=\"1\"/></Tasks>"
                             "<ChnlExtern><Channel id=\"c\" password=\"kept-out\"/></ChnlExtern></TVWallScheme>";
    info.taskText.assign(text.begin(), text.end());
    info.taskText.push_back('\0');
    task.DealWithMsg(&info);
    std::list<TVWallPlanItem> entries = {{5, 0, 0, 0}, {5, 0, 0, 0}, {5, 60, 120, 0}, {5, 60, 180, 0}, {6, 1, 2, 0}};
    ASSERT_EQ(0, task.AddProject("Times", entries, 0));
    EXPECT_TRUE(entries.empty());
    std::list<TVWallPlanItem> got;
    ASSERT_EQ(0, task.GetProjectEntries("Times", &got));
    ASSERT_EQ(3u, got.size());
    EXPECT_EQ(60, std::next(got.begin(), 2)->beginTime);
    EXPECT_TRUE(task.IsTaskInProject(0, 5));
    EXPECT_FALSE(task.IsTaskInProject(1, 5)) << "another wall";
    EXPECT_NE(nullptr, task.ProjectScheme().FindTask(5));
    std::list<TVWallPlanItem> spans = {{5, 9, 9, 300}};
    ASSERT_EQ(0, task.ModifyProject("Times", spans, 1));
    got.clear();
    task.GetProjectEntries("Times", &got);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(300, got.front().stayTime);
    EXPECT_EQ(0, got.front().beginTime);
    EXPECT_EQ(-1, task.DeleteProject("none"));
    EXPECT_EQ(0, task.DeleteProject("Times"));
    std::map<std::string, int> names;
    task.GetProjectList(&names);
    EXPECT_EQ((std::map<std::string, int>{{"Rota", 0}}), names);
}
