// Time per 500-record reply on the alarm query page (shown, its table
// cleared by a new search first), against a bare QStandardItemModel that is
// cleared and gets 500 eight-column rows appended.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <cstring>
#include <memory>
#include <string>

#include "sdk/Src/PavoRecordsAlarm.h"
#include "ui/AlarmManage/QAlarmManageAlarmQueryDlg.h"
#include "ui/common/QNoDstDateTime.h"

namespace {

const int kRecords = 500;

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "alarm_query";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        // As the control does when it starts.
        QNoDstDateTime::KeepLocalZone();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

std::shared_ptr<const Pavo::QueryAlarmMsg> FullReply()
{
    auto m = std::make_shared<Pavo::QueryAlarmMsg>();
    std::strcpy(m->stCondition.szChannelId, "dev1$1$0$0");
    m->nCount = kRecords;
    m->nRecordCount = kRecords;
    m->pRecords.assign(size_t(kRecords) * 4776, 0);
    for (int i = 0; i < kRecords; ++i) {
        unsigned char* r = &m->pRecords[size_t(i) * 4776];
        r[0] = 5;
        r[4] = 1;
        // A second apart, as a busy channel's alarms are.
        const uint32_t time = 1700000000u + uint32_t(i);
        for (int b = 0; b < 4; ++b)
            r[80 + b] = (unsigned char)(time >> (8 * b));
        r[4452] = 16;
        const std::string id = "alarm-" + std::to_string(i);
        std::memcpy(r + 4456, id.data(), id.size());
    }
    return m;
}

} // namespace

static void BM_QueryReplyIntoTable(benchmark::State& state)
{
    EnsureApp();
    Wyn::QAlarmManageAlarmQueryDlg page(nullptr);
    page.resize(900, 500);
    page.show();
    const auto reply = FullReply();
    for (auto _ : state) {
        page.OnBnSearchClicked(1);
        page.OnAlarmQueryNotify(reply);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_QueryReplyIntoTable)->Unit(benchmark::kMillisecond);

static void BM_BareModelAppendRows(benchmark::State& state)
{
    EnsureApp();
    QStandardItemModel model(0, 8);
    for (auto _ : state) {
        model.removeRows(0, model.rowCount());
        for (int i = 0; i < kRecords; ++i) {
            QList<QStandardItem*> items;
            for (int c = 0; c < 8; ++c)
                items << new QStandardItem(QStringLiteral("cell %1").arg(c));
            model.appendRow(items);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_BareModelAppendRows)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
