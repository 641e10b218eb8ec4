#pragma once
// Real-time video, playback and talk records other than the session
// openers of PavoRecordsLink.h (104..154, 302..321, 404..409).
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Pavo {

// Real-time video.

class PauseVideoMsg : public PavoCBMessage {
public:
    PauseVideoMsg() : PavoCBMessage(PAVO_CMD_PAUSE_VIDEO, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
};

class ResumeVideoMsg : public PavoCBMessage {
public:
    ResumeVideoMsg() : PavoCBMessage(PAVO_CMD_RESUME_VIDEO, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
};

class VideoExpctionMsg : public PavoCBMessage {
public:
    VideoExpctionMsg() : PavoCBMessage(PAVO_CMD_VIDEO_EXPCTION, PAVO_KIND_NOTIFY) {}
    int32_t nExceptionType = -1; // 0 a media server by URL, 1 one stream
    char szCameraId[64] = {};
    int32_t nSessionId = 0;
    char szMediaUrl[1024] = {};
};

class LockVideoMsg : public PavoCBMessage {
public:
    LockVideoMsg() : PavoCBMessage(PAVO_CMD_LOCK_VIDEO, PAVO_KIND_REQUEST) {}
    char szCameraId[64] = {};
    int32_t nOperatorType = 1;
};

class LockVideoNotifyMsg : public PavoCBMessage {
public:
    LockVideoNotifyMsg() : PavoCBMessage(PAVO_CMD_LOCK_VIDEO_NOTIFY, PAVO_KIND_NOTIFY) {}
    char szCameraId[64] = {};
    int32_t nOperatorType = 1;
};

class VideoRecordMsg : public PavoCBMessage {
public:
    VideoRecordMsg() : PavoCBMessage(PAVO_CMD_VIDEO_RECORD, PAVO_KIND_REQUEST) {}
    int32_t nRecordFlag = 1;
    char szCameraId[64] = {};
    int32_t nSubStream = 0;
};

class GetStreamUrlMsg : public PavoCBMessage {
public:
    GetStreamUrlMsg() : PavoCBMessage(PAVO_CMD_GET_STREAM_URL, PAVO_KIND_REQUEST) {}
    char szCameraId[64] = {};
    int32_t nStreamType = 0;
    int32_t nMediaType = 0;
    int32_t nTransType = 1;
    char szUrl[1024] = {};
    int32_t nSessionForCMS = 0;
    int32_t nTokenMode = 0; // -1: the URL without token
};

class CloseStreamUrlMsg : public PavoCBMessage {
public:
    CloseStreamUrlMsg() : PavoCBMessage(PAVO_CMD_CLOSE_STREAM_URL, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
};

// Values of an external stream address request, the record of the request is made of it.
struct ExternalStreamUrlParam {
    char szCameraId[64] = {};
    int32_t nStreamType = 0;
    int32_t nMediaType = 0;
    int32_t nTransType = 1;
    int32_t nTrackId = 701;
    uint8_t bUseVcs = 0;
    int32_t nVcsVideoCodec = 1;
    int32_t nVcsResolution = 1;
    int32_t nVcsFps = 0;
    int32_t nVcsBps = 0;
};

class GetExternalStreamUrlMsg : public PavoCBMessage, public ExternalStreamUrlParam {
public:
    GetExternalStreamUrlMsg() : PavoCBMessage(PAVO_CMD_GET_EXTERNAL_STREAM_URL, PAVO_KIND_REQUEST) {}
    char szUrl[1024] = {};
};

// Playback.

// One entry of a record list.
struct RecordFileInfo {
    uint8_t byCode = 0;
    int32_t nValue2 = 0;
    uint32_t nBeginTime = 0;
    uint32_t nEndTime = 0;
    char szFileName[64] = {};
    uint32_t nFileLength = 0;
    int32_t nValue7 = 1;
    int32_t nValue8 = 0;
    int32_t nValue9 = 0;
    int32_t nSsId = 0;
    char szDiskId[64] = {};
    uint32_t nFileHandle = 0;
    char szDeviceId[64] = {};
    int32_t nChannelNo = 0;
    uint8_t bExtFlag = 0;
};

// One record tag.
struct RecordTagInfo {
    int32_t nSource = 0;
    int32_t nTagId = 0;
    char szCameraId[64] = {};
    int64_t nTime = 0;
    char szSubject[128] = {};
    char szContent[256] = {};
    int32_t nOwner = 0;
    int64_t nOwnerTime = 0;
    char szUrl[1024] = {};
};

class QueryRecordMsg : public PavoCBMessage {
public:
    QueryRecordMsg() : PavoCBMessage(PAVO_CMD_QUERY_RECORD, PAVO_KIND_REQUEST) {}
    char szCameraId[64] = {};
    int32_t bOutOfOrg = 0;
    int32_t nSource = 1;
    int32_t nRecordType = 0;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    int32_t nSubStream = 0;
    std::vector<int32_t> recordTypeList;
    int32_t nRecordCount = 0;
    std::vector<RecordFileInfo> pRecords;
    char szAlarmId[64] = {};
    uint8_t bExtended = 0;
};

class QueryDateHasRecordMsg : public PavoCBMessage {
public:
    QueryDateHasRecordMsg() : PavoCBMessage(PAVO_CMD_QUERY_DATE_HAS_RECORD, PAVO_KIND_REQUEST) {}
    int32_t nRecordType = 0;
    char szCameraId[64] = {};
    int32_t nSource = 1;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    char szRecordDays[128] = {};
};

class SeekPlaybackMsg : public PavoCBMessage {
public:
    SeekPlaybackMsg() : PavoCBMessage(PAVO_CMD_SEEK_PLAYBACK, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
};

class PausePlaybackMsg : public PavoCBMessage {
public:
    PausePlaybackMsg() : PavoCBMessage(PAVO_CMD_PAUSE_PLAYBACK, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
    int32_t nPauseType = 0;
};

class ResumePlaybackMsg : public PavoCBMessage {
public:
    ResumePlaybackMsg() : PavoCBMessage(PAVO_CMD_RESUME_PLAYBACK, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
    float fSpeed = 1.0f;
    int32_t nRangeFlag = 0;
};

class SetSpeedPlaybackMsg : public PavoCBMessage {
public:
    SetSpeedPlaybackMsg() : PavoCBMessage(PAVO_CMD_SET_SPEED_PLAYBACK, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
    float fSpeed = 1.0f;
    int32_t nRangeFlag = 0;
};

class DataOverMsg : public PavoCBMessage {
public:
    DataOverMsg() : PavoCBMessage(PAVO_CMD_DATA_OVER, PAVO_KIND_NOTIFY) {}
    int32_t nDataOverType = 1;
    int32_t nSessionId = 0;
};

class QueryAlarmRecordMsg : public PavoCBMessage {
public:
    QueryAlarmRecordMsg() : PavoCBMessage(PAVO_CMD_QUERY_ALARM_RECORD, PAVO_KIND_REQUEST) {}
    char szAlarmId[64] = {};
    int32_t nRecordCount = 0;
    std::vector<RecordFileInfo> pRecords;
};

class QueryTagInfoMsg : public PavoCBMessage {
public:
    QueryTagInfoMsg() : PavoCBMessage(PAVO_CMD_QUERY_TAG_INFO, PAVO_KIND_REQUEST) {}
    int32_t nSource = 0;
    char szCameraId[64] = {};
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    int32_t nOwner = 0;
    char szSubject[128] = {};
    int32_t nTagCount = 0;
    std::vector<RecordTagInfo> pTags;
};

class OperatorTagInfoMsg : public PavoCBMessage {
public:
    OperatorTagInfoMsg() : PavoCBMessage(PAVO_CMD_OPERATOR_TAG_INFO, PAVO_KIND_REQUEST) {}
    int32_t nOperationType = 0;
    RecordTagInfo tagInfo;
};

class OperatorTagImageMsg : public PavoCBMessage {
public:
    OperatorTagImageMsg() : PavoCBMessage(PAVO_CMD_OPERATOR_TAG_IMAGE, PAVO_KIND_REQUEST) {}
    int32_t nOperationType = 0; // 1 download, 2 upload, 3 delete
    char szLocalFile[1024] = {};
    char szRemoteFile[1024] = {};
};

class SSExpctionMsg : public PavoCBMessage {
public:
    SSExpctionMsg() : PavoCBMessage(PAVO_CMD_SS_EXPCTION, PAVO_KIND_NOTIFY) {}
    char szCameraId[64] = {};
    int32_t nSessionId = 0;
    char szMediaUrl[1024] = {};
};

class OptionPlaybackMsg : public PavoCBMessage {
public:
    OptionPlaybackMsg() : PavoCBMessage(PAVO_CMD_OPTION_PLAYBACK, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
    char szRange[64] = {}; // the server's Range answer
};

class FirstRecordMsg : public PavoCBMessage {
public:
    FirstRecordMsg() : PavoCBMessage(PAVO_CMD_FIRST_RECORD, PAVO_KIND_REQUEST) {}
    char szCameraId[64] = {};
    int64_t nBeginTime = 0;
};

class DeleteRecordMsg : public PavoCBMessage {
public:
    DeleteRecordMsg() : PavoCBMessage(PAVO_CMD_DELETE_RECORD, PAVO_KIND_REQUEST) {}
    int32_t nSsId = 0;
    char szDiskId[64] = {};
    int32_t nFileHandle = 0;
    char szFileName[64] = {};
};

class GetPbByTimeUrlMsg : public PavoCBMessage {
public:
    GetPbByTimeUrlMsg() : PavoCBMessage(PAVO_CMD_GET_PB_BY_TIME_URL, PAVO_KIND_REQUEST) {}
    char szCameraId[64] = {};
    int32_t nSource = 3;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    int32_t bOutOfOrg = 0;
    char szUrl[1024] = {};
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
};

class ClosePbByTimeUrlMsg : public PavoCBMessage {
public:
    ClosePbByTimeUrlMsg() : PavoCBMessage(PAVO_CMD_CLOSE_PB_BY_TIME_URL, PAVO_KIND_REQUEST) {}
    int32_t nSessionForCMS = 0;
};

// Talk.

class PauseTalkMsg : public PavoCBMessage {
public:
    PauseTalkMsg() : PavoCBMessage(PAVO_CMD_PAUSE_TALK, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
};

class ResumeTalkMsg : public PavoCBMessage {
public:
    ResumeTalkMsg() : PavoCBMessage(PAVO_CMD_RESUME_TALK, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
};

class TalkExpctionMsg : public PavoCBMessage {
public:
    TalkExpctionMsg() : PavoCBMessage(PAVO_CMD_TALK_EXPCTION, PAVO_KIND_NOTIFY) {}
    int32_t nExceptionType = -1;
    char szCameraId[64] = {};
    int32_t nSessionId = 0;
    int32_t nTalkType = 0;
    char szMediaUrl[1024] = {};
};

class OperTalkFileMsg : public PavoCBMessage {
public:
    OperTalkFileMsg() : PavoCBMessage(PAVO_CMD_OPER_TALK_FILE, PAVO_KIND_REQUEST) {}
    int32_t nOperationType = 0; // 1 download, 2 upload, 3 delete
    char szLocalFile[1024] = {};
    char szRemoteFile[1024] = {};
};

// One talk recording; field names are the protocol keys.
struct TalkFileInfo {
    std::string szTalkRecId;
    std::string szChnlId;
    std::string szAlarmId;
    std::string szFileName;
    std::string szFileFtpPath;
    int32_t nProvider = 0;
    int32_t nRecLength = 0;
    uint64_t nRecStartTime = 0;
    uint64_t nRecEndTime = 0;
    std::string szDeptID;
    std::string szDevId;
    std::string szAudioFile;
    int32_t nRecType = 0;
    std::string szRemark;
    uint32_t nUserId = 0;
    uint64_t nUploadTime = 0;
    std::string szChannelName;
    std::string szDeviceName;
};

class SaveTalkFileInfoMsg : public PavoCBMessage {
public:
    SaveTalkFileInfoMsg() : PavoCBMessage(PAVO_CMD_SAVE_TALK_FILE_INFO, PAVO_KIND_REQUEST) {}
    TalkFileInfo talkFile;
};

// Conditions of a talk recording query: the caller's query and its record
// are made of them.
struct TalkFileQueryParam {
    uint64_t nStartTime = 0;
    uint64_t nEndTime = 0;
    std::string strChnlId;
    std::string strAlarmId;
};

class QueryTalkFileInfoMsg : public PavoCBMessage, public TalkFileQueryParam {
public:
    QueryTalkFileInfoMsg() : PavoCBMessage(PAVO_CMD_QUERY_TALK_FILE_INFO, PAVO_KIND_REQUEST) {}
    int32_t nTalkFileCount = 0;
    std::vector<TalkFileInfo> talkFiles;
};

} // namespace Pavo
