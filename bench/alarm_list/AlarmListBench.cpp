// Time per listed alarm on a full live alarm list (1000 alarms on each level,
// 5000 on All, the All page shown), against a bare QStandardItemModel that
// inserts one ten-column row at the top and removes its bottom row.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>

#include "tests/fakes/DeviceInfoFake.h"
#include "ui/AlarmManage/QAlarmManageAlarmShowDlg.h"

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
BENCHMARK_MAIN();
