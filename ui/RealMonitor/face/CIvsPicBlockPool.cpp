#include "ui/RealMonitor/face/CIvsPicBlockPool.h"

#include <cstring>

#include "qbx/DPrintLog.h"

namespace Wyn {

CIvsPicBlockPool::~CIvsPicBlockPool()
{
    for (auto& entry : m_chains)
        delete entry.second;
    for (Chain* chain : m_spareChains)
        delete chain;
    for (Block* block : m_all)
        delete block;
}

int CIvsPicBlockPool::Store(int length, const unsigned char* data)
{
    qbx::DMutexGuard guard(m_lock);
    if (length > 0 && !data)
        return -1;
    const int needed = length > 0 ? length / kBlockSize + (length % kBlockSize ? 1 : 0) : 0;
    const int inUse = int(m_all.size() - m_free.size());
    if (needed > int(m_free.size()) && inUse + needed >= kMaxBlocks)
        return -1;
    Chain* chain = TakeChain();
    int offset = 0;
    while (offset < length) {
        Block* block = TakeBlock();
        if (!block) {
            FreeChain(chain);
            return -1;
        }
        const int chunk = length - offset < kBlockSize ? length - offset : kBlockSize;
        memcpy(block->data, data + offset, size_t(chunk));
        block->totalLength = length;
        block->used = chunk;
        chain->push_back(block);
        offset += chunk;
    }
    const int id = m_nextId++;
    m_chains[id] = chain;
    return id;
}

int CIvsPicBlockPool::Fetch(int id, unsigned char* destination, int capacity)
{
    qbx::DMutexGuard guard(m_lock);
    auto it = m_chains.find(id);
    if (it == m_chains.end())
        return -1;
    Chain* chain = it->second;
    m_chains.erase(it);
    int total = 0;
    for (const Block* block : *chain)
        total += block->used;
    const bool fits = destination && total <= capacity;
    int copied = 0;
    for (const Block* block : *chain) {
        if (fits)
            memcpy(destination + copied, block->data, size_t(block->used));
        copied += block->used;
    }
    FreeChain(chain);
    return fits ? copied : -1;
}

int CIvsPicBlockPool::AllocatedBlocks() const
{
    qbx::DMutexGuard guard(m_lock);
    return int(m_all.size());
}

int CIvsPicBlockPool::FreeBlocks() const
{
    qbx::DMutexGuard guard(m_lock);
    return int(m_free.size());
}

CIvsPicBlockPool::Chain* CIvsPicBlockPool::TakeChain()
{
    if (!m_spareChains.empty()) {
        Chain* chain = m_spareChains.front();
        m_spareChains.pop_front();
        return chain;
    }
    return new Chain;
}

CIvsPicBlockPool::Block* CIvsPicBlockPool::TakeBlock()
{
    if (!m_free.empty()) {
        Block* block = m_free.front();
        m_free.pop_front();
        return block;
    }
    if (int(m_all.size()) >= kMaxBlocks) {
        QBX_ERROR("IvsPicBlockPool", "get new block error.\n");
        return nullptr;
    }
    Block* block = new Block();
    m_all.push_back(block);
    return block;
}

void CIvsPicBlockPool::FreeChain(Chain* chain)
{
    for (Block* block : *chain) {
        memset(block->data, 0, sizeof(block->data));
        block->totalLength = 0;
        block->used = 0;
        m_free.push_back(block);
    }
    chain->clear();
    m_spareChains.push_back(chain);
}

} // namespace Wyn
