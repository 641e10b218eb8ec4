#pragma once
// One queued send: points at the caller's bytes, which are never copied.
#include <atomic>
#include <deque>

#include "protocol/AX_IAddRefAble.h"
#include "transport/AX_API/CNewMutex.h"

class DataRowPool;

class DataRow : public AX_IAddRefAble {
public:
    // Counted here, not in the base: at 0 the row goes back to its pool.
    int32_t addRef() override { return ++m_count; }
    int32_t release() override;
    int32_t count() const { return m_count.load(); }

    int remaining = 0;
    int peerId = 0;
    int socket = -1;
    int sendId = 0;
    int partlySent = 0;
    const char* data = nullptr;
    DataRowPool* pool = nullptr;

private:
    std::atomic<int32_t> m_count{0};
};

class DataRowPool {
public:
    DataRowPool() = default;
    ~DataRowPool();
    DataRowPool(const DataRowPool&) = delete;
    DataRowPool& operator=(const DataRowPool&) = delete;

    DataRow* Get();
    void Put(DataRow* row);
    void SetLimit(int limit) { m_limit = limit; }
    int IdleCount();

private:
    std::deque<DataRow*> m_idle;
    CThreadMutex m_lock;
    int m_limit = 10000;
};
