#pragma once
// The node kinds the live view's organisation tree shows.
#include "ui/DeviceTree/NodeTypeMask.h"

namespace Wyn {

class LiveTreeKinds {
public:
    // Departments, devices, channels, encoder channels of camera types 0-2 and the device kinds live view plays.
    static NodeTypeMask Organisation();
};

} // namespace Wyn
