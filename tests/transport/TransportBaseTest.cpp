// The transport base: the daily line logger, the guard and the thread-local slots.
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "transport/AX_API/AX_Mutex.h"
#include "transport/AX_API/AX_Thread.h"
#include "transport/AX_API/ThreadBase.h"
#include "transport/AX_API/TransportLog.h"

namespace {

std::atomic<time_t> g_now{0};
void FixedClock(struct timeval* tv)
{
    tv->tv_sec = g_now.load();
    tv->tv_usec = 250000;
}

time_t LocalTime(int year, int month, int day, int hour, int minute)
{
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return mktime(&t);
}

std::string Read(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class LogFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder of its own: a log file left by an earlier run is appended to.
        std::string pattern = std::string(::testing::TempDir()) + "transport-log-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(&pattern[0]));
        dir = pattern;
        TransportLog::Instance().SetClock(&FixedClock);
    }
    void TearDown() override
    {
        TransportLog& log = TransportLog::Instance();
        log.Reset();
        log.SetLevel(2);
        log.SetClock(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string dir;
};

TEST_F(LogFiles, DailyFilesUnderTheirPrefix)
{
    TransportLog& log = TransportLog::Instance();
    g_now = LocalTime(2024, 3, 5, 23, 59);
    // Nothing is written anywhere until an output is on.
    log.Write("/src/a/Rtp.cpp", 12, 3, "dropped %d", 1);
    ASSERT_EQ(0, log.SetFilePrefix((dir + "/logs/transport").c_str()));
    struct stat st;
    ASSERT_EQ(0, stat((dir + "/logs").c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode));

    log.Write("C:\\work\\Rtp.cpp", 12, 3, "late %s", "line");
    log.Write("Rtp.cpp", 13, 1, "below the threshold");
    const std::string first = dir + "/logs/transport-2024-03-05.log";
    const std::string head = "[0305 23:59:00.250][Rtp.cpp:12] TID ";
    std::string text = Read(first);
    ASSERT_EQ(0u, text.rfind(head, 0)) << text;
    EXPECT_NE(std::string::npos, text.find(" [ERR]late line\r\n"));
    EXPECT_EQ(text.size(), text.find("\r\n") + 2); // the level 1 line was dropped

    // The first line of the next day opens its own file.
    g_now = LocalTime(2024, 3, 6, 0, 1);
    log.Write("Rtp.cpp", 14, 2, "next day");
    EXPECT_EQ(text, Read(first));
    EXPECT_NE(std::string::npos, Read(dir + "/logs/transport-2024-03-06.log").find(" [INFO]next day\r\n"));

    // The location record gives the same line as the three values.
    log.Write(TransportLogLocation{"/src/b/Rtcp.cpp", 40, 2}, "as %s", "record");
    EXPECT_NE(std::string::npos, Read(dir + "/logs/transport-2024-03-06.log").find("][Rtcp.cpp:40] TID "));
    EXPECT_NE(std::string::npos, Read(dir + "/logs/transport-2024-03-06.log").find(" [INFO]as record\r\n"));

    EXPECT_EQ(-1, log.SetFilePrefix(""));
    EXPECT_EQ(-1, log.SetFilePrefix(nullptr));
}

TEST_F(LogFiles, LinesAreCutTo4093Characters)
{
    TransportLog& log = TransportLog::Instance();
    g_now = LocalTime(2024, 7, 1, 8, 0);
    ASSERT_EQ(0, log.SetFilePrefix((dir + "/cut/t").c_str()));
    log.SetLevel(0);
    const std::string longText(5000, 'x');
    log.Write("F.cpp", 1, 0, "%s", longText.c_str());
    const std::string text = Read(dir + "/cut/t-2024-07-01.log");
    ASSERT_EQ(4095u, text.size());
    EXPECT_EQ("\r\n", text.substr(4093));
    EXPECT_NE(std::string::npos, text.find(" []xxx"));
}

// What a child writes to standard error with only the debugger output on,
// traced by this process or not; exit code 77 when it could not be traced.
std::string DebuggerLines(bool traced, int* exitCode)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (traced && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(77);
        dup2(fds[1], 2);
        TransportLog& log = TransportLog::Instance();
        log.Reset();
        log.SetDebuggerOutput(true);
        TRANSPORT_LOG(3, "while on %d", 1);
        log.Reset();
        TRANSPORT_LOG(3, "after the reset");
        log.SetDebuggerOutput(true);
        log.SetDebuggerOutput(false);
        TRANSPORT_LOG(3, "switched off");
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(TransportLogLevels, DebuggerOutputReachesOnlyAnAttachedDebugger)
{
    int code = -1;
    const std::string traced = DebuggerLines(true, &code);
    if (code == 77)
        GTEST_SKIP() << "tracing is not allowed here";
    ASSERT_EQ(0, code);
    EXPECT_NE(std::string::npos, traced.find("[ERR]while on 1\r\n")) << traced;
    EXPECT_EQ(std::string::npos, traced.find("after the reset")) << traced;
    EXPECT_EQ(std::string::npos, traced.find("switched off")) << traced;

    EXPECT_EQ("", DebuggerLines(false, &code));
    EXPECT_EQ(0, code);
}

TEST(TransportLogLevels, PrefixBlockedByAFileIsRefused)
{
    const std::string dir = std::string(::testing::TempDir()) + "transport-block-" + std::to_string(getpid());
    std::ofstream(dir).put('x');
    EXPECT_EQ(-1, TransportLog::Instance().SetFilePrefix((dir + "/sub/p").c_str()));
    EXPECT_FALSE(MakeDirs((dir + "/sub/p").c_str()));
    unlink(dir.c_str());
}

TEST(AxGuard, UnlockRelockAndRelease)
{
    AX_Mutex m;
    std::atomic<bool> taken{false};
    {
        AX_Guard<AX_Mutex> g(m);
        EXPECT_EQ(0, g.Unlock());
        EXPECT_EQ(-1, g.Unlock());
        std::thread([&] {
            m.Lock();
            taken = true;
            m.Unlock();
        }).join();
        EXPECT_TRUE(taken);
        EXPECT_EQ(0, g.Relock());
        EXPECT_EQ(0, g.Relock()); // held already: no second entry
    }
    // The guard left the lock free: another thread takes it.
    taken = false;
    std::thread([&] {
        m.Lock();
        taken = true;
        m.Unlock();
    }).join();
    EXPECT_TRUE(taken);
}

// The lock is deleted once however often it is destroyed, and a new section
// set up after it works as the first did: re-entrant for its owner, free for
// another thread once left.
TEST(AxMutex, DestroyedOnceAndSetUpAgain)
{
    AX_Mutex m;
    EXPECT_EQ(0, m.Destroy());
    EXPECT_EQ(0, m.Destroy());
    m.InitSection();
    EXPECT_EQ(0, m.Lock());
    EXPECT_EQ(0, m.Lock());
    EXPECT_EQ(0, m.Unlock());
    EXPECT_EQ(0, m.Unlock());
    bool taken = false;
    std::thread([&] {
        taken = m.Lock() == 0 && m.Unlock() == 0;
    }).join();
    EXPECT_TRUE(taken);
    // Deleted through the pair: the destructor leaves it alone.
    m.DeleteSection();
    EXPECT_EQ(0, m.Destroy());
}

TEST(AxThread, SlotsAreThreadLocalAndTheCurrentThreadIsKnown)
{
    uint32_t index = 0;
    const int slot = AX_TlsAlloc(&index);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(static_cast<uint32_t>(slot), index);
    int mine = 1, theirs = 2;
    EXPECT_EQ(0, AX_TlsSet(&mine, index));
    uint64_t otherId = 0;
    std::thread([&] {
        EXPECT_EQ(nullptr, AX_TlsGet(index));
        AX_TlsSet(&theirs, index);
        EXPECT_EQ(&theirs, AX_TlsGet(index));
        otherId = AX_CurrentThreadId();
        EXPECT_EQ(1, AX_IsCurrentThread(otherId));
    }).join();
    EXPECT_EQ(&mine, AX_TlsGet(index));
    EXPECT_EQ(0, AX_IsCurrentThread(otherId));
    EXPECT_EQ(1, AX_IsCurrentThread(AX_CurrentThreadId()));
    EXPECT_EQ(0, AX_TlsFree(index));
}

} // namespace

namespace {
// Counts its passes and ends itself at the third.
class ThreeTimes : public ThreadBase {
public:
    std::atomic<int> passes{0};
    int RunOnce() override { return ++passes >= 3 ? -1 : 0; }
};
} // namespace

TEST(ThreadBaseLoop, NegativePassStopsTheLoopAndStopJoins)
{
    ThreeTimes t;
    EXPECT_TRUE(t.IsStopped());
    ASSERT_TRUE(t.Start());
    // The third pass returns -1: the state leaves running by itself.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!t.IsStopped() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_TRUE(t.IsStopped());
    EXPECT_EQ(t.state(), ThreadBase::Stopping);
    EXPECT_EQ(t.passes.load(), 3);
    EXPECT_TRUE(t.Stop());
    EXPECT_EQ(t.state(), ThreadBase::Idle);
}

namespace {
// Asks for its own stop in its first pass; the pass ends normally.
class StopsItself : public ThreadBase {
public:
    std::atomic<int> passes{0};
    std::atomic<int> stopAnswer{-1};
    int RunOnce() override
    {
        ++passes;
        stopAnswer = Stop() ? 1 : 0;
        return 0;
    }
};

// Notes the thread of every pass until told to end.
class Spins : public ThreadBase {
public:
    std::atomic<int> passes{0};
    std::atomic<uint64_t> firstThread{0};
    std::atomic<bool> otherThread{false};
    int RunOnce() override
    {
        uint64_t expected = 0;
        const uint64_t me = AX_CurrentThreadId();
        if (!firstThread.compare_exchange_strong(expected, me) && expected != me)
            otherThread = true;
        ++passes;
        std::this_thread::yield();
        return 0;
    }
};

template <class Pred>
bool WaitFor(Pred done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return done();
}
} // namespace

TEST(ThreadBaseLoop, StopFromTheWorkerEndsTheLoopAndALaterStopJoins)
{
    StopsItself t;
    ASSERT_TRUE(t.Start());
    // The state turns Stopping inside the worker's Stop, before its answer is noted.
    ASSERT_TRUE(WaitFor([&] { return t.IsStopped() && t.stopAnswer.load() != -1; }));
    EXPECT_EQ(0, t.stopAnswer.load());
    EXPECT_EQ(ThreadBase::Stopping, t.state());
    // Stopping: Start starts nothing.
    EXPECT_TRUE(t.Start());
    EXPECT_EQ(ThreadBase::Stopping, t.state());
    EXPECT_TRUE(t.Stop());
    EXPECT_EQ(ThreadBase::Idle, t.state());
    EXPECT_EQ(1, t.passes.load());
    // Idle again: a new start runs a new pass.
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(WaitFor([&] { return t.passes.load() == 2 && t.IsStopped(); }));
    EXPECT_TRUE(t.Stop());
}

TEST(ThreadBaseLoop, StartOnARunningObjectStartsNoSecondThread)
{
    Spins t;
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(WaitFor([&] { return t.passes.load() > 0; }));
    EXPECT_TRUE(t.Start());
    EXPECT_EQ(ThreadBase::Running, t.state());
    const int seen = t.passes.load();
    ASSERT_TRUE(WaitFor([&] { return t.passes.load() > seen + 100; }));
    EXPECT_TRUE(t.Stop());
    EXPECT_EQ(ThreadBase::Idle, t.state());
    EXPECT_FALSE(t.otherThread.load());
    EXPECT_TRUE(t.Stop()); // idle: at once
}
