#include "sdk/Module/CmsSessionKit.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/CFLStreamAssembler.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include <cstdio>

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
