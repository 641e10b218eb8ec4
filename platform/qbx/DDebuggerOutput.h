#pragma once
// Text for a debugger attached to the process: while the process is traced
// it goes to standard error, where the debugger shows it; otherwise it is
// dropped.

namespace qbx {

// Whether a tracer is attached (TracerPid of /proc/self/status is not 0).
bool DebuggerAttached();
void DebuggerOutput(const char* text);

} // namespace qbx
