#include "qbx/DTime.h"

#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace qbx;

namespace {
class FakeClock : public DClock {
public:
    int64_t now = 1397196011000LL;
    int sets = 0;
    int64_t NowMs() const override { return now; }
    int SetNowMs(int64_t ms) override
    {
        now = ms;
        ++sets;
        return 0;
    }
};
} // namespace

TEST(DTime, ObjectTimeAndWallClock)
{
    DTime t;
    EXPECT_EQ(t.MakeTime(), 0);
    t.SetTime(1234567890123LL);
    EXPECT_EQ(t.MakeTime(), 1234567890123LL);
    // Read on the clock SetNow reads: time() runs on a coarser one, up to a tick behind.
    auto realMs = [] {
        struct timespec ts;
        clock_gettime(CLOCK_REALTIME, &ts);
        return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    };
    const int64_t before = realMs();
    t.SetNow();
    const int64_t after = realMs();
    EXPECT_GE(t.MakeTime(), before);
    EXPECT_LE(t.MakeTime(), after);
    EXPECT_EQ(DTime(42).MakeTime(), 42);
}

TEST(DTime, TickIsMonotonicMilliseconds)
{
    int64_t a = DTime::GetTick64();
    uint32_t a32 = DTime::GetTick();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    int64_t b = DTime::GetTick64();
    uint32_t b32 = DTime::GetTick();
    EXPECT_GE(b - a, 30);
    EXPECT_LT(b - a, 5000);
    EXPECT_GE(static_cast<uint32_t>(b32 - a32), 30u);
}

TEST(DTime, InjectedClock)
{
    FakeClock fake;
    DClock::Install(&fake);
    EXPECT_EQ(DTime::GetTime(), 1397196011000LL);
    DTime t;
    t.SetNow();
    EXPECT_EQ(t.MakeTime(), 1397196011000LL);
    EXPECT_EQ(DTime::SetSystemTime(1500000000000LL), 0);
    EXPECT_EQ(fake.sets, 1);
    EXPECT_EQ(DTime::GetTime(), 1500000000000LL);
    EXPECT_EQ(DTime::SetSystemTime(-1), -1);
    EXPECT_EQ(fake.sets, 1);
    DClock::Install(nullptr);
    EXPECT_NE(DTime::GetTime(), 1500000000000LL);
}

TEST(DTime, SettingTheSystemClockWithoutPrivilegeFails)
{
    // In a child that drops root (when it has it), so this machine's clock is never set.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        _exit(DTime::SetSystemTime(DTime::GetTime()) == -1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
