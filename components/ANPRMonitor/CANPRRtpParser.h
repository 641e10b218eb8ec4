#pragma once
// Rebuilds the picture sets of one subscription from its RTP payloads: a
// car-information record, then its pictures as chunks closed by a marker.
#include <cstddef>
#include <vector>

#include "components/ANPRMonitor/CarInfo.h"
#include "qbx/DMutex.h"

namespace Wyn {

class CCarPicInfo;
class CCarPicInfoPool;

enum AnprPayloadKind { ANPR_CAR_INFO = 0, BAY_PICDATA_RECIVE = 1, BAY_PICDATA_OVER = 2 };

class CANPRRtpParser {
public:
    static const size_t kBufferStep = 716800;
    // No peer grows a picture or a set beyond these. A set counts its
    // pictures' bytes and the bookkeeping of each picture, so that many tiny
    // pictures are bounded too.
    static const size_t kMaxPictureBytes = 16u << 20;
    static const size_t kMaxSetBytes = 48u << 20;
    static const size_t kPictureOverhead = sizeof(ANPR_PIC_DATA) + 4 * sizeof(void*);

    // poolLock: the engine's lock around every take from and give to the pool.
    CANPRRtpParser(int sessionId, CCarPicInfoPool* pool, const char* channelName, qbx::DMutex* poolLock);
    virtual ~CANPRRtpParser();
    CANPRRtpParser(const CANPRRtpParser&) = delete;
    CANPRRtpParser& operator=(const CANPRRtpParser&) = delete;

    // 0 when a set is complete (take it with TakeRecord), -1 when the packet
    // was taken or dropped, -2 for car information of the wrong size.
    int PutRtpPacket(int length, const char* channelId, int sessionId, const void* payload, int kind);
    // The completed record; the parser then holds none.
    CCarPicInfo* TakeRecord();
    size_t Capacity() const { return m_buffer.size(); }
    bool InProgress() const { return m_inProgress; }
    int PicturesDone() const { return m_picNum; }

private:
    int OnCarInfo(int length, const char* channelId, const void* payload);
    int OnChunk(int length, const void* payload, bool last);
    void Abandon();

    CAR_INFO_EX_T m_block;
    CCarPicInfo* m_record = nullptr;
    CCarPicInfo* m_completed = nullptr;
    CCarPicInfoPool* m_pool;
    qbx::DMutex* m_poolLock;
    std::vector<char> m_buffer;
    size_t m_used = 0;
    size_t m_free = 0;
    size_t m_setBytes = 0;
    int m_picNum = 0;
    bool m_inProgress = false;
    int m_sessionId;
    char m_tempDir[kCarTextLen];
    char m_channelName[kCarTextLen];
};

} // namespace Wyn
