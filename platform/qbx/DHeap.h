#pragma once
// Process-wide heap settings of the console's programs.

namespace qbx {

// Caps the C library's per-thread heap pools at count (two by default): with
// one pool per stream thread, memory freed by closed streams stays spread over
// pools that the next streams do not reuse, and a long-running console grows.
void LimitHeapArenas(int count = 2);

// Blocks of at least bytes (4 MB by default) get mappings of their own,
// handed back to the system when freed. Otherwise the C library raises that
// threshold after the first large block is freed, and the next whole
// organisation texts, read once and freed, stay in the pools.
void MapLargeBlocks(int bytes = 4 << 20);

} // namespace qbx
