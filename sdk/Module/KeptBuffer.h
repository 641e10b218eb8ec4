// A work buffer kept between answers: it grows for a large answer and goes
// back to its first size after it; the pages an answer wrote are given back
// to the system between answers, so a kept buffer costs memory only while
// it is in use.
#pragma once
#include <cstddef>
#include <memory>

namespace Pavo {

struct KeptBuffer {
    std::unique_ptr<char[]> bytes;
    size_t size = 0;
    // At least n bytes with the first keep bytes kept; false when out of memory.
    bool Reserve(size_t n, size_t keep);
    // Back to n bytes when larger, and its whole pages given back (they read
    // as zero bytes when next touched).
    void Shrink(size_t n);
};

} // namespace Pavo
