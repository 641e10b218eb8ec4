#pragma once
// Byte buffers kept between two threads in recycled blocks of 10240 bytes:
// Store gives an id, Fetch by that id copies the bytes out and frees them.
#include <list>
#include <map>
#include <vector>

#include "qbx/DMutex.h"

namespace Wyn {

class CIvsPicBlockPool {
public:
    static const int kBlockSize = 10240;
    static const int kMaxBlocks = 2560;

    CIvsPicBlockPool() = default;
    ~CIvsPicBlockPool();
    CIvsPicBlockPool(const CIvsPicBlockPool&) = delete;
    CIvsPicBlockPool& operator=(const CIvsPicBlockPool&) = delete;

    // The new id (0 or more), or -1 when the pool is full or data is missing.
    int Store(int length, const unsigned char* data);
    // Copies the buffer of id into destination, frees its blocks and forgets
    // the id; the byte count, or -1 for an unknown id or a buffer longer than
    // capacity (which is freed all the same).
    int Fetch(int id, unsigned char* destination, int capacity);

    int AllocatedBlocks() const;
    int FreeBlocks() const;

private:
    struct Block {
        unsigned char data[kBlockSize];
        int totalLength;
        int used;
    };
    typedef std::list<Block*> Chain;

    Chain* TakeChain();
    Block* TakeBlock();
    void FreeChain(Chain* chain);

    std::map<int, Chain*> m_chains;
    std::list<Block*> m_free;
    std::vector<Block*> m_all;
    std::list<Chain*> m_spareChains;
    int m_nextId = 0;
    mutable qbx::DMutex m_lock;
};

} // namespace Wyn
