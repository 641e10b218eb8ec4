#include "components/OprLog/COprLogHandle.h"

#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoCmdIds.h"

namespace Wyn {

COprLogHandle::COprLogHandle() : CGeneralComponent("operation log", &OnSdk, this) {}

COprLogHandle::~COprLogHandle()
{
    DetachComponent();
}

void COprLogHandle::ForgetRequests()
{
    m_userValues.clear();
}

int COprLogHandle::UploadOprLog(int type, int64_t timeMs, const char* channelId, const char* description, int userValue)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_general)
        return COMP_NOT_INITIALISED;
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
    self->m_link.Post([self, result, sequence] {
        int value;
        {
            std::lock_guard<std::mutex> lock(self->m_lock);
            auto it = self->m_userValues.find(sequence);
            if (it == self->m_userValues.end())
                return;
            value = it->second;
            self->m_userValues.erase(it);
        }
        self->m_listeners.Deliver([&](IOprLogHandleListener* l) { l->OnUploadOprLogResult(result, sequence, value); });
    });
    return 0;
}

} // namespace Wyn
