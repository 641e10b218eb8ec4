#include "sdk/Module/ServerClientMdl.h"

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

} // namespace Pavo
