#include "SimProcess.h"
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "tests/fakes/ChildOfTest.h"

namespace cmstest {

int SimProcess::Start(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    Kill();
    const char* dir = getenv("TOLVA_BIN_DIR");
    std::string program = std::string(dir ? dir : ".") + "/tolva-sim";
    int in[2], out[2];
    if (!testkit::OnMainThread() || pipe(in) != 0 || pipe(out) != 0)
        return -1;
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        if (!testkit::EndWithParent(parent))
            _exit(1);
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[1]);
        close(out[0]);
        for (const std::string& e : env)
            putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    m_in = in[1];
    m_out = out[0];
    m_buffer.clear();
    for (int i = 0; i < 20; ++i) {
        std::string line = ReadLine(10000);
        if (line.empty())
            break;
        if (line.compare(0, 10, "listening ") == 0) {
            m_port = atoi(line.c_str() + 10);
            return m_port;
        }
    }
    Kill();
    return -1;
}

std::string SimProcess::ReadLine(int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        size_t nl = m_buffer.find('\n');
        if (nl != std::string::npos) {
            std::string line = m_buffer.substr(0, nl);
            m_buffer.erase(0, nl + 1);
            return line;
        }
        int left =
            int(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
        if (left <= 0 || m_out < 0)
            return std::string();
        pollfd p{m_out, POLLIN, 0};
        if (poll(&p, 1, left) <= 0)
            return std::string();
        char chunk[4096];
        ssize_t n = read(m_out, chunk, sizeof chunk);
        if (n <= 0)
            return std::string();
        m_buffer.append(chunk, size_t(n));
    }
}

std::string SimProcess::Command(const std::string& line)
{
    std::string text = line + "\n";
    if (m_in < 0 || write(m_in, text.data(), text.size()) != ssize_t(text.size()))
        return std::string();
    // Skip session event lines up to the command's reply.
    for (int i = 0; i < 100; ++i) {
        std::string reply = ReadLine(10000);
        if (reply.empty() || reply.compare(0, 2, "ok") == 0 || reply.compare(0, 5, "error") == 0)
            return reply;
    }
    return std::string();
}

void SimProcess::Kill()
{
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
    if (m_in >= 0)
        close(m_in);
    if (m_out >= 0)
        close(m_out);
    m_in = m_out = -1;
}

} // namespace cmstest
