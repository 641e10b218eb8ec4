#pragma once
// The transport's own line logger. Nothing switches an output on, so lines
// pass the level test and go nowhere unless a test or a tool turns the
// console on.
#include <cstdarg>

class TransportLog {
public:
    static TransportLog& Instance();
    int SetConsoleOutput(bool on);
    int SetLevel(int threshold);
    // Formats "[MMDD hh:mm:ss.mmm][file:line] TID n LEVEL" and the message.
    int Write(const char* file, int line, int level, const char* format, ...) __attribute__((format(printf, 5, 6)));

private:
    bool m_console = false;
    int m_threshold = 2;
};

#define TRANSPORT_LOG(level, ...) TransportLog::Instance().Write(__FILE__, __LINE__, level, __VA_ARGS__)
