#include "sdk/Module/CFTPCurlOpt.h"
#include <curl/curl.h>
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <sys/select.h>
#include <unistd.h>

namespace {

// The size of a SIZE answer: libcurl writes it as a "Content-Length" line right
// after the server's "213" reply; a line of the server's own that only looks
// like one (in a greeting, say) is no size.
struct SizeLines {
    int64_t* size;
    bool afterSizeReply;
};

size_t HeaderLine(char* data, size_t size, size_t n, void* user)
{
    size_t len = size * n;
    std::string line(data, len);
    SizeLines* lines = static_cast<SizeLines*>(user);
    long long value = 0;
    if (lines->afterSizeReply && sscanf(line.c_str(), "Content-Length: %lld\n", &value) == 1)
        *lines->size = value;
    lines->afterSizeReply = line.compare(0, 4, "213 ") == 0;
    return len;
}

size_t WriteFlush(char* data, size_t size, size_t n, void* user)
{
    FILE* f = static_cast<FILE*>(user);
    size_t written = fwrite(data, size, n, f);
    fflush(f);
    return written * size;
}

// The receiving end of a download into memory.
struct MemorySink {
    char* buffer;
    size_t size;
    size_t used;
};

size_t WriteMemory(char* data, size_t size, size_t n, void* user)
{
    MemorySink* sink = static_cast<MemorySink*>(user);
    size_t len = size * n;
    if (len > sink->size - sink->used)
        return 0; // the file does not fit: the transfer fails
    memcpy(sink->buffer + sink->used, data, len);
    sink->used += len;
    return len;
}

// The sending end of an upload from memory.
struct MemorySource {
    const char* buffer;
    size_t size;
    size_t sent;
};

size_t ReadMemory(char* data, size_t size, size_t n, void* user)
{
    MemorySource* source = static_cast<MemorySource*>(user);
    size_t len = std::min(size * n, source->size - source->sent);
    if (len > 0)
        memcpy(data, source->buffer + source->sent, len);
    source->sent += len;
    return len;
}

// How long a transfer waits for its sockets (ms). Each wait is short: libcurl
// does not wake for a passive data connection whose connect ends after its
// first look, and would sit out a second. It then waits on no socket at all,
// and is looked at again after a millisecond. Nor does it wake for a reply it
// has already read along with the one before (a server that sends two at
// once): after a wait that ended on a socket it is looked at again at once,
// then after waits of 1 ms doubling while nothing comes. idle counts the
// waits since one ended on a socket.
int WaitMs(CURLM* multi, int idle)
{
    fd_set read, write, error;
    FD_ZERO(&read);
    FD_ZERO(&write);
    FD_ZERO(&error);
    int most = -1;
    if (curl_multi_fdset(multi, &read, &write, &error, &most) == CURLM_OK && most < 0)
        return 1;
    return idle == 0 ? 0 : std::min(1 << std::min(idle - 1, 5), 20);
}

// CR, LF and NUL have no place in an address handed to the server.
bool CleanUrl(const char* url)
{
    return url && !strpbrk(url, "\r\n");
}

} // namespace

CFTPCurlOpt::CFTPCurlOpt() : m_curl(curl_easy_init()), m_multi(curl_multi_init()) {}

CFTPCurlOpt::~CFTPCurlOpt()
{
    if (m_commands)
        curl_slist_free_all(m_commands);
    if (m_curl)
        curl_easy_cleanup(m_curl);
    if (m_multi)
        curl_multi_cleanup(m_multi);
}

int CFTPCurlOpt::Setup(const char* url, const std::string& user, const std::string& password)
{
    if (!m_curl)
        return -1;
    curl_easy_reset(m_curl);
    if (m_commands) {
        curl_slist_free_all(m_commands);
        m_commands = nullptr;
    }
    if (SetUrl(url) != 0 || SetUserPassword(user, password) != 0)
        return -1;
    return 0;
}

int CFTPCurlOpt::SetUrl(const char* url)
{
    if (!m_curl || !CleanUrl(url))
        return -1;
    std::string cut = std::string(url).substr(0, 1023);
    if (curl_easy_setopt(m_curl, CURLOPT_URL, cut.c_str()) != CURLE_OK)
        return -1;
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    if (m_stallLimit > 0) {
        curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, m_stallLimit);
        curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, m_stallLimit);
    }
    return 0;
}

int CFTPCurlOpt::SetUserPassword(const std::string& user, const std::string& password)
{
    m_user = user;
    m_password = password;
    if (!m_curl)
        return -1;
    std::string both = (user + ":" + password).substr(0, 1023);
    return curl_easy_setopt(m_curl, CURLOPT_USERPWD, both.c_str()) == CURLE_OK ? 0 : -1;
}

int CFTPCurlOpt::Transfer()
{
    if (!m_multi || curl_multi_add_handle(m_multi, m_curl) != CURLM_OK)
        return CURLE_FAILED_INIT;
    int running = 1;
    int idle = 0;
    CURLMcode mc = CURLM_OK;
    while (mc == CURLM_OK) {
        mc = curl_multi_perform(m_multi, &running);
        if (mc != CURLM_OK || running == 0)
            break;
        const int wait = WaitMs(m_multi, idle);
        int ready = 0;
        mc = curl_multi_poll(m_multi, nullptr, 0, wait, &ready);
        idle = ready > 0 ? 0 : std::min(idle + 1, 6);
    }
    CURLcode rc = mc == CURLM_OK ? CURLE_OK : CURLE_FAILED_INIT;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_curl)
            rc = message->data.result;
    curl_multi_remove_handle(m_multi, m_curl);
    return rc;
}

int CFTPCurlOpt::Perform()
{
    const int rc = Transfer();
    if (rc != CURLE_OK) {
        fprintf(stderr, "call [curl_easy_perform] return %d\n", int(rc));
        return -1;
    }
    return 0;
}

int CFTPCurlOpt::RemoteSize(long timeLimit, int64_t& size)
{
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(m_curl, CURLOPT_HEADER, 1L);
    SizeLines lines{&size, false};
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, &HeaderLine);
    curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, &lines);
    curl_easy_setopt(m_curl, CURLOPT_TIMEOUT, timeLimit);
    const int rc = Transfer() == CURLE_OK ? 0 : -1;
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, nullptr);
    return rc;
}

int CFTPCurlOpt::Upload(const char* localPath, const char* url, bool resume, long timeLimit)
{
    FILE* f = localPath ? fopen(localPath, "rb") : nullptr;
    if (!f)
        return kLocalFile;
    fseeko(f, 0, SEEK_END);
    int64_t localSize = ftello(f);
    fseeko(f, 0, SEEK_SET);
    std::string target = url ? url : "";
    auto done = [&](int rc) {
        fclose(f);
        return rc;
    };
    if (url && Setup(url, m_user, m_password) != 0)
        return done(kSetupFailed);
    int64_t remote = 0;
    if (resume) {
        bool known = RemoteSize(timeLimit, remote) == 0;
        if (Setup(target.c_str(), m_user, m_password) != 0)
            return done(kSetupFailed);
        if (known && remote != 0) {
            if (remote >= localSize)
                return done(0);
            fseeko(f, remote, SEEK_SET);
            curl_easy_setopt(m_curl, CURLOPT_APPEND, 1L);
        } else {
            remote = 0;
        }
    }
    curl_easy_setopt(m_curl, CURLOPT_FTP_CREATE_MISSING_DIRS, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, &fread);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, f);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(localSize - remote));
    curl_easy_setopt(m_curl, CURLOPT_TIMEOUT, timeLimit);
    bool sent = Perform() == 0;
    int64_t after = 0;
    if (Setup(target.c_str(), m_user, m_password) == 0 && RemoteSize(timeLimit, after) == 0)
        return done(after == localSize ? 0 : kTransfer);
    return done(sent ? 0 : kSetupFailed);
}

int CFTPCurlOpt::Download(const char* localPath, const char* url)
{
    if (url && Setup(url, m_user, m_password) != 0)
        return kSetupFailed;
    FILE* f = localPath ? fopen(localPath, "wb") : nullptr;
    if (!f)
        return kLocalFile;
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &WriteFlush);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, f);
    int rc = Perform();
    fclose(f);
    return rc == 0 ? 0 : kTransfer;
}

bool CFTPCurlOpt::SplitUrl(const std::string& url, std::string& host, std::string& path)
{
    const std::string scheme = "ftp://";
    if (url.compare(0, scheme.size(), scheme) != 0)
        return false;
    size_t slash = url.find('/', scheme.size());
    if (slash == std::string::npos)
        return false;
    host = url.substr(scheme.size(), slash - scheme.size());
    path = url.substr(slash + 1);
    return true;
}

int CFTPCurlOpt::Delete(const char* url)
{
    if (!url)
        return 0;
    std::string host, path;
    if (!SplitUrl(url, host, path) || Setup(("ftp://" + host + "/").c_str(), m_user, m_password) != 0)
        return kSetupFailed;
    char name[64];
    snprintf(name, sizeof name, "ftp-responses%ld", long(gettid()));
    FILE* f = fopen(name, "wb");
    if (!f)
        return kLocalFile;
    m_commands = curl_slist_append(nullptr, ("DELE " + path).c_str());
    curl_easy_setopt(m_curl, CURLOPT_POSTQUOTE, m_commands);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, f);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &WriteFlush);
    int rc = Perform();
    fclose(f);
    unlink(name);
    return rc == 0 ? 0 : kTransfer;
}

int CFTPCurlOpt::DownloadToMemory(char* buffer, size_t size, size_t& received, const char* url)
{
    if (!buffer || size == 0 || !m_curl)
        return -1;
    if (url && Setup(url, m_user, m_password) != 0)
        return -1;
    MemorySink sink{buffer, size, 0};
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &WriteMemory);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &sink);
    if (Perform() != 0)
        return -1;
    received = sink.used;
    return 0;
}

int CFTPCurlOpt::UploadFromMemory(const char* buffer, size_t size, const char* url)
{
    if ((!buffer && size > 0) || !m_curl)
        return -1;
    if (url && Setup(url, m_user, m_password) != 0)
        return -1;
    MemorySource source{buffer, size, 0};
    curl_easy_setopt(m_curl, CURLOPT_FTP_CREATE_MISSING_DIRS, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, &ReadMemory);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, &source);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    return Perform() == 0 ? 0 : -1;
}
