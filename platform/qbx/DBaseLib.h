#pragma once
// Start-up and shut-down of the base library.

namespace qbx {

class DBaseLib {
public:
    // Start the library; logName names the print log file ("tolvac3_log" ->
    // tolvac3_log.log in the module directory); null keeps the current name.
    // Calls nest: each Init needs one Uninit. Returns 0.
    static int Init(const char* logName = nullptr);
    // Undo one Init; the last one flushes the print log. Extra calls do nothing.
    static void Uninit();
    // Number of Init calls not yet undone.
    static int InitCount();
};

} // namespace qbx
