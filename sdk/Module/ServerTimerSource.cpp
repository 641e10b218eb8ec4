#include "sdk/Module/ServerTimerSource.h"
#include "sdk/Src/PavoEntityImpl.h"

namespace Pavo {

int EntityTimerSource::StartTimer(qbx::DTimerHandler* handler, int periodMs)
{
    qbx::DTimerMgr* mgr = m_entity ? m_entity->GetTimerMgr() : nullptr;
    if (!mgr || !handler || periodMs <= 0)
        return -1;
    int id = mgr->CreateTimer(handler);
    if (id >= 0 && mgr->StartTimer(id, periodMs) != 0) {
        mgr->DestroyTimer(id);
        return -1;
    }
    return id;
}

void EntityTimerSource::DestroyTimer(int id)
{
    if (m_entity && id >= 0)
        m_entity->DestroyTimer(id);
}

} // namespace Pavo
