#include "sdk/Src/PavoReal.h"
#include "sdk/Src/PavoRecords.h"

namespace Pavo {

void PavoReal::FillOpen(OpenVideoMsg& r, const char* cameraId, int streamType, int mediaType, int transType)
{
    CopyText(r.szCameraId, cameraId);
    r.nStreamType = streamType;
    r.nMediaType = mediaType;
    r.nTransType = transType;
}

int PavoReal::OpenLive(const char* id, int streamType, int mediaType, int transType,
                       fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg, const char* userText,
                       bool byChannelNo, int channelNo, bool multicast, int trackId)
{
    if (!id)
        return -1;
    return PostRecord<OpenVideoExMsg>(
        PAVO_MDL_TRANSIT,
        [&](OpenVideoExMsg& r) {
            FillOpen(r, id, streamType, mediaType, transType);
            r.pDataCallback = dataCallback;
            r.pUserParam = user;
            r.bOutOfOrg = OutOfOrg(outOfOrg);
            if (userText)
                r.strUserText = userText;
            if (byChannelNo) {
                r.bDevAndChannel = 1;
                r.nChannelNo = channelNo;
            }
            if (multicast) {
                r.bMulticast = 1;
                r.nTrackId = trackId;
            }
        },
        multicast);
}

int PavoReal::OpenVideo(const char* cameraId, int streamType, int mediaType, int transType,
                        fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg, const char* userText)
{
    return OpenLive(cameraId, streamType, mediaType, transType, dataCallback, user, outOfOrg, userText, false, 0, false,
                    0);
}

int PavoReal::OpenVideoByChannelNo(const char* deviceId, int streamType, int mediaType, int transType, int channelNo,
                                   fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg)
{
    return OpenLive(deviceId, streamType, mediaType, transType, dataCallback, user, outOfOrg, nullptr, true, channelNo,
                    false, 0);
}

int PavoReal::OpenMulticastVideo(const char* cameraId, int streamType, int mediaType,
                                 fPavoMediaDataCallBack dataCallback, void* user, int trackId)
{
    return OpenLive(cameraId, streamType, mediaType, 0, dataCallback, user, 0, nullptr, false, 0, true, trackId);
}

int PavoReal::OpenMulticastVideoByChannelNo(const char* deviceId, int streamType, int mediaType, int channelNo,
                                            fPavoMediaDataCallBack dataCallback, void* user, int trackId)
{
    return OpenLive(deviceId, streamType, mediaType, 0, dataCallback, user, 0, nullptr, true, channelNo, true, trackId);
}

int PavoReal::OpenVideoForward(const char* cameraId, int streamType, int mediaType, int transType, const char* destIp,
                               unsigned destPort, const char* urlSuffix, int forwardMode)
{
    if (!cameraId || !destIp)
        return -1;
    return PostRecord<OpenVideoExMsgEx>(PAVO_MDL_TRANSIT, [&](OpenVideoExMsgEx& r) {
        FillOpen(r, cameraId, streamType, mediaType, transType);
        r.SetForward(destIp, destPort, urlSuffix ? urlSuffix : "", forwardMode);
    });
}

int PavoReal::CloseVideoWithSequence(int sessionId, int sequence)
{
    MarkSession(sessionId, 2);
    return PostSessionWithSequence<CloseVideoExMsg>(PAVO_CMD_CLOSE_VIDEO_EX, sessionId, sequence);
}

int PavoReal::CloseVideo(int sessionId)
{
    MarkSession(sessionId, 2);
    return PostSession<CloseVideoExMsg>(PAVO_CMD_CLOSE_VIDEO_EX, sessionId);
}

int PavoReal::PauseVideo(int sessionId)
{
    MarkSession(sessionId, 1);
    return PostSession<PauseVideoMsg>(PAVO_CMD_PAUSE_VIDEO, sessionId);
}

int PavoReal::ResumeVideo(int sessionId)
{
    MarkSession(sessionId, 0);
    return PostSession<ResumeVideoMsg>(PAVO_CMD_RESUME_VIDEO, sessionId);
}

int PavoReal::GetStreamUrl(const char* cameraId, int streamType, int mediaType, int transType)
{
    if (!cameraId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetStreamUrlMsg>();
    GetStreamUrlMsg* r = req.Get<GetStreamUrlMsg>();
    if (!r)
        return -1;
    CopyText(r->szCameraId, cameraId);
    r->nStreamType = streamType;
    r->nMediaType = mediaType;
    r->nTransType = transType;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoReal::CloseStreamUrl(int sessionId)
{
    if (GateClosed())
        return -1;
    return PostSession<CloseStreamUrlMsg>(PAVO_CMD_CLOSE_STREAM_URL, sessionId);
}

int PavoReal::LockVideo(const char* cameraId, int operatorType)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<LockVideoMsg>();
    LockVideoMsg* r = req.Get<LockVideoMsg>();
    if (!r)
        return -1;
    CopyText(r->szCameraId, cameraId);
    r->nOperatorType = operatorType;
    return req.Post(PAVO_MDL_CMS);
}

int PavoReal::GetExternalStreamUrl(const ExternalStreamUrlParam* param)
{
    if (!param || GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetExternalStreamUrlMsg>();
    GetExternalStreamUrlMsg* r = req.Get<GetExternalStreamUrlMsg>();
    if (!r)
        return -1;
    AssignFields<ExternalStreamUrlParam>(*r, *param, &ExternalStreamUrlParam::szCameraId);
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoReal::OpenVideoViaGateway(const char* cameraId, int streamType, fPavoMediaDataCallBack dataCallback, void* user,
                                  intptr_t gatewayWord1, intptr_t gatewayWord2, int gatewayWord3, int gatewayWord4,
                                  int gatewayWord5)
{
    if (!cameraId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<OpenVideoExMgw>();
    OpenVideoExMgw* r = req.Get<OpenVideoExMgw>();
    if (!r)
        return -1;
    CopyText(r->szCameraId, cameraId);
    r->nStreamType = streamType;
    r->pDataCallback = dataCallback;
    r->pUserParam = user;
    r->nGatewayWord1 = gatewayWord1;
    r->nGatewayWord2 = gatewayWord2;
    r->nGatewayWord3 = gatewayWord3;
    r->nGatewayWord4 = gatewayWord4;
    r->nGatewayWord5 = gatewayWord5;
    return req.Post(PAVO_MDL_TRANSIT, true);
}

int PavoReal::VideoRecord(int recordFlag, const char* cameraId, int subStream)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<VideoRecordMsg>();
    VideoRecordMsg* r = req.Get<VideoRecordMsg>();
    if (!r)
        return -1;
    r->nRecordFlag = recordFlag;
    CopyText(r->szCameraId, cameraId);
    r->nSubStream = subStream;
    return req.Post(PAVO_MDL_CMS, true);
}

} // namespace Pavo
