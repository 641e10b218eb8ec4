#pragma once
// MD5 digest (RFC 1321).
#include <cstddef>
#include <string>

namespace qbx {

class DMD5 {
public:
    DMD5();
    ~DMD5();
    DMD5(const DMD5&) = delete;
    DMD5& operator=(const DMD5&) = delete;

    // Start over.
    void Init();
    void Update(const void* data, size_t len);
    // The 16-byte digest; the object starts over afterwards.
    void Final(unsigned char digest[16]);

    // Digest of data as 32 lower-case hexadecimal digits into out (at least
    // 33 bytes, terminated); 0, or -1 for bad arguments.
    static int HexDigest(const void* data, size_t len, char* out, size_t outSize);
    static std::string HexDigest(const std::string& text);

private:
    struct Impl;
    Impl* d;
};

} // namespace qbx
