#pragma once
// Keeps the blocks of envelopes and their records for the next messages, by
// size class: a block given back on the delivering thread is taken again on
// the sending thread without the allocator's locks.
#include <cstddef>

namespace Pavo {

class PavoBlockPool {
public:
    static const size_t kGrain = 64;
    static const size_t kClasses = 8; // blocks up to 512 bytes are kept
    // Blocks kept per class at most; more given back are freed.
    static const size_t kKeptPerClass = 1024;

    // Size of the block a request of n bytes gets.
    static size_t BlockSize(size_t n);
    // A block of size bytes (a BlockSize result), or null when out of memory.
    static void* Take(size_t size);
    // Gives back a block taken for size; any thread.
    static void Give(void* block, size_t size);
};

} // namespace Pavo
