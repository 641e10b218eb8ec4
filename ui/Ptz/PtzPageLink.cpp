#include "ui/Ptz/PtzPageLink.h"

#include "components/Ptz/IPtzComponent.h"
#include "ui/Ptz/QPtzListener.h"

namespace Wyn {

int PtzPageLink::Set(IPtzComponent* ptz)
{
    if (!ptz)
        return -1;
    m_ptz = ptz;
    if (!m_listening.Through(ptz))
        m_listening = ListenById(ptz, m_listener);
    return 0;
}

void PtzPageLink::Release()
{
    m_listening.Reset();
    m_ptz = nullptr;
    delete m_listener;
    m_listener = nullptr;
}

} // namespace Wyn
