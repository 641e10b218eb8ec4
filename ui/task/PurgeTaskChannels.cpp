#include "ui/task/PurgeTaskChannels.h"

#include "components/DeviceInfo/IDeviceInfoComponent.h"

namespace Wyn {

void PurgeTaskChannels(IDeviceInfoComponent* deviceInfo, std::list<Task_Wnd_Info>& windows)
{
    if (!deviceInfo)
        return;
    for (Task_Wnd_Info& w : windows)
        w.channels.remove_if(
            [deviceInfo](const Task_Chnl_Info& c) { return !deviceInfo->IsExist(c.channelId.c_str(), 0); });
}

} // namespace Wyn
