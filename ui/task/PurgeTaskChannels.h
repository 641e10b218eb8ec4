#pragma once
// Takes out of a task's windows every channel the organisation no longer knows.
#include <list>

#include "components/Task/TaskRecords.h"

namespace Wyn {

class IDeviceInfoComponent;

// Windows stay, in their order, also those left without channels; nothing
// happens without a component.
void PurgeTaskChannels(IDeviceInfoComponent* deviceInfo, std::list<Task_Wnd_Info>& windows);

} // namespace Wyn
