#include "simulator/SimScript.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace tolvasim {

namespace {
const char* const kPython = "/usr/bin/python3";
}

SimScript::~SimScript()
{
    if (m_stdin >= 0)
        close(m_stdin);
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        kill(m_pid, SIGCONT); // a stopped script ends too
        waitpid(m_pid, nullptr, 0);
    }
}

bool SimScript::Pause(bool paused)
{
    return m_pid > 0 && kill(m_pid, paused ? SIGSTOP : SIGCONT) == 0;
}

bool SimScript::Kill()
{
    if (m_pid <= 0)
        return false;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
    if (m_stdin >= 0)
        close(m_stdin);
    m_stdin = -1;
    m_failed = false;
    return true;
}

bool SimScript::Ensure(const std::vector<std::string>& args, const char* what, int keepFd, const std::string& secret)
{
    if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0)
        return true;
    if (m_failed)
        return false;
    int out[2], in[2];
    if (pipe(out) != 0)
        return false;
    if (pipe(in) != 0) {
        close(out[0]);
        close(out[1]);
        return false;
    }
    // The system interpreter under its own path: a bare "python3" would make
    // Python find its library folders through PATH (another interpreter or a
    // virtual environment first on PATH lacks the system's modules).
    std::vector<char*> argv{const_cast<char*>(kPython)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // The script holds none of the simulator's sockets (a stopped server's port stays free).
        const long open = sysconf(_SC_OPEN_MAX);
        for (int fd = 3; fd < (open > 0 && open < 65536 ? open : 65536); ++fd)
            if (fd != keepFd)
                close(fd);
        if (keepFd >= 0)
            fcntl(keepFd, F_SETFD, 0);
        unsetenv("PYTHONHOME");
        unsetenv("PYTHONPATH");
        unsetenv("TOLVA_SIM_PASSWORD");
        execv(kPython, argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    if (m_stdin >= 0)
        close(m_stdin);
    m_stdin = in[1];
    if (!secret.empty()) {
        const std::string line = secret + "\n";
        (void)!write(m_stdin, line.data(), line.size());
    }
    std::string line;
    pollfd p{out[0], POLLIN, 0};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        if (poll(&p, 1, 200) <= 0)
            continue;
        char buf[128];
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        line.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    if (line.compare(0, 6, "READY ") != 0) {
        fprintf(stderr, "tolva-sim: the %s did not start (%s)\n", what, args.empty() ? "" : args[0].c_str());
        m_failed = true;
        return false;
    }
    return true;
}

} // namespace tolvasim
