#pragma once
// Drops from every window of a task the channels the organisation no longer knows.
#include <list>

#include "components/Task/TaskRecords.h"

namespace Wyn {

class IDeviceInfoComponent;

// Nothing without a device-information component.
void FilterTaskChannels(IDeviceInfoComponent* deviceInfo, std::list<Task_Wnd_Info>& windows);

} // namespace Wyn
