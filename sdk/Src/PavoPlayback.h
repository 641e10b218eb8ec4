#pragma once
#include "sdk/Src/IPavoPlayback.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoPlayback : public PavoFuncBaseImp<IPavoPlayback> {
public:
    explicit PavoPlayback(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoPlayback>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_PLAYBACK; }

    int QueryRecord(const char* cameraId, int source, int recordType, int64_t beginTime, int64_t endTime, int outOfOrg,
                    int subStream, const char* alarmId, int extended,
                    const std::vector<int32_t>* recordTypeList) override;
    int QueryDateHasRecord(const char* cameraId, int source, int recordType, int64_t beginTime,
                           int64_t endTime) override;
    int StartPlaybackByFile(const char* cameraId, const unsigned char* fileBlock, fPavoMediaDataCallBack dataCallback,
                            void* user) override;
    int StartPlaybackByFile(const char* cameraId, const PlaybackQueryParam* param, fPavoMediaDataCallBack dataCallback,
                            void* user, int outOfOrg, int transType, int reverse) override;
    int StartPlaybackByFileEx(const char* cameraId, const PlaybackQueryParamEx* paramEx) override;
    int StartPlaybackByTime(const char* cameraId, int source, int64_t beginTime, int64_t endTime, int playMode,
                            fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg, int streamType,
                            const char* userText, int transType, int reverse, int checkPlaybackRight) override;
    int StartPlaybackByTimeEx(const char* cameraId, int source, int64_t beginTime, int64_t endTime, int playMode,
                              const char* destIp, unsigned destPort, const char* urlSuffix, int streamType,
                              int forwardMode, float speed) override;
    int StopPlaybackWithSequence(int sessionId, int sequence) override;
    int StopPlayback(int sessionId) override;
    int PausePlayback(int sessionId, int pauseType) override;
    int ResumePlayback(int sessionId, float speed, int rangeFlag) override;
    int SeekPlayback(int sessionId, int64_t beginTime, int64_t endTime) override;
    int SetPlaybackSpeed(int sessionId, float speed, int rangeFlag) override;
    int QueryAlarmRecord(const char* alarmId) override;
    int QueryRecordTag(const char* cameraId, int64_t beginTime, int64_t endTime, int source, int owner,
                       const char* subject) override;
    int OperatorTagInfo(RecordTagInfo tagInfo, int operationType) override;
    int OperatorTagImage(int operationType, const char* localFile, const char* remoteFile) override;
    int OptionPlayback(int sessionId) override;
    int QueryFirstRecord(const char* cameraId) override;
    int DeleteRecord(int ssId, const char* diskId, int fileHandle, const char* fileName) override;
    int GetPbByTimeUrl(const char* cameraId, int source, int64_t beginTime, int64_t endTime, int outOfOrg) override;
    int ClosePbByTimeUrl(int sessionForCMS) override;

private:
    static void FillFile(StartPbByFileMsg* r, const char* cameraId, const PlaybackFileFields& file);
    static void FillTime(StartPbByTimeMsg* r, const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                         int playMode, int streamType);
    // Camera, source, record type and time span of a record query.
    template <class T>
    static void SetSpan(T& r, const char* cameraId, int source, int recordType, int64_t beginTime, int64_t endTime);
    // Speed and range flag of a playback session, refused while the gate is closed.
    template <class T>
    int PostSpeed(int cmd, int sessionId, float speed, int rangeFlag) const;
};

} // namespace Pavo
