// Time per wheel step on the playback progress module (zoom of every row and
// the repaint of the visible page of four rows) for 4 and 36 rows, each row
// holding 240 record ranges and 20 tag marks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSlider>

#include "sdk/Src/PavoRecordsMedia.h"
#include "ui/playback/QPlaybackProgressModule.h"

namespace {

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "progress_rows";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

} // namespace

static void BM_ProgressWheel(benchmark::State& state)
{
    EnsureApp();
    const int rows = int(state.range(0));
    const QNoDstDateTime noon(QDate(2024, 3, 12), QTime(12, 0, 0));
    const QNoDstDateTime midnight(QDate(2024, 3, 12), QTime(0, 0, 0));
    Wyn::QPlaybackProgressModule module;
    module.resize(1280, 116);
    module.Init(noon, rows, 4);
    module.show();
    QCoreApplication::processEvents();
    module.resize(1281, 120);
    QPixmap strip(4, 13);
    strip.fill(Qt::green);
    module.SetRecordTypePixmap(1, strip);
    const QString tagFile = QDir::temp().filePath(QStringLiteral("progress_rows_tag.png"));
    QPixmap tag(6, 8);
    tag.fill(Qt::red);
    tag.save(tagFile);
    Pavo::RecordTagInfo info;
    const uint day = midnight.toTime_t();
    for (int r = 0; r < rows; ++r) {
        module.Row(r)->SetTagPicture(tagFile);
        for (int k = 0; k < 240; ++k)
            module.AddRecordRange(r, 1, day + k * 360, day + k * 360 + 300);
        for (int k = 0; k < 20; ++k) {
            info.nTime = day + k * 4320 + 60;
            module.AddTagMark(r, k, &info);
        }
    }
    module.ZoomSlider()->setValue(20);
    QCoreApplication::processEvents();
    const int middle = (module.width() - 225) / 2 + 155;
    int n = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        module.wheelSlot(module.Row(0), (n++ % 2) ? -1 : 1, middle);
        QCoreApplication::processEvents(); // the visible rows paint
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ProgressWheel)->Arg(4)->Arg(36)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
