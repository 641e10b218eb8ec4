// Time per linked alarm on a full alarm-source list (1000 sources listed, a
// repeated alarm moves its row to the bottom and shows its output and
// camera), against bare QStandardItemModels that remove and append the same
// rows; and
// the longest event-loop turn while an analysis thread hands the window 100
// linked alarms a second for 10 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "tests/fakes/DeviceInfoFake.h"
#include "ui/AlarmLink/QAlarmLinkCtrl.h"
#include "ui/AlarmLink/QAlarmLinkListShowDlg.h"
#include "ui/AlarmLink/QAlarmLinkVideoWndDlg.h"

namespace {

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "alarm_link";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// Every channel exists; outputs carry the output right, cameras no live right
// (their windows open as failed, so no stream and no message box is needed).
class Devices : public Wyn::DeviceInfoFake {
public:
    bool IsRight(const char*, int right, int unitType) override { return right == 128 && unitType == 4; }
    int GetChnlDeviceInfo(const char*, Wyn::DeviceInfo* out) override
    {
        out->strDeviceId = "dev";
        out->nType = 65538;
        return 0;
    }
    int GetChnlBaseInfo(const char* id, Wyn::ChannelInfo* out) override
    {
        out->strName = id;
        return 0;
    }
};

Wyn::AlarmLinkInfo* Alarm(int source)
{
    auto* a = new Wyn::AlarmLinkInfo();
    a->m_strSourceId = "src-" + std::to_string(source);
    a->m_strSourceName = "Source " + std::to_string(source);
    a->m_nAlarmType = 311; // a named type of those that need no scheme
    a->m_nAlarmTime = 1798500000;
    a->m_nLoopCount = 0;
    a->m_mapLinkVideo["cam$1$0$" + std::to_string(source % 40 + 1)].m_nStayTime = 10;
    auto& out = a->m_mapLinkAction["out$4$0$" + std::to_string(source % 8 + 1)];
    out.m_nStayTime = 10;
    out.m_bAutoOpen = true;
    return a;
}

} // namespace

static void BM_AddAlarmLinkInfoThousandSources(benchmark::State& state)
{
    EnsureApp();
    Devices devices;
    Wyn::QAlarmLinkListShowDlg list;
    list.Init(nullptr, nullptr, &devices);
    list.show();
    for (int i = 0; i < Wyn::QAlarmLinkListShowDlg::kMaxSources; ++i) {
        Wyn::AlarmLinkInfo* a = Alarm(i);
        list.AddAlarmLinkInfo(a);
        a->release();
    }
    int n = 0;
    for (auto _ : state) {
        Wyn::AlarmLinkInfo* a = Alarm(n);
        list.AddAlarmLinkInfo(a);
        a->release();
        n = (n + 397) % Wyn::QAlarmLinkListShowDlg::kMaxSources;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddAlarmLinkInfoThousandSources);

// The rows one linked alarm writes: its source row moved to the bottom of
// 1000, and the rows of its output and its camera on show.
static void BM_BareModelAppendRemove(benchmark::State& state)
{
    EnsureApp();
    QStandardItemModel sources(0, 4), outs(0, 3), videos(0, 5);
    auto row = [](int columns, int n) {
        QList<QStandardItem*> items;
        auto* first = new QStandardItem(QString::number(n));
        first->setCheckable(true);
        items << first;
        for (int c = 1; c < columns; ++c)
            items << new QStandardItem(QStringLiteral("cell %1").arg(n));
        return items;
    };
    for (int i = 0; i < 1000; ++i)
        sources.appendRow(row(4, i));
    int n = 0;
    for (auto _ : state) {
        sources.removeRow(n);
        sources.appendRow(row(4, n));
        outs.removeRows(0, outs.rowCount());
        outs.appendRow(row(3, n));
        videos.removeRows(0, videos.rowCount());
        videos.appendRow(row(5, n));
        n = (n + 397) % 1000;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareModelAppendRemove);

// 100 linked alarms a second for 10 s from another thread; the counter
// max_turn_ms is the longest gap between two turns of a 5 ms timer beyond its period.
static void BM_LinkedAlarmStormEventLoop(benchmark::State& state)
{
    EnsureApp();
    Devices devices;
    for (auto _ : state) {
        Wyn::QAlarmLinkCtrl window;
        window.SourceList()->Init(nullptr, nullptr, &devices);
        window.VideoWnds()->Init(nullptr, nullptr, nullptr, nullptr, &devices, nullptr, nullptr);
        std::atomic<bool> done{false};
        qint64 worst = 0;
        QElapsedTimer gap;
        gap.start();
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] { worst = std::max(worst, gap.restart() - 5); });
        beat.start(5);
        std::thread analysis([&] {
            auto next = std::chrono::steady_clock::now();
            for (int i = 0; i < 1000; ++i) {
                Wyn::AlarmLinkInfo* a = Alarm(i % 150);
                window.OnAlarmNotify(a);
                a->release();
                next += std::chrono::milliseconds(10);
                std::this_thread::sleep_until(next);
            }
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        analysis.join();
        QCoreApplication::processEvents();
        state.counters["max_turn_ms"] = double(worst);
        state.counters["sources"] = window.SourceList()->SourceModel()->rowCount();
        if (worst >= 50)
            state.SkipWithError("an event-loop turn took 50 ms or more");
    }
}
BENCHMARK(BM_LinkedAlarmStormEventLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
