#include "simulator/SimMediaServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tolvasim {

namespace {

std::string ScriptPath()
{
    const char* env = getenv("TOLVA_MEDIA_SCRIPT");
    return env && *env ? env : TOLVA_MEDIA_SCRIPT_DEFAULT;
}

} // namespace

std::string SimMediaServer::OutsideUrl(const std::string& camera)
{
    const char* env = getenv("TOLVA_SIM_OUTSIDE_RTSP");
    std::string list = env ? env : "";
    for (size_t at = 0; at < list.size();) {
        size_t end = list.find(';', at);
        if (end == std::string::npos)
            end = list.size();
        const std::string entry = list.substr(at, end - at);
        const size_t eq = entry.find('=');
        if (eq != std::string::npos && entry.compare(0, eq, camera) == 0 && eq == camera.size())
            return entry.substr(eq + 1);
        at = end + 1;
    }
    return "";
}

SimMediaServer::~SimMediaServer()
{
    if (m_stdin >= 0)
        close(m_stdin);
    if (m_frontFd >= 0)
        close(m_frontFd);
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

int SimMediaServer::ReserveFront()
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (m_frontFd >= 0)
        close(m_frontFd);
    m_frontFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (m_frontFd < 0 || bind(m_frontFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        listen(m_frontFd, 64) != 0 || getsockname(m_frontFd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        if (m_frontFd >= 0)
            close(m_frontFd);
        m_frontFd = -1;
        return -1;
    }
    return ntohs(a.sin_port);
}

bool SimMediaServer::Ensure(int frontPort)
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0)
        return true;
    if (m_failed)
        return false;
    int out[2], in[2];
    if (pipe(out) != 0 || pipe(in) != 0)
        return false;
    std::string script = ScriptPath();
    const bool reserved = m_frontFd >= 0;
    const std::string front = std::to_string(reserved ? m_frontFd : frontPort);
    m_pid = fork();
    if (m_pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[1]);
        close(out[0]);
        if (reserved)
            fcntl(m_frontFd, F_SETFD, 0); // the server takes the socket over
        execl("/usr/bin/python3", "python3", script.c_str(), "--port", "0", reserved ? "--front-fd" : "--front-port",
              front.c_str(), "--on-demand", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    m_stdin = in[1];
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
        fprintf(stderr, "tolva-sim: the media server did not start (%s)\n", script.c_str());
        m_failed = true;
        return false;
    }
    return true;
}

} // namespace tolvasim
