#include "streamparser/QfsFile.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>

#include "streamparser/StreamParser.h"

namespace {
const char kAdapterName[] = "libQfsAdapter.so";
// A read that the adapter keeps answering with 0 gives up after this many tries.
const int kMaxEmptyReads = 200;

std::mutex g_adapterMutex;
QfsAdapterApi g_api;
bool g_bound = false;

std::string ProgramFolder()
{
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    std::string exe = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
    size_t slash = exe.find_last_of("/\\");
    if (slash == std::string::npos)
        return "./";
    return exe.substr(0, slash + 1);
}

template <class F>
bool Bind(void* lib, const char* name, F& out)
{
    out = reinterpret_cast<F>(::dlsym(lib, name));
    return out != nullptr;
}
}  // namespace

bool ParseRemoteFileUrl(const char* text, std::string& host, int& port, std::string& user, std::string& password,
                        std::string& path)
{
    if (!text || std::strncmp(text, "qfs://", 6) != 0)
        return false;
    const std::string s(text);
    const size_t c1 = s.find(':', 5);
    const size_t a = s.rfind('@');
    const size_t c2 = s.rfind(':');
    if (c1 == std::string::npos || a == std::string::npos || c2 == std::string::npos)
        return false;
    const size_t sl = s.find('/', c2);
    if (sl == std::string::npos || !(6 < c1 && c1 + 1 < a && a + 1 < c2 && c2 + 1 < sl))
        return false;
    user = s.substr(6, c1 - 6);
    password = s.substr(c1 + 1, a - c1 - 1);
    host = s.substr(a + 1, c2 - a - 1);
    port = std::atoi(s.substr(c2 + 1, sl - c2 - 1).c_str());
    path = s.substr(sl + 1);
    return true;
}

bool LoadQfsAdapter()
{
    std::lock_guard<std::mutex> lock(g_adapterMutex);
    if (g_bound)
        return true;
    const std::string libPath = ProgramFolder() + kAdapterName;
    void* lib = ::dlopen(libPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return false;
    QfsAdapterApi api;
    const bool all = Bind(lib, "qfsCreate", api.qfsCreate) && Bind(lib, "qfsClose", api.qfsClose) &&
                     Bind(lib, "qfsOpenFile", api.qfsOpenFile) && Bind(lib, "qfsRead", api.qfsRead) &&
                     Bind(lib, "qfsSeek", api.qfsSeek) && Bind(lib, "qfsTell", api.qfsTell) &&
                     Bind(lib, "qfsCloseFile", api.qfsCloseFile) &&
                     Bind(lib, "isQfsHandleValid", api.isQfsHandleValid) &&
                     Bind(lib, "isQfsFileHandleValid", api.isQfsFileHandleValid);
    if (!all)
        return false;  // the library stays loaded; the next call tries again
    g_api = api;
    g_bound = true;
    return true;
}

const QfsAdapterApi* QfsAdapter()
{
    std::lock_guard<std::mutex> lock(g_adapterMutex);
    return g_bound ? &g_api : nullptr;
}

QfsSession& QfsSession::Instance()
{
    static QfsSession* session = new QfsSession;
    return *session;
}

bool QfsSession::EnsureOpen(const std::string& host, int port, const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_created)
        return true;
    if (!LoadQfsAdapter())
        return false;
    QfsSessionParams params;
    std::memset(&params, 0, sizeof(params));
    params.host = host.c_str();
    params.port = port;
    params.user = user.c_str();
    params.password = password.c_str();
    m_handle = QfsAdapter()->qfsCreate(&params);
    m_created = true;
    return true;
}

bool QfsSession::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const QfsAdapterApi* api = QfsAdapter();
    if (api && api->isQfsHandleValid(m_handle))
        api->qfsClose(m_handle);
    return true;
}

bool CQfsFile::FileValid() const
{
    const QfsAdapterApi* api = QfsAdapter();
    return api && api->isQfsFileHandleValid(m_file) == 1;
}

bool CQfsFile::Open(const char* path, int mode)
{
    const QfsAdapterApi* api = QfsAdapter();
    if (!api || !path || mode != 0 || !api->isQfsHandleValid(m_session))
        return false;
    if (FileValid())
        Close();
    m_path = path;
    m_length = -1;
    std::string host, user, password, part;
    int port = 0;
    ParseRemoteFileUrl(path, host, port, user, password, part);
    m_file = api->qfsOpenFile(m_session, part.c_str(), 1);
    return FileValid();
}

bool CQfsFile::Close()
{
    const QfsAdapterApi* api = QfsAdapter();
    if (api && FileValid())
        api->qfsCloseFile(m_file);
    m_file = 0;
    return true;
}

int CQfsFile::Read(void* buffer, int count)
{
    const QfsAdapterApi* api = QfsAdapter();
    if (!api || !buffer || count <= 0 || !FileValid())
        return 0;
    int got = 0;
    int empty = 0;
    while (got < count) {
        int r = api->qfsRead(m_file, static_cast<char*>(buffer) + got, count - got);
        if (r == 0) {
            if (++empty >= kMaxEmptyReads)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (r == -1) {
            Close();
            break;
        }
        if (r < 0 || r > count - got)
            break;
        empty = 0;
        got += r;
    }
    return got;
}

int64_t CQfsFile::GetLength()
{
    if (m_length >= 0)
        return m_length;
    const QfsAdapterApi* api = QfsAdapter();
    if (!api || !FileValid())
        return -1;
    const int64_t here = api->qfsTell(m_file);
    api->qfsSeek(m_file, 0, 2);
    const int64_t length = api->qfsTell(m_file);
    api->qfsSeek(m_file, here, 0);
    m_length = length;
    return length;
}

bool CQfsFile::Seek(int64_t offset, int origin)
{
    const QfsAdapterApi* api = QfsAdapter();
    if (!api || !FileValid())
        return false;
    return api->qfsSeek(m_file, offset, origin) == 1;
}

SP_API int SP_CloseQfsSession()
{
    QfsSession::Instance().Close();
    return 0;
}
