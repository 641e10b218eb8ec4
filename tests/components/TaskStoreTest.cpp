// Storing tasks and projects in the task engine's document, the real-monitor
// document, importing and exporting, the local task file and the platform's
// answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "components/Task/Task.h"
#include "components/Login/IClientInitComponent.h"
#include "tests/fakes/ClientInitStub.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "tests/fakes/NullPtz.h"
#include "tests/components/TaskTestKit.h"

using namespace Wyn;
using tasktest::RecordingListener;

namespace {

typedef std::vector<std::string> Calls;

std::string TempPath(const std::string& name)
{
    return std::string(::testing::TempDir()) + "/taskstore-" + std::to_string(getpid()) + "-" + name;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

Task_Chnl_Info Channel(const char* id, int stay, const char* text = "", int preset = 0)
{
    Task_Chnl_Info c;
    c.channelId = id;
    c.stayTime = stay;
    c.text = text;
    c.preset = preset;
    return c;
}

Task_Wnd_Info Window(std::initializer_list<Task_Chnl_Info> channels)
{
    Task_Wnd_Info w;
    w.channels.assign(channels);
    return w;
}

class TaskStore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, engine.SetListener(&listener)); }

    int Add(const char* name, int windows, std::initializer_list<Task_Wnd_Info> wnds = {})
    {
        Task_Info info;
        info.windows.assign(wnds);
        return engine.AddTaskEx(name, windows, "", info);
    }
    int IdOf(const std::string& name)
    {
        std::map<int, std::string> tasks;
        engine.GetTaskList(tasks);
        for (const auto& t : tasks)
            if (t.second == name)
                return t.first;
        return -1;
    }

    tasktest::ManualClock clock;
    Task engine{&clock, false};
    RecordingListener listener;
};

} // namespace

TEST_F(TaskStore, AddTaskRefusesBadNamesAndDescriptions)
{
    ASSERT_EQ(0, Add("Gate", 1));
    listener.Take();
    const std::string name64(64, 'n'), name63(63, 'n'), desp256(256, 'd'), desp255(255, 'd');
    struct Case {
        const char* name;
        const char* desp;
        int rc;
    } cases[] = {
        {nullptr, "", -7001},        {"A", nullptr, -7001},
        {"   ", "", -7602},          {"", "", -7602},
        {name64.c_str(), "", -7600}, {"B", desp256.c_str(), -7601},
        {"Gate", "", -7603},         {name63.c_str(), desp255.c_str(), 0},
        {" Gate ", "", 0},
    };
    for (const Case& c : cases) {
        Task_Info info;
        EXPECT_EQ(c.rc, engine.AddTaskEx(c.name, 1, c.desp, info)) << (c.name ? c.name : "(null)");
    }
    // Only the two that were stored were told; the blanks stay in the name.
    Calls calls = listener.Take();
    ASSERT_EQ(2u, calls.size());
    EXPECT_NE(-1, IdOf(" Gate "));
    EXPECT_EQ(desp255, engine.GetTaskDesp(IdOf(name63)));
}

TEST_F(TaskStore, AddTaskFillsWindowsInOrderAndConsumesThem)
{
    Task_Info info;
    info.windows.push_back(Window({Channel("c1", 10, "one", 7), Channel("", 5), Channel("c2", 20)}));
    info.windows.push_back(Window({Channel("c3", 30)}));
    info.windows.front().wndIndex = 9; // not consulted
    ASSERT_EQ(0, engine.AddTaskEx("Four", 4, "desc", info));
    EXPECT_TRUE(info.windows.empty());
    const int id = IdOf("Four");
    EXPECT_EQ(Calls({"task 0 " + std::to_string(id)}), listener.Take());
    EXPECT_EQ("desc", engine.GetTaskDesp(id));

    Task_Info back;
    ASSERT_EQ(0, engine.LoadTaskToInfoListEx(id, back));
    EXPECT_EQ(-1, back.split.count);
    ASSERT_EQ(4u, back.windows.size());
    auto w = back.windows.begin();
    EXPECT_EQ(0, w->wndIndex);
    ASSERT_EQ(2u, w->channels.size()); // the empty id was not stored
    EXPECT_EQ("c1", w->channels.front().channelId);
    EXPECT_EQ("one", w->channels.front().text);
    EXPECT_EQ(10, w->channels.front().stayTime);
    EXPECT_EQ(7, w->channels.front().preset);
    EXPECT_EQ("c2", w->channels.back().channelId);
    ++w;
    EXPECT_EQ(1, w->wndIndex);
    EXPECT_EQ("c3", w->channels.front().channelId);
    for (++w; w != back.windows.end(); ++w)
        EXPECT_TRUE(w->channels.empty());

    std::list<Task_Wnd_Info> appended(1);
    ASSERT_EQ(0, engine.LoadTaskToInfoList(id, appended));
    EXPECT_EQ(5u, appended.size());

    ASSERT_EQ(0, Add("None", 0));
    ASSERT_EQ(0, engine.LoadTaskToInfoListEx(IdOf("None"), back));
    EXPECT_TRUE(back.windows.empty());
    EXPECT_EQ(-7001, engine.LoadTaskToInfoListEx(999, back));
}

TEST_F(TaskStore, SplitsAreStoredAndReadBackCellByCell)
{
    Task_Info info;
    info.split.row = 2;
    info.split.col = 2;
    info.split.count = 3;
    info.split.cells[0] = SmartWnd_CellInfo_t{1, 1, 0, 0, 1, 0};
    info.split.cells[2] = SmartWnd_CellInfo_t{1, 0, 0, 1, 0, 1};
    info.split.cells[3] = SmartWnd_CellInfo_t{1, 0, 1, 1, 1, 1};
    info.split.cells[4] = SmartWnd_CellInfo_t{1, 0, 9, 9, 9, 9}; // beyond row x col
    ASSERT_EQ(0, engine.AddTaskEx("Split", 3, "", info));
    Task_Info back;
    ASSERT_EQ(0, engine.LoadTaskToInfoListEx(IdOf("Split"), back));
    EXPECT_EQ(2, back.split.row);
    EXPECT_EQ(2, back.split.col);
    EXPECT_EQ(3, back.split.count);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(back.split.cells[i] == info.split.cells[i]) << i;
    EXPECT_EQ(0, back.split.cells[4].enable);
}

TEST_F(TaskStore, ModifyTaskKeepsNamesUniqueAndReplacesWindows)
{
    ASSERT_EQ(0, Add("Five", 1, {Window({Channel("a", 1)})}));
    ASSERT_EQ(0, Add("Seven", 1));
    const int five = IdOf("Five");
    listener.Take();

    Task_Info info;
    info.windows.push_back(Window({Channel("x", 3)}));
    EXPECT_EQ(-7603, engine.ModifyTaskEx(five, "Seven", 2, nullptr, info));
    EXPECT_EQ(1u, info.windows.size());
    EXPECT_EQ("Five", engine.GetTaskName(five));
    EXPECT_EQ(-7001, engine.ModifyTaskEx(999, "Other", 1, nullptr, info));
    EXPECT_EQ(-7600, engine.ModifyTaskEx(five, std::string(64, 'n').c_str(), 1, nullptr, info));
    EXPECT_EQ(-7602, engine.ModifyTaskEx(five, "  ", 1, nullptr, info));
    EXPECT_TRUE(listener.Take().empty());

    ASSERT_EQ(0, engine.ModifyTaskEx(five, "Five", 2, "new text", info));
    EXPECT_EQ(Calls({"task 1 " + std::to_string(five)}), listener.Take());
    ASSERT_EQ(0, engine.ModifyTaskEx(five, nullptr, 2, nullptr, info)); // the windows were consumed
    EXPECT_EQ("Five", engine.GetTaskName(five));
    EXPECT_EQ("new text", engine.GetTaskDesp(five));

    std::list<Task_Wnd_Info> windows{Window({Channel("y", 4)})};
    ASSERT_EQ(0, engine.ModifyTask(five, nullptr, 3, nullptr, windows));
    Task_Info back;
    ASSERT_EQ(0, engine.LoadTaskToInfoListEx(five, back));
    ASSERT_EQ(3u, back.windows.size());
    EXPECT_EQ("y", back.windows.front().channels.front().channelId);

    // A refused description leaves the new name stored.
    EXPECT_EQ(-7601, engine.ModifyTaskEx(five, "Renamed", 1, std::string(256, 'd').c_str(), info));
    EXPECT_EQ("Renamed", engine.GetTaskName(five));
}

TEST_F(TaskStore, DeletingAndListingTasks)
{
    ASSERT_EQ(0, Add("A", 1));
    ASSERT_EQ(0, Add("B", 1));
    listener.Take();
    EXPECT_EQ(0, engine.DeleteTask(999));
    EXPECT_EQ(Calls({"task 2 999"}), listener.Take());
    EXPECT_EQ(0, engine.DeleteTask(IdOf("A")));

    std::map<int, std::string> tasks{{IdOf("B"), "kept"}};
    bool arrived = true;
    ASSERT_EQ(0, engine.GetTaskListEx(tasks, &arrived));
    EXPECT_FALSE(arrived); // nothing came from the platform
    EXPECT_EQ(1u, tasks.size());
    EXPECT_EQ("kept", tasks.begin()->second);
    EXPECT_EQ(-7001, engine.GetTaskListEx(tasks, nullptr));
    EXPECT_EQ("", engine.GetTaskName(999));
}

TEST_F(TaskStore, ProjectsTakeTheirEntriesByMode)
{
    std::list<Proj_ITask_Info> items{{3, 0, 0, 0}, {4, 28800, 43200, 0}, {4, 28800, 50000, 0}, {3, 0, 0, 0}};
    ASSERT_EQ(0, engine.AddProject("Day", items, 0));
    EXPECT_TRUE(items.empty());
    std::list<Proj_ITask_Info> relative{{3, 5, 6, 60}, {4, 0, 0, 120}};
    ASSERT_EQ(0, engine.AddProject("Loop", relative, 1));
    std::list<Proj_ITask_Info> other{{3, 0, 0, 0}};
    ASSERT_EQ(0, engine.AddProject("Odd", other, 2));
    EXPECT_EQ(Calls({"proj 16 Day", "proj 16 Loop", "proj 16 Odd"}), listener.Take());

    std::list<Proj_ITask_Info> none;
    EXPECT_EQ(-7603, engine.AddProject("Day", none, 0));
    EXPECT_EQ(-7602, engine.AddProject("   ", none, 0));
    EXPECT_EQ(-7600, engine.AddProject(std::string(64, 'p').c_str(), none, 0));
    EXPECT_EQ(-7001, engine.AddProject(nullptr, none, 0));

    struct Case {
        const char* name;
        int mode;
        std::list<Proj_ITask_Info> entries;
    } cases[] = {
        {"Day", 0, {{3, 0, 0, 0}, {4, 28800, 43200, 0}, {3, 0, 0, 0}}},
        {"Loop", 1, {{3, 0, 0, 60}, {4, 0, 0, 120}}},
        {"Odd", 2, {}},
    };
    for (const Case& c : cases) {
        std::list<Proj_ITask_Info> got;
        int mode = -5;
        ASSERT_EQ(0, engine.LoadProjToInfoList(c.name, got, mode));
        EXPECT_EQ(c.mode, mode) << c.name;
        EXPECT_EQ(c.entries, got) << c.name;
    }
    int mode = -5;
    std::list<Proj_ITask_Info> got;
    EXPECT_EQ(0, engine.LoadProjToInfoList("Nothing", got, mode));
    EXPECT_EQ(-5, mode);
    EXPECT_EQ(-7001, engine.LoadProjToInfoList(nullptr, got, mode));

    std::list<Proj_ITask_Info> changed{{5, 0, 0, 30}};
    EXPECT_EQ(0, engine.ModifyProject("Loop", changed));
    EXPECT_EQ(0, engine.ModifyProject("Nothing", changed));
    EXPECT_EQ(-7001, engine.ModifyProject(nullptr, changed));
    ASSERT_EQ(0, engine.LoadProjToInfoList("Loop", got, mode));
    EXPECT_EQ(std::list<Proj_ITask_Info>({{5, 0, 0, 30}}), got);
    EXPECT_EQ(-1, engine.DelProject("Nothing"));
    EXPECT_EQ(0, engine.DelProject("Odd"));
    EXPECT_EQ(Calls({"proj 17 Loop", "proj 18 Odd"}), listener.Take());
    std::list<std::string> names;
    engine.GetProjList(names);
    EXPECT_EQ(std::list<std::string>({"Day", "Loop"}), names);
}

TEST_F(TaskStore, RealMonitorTasksAreWrittenToTheNamedFile)
{
    const std::string path = TempPath("real.xml");
    Task_Info info;
    info.windows.push_back(Window({Channel("cam1", 15, "Door")}));
    info.windows.push_back(Window({Channel("cam2", 15)}));
    ASSERT_EQ(0, engine.SaveRealMonitorTask(path.c_str(), "RealMonitorInfo", 2, info));
    EXPECT_TRUE(listener.Take().empty());
    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
    EXPECT_EQ(
        decl + "<MonitorScheme>\n"
               "    <Tasks idCreator=\"1\">\n"
               "        <Task id=\"1\" name=\"RealMonitorInfo\" windows=\"2\" right=\"0\">\n"
               "            <Window wndNO=\"1\">\n"
               "                <Channel id=\"cam1\" subStream=\"0\" timeSpan=\"15\" presetPos=\"0\" rotateDegree=\"0\""
               " text=\"Door\" nodeType=\"0\" />\n"
               "            </Window>\n"
               "            <Window wndNO=\"2\">\n"
               "                <Channel id=\"cam2\" subStream=\"0\" timeSpan=\"15\" presetPos=\"0\" rotateDegree=\"0\""
               " nodeType=\"0\" />\n"
               "            </Window>\n"
               "        </Task>\n"
               "    </Tasks>\n"
               "</MonitorScheme>\n",
        ReadFile(path));

    // A second save under the same name rewrites that task.
    Task_Info again;
    again.windows.push_back(Window({Channel("cam9", 15)}));
    ASSERT_EQ(0, engine.SaveRealMonitorTask(path.c_str(), "RealMonitorInfo", 1, again));
    const std::string text = ReadFile(path);
    EXPECT_NE(std::string::npos, text.find("<Task id=\"1\" name=\"RealMonitorInfo\" windows=\"1\" right=\"0\">"));
    EXPECT_NE(std::string::npos, text.find("cam9"));
    EXPECT_EQ(std::string::npos, text.find("cam1"));
    EXPECT_EQ(text.find("<Task "), text.rfind("<Task "));

    // The file shows the task once in a grid.
    RecordingListener grid;
    ASSERT_EQ(0, engine.SetListener(&grid));
    ASSERT_EQ(0, engine.StartRealMonitorTask(path.c_str(), 1, &grid));
    EXPECT_EQ(Calls({"close all", "split 1", "open 0 cam9 0"}), grid.Take());
    EXPECT_EQ(-7001, engine.StartRealMonitorTask(path.c_str(), 2, &grid));

    Task_Info empty;
    EXPECT_EQ(-7001, engine.SaveRealMonitorTask(nullptr, "X", 1, empty));
    EXPECT_EQ(-7001, engine.SaveRealMonitorTask(path.c_str(), nullptr, 1, empty));
    EXPECT_EQ(-7602, engine.SaveRealMonitorTask(path.c_str(), " ", 1, empty));
    EXPECT_EQ(-7600, engine.SaveRealMonitorTask(path.c_str(), std::string(64, 'r').c_str(), 1, empty));
    // A file that cannot be written is a failure, not a success.
    EXPECT_EQ(-102, engine.SaveRealMonitorTask((path + ".d/none/x.xml").c_str(), "RealMonitorInfo", 1, empty));
    remove(path.c_str());
}

TEST_F(TaskStore, ImportReplacesTheTasksOnlyWithAReadableFile)
{
    ASSERT_EQ(0, Add("Mine", 1));
    listener.Take();
    const std::string bad = TempPath("bad.xml"), good = TempPath("good.xml"), exported = TempPath("export.xml");
    WriteFile(bad, "<MonitorScheme><Tasks idCreator=\"1\"><Task id=\"1\"");
    EXPECT_EQ(-102, engine.ImportTask(bad.c_str()));
    EXPECT_EQ(-102, engine.ImportTask(TempPath("missing.xml").c_str()));
    WriteFile(bad, "<MonitorScheme><Tasks idCreator=\"2\"><Task id=\"1\" name=\"T\" windows=\"1\"/><Task id=\"2\"/>"
                   "</Tasks></MonitorScheme>");
    EXPECT_EQ(-202, engine.ImportTask(bad.c_str()));
    EXPECT_EQ(Calls({"task 3 -102", "task 3 -102", "task 3 -202"}), listener.Take());
    EXPECT_NE(-1, IdOf("Mine"));
    // A well-formed file above 8 MiB is refused before it is read.
    std::string big = "<MonitorScheme><Tasks idCreator=\"1\"><Task id=\"1\" name=\"Big\" windows=\"1\"/></Tasks>";
    big += "<!--" + std::string(8 * 1024 * 1024, 'x') + "--></MonitorScheme>";
    WriteFile(bad, big);
    EXPECT_EQ(-102, engine.ImportTask(bad.c_str()));
    EXPECT_EQ(Calls({"task 3 -102"}), listener.Take());
    EXPECT_NE(-1, IdOf("Mine"));
    EXPECT_EQ(-1, IdOf("Big"));

    WriteFile(good, "<MonitorScheme><Tasks idCreator=\"9\"><Task id=\"9\" name=\"Imported\" windows=\"1\"/></Tasks>"
                    "</MonitorScheme>");
    EXPECT_EQ(0, engine.ImportTask(good.c_str()));
    EXPECT_EQ(Calls({"task 3 0"}), listener.Take());
    EXPECT_EQ(-1, IdOf("Mine"));
    EXPECT_EQ(9, IdOf("Imported"));
    ASSERT_EQ(0, Add("Next", 1));
    EXPECT_EQ(10, IdOf("Next"));

    EXPECT_EQ(0, engine.ExportTask(exported.c_str()));
    MonitorScheme check;
    ASSERT_EQ(0, check.LoadFile(exported.c_str()));
    EXPECT_EQ(2u, check.Tasks().size());
    EXPECT_EQ(-101, engine.ExportTask(nullptr));
    for (const std::string& p : {bad, good, exported})
        remove(p.c_str());
}

namespace {

class LoggedIn : public testkit::ClientInitStub {
public:
    explicit LoggedIn(std::string user) : m_user(std::move(user)) {}
    int GetClientInfo(ClientInfo* out) override
    {
        out->Clear();
        qbx::DStr::strcpy_x(out->szUserName, sizeof out->szUserName, m_user.c_str());
        qbx::DStr::strcpy_x(out->szServerIp, sizeof out->szServerIp, "127.0.0.1");
        return 0;
    }

private:
    std::string m_user;
};

std::string ExeDir()
{
    char exe[4096] = {};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir(exe, n > 0 ? size_t(n) : 0);
    return dir.substr(0, dir.rfind('/') + 1);
}

} // namespace

TEST(TaskLocalFile, IsReadAtInitAndWrittenAtUnInit)
{
    const std::string user = "tester" + std::to_string(getpid());
    const std::string path = ExeDir() + "127.0.0.1-" + user + "-Task.record";
    remove(path.c_str());
    LoggedIn login(user);
    NullPtz ptz;
    {
        Task engine(nullptr, false);
        ASSERT_EQ(0, engine.Init(&login, &ptz, nullptr));
        EXPECT_EQ(path, engine.TaskFile());
        // UnInit writes the file even when nothing changed.
        ASSERT_EQ(0, engine.UnInit());
        EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MonitorScheme />\n", ReadFile(path));
    }
    {
        Task engine(nullptr, false);
        ASSERT_EQ(0, engine.Init(&login, &ptz, nullptr));
        Task_Info info;
        ASSERT_EQ(0, engine.AddTaskEx("Kept", 1, "", info));
        ASSERT_EQ(0, engine.UnInit());
    }
    {
        Task engine(nullptr, false);
        ASSERT_EQ(0, engine.Init(&login, &ptz, nullptr));
        std::map<int, std::string> tasks;
        engine.GetTaskList(tasks);
        EXPECT_EQ((std::map<int, std::string>{{1, "Kept"}}), tasks);
        engine.UnInit();
    }
    // A file that cannot be read is moved aside, never overwritten unread.
    const std::string broken = "<MonitorScheme><Tasks idCreator=\"1\"><Task id=\"1\" name=\"Precious\"";
    WriteFile(path, broken);
    {
        Task engine(nullptr, false);
        ASSERT_EQ(0, engine.Init(&login, &ptz, nullptr));
        std::map<int, std::string> tasks;
        engine.GetTaskList(tasks);
        EXPECT_TRUE(tasks.empty());
        engine.UnInit();
    }
    EXPECT_EQ(broken, ReadFile(path + ".unreadable"));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MonitorScheme />\n", ReadFile(path));
    remove(path.c_str());
    remove((path + ".unreadable").c_str());

    Task engine(nullptr, false);
    EXPECT_EQ(-7001, engine.Init(nullptr, nullptr, nullptr));
    EXPECT_EQ(-7001, engine.Init(nullptr, &ptz, nullptr));
    EXPECT_EQ(-7001, engine.Init(&login, nullptr, nullptr));
    EXPECT_TRUE(engine.TaskFile().empty()) << "a refused Init reads no task file";
}

namespace {

Pavo::GetOwnerFileMsg* OwnerFile(const char* name, const std::string& text, int result = 0)
{
    auto* m = new Pavo::GetOwnerFileMsg();
    qbx::DStr::strcpy_x(m->fileName, sizeof m->fileName, name);
    m->data.assign(text.begin(), text.end());
    m->data.push_back('\0');
    m->dataLen = static_cast<int32_t>(m->data.size());
    m->nResult = result;
    return m;
}

void Deliver(Task& engine, Pavo::PavoCBMessage* m)
{
    Task::OnSdkMessage(0, m, &engine);
    m->release();
}

} // namespace

// A fetched file without any data (not even its end byte) changes nothing;
// the sanitizer build catches a read of its missing buffer.
TEST_F(TaskStore, FetchedFileWithoutDataChangesNothing)
{
    ASSERT_EQ(0, Add("Local", 1));
    listener.Take();
    for (const char* name : {"task.xml", "wndscheme.xml"})
        for (int32_t length : {0, 64}) {
            auto* m = new Pavo::GetOwnerFileMsg();
            qbx::DStr::strcpy_x(m->fileName, sizeof m->fileName, name);
            m->dataLen = length;
            Deliver(engine, m);
        }
    EXPECT_TRUE(listener.Take().empty());
    EXPECT_NE(-1, IdOf("Local"));
    EXPECT_TRUE(engine.GetWndSchemeMap().Entries().empty());
}

TEST_F(TaskStore, PlatformAnswersReplaceTheDocumentOnlyWhenReadable)
{
    ASSERT_EQ(0, Add("Local", 1));
    listener.Take();
    const std::string platform = "<MonitorScheme><Tasks idCreator=\"4\"><Task id=\"4\" name=\"Remote\" windows=\"1\"/>"
                                 "</Tasks></MonitorScheme>";
    Deliver(engine, OwnerFile("task.xml", platform, -3)); // a failed answer changes nothing
    Deliver(engine, OwnerFile("task.xml", ""));
    Deliver(engine, OwnerFile("other.xml", platform));
    EXPECT_TRUE(listener.Take().empty());
    EXPECT_NE(-1, IdOf("Local"));

    Deliver(engine, OwnerFile("task.xml", "<MonitorScheme><Tasks"));
    EXPECT_EQ(Calls({"task 7 -102"}), listener.Take());
    EXPECT_NE(-1, IdOf("Local"));
    std::map<int, std::string> tasks;
    bool arrived = true;
    engine.GetTaskListEx(tasks, &arrived);
    EXPECT_FALSE(arrived);

    Deliver(engine, OwnerFile("task.xml", platform));
    EXPECT_EQ(Calls({"task 7 0"}), listener.Take());
    tasks.clear();
    engine.GetTaskListEx(tasks, &arrived);
    EXPECT_TRUE(arrived);
    EXPECT_EQ((std::map<int, std::string>{{4, "Remote"}}), tasks);

    auto* saved = new Pavo::SaveOwnerFileMsg();
    qbx::DStr::strcpy_x(saved->fileName, sizeof saved->fileName, "task.xml");
    saved->nResult = -9;
    Deliver(engine, saved);
    saved = new Pavo::SaveOwnerFileMsg();
    qbx::DStr::strcpy_x(saved->fileName, sizeof saved->fileName, "wndscheme.xml");
    Deliver(engine, saved);
    EXPECT_EQ(Calls({"task 6 -9", "task 13 0"}), listener.Take());
}

TEST_F(TaskStore, WindowSchemesAreReadFromTheirFile)
{
    engine.GetWndSchemeMap().SetTaskWndScheme("Untouched", {{1, 1}});
    engine.GetWndSchemeMap().SetTaskWndScheme("Single", {{2, 2}});
    Deliver(engine, OwnerFile("wndscheme.xml", "<Schemes name=\"Patrol\"><Head/><W1 wndnum=\"4\" timespan=\"60\"/>"
                                               "<W2 wndnum=\" +9\"/><W3 timespan=\"15x\"/></Schemes>"
                                               "<Any name=\"Single\"><Only wndnum=\"3\" timespan=\"3\"/></Any>"
                                               "<Task name=\"Twice\"><H/><S wndnum=\"1\" timespan=\"1\"/></Task>"
                                               "<Task name=\"Twice\"><H/><S wndnum=\"2\" timespan=\"2\"/></Task>"
                                               "<Task><H/><S wndnum=\"6\" timespan=\"6\"/></Task>"));
    auto steps = [&](const std::string& name) {
        const auto entries = engine.GetWndSchemeMap().Entries();
        std::vector<std::pair<int, int>> out;
        auto it = entries.find(name);
        if (it != entries.end())
            for (const WndScheme_Info& s : it->second)
                out.emplace_back(s.wndnum, s.timespan);
        return out;
    };
    typedef std::vector<std::pair<int, int>> Steps;
    EXPECT_EQ(Steps({{4, 60}, {9, 60}, {9, 15}}), steps("Patrol"));
    EXPECT_EQ(Steps({{2, 2}}), steps("Single"));
    EXPECT_EQ(Steps({{2, 2}}), steps("Twice"));
    EXPECT_EQ(Steps({{6, 6}}), steps(""));
    EXPECT_EQ(Steps({{1, 1}}), steps("Untouched"));

    Deliver(engine, OwnerFile("wndscheme.xml", "<Task name=\"Patrol\"><H/>"));
    EXPECT_EQ(Steps({{4, 60}, {9, 60}, {9, 15}}), steps("Patrol"));
    EXPECT_EQ(-7001, engine.SetWndSchemeState("", true));
    EXPECT_EQ(0, engine.SetWndSchemeState("Patrol", true));
}

TEST_F(TaskStore, WindowSchemeStepsOutsideTheGridOrOfNoLengthAreLeftOut)
{
    engine.SetMaxWndNum(16);
    std::string many = "<Task name=\"Long\"><H/>";
    for (int i = 0; i < 70; ++i)
        many += "<S wndnum=\"4\" timespan=\"" + std::to_string(i + 1) + "\"/>";
    many += "</Task>";
    Deliver(engine, OwnerFile("wndscheme.xml", "<Task name=\"Edges\"><H/><S wndnum=\"0\" timespan=\"5\"/>"
                                               "<S wndnum=\"1\" timespan=\"5\"/><S wndnum=\"16\" timespan=\"1\"/>"
                                               "<S wndnum=\"17\" timespan=\"5\"/><S wndnum=\"4\" timespan=\"0\"/>"
                                               "<S wndnum=\"4\" timespan=\"-3\"/></Task>" +
                                                   many));
    const auto entries = engine.GetWndSchemeMap().Entries();
    std::vector<std::pair<int, int>> edges;
    for (const WndScheme_Info& s : entries.at("Edges"))
        edges.emplace_back(s.wndnum, s.timespan);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 5}, {16, 1}}), edges);
    ASSERT_EQ(64u, entries.at("Long").size());
    EXPECT_EQ(64, entries.at("Long").back().timespan);
}
