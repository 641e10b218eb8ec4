// The task component in platform mode: "task.xml" fetched from and stored on
// tolva-sim through the SDK's general module.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "components/Task/CTaskInstance.h"
#include "components/Task/Task.h"
#include "sdk/Src/IPavoGeneral.h"
#include "tests/components/LoginSimFixture.h"
#include "tests/fakes/NullPtz.h"

using namespace Wyn;

namespace {

// Keeps the notices, which come on the SDK's callback thread.
class Notices : public ITaskListener {
public:
    int OnTaskNotify(int id, int type, void*, const char*) override
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_notices.emplace_back(type, id);
        m_cv.notify_all();
        return 0;
    }
    // The first argument of the next notice of that type; false after 60 s.
    bool Wait(int type, int* first)
    {
        std::unique_lock<std::mutex> g(m_lock);
        const bool got = m_cv.wait_for(g, std::chrono::seconds(60), [&] {
            for (const auto& n : m_notices)
                if (n.first == type)
                    return true;
            return false;
        });
        for (auto it = m_notices.begin(); got && it != m_notices.end(); ++it) {
            if (it->first == type) {
                *first = it->second;
                m_notices.erase(it);
                break;
            }
        }
        return got;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<std::pair<int, int>> m_notices;
};

class TaskSim : public logintest::LoginSimFixture {
protected:
    void LogIn()
    {
        ASSERT_NO_FATAL_FAILURE(StartAll());
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    }
    Pavo::IPavoGeneral* General()
    {
        return dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
    }
    NullPtz ptz;
};

} // namespace

TEST_F(TaskSim, TasksAreStoredOnThePlatformAndReadBack)
{
    LogIn();
    CTaskInstance holder;
    Task* engine = holder.CreateTaskInstance();
    ASSERT_EQ(engine, holder.CreateTaskInstance());
    Notices notices;
    ASSERT_EQ(0, engine->SetListener(&notices));
    ASSERT_EQ(0, engine->Init(login, &ptz, entity));
    EXPECT_EQ("", engine->TaskFile());

    // Many windows: the printed document is longer than the first 1 MiB buffer.
    Task_Info info;
    for (int w = 0; w < 256; ++w) {
        Task_Wnd_Info wnd;
        Task_Chnl_Info c;
        c.channelId = "dev-1$1$0$" + std::to_string(w);
        c.text = std::string(200, 't');
        wnd.channels.assign(2, c);
        info.windows.push_back(wnd);
    }
    const int count = 12;
    for (int t = 0; t < count; ++t) {
        Task_Info copy = info;
        ASSERT_EQ(0, engine->AddTaskEx(("Big" + std::to_string(t)).c_str(), 256, "", copy));
    }
    Task_Info small;
    ASSERT_EQ(0, engine->AddTaskEx("Gate", 1, "front", small));
    ASSERT_EQ(0, engine->SaveTaskToServer());
    int result = -1;
    ASSERT_TRUE(notices.Wait(TASK_NOTIFY_UPLOADED, &result));
    EXPECT_EQ(0, result);

    CTaskInstance other;
    Task* reader = other.CreateTaskInstance();
    Notices readerNotices;
    ASSERT_EQ(0, reader->SetListener(&readerNotices));
    ASSERT_EQ(0, reader->Init(login, &ptz, entity));
    ASSERT_TRUE(readerNotices.Wait(TASK_NOTIFY_FILE_RECEIVED, &result));
    EXPECT_EQ(0, result);
    std::map<int, std::string> tasks;
    bool arrived = false;
    ASSERT_EQ(0, reader->GetTaskListEx(tasks, &arrived));
    EXPECT_TRUE(arrived);
    ASSERT_EQ(size_t(count + 1), tasks.size());
    EXPECT_EQ("Gate", tasks.rbegin()->second);
    EXPECT_EQ("front", reader->GetTaskDesp(tasks.rbegin()->first));
    Task_Info back;
    ASSERT_EQ(0, reader->LoadTaskToInfoListEx(tasks.begin()->first, back));
    ASSERT_EQ(256u, back.windows.size());
    EXPECT_EQ("dev-1$1$0$255", back.windows.back().channels.front().channelId);
    reader->UnInit();
    engine->UnInit();
}

TEST_F(TaskSim, AnUnreadableTaskFileIsNeverOverwritten)
{
    LogIn();
    const std::string broken = "<MonitorScheme><Tasks idCreator=\"1\"><Task id=\"1\" name=\"Precious\"";
    CTaskInstance holder;
    Task* engine = holder.CreateTaskInstance();
    Notices notices;
    ASSERT_EQ(0, engine->SetListener(&notices));
    ASSERT_EQ(0, engine->Init(login, &ptz, entity));
    Task_Info info;
    ASSERT_EQ(0, engine->AddTaskEx("First", 1, "", info));
    // Stored by someone else, as an owner file of this user.
    ASSERT_LE(0, General()->SaveOwnerFile("task.xml", broken.c_str(), int(broken.size()), 0, 0, 0, nullptr, -1));
    int result = 0;
    ASSERT_TRUE(notices.Wait(TASK_NOTIFY_UPLOADED, &result));
    ASSERT_EQ(0, engine->ReloadTask());
    ASSERT_TRUE(notices.Wait(TASK_NOTIFY_FILE_RECEIVED, &result));
    EXPECT_EQ(-102, result);

    // The upload is refused; the platform still has the text it had.
    ASSERT_EQ(0, engine->SaveTaskToServer());
    ASSERT_EQ(0, engine->ReloadTask());
    ASSERT_TRUE(notices.Wait(TASK_NOTIFY_FILE_RECEIVED, &result));
    EXPECT_EQ(-102, result);
    std::map<int, std::string> tasks;
    engine->GetTaskList(tasks);
    EXPECT_EQ(1u, tasks.size()); // the local document was kept
    engine->UnInit();
}

// A task file the platform is started with reaches a user who never stored one,
// until that user stores their own: the demo site's tours.
TEST_F(TaskSim, TheDemoTaskFileIsReadUntilTheUserStoresTheirOwn)
{
    const char* source = std::getenv("TOLVA_SOURCE_DIR");
    ASSERT_NE(nullptr, source);
    ASSERT_NO_FATAL_FAILURE(StartAll({"--user-file", std::string("task.xml=") + source + "/resources/demo/task.xml"}));
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
    CTaskInstance holder;
    Task* engine = holder.CreateTaskInstance();
    Notices notices;
    ASSERT_EQ(0, engine->SetListener(&notices));
    ASSERT_EQ(0, engine->Init(login, &ptz, entity));
    int result = -1;
    ASSERT_TRUE(notices.Wait(TASK_NOTIFY_FILE_RECEIVED, &result));
    EXPECT_EQ(0, result);
    std::map<int, std::string> tasks;
    bool arrived = false;
    ASSERT_EQ(0, engine->GetTaskListEx(tasks, &arrived));
    EXPECT_TRUE(arrived);
    const std::map<int, std::string> expected = {{1, "Roof tour"}, {2, "Gates and yard"}, {3, "Front desk"}};
    EXPECT_EQ(expected, tasks);
    EXPECT_EQ("four roof cameras", engine->GetTaskDesp(1));
    Task_Info roof;
    ASSERT_EQ(0, engine->LoadTaskToInfoListEx(1, roof));
    ASSERT_EQ(4u, roof.windows.size());
    ASSERT_EQ(1u, roof.windows.back().channels.size());
    EXPECT_EQ("1000001$1$0$4", roof.windows.back().channels.front().channelId);
    Task_Info desk;
    ASSERT_EQ(0, engine->LoadTaskToInfoListEx(3, desk));
    ASSERT_EQ(1u, desk.windows.size());
    ASSERT_EQ(2u, desk.windows.front().channels.size());
    EXPECT_EQ("1000004$1$0$1", desk.windows.front().channels.back().channelId);

    // Once the user stores a task list, that one is read back.
    ASSERT_EQ(0, engine->DeleteTask(2));
    ASSERT_EQ(0, engine->SaveTaskToServer());
    ASSERT_TRUE(notices.Wait(TASK_NOTIFY_UPLOADED, &result));
    EXPECT_EQ(0, result);
    ASSERT_EQ(0, engine->ReloadTask());
    ASSERT_TRUE(notices.Wait(TASK_NOTIFY_FILE_RECEIVED, &result));
    EXPECT_EQ(0, result);
    tasks.clear();
    ASSERT_EQ(0, engine->GetTaskListEx(tasks, &arrived));
    EXPECT_EQ((std::map<int, std::string>{{1, "Roof tour"}, {3, "Front desk"}}), tasks);
    engine->UnInit();
}
