#pragma once
// The track value of a device unit, as the TV-wall tasks ask for it.
#include "components/DeviceInfo/IDeviceInfoComponent.h"

namespace Wyn {

// A non-negative track value of the unit, or -1. The organisation model
// carries no track value of a unit, so every unit answers -1.
inline int GetUnitTrackId(IDeviceInfoComponent* deviceInfo, const char* devId, int unitType, int unitIndex)
{
    (void)deviceInfo;
    (void)devId;
    (void)unitType;
    (void)unitIndex;
    return -1;
}

} // namespace Wyn
