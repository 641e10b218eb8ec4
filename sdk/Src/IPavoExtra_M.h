#pragma once
// Extra management function module (type 10): vehicle areas, devices, recording, messages, bus lines.
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoExtra_M : public IPavoFuncBase {
public:
};

} // namespace Pavo
