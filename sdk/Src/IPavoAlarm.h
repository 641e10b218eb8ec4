#pragma once
// Alarm function module (type 7).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoAlarm : public IPavoFuncBase {
public:
};

} // namespace Pavo
