#pragma once
// Server-information function module (type 13).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoServerInfo : public IPavoFuncBase {
public:
};

} // namespace Pavo
