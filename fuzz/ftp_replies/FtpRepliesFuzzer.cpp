// A scripted FTP server on loopback answers the transfer. The first input
// byte picks the operation (upload with resume, upload, download, deletion),
// the second the local file's size; the rest, split at NUL bytes, are the
// server's replies in turn: the first to the greeting, then one to each
// command, each sent as it stands (multi-line replies included, up to
// kMostEndingLines lines that end a reply); past the script the server
// answers as a plain server would. The last part is also
// what a download's data connection carries. Passive-mode replies are always
// the server's own, so the transfer only ever connects to loopback.
// Oracle: every call answers 0 or a documented error code, within a bounded
// time; a download that answers 0 leaves exactly the bytes the server sent;
// an upload only ever sends the local file's bytes (from where it resumed),
// and answers 0 without sending only when the server claimed a file at least
// as large as the local one.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fuzz/common/ScratchFolder.h"
#include "sdk/Module/CFTPCurlOpt.h"

namespace {

void Fail(const char* what)
{
    fprintf(stderr, "ftp_replies: %s\n", what);
    abort();
}

int ListenLoopback(int* port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 4) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return fd;
}

// A connection to listener fd within ms, -1 when none came or wake was set.
int AcceptWithin(int fd, int wake, int ms)
{
    pollfd p[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
    if (poll(p, 2, ms) <= 0 || (p[1].revents & POLLIN) || !(p[0].revents & POLLIN))
        return -1;
    const int c = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    const int on = 1;
    if (c >= 0)
        setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return c;
}

// Closes the connections waiting on listener fd, so none is left for later.
void DropWaiting(int fd)
{
    for (pollfd p{fd, POLLIN, 0}; poll(&p, 1, 0) > 0;) {
        const int c = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0)
            return;
        close(c);
    }
}

bool SendAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// One line from the client, without its line end; false when it went.
bool ReadLine(int fd, std::string& pending, std::string& line, int ms)
{
    for (;;) {
        const size_t end = pending.find('\n');
        if (end != std::string::npos) {
            line = pending.substr(0, end);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            pending.erase(0, end + 1);
            return true;
        }
        pollfd p{fd, POLLIN, 0};
        char buffer[512];
        if (poll(&p, 1, ms) <= 0)
            return false;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        pending.append(buffer, size_t(n));
    }
}

// A line libcurl ends a reply at: three digits and a space.
bool EndsReply(const char* line, size_t length)
{
    return length >= 4 && isdigit(static_cast<unsigned char>(line[0])) &&
           isdigit(static_cast<unsigned char>(line[1])) && isdigit(static_cast<unsigned char>(line[2])) &&
           line[3] == ' ';
}

// How many lines of reply end one (see EndsReply).
size_t EndingLines(const std::string& reply)
{
    size_t count = 0;
    for (size_t at = 0; at < reply.size();) {
        size_t end = reply.find('\n', at);
        if (end == std::string::npos)
            end = reply.size();
        count += EndsReply(reply.data() + at, end - at);
        at = end + 1;
    }
    return count;
}

// libcurl takes one such line each time it looks at what it has read, and
// looks again only after a wait of its own (20 ms at most) when nothing new
// comes: each line past the first costs the client a wait, and with many the
// server's wait for the next command (kCommandWait) would run out first. A
// reply holds at most this many.
const size_t kMostEndingLines = 3;

// How long the server waits for the client's next command after a reply
// (ms). libcurl ends a reply at its first line of three digits and a space,
// but takes code 000 as no answer and reads on: after a final line of
// another code than 1dd the client sends its next command at once; after
// a reply without such a line it waits for more, so the server, having no
// more, hangs up at once; after one that only holds 1dd lines the client may
// wait or go on, and the server waits a little before it hangs up.
const int kCommandWait = 60;
const int kHangUpWait = 2;

int WaitAfter(const std::string& reply)
{
    bool preliminary = false;
    for (size_t at = 0; at < reply.size();) {
        size_t end = reply.find('\n', at);
        if (end == std::string::npos)
            end = reply.size();
        const char* line = reply.data() + at;
        if (EndsReply(line, end - at) && memcmp(line, "000", 3) != 0) {
            if (line[0] != '1')
                return kCommandWait;
            preliminary = true;
        }
        at = end + 1;
    }
    return preliminary ? kHangUpWait : 0;
}

struct Server {
    std::vector<std::string> script;
    std::string fileBytes;  // what a download's data connection carries
    std::string stored;     // what the last STOR or APPE received
    bool storedAny = false; // a STOR or APPE came
    long long remoteSize = -1;
    long long largestClaim = -1; // the largest size any reply claimed (a size reply, a Content-Length line)
    std::atomic<bool> stop{false};
    // The run's listeners, and what is readable once the input is done.
    int controlListener = -1, dataListener = -1, dataPort = 0, wake = -1;

    void Claims(const std::string& reply)
    {
        for (size_t at = 0; at < reply.size();) {
            size_t end = reply.find('\n', at);
            if (end == std::string::npos)
                end = reply.size();
            const std::string line = reply.substr(at, end - at);
            // A size reply to any command: a reply of two final lines makes libcurl
            // take each later reply as the answer to the command after its own.
            long long n = -1;
            if (sscanf(line.c_str(), "213 %lld", &n) == 1)
                largestClaim = std::max(largestClaim, n);
            if (line.compare(0, 4, "213 ") == 0) {
                // libcurl takes the digits that end the line as the size ("213 words 12112").
                const size_t cut = std::min(line.find('\r'), line.size());
                size_t start = cut;
                while (start > 4 && isdigit(static_cast<unsigned char>(line[start - 1])))
                    --start;
                if (start < cut)
                    largestClaim = std::max(largestClaim, strtoll(line.c_str() + start, nullptr, 10));
            }
            if (sscanf(line.c_str(), "Content-Length: %lld", &n) == 1)
                largestClaim = std::max(largestClaim, n);
            at = end + 1;
        }
    }

    std::string Reply(size_t& next, const std::string& plain)
    {
        if (next < script.size()) {
            std::string r = script[next++];
            if (r.size() < 2 || r.compare(r.size() - 2, 2, "\r\n") != 0)
                r += "\r\n";
            return r;
        }
        return plain;
    }

    void Session(int control)
    {
        size_t next = 0;
        std::string pending, line;
        bool passive = false; // a passive-mode reply went and no transfer took it
        const std::string greeting = Reply(next, "220 ready\r\n");
        Claims(greeting);
        if (!SendAll(control, greeting))
            return;
        int wait = WaitAfter(greeting);
        while (!stop && ReadLine(control, pending, line, wait)) {
            wait = kCommandWait;
            const std::string verb = line.substr(0, line.find(' '));
            const std::string argument = line.size() > verb.size() + 1 ? line.substr(verb.size() + 1) : "";
            std::string plain = "200 ok\r\n";
            if (verb == "EPSV" || verb == "PASV") {
                // Always the server's own data port on loopback; the data
                // connection is the first made after this reply.
                DropWaiting(dataListener);
                passive = true;
                char r[128];
                if (verb == "EPSV")
                    snprintf(r, sizeof r, "229 Entering Extended Passive Mode (|||%d|)\r\n", dataPort);
                else
                    snprintf(r, sizeof r, "227 Entering Passive Mode (127,0,0,1,%d,%d)\r\n", dataPort >> 8,
                             dataPort & 0xFF);
                if (!SendAll(control, r))
                    break;
                continue;
            }
            if (verb == "USER")
                plain = "331 password please\r\n";
            else if (verb == "PASS")
                plain = "230 logged in\r\n";
            else if (verb == "PWD")
                plain = "257 \"/\"\r\n";
            else if (verb == "CWD" || verb == "DELE" || verb == "MKD")
                plain = "250 done\r\n";
            else if (verb == "SIZE")
                plain = remoteSize >= 0 ? "213 " + std::to_string(remoteSize) + "\r\n" : "550 no file\r\n";
            else if (verb == "MDTM")
                plain = "550 no time\r\n";
            else if (verb == "REST")
                plain = "350 restarting\r\n";
            else if (verb == "QUIT")
                plain = "221 bye\r\n";
            const std::string reply = Reply(next, plain);
            Claims(reply);
            if (verb == "RETR" || verb == "STOR" || verb == "APPE" || verb == "LIST" || verb == "NLST") {
                if (!SendAll(control, verb == "RETR" || verb == "LIST" ? "150 sending\r\n" : "150 ready\r\n"))
                    break;
                const int data = passive ? AcceptWithin(dataListener, wake, 200) : -1;
                if (data >= 0) {
                    if (verb == "STOR" || verb == "APPE") {
                        storedAny = true;
                        stored.clear();
                        char buffer[4096];
                        for (;;) {
                            pollfd p{data, POLLIN, 0};
                            if (poll(&p, 1, 200) <= 0)
                                break;
                            const ssize_t n = recv(data, buffer, sizeof buffer, 0);
                            if (n <= 0)
                                break;
                            stored.append(buffer, size_t(n));
                        }
                        remoteSize = (verb == "APPE" && remoteSize > 0 ? remoteSize : 0) + (long long)stored.size();
                    } else if (verb == "RETR") {
                        SendAll(data, fileBytes);
                    }
                    close(data);
                }
                passive = false;
                if (!SendAll(control, data >= 0 ? reply : "425 no data connection\r\n"))
                    break;
                wait = data < 0 ? kCommandWait : WaitAfter(reply);
                continue;
            }
            if (!SendAll(control, reply))
                break;
            wait = WaitAfter(reply);
            if (verb == "QUIT")
                break;
        }
    }

    // Until stop: wake is readable then, which ends the wait at once.
    void Run()
    {
        while (!stop) {
            const int control = AcceptWithin(controlListener, wake, 1000);
            if (control < 0)
                continue;
            Session(control);
            close(control);
        }
        DropWaiting(controlListener);
        DropWaiting(dataListener);
    }
};

// Keeps the calling thread, and the threads it makes from now on, on the CPU
// it runs on: each command and each reply then passes that CPU between the
// client and the server. With the two on different CPUs, each of them woke a
// sleeping CPU, which cost more than the transfer's own work.
void StayOnThisCpu()
{
    cpu_set_t set;
    const int cpu = sched_getcpu();
    if (cpu < 0 || cpu >= CPU_SETSIZE || sched_getaffinity(0, sizeof set, &set) != 0 || !CPU_ISSET(cpu, &set))
        return;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
}

// The thread and the listeners the server of each input runs on, made once
// for the run: a new thread for each input cost more than the transfer, and
// binding a new listener's port too, since the kernel's search for a free
// port passes every closed connection still waiting out its time. Nothing
// is carried from one input to the next: no connection is left waiting on a
// listener once an input is done.
class Peer {
public:
    static Peer& Instance()
    {
        static Peer* peer = new Peer; // never destroyed: its thread runs until the process ends
        return *peer;
    }
    bool Ready() const { return m_control >= 0 && m_data >= 0 && m_wakeRead >= 0; }
    int ControlPort() const { return m_controlPort; }
    // Runs server.Run() on the thread; Finish stops it and waits until it returned.
    void Serve(Server& server)
    {
        server.controlListener = m_control;
        server.dataListener = m_data;
        server.dataPort = m_dataPort;
        server.wake = m_wakeRead;
        std::lock_guard<std::mutex> lock(m_lock);
        m_job = &server;
        m_done = false;
        m_wake.notify_all();
    }
    void Finish(Server& server)
    {
        server.stop = true;
        const char one = 1;
        if (write(m_wakeWrite, &one, 1) != 1)
            Fail("the server cannot be stopped");
        std::unique_lock<std::mutex> lock(m_lock);
        m_wake.wait(lock, [this] { return m_done; });
        char byte;
        if (read(m_wakeRead, &byte, 1) != 1)
            Fail("the server's stop was lost");
    }

private:
    Peer()
    {
        m_control = ListenLoopback(&m_controlPort);
        m_data = ListenLoopback(&m_dataPort);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) == 0) {
            m_wakeRead = ends[0];
            m_wakeWrite = ends[1];
        }
        StayOnThisCpu();
        std::thread(&Peer::Loop, this).detach();
    }
    void Loop()
    {
        for (;;) {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait(lock, [this] { return m_job != nullptr; });
            Server* server = m_job;
            lock.unlock();
            server->Run();
            lock.lock();
            m_job = nullptr;
            m_done = true;
            m_wake.notify_all();
        }
    }

    int m_control = -1, m_controlPort = 0;
    int m_data = -1, m_dataPort = 0;
    int m_wakeRead = -1, m_wakeWrite = -1;
    std::mutex m_lock;
    std::condition_variable m_wake;
    Server* m_job = nullptr;
    bool m_done = true;
};

std::string ReadFile(const std::string& path, bool* exists)
{
    FILE* f = fopen(path.c_str(), "rb");
    *exists = f != nullptr;
    std::string s;
    if (!f)
        return s;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        s.append(buffer, n);
    fclose(f);
    return s;
}

bool Documented(int rc)
{
    return rc == 0 || rc == CFTPCurlOpt::kLocalFile || rc == CFTPCurlOpt::kSetupFailed || rc == CFTPCurlOpt::kTransfer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 16 << 10)
        return 0;
    const int operation = data[0] % 4;
    const size_t localSize = size_t(data[1]) * 37;
    Server server;
    for (size_t at = 2; at <= size;) {
        const void* nul = memchr(data + at, 0, size - at);
        const size_t end = nul ? size_t(static_cast<const uint8_t*>(nul) - data) : size;
        server.script.emplace_back(reinterpret_cast<const char*>(data + at), end - at);
        if (EndingLines(server.script.back()) > kMostEndingLines)
            return 0;
        at = end + 1;
        if (server.script.size() > 64)
            break;
    }
    server.fileBytes = server.script.back();
    if (operation == 0)
        server.remoteSize = static_cast<long long>(localSize / 2);
    Peer& peer = Peer::Instance();
    if (!peer.Ready())
        Fail("no loopback listener");
    const std::string& dir = fuzzkit::ScratchFolder("ftp_replies");
    const std::string local = dir + "/local.bin";
    std::string content(localSize, '\0');
    for (size_t i = 0; i < localSize; ++i)
        content[i] = char('a' + i % 26);
    {
        FILE* f = fopen(local.c_str(), "wb");
        if (!f)
            return 0;
        fwrite(content.data(), 1, content.size(), f);
        fclose(f);
    }
    peer.Serve(server);
    const std::string url = "ftp://127.0.0.1:" + std::to_string(peer.ControlPort()) + "/dir/file.bin";
    const auto started = std::chrono::steady_clock::now();
    int rc = 0;
    {
        CFTPCurlOpt ftp;
        ftp.SetStallLimit(1);
        ftp.SetUserPassword("user", "secret");
        switch (operation) {
        case 0:
        case 1: rc = ftp.Upload(local.c_str(), url.c_str(), operation == 0, 4); break;
        case 2: rc = ftp.Download(local.c_str(), url.c_str()); break;
        default: rc = ftp.Delete(url.c_str()); break;
        }
    }
    peer.Finish(server);
    if (std::chrono::steady_clock::now() - started > std::chrono::seconds(9))
        Fail("a transfer held on");
    if (!Documented(rc))
        Fail("undocumented result");
    if (rc == 0 && operation == 2) {
        bool exists = false;
        if (ReadFile(local, &exists) != server.fileBytes || !exists)
            Fail("a download answered 0 without the server's bytes");
    }
    if (rc == 0 && operation <= 1) {
        if (server.storedAny) {
            const size_t from = content.size() - std::min(content.size(), server.stored.size());
            if (server.stored != content.substr(from))
                Fail("an upload sent bytes that are not the local file's");
        } else if (!content.empty() && server.largestClaim < (long long)content.size()) {
            Fail("an upload answered 0 without sending, nor the server claiming the file");
        }
    }
    unlink(local.c_str());
    return 0;
}
