// A catalogue of 100,000 snapshots over 64 channels and 30 days. One day of
// all 64 channels is searched through the picture component and made into the
// module's item list, against the sqlite3 shell running the same statements on
// the same file, with and without the catalogue's index; and the resources
// module shows such a result while a 10 ms timer measures how long the
// user-interface thread was kept from its events.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "components/picaccess/CDBHandler.h"
#include "components/picaccess/CPicAccessOperation.h"
#include "ui/localres/QLocalResMgrCtrl.h"

namespace {

using namespace Wyn;

constexpr int kRows = 100000, kChannels = 64, kDays = 30;
constexpr qint64 kBase = 1767225600; // 2026-01-01 00:00 UTC
constexpr qint64 kDayStart = kBase + 10 * 86400, kDayEnd = kDayStart + 86399;

std::string Channel(int c)
{
    char id[32];
    std::snprintf(id, sizeof id, "1000%03d$1$0$0", c);
    return id;
}

struct Catalogue {
    QTemporaryDir dir;
    CDBHandler db;
    CPicAccessOperation pictures;
    sqlite3* raw = nullptr;
    QString statements; // the component's statements with their values, for the shell
    double shellSeconds[2] = {0, 0};

    Catalogue()
    {
        db.Open(dir.path().toUtf8().constData(), "bench", nullptr);
        pictures.SetDBHandler(&db);
        sqlite3_open(db.FilePath().c_str(), &raw);
        sqlite3_busy_timeout(raw, 10000);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(raw,
                           "INSERT INTO PicCapture(nID, nType, nLenth, nFinishTime, szDeptID, szDevID, szDevTitle, "
                           "szChnlID, szChnlTitle, szCatchReason, szRemark, szFilePath, szFileName) VALUES(?, 1, "
                           "304182, ?, 'HQ', '1000', 'Encoder', ?, 'Camera', 'daily maintain', '', ?, ?);",
                           -1, &st, nullptr);
        const std::string folder = dir.path().toStdString() + "/";
        for (int i = 0; i < kRows; ++i) {
            const std::string channel = Channel(i % kChannels);
            const std::string name = "p" + std::to_string(i + 1) + ".jpg";
            sqlite3_bind_int64(st, 1, i + 1);
            sqlite3_bind_int64(st, 2, kBase + qint64(i) * kDays * 86400 / kRows);
            sqlite3_bind_text(st, 3, channel.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 4, folder.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 5, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        for (int c = 0; c < kChannels; ++c)
            statements +=
                QStringLiteral("SELECT nID, nType, nLenth, nFinishTime, szDeptID, szDevID, szDevTitle,szChnlID, "
                               "szChnlTitle, szCatchReason, szRemark, szFilePath, szFileName FROM PicCapture "
                               "WHERE szChnlID = '%1' AND nFinishTime >= %2 AND nFinishTime <= %3 AND "
                               "szRemark like '%' || '' || '%' ESCAPE '\\' AND szCatchReason like '%' || '' "
                               "|| '%' ESCAPE '\\';\n")
                    .arg(QString::fromStdString(Channel(c)))
                    .arg(kDayStart)
                    .arg(kDayEnd);
    }
    void SetIndex(bool on)
    {
        sqlite3_exec(raw,
                     on ? "CREATE INDEX IF NOT EXISTS idx_PicCapture_chnl_time ON PicCapture(szChnlID, nFinishTime);"
                        : "DROP INDEX IF EXISTS idx_PicCapture_chnl_time;",
                     nullptr, nullptr, nullptr);
    }
    PicQueryCondition Day() const
    {
        PicQueryCondition q;
        q.nStartTime = kDayStart;
        q.nEndTime = kDayEnd;
        for (int c = 0; c < kChannels; ++c)
            q.channelIds.push_back(Channel(c));
        return q;
    }
};

Catalogue& Shared()
{
    static Catalogue catalogue;
    return catalogue;
}

// The search through the component, and the items the module lists from it.
void BM_CatalogueSearch(benchmark::State& state)
{
    Catalogue& cat = Shared();
    const bool indexed = state.range(0) != 0;
    cat.SetIndex(indexed);
    const PicQueryCondition day = cat.Day();
    size_t rows = 0;
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        {
            PicCaptureInfoSet set;
            cat.pictures.QueryPicInfo(&day, &set);
            ResFile_List items;
            items.reserve(int(set.size()));
            for (const auto& entry : set) {
                ResFileItem_Info_t item;
                item.nId = entry.second.nID;
                item.SetName(QString::fromUtf8(entry.second.szFileName));
                item.SetFullPath(QString::fromUtf8(entry.second.szFilePath) +
                                 QString::fromUtf8(entry.second.szFileName));
                items << item;
            }
            rows = set.size();
            benchmark::DoNotOptimize(items.size());
        }
        total += t.nsecsElapsed() / 1e9;
    }
    state.counters["rows"] = double(rows);
    // Against the shell's run of the same statements just before (target at most 1.2).
    const double shell = cat.shellSeconds[indexed ? 1 : 0];
    if (shell > 0)
        state.counters["ratio_to_sqlite3"] = total / double(state.iterations()) / shell;
}

// The sqlite3 shell running the same statements on the same file (process start included).
void BM_ShellSearch(benchmark::State& state)
{
    Catalogue& cat = Shared();
    const bool indexed = state.range(0) != 0;
    cat.SetIndex(indexed);
    const QByteArray input = cat.statements.toUtf8();
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QProcess shell;
        shell.setStandardOutputFile(QProcess::nullDevice());
        shell.start(QStringLiteral("sqlite3"), {QString::fromStdString(cat.db.FilePath())});
        shell.write(input);
        shell.closeWriteChannel();
        if (!shell.waitForFinished(60000) || shell.exitCode() != 0) {
            state.SkipWithError("sqlite3 failed");
            return;
        }
        const double seconds = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    cat.shellSeconds[indexed ? 1 : 0] = total / double(state.iterations());
}

// The module shows one day's result of existing files: the longest gap
// between the ticks of a 10 ms timer on the user-interface thread.
void BM_ModuleResultLag(benchmark::State& state)
{
    Catalogue& cat = Shared();
    cat.SetIndex(true);
    const PicQueryCondition day = cat.Day();
    PicCaptureInfoSet set;
    cat.pictures.QueryPicInfo(&day, &set);
    for (const auto& entry : set)
        QFile(QString::fromUtf8(entry.second.szFilePath) + QString::fromUtf8(entry.second.szFileName))
            .open(QIODevice::WriteOnly);
    QLocalResMgrCtrl module;
    module.show();
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        double gap = 0;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            gap = std::max(gap, since.nsecsElapsed() / 1e6);
            since.restart();
        });
        probe.start(10);
        QSignalSpy shown(&module, &QLocalResMgrCtrl::sgnResultShown);
        module.OnQueryResultNotify(set, RecordInfoSet(), 0);
        if (!shown.wait(60000)) {
            state.SkipWithError("no result shown");
            return;
        }
        QElapsedTimer settle; // the thumbnails load one per tick meanwhile
        settle.start();
        while (settle.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        worst = std::max(worst, gap);
    }
    state.counters["rows"] = double(set.size());
    state.counters["max_lag_ms"] = worst;
}

BENCHMARK(BM_ShellSearch)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CatalogueSearch)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShellSearch)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CatalogueSearch)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModuleResultLag)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
