#pragma once
// Free picture records kept for reuse, at most kLimit of them.
#include <deque>

#include "qbx/DMutex.h"

namespace Wyn {

class CCarPicInfo;

class CCarPicInfoPool {
public:
    static const int kLimit = 500;

    CCarPicInfoPool() = default;
    ~CCarPicInfoPool();
    CCarPicInfoPool(const CCarPicInfoPool&) = delete;
    CCarPicInfoPool& operator=(const CCarPicInfoPool&) = delete;

    // The oldest free record, or a new one.
    CCarPicInfo* Take();
    // Pools the reset record, or deletes it when the pool is full.
    void Give(CCarPicInfo* record);
    int FreeCount();

private:
    qbx::DMutex m_mutex;
    std::deque<CCarPicInfo*> m_free;
};

} // namespace Wyn
