#pragma once
// Intelligent-video function module (type 6).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoIntelligent : public IPavoFuncBase {
public:
};

} // namespace Pavo
