// Talk requests of the central server client: opening and closing a talk
// with a device or a channel, and saving and querying talk recordings.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsMediaKit.h"
#include "protocol/messages/CFLCUStartTalk.h"
#include "protocol/messages/CFLCUStopTalk.h"
#include "protocol/messages/CFLCUTalkRecord.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRet.h"
#include <new>
#include <string>

namespace Pavo {

namespace {

const int kChannelTalk = 2;

// Camera and channel number of a talk: a channel talk names the device and
// the channel index of an organisation channel, any other talk the id as given.
int TalkTarget(CMSClientMdl& m, const char* cameraId, int talkType, std::string& camera, uint32_t& channel)
{
    if (talkType != kChannelTalk) {
        camera = cameraId;
        channel = 0;
        return 0;
    }
    Zqo::EncChannelInfo info;
    int rc = CmsLookupChannel(m, cameraId, info);
    camera = info.strDeviceId.c_str();
    channel = uint32_t(info.nChannelIndex);
    return rc;
}

int HandleStartTalk(CMSClientMdl& m, PavoMessage* msg)
{
    StartTalkExMsg* record = RecordOf<StartTalkExMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string camera;
    uint32_t channel = 0;
    int rc = TalkTarget(m, record->szCameraId, record->nTalkType, camera, channel);
    if (rc != 0)
        return rc;
    CFLCUStartTalkRequest* req = new (std::nothrow) CFLCUStartTalkRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->cameraid, sizeof req->cameraid, camera.c_str());
    req->channelno = channel;
    req->type = uint32_t(record->nTalkType);
    req->autiotype = uint32_t(record->nAudioType);
    req->audiobit = uint32_t(record->nAudioBits);
    req->auSampleRate = uint32_t(record->nSampleRate);
    req->talkMode = 0;
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnStartTalkAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    StartTalkExMsg* record = RecordOf<StartTalkExMsg>(parked);
    CFLCUStartTalkResponse* talk = dynamic_cast<CFLCUStartTalkResponse*>(answer);
    if (record && talk) {
        record->strUrl = talk->url;
        record->nSessionForCMS = int32_t(talk->session);
        record->nToken = talk->token;
        record->nAnsAudioType = int32_t(talk->autiotype);
        record->nAnsAudioBits = int32_t(talk->audiobit);
        record->nAnsSampleRate = int32_t(talk->auSampleRate);
    }
    parked->Reply(0);
    return 0;
}

// Notice 403: the transit module ended a talk; nothing answers it.
int OnStopTalkNotice(CMSClientMdl& m, PavoMessage* msg)
{
    StopTalkExMsg* record = RecordOf<StopTalkExMsg>(msg);
    if (!record)
        return 0;
    std::string camera;
    uint32_t channel = 0;
    if (TalkTarget(m, record->szCameraId, record->nTalkType, camera, channel) != 0)
        return 0;
    CFLCUStopTalkRequest* req = new (std::nothrow) CFLCUStopTalkRequest();
    if (!req)
        return 0;
    qbx::DStr::strcpy_x(req->cameraid, sizeof req->cameraid, camera.c_str());
    req->channelno = channel;
    req->session = uint32_t(record->nSessionForCMS);
    req->type = uint32_t(record->nTalkType);
    m.SendRequest(req, nullptr, m.NewSequence());
    return 0;
}

// The fields share their names in the protocol and the SDK records.
template <class From, class To>
void CopyTalkRecord(const From& f, To& t)
{
    t.szTalkRecId = f.szTalkRecId;
    t.szChnlId = f.szChnlId;
    t.szFileName = f.szFileName;
    t.szFileFtpPath = f.szFileFtpPath;
    t.nProvider = f.nProvider;
    t.nRecLength = f.nRecLength;
    t.nRecStartTime = f.nRecStartTime;
    t.nRecEndTime = f.nRecEndTime;
    t.szDeptID = f.szDeptID;
    t.szDevId = f.szDevId;
    t.szAudioFile = f.szAudioFile;
    t.nRecType = f.nRecType;
    t.szAlarmId = f.szAlarmId;
    t.nUserId = f.nUserId;
    t.nUploadTime = f.nUploadTime;
    t.szRemark = f.szRemark;
    t.szChannelName = f.szChannelName;
    t.szDeviceName = f.szDeviceName;
}

int HandleSaveTalkRecord(CMSClientMdl& m, PavoMessage* msg)
{
    // A value holding '&' fails the encode: nothing is sent.
    return CmsSendNew<CFLCUSaveTalkRecordRequest, SaveTalkFileInfoMsg>(
        m, msg, [](auto& req, const auto& record) { CopyTalkRecord(record.talkFile, req.record); });
}

int HandleQueryTalkRecords(CMSClientMdl& m, PavoMessage* msg)
{
    // A value holding '&' fails the encode: nothing is sent.
    return CmsSendNew<CFLCUQueryTalkRecordRequest, QueryTalkFileInfoMsg>(m, msg, [](auto& req, const auto& record) {
        req.startTime = record.nStartTime;
        req.endTime = record.nEndTime;
        req.chnlId = record.strChnlId;
        req.alarmId = record.strAlarmId;
    });
}

// An answer without body leaves the record as it was; one that is no
// "TalkRecords" document fails it.
int OnTalkRecordsAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    QueryTalkFileInfoMsg* record = RecordOf<QueryTalkFileInfoMsg>(parked);
    CFLCUQueryTalkRecordResponse* list = dynamic_cast<CFLCUQueryTalkRecordResponse*>(answer);
    if (!record || length <= 0) {
        parked->Reply(0);
        return 0;
    }
    if (!list || list->parseBody(body, length) != 0) {
        QBX_ERROR("sdk", "[PXK] CMSClientMdl: talk record answer of %d bytes is no TalkRecords document", length);
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    record->nTalkFileCount = int32_t(list->records.size());
    for (const CuTalkRecord& r : list->records) {
        TalkFileInfo f;
        CopyTalkRecord(r, f);
        record->talkFiles.push_back(f);
    }
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsTalkGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_START_TALK_EX, &HandleStartTalk);
    t.AddRequest(PAVO_CMD_SAVE_TALK_FILE_INFO, &HandleSaveTalkRecord);
    t.AddRequest(PAVO_CMD_QUERY_TALK_FILE_INFO, &HandleQueryTalkRecords);
    t.AddNotice(PAVO_CMD_STOP_TALK_EX, &OnStopTalkNotice);
    t.AddAnswer(OP_cuStartTalk, &OnStartTalkAnswer);
    t.AddAnswer(OP_cuQueryTalkRecord, &OnTalkRecordsAnswer);
}

} // namespace Pavo
