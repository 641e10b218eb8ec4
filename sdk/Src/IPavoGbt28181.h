#pragma once
// GB/T 28181 device function module (type 12).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoGbt28181 : public IPavoFuncBase {
public:
};

} // namespace Pavo
