#include "components/ANPRMonitor/CCarPicInfoPool.h"

#include "components/ANPRMonitor/CCarPicInfo.h"

namespace Wyn {

CCarPicInfoPool::~CCarPicInfoPool()
{
    for (CCarPicInfo* r : m_free)
        delete r;
}

CCarPicInfo* CCarPicInfoPool::Take()
{
    qbx::DMutexGuard g(m_mutex);
    if (m_free.empty())
        return new CCarPicInfo;
    CCarPicInfo* r = m_free.front();
    m_free.pop_front();
    return r;
}

void CCarPicInfoPool::Give(CCarPicInfo* record)
{
    qbx::DMutexGuard g(m_mutex);
    if (int(m_free.size()) < kLimit)
        m_free.push_back(record);
    else
        delete record;
}

int CCarPicInfoPool::FreeCount()
{
    qbx::DMutexGuard g(m_mutex);
    return int(m_free.size());
}

} // namespace Wyn
