#include "sdk/Src/PavoPlayback.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecords.h"
#include <cstring>

namespace Pavo {

template <class T>
void PavoPlayback::SetSpan(T& r, const char* cameraId, int source, int recordType, int64_t beginTime, int64_t endTime)
{
    CopyText(r.szCameraId, cameraId);
    r.nSource = source;
    r.nRecordType = recordType;
    r.nBeginTime = beginTime;
    r.nEndTime = endTime;
}

int PavoPlayback::QueryRecord(const char* cameraId, int source, int recordType, int64_t beginTime, int64_t endTime,
                              int outOfOrg, int subStream, const char* alarmId, int extended,
                              const std::vector<int32_t>* recordTypeList)
{
    if (!cameraId)
        return -1;
    return PostRecord<QueryRecordMsg>(PAVO_MDL_CMS, [&](QueryRecordMsg& r) {
        SetSpan(r, cameraId, source, recordType, beginTime, endTime);
        r.bOutOfOrg = OutOfOrg(outOfOrg);
        r.nSubStream = subStream;
        if (alarmId)
            CopyText(r.szAlarmId, alarmId);
        r.bExtended = extended != 0 ? 1 : 0;
        if (recordTypeList)
            r.recordTypeList = *recordTypeList;
    });
}

int PavoPlayback::QueryDateHasRecord(const char* cameraId, int source, int recordType, int64_t beginTime,
                                     int64_t endTime)
{
    if (!cameraId)
        return -1;
    return PostRecord<QueryDateHasRecordMsg>(
        PAVO_MDL_CMS, [&](QueryDateHasRecordMsg& r) { SetSpan(r, cameraId, source, recordType, beginTime, endTime); });
}

int PavoPlayback::StartPlaybackByFile(const char* cameraId, const unsigned char* fileBlock,
                                      fPavoMediaDataCallBack dataCallback, void* user)
{
    if (!cameraId) {
        QBX_ERROR("sdk", "bad cameraId [%s]", "(null)");
        return -1;
    }
    PavoFuncRequest req = Request<StartPbByFileExMsg>();
    StartPbByFileExMsg* r = req.Get<StartPbByFileExMsg>();
    if (!r)
        return -1;
    CopyText(r->szCameraId, cameraId);
    if (fileBlock)
        std::memcpy(r->pFileBlock, fileBlock, sizeof r->pFileBlock);
    r->pDataCallback = dataCallback;
    r->pUserParam = user;
    r->bOutOfOrg = OutOfOrg(0);
    return req.Post(PAVO_MDL_TRANSIT);
}

void PavoPlayback::FillFile(StartPbByFileMsg* r, const char* cameraId, const PlaybackFileFields& file)
{
    CopyText(r->szCameraId, cameraId);
    AssignFields<PlaybackFileFields>(*r, file, &PlaybackFileFields::szFileName, &PlaybackFileFields::szDiskId);
}

int PavoPlayback::StartPlaybackByFile(const char* cameraId, const PlaybackQueryParam* param,
                                      fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg, int transType,
                                      int reverse)
{
    if (!cameraId || GateClosed() || !param)
        return -1;
    PavoFuncRequest req = Request<StartPbByFileExMsg>();
    StartPbByFileExMsg* r = req.Get<StartPbByFileExMsg>();
    if (!r)
        return -1;
    FillFile(r, cameraId, *param);
    r->strUserText.assign(param->szUserText, strnlen(param->szUserText, sizeof param->szUserText));
    r->pDataCallback = dataCallback;
    r->pUserParam = user;
    r->bOutOfOrg = OutOfOrg(outOfOrg);
    r->nTransType = transType;
    r->bReverse = reverse != 0 ? 1 : 0;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoPlayback::StartPlaybackByFileEx(const char* cameraId, const PlaybackQueryParamEx* paramEx)
{
    if (!cameraId || GateClosed() || !paramEx)
        return -1;
    PavoFuncRequest req = Request<StartPbByFileExMsgEx>();
    StartPbByFileExMsgEx* r = req.Get<StartPbByFileExMsgEx>();
    if (!r)
        return -1;
    FillFile(r, cameraId, *paramEx);
    r->bOutOfOrg = OutOfOrg(0);
    r->pDataCallback = nullptr;
    r->pUserParam = nullptr;
    r->SetForward(std::string(paramEx->szDestIp, strnlen(paramEx->szDestIp, sizeof paramEx->szDestIp)),
                  unsigned(paramEx->nDestPort),
                  std::string(paramEx->szUrlSuffix, strnlen(paramEx->szUrlSuffix, sizeof paramEx->szUrlSuffix)),
                  paramEx->nForwardMode);
    return req.Post(PAVO_MDL_TRANSIT);
}

void PavoPlayback::FillTime(StartPbByTimeMsg* r, const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                            int playMode, int streamType)
{
    CopyText(r->szCameraId, cameraId);
    r->nSource = source;
    r->nBeginTime = beginTime;
    r->nEndTime = endTime;
    r->nPlayMode = playMode;
    r->nStreamType = streamType;
}

int PavoPlayback::StartPlaybackByTime(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                                      int playMode, fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg,
                                      int streamType, const char* userText, int transType, int reverse,
                                      int checkPlaybackRight)
{
    if (!cameraId)
        return -1;
    return PostRecord<StartPbByTimeExMsg>(PAVO_MDL_TRANSIT, [&](StartPbByTimeExMsg& r) {
        FillTime(&r, cameraId, source, beginTime, endTime, playMode, streamType);
        r.pDataCallback = dataCallback;
        r.pUserParam = user;
        r.bOutOfOrg = OutOfOrg(outOfOrg);
        if (userText)
            r.strUserText = userText;
        r.nTransType = transType;
        r.bReverse = reverse != 0 ? 1 : 0;
        r.bCheckPlaybackRight = checkPlaybackRight != 0 ? 1 : 0;
    });
}

int PavoPlayback::StartPlaybackByTimeEx(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                                        int playMode, const char* destIp, unsigned destPort, const char* urlSuffix,
                                        int streamType, int forwardMode, float speed)
{
    if (!cameraId || GateClosed())
        return -1;
    if (!destIp || (destPort & 0xFFFFu) == 0) {
        QBX_INFO("sdk", "[PXK] dstIp is NULL or dstPort is 0");
        return -1;
    }
    return PostRecord<StartPbByTimeExMsgEx>(PAVO_MDL_TRANSIT, [&](StartPbByTimeExMsgEx& r) {
        FillTime(&r, cameraId, source, beginTime, endTime, playMode, streamType);
        r.bOutOfOrg = OutOfOrg(0);
        r.SetForward(destIp, destPort, urlSuffix ? urlSuffix : "", forwardMode);
        r.fSpeed = speed;
    });
}

template <class T>
int PavoPlayback::PostSpeed(int cmd, int sessionId, float speed, int rangeFlag) const
{
    return PostWith<T>(cmd, PAVO_MDL_TRANSIT, [&](T& r) {
        r.nSessionId = sessionId;
        r.fSpeed = speed;
        r.nRangeFlag = rangeFlag;
    });
}

int PavoPlayback::StopPlaybackWithSequence(int sessionId, int sequence)
{
    return PostSessionWithSequence<StopPlaybackExMsg>(PAVO_CMD_STOP_PLAYBACK_EX, sessionId, sequence);
}

int PavoPlayback::StopPlayback(int sessionId)
{
    return PostSession<StopPlaybackExMsg>(PAVO_CMD_STOP_PLAYBACK_EX, sessionId);
}

int PavoPlayback::PausePlayback(int sessionId, int pauseType)
{
    PavoFuncRequest req = Request<PausePlaybackMsg>();
    PausePlaybackMsg* r = req.Get<PausePlaybackMsg>();
    if (!r)
        return -1;
    r->nSessionId = sessionId;
    r->nPauseType = pauseType;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoPlayback::ResumePlayback(int sessionId, float speed, int rangeFlag)
{
    return PostSpeed<ResumePlaybackMsg>(PAVO_CMD_RESUME_PLAYBACK, sessionId, speed, rangeFlag);
}

int PavoPlayback::SeekPlayback(int sessionId, int64_t beginTime, int64_t endTime)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<SeekPlaybackMsg>();
    SeekPlaybackMsg* r = req.Get<SeekPlaybackMsg>();
    if (!r)
        return -1;
    r->nSessionId = sessionId;
    r->nBeginTime = beginTime;
    r->nEndTime = endTime;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoPlayback::SetPlaybackSpeed(int sessionId, float speed, int rangeFlag)
{
    return PostSpeed<SetSpeedPlaybackMsg>(PAVO_CMD_SET_SPEED_PLAYBACK, sessionId, speed, rangeFlag);
}

int PavoPlayback::QueryAlarmRecord(const char* alarmId)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryAlarmRecordMsg>();
    QueryAlarmRecordMsg* r = req.Get<QueryAlarmRecordMsg>();
    if (!r)
        return -1;
    CopyText(r->szAlarmId, alarmId);
    return req.Post(PAVO_MDL_CMS);
}

int PavoPlayback::QueryRecordTag(const char* cameraId, int64_t beginTime, int64_t endTime, int source, int owner,
                                 const char* subject)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryTagInfoMsg>();
    QueryTagInfoMsg* r = req.Get<QueryTagInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->szCameraId, cameraId);
    r->nBeginTime = beginTime;
    r->nEndTime = endTime;
    r->nSource = source;
    r->nOwner = owner;
    CopyText(r->szSubject, subject);
    return req.Post(PAVO_MDL_CMS);
}

int PavoPlayback::OperatorTagInfo(RecordTagInfo tagInfo, int operationType)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<OperatorTagInfoMsg>();
    OperatorTagInfoMsg* r = req.Get<OperatorTagInfoMsg>();
    if (!r)
        return -1;
    r->tagInfo = tagInfo;
    r->nOperationType = operationType;
    return req.Post(PAVO_MDL_CMS);
}

int PavoPlayback::OperatorTagImage(int operationType, const char* localFile, const char* remoteFile)
{
    if (GateClosed())
        return -1;
    return PostFileOperation<OperatorTagImageMsg>(PAVO_CMD_OPERATOR_TAG_IMAGE, operationType, localFile, remoteFile);
}

int PavoPlayback::OptionPlayback(int sessionId)
{
    return PostSession<OptionPlaybackMsg>(PAVO_CMD_OPTION_PLAYBACK, sessionId);
}

int PavoPlayback::QueryFirstRecord(const char* cameraId)
{
    PavoFuncRequest req = Request<FirstRecordMsg>();
    FirstRecordMsg* r = req.Get<FirstRecordMsg>();
    if (!r)
        return -1;
    CopyText(r->szCameraId, cameraId);
    return req.Post(PAVO_MDL_CMS);
}

int PavoPlayback::DeleteRecord(int ssId, const char* diskId, int fileHandle, const char* fileName)
{
    if (!diskId || !fileName || GateClosed())
        return -1;
    PavoFuncRequest req = Request<DeleteRecordMsg>();
    DeleteRecordMsg* r = req.Get<DeleteRecordMsg>();
    if (!r)
        return -1;
    r->nSsId = ssId;
    CopyText(r->szDiskId, diskId);
    r->nFileHandle = fileHandle;
    CopyText(r->szFileName, fileName);
    return req.Post(PAVO_MDL_CMS);
}

int PavoPlayback::GetPbByTimeUrl(const char* cameraId, int source, int64_t beginTime, int64_t endTime, int outOfOrg)
{
    if (!cameraId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetPbByTimeUrlMsg>();
    GetPbByTimeUrlMsg* r = req.Get<GetPbByTimeUrlMsg>();
    if (!r)
        return -1;
    CopyText(r->szCameraId, cameraId);
    r->nSource = source;
    r->nBeginTime = beginTime;
    r->nEndTime = endTime;
    r->bOutOfOrg = OutOfOrg(outOfOrg);
    return req.Post(PAVO_MDL_CMS, true);
}

int PavoPlayback::ClosePbByTimeUrl(int sessionForCMS)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<ClosePbByTimeUrlMsg>();
    ClosePbByTimeUrlMsg* r = req.Get<ClosePbByTimeUrlMsg>();
    if (!r)
        return -1;
    r->nSessionForCMS = sessionForCMS;
    return req.Post(PAVO_MDL_CMS, true);
}

} // namespace Pavo
