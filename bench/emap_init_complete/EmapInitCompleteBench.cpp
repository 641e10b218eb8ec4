// Time from the page's "initComplete" until the states of every input of 500
// alarm hosts of 16 inputs (two calls per host) have reached the page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWebFrame>
#include <QWebView>

#include "components/Login/IClientInitComponent.h"
#include "webmap/WebMapCtrl.h"
#include "tests/fakes/ClientInitStub.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/ui_emap/EmapComponents.h"
#include "ui/emap/QEmapCtrl.h"

namespace {

constexpr int kHosts = 500;
constexpr int kInputs = 16;

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "emap_init_complete";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

struct HostOrg : Wyn::DeviceInfoFake {
    static std::string Host(int i) { return "host" + std::to_string(i); }
    int GetRootDepInfo(Wyn::DepInfo* out) override
    {
        out->strCoding = "001";
        return 0;
    }
    int GetDepChildCount(const char*, int kind) override { return kind == 1 ? kHosts : 0; }
    int GetDepChildId(const char*, int index, int, std::string* out) override
    {
        *out = Host(index);
        return 0;
    }
    int GetDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        out->strDeviceId = id;
        out->nType = 601;
        return 0;
    }
    int GetDeviceStatus(const char*, int* status) override
    {
        *status = 1;
        return 0;
    }
    int GetChnlCount(const char*, int, int) override { return kInputs; }
    int GetChnlInfoByIndex(const char* devId, int, int, int pos, Wyn::ChannelInfo* out, int) override
    {
        out->strChannelId = std::string(devId) + "$3$0$" + std::to_string(pos);
        return 0;
    }
};

// Nobody logged in: the client record cannot be read.
struct NoLogin : testkit::ClientInitStub {
    int GetClientInfo(Wyn::ClientInfo*) override { return -1; }
};

} // namespace

static void BM_InitCompleteStates(benchmark::State& state)
{
    EnsureApp();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("map.html"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write("<html><body><script>var n = 0, inputs = 0;"
                "function devStateChange(s) { n++; inputs += JSON.parse(s).array.length; }</script></body></html>");
    }
    double worst = 0;
    for (auto _ : state) {
        HostOrg org;
        NoLogin login;
        Wyn::EmapComponents parts;
        Wyn::QEmapCtrl map;
        parts.Init(map, &login, &org);
        map.MapControl()->init(QUrl::fromLocalFile(file).toString(), 0, QString(), QString());
        if (!QTest::qWaitFor([&] { return map.MapControl()->IsLoaded(); }, 30000)) {
            state.SkipWithError("the page did not load");
            break;
        }
        QWebFrame* frame = map.MapControl()->View()->page()->mainFrame();
        QElapsedTimer t;
        t.start();
        map.MainCall(QStringLiteral("initComplete"), QString());
        const bool all = QTest::qWaitFor(
            [&] { return frame->evaluateJavaScript(QStringLiteral("n")).toInt() == 2 * kHosts; }, 30000);
        const double seconds = t.elapsed() / 1000.0;
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
        if (!all || frame->evaluateJavaScript(QStringLiteral("inputs")).toInt() != kHosts * kInputs) {
            state.SkipWithError("not every state call reached the page");
            break;
        }
    }
    state.counters["worst_seconds"] = worst;
    state.counters["within_2s"] = worst <= 2.0 ? 1 : 0;
}
BENCHMARK(BM_InitCompleteStates)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
