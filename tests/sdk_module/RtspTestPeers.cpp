#include "RtspTestPeers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace rtsptest {

namespace {

std::string CSeqOf(const std::string& request)
{
    size_t at = request.find("CSeq: ");
    if (at == std::string::npos)
        return "";
    at += 6;
    return request.substr(at, request.find("\r\n", at) - at);
}

void Replace(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

ScriptedRtsp::ScriptedRtsp(Script script) : m_script(std::move(script))
{
    m_listen = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(m_listen, 8);
    socklen_t l = sizeof a;
    getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &l);
    m_port = ntohs(a.sin_port);
    m_thread = std::thread([this] { Run(); });
}

ScriptedRtsp::~ScriptedRtsp()
{
    m_stop = true;
    m_thread.join();
    if (m_client >= 0)
        close(m_client);
    close(m_listen);
}

void ScriptedRtsp::Run()
{
    std::string pending;
    while (!m_stop) {
        int client = m_client.load();
        pollfd p[2] = {{m_listen, POLLIN, 0}, {client, POLLIN, 0}};
        if (poll(p, client >= 0 ? 2 : 1, 20) <= 0)
            continue;
        if (p[0].revents & POLLIN) {
            int c = accept(m_listen, nullptr, nullptr);
            if (c >= 0) {
                int old = m_client.exchange(c);
                if (old >= 0)
                    close(old);
                pending.clear();
                ++m_accepted;
            }
            continue;
        }
        if (client < 0 || !(p[1].revents & (POLLIN | POLLHUP)))
            continue;
        char buf[4096];
        ssize_t n = recv(client, buf, sizeof buf, 0);
        if (n <= 0) {
            if (m_client.compare_exchange_strong(client, -1))
                close(client);
            continue;
        }
        pending.append(buf, static_cast<size_t>(n));
        for (;;) {
            // Interleaved frames from the client: "$", channel, 16-bit length, data.
            if (!pending.empty() && pending[0] == '$') {
                if (pending.size() < 4)
                    break;
                size_t length = (static_cast<unsigned char>(pending[2]) << 8) | static_cast<unsigned char>(pending[3]);
                if (pending.size() < 4 + length)
                    break;
                {
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_frames.push_back(pending.substr(0, 4 + length));
                }
                pending.erase(0, 4 + length);
                m_cv.notify_all();
                continue;
            }
            size_t end = pending.find("\r\n\r\n");
            if (end == std::string::npos)
                break;
            std::string request = pending.substr(0, end + 4);
            pending.erase(0, end + 4);
            std::string answer = m_script(request);
            {
                std::lock_guard<std::mutex> g(m_mutex);
                m_requests.push_back(request);
            }
            m_cv.notify_all();
            if (!answer.empty()) {
                Replace(answer, "{cseq}", CSeqOf(request));
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
        }
    }
}

bool ScriptedRtsp::WaitRequests(size_t n, int ms)
{
    std::unique_lock<std::mutex> g(m_mutex);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_requests.size() >= n; });
}

bool ScriptedRtsp::WaitFrames(size_t n, int ms)
{
    std::unique_lock<std::mutex> g(m_mutex);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_frames.size() >= n; });
}

std::vector<std::string> ScriptedRtsp::Frames()
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_frames;
}

std::vector<std::string> ScriptedRtsp::Requests()
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_requests;
}

void ScriptedRtsp::SendRaw(const std::string& bytes)
{
    int c = m_client.load();
    if (c >= 0)
        send(c, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void ScriptedRtsp::DropClient()
{
    int c = m_client.exchange(-1);
    if (c >= 0) {
        shutdown(c, SHUT_RDWR);
        close(c);
    }
}

GstMediaServer::GstMediaServer(const std::vector<std::string>& mounts, bool front)
{
    const char* source = getenv("TOLVA_SOURCE_DIR");
    std::string script = std::string(source ? source : ".") + "/simulator/media/tolva_media.py";
    int out[2], in[2];
    if (pipe(out) != 0 || pipe(in) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0) {
        dup2(out[1], 1);
        dup2(in[0], 0);
        close(out[0]);
        close(in[1]);
        std::vector<std::string> args = {"/usr/bin/python3", script, "--port", "0"};
        if (front)
            args.push_back("--front");
        for (const std::string& m : mounts) {
            args.push_back("--mount");
            args.push_back(m);
        }
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    close(in[0]);
    m_stdin = in[1];
    std::string line;
    pollfd p{out[0], POLLIN, 0};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        if (poll(&p, 1, 200) <= 0)
            continue;
        char c[256];
        ssize_t n = read(out[0], c, sizeof c);
        if (n <= 0)
            break;
        line.append(c, static_cast<size_t>(n));
    }
    close(out[0]);
    if (line.compare(0, 6, "READY ") == 0) {
        size_t second = line.find(' ', 6);
        m_port = atoi(line.c_str() + (front && second != std::string::npos ? second + 1 : 6));
    }
}

GstMediaServer::~GstMediaServer()
{
    if (m_stdin >= 0)
        close(m_stdin); // the server ends when its standard input closes
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

} // namespace rtsptest
