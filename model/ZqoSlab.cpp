#include "model/ZqoSlab.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace Zqo {

namespace {

// Each piece is preceded by the block it was cut from (null: from the heap)
// in the 8 bytes before it; pieces start 16-aligned, as the heap's do.
struct Block {
    // Pieces not yet freed; while the block is its thread's current one, a
    // bias keeps the count above zero and the thread counts its cuts itself.
    std::atomic<uint64_t> live;
    char* next;
    char* end;
};

const size_t kBlockBytes = size_t(64) << 10;
// Larger pieces come from the heap: a block holds many.
const size_t kLargestPiece = kBlockBytes / 16;
const uint64_t kBias = uint64_t(1) << 62;

struct ThreadSlab {
    int scopes = 0;
    Block* current = nullptr;
    uint64_t cut = 0; // pieces cut from current

    // Gives up current: its pieces now keep it alone.
    void Retire()
    {
        if (!current)
            return;
        Block* b = current;
        current = nullptr;
        if (b->live.fetch_sub(kBias - cut, std::memory_order_acq_rel) == kBias - cut)
            free(b);
        cut = 0;
    }
    ~ThreadSlab() { Retire(); }
};

thread_local ThreadSlab t_slab;

size_t Round16(size_t n)
{
    return (n + 15) & ~size_t(15);
}

Block*& Owner(void* p)
{
    return *reinterpret_cast<Block**>(static_cast<char*>(p) - 8);
}

void* HeapPiece(size_t size)
{
    char* base = static_cast<char*>(malloc(size + 16));
    if (!base)
        throw std::bad_alloc();
    void* p = base + 16;
    Owner(p) = nullptr;
    return p;
}

} // namespace

void* SlabAlloc(size_t size)
{
    ThreadSlab& t = t_slab;
    if (!t.scopes || size > kLargestPiece)
        return HeapPiece(size);
    // The owner word and the piece, keeping the next piece's start 16-aligned.
    const size_t step = Round16(size + 8);
    if (!t.current || static_cast<size_t>(t.current->end - t.current->next) < step) {
        t.Retire();
        Block* b = static_cast<Block*>(malloc(kBlockBytes));
        if (!b)
            throw std::bad_alloc();
        new (&b->live) std::atomic<uint64_t>(kBias);
        // The heap's blocks are 16-aligned: the first piece starts 16 bytes
        // past a 16-aligned place, its owner word just before.
        b->next = reinterpret_cast<char*>(b) + Round16(sizeof(Block)) + 8;
        b->end = reinterpret_cast<char*>(b) + kBlockBytes;
        t.current = b;
    }
    Block* b = t.current;
    char* owner = b->next;
    b->next += step;
    ++t.cut;
    void* p = owner + 8;
    Owner(p) = b;
    return p;
}

void SlabFree(void* p)
{
    if (!p)
        return;
    Block* b = Owner(p);
    if (!b) {
        free(static_cast<char*>(p) - 16);
        return;
    }
    if (b->live.fetch_sub(1, std::memory_order_acq_rel) == 1)
        free(b);
}

SlabScope::SlabScope()
{
    ++t_slab.scopes;
}

SlabScope::~SlabScope()
{
    // Outside every scope no block is kept: a store's blocks go with its nodes.
    if (--t_slab.scopes == 0)
        t_slab.Retire();
}

} // namespace Zqo
