// Remote-storage adapter for tests: serves the local file system, with the
// path part of a URL taken from the root "/". Reads come in small parts and
// every third call answers 0 (no data yet), as a slow remote store would; the
// end of a file answers -2, a lost file -1.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <unistd.h>

#include "streamparser/QfsFile.h"

namespace {
std::mutex g_mutex;
std::map<int64_t, int> g_files;
int64_t g_nextFile = 100;
std::string g_login;
int g_calls = 0;
const int64_t kSession = 7;
} // namespace

extern "C" {

__attribute__((visibility("default"))) int64_t qfsCreate(const QfsSessionParams* p)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_login = std::string(p->user) + "|" + p->password + "|" + p->host + "|" + std::to_string(p->port);
    return kSession;
}
__attribute__((visibility("default"))) int qfsClose(int64_t)
{
    return 0;
}
__attribute__((visibility("default"))) int isQfsHandleValid(int64_t s)
{
    return s == kSession;
}
__attribute__((visibility("default"))) int isQfsFileHandleValid(int64_t f)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_files.count(f) ? 1 : 0;
}
__attribute__((visibility("default"))) int64_t qfsOpenFile(int64_t s, const char* path, int)
{
    if (s != kSession)
        return 0;
    const int fd = ::open(("/" + std::string(path)).c_str(), O_RDONLY);
    if (fd < 0)
        return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_files[g_nextFile] = fd;
    return g_nextFile++;
}
__attribute__((visibility("default"))) int qfsCloseFile(int64_t f)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_files.find(f);
    if (it != g_files.end()) {
        ::close(it->second);
        g_files.erase(it);
    }
    return 0;
}
__attribute__((visibility("default"))) int qfsRead(int64_t f, void* buffer, int count)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_files.find(f);
    if (it == g_files.end())
        return -1;
    if (++g_calls % 3 == 0)
        return 0;
    const ssize_t n = ::read(it->second, buffer, static_cast<size_t>(count > 65536 ? 65536 : count));
    return n <= 0 ? -2 : static_cast<int>(n);
}
__attribute__((visibility("default"))) int qfsSeek(int64_t f, int64_t offset, int origin)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_files.find(f);
    if (it == g_files.end())
        return 0;
    const int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END;
    return ::lseek(it->second, offset, whence) < 0 ? 0 : 1;
}
__attribute__((visibility("default"))) int64_t qfsTell(int64_t f)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_files.find(f);
    return it == g_files.end() ? -1 : ::lseek(it->second, 0, SEEK_CUR);
}
// For the test: what the session was created with.
__attribute__((visibility("default"))) const char* fakeQfsLogin()
{
    return g_login.c_str();
}

} // extern "C"
