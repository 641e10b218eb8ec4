#pragma once
// Power and energy function module (type 20).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoPowerEnergy : public IPavoFuncBase {
public:
};

} // namespace Pavo
