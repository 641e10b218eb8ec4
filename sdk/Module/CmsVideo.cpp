// Live video requests of the central server client: the stream address of
// a channel (for the transit module, for forwarding, as a URL), its release,
// the video lock and the wall recording, and the server's lock notice.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsCameraId.h"
#include "sdk/Module/CmsMediaKit.h"
#include "model/DGroupParser.h"
#include "protocol/messages/CFLCUStopVideo.h"
#include "protocol/messages/CFLCUVideo.h"
#include "protocol/messages/CuMessage.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRet.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace Pavo {

namespace {

const int kStoreOrg = 2;

int SendVideoRequest(CMSClientMdl& m, PavoMessage* msg, const std::string& cameraId, int mediaType, int streamType)
{
    CFLCUVideoRequest* req = new (std::nothrow) CFLCUVideoRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->cameraid, sizeof req->cameraid, cameraId.c_str());
    req->type = uint32_t(mediaType);
    req->streamtype = uint32_t(streamType);
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleOpenVideo(CMSClientMdl& m, PavoMessage* msg)
{
    OpenVideoExMsg* record = RecordOf<OpenVideoExMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string camera;
    if (record->bDevAndChannel) {
        camera =
            CuFamily::textOf(record->szCameraId, sizeof record->szCameraId) + "$" + std::to_string(record->nChannelNo);
    } else if (record->bOutOfOrg == 1) {
        if (!strchr(record->szCameraId, '$'))
            return PAVO_RET_UNKNOW_CHANNEL;
        camera = CmsCameraIdOutOfOrg(record->szCameraId);
    } else {
        int rc = CmsCameraOfOrg(m, record->szCameraId, camera);
        if (rc != 0)
            return rc;
    }
    return SendVideoRequest(m, msg, camera, record->nMediaType, record->nStreamType);
}

int HandleForwardVideo(CMSClientMdl& m, PavoMessage* msg)
{
    OpenVideoExMsgEx* record = RecordOf<OpenVideoExMsgEx>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string camera;
    int rc = CmsCameraOfOrg(m, record->szCameraId, camera);
    return rc != 0 ? rc : SendVideoRequest(m, msg, camera, record->nMediaType, record->nStreamType);
}

int HandleStreamUrl(CMSClientMdl& m, PavoMessage* msg)
{
    GetStreamUrlMsg* record = RecordOf<GetStreamUrlMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string camera;
    int rc = CmsCameraOfOrg(m, record->szCameraId, camera);
    return rc != 0 ? rc : SendVideoRequest(m, msg, camera, record->nMediaType, record->nStreamType);
}

int SendStopVideo(CMSClientMdl& m, PavoMessage* park, uint32_t session)
{
    CFLCUStopVideoRequest* req = new (std::nothrow) CFLCUStopVideoRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->session = session;
    req->planId = 0;
    return m.SendRequest(req, park, m.NewSequence());
}

int HandleCloseStreamUrl(CMSClientMdl& m, PavoMessage* msg)
{
    CloseStreamUrlMsg* record = RecordOf<CloseStreamUrlMsg>(msg);
    return record ? SendStopVideo(m, msg, uint32_t(record->nSessionId)) : PAVO_RET_MSG_INVALID_CMD;
}

// Notice 103: the transit module closed a live session; nothing answers it.
int OnCloseVideoNotice(CMSClientMdl& m, PavoMessage* msg)
{
    CloseVideoExMsg* record = RecordOf<CloseVideoExMsg>(msg);
    if (record)
        SendStopVideo(m, nullptr, uint32_t(record->nSessionForCMS));
    return 0;
}

int OnVideoAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    CFLCUVideoResponse* video = dynamic_cast<CFLCUVideoResponse*>(answer);
    PavoCBMessage* inner = parked->GetInnerMsg();
    if (OpenVideoExMsg* open = dynamic_cast<OpenVideoExMsg*>(inner)) {
        if (video) {
            open->strUrl = video->url;
            open->nSessionForCMS = int32_t(video->session);
            open->nToken = video->token;
        }
    } else if (OpenVideoExMsgEx* forward = dynamic_cast<OpenVideoExMsgEx*>(inner)) {
        if (video) {
            forward->strUrl = video->url;
            forward->nSessionForCMS = int32_t(video->session);
            forward->nToken = video->token;
        }
    } else if (GetStreamUrlMsg* url = dynamic_cast<GetStreamUrlMsg*>(inner)) {
        if (video) {
            std::string text = video->url;
            if (url->nTokenMode != -1)
                text += "?token=" + std::to_string(video->token);
            qbx::DStr::strcpy_x(url->szUrl, sizeof url->szUrl, text.c_str());
            url->nSessionForCMS = int32_t(video->session);
        }
    } else {
        // Any other parked command (a stream-URL release among them) is let go without a reply.
        return 0;
    }
    parked->Reply(0);
    return 0;
}

int HandleLockVideo(CMSClientMdl& m, PavoMessage* msg)
{
    LockVideoMsg* record = RecordOf<LockVideoMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string camera;
    int rc = CmsCameraOfOrg(m, record->szCameraId, camera);
    if (rc != 0)
        return rc;
    CmsKv kv;
    kv.text("cameraId", camera).i32("opratorType", record->nOperatorType);
    return CmsSendKv(m, OP_CU_VideoLock, kv, msg);
}

int HandleWallRecord(CMSClientMdl& m, PavoMessage* msg)
{
    VideoRecordMsg* record = RecordOf<VideoRecordMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    Zqo::EncChannelInfo channel;
    int rc = CmsLookupChannel(m, record->szCameraId, channel);
    if (rc != 0)
        return rc;
    std::string device = channel.strDeviceId.c_str();
    CmsKv kv;
    kv.i32("recordFlag", record->nRecordFlag)
        .text("cameraId", device + "$" + std::to_string(channel.nChannelIndex))
        .text("devId", device.substr(0, 63))
        .i32("subStream", record->nSubStream)
        .i32("duration", 0)
        .i32("type", 1);
    return CmsSendKv(m, OP_cuVideoWallRecord, kv, msg);
}

// "CU_VideoLockNotify": a channel of the organisation was locked or freed.
int OnVideoLockNotify(CMSClientMdl& m, CFLMessage*, const char* body, int length)
{
    UrlHelper keys;
    keys.parse(body, size_t(length));
    std::string camera = keys.getString("cameraId");
    size_t dollar = camera.rfind('$');
    if (dollar == std::string::npos)
        return 0;
    std::string device = camera.substr(0, dollar);
    int index = int(strtol(camera.c_str() + dollar + 1, nullptr, 10));
    char channel[64];
    snprintf(channel, sizeof channel, "%s$%d$0$%d", device.c_str(), 1, index);
    Zqo::DGroupParser* store = m.Parser(kStoreOrg);
    if (!store || !store->IsExist(channel, 0))
        return 0;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_LOCK_VIDEO_NOTIFY);
    LockVideoNotifyMsg* record = RecordOf<LockVideoNotifyMsg>(note.get());
    if (!record)
        return 0;
    record->nSequence = m.NewSequence();
    qbx::DStr::strcpy_x(record->szCameraId, sizeof record->szCameraId, channel);
    record->nOperatorType = keys.getInt("opratorType");
    record->nKind = PAVO_KIND_NOTIFY;
    m.NotifyCallback(note.get());
    return 0;
}

} // namespace

void RegisterCmsVideoGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_OPEN_VIDEO_EX, &HandleOpenVideo);
    t.AddRequest(PAVO_CMD_OPEN_VIDEO_EX_EX, &HandleForwardVideo);
    t.AddRequest(PAVO_CMD_GET_STREAM_URL, &HandleStreamUrl);
    t.AddRequest(PAVO_CMD_CLOSE_STREAM_URL, &HandleCloseStreamUrl);
    t.AddRequest(PAVO_CMD_LOCK_VIDEO, &HandleLockVideo);
    t.AddRequest(PAVO_CMD_VIDEO_RECORD, &HandleWallRecord);
    t.AddNotice(PAVO_CMD_CLOSE_VIDEO_EX, &OnCloseVideoNotice);
    t.AddAnswer(OP_cuRequestVideo, &OnVideoAnswer);
    t.AddNotify(OP_CU_VideoLockNotify, &OnVideoLockNotify);
}

} // namespace Pavo
