#include "components/Common/CGeneralLink.h"

#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"

namespace Wyn {

CGeneralLink::CGeneralLink(const char* name, Pavo::PavoCallback callback, void* user)
    : m_name(name), m_thread(name), m_callback(callback, user)
{
}

Pavo::IPavoGeneral* CGeneralLink::Open(Pavo::IPavoEntity* entity)
{
    Pavo::IPavoGeneral* general =
        entity ? dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL)) : nullptr;
    if (!general) {
        QBX_ERROR(m_name.c_str(), "Init: no general module");
        return nullptr;
    }
    if (!m_thread.IsRunning() && m_thread.Start() != 0)
        return nullptr;
    m_callback.Set(general);
    return general;
}

void CGeneralLink::Close()
{
    m_callback.Reset();
    m_thread.Stop();
}

} // namespace Wyn
