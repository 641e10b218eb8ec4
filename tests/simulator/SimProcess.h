#pragma once
// Test helpers: tolva-sim started as a child process with pipes on its
// standard input and output, and a blocking loopback client that frames the
// answers by their Content-Length (code of its own, not the protocol's).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/fakes/ChildOfTest.h"

namespace simtest {

inline std::string simProgram()
{
    const char* bin = std::getenv("TOLVA_BIN_DIR");
    return std::string(bin ? bin : ".") + "/tolva-sim";
}

inline std::string demoOrg()
{
    const char* src = std::getenv("TOLVA_SOURCE_DIR");
    return std::string(src ? src : ".") + "/resources/demo/org.xml";
}

// The simulator ends with the process that started it, also when that one is
// killed; it is started from the main thread (tests/fakes/ChildOfTest.h).
class SimProcess {
public:
    // args after the program name; env entries "K=V" added to the environment.
    bool start(const std::vector<std::string>& args, const std::vector<std::string>& env = {})
    {
        int in[2], out[2], err[2];
        if (!testkit::OnMainThread() || pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
            return false;
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid < 0)
            return false;
        if (m_pid == 0) {
            if (!testkit::EndWithParent(parent))
                _exit(1);
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(err[1], 2);
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
                close(fd);
            unsetenv("TOLVA_SIM_PASSWORD");
            for (const std::string& e : env)
                putenv(const_cast<char*>(e.c_str()));
            std::vector<char*> argv;
            std::string prog = simProgram();
            argv.push_back(const_cast<char*>(prog.c_str()));
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(prog.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        close(err[1]);
        m_in = in[1];
        m_out = out[0];
        m_err = err[0];
        return true;
    }

    // Starts with the demo organisation and the password "s3cret" on a free port,
    // and waits for "listening PORT".
    bool startDefault(const std::vector<std::string>& more = {})
    {
        std::vector<std::string> args = {"--org", demoOrg(), "--user", "admin", "--password", "s3cret"};
        args.insert(args.end(), more.begin(), more.end());
        return start(args) && waitListening();
    }

    // Reads the first line of output, which must be "listening PORT", and keeps the port.
    bool waitListening(int timeoutMs = 10000)
    {
        std::string line;
        if (!readLine(line, timeoutMs) || line.rfind("listening ", 0) != 0)
            return false;
        m_port = std::atoi(line.c_str() + 10);
        return m_port > 0;
    }

    ~SimProcess() { stop(); }

    int port() const { return m_port; }
    pid_t pid() const { return m_pid; }

    bool send(const std::string& line)
    {
        std::string l = line + "\n";
        return write(m_in, l.data(), l.size()) == (ssize_t)l.size();
    }

    // One line of standard output, or false after timeoutMs.
    bool readLine(std::string& line, int timeoutMs = 10000) { return readFrom(m_out, m_outBuf, line, timeoutMs); }

    // One line of standard error, or false after timeoutMs.
    bool readErrLine(std::string& line, int timeoutMs = 10000) { return readFrom(m_err, m_errBuf, line, timeoutMs); }

    // The next output line that begins with prefix (other lines are skipped).
    bool waitFor(const std::string& prefix, std::string& line, int timeoutMs = 10000)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            int left =
                (int)std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                    .count();
            if (!readLine(line, left > 0 ? left : 1))
                return false;
            if (line.rfind(prefix, 0) == 0)
                return true;
        }
        return false;
    }

    // A command and its "ok"/"error" reply line.
    std::string command(const std::string& line)
    {
        std::string reply;
        if (!send(line))
            return std::string();
        while (readLine(reply)) {
            if (reply.rfind("ok", 0) == 0 || reply.rfind("error", 0) == 0)
                return reply;
        }
        return std::string();
    }

    // Everything on standard error until the process ends; its exit status.
    int wait(std::string& errText)
    {
        std::string line;
        while (readFrom(m_err, m_errBuf, line, 10000))
            errText += line + "\n";
        errText += m_errBuf;
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
        for (int* fd : {&m_in, &m_out, &m_err})
            if (*fd >= 0) {
                close(*fd);
                *fd = -1;
            }
    }

private:
    static bool readFrom(int fd, std::string& buf, std::string& line, int timeoutMs)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            size_t nl = buf.find('\n');
            if (nl != std::string::npos) {
                line = buf.substr(0, nl);
                buf.erase(0, nl + 1);
                return true;
            }
            int left =
                (int)std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0)
                return false;
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, left) <= 0)
                return false;
            char tmp[4096];
            ssize_t n = read(fd, tmp, sizeof tmp);
            if (n <= 0)
                return false;
            buf.append(tmp, (size_t)n);
        }
    }

    pid_t m_pid = -1;
    int m_in = -1, m_out = -1, m_err = -1;
    int m_port = 0;
    std::string m_outBuf, m_errBuf;
};

// A message as framed from the stream: its header text and its body.
struct Frame {
    std::string head; // start line and header lines, up to and with the blank line
    std::string body;
    std::string bytes() const { return head + body; }
    std::string startLine() const { return head.substr(0, head.find("\r\n")); }
};

class Client {
public:
    ~Client() { closeSocket(); }

    // host: an IPv4 address in host order (127.0.0.1 by default).
    bool connectTo(int port, uint32_t host = INADDR_LOOPBACK)
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        if (m_fd < 0)
            return false;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons((uint16_t)port);
        a.sin_addr.s_addr = htonl(host);
        return connect(m_fd, (sockaddr*)&a, sizeof a) == 0;
    }

    int localPort() const
    {
        sockaddr_in a{};
        socklen_t n = sizeof a;
        getsockname(m_fd, (sockaddr*)&a, &n);
        return ntohs(a.sin_port);
    }

    bool sendBytes(const std::string& b) { return ::send(m_fd, b.data(), b.size(), MSG_NOSIGNAL) == (ssize_t)b.size(); }

    // Raw bytes as they come, up to want bytes or timeoutMs.
    std::string readRaw(size_t want, int timeoutMs = 5000)
    {
        while (m_buf.size() < want && fill(timeoutMs)) {
        }
        std::string out = m_buf.substr(0, want);
        m_buf.erase(0, out.size());
        return out;
    }

    // The next whole message, framed by "Content-Length".
    bool next(Frame& f, int timeoutMs = 5000)
    {
        for (;;) {
            size_t end = m_buf.find("\r\n\r\n");
            if (end != std::string::npos) {
                std::string head = m_buf.substr(0, end + 4);
                size_t cl = head.find("Content-Length: ");
                size_t len = cl == std::string::npos ? 0 : std::strtoul(head.c_str() + cl + 16, nullptr, 10);
                if (m_buf.size() >= end + 4 + len) {
                    f.head = head;
                    f.body = m_buf.substr(end + 4, len);
                    m_buf.erase(0, end + 4 + len);
                    return true;
                }
            }
            if (!fill(timeoutMs))
                return false;
        }
    }

    // True when the peer closed the connection within timeoutMs.
    bool closedByPeer(int timeoutMs = 5000)
    {
        for (;;) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0)
                return false;
            char tmp[4096];
            ssize_t n = recv(m_fd, tmp, sizeof tmp, 0);
            if (n <= 0)
                return true;
            m_buf.append(tmp, (size_t)n);
        }
    }

    void closeSocket()
    {
        if (m_fd >= 0) {
            close(m_fd);
            m_fd = -1;
        }
    }

private:
    bool fill(int timeoutMs)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0)
            return false;
        char tmp[65536];
        ssize_t n = recv(m_fd, tmp, sizeof tmp, 0);
        if (n <= 0)
            return false;
        m_buf.append(tmp, (size_t)n);
        return true;
    }

    int m_fd = -1;
    std::string m_buf;
};

// A request as the client unit writes it: start line, Content-Length,
// Content-Type of a key=value body, the CFL_Asynch line, blank line, body.
inline std::string request(const char* op, int port, unsigned sequence, const std::string& body, unsigned session = 0)
{
    return std::string("POST http://127.0.0.1:") + std::to_string(port) + "/" + op + " HTTP/1.1\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\n" + "Content-Type: application/octet-stream\r\n" +
           "CFL_Asynch:operation=" + op + "&session=" + std::to_string(session) +
           "&sequence=" + std::to_string(sequence) + "&unit=OP_CLIENT&id=0\r\n\r\n" + body;
}

inline std::string plainLogin(const std::string& user, const std::string& password)
{
    return "id=0&username=" + user + "&password=" + password +
           "&_role=0&_macAddr=02:00:00:00:00:01&auth=0&realm=tolva&nonce=&response=&loginType=0";
}

inline std::string digestLogin(const std::string& user, const std::string& realm, const std::string& nonce,
                               const std::string& response)
{
    return "id=0&username=" + user + "&password=&_role=0&_macAddr=02:00:00:00:00:01&auth=1&realm=" + realm +
           "&nonce=" + nonce + "&response=" + response + "&loginType=0";
}

// Text of the first element name under the answer's body, naive and enough
// for the flat answers here.
inline std::string element(const std::string& xml, const std::string& name)
{
    std::string open = "<" + name + ">";
    size_t a = xml.find(open);
    if (a == std::string::npos)
        return std::string();
    a += open.size();
    size_t b = xml.find("</" + name + ">", a);
    return b == std::string::npos ? std::string() : xml.substr(a, b - a);
}

} // namespace simtest
