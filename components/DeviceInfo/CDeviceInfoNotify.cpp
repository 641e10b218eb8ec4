// The engine's notifiers: each calls one listener slot on every registered
// listener, in registration order, with the listener lock held.
#include "components/DeviceInfo/CDeviceInfo.h"
#include "hub/ComponentResult.h"

namespace Wyn {

template <typename Call>
int CDeviceInfo::ForEachListener(Call call)
{
    qbx::DMutexGuard guard(m_listenerLock);
    if (m_listeners.empty())
        return COMP_BAD_ARGUMENT;
    for (IDeviceInfoListener* l : m_listeners)
        call(l);
    return 0;
}

int CDeviceInfo::NotifyStatusChange(const std::string& id, int nodeType, int status)
{
    return ForEachListener([&](IDeviceInfoListener* l) { l->OnStatusChange(id.c_str(), nodeType, status); });
}

int CDeviceInfo::NotifyStatusChangeFromPcs(const std::string& id, int nodeType, int status)
{
    return ForEachListener([&](IDeviceInfoListener* l) { l->OnStatusChangeFromPcs(id.c_str(), nodeType, status); });
}

int CDeviceInfo::NotifyGroupChange(int kind, const std::string& depCode)
{
    return ForEachListener([&](IDeviceInfoListener* l) { l->OnGroupChange(kind, depCode.c_str()); });
}

int CDeviceInfo::NotifyDeviceChange(int kind, const std::string& depCode, const std::string& devId,
                                    const std::string& name, const std::string& channels)
{
    return ForEachListener([&](IDeviceInfoListener* l) {
        l->OnDeviceChange(kind, depCode.c_str(), devId.c_str(), name.c_str(), channels.c_str());
        l->OnDeviceChangeEx(kind, depCode.c_str(), devId.c_str(), channels.c_str());
    });
}

int CDeviceInfo::NotifyDeviceDeleteBatch(const std::string& names)
{
    return ForEachListener([&](IDeviceInfoListener* l) { l->OnDeviceDeleteBatch(names.c_str()); });
}

int CDeviceInfo::NotifyGrantChange()
{
    return ForEachListener([](IDeviceInfoListener* l) { l->OnGrantChange(); });
}

int CDeviceInfo::NotifyUserDelete(int type)
{
    return ForEachListener([&](IDeviceInfoListener* l) { l->OnUserDelete(type); });
}

int CDeviceInfo::NotifyBayBatDevStatus()
{
    return ForEachListener([](IDeviceInfoListener* l) { l->OnBayBatDevStatus(); });
}

int CDeviceInfo::NotifyLinkResourceChange(const char* id)
{
    return ForEachListener([&](IDeviceInfoListener* l) { l->OnLinkResourceChange(id); });
}

} // namespace Wyn
