#include "transport/AX_API/DataRow.h"

int32_t DataRow::release()
{
    int32_t n = --m_count;
    if (n > 0)
        return n;
    m_count = 0;
    partlySent = 0;
    if (pool)
        pool->Put(this);
    else
        delete this;
    return 0;
}

DataRowPool::~DataRowPool()
{
    CNewMutexGuard g(&m_lock);
    for (DataRow* r : m_idle) {
        r->pool = nullptr;
        delete r;
    }
    m_idle.clear();
}

DataRow* DataRowPool::Get()
{
    {
        CNewMutexGuard g(&m_lock);
        if (!m_idle.empty()) {
            DataRow* r = m_idle.front();
            m_idle.pop_front();
            return r;
        }
    }
    DataRow* r = new DataRow;
    r->pool = this;
    return r;
}

void DataRowPool::Put(DataRow* row)
{
    CNewMutexGuard g(&m_lock);
    if (static_cast<int>(m_idle.size()) < m_limit) {
        m_idle.push_back(row);
        return;
    }
    row->pool = nullptr;
    delete row;
}

int DataRowPool::IdleCount()
{
    CNewMutexGuard g(&m_lock);
    return static_cast<int>(m_idle.size());
}
