// Time per listed alarm on a full live alarm list (1000 alarms on each level,
// 5000 on All, the All page shown), against a bare QStandardItemModel that
// inserts one ten-column row at the top and removes its bottom row.
//
// BM_StormFromSimulator: tolva-sim's alarm server reports 100 alarms a second
// for 10 s to a logged-in console whose alarm centre (in a window of the
// operator's size, with the control's style sheet) lists them; the time of a
// run is the longest turn of the user-interface thread's event loop, which a
// 5 ms timer measures. The first run starts on an empty list, later ones on
// full pages that drop their oldest rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardItemModel>
#include <QTimer>
#include <fstream>
#include <memory>

#include "bench/common/SimConsole.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/AlarmManage/QAlarmManageAlarmShowDlg.h"
#include "ui/AlarmManage/QAlarmManageCtrl.h"

namespace {

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "alarm_list";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

Wyn::Alarm_Info MakeAlarm(int level, qint64 n)
{
    Wyn::Alarm_Info a;
    a.nLevel = level;
    a.nAlarmType = 100;
    a.strDevName = QStringLiteral("Lobby");
    a.strChannelName = QStringLiteral("Gate");
    a.strAlarmId = QStringLiteral("id-%1").arg(n);
    return a;
}

} // namespace

static void BM_AddAlarmFullPages(benchmark::State& state)
{
    EnsureApp();
    Wyn::DeviceInfoFake devices;
    Wyn::QAlarmManageAlarmShowDlg list(nullptr);
    list.SetDeviceInfoComponent(&devices);
    list.resize(916, 480);
    list.show();
    qint64 n = 0;
    for (int level = 1; level <= 5; ++level) {
        for (int i = 0; i < 1000; ++i) {
            Wyn::Alarm_Info a = MakeAlarm(level, n++);
            list.AddAlarm(&a);
        }
    }
    int level = 1;
    for (auto _ : state) {
        Wyn::Alarm_Info a = MakeAlarm(level, n++);
        list.AddAlarm(&a);
        level = level % 5 + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddAlarmFullPages);

static void BM_BareModelInsertRemove(benchmark::State& state)
{
    EnsureApp();
    QStandardItemModel model(0, 10);
    auto row = [] {
        QList<QStandardItem*> items;
        for (int c = 0; c < 10; ++c)
            items << new QStandardItem(QStringLiteral("cell %1").arg(c));
        return items;
    };
    for (int i = 0; i < 5000; ++i)
        model.insertRow(0, row());
    for (auto _ : state) {
        model.insertRow(0, row());
        model.removeRow(model.rowCount() - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareModelInsertRemove);

namespace {

// Level 4 for alarm type 308 of the demo's reception camera.
const char kScheme[] =
    "<Alarm><AlarmMetadata schemeID=\"6004\" templateID=\"1\" schemeName=\"Storm\"/><AlarmLink schemeID=\"6004\">"
    "<Todo><![CDATA[<AlarmConfig><Other><TimePeriod defaultlevel=\"4\" divide=\"0\"/></Other></AlarmConfig>]]>"
    "</Todo></AlarmLink><AlarmEnable schemeID=\"6004\" ruleID=\"0\"><Type><AlarmType type=\"308\" "
    "baseType=\"308\"/></Type><Object><Device id=\"1000002\"><Channel num=\"1\"/></Device></Object>"
    "</AlarmEnable></Alarm>";

struct StormCentre {
    benchsim::LoggedIn console;
    QWidget window;
    Wyn::QAlarmManageCtrl* centre = nullptr;
    std::string error;

    bool Start()
    {
        if (!console.Start()) {
            error = "login to tolva-sim failed";
            return false;
        }
        const std::string path = "/tmp/alarm_list_storm_scheme.xml";
        std::ofstream(path, std::ios::binary) << kScheme;
        console.sim.command("schemes put 24 1 1 Storm " + path);
        console.sim.command("notify fun 87 - - 24");
        std::remove(path.c_str());
        console.alarm->SetAnalyseEnable(true);
        QFile sheet(QStringLiteral(TOLVA_DEFAULT_SOURCE_DIR "/resources/skin/theme/style.qss"));
        if (sheet.open(QIODevice::ReadOnly))
            window.setStyleSheet(QString::fromUtf8(sheet.readAll()));
        window.resize(1440, 860);
        centre = new Wyn::QAlarmManageCtrl(&window);
        centre->setGeometry(168, 0, 1272, 860);
        centre->SetComponents(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, console.device.get(),
                              console.alarm.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        window.show();
        // Once the scheme holds, a single report is listed.
        QElapsedTimer t;
        t.start();
        while (Listed() == 0 && t.elapsed() < 60000) {
            console.sim.command("peer ads-01 alarm 1000002 1 308 PROBE");
            QElapsedTimer wait;
            wait.start();
            while (Listed() == 0 && wait.elapsed() < 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (Listed() == 0) {
            error = "the storm's scheme did not take";
            return false;
        }
        return true;
    }
    ~StormCentre()
    {
        if (centre)
            centre->UnInitModule();
    }
    qint64 Listed() const { return centre ? centre->AlarmList()->Page(4).counter : 0; }
};

std::unique_ptr<StormCentre> g_storm;

} // namespace

static void BM_StormFromSimulator(benchmark::State& state)
{
    EnsureApp();
    if (!g_storm) {
        g_storm.reset(new StormCentre);
        if (!g_storm->Start()) {
            state.SkipWithError(g_storm->error.c_str());
            return;
        }
    }
    const int rate = 100, seconds = 10, total = rate * seconds;
    for (auto _ : state) {
        const qint64 before = g_storm->Listed();
        qint64 longest = 0;
        QElapsedTimer turn;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, turn.restart()); });
        const std::string reply = g_storm->console.sim.command("peer ads-01 alarm-storm 1000002 1 308 " +
                                                               std::to_string(rate) + " " + std::to_string(seconds));
        if (reply.rfind("ok", 0) != 0) {
            state.SkipWithError(reply.c_str());
            return;
        }
        turn.start();
        tick.start(5);
        QElapsedTimer t;
        t.start();
        while (g_storm->Listed() - before < total && t.elapsed() < (seconds + 60) * 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        tick.stop();
        const qint64 listed = g_storm->Listed() - before;
        state.SetIterationTime(double(longest) / 1000.0);
        state.counters["longest_turn_ms"] = double(longest);
        state.counters["listed"] = double(listed);
        if (listed < total)
            state.SkipWithError("the storm was not listed whole");
    }
}
BENCHMARK(BM_StormFromSimulator)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    Pavo::RegisterServerMgrModule();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_storm.reset();
    benchmark::Shutdown();
    return 0;
}
