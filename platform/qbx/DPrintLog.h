#pragma once
// Print log of the base library: a rotating file under the module directory,
// optionally mirrored to standard error.
#include <atomic>
#include <cstdarg>

namespace qbx {

enum LogLevel { LOG_TRACE = 2, LOG_INFO = 4, LOG_ERROR = 6 };

class DPrintLog {
public:
    static DPrintLog* instance();

    // Directory of the log files (default: the module directory, else the
    // current directory) and the file base name ("tolva" -> tolva.log).
    void SetLogDir(const char* dir, const char* baseName = "tolva");
    // Change only the file base name (no '/'); the directory stays.
    void SetLogName(const char* baseName);
    // Directory of the log files.
    const char* LogDir() const;
    // Messages below this level are dropped. The default is LOG_INFO, or the
    // level TOLVA_LOG_LEVEL names ("trace", "info", "error" or 2, 4, 6): trace
    // lines, such as one per media packet, are written only when switched on.
    void SetLevel(int level);
    // The level of a TOLVA_LOG_LEVEL value; LOG_INFO for null or unknown.
    static int LevelOfName(const char* name);
    bool IsEnabled(int level) const { return level >= m_level.load(std::memory_order_relaxed); }
    // Mirror every line to standard error (default off; TOLVA_LOG_STDERR=1 turns it on).
    void SetStderr(bool on);
    // Size at which the file rotates (default 10 MiB), and how many old files are kept.
    void SetRotation(long maxBytes, int keepFiles);

    void Log(const char* file, int line, const char* func, const char* module, int level, const char* fmt, ...)
        __attribute__((format(printf, 7, 8)));
    void LogV(const char* file, int line, const char* func, const char* module, int level, const char* fmt, va_list ap);

    // Path of the current log file (for the crash report and for tests).
    const char* LogPath() const;

private:
    DPrintLog();
    ~DPrintLog();
    DPrintLog(const DPrintLog&) = delete;
    DPrintLog& operator=(const DPrintLog&) = delete;
    struct Impl;
    Impl* d;
    std::atomic<int> m_level{LOG_INFO};
};

} // namespace qbx

// The arguments are not evaluated when the level is filtered out.
#define QBX_LOG(level, module, ...)                                                                                    \
    (::qbx::DPrintLog::instance()->IsEnabled(level)                                                                    \
         ? ::qbx::DPrintLog::instance()->Log(__FILE__, __LINE__, __PRETTY_FUNCTION__, (module), (level), __VA_ARGS__)  \
         : (void)0)
#define QBX_TRACE(module, ...) QBX_LOG(::qbx::LOG_TRACE, module, __VA_ARGS__)
#define QBX_INFO(module, ...) QBX_LOG(::qbx::LOG_INFO, module, __VA_ARGS__)
#define QBX_ERROR(module, ...) QBX_LOG(::qbx::LOG_ERROR, module, __VA_ARGS__)
