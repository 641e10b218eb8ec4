// The TV-wall task component on tolva-sim: walls, screens, tasks kept on the
// platform, sends to the decoders, locks with a second session, projects
// and the running tasks.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "components/Task/TVMatrixTask.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoCmdIds.h"
#include "tests/components/LoginSimFixture.h"
#include "tests/components_tvwall/XmlLint.h"

using namespace Wyn;
using tvwalltest::XmlLint;

namespace {

const char* kSecret = "roof-pass-4711";

// Every call, as one line, in arrival order (the SDK's callback thread).
class Events : public IMatrixTaskListener {
public:
    int TaskNotify(int cmd, int result, int, int wall) override
    {
        return Add("notify " + std::to_string(cmd) + " " + std::to_string(result) + " " + std::to_string(wall));
    }
    int NotifyTVWallInfo(int kind, int wall) override
    {
        return Add("wall " + std::to_string(kind) + " " + std::to_string(wall));
    }
    int LockTvwallResult(int wall, int lock, const char* name, int code, int) override
    {
        return Add("lock " + std::to_string(wall) + " " + std::to_string(lock) + " " + (name ? name : "") + " " +
                   std::to_string(code));
    }
    int NotifyLockTvwall(int wall, int status, int, const char* name) override
    {
        return Add("other-lock " + std::to_string(wall) + " " + std::to_string(status) + " " + (name ? name : ""));
    }
    int TaskUpdateNotify(int kind, int wall, int task) override
    {
        return Add("update " + std::to_string(kind) + " " + std::to_string(wall) + " " + std::to_string(task));
    }
    // The first line starting with prefix; empty after 30 s.
    std::string Wait(const std::string& prefix)
    {
        std::unique_lock<std::mutex> g(m_lock);
        std::string found;
        m_cv.wait_for(g, std::chrono::seconds(30), [&] {
            for (const std::string& l : m_lines)
                if (l.rfind(prefix, 0) == 0) {
                    found = l;
                    return true;
                }
            return false;
        });
        return found;
    }
    bool Has(const std::string& prefix)
    {
        std::lock_guard<std::mutex> g(m_lock);
        for (const std::string& l : m_lines)
            if (l.rfind(prefix, 0) == 0)
                return true;
        return false;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_lines.clear();
    }

private:
    int Add(const std::string& line)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_lines.push_back(line);
        m_cv.notify_all();
        return 0;
    }
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<std::string> m_lines;
};

std::string Unhex(const std::string& hex)
{
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string Field(const std::string& line, const std::string& key)
{
    const size_t at = line.find(" " + key + "=");
    if (at == std::string::npos)
        return std::string();
    const size_t from = at + key.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

// The demo organisation with a password on the roof encoder and two more
// decoders, one of them offline.
std::string TestOrg()
{
    std::ifstream in(simtest::demoOrg());
    std::stringstream ss;
    ss << in.rdbuf();
    std::string org = ss.str();
    const std::string roof = "<Device id=\"1000001\" type=\"65537\"";
    org.replace(org.find(roof), roof.size(), roof + " password=\"" + kSecret + "\"");
    const std::string member = "<Device id=\"1000003\"/>";
    org.replace(org.find(member), member.size(),
                member + "<Device id=\"1000030\"/><Device id=\"1000031\"/>");
    std::string decoders;
    for (const char* d : {"1000030\" status=\"1", "1000031\" status=\"2"})
        decoders += std::string("<Device id=\"") + d +
                    "\" type=\"131073\" name=\"Extra Decoder\" ip=\"127.0.0.1\" port=\"37790\" user=\"admin\" "
                    "unitnum=\"1\"><UnitNodes type=\"2\" index=\"0\" subType=\"1\"><Channel id=\"" +
                    std::string(d).substr(0, 7) +
                    "$2$0$1\" name=\"Out\" status=\"1\" maxsplitscreen=\"4\"/>"
                    "</UnitNodes></Device>";
    org.replace(org.find("</Devices>"), 10, decoders + "</Devices>");
    const std::string path = std::string(::testing::TempDir()) + "/tvwall-org.xml";
    std::ofstream(path) << org;
    return path;
}

class TvWallTasksSim : public logintest::LoginSimFixture {
protected:
    void SetUp() override
    {
        logDir = std::string(::testing::TempDir());
        qbx::DPrintLog::instance()->SetLogDir(logDir.c_str(), "tvwall-sim-test");
        ASSERT_NO_FATAL_FAILURE(StartAll({"--org", TestOrg()}));
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
        ASSERT_EQ(0, task.Init(login, entity, device));
        task.AddListener(&sender);
        task.AddListener(&other);
        ASSERT_GE(task.GetTVWallList(), 0);
        ASSERT_EQ("notify 602 0 0", sender.Wait("notify 602"));
        EXPECT_EQ("ok tvwall bind", sim.command("tvwall bind 1 3 1000030"));
        EXPECT_EQ("ok tvwall bind", sim.command("tvwall bind 1 4 1000031"));
        ASSERT_EQ(0, task.SelectTVWall(1));
        ASSERT_EQ("notify 603 0 1", sender.Wait("notify 603"));
        ASSERT_EQ(0, task.BuildScreenInfo());
        ASSERT_EQ(0, task.GetScreenInfo(&screens));
        ASSERT_GE(task.GetTaskListFromServer(1), 0);
        ASSERT_EQ("notify 612 0 1", sender.Wait("notify 612"));
        sim.command("tvwall clear-records");
    }
    void TearDown() override
    {
        task.UnInit();
        LoginSimFixture::TearDown();
    }
    // One window per screen; the given channels in window 0 of screen 1.
    void WorkSet(const std::vector<std::string>& screen1Channels)
    {
        TVWallWndChannelMap channels;
        TVWallScreenWndMap work;
        for (const auto& s : screens) {
            TVWallScreenWnds& w = work[s.first];
            w.wndNum = 1;
            w.windows[0] = TVWallSubTv_t();
            TVWallChannel_t c;
            c.channelId = "1000002$1$0$1";
            c.deviceId = "1000002";
            channels[TVWallWndKey(s.first, 0)] = {c};
        }
        std::vector<TVWallChannel_t>& first = channels[TVWallWndKey(1, 0)];
        first.clear();
        for (const std::string& id : screen1Channels) {
            TVWallChannel_t c;
            c.channelId = id;
            c.deviceId = id.substr(0, 7);
            first.push_back(c);
        }
        ASSERT_EQ(0, task.SetWndInfo(&channels, &work));
    }
    // Waits until the decoders recorded n controls; their lines.
    std::vector<std::string> Records(size_t n)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            if (Field(sim.command("tvwall records"), "count") == std::to_string(n))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::vector<std::string> out;
        for (size_t i = 0; i < n; ++i)
            out.push_back(sim.command("tvwall record " + std::to_string(i)));
        return out;
    }
    std::string ClientLog()
    {
        std::ifstream in(logDir + "/tvwall-sim-test.log");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::string logDir;
    TVMatrixTask task;
    Events sender, other;
    TVWallScreenMap screens;
};

template <class F>
bool Eventually(F f)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
        if (f())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

} // namespace

TEST_F(TvWallTasksSim, TasksAreKeptRenamedAndDeletedOnThePlatform)
{
    ASSERT_EQ(4u, screens.size());
    EXPECT_EQ("1000003", screens[1].decoderId);
    EXPECT_EQ("1000030", screens[3].decoderId);
    std::vector<std::pair<int, std::string>> walls;
    EXPECT_EQ(2, task.GetValidTVWallList(walls));
    WorkSet({"1000001$1$0$1"});
    const int id = task.AddTask("Evening", 1, "after six", &sender);
    ASSERT_EQ(13, id) << "one above the listed tasks 11 and 12";
    EXPECT_EQ("update 0 1 13", other.Wait("update"));
    EXPECT_EQ("notify 12 0 1", sender.Wait("notify 12"));
    EXPECT_FALSE(sender.Has("update")) << "the sender is not told";
    const std::string listed = sim.command("tvwall tasks 1");
    EXPECT_NE(std::string::npos, listed.find("13:Evening")) << listed;
    const std::string stored = Unhex(Field(sim.command("tvwall task 1 13"), "doc"));
    EXPECT_NE(std::string::npos, stored.find("<Task id=\"13\" name=\"Evening\"")) << stored;
    EXPECT_EQ(std::string::npos, stored.find(kSecret)) << "no password in the stored task";
    EXPECT_EQ("", XmlLint(stored, "TVWallScheme.xsd"));
    const std::string seeded = Unhex(Field(sim.command("tvwall task 1 11"), "doc"));
    EXPECT_EQ("", XmlLint(seeded, "TVWallScheme.xsd")) << "the sim's own tasks are stored documents too";

    ASSERT_GE(task.GetTaskInfoFromServer(1, 13), 0);
    EXPECT_EQ("notify 613 0 1", sender.Wait("notify 613"));
    EXPECT_NE(nullptr, task.TaskScheme().FindTask(13));
    EXPECT_EQ(0, task.LoadTaskToWndInfo(13));
    // A task of a wall that is not the current one is not asked for.
    EXPECT_EQ(-1, task.GetTaskInfoFromServer(2, 11));
    EXPECT_EQ(13, task.CurrentTaskId());

    EXPECT_EQ(0, task.ModifyTaskBaseInfo(13, "Late", 0, &sender));
    EXPECT_EQ("notify 615 0 1", sender.Wait("notify 615"));
    EXPECT_NE(std::string::npos, sim.command("tvwall tasks 1").find("13:Late"));
    EXPECT_EQ("Late", task.GetTaskName(13));

    // A task name that would leave its own file name.
    EXPECT_EQ(-7602, task.AddTask("..", 1, "", &sender));
    const int dotted = task.AddTask("../x", 1, "", &sender);
    ASSERT_EQ(14, dotted);
    EXPECT_EQ("notify 12 0 1", sender.Wait("notify 12"));
    EXPECT_TRUE(Eventually([&] { return sim.command("tvwall tasks 1").find("14:.._x") != std::string::npos; }));

    EXPECT_EQ(0, task.DeleteTask(13, &sender));
    EXPECT_EQ("notify 614 0 1", sender.Wait("notify 614"));
    EXPECT_EQ("update 2 1 13", other.Wait("update 2"));
    EXPECT_EQ(std::string::npos, sim.command("tvwall tasks 1").find("13:"));
    other.Clear();
    ASSERT_GE(task.GetTaskInfoFromServer(1, 13), 0);
    EXPECT_EQ("update 2 1 13", other.Wait("update 2")) << "the platform no longer has it (1000531)";
    EXPECT_FALSE(other.Has("notify 613"));
}

TEST_F(TvWallTasksSim, SendsReachEachDecoderWithItsScreens)
{
    WorkSet({"1000001$1$0$1", "1000001$1$0$2", "1000001$1$0$4"});
    TVWallSendParam whole;
    whole.kind = 0;
    whole.wallId = 1;
    whole.extra[0] = 11;
    ASSERT_GE(task.SendTaskToMatrix(whole), 0);
    const std::vector<std::string> sent = Records(2);
    ASSERT_EQ(2u, sent.size());
    int current = -1;
    task.GetCurrentTaskId(1, &current);
    EXPECT_EQ(11, current);
    EXPECT_EQ(11, task.GetLastSendTaskId());
    for (const std::string& r : sent) {
        const std::string decoder = Field(r, "decoder");
        const std::string doc = Unhex(Field(r, "doc"));
        EXPECT_NE("1000031", decoder) << "the offline decoder gets nothing";
        EXPECT_EQ("", XmlLint(doc, "TVWallScheme.xsd")) << doc;
        EXPECT_NE(std::string::npos, doc.find("decodeId=\"" + decoder + "\"")) << doc;
        for (const char* d : {"1000003", "1000030", "1000031"})
            if (decoder != d) {
                EXPECT_EQ(std::string::npos, doc.find(std::string("decodeId=\"") + d + "\"")) << decoder;
            }
        if (decoder == "1000003") {
            EXPECT_NE(std::string::npos, doc.find(std::string("password=\"") + kSecret + "\"")) << doc;
        }
    }

    sim.command("tvwall clear-records");
    TVWallSendParam one;
    one.kind = 1;
    one.wallId = 1;
    one.screenId = 1;
    one.value = 0;
    ASSERT_GE(task.SendTaskToMatrix(one), 0);
    const std::string window = Unhex(Field(Records(1).at(0), "doc"));
    const size_t a = window.find("$0$1\""), b = window.find("$0$2\""), c = window.find("$0$4\"");
    ASSERT_NE(std::string::npos, a) << window;
    EXPECT_LT(c, a) << "C, A, B";
    EXPECT_LT(a, b);

    sim.command("tvwall clear-records");
    TVWallSendParam rect;
    rect.kind = 6;
    rect.wallId = 1;
    rect.screenId = 2;
    rect.rect[0] = 12.5f;
    rect.rect[1] = 25.0f;
    rect.rect[2] = 50.0f;
    rect.rect[3] = 37.5f;
    ASSERT_GE(task.SendTaskToMatrix(rect), 0);
    EXPECT_EQ("12.5,25,50,37.5", Field(Records(1).at(0), "values"));

    sim.command("tvwall clear-records");
    TVWallSendParam start;
    start.kind = 15;
    start.wallId = 1;
    start.screenId = -1;
    EXPECT_EQ(0, task.SendTaskToMatrix(start));
    const std::vector<std::string> starts = Records(4);
    EXPECT_EQ(4u, starts.size());
    EXPECT_EQ("1000031", Field(starts.at(3), "decoder"));

    // The screen-power request names the decoder output, not the screen id.
    sim.command("tvwall clear-records");
    TVWallScreenPowerInfo power;
    power.decoderId = "1000003";
    power.screenId = 3;
    power.on = 1;
    power.wallId = 1;
    ASSERT_GE(task.PowerControl(&power), 0);
    const std::string switched = Records(1).at(0);
    EXPECT_EQ("8", Field(switched, "kind"));
    EXPECT_EQ(std::to_string(screens[3].tvIdx), Field(switched, "tv"));
    EXPECT_NE(std::to_string(3), Field(switched, "tv"));
    const std::string log = ClientLog();
    EXPECT_NE(std::string::npos, log.find("OnLoginResponse")) << "the log is the one written";
    EXPECT_EQ(std::string::npos, log.find(kSecret)) << "the client log never shows the password";
}

// A decoder still busy with an earlier control refuses the next: its
// answer reaches every listener as the send's result, through the SDK's
// table of failing statuses (69 itself is no status of that table and
// arrives as 65); the decoder's later controls go through again.
TEST_F(TvWallTasksSim, RefusedSendsReachTheListenersWithTheirResult)
{
    const struct {
        int status;
        int result;
    } cases[] = {{69, 65}, {400, 70}, {530, 1000530}, {200, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ("ok tvwall decoder 1000030 answer " + std::to_string(c.status),
                  sim.command("tvwall decoder 1000030 answer " + std::to_string(c.status)));
        sender.Clear();
        other.Clear();
        sim.command("tvwall clear-records");
        TVWallSendParam start;
        start.kind = 15;
        start.wallId = 1;
        start.screenId = 3;
        ASSERT_GE(task.SendTaskToMatrix(start), 0);
        const std::string expected = "notify 604 " + std::to_string(c.result) + " 1";
        EXPECT_EQ(expected, sender.Wait("notify 604"));
        EXPECT_EQ(expected, other.Wait("notify 604"));
        EXPECT_EQ(c.status == 200 ? "1" : "0", Field(sim.command("tvwall records"), "count"))
            << "a refused control is not applied";
    }
}

TEST_F(TvWallTasksSim, LocksProjectsAndRunningTasks)
{
    // A second session of the same operator hears the lock.
    Pavo::IPavoEntity* second = Pavo::PavoFactory::CreateSDKEntity(1);
    ASSERT_NE(nullptr, second);
    second->Init();
    second->SetInitOptions(1, 0, 0, 0);
    Wyn::HubComponents hub;
    hub.entity = second;
    Wyn::CLoginOperation login2;
    hub.item[Wyn::HUB_LOGIN] = &login2;
    ASSERT_EQ(0, login2.Attach(hub));
    Wyn::CDeviceInfoOper device2;
    hub.item[Wyn::HUB_DEVICE_INFO] = &device2;
    ASSERT_EQ(0, device2.Attach(hub));
    login2.SetIDeviceInfoComponent(&device2);
    logintest::Recorder recorder2;
    login2.SetListener(&recorder2);
    login2.Engine()->SetVersionFile(std::string(::testing::TempDir()) + "/no-Version.xml");
    ASSERT_EQ(0, login2.Login("127.0.0.1", sim.port(), "admin", "s3cret"));
    ASSERT_TRUE(recorder2.WaitEnd(50000));
    TVMatrixTask task2;
    Events heard2;
    ASSERT_EQ(0, task2.Init(&login2, second, &device2));
    task2.AddListener(&heard2);

    TVWallLockParam lock;
    lock.wallId = 1;
    lock.lockFlag = 1;
    lock.retainTime = 60;
    // The answer is kept back, so the request is seen pending whatever the load.
    ASSERT_EQ("ok hold keep", sim.command("hold keep"));
    ASSERT_GE(task.SetLock(lock), 0);
    EXPECT_TRUE(task.IsLockRequested(1, 1));
    ASSERT_EQ("ok hold off", sim.command("hold off"));
    EXPECT_EQ("lock 1 1 admin 0", sender.Wait("lock"));
    ClientInfo me;
    ASSERT_EQ(0, login->GetClientInfo(&me));
    EXPECT_EQ("ok tvwall last-lock clientid:int:" + std::to_string(me.nUserId) +
                  " clientlevel:int:" + std::to_string(me.nLevel) +
                  " clientname:text:61646d696e lock:int:1 "
                  "retaintime:int:60 tvwallid:int:1",
              sim.command("tvwall last-lock"))
        << "six params";
    EXPECT_TRUE(task.IsTVWallLocked(1));
    EXPECT_FALSE(task.IsLockRequested(1, 1));
    EXPECT_EQ("other-lock 1 1 admin", heard2.Wait("other-lock"));
    EXPECT_FALSE(sender.Has("other-lock")) << "the locking session is not told";

    // Projects: the code table, the stored file, the send.
    WorkSet({"1000001$1$0$1"});
    const int id = task.AddTask("For rota", 1, "", &sender);
    ASSERT_EQ(13, id);
    std::list<TVWallPlanItem> none;
    EXPECT_EQ(-7602, task.AddProject("  ", none, 0));
    EXPECT_EQ(-7600, task.AddProject(std::string(64, 'p').c_str(), none, 0));
    std::list<TVWallPlanItem> entries = {{13, 3600, 7200, 0}};
    ASSERT_EQ(0, task.AddProject("Rota", entries, 0));
    EXPECT_EQ(-7603, task.AddProject("Rota", none, 0));
    std::string file;
    ASSERT_TRUE(Eventually([&] {
        file = Unhex(Field(sim.command("tvwall project-file tvwallProj_1.xml"), "doc"));
        return !file.empty();
    }));
    EXPECT_NE(std::string::npos, file.find("<Project name=\"Rota\" type=\"0\">")) << file;
    EXPECT_EQ(std::string::npos, file.find(kSecret)) << "no password in the project file";
    EXPECT_EQ("", XmlLint(file, "TVWallScheme.xsd"));
    EXPECT_EQ("0", Field(sim.command("tvwall project-file tvwallProj_1.xml"), "type"));

    PlanRunRequest run;
    run.kind = 0;
    run.wallId = 1;
    run.planName = "Rota";
    ASSERT_GE(task.SendProjectToMatrix(&run), 0);
    std::string project;
    EXPECT_EQ(0, task.GetCurrentProjectName(1, project));
    EXPECT_EQ("Rota", project);
    EXPECT_TRUE(task.IsTaskInProject(1, 13));
    // Stopping every screen of the wall ends the project there.
    TVWallSendParam stop;
    stop.kind = 16;
    stop.wallId = 1;
    stop.screenId = -1;
    task.SendTaskToMatrix(stop);
    std::string stopped;
    EXPECT_EQ(0, task.GetCurrentProjectName(1, stopped));
    EXPECT_EQ("", stopped);
    ASSERT_GE(task.SendProjectToMatrix(&run), 0);

    // The project file comes back from the platform.
    ASSERT_EQ(0, task.GetProjectFile(1));
    EXPECT_EQ("notify 11 0 1", sender.Wait("notify 11"));
    sender.Clear();

    // A wall without a stored plan file has no plans; a broken file reads as result 6.
    std::map<std::string, int> before;
    ASSERT_EQ(0, task.SelectTVWall(2));
    ASSERT_EQ(0, task.GetProjectFile(2));
    EXPECT_EQ("notify 11 0 2", sender.Wait("notify 11"));
    task.GetProjectList(&before);
    EXPECT_TRUE(before.empty());
    sender.Clear();
    auto* general = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
    ASSERT_NE(nullptr, general);
    const std::string broken = "<TVWallScheme><Projects><Project name=\"x\"";
    general->SaveOwnerFile("tvwallProj_2.xml", broken.c_str(), int(broken.size()), 0, 0, 0, nullptr, -1);
    ASSERT_TRUE(Eventually([&] { return sim.command("tvwall project-file tvwallProj_2.xml").rfind("ok", 0) == 0; }));
    ASSERT_EQ(0, task.GetProjectFile(2));
    EXPECT_EQ("notify 11 6 2", sender.Wait("notify 11"));
    sender.Clear();
    ASSERT_EQ(0, task.SelectTVWall(1));
    ASSERT_EQ(0, task.GetProjectFile(1));
    EXPECT_EQ("notify 11 0 1", sender.Wait("notify 11"));
    std::map<std::string, int> names;
    task.GetProjectList(&names);
    EXPECT_EQ(1u, names.count("Rota"));

    // What the platform says each wall runs.
    EXPECT_EQ("ok tvwall running", sim.command("tvwall running 2 0 21 -"));
    ASSERT_GE(task.GetCurrentTask(), 0);
    int running = -1;
    EXPECT_TRUE(Eventually([&] {
        task.GetCurrentTaskId(2, &running);
        return running == 21;
    }));

    // A wall notice and organisation change kind 9.
    EXPECT_NE(std::string::npos, sim.command("tvwall notify 2 2 0").find("ok tvwall notify sent="));
    EXPECT_EQ("wall 2 2", other.Wait("wall"));
    std::vector<std::pair<int, std::string>> walls;
    EXPECT_EQ(1, task.GetValidTVWallList(walls));
    sim.command("tvwall notify org-change");
    EXPECT_TRUE(Eventually([&] { return task.GetValidTVWallList(walls) == 0; })) << "kind 9 empties the wall list";

    task2.UnInit();
    login2.Detach();
    device2.Detach();
    Pavo::PavoFactory::ReleaseSDKEntity(second);
}

TEST_F(TvWallTasksSim, AScreenWithoutWindowsIsSavedAndReadBack)
{
    WorkSet({"1000001$1$0$1"});
    TVWallWndChannelMap channels;
    TVWallScreenWndMap work;
    ASSERT_EQ(0, task.GetWndInfo(&channels, &work));
    work[1].wndNum = 0;
    work[1].windows.clear();
    channels.erase(TVWallWndKey(1, 0));
    ASSERT_EQ(0, task.SetWndInfo(&channels, &work));
    const int id = task.AddTask("Empty screen", 1, "", &sender);
    ASSERT_EQ(13, id);
    EXPECT_EQ("notify 12 0 1", sender.Wait("notify 12"));
    const std::string stored = Unhex(Field(sim.command("tvwall task 1 13"), "doc"));
    EXPECT_NE(std::string::npos, stored.find("splitNum=\"0\"")) << stored;

    ASSERT_GE(task.GetTaskInfoFromServer(1, 13), 0);
    EXPECT_EQ("notify 613 0 1", sender.Wait("notify 613"));
    const TVWallTask_Info* back = task.TaskScheme().FindTask(13);
    ASSERT_NE(nullptr, back) << "the stored document reads back";
    ASSERT_EQ(int(screens.size()), back->GetScreenCount());
    EXPECT_EQ(0, back->GetScreen(0)->GetSubTvCount()) << "screen 1 keeps no window";
    EXPECT_EQ(1, back->GetScreen(1)->GetSubTvCount());
    EXPECT_EQ(0, task.LoadTaskToWndInfo(13));
    TVWallScreenWndMap loaded;
    TVWallWndChannelMap loadedChannels;
    ASSERT_EQ(0, task.GetWndInfo(&loadedChannels, &loaded));
    EXPECT_EQ(0, loaded[1].wndNum);
    EXPECT_EQ(1, loaded[2].wndNum);
}

// The plan operations the user interface calls, through the component's
// interface: the name rules count UTF-8 bytes, the plan document is stored
// as the wall's "tvwallProj" file, a run request reaches the decoders and
// marks the plan running, a power request names the decoder output.
TEST_F(TvWallTasksSim, PlansUnderTheirNamesReachThePlatform)
{
    ITVMatrixTaskComponent& component = task;
    WorkSet({"1000001$1$0$1"});
    const int id = task.AddTask("For plans", 1, "", &sender);
    ASSERT_EQ(13, id);

    std::string wide;
    for (int i = 0; i < 21; ++i)
        wide += "\xe5\xb1\x8f"; // 21 characters, 63 bytes
    const struct {
        const char* name;
        int code;
    } names[] = {
        {nullptr, -7001}, {"", -7602},     {"   ", -7602},
        {"Rota", 0},      {"Rota", -7603}, {"Rota ", 0}, // compared byte for byte
    };
    for (const auto& n : names) {
        std::list<TVWallPlanItem> items = {{13, 0, 0, 60}};
        EXPECT_EQ(n.code, component.AddProject(n.name, items, 1)) << (n.name ? n.name : "(null)");
    }
    const struct {
        std::string name;
        int code;
    } lengths[] = {
        {std::string(63, 'p'), 0},
        {std::string(64, 'q'), -7600},
        {wide, 0},
        {wide + "a", -7600}, // 22 characters but 64 bytes
    };
    for (const auto& n : lengths) {
        std::list<TVWallPlanItem> items;
        EXPECT_EQ(n.code, component.AddProject(n.name.c_str(), items, 0)) << n.name.size() << " bytes";
    }

    std::map<std::string, int> plans;
    EXPECT_EQ(-1, component.GetProjectList(nullptr));
    ASSERT_EQ(0, component.GetProjectList(&plans));
    EXPECT_EQ(1, plans.at("Rota"));
    EXPECT_EQ(0, plans.at(wide));
    EXPECT_EQ(0u, plans.count(wide + "a"));

    std::list<TVWallPlanItem> got;
    EXPECT_EQ(-1, component.GetProjectEntries("", &got));
    EXPECT_EQ(-1, component.GetProjectEntries("Rota", nullptr));
    EXPECT_EQ(0, component.GetProjectEntries("none", &got));
    EXPECT_TRUE(got.empty());
    ASSERT_EQ(0, component.GetProjectEntries("Rota", &got));
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(13, got.front().taskId);
    EXPECT_EQ(60, got.front().stayTime);

    std::list<TVWallPlanItem> sections = {{13, 3600, 7200, 0}, {13, 0, 0, 0}};
    EXPECT_EQ(-7001, component.ModifyProject(nullptr, sections, 0));
    EXPECT_EQ(-7001, component.ModifyProject("none", sections, 0));
    ASSERT_EQ(0, component.ModifyProject("Rota", sections, 0));
    got.clear();
    component.GetProjectEntries("Rota", &got);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(3600, got.front().beginTime);
    EXPECT_EQ(7200, got.front().endTime);
    EXPECT_TRUE(component.IsTaskInProject(1, 13));
    EXPECT_FALSE(component.IsTaskInProject(1, 12));
    EXPECT_FALSE(component.IsTaskInProject(2, 13)) << "another wall";

    // The plan document is uploaded under "tvwallProj_<wall>.xml".
    EXPECT_EQ(-7001, component.DeleteProject(nullptr));
    EXPECT_EQ(0, component.DeleteProject(std::string(63, 'p').c_str()));
    std::string file;
    ASSERT_TRUE(Eventually([&] {
        file = Unhex(Field(sim.command("tvwall project-file tvwallProj_1.xml"), "doc"));
        return !file.empty() && file.find(std::string(63, 'p')) == std::string::npos;
    })) << file;
    EXPECT_NE(std::string::npos, file.find("<Project name=\"Rota\" type=\"1\">")) << file;
    sender.Clear();
    ASSERT_EQ(0, component.GetProjectFile(1));
    EXPECT_EQ("notify 11 0 1", sender.Wait("notify 11")) << "the stored plan file comes back";

    // A run request as the plan dialog fills it.
    sim.command("tvwall clear-records");
    std::string running = "unchanged";
    EXPECT_EQ(0, component.GetCurrentProjectName(1, running));
    EXPECT_EQ("unchanged", running) << "no plan runs yet";
    EXPECT_EQ(-1, component.SendProjectToMatrix(nullptr));
    PlanRunRequest run;
    run.wallId = 1;
    run.planName = "Rota";
    ASSERT_GE(component.SendProjectToMatrix(&run), 0);
    // A control for each of the task's two online decoders: both are in before the records are cleared.
    EXPECT_TRUE(Eventually([&] { return Field(sim.command("tvwall records"), "count") == "2"; }))
        << "the plan reaches the decoders";
    EXPECT_EQ(0, component.GetCurrentProjectName(1, running));
    EXPECT_EQ("Rota", running);
    std::string other = "none";
    component.GetCurrentProjectName(2, other);
    EXPECT_EQ("none", other);

    // The screen power request.
    sim.command("tvwall clear-records");
    EXPECT_EQ(-1, component.PowerControl(nullptr));
    TVWallScreenPowerInfo off;
    off.decoderId = "1000030";
    off.screenId = 3;
    off.on = 0;
    off.wallId = 1;
    ASSERT_GE(component.PowerControl(&off), 0);
    const std::string switched = Records(1).at(0);
    EXPECT_EQ("8", Field(switched, "kind"));
    EXPECT_EQ("1000030", Field(switched, "decoder"));
    EXPECT_EQ(std::to_string(screens[3].tvIdx), Field(switched, "tv"));
}

// The north site wall has a combined screen of the splice controller (device
// type 301) over two outputs: one screen of the map with an entry per output
// and 16 windows per output.
TEST_F(TvWallTasksSim, TheSecondWallHasACombinedScreenOfTheSpliceController)
{
    sender.Clear();
    ASSERT_EQ(0, task.SelectTVWall(2));
    ASSERT_EQ("notify 603 0 2", sender.Wait("notify 603"));
    ASSERT_EQ(0, task.BuildScreenInfo());
    TVWallScreenMap wall;
    ASSERT_EQ(0, task.GetScreenInfo(&wall));
    ASSERT_EQ(3u, wall.size());
    const TVWallScreenCfg& yard = wall[3];
    EXPECT_TRUE(yard.isCombined);
    EXPECT_EQ("1000045", yard.decoderId);
    EXPECT_EQ(301, yard.deviceType);
    EXPECT_TRUE(yard.online);
    EXPECT_EQ(-1, yard.tvIdx);
    EXPECT_EQ(32, yard.wndNum);
    EXPECT_EQ(16, yard.maxWndNum);
    ASSERT_EQ(2u, yard.combined.size());
    EXPECT_EQ(31, yard.combined[1].screenId);
    EXPECT_EQ(1, yard.combined[1].tvIdx);
    EXPECT_FALSE(wall[1].isCombined);
    EXPECT_EQ(201, wall[1].deviceType);
}
