#include "qbx/DPrintLog.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

namespace qbx {

namespace {

// Directory of the binary that contains this library, or "." when unknown.
std::string moduleDirectory()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&moduleDirectory), &info) && info.dli_fname) {
        std::string path = info.dli_fname;
        size_t slash = path.rfind('/');
        if (slash != std::string::npos)
            return slash == 0 ? "/" : path.substr(0, slash);
    }
    return ".";
}

const char* levelName(int level, char* buf, size_t size)
{
    switch (level) {
    case LOG_TRACE: return "TRACE";
    case LOG_INFO: return "INFO";
    case LOG_ERROR: return "ERROR";
    default: snprintf(buf, size, "L%d", level); return buf;
    }
}

const char* baseName(const char* file)
{
    if (!file)
        return "?";
    const char* slash = strrchr(file, '/');
    return slash ? slash + 1 : file;
}

// "void ns::Cls::fn(int) const" -> "ns::Cls::fn"
std::string shortFunction(const char* func)
{
    if (!func)
        return "?";
    const char* paren = strchr(func, '(');
    const char* end = paren ? paren : func + strlen(func);
    const char* start = func;
    int depth = 0;
    for (const char* p = func; p < end; ++p) {
        if (*p == '<')
            ++depth;
        else if (*p == '>')
            --depth;
        else if (*p == ' ' && depth == 0)
            start = p + 1;
    }
    return std::string(start, end);
}

} // namespace

struct DPrintLog::Impl {
    std::mutex mutex;
    std::atomic<bool> toStderr{false};
    std::string dir;
    std::string base = "tolva";
    std::string path;
    FILE* file = nullptr;
    bool openFailed = false;
    long size = 0;
    long maxBytes = 10L * 1024 * 1024;
    int keepFiles = 5;

    void updatePath() { path = dir + "/" + base + ".log"; }

    void closeFile()
    {
        if (file)
            fclose(file);
        file = nullptr;
        size = 0;
    }

    bool openFile()
    {
        if (file)
            return true;
        if (openFailed)
            return false;
        file = fopen(path.c_str(), "a");
        if (!file) {
            openFailed = true;
            fprintf(stderr, "qbx: cannot open log file %s: %s\n", path.c_str(), strerror(errno));
            return false;
        }
        fseek(file, 0, SEEK_END);
        size = ftell(file);
        return true;
    }

    void rotate()
    {
        closeFile();
        for (int i = keepFiles - 1; i >= 1; --i) {
            std::string from = path + "." + std::to_string(i);
            std::string to = path + "." + std::to_string(i + 1);
            rename(from.c_str(), to.c_str());
        }
        if (keepFiles > 0)
            rename(path.c_str(), (path + ".1").c_str());
        else
            unlink(path.c_str());
        openFile();
    }

    void write(const char* line, size_t len)
    {
        if (toStderr.load(std::memory_order_relaxed))
            fwrite(line, 1, len, stderr);
        if (!openFile())
            return;
        if (maxBytes > 0 && size > 0 && size + static_cast<long>(len) > maxBytes) {
            rotate();
            if (!file)
                return;
        }
        fwrite(line, 1, len, file);
        fflush(file);
        size += static_cast<long>(len);
    }
};

DPrintLog* DPrintLog::instance()
{
    // Never destroyed: threads may still log while the process exits.
    static DPrintLog* log = new DPrintLog();
    return log;
}

DPrintLog::DPrintLog() : d(new Impl)
{
    d->dir = moduleDirectory();
    d->updatePath();
    const char* env = getenv("TOLVA_LOG_STDERR");
    if (env && strcmp(env, "1") == 0)
        d->toStderr = true;
    m_level.store(LevelOfName(getenv("TOLVA_LOG_LEVEL")), std::memory_order_relaxed);
}

int DPrintLog::LevelOfName(const char* name)
{
    if (!name)
        return LOG_INFO;
    if (strcmp(name, "trace") == 0 || strcmp(name, "2") == 0)
        return LOG_TRACE;
    if (strcmp(name, "error") == 0 || strcmp(name, "6") == 0)
        return LOG_ERROR;
    return LOG_INFO;
}

DPrintLog::~DPrintLog()
{
    d->closeFile();
    delete d;
}

void DPrintLog::SetLogDir(const char* dir, const char* baseName)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->closeFile();
    d->openFailed = false;
    d->dir = (dir && *dir) ? dir : moduleDirectory();
    if (baseName && *baseName && !strchr(baseName, '/'))
        d->base = baseName;
    d->updatePath();
}

void DPrintLog::SetLogName(const char* baseName)
{
    if (!baseName || !*baseName || strchr(baseName, '/'))
        return;
    std::lock_guard<std::mutex> lock(d->mutex);
    d->closeFile();
    d->openFailed = false;
    d->base = baseName;
    d->updatePath();
}

const char* DPrintLog::LogDir() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->dir.c_str();
}

void DPrintLog::SetLevel(int level)
{
    m_level.store(level, std::memory_order_relaxed);
}

void DPrintLog::SetStderr(bool on)
{
    d->toStderr = on;
}

void DPrintLog::SetRotation(long maxBytes, int keepFiles)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->maxBytes = maxBytes > 0 ? maxBytes : 0;
    d->keepFiles = keepFiles > 0 ? keepFiles : 0;
}

void DPrintLog::Log(const char* file, int line, const char* func, const char* module, int level, const char* fmt, ...)
{
    if (!IsEnabled(level))
        return;
    va_list ap;
    va_start(ap, fmt);
    LogV(file, line, func, module, level, fmt, ap);
    va_end(ap);
}

void DPrintLog::LogV(const char* file, int line, const char* func, const char* module, int level, const char* fmt,
                     va_list ap)
{
    if (!IsEnabled(level))
        return;

    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm tmv;
    localtime_r(&tv.tv_sec, &tmv);
    char lvbuf[16];
    std::string fn = shortFunction(func);

    char head[512];
    int hn =
        snprintf(head, sizeof head, "%04d-%02d-%02d %02d:%02d:%02d.%03d %s [%s] %s:%d %s: ", tmv.tm_year + 1900,
                 tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec, static_cast<int>(tv.tv_usec / 1000),
                 levelName(level, lvbuf, sizeof lvbuf), module ? module : "", baseName(file), line, fn.c_str());
    if (hn < 0)
        return;
    size_t headLen = static_cast<size_t>(hn) < sizeof head ? static_cast<size_t>(hn) : sizeof head - 1;

    char stackBuf[2048];
    std::vector<char> heapBuf;
    char* body = stackBuf;
    int bn = 0;
    if (fmt) {
        va_list copy;
        va_copy(copy, ap);
        bn = vsnprintf(stackBuf, sizeof stackBuf, fmt, copy);
        va_end(copy);
        if (bn < 0) {
            bn = snprintf(stackBuf, sizeof stackBuf, "(bad log format)");
        } else if (static_cast<size_t>(bn) >= sizeof stackBuf) {
            heapBuf.resize(static_cast<size_t>(bn) + 1);
            vsnprintf(heapBuf.data(), heapBuf.size(), fmt, ap);
            body = heapBuf.data();
        }
    } else {
        stackBuf[0] = '\0';
    }
    size_t bodyLen = static_cast<size_t>(bn);
    while (bodyLen > 0 && (body[bodyLen - 1] == '\n' || body[bodyLen - 1] == '\r'))
        --bodyLen;

    std::string lineText;
    lineText.reserve(headLen + bodyLen + 1);
    lineText.append(head, headLen);
    lineText.append(body, bodyLen);
    lineText.push_back('\n');

    std::lock_guard<std::mutex> lock(d->mutex);
    d->write(lineText.data(), lineText.size());
}

const char* DPrintLog::LogPath() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->path.c_str();
}

} // namespace qbx
