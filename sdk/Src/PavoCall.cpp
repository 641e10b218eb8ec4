#include "sdk/Src/PavoCall.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoLoginState.h"

namespace Pavo {

bool PavoCall::CallGateClosed() const
{
    return ClientMode() && !FuncBase::ModuleLogined(m_entity, PAVO_MDL_SCS);
}

int PavoCall::StartCall(int callType, const char* groupId, fPavoMediaDataCallBack dataCallback, void* user)
{
    QBX_INFO("sdk", "StartCall begin");
    if (!groupId || CallGateClosed())
        return -1;
    PavoFuncRequest req = Request<StartCallMsg>();
    StartCallMsg* r = req.Get<StartCallMsg>();
    if (!r)
        return -1;
    r->nCallType = callType;
    CopyText(r->szGroupId, groupId);
    r->pDataCallback = dataCallback;
    r->pUserParam = user;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoCall::StopCall(const char* groupId, int sessionId)
{
    QBX_INFO("sdk", "stop talk begin");
    if (!groupId)
        return -1;
    PavoFuncRequest req = Request<StopCallMsg>();
    StopCallMsg* r = req.Get<StopCallMsg>();
    if (!r)
        return -1;
    CopyText(r->szGroupId, groupId);
    r->nSessionId = sessionId;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoCall::InviteCall(int mode, const char* callId1, const char* callId2, const char* sdp, int sdpLen, int sipId1,
                         int sipId2, int sipId3, fPavoMediaDataCallBack dataCallback, void* user)
{
    QBX_INFO("sdk", "StartCall begin");
    if (!callId1 || CallGateClosed())
        return -1;
    PavoFuncRequest req = Request<InviteCallMsg>();
    InviteCallMsg* r = req.Get<InviteCallMsg>();
    if (!r)
        return -1;
    r->nMode = mode;
    CopyText(r->szCallId1, callId1);
    CopyText(r->szCallId2, callId2);
    if (sdp)
        r->strSdp = sdp;
    r->nSdpLen = sdpLen;
    r->nSipId1 = sipId1;
    r->nSipId2 = sipId2;
    r->nSipId3 = sipId3;
    r->pDataCallback = dataCallback;
    r->pUserParam = user;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoCall::ByeCall(const char* groupId, int sessionId, int sipId3)
{
    QBX_INFO("sdk", "ByeCall begin");
    if (!groupId)
        return -1;
    PavoFuncRequest req = Request<ByeCallMsg>();
    ByeCallMsg* r = req.Get<ByeCallMsg>();
    if (!r)
        return -1;
    CopyText(r->szGroupId, groupId);
    r->nSessionId = sessionId;
    r->nSipId3 = sipId3;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoCall::ModifyCallStatus(const char* callId, int sessionState, int sessionId)
{
    QBX_INFO("sdk", "ModifyCallStatus begin");
    if (!callId)
        return -1;
    PavoFuncRequest req = Request<ModifyCallStatusMsg>();
    ModifyCallStatusMsg* r = req.Get<ModifyCallStatusMsg>();
    if (!r)
        return -1;
    r->nSessionState = sessionState;
    r->nSessionId = sessionId;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoCall::SendAudio(const char* data, int length, void* context)
{
    IPavoCallAudioSink* sink = dynamic_cast<IPavoCallAudioSink*>(static_cast<PavoModule*>(context));
    return sink ? sink->SendCallAudio(data, length) : 0;
}

int PavoCall::GetAudioSendFunc(fPavoSendAudio* sendFunction, void** context)
{
    if (!context || !sendFunction || !ClientMode())
        return 0;
    *sendFunction = &PavoCall::SendAudio;
    PavoModule* transit = m_entity->GetServerModule(PAVO_MDL_TRANSIT);
    if (transit)
        *context = transit;
    return 0;
}

} // namespace Pavo
