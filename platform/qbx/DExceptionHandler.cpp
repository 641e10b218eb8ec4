#include "qbx/DExceptionHandler.h"
#include "qbx/DPrintLog.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace qbx {

namespace {

const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
char g_reportPath[4096];
char g_name[128];
char g_altStack[64 * 1024];

void writeText(int fd, const char* s)
{
    size_t n = strlen(s);
    while (n > 0) {
        ssize_t w = write(fd, s, n);
        if (w <= 0)
            return;
        s += w;
        n -= static_cast<size_t>(w);
    }
}

// Decimal text without allocation.
void writeNumber(int fd, long v)
{
    char buf[24];
    int i = sizeof buf - 1;
    buf[i] = '\0';
    bool neg = v < 0;
    unsigned long u = neg ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    do {
        buf[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u && i > 1);
    if (neg)
        buf[--i] = '-';
    writeText(fd, buf + i);
}

void writeHex(int fd, unsigned long v)
{
    char buf[19] = "0x";
    for (int i = 0; i < 16; ++i)
        buf[2 + i] = "0123456789abcdef"[(v >> (60 - 4 * i)) & 15];
    buf[18] = '\0';
    writeText(fd, buf);
}

void onFatal(int sig, siginfo_t* info, void*)
{
    int fd = open(g_reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        writeText(fd, g_name);
        writeText(fd, " crashed\nsignal ");
        writeNumber(fd, sig);
        writeText(fd, " (");
        const char* name = sig == SIGSEGV   ? "SIGSEGV"
                           : sig == SIGBUS  ? "SIGBUS"
                           : sig == SIGFPE  ? "SIGFPE"
                           : sig == SIGILL  ? "SIGILL"
                           : sig == SIGABRT ? "SIGABRT"
                                            : "?";
        writeText(fd, name);
        writeText(fd, ")\naddress ");
        writeHex(fd, reinterpret_cast<unsigned long>(info ? info->si_addr : nullptr));
        writeText(fd, "\npid ");
        writeNumber(fd, static_cast<long>(getpid()));
        writeText(fd, "\ntime ");
        writeNumber(fd, static_cast<long>(time(nullptr)));
        writeText(fd, "\nbacktrace:\n");
        void* frames[64];
        int n = backtrace(frames, 64);
        backtrace_symbols_fd(frames, n, fd);
        close(fd);
    }
    // Default action: the process ends with the same signal (and core dump).
    signal(sig, SIG_DFL);
    raise(sig);
}

} // namespace

int DExceptionHandler::StartMonitor(const char* name)
{
    if (!name || !*name || strchr(name, '/') || strlen(name) >= sizeof g_name) {
        QBX_ERROR("qbx", "StartMonitor: bad name");
        return -1;
    }
    // Warm up backtrace so the handler does not load libgcc while crashing.
    void* warm[2];
    backtrace(warm, 2);

    char path[sizeof g_reportPath];
    int n = snprintf(path, sizeof path, "%s/%s_crash_%d.txt", DPrintLog::instance()->LogDir(), name,
                     static_cast<int>(getpid()));
    if (n < 0 || static_cast<size_t>(n) >= sizeof path) {
        QBX_ERROR("qbx", "StartMonitor: report path too long");
        return -1;
    }
    memcpy(g_reportPath, path, static_cast<size_t>(n) + 1);
    memcpy(g_name, name, strlen(name) + 1);

    stack_t ss;
    memset(&ss, 0, sizeof ss);
    ss.ss_sp = g_altStack;
    ss.ss_size = sizeof g_altStack;
    sigaltstack(&ss, nullptr);

    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = onFatal;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals)
        sigaction(sig, &sa, nullptr);
    QBX_INFO("qbx", "crash monitor started, report %s", g_reportPath);
    return 0;
}

const char* DExceptionHandler::ReportPath()
{
    return g_reportPath;
}

} // namespace qbx
