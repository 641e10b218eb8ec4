#pragma once
// Child processes that end with the test process, also when a time-out kills
// it: the kernel sends them a signal when their parent goes. That signal
// follows the thread that forked, so they are forked from the main thread,
// which lives as long as the process.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testkit {

// In the parent, before fork: true on the process's main thread.
inline bool OnMainThread()
{
    return syscall(SYS_gettid) == getpid();
}

// In the child, after fork: signal sent when the parent ends; false when the
// parent (parent is its pid, taken before fork) has ended already.
inline bool EndWithParent(pid_t parent, int signal = SIGKILL)
{
    return prctl(PR_SET_PDEATHSIG, signal) == 0 && getppid() == parent;
}

} // namespace testkit
