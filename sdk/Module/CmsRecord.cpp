// Record query and playback requests of the central server client: the
// recordings of a channel and of an alarm, the days of a month with
// recordings, playback by file and by time, the playback address of a time
// range and its release, the stop of a playback session, deleting a
// recording, and the record tags of a channel.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsReadAnswer.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsCameraId.h"
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "protocol/messages/CFLCUGetRecordStatus.h"
#include "protocol/messages/CFLCUOperateRecordTag.h"
#include "protocol/messages/CFLCUQueryRecord.h"
#include "protocol/messages/CFLCUQueryRecordByAlarmInfo.h"
#include "protocol/messages/CFLCUQueryRecordTag.h"
#include "protocol/messages/CFLCUStartPlayBack.h"
#include "protocol/messages/CFLCUStopPlayBack.h"
#include "protocol/messages/CFLCUTimePlay.h"
#include "protocol/messages/CFLCuDelRecord.h"
#include "protocol/messages/CuRecordList.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoTime.h"
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <ctime>

namespace Pavo {

namespace {

const int kStoreOrg = 2;

std::string BeforeLastDollar(const std::string& s)
{
    size_t p = s.rfind('$');
    return p == std::string::npos ? s : s.substr(0, p);
}

} // namespace

std::string CmsCameraIdOutOfOrg(const char* channelId)
{
    std::string id = channelId ? channelId : "";
    size_t p = id.rfind('$');
    int index = atoi(p == std::string::npos ? id.c_str() : id.c_str() + p + 1);
    std::string device = BeforeLastDollar(BeforeLastDollar(BeforeLastDollar(id)));
    char out[64];
    snprintf(out, sizeof out, "%s$%d", device.c_str(), index);
    return out;
}

namespace {

// The camera id of a channel: derived when outOfOrg is 1, else looked up in
// the organisation store; PAVO_RET_UNKNOW_CHANNEL when the store does not know it.
int CameraIdOf(CMSClientMdl& m, const char* channelId, int outOfOrg, char (&out)[64])
{
    if (outOfOrg == 1) {
        qbx::DStr::strcpy_x(out, sizeof out, CmsCameraIdOutOfOrg(channelId).c_str());
        return 0;
    }
    Zqo::DGroupParser* store = m.Parser(kStoreOrg);
    Zqo::EncChannelInfo info;
    if (!store || !channelId || store->GetChnlInfo(&info, channelId) != 0)
        return PAVO_RET_UNKNOW_CHANNEL;
    snprintf(out, sizeof out, "%s$%d", info.strDeviceId.c_str(), info.nChannelIndex);
    return 0;
}

// A new request with the camera id of the channel in its "cameraid"; null
// with rc set for an unknown channel or no memory.
template <class Req>
Req* NewCameraRequest(CMSClientMdl& m, const char* channelId, int outOfOrg, int& rc)
{
    Req* req = new (std::nothrow) Req();
    if (!req) {
        rc = PAVO_RET_SENDDATA_EMPTY;
        return nullptr;
    }
    rc = CameraIdOf(m, channelId, outOfOrg, req->cameraid);
    if (rc != 0) {
        delete req;
        return nullptr;
    }
    return req;
}

// Record source of the tag operations: SDK 2 is 1, 3 is 2 (and, for the
// query, 1 is 3); anything else 0.
uint32_t TagSourceOut(int sdk, bool query)
{
    return sdk == 2 ? 1 : sdk == 3 ? 2 : (query && sdk == 1) ? 3 : 0;
}

int32_t TagSourceIn(int32_t wire)
{
    return wire == 1 ? 2 : wire == 2 ? 3 : 1;
}

int HandleQueryRecord(CMSClientMdl& m, PavoMessage* msg)
{
    QueryRecordMsg* record = RecordOf<QueryRecordMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    int rc = 0;
    CFLCUQueryRecordRequest* req =
        NewCameraRequest<CFLCUQueryRecordRequest>(m, record->szCameraId, record->bOutOfOrg, rc);
    if (!req)
        return rc;
    req->id = m.GetUserId();
    req->begintime = uint32_t(record->nBeginTime);
    req->endtime = uint32_t(record->nEndTime);
    req->source = uint8_t(record->nSource);
    req->type = uint32_t(record->nRecordType);
    req->_subStream = uint32_t(record->nSubStream);
    qbx::DStr::strcpy_x(req->_alarmId, sizeof req->_alarmId, record->szAlarmId);
    req->flag = record->bExtended;
    req->recordTypeList = record->recordTypeList;
    return m.SendRequest(req, msg, m.NewSequence());
}

// Record entries of a binary body into the record's list.
void FillRecords(const char* body, int length, bool wide, std::vector<RecordFileInfo>& out)
{
    std::vector<CuRecordEntry> entries;
    CuRecordList::read(body, size_t(length), wide, entries);
    out.clear();
    for (const CuRecordEntry& e : entries) {
        RecordFileInfo f;
        f.byCode = e.source;
        f.nValue2 = int32_t(e.recordType);
        f.nBeginTime = e.begintime;
        f.nEndTime = e.endtime;
        qbx::DStr::strcpy_x(f.szFileName, sizeof f.szFileName, e.filename);
        f.nFileLength = e.fileLength;
        f.nValue7 = int32_t(e.value4);
        f.nValue8 = int32_t(e.value1);
        f.nValue9 = int32_t(e.value2);
        f.nSsId = int32_t(e.ssId);
        qbx::DStr::strcpy_x(f.szDiskId, sizeof f.szDiskId, e.diskid);
        f.nFileHandle = e.handle;
        qbx::DStr::strcpy_x(f.szDeviceId, sizeof f.szDeviceId, e.text);
        f.nChannelNo = int32_t(e.value3);
        f.bExtFlag = e.recordFlag;
        out.push_back(f);
    }
}

int OnQueryRecordAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    QueryRecordMsg* record = RecordOf<QueryRecordMsg>(parked);
    if (record && length > 0) {
        FillRecords(body, length, record->bExtended == 1, record->pRecords);
        record->nRecordCount = int32_t(record->pRecords.size());
        record->nResult = 0;
    }
    parked->Reply(0);
    return 0;
}

int HandleQueryAlarmRecords(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUQueryRecordByAlarmInfoRequest, QueryAlarmRecordMsg>(
        m, msg,
        [](auto& req, const auto& record) { qbx::DStr::strcpy_x(req.AlarmID, sizeof req.AlarmID, record.szAlarmId); });
}

int OnAlarmRecordsAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    QueryAlarmRecordMsg* record = RecordOf<QueryAlarmRecordMsg>(parked);
    if (record && length > 0) {
        FillRecords(body, length, false, record->pRecords);
        record->nRecordCount = int32_t(record->pRecords.size());
    }
    parked->Reply(0);
    return 0;
}

template <class R>
int SendTimePlay(CMSClientMdl& m, PavoMessage* msg, R* record, int outOfOrg, uint32_t streamType)
{
    int rc = 0;
    CFLCUTimePlayRequest* req = NewCameraRequest<CFLCUTimePlayRequest>(m, record->szCameraId, outOfOrg, rc);
    if (!req)
        return rc;
    req->id = m.GetUserId();
    req->source = uint8_t(record->nSource);
    req->begintime = uint32_t(record->nBeginTime);
    req->endtime = uint32_t(record->nEndTime);
    req->streamtype = streamType;
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleTimePlayback(CMSClientMdl& m, PavoMessage* msg)
{
    if (StartPbByTimeExMsg* r = RecordOf<StartPbByTimeExMsg>(msg))
        return SendTimePlay(m, msg, r, r->bOutOfOrg, uint32_t(r->nStreamType));
    if (StartPbByTimeExMsgEx* r = RecordOf<StartPbByTimeExMsgEx>(msg))
        return SendTimePlay(m, msg, r, 0, uint32_t(r->nStreamType));
    return PAVO_RET_MSG_INVALID_CMD;
}

int HandlePlaybackUrl(CMSClientMdl& m, PavoMessage* msg)
{
    GetPbByTimeUrlMsg* record = RecordOf<GetPbByTimeUrlMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendTimePlay(m, msg, record, record->bOutOfOrg, 0);
}

// A playback answer's url, session and token into the parked record, of
// either command that starts the playback.
template <class R>
bool TakeMedia(PavoMessage* parked, const CuMediaAnswer& media)
{
    R* r = RecordOf<R>(parked);
    if (!r)
        return false;
    r->strUrl = media.url;
    r->nSessionForCMS = int32_t(media.session);
    r->nToken = media.token;
    return true;
}

template <class Answer, class R, class RX>
int OnPlayAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    Answer* media = dynamic_cast<Answer*>(answer);
    if (media && !TakeMedia<R>(parked, *media))
        TakeMedia<RX>(parked, *media);
    parked->Reply(0);
    return 0;
}

int OnPlaybackUrlAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    CFLCUTimePlayResponse* media = dynamic_cast<CFLCUTimePlayResponse*>(answer);
    GetPbByTimeUrlMsg* record = RecordOf<GetPbByTimeUrlMsg>(parked);
    if (media && record) {
        qbx::DStr::strcpy_x(record->szUrl, sizeof record->szUrl, media->url);
        record->nSessionForCMS = int32_t(media->session);
        record->nToken = media->token;
    }
    parked->Reply(0);
    return 0;
}

// A time-playback answer of any other parked command is released unanswered.
int OnOtherTimePlayAnswer(CMSClientMdl&, CFLMessage*, const char*, int, PavoMessage* parked)
{
    QBX_INFO("sdk", "[PXK] CMSClientMdl: time-playback answer for command %d released",
             parked->GetInnerMsg() ? parked->GetInnerMsg()->nCmd : -1);
    return 0;
}

int HandleClosePlaybackUrl(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUStopPlayBackRequest, ClosePbByTimeUrlMsg>(
        m, msg, [](auto& req, const auto& record) { req.session = uint32_t(record.nSessionForCMS); });
}

int HandleRecordDays(CMSClientMdl& m, PavoMessage* msg)
{
    QueryDateHasRecordMsg* record = RecordOf<QueryDateHasRecordMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    Zqo::DGroupParser* store = m.Parser(kStoreOrg);
    Zqo::EncChannelInfo info;
    if (!store || store->GetChnlInfo(&info, record->szCameraId) != 0)
        return PAVO_RET_UNKNOW_CHANNEL;
    CFLCUGetRecordStatusRequest* req = new (std::nothrow) CFLCUGetRecordStatusRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->id, sizeof req->id, info.strDeviceId.c_str());
    req->channelno = uint32_t(info.nChannelIndex);
    req->type = record->nSource == 2 ? 2 : 1;
    struct tm t = {};
    int64_t begin = record->nBeginTime;
    if (PavoLocalTime(&begin, &t) == 0) {
        char month[24];
        snprintf(month, sizeof month, "%04d%02d", t.tm_year + 1900, t.tm_mon + 1);
        qbx::DStr::strcpy_x(req->data, sizeof req->data, month);
    }
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnRecordDaysAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    QueryDateHasRecordMsg* record = RecordOf<QueryDateHasRecordMsg>(parked);
    CFLCUGetRecordStatusResponse* days = dynamic_cast<CFLCUGetRecordStatusResponse*>(answer);
    if (record && days)
        qbx::DStr::strcpy_x(record->szRecordDays, sizeof record->szRecordDays, days->day);
    parked->Reply(0);
    return 0;
}

int SendFilePlay(CMSClientMdl& m, PavoMessage* msg, StartPbByFileMsg* record, int outOfOrg)
{
    int rc = 0;
    CFLCUStartPlayBackRequest* req = NewCameraRequest<CFLCUStartPlayBackRequest>(m, record->szCameraId, outOfOrg, rc);
    if (!req)
        return rc;
    req->id = m.GetUserId();
    qbx::DStr::strcpy_x(req->filename, sizeof req->filename, record->szFileName);
    req->source = uint8_t(record->nSource);
    req->ssId = uint32_t(record->nSsId);
    qbx::DStr::strcpy_x(req->diskid, sizeof req->diskid, record->szDiskId);
    req->handle = uint32_t(record->nFileHandle);
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleFilePlayback(CMSClientMdl& m, PavoMessage* msg)
{
    if (StartPbByFileExMsg* r = RecordOf<StartPbByFileExMsg>(msg))
        return SendFilePlay(m, msg, r, r->bOutOfOrg);
    if (StartPbByFileExMsgEx* r = RecordOf<StartPbByFileExMsgEx>(msg))
        return SendFilePlay(m, msg, r, 0);
    return PAVO_RET_MSG_INVALID_CMD;
}

// The transit module ended a playback session: the server is told; the
// notice waits for the answer like a request, which has no one to reach.
int OnPlaybackStopped(CMSClientMdl& m, PavoMessage* msg)
{
    StopPlaybackExMsg* notice = RecordOf<StopPlaybackExMsg>(msg);
    if (!notice)
        return 0;
    CFLCUStopPlayBackRequest* req = new (std::nothrow) CFLCUStopPlayBackRequest();
    if (!req)
        return 0;
    req->session = uint32_t(notice->nSessionForCMS);
    int rc = m.SendRequest(req, msg, m.NewSequence());
    if (rc != 0)
        QBX_INFO("sdk", "[PXK] CMSClientMdl: stop of playback session %d not sent (%d)", notice->nSessionForCMS, rc);
    return 0;
}

int HandleDeleteRecord(CMSClientMdl& m, PavoMessage* msg)
{
    DeleteRecordMsg* record = RecordOf<DeleteRecordMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCuDelRecordRequest* req = new (std::nothrow) CFLCuDelRecordRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->ssId = uint32_t(record->nSsId);
    qbx::DStr::strcpy_x(req->diskid, sizeof req->diskid, record->szDiskId);
    req->handle = uint32_t(record->nFileHandle);
    qbx::DStr::strcpy_x(req->name, sizeof req->name, record->szFileName);
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

int HandleQueryTags(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUQueryRecordTagRequest, QueryTagInfoMsg>(m, msg, [](auto& req, const auto& record) {
        qbx::DStr::strcpy_x(req.cameraid, sizeof req.cameraid, record.szCameraId);
        req.begintime = uint64_t(record.nBeginTime);
        req.endtime = uint64_t(record.nEndTime);
        req.source = TagSourceOut(record.nSource, true);
        req.owner = uint32_t(record.nOwner);
        qbx::DStr::strcpy_x(req.subject, sizeof req.subject, record.szSubject);
    });
}

int OnQueryTagsAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    QueryTagInfoMsg* record = nullptr;
    CFLCUQueryRecordTagResponse* list = nullptr;
    if (!CmsReadAnswer(answer, body, length, parked, record, list))
        return 0;
    record->nTagCount = int32_t(list->tags.size());
    record->pTags.clear();
    for (const RecordTag_t& t : list->tags) {
        RecordTagInfo e;
        e.nSource = TagSourceIn(t.source);
        e.nTagId = int32_t(t.tagid);
        qbx::DStr::strcpy_x(e.szCameraId, sizeof e.szCameraId, t.cameraId);
        e.nTime = int64_t(t.tagtime);
        qbx::DStr::strcpy_x(e.szSubject, sizeof e.szSubject, t.subject);
        qbx::DStr::strcpy_x(e.szContent, sizeof e.szContent, t.content);
        e.nOwner = int32_t(t.ownerid);
        e.nOwnerTime = int64_t(t.ownertime);
        qbx::DStr::strcpy_x(e.szUrl, sizeof e.szUrl, t.picURL);
        record->pTags.push_back(e);
    }
    parked->Reply(0);
    return 0;
}

int HandleOperateTag(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUOperateRecordTagRequest, OperatorTagInfoMsg>(m, msg, [](auto& req, const auto& record) {
        const RecordTagInfo& t = record.tagInfo;
        req.operationType = uint32_t(record.nOperationType);
        req.id = uint32_t(t.nTagId);
        qbx::DStr::strcpy_x(req.cameraid, sizeof req.cameraid, t.szCameraId);
        req.source = TagSourceOut(t.nSource, false);
        req.time = t.nTime;
        qbx::DStr::strcpy_x(req.subject, sizeof req.subject, t.szSubject);
        qbx::DStr::strcpy_x(req.content, sizeof req.content, t.szContent);
        req.owner = uint32_t(t.nOwner);
        req.ownerTime = t.nOwnerTime;
        qbx::DStr::strcpy_x(req.url, sizeof req.url, t.szUrl);
    });
}

int OnOperateTagAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    OperatorTagInfoMsg* record = RecordOf<OperatorTagInfoMsg>(parked);
    CFLCUOperateRecordTagResponse* done = dynamic_cast<CFLCUOperateRecordTagResponse*>(answer);
    if (record && done)
        record->tagInfo.nTagId = int32_t(done->id);
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsRecordGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_QUERY_RECORD, &HandleQueryRecord);
    t.AddRequest(PAVO_CMD_QUERY_DATE_HAS_RECORD, &HandleRecordDays);
    t.AddRequest(PAVO_CMD_START_PB_BY_FILE_EX, &HandleFilePlayback);
    t.AddRequest(PAVO_CMD_START_PB_BY_FILE_EX_EX, &HandleFilePlayback);
    t.AddRequest(PAVO_CMD_DELETE_RECORD, &HandleDeleteRecord);
    t.AddNotice(PAVO_CMD_STOP_PLAYBACK_EX, &OnPlaybackStopped);
    t.AddRequest(PAVO_CMD_QUERY_ALARM_RECORD, &HandleQueryAlarmRecords);
    t.AddRequest(PAVO_CMD_START_PB_BY_TIME_EX, &HandleTimePlayback);
    t.AddRequest(PAVO_CMD_START_PB_BY_TIME_EX_EX, &HandleTimePlayback);
    t.AddRequest(PAVO_CMD_GET_PB_BY_TIME_URL, &HandlePlaybackUrl);
    t.AddRequest(PAVO_CMD_CLOSE_PB_BY_TIME_URL, &HandleClosePlaybackUrl);
    t.AddRequest(PAVO_CMD_QUERY_TAG_INFO, &HandleQueryTags);
    t.AddRequest(PAVO_CMD_OPERATOR_TAG_INFO, &HandleOperateTag);
    t.AddAnswer(OP_cuQueryRecord, &OnQueryRecordAnswer);
    t.AddAnswer(OP_queryRecordByAlarmInfo, &OnAlarmRecordsAnswer);
    t.AddAnswer(OP_cuGetRecordStatus, &OnRecordDaysAnswer);
    t.AddAnswer(OP_cuStartPlayBack, &OnPlayAnswer<CuMediaAnswer, StartPbByFileExMsg, StartPbByFileExMsgEx>);
    t.AddAnswer(OP_cuStartTimePlayback, &OnPlayAnswer<CFLCUTimePlayResponse, StartPbByTimeExMsg, StartPbByTimeExMsgEx>,
                PAVO_CMD_START_PB_BY_TIME_EX);
    t.AddAnswer(OP_cuStartTimePlayback, &OnPlayAnswer<CFLCUTimePlayResponse, StartPbByTimeExMsg, StartPbByTimeExMsgEx>,
                PAVO_CMD_START_PB_BY_TIME_EX_EX);
    t.AddAnswer(OP_cuStartTimePlayback, &OnPlaybackUrlAnswer, PAVO_CMD_GET_PB_BY_TIME_URL);
    t.AddAnswer(OP_cuStartTimePlayback, &OnOtherTimePlayAnswer);
    t.AddAnswer(OP_queryRecordTag, &OnQueryTagsAnswer);
    t.AddAnswer(OP_operateRecordTag, &OnOperateTagAnswer);
}

} // namespace Pavo
