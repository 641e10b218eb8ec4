#include "sdk/Src/PavoTalk.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoRecords.h"

namespace Pavo {

int PavoTalk::StartTalk(const char* cameraId, int talkType, int audioType, int audioBits, int sampleRate, int transType,
                        fPavoMediaDataCallBack dataCallback, void* user, uint8_t relayFirst, uint8_t relaySecond)
{
    QBX_INFO("sdk", "[PXK] start talk begin");
    if (!cameraId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<StartTalkExMsg>();
    StartTalkExMsg* r = req.Get<StartTalkExMsg>();
    if (!r)
        return -1;
    CopyText(r->szCameraId, cameraId);
    r->nTalkType = talkType;
    r->nAudioType = audioType;
    r->nAudioBits = audioBits;
    r->nSampleRate = sampleRate;
    r->nTransType = transType;
    r->pDataCallback = dataCallback;
    r->pUserParam = user;
    r->bRelayFirst = relayFirst;
    r->bRelaySecond = relaySecond;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoTalk::StopTalk(const char* cameraId, int, int sessionId, int sequence)
{
    QBX_INFO("sdk", "[PXK] stop talk begin");
    if (!cameraId)
        return -1;
    MarkSession(sessionId, 2);
    return PostSessionWithSequence<StopTalkExMsg>(PAVO_CMD_STOP_TALK_EX, sessionId, sequence);
}

int PavoTalk::StopTalk(const char* cameraId, int, int sessionId)
{
    QBX_INFO("sdk", "[PXK] stop talk begin");
    if (!cameraId)
        return -1;
    MarkSession(sessionId, 2);
    return PostSession<StopTalkExMsg>(PAVO_CMD_STOP_TALK_EX, sessionId);
}

int PavoTalk::PauseTalk(int sessionId)
{
    MarkSession(sessionId, 1);
    return PostSession<PauseTalkMsg>(PAVO_CMD_PAUSE_TALK, sessionId);
}

int PavoTalk::ResumeTalk(int sessionId)
{
    if (GateClosed())
        return -1;
    MarkSession(sessionId, 0);
    return PostSession<ResumeTalkMsg>(PAVO_CMD_RESUME_TALK, sessionId);
}

int PavoTalk::SendAudio(const char* data, int length, void* context)
{
    IPavoAudioSink* sink = dynamic_cast<IPavoAudioSink*>(static_cast<PavoModule*>(context));
    return sink ? sink->SendTalkAudio(data, length) : 0;
}

int PavoTalk::GetAudioSendFunction(fPavoSendAudio* sendFunction, void** context)
{
    if (!ClientMode() || !context || !sendFunction)
        return 0;
    *sendFunction = &PavoTalk::SendAudio;
    PavoModule* transit = m_entity->GetServerModule(PAVO_MDL_TRANSIT);
    if (transit)
        *context = transit;
    return 0;
}

int PavoTalk::OperTalkFile(int operationType, const char* localFile, const char* remoteFile)
{
    return PostFileOperation<OperTalkFileMsg>(PAVO_CMD_OPER_TALK_FILE, operationType, localFile, remoteFile);
}

int PavoTalk::SaveTalkFileInfo(TalkFileInfo talkFileInfo)
{
    PavoFuncRequest req = Request<SaveTalkFileInfoMsg>();
    SaveTalkFileInfoMsg* r = req.Get<SaveTalkFileInfoMsg>();
    if (!r)
        return -1;
    r->talkFile = talkFileInfo;
    return req.Post(PAVO_MDL_CMS);
}

int PavoTalk::QueryTalkFileInfo(TalkFileQueryParam queryParam)
{
    PavoFuncRequest req = Request<QueryTalkFileInfoMsg>();
    QueryTalkFileInfoMsg* r = req.Get<QueryTalkFileInfoMsg>();
    if (!r)
        return -1;
    AssignFields<TalkFileQueryParam>(*r, queryParam);
    return req.Post(PAVO_MDL_CMS);
}

} // namespace Pavo
