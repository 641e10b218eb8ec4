// BM_PageLoginToTreeShown: tolva-page, offscreen, logs in to tolva-sim serving
// a generated organisation (Arg = channels; sixteen per device, 125 devices
// per department) until its live view's tree holds the last device's last
// camera: wall time from the login line to the page's answer that locates the
// item (scrolled into view), with the console shown (switchMenu) as a counter,
// and the page process's resident memory then, whole and per channel. Every
// iteration is a new page process in a folder of its own; the simulator
// stays.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <string>

#include "OrgGenerator.h"
#include "tests/fakes/ControlFolder.h"
#include "tests/simulator/SimProcess.h"

namespace {

typedef std::chrono::steady_clock Clock;

double Ms(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// A "Vm...:" line of /proc/PID/status in bytes, 0 when missing.
double StatusBytes(qint64 pid, const char* key)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toDouble() * 1024.0;
    return 0;
}

// tolva-page with its standard error merged into its output.
class Page {
public:
    bool Start()
    {
        if (!m_folder.IsValid() || !m_config.isValid())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.remove(QStringLiteral("TOLVA_PASSWORD"));
        m_folder.Apply(env);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setWorkingDirectory(m_folder.Path());
        m_process.start(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/tolva-page"), QStringList());
        return m_process.waitForStarted(10000);
    }
    ~Page()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        Line("call Logout()");
        Line("quit");
        if (!m_process.waitForFinished(30000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    void Line(const QByteArray& line)
    {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten(5000);
    }
    // Waits until the output after from holds one of the texts: its index in
    // texts, or -1 after ms or when the page ended. from moves past the match.
    int WaitFor(int& from, const QList<QByteArray>& texts, int ms)
    {
        const Clock::time_point start = Clock::now();
        for (;;) {
            for (int i = 0; i < texts.size(); ++i) {
                const int at = m_out.indexOf(texts[i], from);
                if (at >= 0) {
                    from = at + texts[i].size();
                    return i;
                }
            }
            if (Ms(start) > ms || m_process.state() != QProcess::Running)
                return -1;
            m_process.waitForReadyRead(5);
            m_out += m_process.readAll();
        }
    }
    int End() const { return m_out.size(); }
    qint64 Pid() const { return m_process.processId(); }

private:
    testkit::ControlFolder m_folder;
    QTemporaryDir m_config;
    QProcess m_process;
    QByteArray m_out;
};

void BM_PageLoginToTreeShown(benchmark::State& state)
{
    setenv("TOLVA_BIN_DIR", getenv("TOLVA_BIN_DIR") ? getenv("TOLVA_BIN_DIR") : TOLVA_DEFAULT_BIN_DIR, 0);
    const orgbench::OrgSize size = orgbench::LargeSite(int(state.range(0)));
    const std::string path = "/tmp/tolva-bench-page-org-" + std::to_string(state.range(0)) + ".xml";
    if (!orgbench::WriteOrganisation(size, path)) {
        state.SkipWithError("the organisation could not be written");
        return;
    }
    simtest::SimProcess sim;
    const bool started =
        sim.start({"--org", path, "--user", "admin", "--password", "bench", "--quiet"}) && sim.waitListening(300000);
    std::remove(path.c_str());
    if (!started) {
        state.SkipWithError("tolva-sim did not start");
        return;
    }
    // The last device's last camera: in the tree once the tree is whole.
    const QByteArray last = "Camera " + QByteArray::number(1000000 + size.devices - 1) + '-' +
                            QByteArray::number(size.channelsPerDevice - 1);
    const QByteArray login =
        "call Login(\"127.0.0.1\", " + QByteArray::number(sim.port()) + ", \"admin\", \"bench\", \"en\")";
    double shownMs = 0, rss = 0, peak = 0;
    for (auto _ : state) {
        Page page;
        int from = 0;
        const bool ready = page.Start();
        page.Line("call GetVersion()");
        if (!ready || page.WaitFor(from, {"return GetVersion"}, 30000) < 0) {
            state.SkipWithError("tolva-page did not start");
            break;
        }
        const Clock::time_point start = Clock::now();
        page.Line(login);
        if (page.WaitFor(from, {"event switchMenu("}, 120000) < 0) {
            state.SkipWithError("the console was not shown within 120 s");
            break;
        }
        shownMs += Ms(start);
        bool found = false;
        while (!found && Ms(start) < 300000) {
            page.Line("locate-item " + last);
            const int answer =
                page.WaitFor(from, {"item " + last + ' ', "no visible tree item \"" + last + '"'}, 60000);
            if (answer < 0)
                break;
            found = answer == 0;
            if (!found)
                QThread::msleep(20);
        }
        const double elapsed = Ms(start);
        if (!found) {
            state.SkipWithError("the tree did not hold the last camera within 300 s");
            break;
        }
        state.SetIterationTime(elapsed / 1e3);
        rss = StatusBytes(page.Pid(), "VmRSS:");
        peak = StatusBytes(page.Pid(), "VmHWM:");
    }
    sim.stop();
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["console_shown_ms"] = shownMs / n;
    state.counters["rss_after_tree_bytes"] = rss;
    state.counters["rss_peak_bytes"] = peak;
    state.counters["rss_per_channel_bytes"] = rss / double(state.range(0));
}

BENCHMARK(BM_PageLoginToTreeShown)
    ->Arg(10000)
    ->Arg(200000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
