#pragma once
// Storage of codec and message objects. A message lives from its decode to
// the return of its handler, so each thread keeps the last few blocks it gave
// back and hands them out again to objects of the same size instead of going
// to the heap for every message.
#include <cstddef>

class MessageStorage {
public:
    static const int kKeptBlocks = 4;

    // A block of size bytes, or null when memory runs out.
    static void* allocate(size_t size) noexcept;
    // Gives back a block of allocate(size).
    static void free(void* block, size_t size) noexcept;
    // Gives the blocks the calling thread keeps back to the heap (for threads
    // that see a message only now and then).
    static void releaseKept() noexcept;
};
