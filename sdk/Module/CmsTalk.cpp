// Talk requests of the central server client: opening and closing a talk
// with a device or a channel, and saving and querying talk recordings.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsMediaKit.h"
#include "protocol/messages/CFLCUStartTalk.h"
#include "protocol/messages/CFLCUStopTalk.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRet.h"
#include <new>
#include <string>

namespace Pavo {

namespace {

const int kChannelTalk = 2;
const uint32_t kOpSaveTalkRecord = 2217, kOpQueryTalkRecord = 2218;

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
    camera = info.deviceId.c_str();
    channel = uint32_t(info.channelIndex);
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

int HandleSaveTalkRecord(CMSClientMdl& m, PavoMessage* msg)
{
    SaveTalkFileInfoMsg* record = RecordOf<SaveTalkFileInfoMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    const TalkFileInfo& f = record->talkFile;
    CmsKv kv;
    kv.text("szTalkRecId", f.szTalkRecId)
        .text("szChnlId", f.szChnlId)
        .text("szFileName", f.szFileName)
        .text("szFileFtpPath", f.szFileFtpPath)
        .i32("nProvider", f.nProvider)
        .i32("nRecLength", f.nRecLength)
        .u64("nRecStartTime", f.nRecStartTime)
        .u64("nRecEndTime", f.nRecEndTime)
        .text("szDeptID", f.szDeptID)
        .text("szDevId", f.szDevId)
        .text("szAudioFile", f.szAudioFile)
        .i32("nRecType", f.nRecType)
        .text("szAlarmId", f.szAlarmId)
        .u32("nUserId", f.nUserId)
        .u64("nUploadTime", f.nUploadTime)
        .text("szRemark", f.szRemark)
        .text("szChannelName", f.szChannelName)
        .text("szDeviceName", f.szDeviceName);
    return CmsSendKv(m, kOpSaveTalkRecord, kv, msg);
}

int HandleQueryTalkRecords(CMSClientMdl& m, PavoMessage* msg)
{
    QueryTalkFileInfoMsg* record = RecordOf<QueryTalkFileInfoMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CmsKv kv;
    kv.u64("startTime", record->nStartTime)
        .u64("endTime", record->nEndTime)
        .text("chnlId", record->strChnlId)
        .text("alarmId", record->strAlarmId);
    return CmsSendKv(m, kOpQueryTalkRecord, kv, msg);
}

// "TalkRecords" with one "talkRecordInfo" per recording; an answer without
// body leaves the record as it was, one that is no such document fails it.
int OnTalkRecordsAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    QueryTalkFileInfoMsg* record = RecordOf<QueryTalkFileInfoMsg>(parked);
    if (!record || length <= 0) {
        parked->Reply(0);
        return 0;
    }
    qbx::pugi::xml_document doc;
    qbx::pugi::xml_node root;
    if (doc.load_buffer(body, size_t(length)))
        root = doc.child("TalkRecords");
    if (!root) {
        QBX_ERROR("sdk", "[PXK] CMSClientMdl: talk record answer of %d bytes is no TalkRecords document", length);
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    std::vector<TalkFileInfo> files;
    for (qbx::pugi::xml_node n = root.child("talkRecordInfo"); n; n = n.next_sibling("talkRecordInfo")) {
        TalkFileInfo f;
        f.szTalkRecId = n.attribute("TalkRecId").as_string();
        f.szChnlId = n.attribute("ChnlId").as_string();
        f.szFileName = n.attribute("FileName").as_string();
        f.szFileFtpPath = n.attribute("FileFtpPath").as_string();
        f.nProvider = n.attribute("Provider").as_int();
        f.nRecLength = n.attribute("RecLength").as_int();
        f.nRecStartTime = n.attribute("RecStartTime").as_ullong();
        f.nRecEndTime = n.attribute("RecEndTime").as_ullong();
        f.szDeptID = n.attribute("DeptID").as_string();
        f.szDevId = n.attribute("DevId").as_string();
        f.szAudioFile = n.attribute("AudioFile").as_string();
        f.nRecType = n.attribute("RecType").as_int();
        f.szAlarmId = n.attribute("AlarmId").as_string();
        f.nUserId = n.attribute("UserId").as_uint();
        f.nUploadTime = n.attribute("UploadTime").as_ullong();
        f.szRemark = n.attribute("Remark").as_string();
        f.szChannelName = n.attribute("ChannelName").as_string();
        f.szDeviceName = n.attribute("DeviceName").as_string();
        files.push_back(f);
    }
    record->nTalkFileCount = int32_t(files.size());
    record->talkFiles.insert(record->talkFiles.end(), files.begin(), files.end());
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsTalkGroup(CmsHandlerTable& t)
{
    t.AddRequest(402, &HandleStartTalk);
    t.AddRequest(408, &HandleSaveTalkRecord);
    t.AddRequest(409, &HandleQueryTalkRecords);
    t.AddNotice(403, &OnStopTalkNotice);
    t.AddAnswer(98, &OnStartTalkAnswer);
    t.AddAnswer(2218, &OnTalkRecordsAnswer);
}

} // namespace Pavo
