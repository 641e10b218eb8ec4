#pragma once
// People-count statistics function module (type 19).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoIvspcStat : public IPavoFuncBase {
public:
};

} // namespace Pavo
