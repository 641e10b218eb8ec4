#pragma once
// The TV-wall task component logged in to tolva-sim with the demo wall 1
// selected: screen 3 driven by a split decoder (device type 202, nine cells),
// the other screens by the demo decoder, which opens up to 16 windows (201).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "components/Task/TVMatrixTask.h"
#include "tests/components/LoginSimFixture.h"
#include "ui/tvwall/DeviceAbility.h"

namespace tvwalltest {

class Notices : public Wyn::IMatrixTaskListener {
public:
    int TaskNotify(int cmd, int result, int, int wall) override
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_lines.push_back(std::to_string(cmd) + " " + std::to_string(result) + " " + std::to_string(wall));
        return 0;
    }
    int NotifyTVWallInfo(int, int) override { return 0; }
    // Waits for a notice, the GUI thread's events handled meanwhile: the module's
    // requests and answers go through them.
    bool Wait(const std::string& prefix)
    {
        QElapsedTimer t;
        t.start();
        while (!Has(prefix) && t.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return Has(prefix);
    }

    bool Has(const std::string& prefix)
    {
        std::lock_guard<std::mutex> g(m_lock);
        for (const std::string& l : m_lines)
            if (l.rfind(prefix, 0) == 0)
                return true;
        return false;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

inline bool WaitFor(const std::function<bool()>& done, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

inline std::string Field(const std::string& line, const std::string& key)
{
    const size_t at = line.find(" " + key + "=");
    if (at == std::string::npos)
        return std::string();
    const size_t from = at + key.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

// A file of this test process: the test programs on this fixture run side by side.
inline std::string PrivateFile(const std::string& name)
{
    return std::string(::testing::TempDir()) + "/tvwall-canvas-" + std::to_string(getpid()) + "-" + name;
}

inline std::string Org()
{
    std::ifstream in(simtest::demoOrg());
    std::stringstream ss;
    ss << in.rdbuf();
    std::string org = ss.str();
    const std::string member = "<Device id=\"1000003\"/>";
    org.replace(org.find(member), member.size(), member + "<Device id=\"1000030\"/>");
    const std::string decoder =
        "<Device id=\"1000030\" type=\"131074\" name=\"Split Decoder\" ip=\"127.0.0.1\" port=\"37790\" "
        "user=\"admin\" status=\"1\" unitnum=\"1\"><UnitNodes type=\"2\" index=\"0\" subType=\"1\">"
        "<Channel id=\"1000030$2$0$1\" name=\"Out 1\" status=\"1\" maxsplitscreen=\"9\"/>"
        "<Channel id=\"1000030$2$0$2\" name=\"Out 2\" status=\"1\" maxsplitscreen=\"9\"/>"
        "<Channel id=\"1000030$2$0$3\" name=\"Out 3\" status=\"1\" maxsplitscreen=\"9\"/></UnitNodes></Device>";
    org.replace(org.find("</Devices>"), 10, decoder + "</Devices>");
    const std::string path = PrivateFile("org.xml");
    std::ofstream(path) << org;
    return path;
}

class TvWallSim : public logintest::LoginSimFixture {
protected:
    void SetUp() override
    {
        const std::string ini = PrivateFile("Localcfg.ini");
        std::ofstream(ini) << "[OpenWindows]\nDeviceConfig=201$0$16$1,4,9,16\n"
                              "[SpiteWindows]\nDeviceConfig=202$0$1,4,9\n";
        Wyn::DeviceAbility::LoadFrom(QString::fromStdString(ini));
        ASSERT_NO_FATAL_FAILURE(StartAll({"--org", OrgPath()}));
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
        ASSERT_EQ(0, task.Init(login, entity, device));
        task.AddListener(&notices);
        Wyn::DeviceAbility::PushOpenWindowLimits(&task);
        ASSERT_GE(task.GetTVWallList(), 0);
        ASSERT_TRUE(notices.Wait("602 0"));
        ASSERT_EQ("ok tvwall bind", sim.command("tvwall bind 1 3 1000030"));
        ASSERT_EQ(0, task.SelectTVWall(1));
        ASSERT_TRUE(notices.Wait("603 0 1"));
        sim.command("tvwall clear-records");
    }
    // The organisation file the simulator loads.
    virtual std::string OrgPath() { return Org(); }
    void TearDown() override
    {
        task.UnInit();
        LoginSimFixture::TearDown();
        std::remove(PrivateFile("Localcfg.ini").c_str());
        std::remove(PrivateFile("org.xml").c_str());
    }
    // The records of the given kind, waiting until at least n are there.
    std::vector<std::string> Records(int kind, size_t n)
    {
        std::vector<std::string> out;
        WaitFor(
            [&] {
                out.clear();
                const int count = std::atoi(Field(sim.command("tvwall records"), "count").c_str());
                for (int i = 0; i < count; ++i) {
                    const std::string r = sim.command("tvwall record " + std::to_string(i));
                    if (Field(r, "kind") == std::to_string(kind))
                        out.push_back(r);
                }
                return out.size() >= n;
            },
            20000);
        return out;
    }

    Wyn::TVMatrixTask task;
    Notices notices;
};

} // namespace tvwalltest
