#include "sdk/Module/CmsSessionKit.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/ServerSession.h"
#include "protocol/CFLStreamAssembler.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace Pavo {

void CmsQueueReceived(PavoModule* module, const char* data, int length, int connectionNo)
{
    if (!data || length <= 0)
        return;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_NET_PDU);
    NetPduMsg* record = RecordOf<NetPduMsg>(msg.get());
    if (!record)
        return;
    record->SetData(length, data);
    snprintf(record->serverId, sizeof record->serverId, "%d", connectionNo);
    msg->SendTo(nullptr, module, true);
}

void CmsStopSession(ServerSession& session, PavoModule& module, std::atomic<int>& reconnectTimer,
                    std::atomic<int>& heartbeatTimer)
{
    session.DisconnectServer();
    session.ReleaseSocketHandler();
    module.PavoModule::Stop();
    PavoEntityImpl* entity = module.GetEntity();
    for (std::atomic<int>* timer : {&reconnectTimer, &heartbeatTimer}) {
        int id = timer->exchange(-1);
        if (id != -1 && entity)
            entity->DestroyTimer(id);
    }
}

void CmsFeedReceived(PavoCBMessage* record, int connectionNo, CFLStreamAssembler& assembler)
{
    NetPduMsg* pdu = dynamic_cast<NetPduMsg*>(record);
    if (pdu && atoi(pdu->serverId) == connectionNo)
        assembler.onOwnedData(pdu->Data(), pdu->GetLength());
}

bool CmsStreamBroken(int code)
{
    return code == CFLStreamAssembler::ERR_OVERFLOW || code == CFLStreamAssembler::ERR_OVERSIZED ||
           code == CFLStreamAssembler::ERR_NO_MEMORY;
}

int CmsNotifyCallback(PavoEntityImpl* entity, PavoMessage* msg)
{
    MsgCallbackModule* callback = entity ? entity->GetCallbackModule() : nullptr;
    if (!msg || !callback)
        return -1;
    return msg->SendTo(nullptr, callback, true);
}

} // namespace Pavo
