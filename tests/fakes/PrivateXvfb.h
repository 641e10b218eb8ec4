#pragma once
// A private X server: Xvfb picks a free display itself (-displayfd), so tests
// running side by side never race for one, and names it once it takes clients.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "tests/fakes/ChildOfTest.h"

namespace testkit {

class PrivateXvfb {
public:
    // screen as Xvfb takes it ("1600x900x24").
    explicit PrivateXvfb(std::string screen = "1600x900x24") : m_screen(std::move(screen)) {}
    ~PrivateXvfb() { Stop(); }
    PrivateXvfb(const PrivateXvfb&) = delete;
    PrivateXvfb& operator=(const PrivateXvfb&) = delete;

    // True when the server is ready for clients.
    bool Start()
    {
        int fds[2];
        if (m_pid > 0 || !OnMainThread() || pipe(fds) != 0)
            return false;
        const std::string fd = std::to_string(fds[1]);
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            // The server goes with the test process; SIGTERM lets it remove its lock file.
            if (!EndWithParent(parent, SIGTERM))
                _exit(1);
            close(fds[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", m_screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (m_pid < 0) {
            close(fds[0]);
            return false;
        }
        std::string number;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 200) <= 0)
                continue;
            char buf[32];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0)
                break;
            number.append(buf, size_t(n));
        }
        close(fds[0]);
        if (number.empty() || number.find('\n') == std::string::npos) {
            Stop();
            return false;
        }
        m_name = ":" + std::to_string(std::atoi(number.c_str()));
        return true;
    }
    void Stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
    }
    // ":N" once started.
    const std::string& Name() const { return m_name; }

private:
    std::string m_screen;
    std::string m_name;
    pid_t m_pid = -1;
};

} // namespace testkit
