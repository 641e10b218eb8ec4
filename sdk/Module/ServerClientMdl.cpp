#include "sdk/Module/ServerClientMdl.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoMessage.h"

namespace Pavo {

ServerClientMdl::ServerClientMdl(int type, PavoEntityImpl* entity) : PavoModule(type, entity), m_entityTimers(entity) {}

ServerClientMdl::~ServerClientMdl() = default;

void ServerClientMdl::Configure(const ServerClientSetup& setup)
{
    m_setup = setup;
    SetNetEngine(setup.engine);
}

int ServerClientMdl::StopMdl()
{
    PavoModule::Stop();
    return 0;
}

void ServerClientMdl::OnTimer(int timerId)
{
    int cmd = timerId >= 0 && timerId == m_timerHeartBeat   ? PAVO_CMD_CHECK_HB
              : timerId >= 0 && timerId == m_timerReconnect ? PAVO_CMD_RECON_SERVER
                                                            : 0;
    if (!cmd)
        return;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(cmd);
    if (note.get())
        note->SendTo(nullptr, this, true);
}

void ServerClientMdl::DestroyTimers()
{
    for (std::atomic<int>* timer : {&m_timerHeartBeat, &m_timerReconnect}) {
        int id = timer->exchange(-1);
        if (id >= 0)
            Timers()->DestroyTimer(id);
    }
}

} // namespace Pavo
