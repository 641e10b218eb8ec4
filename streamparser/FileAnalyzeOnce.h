#pragma once
// One whole analysis of a file on behalf of the caller: detection, the index
// pass and a read-back of every indexed frame, waiting for the pass to end.
// For tools and fuzzing.
#include <cstddef>
#include <cstdint>

// The pass result (0 or the parser's code), or Open's code when the file was
// not opened or recognised. entries (may be null) receives the index size.
int AnalyzeFileOnce(const char* path, int* entries);
// The same over bytes in memory, written to a temporary file first; 11 when no
// temporary file could be written.
int AnalyzeBufferOnce(const uint8_t* data, size_t size, int* entries);
