// What the general module reads of the central server client on its own
// thread: the local address of the login and the collected server addresses.
#include "sdk/Module/CMSClientMdl.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"

namespace Pavo {

void CMSClientMdl::GetLocalAddress(char* buffer, size_t size) const
{
    if (!buffer || size == 0)
        return;
    buffer[0] = '\0';
    PavoEntityImpl* entity = m_entity;
    if (entity)
        qbx::DStr::strcpy_x(buffer, size, entity->GetLoginIdentity().localAddress.c_str());
}

void CMSClientMdl::TakeServerListIds(std::list<std::string>& ids)
{
    std::map<std::string, int> taken;
    TakeAddressPorts(taken);
    for (const auto& entry : taken)
        ids.push_back(entry.first);
}

} // namespace Pavo
