#include "qbx/DBaseLib.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoEntityImpl.h"
#include <new>

namespace Pavo {
namespace PavoFactory {

IPavoEntity* CreateSDKEntity(int mode)
{
    qbx::DBaseLib::Init(nullptr);
    PavoEntityImpl* entity = new (std::nothrow) PavoEntityImpl(mode);
    QBX_INFO("sdk", "crate PavoEntity %p", static_cast<void*>(entity));
    return entity;
}

int ReleaseSDKEntity(IPavoEntity* entity)
{
    QBX_INFO("sdk", "[PXK] release PavoEntity %p", static_cast<void*>(entity));
    if (!entity)
        return 0;
    if (!PavoEntityImpl::IsLive(entity)) {
        QBX_ERROR("sdk", "[PXK] release of an entity that is not alive %p", static_cast<void*>(entity));
        return -1;
    }
    delete entity;
    qbx::DBaseLib::Uninit();
    return 0;
}

} // namespace PavoFactory
} // namespace Pavo
