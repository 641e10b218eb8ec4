#include "transport/AX_API/TransportLog.h"

#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
const char* levelText(int level)
{
    static const char* const kLevels[] = {"DEBUG ", "INFO ", "WARN ", "ERROR ", "FATAL "};
    return level >= 0 && level < 5 ? kLevels[level] : "";
}
} // namespace

TransportLog& TransportLog::Instance()
{
    static TransportLog log;
    return log;
}

int TransportLog::SetConsoleOutput(bool on)
{
    m_console = on;
    return 0;
}

int TransportLog::SetLevel(int threshold)
{
    m_threshold = threshold;
    return 0;
}

int TransportLog::Write(const char* file, int line, int level, const char* format, ...)
{
    if (level < m_threshold || !m_console)
        return 0;
    const char* base = file;
    for (const char* p = file; *p; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm tm;
    localtime_r(&tv.tv_sec, &tm);
    char buf[4100];
    const int kMax = 4093;
    int n = snprintf(buf, kMax + 1, "[%02d%02d %02d:%02d:%02d.%03d][%s:%d] TID %d %s", tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(tv.tv_usec / 1000), base, line,
                     static_cast<int>(syscall(SYS_gettid)), levelText(level));
    if (n < 0)
        return 0;
    if (n > kMax)
        n = kMax;
    va_list ap;
    va_start(ap, format);
    int m = vsnprintf(buf + n, static_cast<size_t>(kMax - n + 1), format, ap);
    va_end(ap);
    if (m > 0)
        n += m > kMax - n ? kMax - n : m;
    buf[n++] = '\r';
    buf[n++] = '\n';
    buf[n] = 0;
    fputs(buf, stderr);
    return 0;
}
