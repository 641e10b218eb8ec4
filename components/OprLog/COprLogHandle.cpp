#include "components/OprLog/COprLogHandle.h"

#include <algorithm>

#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoCmdIds.h"

namespace Wyn {

COprLogHandle::COprLogHandle() : m_thread("operation log") {}

COprLogHandle::~COprLogHandle()
{
    DetachComponent();
}

int COprLogHandle::Attach(const HubComponents& hub)
{
    return Init(hub.entity);
}
void COprLogHandle::Detach()
{
    DetachComponent();
}

int COprLogHandle::Init(Pavo::IPavoEntity* entity)
{
    Pavo::IPavoGeneral* general =
        entity ? dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncModule(Pavo::PAVO_FUNC_GENERAL)) : nullptr;
    if (!general) {
        QBX_ERROR("operation log", "Init: no general module");
        return -1;
    }
    if (m_thread.Start() != 0)
        return -1;
    std::lock_guard<std::mutex> lock(m_lock);
    m_general = general;
    m_general->AddCallbackInfo(&COprLogHandle::OnSdk, this);
    return 0;
}

void COprLogHandle::DetachComponent()
{
    Pavo::IPavoGeneral* general;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        general = m_general;
        m_general = nullptr;
        m_userValues.clear();
        m_listeners.clear();
    }
    if (general)
        general->DelCallbackInfo(&COprLogHandle::OnSdk, this);
    m_thread.Stop();
}

int COprLogHandle::AddListen(IOprLogHandleListener* listener)
{
    if (!listener)
        return COMP_BAD_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_lock);
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
    return 0;
}

int COprLogHandle::DeleteListen(IOprLogHandleListener* listener)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
        if (it == m_listeners.end())
            return COMP_BAD_ARGUMENT;
        m_listeners.erase(it);
    }
    if (!m_thread.OnThread())
        std::lock_guard<std::mutex> delivering(m_deliver);
    return 0;
}

int COprLogHandle::UploadOprLog(int type, int64_t timeMs, const char* channelId, const char* description, int userValue)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_general)
        return -7700;
    if (!channelId || !description)
        return COMP_BAD_ARGUMENT;
    if (type < OPRLOG_LIVE || type > OPRLOG_LAST)
        return COMP_UNKNOWN_NODE;
    const int sequence = m_general->SaveOptLog(channelId, timeMs, type, description);
    if (sequence < 0) {
        QBX_ERROR("operation log", "UploadOprLog: type %d of %s not sent (%d)", type, channelId, sequence);
        return sequence;
    }
    m_userValues[sequence] = userValue;
    return sequence;
}

int COprLogHandle::UploadLog(int type, int64_t timeMs, const char* channelId, const char* description, int userValue)
{
    return UploadOprLog(type, timeMs, channelId, description, userValue);
}

int COprLogHandle::OnSdk(int, Pavo::PavoCBMessage* msg, void* user)
{
    if (!msg || msg->nCmd != Pavo::PAVO_CMD_SAVE_OPT_LOG || msg->nKind != Pavo::PAVO_KIND_RESPONSE)
        return 0;
    COprLogHandle* self = static_cast<COprLogHandle*>(user);
    const int result = msg->nResult, sequence = msg->nSequence;
    self->m_thread.Post([self, result, sequence] {
        int value;
        std::vector<IOprLogHandleListener*> to;
        {
            std::lock_guard<std::mutex> lock(self->m_lock);
            auto it = self->m_userValues.find(sequence);
            if (it == self->m_userValues.end())
                return;
            value = it->second;
            self->m_userValues.erase(it);
            to = self->m_listeners;
        }
        std::lock_guard<std::mutex> delivering(self->m_deliver);
        for (IOprLogHandleListener* l : to) {
            {
                std::lock_guard<std::mutex> lock(self->m_lock);
                if (std::find(self->m_listeners.begin(), self->m_listeners.end(), l) == self->m_listeners.end())
                    continue;
            }
            l->OnUploadOprLogResult(result, sequence, value);
        }
    });
    return 0;
}

} // namespace Wyn
