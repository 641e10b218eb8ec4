#pragma once
// Picture record: the car block and the pictures of one set, numbered by the
// pool thread and given back to its pool on Release.
#include <list>

#include "components/ANPRMonitor/ICCarPicInfo.h"
#include "qbx/DMutex.h"

namespace Wyn {

class CCarPicInfoPool;

class CCarPicInfo : public ICCarPicInfo {
public:
    CCarPicInfo();
    ~CCarPicInfo() override;

    void Release() override;
    int GetPicCount() override;
    int GetPicNo() override;
    const std::list<ANPR_PIC_DATA>& GetPicList() override;
    CAR_INFO_EX_T* GetCarInfo() override;
    void Lock() override;
    void Unlock() override;

    // Engine side.
    void SetPool(CCarPicInfoPool* pool, qbx::DMutex* poolLock);
    void SetPicNo(int number);
    // Under the content lock: block, channel id (31 characters at most), count.
    void Fill(const CAR_INFO_EX_T& block, const char* channelId);
    // Under the content lock.
    void AddPicture(const char* data, int length, int index);
    // Zeroes the record (not the block's three texts).
    void Reset();

private:
    std::list<ANPR_PIC_DATA> m_pics;
    CAR_INFO_EX_T m_block;
    int m_picNo = -1;
    qbx::DMutex m_numberLock;
    qbx::DMutex m_contentLock;
    qbx::DMutex* m_poolLock = nullptr;
    char m_channelId[32];
    int m_picCount = 0;
    CCarPicInfoPool* m_pool = nullptr;
};

} // namespace Wyn
