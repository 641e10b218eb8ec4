// The simulator ends with the test process that started it: a child test
// process starts it through each starter of the tests and is killed with
// SIGKILL, as a time-out kills it; the simulator, handed to this process as
// the orphans' reaper, must be gone within a few seconds.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/sdk_module/SimProcess.h"
#include "tests/simulator/SimProcess.h"

namespace {

// Each starter's simulator, its pid or -1.
pid_t StartWithSimTests()
{
    static simtest::SimProcess sim;
    return sim.startDefault() ? sim.pid() : -1;
}

pid_t StartWithModuleTests()
{
    static cmstest::SimProcess sim;
    return sim.Start({"--port", "0", "--password", "s3cret", "--quiet"}) > 0 ? sim.Pid() : -1;
}

// Waits up to ms for pid, a child of this process, to end; its status, or -1.
int WaitEnd(pid_t pid, int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return status;
        usleep(20000);
    } while (std::chrono::steady_clock::now() < until);
    return -1;
}

class SimStarters : public ::testing::TestWithParam<std::pair<const char*, pid_t (*)()>> {};

TEST_P(SimStarters, TheSimulatorEndsWhenItsStarterIsKilled)
{
    // Orphans of this process's children come to this process, which can reap them.
    ASSERT_EQ(0, prctl(PR_SET_CHILD_SUBREAPER, 1));
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        const pid_t sim = GetParam().second();
        if (write(fds[1], &sim, sizeof sim) != ssize_t(sizeof sim))
            _exit(1);
        for (;;)
            pause();
    }
    close(fds[1]);
    pid_t sim = -1;
    pollfd p{fds[0], POLLIN, 0};
    const bool told = poll(&p, 1, 30000) == 1 && read(fds[0], &sim, sizeof sim) == ssize_t(sizeof sim);
    close(fds[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(told) << "the child test process told no simulator";
    ASSERT_GT(sim, 0) << "the simulator did not start";
    const int status = WaitEnd(sim, 5000);
    if (status == -1) {
        kill(sim, SIGKILL);
        waitpid(sim, nullptr, 0);
    }
    ASSERT_NE(-1, status) << "the simulator outlived its starter by 5 s";
    EXPECT_TRUE(WIFSIGNALED(status)) << status;
}

// The death signal follows the thread that forks: a thread that ends
// would take the simulator with it, so only the main thread starts one.
TEST_P(SimStarters, OnlyTheMainThreadStartsTheSimulator)
{
    pid_t sim = 0;
    std::thread([&] { sim = GetParam().second(); }).join();
    EXPECT_EQ(-1, sim);
}

INSTANTIATE_TEST_SUITE_P(EachStarter, SimStarters,
                         ::testing::Values(std::make_pair("simulator", &StartWithSimTests),
                                           std::make_pair("module", &StartWithModuleTests)),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
