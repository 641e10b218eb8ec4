// Resizing a TV-wall canvas of 36 screens with 16 open windows each (576
// windows), against resizing video grids with the same number of cells;
// both report the time per cell.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <vector>

#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/QCommonScreenDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"

namespace {

const int kScreens = 36;
const int kWindows = 16;
const QSize kSizes[] = {{1920, 1080}, {1280, 720}, {1600, 900}, {1024, 768}};

QApplication* App()
{
    static int argc = 1;
    static char name[] = "tvwall_canvas";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

void Resize(benchmark::State& state, QWidget& w, int cells)
{
    size_t n = 0;
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        w.resize(kSizes[n++ % 4]);
        QCoreApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["cells"] = cells;
    state.counters["per_cell_us"] =
        benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["max_block_ms"] = longest;
}

} // namespace

static void BM_CanvasResize(benchmark::State& state)
{
    App();
    QTemporaryDir dir;
    const QString ini = dir.path() + QStringLiteral("/Localcfg.ini");
    std::ofstream(ini.toStdString()) << "[OpenWindows]\nDeviceConfig=201$0$16$1,4,9,16\n";
    Wyn::DeviceAbility::LoadFrom(ini);
    tvwalltest::TVMatrixTaskFake task;
    for (int i = 0; i < kScreens; ++i) {
        Wyn::TVWallScreenCfg& c = task.screens[i + 1];
        c.screenId = i + 1;
        c.decoderId = "DEC";
        c.deviceType = 201;
        c.online = true;
        c.wndNum = kWindows;
        c.left = float(i % 6) * 100 / 6;
        c.top = float(i / 6) * 100 / 6;
        c.width = c.height = 100.f / 6;
    }
    Wyn::QGraphicConfigWnd canvas;
    canvas.resize(1280, 720);
    canvas.show();
    canvas.SetComponents(&task, nullptr, nullptr);
    canvas.LoadTVWallScreens();
    int open = 0;
    for (int i = 0; i < kScreens; ++i) {
        canvas.CreateNewWindow(kWindows, i + 1, false);
        open += canvas.FindScreenDlg(i + 1)->OpenWndCount();
    }
    if (open != kScreens * kWindows) {
        state.SkipWithError("the screens did not open 16 windows each");
        return;
    }
    QCoreApplication::processEvents();
    Resize(state, canvas, open);
}
BENCHMARK(BM_CanvasResize)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The same number of cells in 9 grids of 64 windows, each with the state
// text the windows of the canvas show.
static void BM_GridResizeSameCells(benchmark::State& state)
{
    App();
    QWidget host;
    host.resize(1280, 720);
    std::vector<Wyn::QSmartWnd*> grids;
    for (int i = 0; i < 9; ++i) {
        auto* g = new Wyn::QSmartWnd(&host);
        g->SetSplitNum(64);
        for (int k = 0; k < 64; ++k)
            g->SetWndText(k, QStringLiteral("No video binded"));
        grids.push_back(g);
    }
    struct Layout : QObject {
        QWidget* host;
        std::vector<Wyn::QSmartWnd*>* grids;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize)
                for (size_t i = 0; i < grids->size(); ++i) {
                    const int w = host->width() / 3, h = host->height() / 3;
                    (*grids)[i]->setGeometry(int(i % 3) * w, int(i / 3) * h, w, h);
                }
            return false;
        }
    } layout;
    layout.host = &host;
    layout.grids = &grids;
    host.installEventFilter(&layout);
    host.show();
    QCoreApplication::processEvents();
    Resize(state, host, 9 * 64);
}
BENCHMARK(BM_GridResizeSameCells)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
