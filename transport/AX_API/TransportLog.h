#pragma once
// The transport's own line logger: one line per call, to standard error,
// an attached debugger and/or a daily file "<prefix>-YYYY-MM-DD.log". Nothing in the product
// switches an output on, so lines pass the level test and go nowhere unless
// a test or a tool turns one on.
#include <cstdarg>
#include <cstdio>
#include <atomic>
#include <mutex>

// Where a line comes from: source path, line and level in one record.
struct TransportLogLocation {
    const char* file;
    int line;
    int level;
};

class TransportLog {
public:
    static TransportLog& Instance();

    // Directories of the prefix are made; -1 for an empty prefix or when one
    // cannot be made (the old prefix and file stay). The file opens with the next line.
    int SetFilePrefix(const char* prefix);
    int SetConsoleOutput(bool on);
    // Lines to an attached debugger (dropped while none is attached).
    int SetDebuggerOutput(bool on);
    int SetLevel(int threshold);
    // Outputs off, prefix emptied, file closed.
    int Reset();
    // "[MMDD hh:mm:ss.mmm][file:line] TID n [LEVEL]message" cut to 4093
    // characters, then CR LF. Levels 0 to 3: "[]", "[DEBUG]", "[INFO]", "[ERR]".
    int Write(const char* file, int line, int level, const char* format, ...) __attribute__((format(printf, 5, 6)));
    int Write(const TransportLogLocation& at, const char* format, ...) __attribute__((format(printf, 3, 4)));
    int WriteV(const char* file, int line, int level, const char* format, va_list args);

    // The clock lines are dated by (gettimeofday unless set; null restores it).
    typedef void (*Clock)(struct timeval* now);
    void SetClock(Clock clock) { m_clock = clock ? clock : DefaultClock; }

    ~TransportLog();

private:
    TransportLog() = default;
    // Opens the day's file when the prefix is set and the date changed; whether a file is open.
    bool OpenDailyFile(int year, int month, int day);
    void CloseFile();

    std::atomic<bool> m_console{false};
    std::atomic<bool> m_debugger{false};
    std::atomic<int> m_threshold{2};
    int m_year = 0, m_month = 0, m_day = 0;
    char m_prefix[2048] = {};
    FILE* m_file = nullptr;
    std::mutex m_fileLock;
    static void DefaultClock(struct timeval* now);
    std::atomic<Clock> m_clock{DefaultClock};
};

// Makes every directory of the path up to its last separator; false when one
// cannot be made.
bool MakeDirs(const char* path);

#define TRANSPORT_LOG(level, ...)                                                                                      \
    TransportLog::Instance().Write(TransportLogLocation{__FILE__, __LINE__, level}, __VA_ARGS__)
