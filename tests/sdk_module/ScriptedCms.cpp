#include "ScriptedCms.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>
#include <chrono>
#include <cstring>

namespace cmstest {

namespace {

std::string Md5Hex(const std::string& text)
{
    unsigned char d[16];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), d, &n, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : d) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

std::string Field(const std::string& line, const std::string& key)
{
    size_t p = line.find(key + "=");
    if (p == std::string::npos)
        return std::string();
    p += key.size() + 1;
    size_t e = line.find('&', p);
    return line.substr(p, e == std::string::npos ? std::string::npos : e - p);
}

std::map<std::string, std::string> KeyValues(const std::string& body)
{
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start < body.size()) {
        size_t amp = body.find('&', start);
        std::string pair = body.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        size_t eq = pair.find('=');
        if (eq != std::string::npos)
            out[pair.substr(0, eq)] = pair.substr(eq + 1);
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
    return out;
}

} // namespace

ScriptedCms::ScriptedCms() = default;

ScriptedCms::~ScriptedCms()
{
    Kill();
}

int ScriptedCms::Start(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 64) != 0) {
        close(fd);
        return -1;
    }
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
    m_listen = fd;
    m_acceptThread = std::thread([this, fd] { AcceptLoop(fd); });
    return m_port;
}

void ScriptedCms::Kill()
{
    int fd = m_listen.exchange(-1);
    if (fd >= 0)
        shutdown(fd, SHUT_RDWR);
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    if (fd >= 0)
        close(fd);
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        for (int c : m_fds)
            shutdown(c, SHUT_RDWR);
        threads.swap(m_threads);
    }
    for (auto& t : threads)
        t.join();
}

void ScriptedCms::AcceptLoop(int listenFd)
{
    while (m_listen == listenFd) {
        pollfd p{listenFd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0)
            continue;
        int c = accept(listenFd, nullptr, nullptr);
        if (c < 0)
            continue;
        std::lock_guard<std::mutex> g(m_mutex);
        m_fds.insert(c);
        m_threads.emplace_back([this, c] { Serve(c); });
        ++m_accepted;
    }
}

void ScriptedCms::Serve(int fd)
{
    std::string buf;
    char chunk[65536];
    while (true) {
        ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            break;
        buf.append(chunk, size_t(n));
        while (true) {
            size_t end = buf.find("\r\n\r\n");
            if (end == std::string::npos)
                break;
            Request r;
            r.head = buf.substr(0, end + 2);
            size_t cl = r.head.find("Content-Length: ");
            size_t length = cl == std::string::npos ? 0 : size_t(atol(r.head.c_str() + cl + 16));
            if (buf.size() < end + 4 + length)
                break;
            r.body = buf.substr(end + 4, length);
            buf.erase(0, end + 4 + length);
            size_t asynch = r.head.find("CFL_Asynch:");
            std::string line = asynch == std::string::npos
                                   ? std::string()
                                   : r.head.substr(asynch, r.head.find("\r\n", asynch) - asynch);
            r.operation = Field(line, "operation");
            r.sequence = unsigned(atol(Field(line, "sequence").c_str()));
            r.session = unsigned(atol(Field(line, "session").c_str()));
            r.id = unsigned(atol(Field(line, "id").c_str()));
            r.unit = Field(line, "unit");
            if (r.head.compare(0, 5, "POST ") == 0)
                r.keys = KeyValues(r.body);
            {
                std::lock_guard<std::mutex> g(m_mutex);
                m_seen.push_back(r);
            }
            m_cv.notify_all();
            if (r.head.compare(0, 5, "POST ") == 0 && !silent.count(r.operation))
                Handle(fd, r);
        }
    }
    std::lock_guard<std::mutex> g(m_mutex);
    m_fds.erase(fd);
    close(fd);
}

std::string ScriptedCms::Answer(const Request& r, int status, const std::string& body, const char* type)
{
    std::string s = "HTTP/1.1 " + std::to_string(status) + (status / 100 == 2 ? " OK" : " Error") +
                    "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    if (type && !body.empty())
        s += std::string("Content-Type: ") + type + "\r\n";
    s += "CFL_Asynch:operation=" + r.operation + "&session=77&sequence=" + std::to_string(r.sequence) +
         "&unit=CMS&id=0\r\n\r\n";
    return s + body;
}

std::string ScriptedCms::ZipBase64(const std::string& text)
{
    uLongf size = compressBound(uLong(text.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(text.data()),
             uLong(text.size()));
    packed.resize(size);
    static const char* abc =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-"; // the protocol's alphabet
    std::string out;
    size_t i = 0;
    for (; i + 2 < packed.size(); i += 3) {
        unsigned v = (unsigned char)packed[i] << 16 | (unsigned char)packed[i + 1] << 8 | (unsigned char)packed[i + 2];
        out += abc[v >> 18 & 63];
        out += abc[v >> 12 & 63];
        out += abc[v >> 6 & 63];
        out += abc[v & 63];
    }
    if (i + 1 == packed.size()) {
        unsigned v = (unsigned char)packed[i] << 16;
        out += abc[v >> 18 & 63];
        out += abc[v >> 12 & 63];
        out += "==";
    } else if (i + 2 == packed.size()) {
        unsigned v = (unsigned char)packed[i] << 16 | (unsigned char)packed[i + 1] << 8;
        out += abc[v >> 18 & 63];
        out += abc[v >> 12 & 63];
        out += abc[v >> 6 & 63];
        out += '=';
    }
    return out;
}

void ScriptedCms::Handle(int fd, const Request& r)
{
    auto k = [&](const char* key) {
        auto it = r.keys.find(key);
        return it == r.keys.end() ? std::string() : it->second;
    };
    int status = 200;
    std::string body, type = "text/xml";
    if (script && script(r, status, body, type)) {
        if (status > 0)
            Write(fd, Answer(r, status, body, type.c_str()));
        return;
    }
    if (r.operation == "cuLogin") {
        bool userOk = k("username") == user;
        bool ok;
        if (k("auth") == "1") {
            if (!digest) {
                Write(fd, Answer(r, 424, ""));
                return;
            }
            if (k("response").empty()) {
                Write(fd, Answer(r, 443, "<body><realm>" + realm + "</realm><nonce>" + nonce + "</nonce></body>"));
                return;
            }
            std::string ha1 = Md5Hex(user + ":" + k("realm") + ":" + password);
            ok = userOk && k("realm") == realm && k("nonce") == nonce && k("response") == Md5Hex(ha1 + ":" + nonce);
        } else {
            ok = !digest && userOk && k("password") == password;
        }
        if (!ok) {
            Write(fd, Answer(r, 422, ""));
            return;
        }
        Write(fd,
              Answer(
                  r, 200,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<id>" + std::to_string(userId) +
                      "</id>\n\t<expires>" + std::to_string(expires) + "</expires>\n\t<level>" + std::to_string(level) +
                      "</level>\n\t<_clientVersion>2.1.7</_clientVersion>\n\t<_platFormVersion>5.0</_platFormVersion>"
                      "\n\t<webAddrs>" +
                      webAddrs + "</webAddrs>\n</body>\n"));
        return;
    }
    if (r.operation == "cuHeartbeat" || r.operation == "cuLogout") {
        Write(fd, Answer(r, 200, ""));
        return;
    }
    if (r.operation == "cuGetDevDms") {
        Write(fd, Answer(r, 200, "<body><dmsId>dms-1</dmsId><dmsAddr>127.0.0.1:9000</dmsAddr></body>"));
        return;
    }
    if (r.operation == "cuGetServerList") {
        int type = atoi(k("type").c_str());
        auto it = serverLists.find(type);
        Write(fd, Answer(r, 200, it == serverLists.end() ? std::string() : it->second));
        return;
    }
    if (r.operation == "cuGetDevTreeEx") {
        bool zip = r.body.find("compressType=\"1\"") != std::string::npos;
        Write(fd, Answer(r, 200, zip ? ZipBase64(devTree) : devTree, "text/xml"));
        return;
    }
    if (r.operation == "cuGetOrgTree" || r.operation == "cuGetDevTree") {
        const std::string& doc = r.operation == "cuGetOrgTree" ? orgTree : devTree;
        bool zip = k("compresstype") == "1" && r.operation == "cuGetOrgTree";
        std::string body = !zip ? doc : corruptZip ? std::string("bm90IHpsaWIgZGF0YQ==") : ZipBase64(doc);
        Write(fd, Answer(r, 200, body, zip ? "application/octet-stream" : "text/xml"));
        return;
    }
    Write(fd, Answer(r, 200, ""));
}

void ScriptedCms::Write(int fd, const std::string& bytes)
{
    static std::mutex writeMutex;
    std::lock_guard<std::mutex> g(writeMutex);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

void ScriptedCms::SendRaw(const std::string& bytes)
{
    std::set<int> fds;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        fds = m_fds;
    }
    for (int fd : fds)
        Write(fd, bytes);
}

void ScriptedCms::Notify(const std::string& operation, const std::string& body)
{
    std::string s = "POST http://127.0.0.1:" + std::to_string(m_port) + "/" + operation +
                    " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\nContent-Type: text/xml\r\nCFL_Asynch:operation=" + operation +
                    "&session=77&sequence=" + std::to_string(m_notifySeq++) + "&unit=CMS&id=0\r\n\r\n" + body;
    SendRaw(s);
}

std::vector<Request> ScriptedCms::Seen()
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_seen;
}

int ScriptedCms::Count(const std::string& operation)
{
    std::lock_guard<std::mutex> g(m_mutex);
    int n = 0;
    for (const auto& r : m_seen)
        n += r.operation == operation;
    return n;
}

bool ScriptedCms::WaitFor(const std::string& operation, int count, int timeoutMs)
{
    std::unique_lock<std::mutex> g(m_mutex);
    return m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] {
        int n = 0;
        for (const auto& r : m_seen)
            n += r.operation == operation;
        return n >= count;
    });
}

} // namespace cmstest
