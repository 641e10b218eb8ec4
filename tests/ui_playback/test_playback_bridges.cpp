// The playback and download listener bridges: reports made on component
// threads reach a receiver on the user-interface thread through queued
// connections, with copies of the reported values.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "ui/VideoWnd/QDownloadListener.h"
#include "ui/VideoWnd/QPlayBackListener.h"

using namespace Wyn;

namespace {

QCoreApplication* App()
{
    static int argc = 1;
    static char name[] = "ui_playback_bridges";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return app;
}

// Collects what arrives, on the thread it arrives on.
struct Seen {
    QStringList values;
    bool allOnMain = true;
    void Add(const QString& v)
    {
        if (QThread::currentThread() != qApp->thread())
            allOnMain = false;
        values << v;
    }
};

bool WaitForCount(const Seen& seen, int n)
{
    QElapsedTimer clock;
    clock.start();
    while (seen.values.size() < n && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return seen.values.size() >= n;
}

QString P(const void* p)
{
    return QString::number(quintptr(p), 16);
}

} // namespace

TEST(PlaybackBridge, ReportsArriveQueuedWithCopiedValues)
{
    App();
    QPlayBackListener::RegisterMetaTypes();
    QObject owner;
    auto* bridge = new QPlayBackListener(&owner);
    IPlaybackListener* self = bridge;
    Seen seen;
    QObject::connect(
        bridge, &QPlayBackListener::SgnOnStreamRunState, &owner,
        [&](int r, int c, uint32_t id, uint32_t s, IPlaybackListener* l) {
            seen.Add(QStringLiteral("run %1 %2 %3 %4 %5").arg(r).arg(c).arg(id).arg(s).arg(P(l)));
        },
        Qt::QueuedConnection);
    QObject::connect(
        bridge, &QPlayBackListener::SgnOnCenterNextFilePlay, &owner,
        [&](uint32_t id, uint32_t s, uint64_t b, IPlaybackListener* l) {
            seen.Add(QStringLiteral("next %1 %2 %3 %4").arg(id).arg(s).arg(b).arg(P(l)));
        },
        Qt::QueuedConnection);
    QObject::connect(
        bridge, &QPlayBackListener::SgnOnRecordTagNotify, &owner,
        [&](int r, int op, int tag, QString subject, QString content, int seq, IPlaybackListener* l) {
            seen.Add(QStringLiteral("tag %1 %2 %3 [%4] [%5] %6 %7")
                         .arg(r)
                         .arg(op)
                         .arg(tag)
                         .arg(subject, content)
                         .arg(seq)
                         .arg(P(l)));
        },
        Qt::QueuedConnection);
    QObject::connect(
        bridge, &QPlayBackListener::SgnGeneralJsonNotify, &owner,
        [&](int r, int seq, IPlaybackListener* l) {
            seen.Add(QStringLiteral("json %1 %2 %3").arg(r).arg(seq).arg(P(l)));
        },
        Qt::QueuedConnection);
    QObject::connect(
        bridge, &QPlayBackListener::SgnLastPlaybackOver, &owner,
        [&](uint32_t id, uint32_t s, int source) {
            seen.Add(QStringLiteral("over %1 %2 %3").arg(id).arg(s).arg(source));
        },
        Qt::QueuedConnection);

    std::atomic<int> nonZero{0};
    std::thread engine([&] {
        char subject[64], content[64];
        // UTF-8 text, then the buffers are reused at once
        std::strcpy(subject, "\xE9\x97\xA8\xE5\x8F\xA3 gate");
        std::strcpy(content, "caf\xC3\xA9");
        nonZero += self->OnStreamRunState(-3, 82, 4000000000u, 17, self) != 0;
        nonZero += self->OnCenterNextFilePlay(5, 6, 1700000000123ull, self) != 0;
        nonZero += self->OnRecordTagNotify(0, 1, 42, subject, content, 9, self) != 0;
        std::memset(subject, 'x', sizeof subject - 1);
        std::memset(content, 'y', sizeof content - 1);
        nonZero += self->OnRecordTagNotify(1, 3, 43, nullptr, nullptr, 10, self) != 0;
        nonZero += self->OnGeneralJsonNotify(-7, 11, self) != 0;
        nonZero += self->OnLastPlaybackOver(8, 9, 3, reinterpret_cast<IPlaybackListener*>(0x1234)) != 0;
        nonZero += self->OnReport(1, 2, self) != 0;
        nonZero += self->OnPlaybackDataOver(1, self) != 0;
    });
    engine.join();
    ASSERT_TRUE(WaitForCount(seen, 6));
    QCoreApplication::processEvents();
    EXPECT_EQ(nonZero.load(), 0);
    EXPECT_TRUE(seen.allOnMain);
    const QString me = P(self);
    EXPECT_EQ(seen.values,
              QStringList({
                  QStringLiteral("run -3 82 4000000000 17 ") + me,
                  QStringLiteral("next 5 6 1700000000123 ") + me,
                  QStringLiteral("tag 0 1 42 [") + QString::fromUtf8("\xE9\x97\xA8\xE5\x8F\xA3 gate") +
                      QStringLiteral("] [") + QString::fromUtf8("caf\xC3\xA9") + QStringLiteral("] 9 ") + me,
                  QStringLiteral("tag 1 3 43 [] [] 10 ") + me,
                  QStringLiteral("json -7 11 ") + me,
                  QStringLiteral("over 8 9 3"),
              }));
    EXPECT_EQ(qobject_cast<QPlayBackListener*>(bridge), bridge);
    // a cast by the interface's name gives the interface part
    EXPECT_EQ(static_cast<IPlaybackListener*>(bridge->qt_metacast("IPlaybackListener")), self);
}

TEST(DownloadBridge, ReportsArriveQueuedWithCopiedValues)
{
    App();
    QDownloadListener::RegisterMetaTypes();
    QObject owner;
    auto* bridge = new QDownloadListener(&owner);
    IDownloadListener* self = bridge;
    Seen seen;
    QObject::connect(
        bridge, &QDownloadListener::sgnDownloadResult, &owner,
        [&](int r, int c, long id, IDownloadListener* l) {
            seen.Add(QStringLiteral("result %1 %2 %3 %4").arg(r).arg(c).arg(id).arg(P(l)));
        },
        Qt::QueuedConnection);
    QObject::connect(
        bridge,
        QOverload<int, uint64_t, long, IDownloadListener*, int>::of(&QDownloadListener::sgnDownloadProgressResult),
        &owner,
        [&](int p, uint64_t size, long id, IDownloadListener* l, int type) {
            seen.Add(QStringLiteral("progress %1 %2 %3 %4 %5").arg(p).arg(size).arg(id).arg(P(l)).arg(type));
        },
        Qt::QueuedConnection);
    QObject::connect(
        bridge, &QDownloadListener::sgnCancelDownload, &owner,
        [&](int p, uint64_t size, long id, IDownloadListener* l) {
            seen.Add(QStringLiteral("cancel %1 %2 %3 %4").arg(p).arg(size).arg(id).arg(P(l)));
        },
        Qt::QueuedConnection);
    QObject::connect(
        bridge, &QDownloadListener::sgnReDownLoadResult, &owner,
        [&](int a, int b, IDownloadListener* l) { seen.Add(QStringLiteral("again %1 %2 %3").arg(a).arg(b).arg(P(l))); },
        Qt::QueuedConnection);
    QObject::connect(
        bridge, &QDownloadListener::sgnFileDownloadFinish, &owner,
        [&](int r, QString path, uint64_t length, int64_t b, int64_t e, long id, IDownloadListener* l, int type) {
            seen.Add(QStringLiteral("finish %1 [%2] %3 %4 %5 %6 %7 %8")
                         .arg(r)
                         .arg(path)
                         .arg(length)
                         .arg(b)
                         .arg(e)
                         .arg(id)
                         .arg(P(l))
                         .arg(type));
        },
        Qt::QueuedConnection);

    const QString path = QString::fromUtf8("/rec/\xE5\xA4\xA7\xE9\x97\xA8_20240312.zav");
    const std::string local = path.toLocal8Bit().toStdString();
    std::atomic<int> nonZero{0};
    EXPECT_EQ(static_cast<IDownloadListener*>(bridge->qt_metacast("IDownloadListener")), self);
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        nonZero += self->OnDownloadResult(-2, 7, 123456789L, self) != 0;
        nonZero += self->OnDownloadProgressResult(55, 1ull << 40, 5L, self, 2) != 0;
    });
    threads.emplace_back([&] {
        nonZero += self->OnCancelDownload(10, 77, 6L, self) != 0;
        nonZero += self->OnReDownLoadResult(3, 4, self) != 0;
        nonZero += self->OnFileDownloadFinish(0, local, 2048, -5, 1700000000, 7L, self, 1) != 0;
    });
    for (std::thread& t : threads)
        t.join();
    ASSERT_TRUE(WaitForCount(seen, 5));
    EXPECT_EQ(nonZero.load(), 0);
    EXPECT_TRUE(seen.allOnMain);
    const QString me = P(self);
    QStringList got = seen.values;
    got.sort();
    QStringList want = {
        QStringLiteral("again 3 4 ") + me,
        QStringLiteral("cancel 10 77 6 ") + me,
        QStringLiteral("finish 0 [") + path + QStringLiteral("] 2048 -5 1700000000 7 ") + me + QStringLiteral(" 1"),
        QStringLiteral("progress 55 1099511627776 5 ") + me + QStringLiteral(" 2"),
        QStringLiteral("result -2 7 123456789 ") + me,
    };
    want.sort();
    EXPECT_EQ(got, want);
}
