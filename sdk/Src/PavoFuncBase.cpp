#include "sdk/Src/PavoFuncBase.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

void CopyMember(PavoBlock& to, const PavoBlock& from)
{
    to.Set(from.Data(), from.Length());
}

namespace FuncBase {

int AddCallback(PavoEntityImpl* entity, int type, PavoCallback callback, void* user)
{
    MsgCallbackModule* cb = entity ? entity->GetCallbackModule() : nullptr;
    return cb ? cb->AddCallbackInfo(type, callback, user) : -1;
}

int DelCallback(PavoEntityImpl* entity, int type, PavoCallback callback, void* user)
{
    MsgCallbackModule* cb = entity ? entity->GetCallbackModule() : nullptr;
    return cb ? cb->DelCallbackInfo(type, callback, user) : -1;
}

bool ModuleLogined(PavoEntityImpl* entity, int moduleType)
{
    if (!entity)
        return false;
    const IPavoLoginState* state = dynamic_cast<const IPavoLoginState*>(entity->GetServerModule(moduleType));
    return state && state->IsLogined();
}

bool ClientMode(PavoEntityImpl* entity)
{
    return entity && entity->GetMode() == 1;
}

void MarkSession(PavoEntityImpl* entity, int sessionId, int state)
{
    if (!ClientMode(entity))
        return;
    IPavoSessionPlayState* sessions = dynamic_cast<IPavoSessionPlayState*>(entity->GetServerModule(PAVO_MDL_TRANSIT));
    if (sessions)
        sessions->SetSessionPlayState(sessionId, state);
}

int OutOfOrg(PavoEntityImpl* entity, int outOfOrg)
{
    return entity && entity->GetInitOptionB() == 1 ? 1 : outOfOrg;
}

bool GateClosed(PavoEntityImpl* entity)
{
    if (!entity)
        return true;
    return ClientMode(entity) && !ModuleLogined(entity, PAVO_MDL_CMS);
}

} // namespace FuncBase

PavoFuncRequest::PavoFuncRequest(PavoEntityImpl* entity, int cmd) : m_entity(entity)
{
    if (entity)
        m_msg = PavoMessage::Create(cmd);
}

int PavoFuncRequest::Post(int targetModule, bool clientModeOnly)
{
    if (!m_entity || !m_msg || !m_msg->GetInnerMsg())
        return -1;
    if (clientModeOnly && !FuncBase::ClientMode(m_entity))
        return -1;
    int sequence = m_entity->GetSequence();
    Send(targetModule, sequence);
    return sequence;
}

int PavoFuncRequest::PostWithSequence(int targetModule, int sequence)
{
    if (!m_entity || !m_msg || !m_msg->GetInnerMsg())
        return -1;
    Send(targetModule, sequence);
    return 0;
}

int PavoFuncRequest::Send(int targetModule, int sequence)
{
    PavoCBMessage* record = m_msg->GetInnerMsg();
    record->nSequence = sequence;
    record->nKind = PAVO_KIND_REQUEST;
    MsgCallbackModule* callback = m_entity->GetCallbackModule();
    PavoModule* target = m_entity->GetServerModule(targetModule);
    if (callback && target && m_msg->SendTo(callback, target, false) == 0)
        return 0;
    // Nobody would ever answer: the request ends here with a failure answer.
    QBX_ERROR("sdk", "[PXK] request cmd %d sequence %d: module %d %s", record->nCmd, sequence, targetModule,
              target ? "refused it" : "does not exist");
    Answer(PAVO_RET_SENDDATA_FAILED);
    return -1;
}

bool PavoFuncRequest::Answer(int result)
{
    PavoCBMessage* record = m_msg ? m_msg->GetInnerMsg() : nullptr;
    MsgCallbackModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    if (!record || !callback)
        return false;
    m_msg->ClearRoute();
    record->nResult = result;
    record->nKind = PAVO_KIND_RESPONSE;
    callback->PushMsg(m_msg.get());
    return true;
}

} // namespace Pavo
