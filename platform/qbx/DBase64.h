#pragma once
// Base64 of the standard alphabet with '=' padding.
#include <cstddef>
#include <string>

namespace qbx {

class DBase64 {
public:
    // Bytes needed to encode len bytes, terminator included.
    static size_t EncodedSize(size_t len) { return (len + 2) / 3 * 4 + 1; }
    // Encode into dst (terminated); the text length, or -1 for bad arguments
    // or a too small destination.
    static int Encode(const void* src, size_t len, char* dst, size_t dstSize);
    static std::string Encode(const void* src, size_t len);
    // Decode len characters (CR, LF, blanks and tabs skipped); the byte count,
    // or -1 for bad arguments, a character outside the alphabet, misplaced
    // padding or a too small destination.
    static int Decode(const char* src, size_t len, void* dst, size_t dstSize);
    // Same into a string; false on bad input.
    static bool Decode(const char* src, size_t len, std::string& out);
};

} // namespace qbx
