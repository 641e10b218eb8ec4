#pragma once
// Process-wide heap settings of the console's programs.

namespace qbx {

// Caps the C library's per-thread heap pools at count (two by default): with
// one pool per stream thread, memory freed by closed streams stays spread over
// pools that the next streams do not reuse, and a long-running console grows.
void LimitHeapArenas(int count = 2);

} // namespace qbx
