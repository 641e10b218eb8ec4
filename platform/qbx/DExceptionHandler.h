#pragma once
// Crash monitor: on a fatal signal it writes a short report next to the print
// log, then lets the signal end the process as it would have.

namespace qbx {

class DExceptionHandler {
public:
    // Install the handlers; the report is "<name>_crash_<pid>.txt" in the log
    // directory. 0, or -1 for a null or bad name. A second call renames.
    static int StartMonitor(const char* name);
    // Path of the report that a crash would write now ("" before StartMonitor).
    static const char* ReportPath();
};

} // namespace qbx
