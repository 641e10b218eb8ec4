#include "transport/AX_API/TransportLog.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "qbx/DDebuggerOutput.h"

namespace {

const int kLineLimit = 4093;

const char* LevelText(int level)
{
    static const char* const kLevels[] = {"[]", "[DEBUG]", "[INFO]", "[ERR]"};
    return level >= 0 && level < 4 ? kLevels[level] : "";
}

} // namespace

TransportLog& TransportLog::Instance()
{
    static TransportLog log;
    return log;
}

void TransportLog::DefaultClock(struct timeval* now)
{
    gettimeofday(now, nullptr);
}

TransportLog::~TransportLog()
{
    CloseFile();
}

bool MakeDirs(const char* path)
{
    if (!path)
        return false;
    char copy[4096];
    strncpy(copy, path, sizeof copy - 1);
    copy[sizeof copy - 1] = 0;
    for (char* p = copy; *p; ++p) {
        // A leading separator is the root, which exists.
        if ((*p != '/' && *p != '\\') || p == copy)
            continue;
        const char sep = *p;
        *p = 0;
        struct stat st;
        if (stat(copy, &st) != 0 && mkdir(copy, 0755) != 0 && errno != EEXIST)
            return false;
        *p = sep;
    }
    return true;
}

int TransportLog::SetFilePrefix(const char* prefix)
{
    if (!prefix || !*prefix || !MakeDirs(prefix))
        return -1;
    std::lock_guard<std::mutex> g(m_fileLock);
    CloseFile();
    strncpy(m_prefix, prefix, sizeof m_prefix - 1);
    m_prefix[sizeof m_prefix - 1] = 0;
    return 0;
}

int TransportLog::SetConsoleOutput(bool on)
{
    m_console = on;
    return 0;
}

int TransportLog::SetDebuggerOutput(bool on)
{
    m_debugger = on;
    return 0;
}

int TransportLog::SetLevel(int threshold)
{
    m_threshold = threshold;
    return 0;
}

int TransportLog::Reset()
{
    m_console = false;
    m_debugger = false;
    std::lock_guard<std::mutex> g(m_fileLock);
    m_prefix[0] = 0;
    CloseFile();
    return 0;
}

void TransportLog::CloseFile()
{
    if (m_file) {
        fclose(m_file);
        m_file = nullptr;
    }
}

bool TransportLog::OpenDailyFile(int year, int month, int day)
{
    std::lock_guard<std::mutex> g(m_fileLock);
    if (!m_prefix[0])
        return m_file != nullptr;
    if (m_file && year == m_year && month == m_month && day == m_day)
        return true;
    char name[2100];
    snprintf(name, sizeof name, "%s-%04d-%02d-%02d.log", m_prefix, year, month, day);
    FILE* f = fopen(name, "ab");
    CloseFile();
    if (f) {
        m_file = f;
        m_year = year;
        m_month = month;
        m_day = day;
    }
    return m_file != nullptr;
}

int TransportLog::Write(const char* file, int line, int level, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    WriteV(file, line, level, format, ap);
    va_end(ap);
    return 0;
}

int TransportLog::Write(const TransportLogLocation& at, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    WriteV(at.file, at.line, at.level, format, ap);
    va_end(ap);
    return 0;
}

int TransportLog::WriteV(const char* file, int line, int level, const char* format, va_list args)
{
    if (level < m_threshold)
        return 0;
    struct timeval tv;
    m_clock.load()(&tv);
    struct tm tm;
    localtime_r(&tv.tv_sec, &tm);
    if (!OpenDailyFile(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) && !m_console && !m_debugger)
        return 0;
    const char* base = file ? file : "";
    for (const char* p = base; *p; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    char buf[4100];
    int n = snprintf(buf, kLineLimit + 1, "[%02d%02d %02d:%02d:%02d.%03d][%s:%d] TID %d %s", tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(tv.tv_usec / 1000), base, line,
                     static_cast<int>(syscall(SYS_gettid)), LevelText(level));
    if (n < 0)
        return 0;
    if (n > kLineLimit)
        n = kLineLimit;
    int m = vsnprintf(buf + n, static_cast<size_t>(kLineLimit - n + 1), format ? format : "", args);
    if (m > 0)
        n += m > kLineLimit - n ? kLineLimit - n : m;
    buf[n++] = '\r';
    buf[n++] = '\n';
    buf[n] = 0;
    if (m_console)
        fprintf(stderr, "%s", buf);
    if (m_debugger)
        qbx::DebuggerOutput(buf);
    std::lock_guard<std::mutex> g(m_fileLock);
    if (m_file) {
        fwrite(buf, 1, static_cast<size_t>(n), m_file);
        fflush(m_file);
    }
    return 0;
}
