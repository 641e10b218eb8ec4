#include "components/ANPRMonitor/CANPRRtpParser.h"

#include <cstring>
#include <new>

#include <QDir>

#include "components/ANPRMonitor/CCarPicInfo.h"
#include "components/ANPRMonitor/CCarPicInfoPool.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

void CopyText(char* to, const char* from, size_t size)
{
    size_t n = from ? strnlen(from, size - 1) : 0;
    if (n)
        memcpy(to, from, n);
    to[n] = '\0';
}

} // namespace

CANPRRtpParser::CANPRRtpParser(int sessionId, CCarPicInfoPool* pool, const char* channelName, qbx::DMutex* poolLock)
    : m_pool(pool), m_poolLock(poolLock), m_buffer(kBufferStep), m_free(kBufferStep), m_sessionId(sessionId)
{
    memset(&m_block, 0, sizeof(m_block));
    CopyText(m_tempDir, QDir::tempPath().toUtf8().constData(), sizeof(m_tempDir));
    CopyText(m_channelName, channelName, sizeof(m_channelName));
}

CANPRRtpParser::~CANPRRtpParser()
{
    // Records held here go back to the pool.
    Abandon();
    if (m_completed)
        m_completed->Release();
}

CCarPicInfo* CANPRRtpParser::TakeRecord()
{
    CCarPicInfo* r = m_completed;
    m_completed = nullptr;
    return r;
}

void CANPRRtpParser::Abandon()
{
    if (m_record)
        m_record->Release();
    m_record = nullptr;
    m_inProgress = false;
    m_picNum = 0;
    m_used = 0;
    m_free = m_buffer.size();
    m_setBytes = 0;
}

int CANPRRtpParser::PutRtpPacket(int length, const char* channelId, int sessionId, const void* payload, int kind)
{
    if (!channelId || !payload || length <= 0 || sessionId != m_sessionId) {
        QBX_ERROR("ANPR", "NULL == nodeId || NULL == pData.");
        return -1;
    }
    switch (kind) {
    case ANPR_CAR_INFO: return OnCarInfo(length, channelId, payload);
    case BAY_PICDATA_RECIVE: return OnChunk(length, payload, false);
    case BAY_PICDATA_OVER: return OnChunk(length, payload, true);
    default: return -1;
    }
}

int CANPRRtpParser::OnCarInfo(int length, const char* channelId, const void* payload)
{
    if (length != int(sizeof(CAR_INFO_T))) {
        QBX_ERROR("ANPR", "sizeof(CAR_INFO_T) [%d] not match nLen[%d], may PTS not matched.", int(sizeof(CAR_INFO_T)),
                  length);
        return -2;
    }
    if (m_inProgress) {
        if (m_picNum != 0)
            QBX_ERROR("ANPR", " if( m_picNum!=0 )");
        Abandon();
    }
    memcpy(&m_block.info, payload, sizeof(CAR_INFO_T));
    int count = m_block.info.nPicCount;
    if (count < 1) {
        QBX_ERROR("ANPR", "car information announces %d pictures, set dropped", count);
        return -1;
    }
    CopyText(m_block.szChannelId, channelId, sizeof(m_block.szChannelId));
    CopyText(m_block.szTempDir, m_tempDir, sizeof(m_block.szTempDir));
    CopyText(m_block.szChannelName, m_channelName, sizeof(m_block.szChannelName));
    {
        qbx::DMutexGuard g(m_poolLock);
        m_record = m_pool->Take();
    }
    m_record->SetPool(m_pool, m_poolLock);
    m_record->Fill(m_block, channelId);
    m_inProgress = true;
    m_free = m_buffer.size();
    m_used = 0;
    m_picNum = 0;
    m_setBytes = 0;
    return -1;
}

int CANPRRtpParser::OnChunk(int length, const void* payload, bool last)
{
    if (!m_inProgress) {
        if (last)
            m_picNum = 0;
        return -1;
    }
    size_t len = size_t(length);
    if (m_used + len > kMaxPictureBytes || m_setBytes + len > kMaxSetBytes) {
        QBX_ERROR("ANPR", "picture %d of session %d passes %zu bytes, set dropped", m_picNum, m_sessionId,
                  m_used + len > kMaxPictureBytes ? kMaxPictureBytes : kMaxSetBytes);
        Abandon();
        return -1;
    }
    if (len >= m_free) {
        size_t old = m_buffer.size();
        try {
            m_buffer.resize(old + len + kBufferStep);
        } catch (const std::bad_alloc&) {
            QBX_ERROR("ANPR",
                      last ? "if( NULL==m_DataBuffer ) BAY_PICDATA_OVER %lu"
                           : "if( NULL==m_DataBuffer ) BAY_PICDATA_RECIVE %lu",
                      static_cast<unsigned long>(old));
            Abandon();
            return -1;
        }
        m_free = m_buffer.size() - m_used - len;
    } else {
        m_free -= len;
    }
    memcpy(m_buffer.data() + m_used, payload, len);
    m_used += len;
    m_setBytes += len;
    if (!last)
        return -1;
    m_record->AddPicture(m_buffer.data(), int(m_used), m_picNum);
    m_setBytes += kPictureOverhead;
    m_free = m_buffer.size();
    m_used = 0;
    m_picNum += 1;
    if (m_picNum != m_block.info.nPicCount)
        return -1;
    m_picNum = 0;
    m_inProgress = false;
    m_setBytes = 0;
    m_completed = m_record;
    m_record = nullptr;
    return 0;
}

} // namespace Wyn
