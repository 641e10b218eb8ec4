// BM_AlarmSoak: the control loaded from its library as tolva-page loads it,
// logged in to tolva-sim (its demo alarm schemes on), 16 live cameras in the
// live view's 16 windows, then an alarm a second from the simulator's alarm
// server (motion, each camera in turn) for 20 minutes (TOLVA_SOAK_SECONDS
// overrides; TOLVA_ALARM_RATE alarms a second for a diagnostic run). Counters:
// pictures a second a window (mean and slowest window) in the 30 s before the
// alarms, in the last 30 s of them and in the 30 s after them, the process's
// CPU (%), resident memory, threads and live Qt objects then, and the alarms
// sent and listed. The console runs in its own folder, so the schemes' alarm
// sound is found and played as on an operator's machine. For a diagnosis:
// TOLVA_ALARM_LINE, the simulator line of each alarm (e.g. "demo alarm");
// TOLVA_SOAK_CENSUS, the classes whose live objects grew, on standard error.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "PageWindow.h"
#include "bench/common/ProcStatus.h"
#include "bench/common/ServeEvents.h"
#include "ProgressPanel/ProgressPanel.h"
#include "axserver/QAxFactory.h"
#include "tests/fakes/ControlFolder.h"
#include "tests/simulator/SimProcess.h"

// Qt's hook table: a callback for every object made and destroyed.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

// Every object alive in the process, through Qt's object hooks.
struct ObjectCensus {
    std::mutex lock;
    std::unordered_set<QObject*> alive;
    static ObjectCensus& instance()
    {
        static ObjectCensus c;
        return c;
    }
    static void Added(QObject* o)
    {
        std::lock_guard<std::mutex> g(instance().lock);
        instance().alive.insert(o);
    }
    static void Removed(QObject* o)
    {
        std::lock_guard<std::mutex> g(instance().lock);
        instance().alive.erase(o);
    }
    static void Install()
    {
        enum { kAddQObject = 3, kRemoveQObject = 4 };
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&Added);
        qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&Removed);
    }
    // Objects alive by class.
    std::map<std::string, long> ByClass()
    {
        std::lock_guard<std::mutex> g(lock);
        std::map<std::string, long> n;
        for (QObject* o : alive)
            ++n[o->metaObject()->className()];
        return n;
    }
    double Count()
    {
        std::lock_guard<std::mutex> g(lock);
        return double(alive.size());
    }
};

// The classes whose objects grew from before to after, most first (TOLVA_SOAK_CENSUS).
void PrintGrowth(const std::map<std::string, long>& before, const std::map<std::string, long>& after)
{
    std::vector<std::pair<long, std::string>> grown;
    for (const auto& a : after) {
        auto b = before.find(a.first);
        const long d = a.second - (b == before.end() ? 0 : b->second);
        if (d > 0)
            grown.emplace_back(d, a.first);
    }
    std::sort(grown.rbegin(), grown.rend());
    for (size_t i = 0; i < grown.size() && i < 25; ++i)
        fprintf(stderr, "alarm_soak: +%ld %s\n", grown[i].first, grown[i].second.c_str());
}

using Clock = std::chrono::steady_clock;
const int kWindows = 16;
// Cameras of the demo organisation on online devices: window i shows camera i.
const char* const kCameras[kWindows] = {"1000001$1$0$1", "1000001$1$0$2", "1000001$1$0$3", "1000001$1$0$4",
                                        "1000002$1$0$1", "1000004$1$0$1", "1000007$1$0$1", "1000007$1$0$2",
                                        "1000007$1$0$3", "1000007$1$0$4", "1000007$1$0$5", "1000007$1$0$6",
                                        "1000007$1$0$7", "1000007$1$0$8", "1000009$1$0$1", "1000010$1$0$1"};
const int kMotionAlarm = 3;

// Runs the event loop until done holds or ms pass (checked every 20 ms); done's last answer.
bool ServeUntil(const std::function<bool()>& done, int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    benchsim::Serve([&] { return Clock::now() >= end || done(); });
    return done();
}

struct Use {
    double cpuSeconds = 0;
    double rssKb = 0;
    double threads = 0;
};

Use ProcessUse()
{
    Use u;
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = all.rfind(')');
    if (close != std::string::npos) {
        std::vector<std::string> f;
        size_t at = close + 2;
        while (at < all.size()) {
            size_t end = all.find(' ', at);
            f.push_back(all.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos)
                break;
            at = end + 1;
        }
        // Fields 14 and 15 of the file (utime, stime) are 11 and 12 after the name.
        if (f.size() > 12)
            u.cpuSeconds = (atof(f[11].c_str()) + atof(f[12].c_str())) / double(sysconf(_SC_CLK_TCK));
    }
    benchsim::ReadRssAndThreads(u.rssKb, u.threads);
    return u;
}

// Counts the paints of every player surface, by the grid cell it is drawn in.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && qstrcmp(o->metaObject()->className(), "Lumo::PlayerSurface") == 0) {
            for (QObject* cell = o->parent(); cell; cell = cell->parent())
                if (qstrcmp(cell->metaObject()->className(), "Wyn::QSmartWndVideo") == 0) {
                    ++paints[cell];
                    break;
                }
        }
        return false;
    }
    QHash<QObject*, double> paints;
};

class Console : public IAxEventSink {
public:
    typedef int (*CanShowFn)(int);
    bool Start(std::string* why)
    {
        if (!testkit::ProcessControlFolder().IsValid())
            return (*why = "no control folder"), false;
        // The console runs in its folder, as tolva-page does: its sounds are found there.
        QDir::setCurrent(testkit::ProcessControlFolder().Path());
        if (!sim.startDefault({"--demo-alarms"}))
            return (*why = "tolva-sim did not start"), false;
        const QString lib = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/libTolvaOcxQt.so");
        handle = dlopen(lib.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return (*why = dlerror()), false;
        auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
        canShow = reinterpret_cast<CanShowFn>(dlsym(handle, "TolvaCanShowModule"));
        if (!get || !canShow || get("TolvaOcxQt", &factory) != AX_OK)
            return (*why = "the library gives no control"), false;
        control = qobject_cast<QWidget*>(factory->createObject(QStringLiteral("TolvaOcxQt")));
        if (!control)
            return (*why = "the control was not made"), false;
        cookie = factory->advise(control, this);
        window.reset(new PageWindow(
            [this](const QString& method, const QVariantList& args) {
                return factory->invoke(control, method, args, nullptr);
            },
            [this](int type) { return canShow(type) == 1; }, config.filePath(QStringLiteral("tolva-page/login.ini"))));
        window->SetTranslationFolder(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Language"));
        window->SetControl(control);
        window->resize(1440, 860);
        window->show();
        window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                          QStringLiteral("en"));
        if (!ServeUntil([&] { return window->IsConsoleShown(); }, 60000))
            return (*why = "the login did not finish"), false;
        live = Module("Wyn::QRealMonitorCtrl");
        if (!ServeUntil([&] { return live && live->isVisible(); }, 30000))
            return (*why = "the live view did not show"), false;
        return true;
    }
    ~Console()
    {
        window.reset();
        if (control) {
            factory->invoke(control, QStringLiteral("Logout"), {}, nullptr);
            factory->unadvise(control, cookie);
            factory->destroyObject(control);
        }
        sim.stop();
    }
    void OnEvent(const QString& name, const QVariantList& args) override
    {
        if (name == QLatin1String("UpdateAlarmCount") && !args.isEmpty())
            alarmCount = std::max(alarmCount, args.first().toInt());
        if (window)
            window->OnPageEvent(name, args);
    }
    QWidget* Module(const char* className) const
    {
        for (QWidget* w : control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (qstrcmp(w->metaObject()->className(), className) == 0)
                return w;
        return nullptr;
    }
    // The cells of the live view's grid that show.
    std::vector<QWidget*> Cells() const
    {
        std::vector<QWidget*> cells;
        for (QWidget* w : live->findChildren<QWidget*>())
            if (qstrcmp(w->metaObject()->className(), "Wyn::QSmartWndVideo") == 0 && w->isVisible())
                cells.push_back(w);
        return cells;
    }

    simtest::SimProcess sim;
    QTemporaryDir config;
    void* handle = nullptr;
    QAxFactory* factory = nullptr;
    QWidget* control = nullptr;
    QWidget* live = nullptr;
    int cookie = 0;
    CanShowFn canShow = nullptr;
    std::unique_ptr<PageWindow> window;
    int alarmCount = 0;
};

Console* g_console = nullptr;
std::string g_why;

struct Window {
    double meanRate = 0;
    double slowestRate = 0;
    double cpuPercent = 0;
    Use use;
    double objects = 0;
};

// Pictures a second of each window and the process's CPU over seconds, serving
// the event loop; tick runs about every 100 ms.
Window Measure(PaintCounter& counter, const std::vector<QWidget*>& cells, double seconds,
               const std::function<void()>& tick)
{
    std::vector<double> start;
    for (QWidget* c : cells)
        start.push_back(counter.paints.value(c));
    const Use before = ProcessUse();
    const auto t0 = Clock::now();
    const auto end = t0 + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        tick();
        ServeUntil([] { return false; }, 100);
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
    Window w;
    w.use = ProcessUse();
    w.cpuPercent = 100.0 * (w.use.cpuSeconds - before.cpuSeconds) / elapsed;
    w.slowestRate = 1e9;
    for (size_t i = 0; i < cells.size(); ++i) {
        const double rate = (counter.paints.value(cells[i]) - start[i]) / elapsed;
        w.meanRate += rate / double(cells.size());
        w.slowestRate = std::min(w.slowestRate, rate);
    }
    if (cells.empty())
        w.slowestRate = 0;
    w.objects = ObjectCensus::instance().Count();
    return w;
}

void BM_AlarmSoak(benchmark::State& state)
{
    if (!g_console) {
        state.SkipWithError(("the console did not start: " + g_why).c_str());
        return;
    }
    const char* env = getenv("TOLVA_SOAK_SECONDS");
    const double total = std::max(2, env ? atoi(env) : 1200);
    const char* rateEnv = getenv("TOLVA_ALARM_RATE");
    const int rate = std::max(1, rateEnv ? atoi(rateEnv) : 1);
    const double window = std::min(30.0, std::max(1.0, total / 4));
    Console& c = *g_console;
    for (auto _ : state) {
        PaintCounter counter;
        qApp->installEventFilter(&counter);
        const bool split = QMetaObject::invokeMethod(c.live, "OnSplitChanged", Q_ARG(int, kWindows));
        ServeUntil([&] { return int(c.Cells().size()) >= kWindows; }, 10000);
        const std::vector<QWidget*> cells = c.Cells();
        if (int(cells.size()) < kWindows) {
            qApp->removeEventFilter(&counter);
            QStringList seen;
            for (QWidget* w : c.live->findChildren<QWidget*>())
                if (w->isVisible() && !seen.contains(QLatin1String(w->metaObject()->className())))
                    seen << QLatin1String(w->metaObject()->className());
            fprintf(stderr, "alarm_soak: split %d, %d cells; shown: %s\n", int(split), int(cells.size()),
                    qPrintable(seen.join(' ')));
            state.SkipWithError("the live view did not show 16 windows");
            return;
        }
        for (int i = 0; i < kWindows; ++i)
            QMetaObject::invokeMethod(c.live, "OnOpenVideo", Q_ARG(QString, QString::fromLatin1(kCameras[i])),
                                      Q_ARG(int, 1), Q_ARG(int, i));
        const bool allShowing = ServeUntil(
            [&] {
                for (QWidget* cell : cells)
                    if (counter.paints.value(cell) < 2)
                        return false;
                return true;
            },
            60000);
        // The first pictures settle.
        ServeUntil([] { return false; }, 3000);
        const Window first = Measure(counter, cells, window, [] {});
        const std::map<std::string, long> classesBefore = ObjectCensus::instance().ByClass();

        long sent = 0;
        const auto start = Clock::now();
        // TOLVA_ALARM_LINE: the simulator line of each alarm in place of the cameras' motion in turn.
        const char* line = getenv("TOLVA_ALARM_LINE");
        auto alarms = [&] {
            const double due = std::chrono::duration<double>(Clock::now() - start).count() * rate;
            while (sent < long(due) + 1) {
                const std::string camera = kCameras[sent % kWindows];
                const std::string device = camera.substr(0, camera.find('$'));
                const std::string channel = camera.substr(camera.rfind('$') + 1);
                if (line)
                    c.sim.command(line);
                else
                    c.sim.command("peer ads-01 alarm " + device + " " + channel + " " + std::to_string(kMotionAlarm) +
                                  " SOAK" + std::to_string(sent));
                ++sent;
            }
        };
        const double before = std::max(0.0, total - window);
        Measure(counter, cells, before, alarms);
        const Window last = Measure(counter, cells, total - before, alarms);
        // The alarms stop: does the console come back?
        const Window after = Measure(counter, cells, window, [] {});
        qApp->removeEventFilter(&counter);
        if (getenv("TOLVA_SOAK_CENSUS"))
            PrintGrowth(classesBefore, ObjectCensus::instance().ByClass());

        state.counters["all_showing"] = allShowing ? 1 : 0;
        state.counters["pictures_per_window_s"] = last.meanRate;
        state.counters["start_pictures_per_window_s"] = first.meanRate;
        state.counters["end_pictures_per_window_s"] = last.meanRate;
        state.counters["start_slowest_window_s"] = first.slowestRate;
        state.counters["end_slowest_window_s"] = last.slowestRate;
        state.counters["start_cpu_percent"] = first.cpuPercent;
        state.counters["end_cpu_percent"] = last.cpuPercent;
        state.counters["start_rss_kb"] = first.use.rssKb;
        state.counters["end_rss_kb"] = last.use.rssKb;
        state.counters["after_pictures_per_window_s"] = after.meanRate;
        state.counters["after_cpu_percent"] = after.cpuPercent;
        state.counters["start_threads"] = first.use.threads;
        state.counters["end_threads"] = last.use.threads;
        state.counters["start_objects"] = first.objects;
        state.counters["end_objects"] = last.objects;
        state.counters["alarms_sent"] = double(sent);
        state.counters["alarms_listed"] = double(c.alarmCount);
    }
}

} // namespace

BENCHMARK(BM_AlarmSoak)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    setenv("TOLVA_BIN_DIR", getenv("TOLVA_BIN_DIR") ? getenv("TOLVA_BIN_DIR") : TOLVA_DEFAULT_BIN_DIR, 0);
    setenv("TOLVA_SOURCE_DIR", getenv("TOLVA_SOURCE_DIR") ? getenv("TOLVA_SOURCE_DIR") : TOLVA_DEFAULT_SOURCE_DIR, 0);
    ObjectCensus::Install();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::unique_ptr<Console> console(new Console);
    if (console->Start(&g_why))
        g_console = console.get();
    benchmark::RunSpecifiedBenchmarks();
    g_console = nullptr;
    console.reset();
    benchmark::Shutdown();
    return 0;
}
