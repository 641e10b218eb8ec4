#include "sdk/Module/SetMsgByKey.h"

#include "sdk/Src/PavoModule.h"

namespace Pavo {

int SetMsgByKey(int key, PavoModule* module, PavoMessage* message)
{
    if (!module)
        return -1;
    if (message)
        return module->PushWaitingMsg(key, message);
    qbx::DRef<PavoMessage> held;
    module->PopWaitingMsg(key, held);
    return 0;
}

} // namespace Pavo
