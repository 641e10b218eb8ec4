#include "components/ANPRMonitor/CCarPicInfo.h"

#include <cstring>

#include "components/ANPRMonitor/CCarPicInfoPool.h"

namespace Wyn {

std::string PlateText(const CAR_INFO_T& info)
{
    return std::string(info.szPlate, strnlen(info.szPlate, sizeof(info.szPlate)));
}

CCarPicInfo::CCarPicInfo()
{
    memset(&m_block, 0, sizeof(m_block));
    memset(m_channelId, 0, sizeof(m_channelId));
}

CCarPicInfo::~CCarPicInfo() = default;

void CCarPicInfo::SetPool(CCarPicInfoPool* pool, qbx::DMutex* poolLock)
{
    m_pool = pool;
    m_poolLock = poolLock;
}

void CCarPicInfo::Reset()
{
    SetPicNo(-1);
    qbx::DMutexGuard g(m_contentLock);
    memset(&m_block.info, 0, sizeof(m_block.info));
    memset(m_channelId, 0, sizeof(m_channelId));
    m_picCount = 0;
    m_pics.clear();
}

void CCarPicInfo::Release()
{
    Reset();
    CCarPicInfoPool* pool = m_pool;
    if (!pool) {
        delete this;
        return;
    }
    qbx::DMutexGuard g(m_poolLock);
    pool->Give(this);
}

int CCarPicInfo::GetPicCount()
{
    qbx::DMutexGuard g(m_contentLock);
    return m_picCount;
}

int CCarPicInfo::GetPicNo()
{
    qbx::DMutexGuard g(m_numberLock);
    return m_picNo;
}

void CCarPicInfo::SetPicNo(int number)
{
    qbx::DMutexGuard g(m_numberLock);
    m_picNo = number;
}

const std::list<ANPR_PIC_DATA>& CCarPicInfo::GetPicList()
{
    return m_pics;
}

CAR_INFO_EX_T* CCarPicInfo::GetCarInfo()
{
    return &m_block;
}

void CCarPicInfo::Lock()
{
    m_contentLock.Lock();
}

void CCarPicInfo::Unlock()
{
    m_contentLock.Unlock();
}

static void CopyText(char* to, const char* from, size_t size)
{
    size_t n = strnlen(from, size - 1);
    memcpy(to, from, n);
    to[n] = '\0';
}

void CCarPicInfo::Fill(const CAR_INFO_EX_T& block, const char* channelId)
{
    qbx::DMutexGuard g(m_contentLock);
    m_block.info = block.info;
    CopyText(m_block.szTempDir, block.szTempDir, sizeof(m_block.szTempDir));
    CopyText(m_block.szChannelId, block.szChannelId, sizeof(m_block.szChannelId));
    CopyText(m_block.szChannelName, block.szChannelName, sizeof(m_block.szChannelName));
    CopyText(m_channelId, channelId, sizeof(m_channelId));
    m_picCount = block.info.nPicCount;
}

void CCarPicInfo::AddPicture(const char* data, int length, int index)
{
    qbx::DMutexGuard g(m_contentLock);
    ANPR_PIC_DATA pic;
    pic._buf.assign(data, size_t(length));
    pic._ibufLen = length;
    pic._iIndex = index;
    m_pics.push_back(std::move(pic));
}

} // namespace Wyn
