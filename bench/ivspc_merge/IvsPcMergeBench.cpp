// The statistics model's merge of a day's minute counts of 64 channels
// (92,160 records, pages of 100), read back in slot order, against SQLite in
// memory: the same records inserted and summed per (start, end).
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QCoreApplication>
#include <vector>

#include "ui/IvsPcStat/QIvsPcPerCntTlbviewModel.h"

namespace {

const int kChannels = 64;
const int kMinutes = 1440;
const int kPage = 100;

std::vector<Pavo::PersonCountRecord> Records()
{
    std::vector<Pavo::PersonCountRecord> out;
    out.reserve(size_t(kChannels) * kMinutes);
    for (int c = 0; c < kChannels; ++c)
        for (int m = 0; m < kMinutes; ++m) {
            Pavo::PersonCountRecord r;
            r.channel = c;
            r.startTime = 1714521600u + 60u * uint32_t(m);
            r.endTime = r.startTime + 59;
            r.enteredSubTotal = uint32_t((m * 7 + c) % 20);
            r.exitedSubtotal = uint32_t((m * 5 + c) % 15);
            out.push_back(r);
        }
    return out;
}

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "ivspc_merge";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

void BM_MergeOurs(benchmark::State& state)
{
    EnsureApp();
    const std::vector<Pavo::PersonCountRecord> records = Records();
    size_t rows = 0;
    for (auto _ : state) {
        Wyn::QIvsPcPerCntTlbviewModel model;
        for (size_t at = 0; at < records.size(); at += kPage) {
            const size_t end = std::min(records.size(), at + kPage);
            model.AddRecords(
                std::vector<Pavo::PersonCountRecord>(records.begin() + long(at), records.begin() + long(end)));
        }
        std::vector<Pavo::PersonCountRecord> merged;
        model.GetAllRecords(merged);
        rows = merged.size();
        benchmark::DoNotOptimize(merged.data());
    }
    state.counters["rows"] = double(rows);
}

void BM_MergeSqlite(benchmark::State& state)
{
    const std::vector<Pavo::PersonCountRecord> records = Records();
    size_t rows = 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        sqlite3_exec(db, "CREATE TABLE c(start INTEGER, finish INTEGER, inside INTEGER, outside INTEGER)", nullptr,
                     nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO c VALUES(?,?,?,?)", -1, &insert, nullptr);
        for (const Pavo::PersonCountRecord& r : records) {
            sqlite3_bind_int64(insert, 1, r.startTime);
            sqlite3_bind_int64(insert, 2, r.endTime);
            sqlite3_bind_int64(insert, 3, r.enteredSubTotal);
            sqlite3_bind_int64(insert, 4, r.exitedSubtotal);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT start, finish, SUM(inside), SUM(outside) FROM c GROUP BY start, finish "
                           "ORDER BY start, finish",
                           -1, &select, nullptr);
        size_t n = 0;
        while (sqlite3_step(select) == SQLITE_ROW)
            ++n;
        sqlite3_finalize(select);
        sqlite3_close(db);
        rows = n;
    }
    state.counters["rows"] = double(rows);
}

} // namespace

BENCHMARK(BM_MergeOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
