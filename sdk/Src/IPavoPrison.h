#pragma once
// Interrogation and prison function module (type 15).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoPrison : public IPavoFuncBase {
public:
};

} // namespace Pavo
