#pragma once
// Playback and record function module (type 4).
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include <cstdint>
#include <vector>

namespace Pavo {

// One record file to play, usually copied from a record-query answer.
struct PlaybackQueryParam : PlaybackFileFields {
    char szUserText[20] = {};
};

// The same file, played towards an explicit destination.
struct PlaybackQueryParamEx : PlaybackFileFields {
    char szDestIp[46] = {};
    char szUrlSuffix[20] = {};
    int32_t nDestPort = 0;
    int32_t nForwardMode = 1;
};

class IPavoPlayback : public IPavoFuncBase {
public:
    virtual int QueryRecord(const char* cameraId, int source, int recordType, int64_t beginTime, int64_t endTime,
                            int outOfOrg, int subStream, const char* alarmId, int extended,
                            const std::vector<int32_t>* recordTypeList) = 0;
    virtual int QueryDateHasRecord(const char* cameraId, int source, int recordType, int64_t beginTime,
                                   int64_t endTime) = 0;
    virtual int StartPlaybackByFile(const char* cameraId, const unsigned char* fileBlock,
                                    fPavoMediaDataCallBack dataCallback, void* user) = 0;
    virtual int StartPlaybackByFile(const char* cameraId, const PlaybackQueryParam* param,
                                    fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg, int transType,
                                    int reverse) = 0;
    virtual int StartPlaybackByFileEx(const char* cameraId, const PlaybackQueryParamEx* paramEx) = 0;
    virtual int StartPlaybackByTime(const char* cameraId, int source, int64_t beginTime, int64_t endTime, int playMode,
                                    fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg, int streamType,
                                    const char* userText, int transType, int reverse, int checkPlaybackRight) = 0;
    virtual int StartPlaybackByTimeEx(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                                      int playMode, const char* destIp, unsigned destPort, const char* urlSuffix,
                                      int streamType, int forwardMode, float speed) = 0;
    virtual int StopPlaybackWithSequence(int sessionId, int sequence) = 0;
    virtual int StopPlayback(int sessionId) = 0;
    virtual int PausePlayback(int sessionId, int pauseType) = 0;
    virtual int ResumePlayback(int sessionId, float speed, int rangeFlag) = 0;
    virtual int SeekPlayback(int sessionId, int64_t beginTime, int64_t endTime) = 0;
    virtual int SetPlaybackSpeed(int sessionId, float speed, int rangeFlag) = 0;
    virtual int QueryAlarmRecord(const char* alarmId) = 0;
    virtual int QueryRecordTag(const char* cameraId, int64_t beginTime, int64_t endTime, int source, int owner,
                               const char* subject) = 0;
    virtual int OperatorTagInfo(RecordTagInfo tagInfo, int operationType) = 0;
    virtual int OperatorTagImage(int operationType, const char* localFile, const char* remoteFile) = 0;
    virtual int OptionPlayback(int sessionId) = 0;
    virtual int QueryFirstRecord(const char* cameraId) = 0;
    virtual int DeleteRecord(int ssId, const char* diskId, int fileHandle, const char* fileName) = 0;
    virtual int GetPbByTimeUrl(const char* cameraId, int source, int64_t beginTime, int64_t endTime, int outOfOrg) = 0;
    virtual int ClosePbByTimeUrl(int sessionForCMS) = 0;
};

} // namespace Pavo
